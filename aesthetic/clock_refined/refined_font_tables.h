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

// The tables the refined result builders of people and animals share; style 15 differs between them.
constexpr FontTable kFonts10 = {0, 0, 2, 2, 2, 4, 5, 5, 6, 6};
constexpr FontTable kFonts11 = {1, 1, 2, 2, 2, 4, 5, 6, 6, 7};
constexpr FontTable kFonts12 = {2, 2, 3, 3, 5, 5, 6, 6, 6, 6};
constexpr FontTable kFonts13 = {2, 2, 3, 3, 3, 3, 5, 5, 6, 7};
constexpr FontTable kFonts14 = {0, 2, 2, 2, 3, 4, 4, 4, 5, 5};
constexpr FontTable kFonts15People = {2, 2, 2, 4, 4, 4, 4, 7, 6, 6};
constexpr FontTable kFonts15Animals = {0, 2, 2, 2, 3, 4, 4, 4, 5, 5};
constexpr FontTable kFonts16 = {0, 2, 2, 2, 2, 4, 5, 5, 7, 7};
constexpr FontTable kFonts17 = {2, 2, 2, 0, 0, 3, 5, 5, 6, 6};
constexpr FontTable kFonts18 = {2, 2, 2, 0, 0, 3, 5, 5, 6, 6};

// The entry at the hash modulo 10, the hash taken with its sign widened.
inline int32_t pick(const FontTable &table, int32_t hashValue) {
    return table[AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue), kFontChoices)];
}

}  // namespace refined_fonts

#endif
