// The one result builder behind the per-style fillers of the refined human clocks: status 0, the style,
// the candidate's coordinate and grid position, the font the hash picks from the style's table.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_RESULT_BUILDER_H
#define AESTHETIC_CLOCK_REFINED_REFINED_RESULT_BUILDER_H

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_refined/refined_font_tables.h"

namespace refined_result {

// Logs "<owner> dealAestheticTimeForTimeType<style>: hashValue: ..." with the candidate's grid position,
// and the coordinate.
void fill(const char *owner, int32_t style, const refined_fonts::FontTable &fonts, AestheticTimeResult &result,
          const ClockResult &candidate, int32_t hashValue);

// The same result; logs only "<owner> dealAestheticTimeForTimeType<style>: hashValue: ...".
void fillLoggingHash(const char *owner, int32_t style, const refined_fonts::FontTable &fonts,
                     AestheticTimeResult &result, const ClockResult &candidate, int32_t hashValue);

}  // namespace refined_result

#endif
