/*
 * Writes a chosen candidate into the time result, with two entry points that differ only in what
 * they log. Both end in the same private writer, so the stored result is identical whichever one a
 * clock class calls.
 */
#include "aesthetic/clock_refined/refined_result_builder.h"

#include <string>

#include "aesthetic/interface/aesthetic_log.h"

namespace refined_result {

namespace {

// Sets these six fields and leaves the rest of `result` as the caller had it. The font depends on
// the hash and the table alone: with the style-10 table, hash 15 maps to entry 5, font 4.
void write(int32_t style, const refined_fonts::FontTable &fonts, AestheticTimeResult &result,
           const ClockResult &candidate, int32_t hashValue) {
    result.status = 0;
    result.timeType = style;
    result.coordinate = candidate.coordinate;
    result.xPosition = candidate.xPostion;
    result.yPosition = candidate.yPostion;
    result.fontType = refined_fonts::pick(fonts, hashValue);
}

}  // namespace

void fill(const char *owner, int32_t style, const refined_fonts::FontTable &fonts, AestheticTimeResult &result,
          const ClockResult &candidate, int32_t hashValue) {
    AC_LOGI(
        "%{public}s dealAestheticTimeForTimeType%{public}d: hashValue: %{public}d clockResult.xPostion: "
        "%{public}d clockResult.yPostion: %{public}d",
        owner, style, hashValue, candidate.xPostion, candidate.yPostion);
    // The style number becomes part of the point's name, so the coordinate line can be matched to
    // the style that produced it.
    const std::string name = std::string(owner) + " dealAestheticTimeForTimeType" + std::to_string(style);
    AC_LOGI("Point name: %{public}s, x: %{public}d, y: %{public}d, score: %{public}f", name.c_str(),
            candidate.coordinate.x, candidate.coordinate.y, candidate.coordinate.score);
    write(style, fonts, result, candidate, hashValue);
}

void fillLoggingHash(const char *owner, int32_t style, const refined_fonts::FontTable &fonts,
                     AestheticTimeResult &result, const ClockResult &candidate, int32_t hashValue) {
    AC_LOGI("%{public}s dealAestheticTimeForTimeType%{public}d: hashValue: %{public}d", owner, style, hashValue);
    write(style, fonts, result, candidate, hashValue);
}

}  // namespace refined_result
