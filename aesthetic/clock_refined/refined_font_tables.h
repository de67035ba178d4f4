// Font tables of the refined clocks: ten font types per style, one picked by the picture hash.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_FONT_TABLES_H
#define AESTHETIC_CLOCK_REFINED_REFINED_FONT_TABLES_H

#include <array>
#include <cstdint>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"

namespace refined_fonts {

constexpr int32_t kFontChoices = 10;
using FontTable = std::array<int32_t, kFontChoices>;

// The entry at the hash modulo 10, the hash taken with its sign widened.
inline int32_t pick(const FontTable &table, int32_t hashValue) {
    return table[AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue), kFontChoices)];
}

}  // namespace refined_fonts

#endif
