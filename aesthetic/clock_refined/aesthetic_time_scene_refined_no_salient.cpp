// The default clock of a picture without a salient region: the hash picks the style and the font, the
// style's rule its grid position.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined.h"
#include "aesthetic/clock_refined/refined_font_tables.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using refined_fonts::FontTable;

// Each of these tables gives one style ten font slots, and noSalientClock hands a table to
// refined_fonts::pick along with the picture hash. Repeats are deliberate weights on a font: here
// font 0 fills five of the ten slots and font 1 a single one, so dropping a duplicate changes the
// shares of the others too.
constexpr FontTable kNoSalientFonts10 = {0, 0, 0, 0, 0, 1, 3, 3, 6, 6};
constexpr FontTable kNoSalientFonts11 = {1, 1, 2, 2, 2, 4, 5, 6, 6, 7};
constexpr FontTable kNoSalientFonts14 = {0, 2, 2, 2, 3, 4, 4, 4, 5, 5};
constexpr FontTable kNoSalientFonts17 = {0, 2, 2, 5, 5, 5, 5, 6, 6, 6};
// Holds the same values as kNoSalientFonts11 but stands on its own, so a change to the fonts of
// one style does not reach the other.
constexpr FontTable kNoSalientFonts18 = {1, 1, 2, 2, 2, 4, 5, 6, 6, 7};

// Hash slot -> index into the style list 10..18.
constexpr std::array<size_t, 9> kNoSalientStyleIndex = {0, 0, 1, 7, 4, 7, 7, 7, 4};

void logPoint(const std::string &name, const Point &point) {
    AC_LOGI("Point name: %{public}s, x: %{public}d, y: %{public}d, score: %{public}f", name.c_str(), point.x, point.y,
            point.score);
}

// Widened to 64 bits so that subtracting 1 cannot overflow at the smallest int32. An even count
// gives the lower of its two middle steps: 4 steps give 1, 5 give 2. With 0 steps the division
// truncates -1 / 2 to 0, so the result is still a valid first step.
int32_t middleOf(int32_t steps) { return clock_number::clampToInt((static_cast<int64_t>(steps) - 1) / 2); }

// Style 17 stands in the middle row; an odd count of rows takes the row above the middle, never above row 0.
int32_t rowOf17(int32_t steps) {
    const int32_t middle = middleOf(steps);
    // An even count has no exact middle, and middleOf has already taken the upper of the two
    // candidate rows: 4 rows give row 1.
    if (steps % 2 == 0) {
        return middle;
    }
    // Raising the middle to at least 1 before the subtraction keeps the row from going negative: 5
    // rows have middle 2 and give row 1, while a single row has middle 0 and still gives row 0.
    return (middle > 1 ? middle : 1) - 1;
}

// Builds the clock for every style-specific method below. The position follows from the style and
// `timeInfo` alone, and the hash affects nothing but the font, so pictures with different hashes
// but the same style and request share one position.
AestheticTimeResult noSalientClock(int32_t style, const FontTable &fonts, const AestheticTimeInfo &timeInfo,
                                   int32_t hashValue) {
    const std::string function = "dealAestheticTimeWithNoSalientForTimeType" + std::to_string(style);
    AC_LOGI("AestheticTimeScene %{public}s: hashValue: %d", function.c_str(), hashValue);
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = style;
    // The order matters: the style and the component flag give the span, and the span is needed to
    // find how many steps the clock has in each direction.
    const Point span = AestheticTimeUtils::getTimeTypeInfo(style, timeInfo.hasComponents);
    const Point steps = AestheticTimeUtils::getTimeSizeInfo(span, timeInfo);
    logPoint(function + " typeInfo", span);
    logPoint(function + " sizeInfo", steps);
    // Style 17 is the exception to the top row; every other style passed here stands in row 0,
    // centred between the columns.
    const int32_t row = style == TIME_TYPE_17 ? rowOf17(steps.y) : 0;
    result.coordinate = Point{middleOf(steps.x), row, 0.0};
    result.fontType = refined_fonts::pick(fonts, hashValue);
    return result;
}

}  // namespace

// One hash drives two choices in turn: first the style through kNoSalientStyleIndex, then the font
// inside the builder of that style. Nothing random is involved, so the same hash and `timeInfo`
// lead to the same clock.
AestheticTimeResult AestheticTimeSceneReFined::dealAestheticTimeWithNoSalient(AestheticTimeInfo timeInfo,
                                                                              int32_t hashValue) {
    AC_LOGI("AestheticTimeScene dealAestheticTimeWithNoSalient: hashValue: %d", hashValue);
    // The range is the size of the table, which keeps the slot a valid index. Adding or removing a
    // slot therefore also changes which style existing hashes can reach.
    const size_t slot = AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue),
                                                           static_cast<int32_t>(kNoSalientStyleIndex.size()));
    const std::vector<int32_t> styles = AestheticTimeUtils::getAllTimeType();
    // The table weights the styles: index 7 fills four of the nine slots, indexes 0 and 4 two
    // each, index 1 one. The lookup has no bounds check, so the style list must hold at least
    // eight entries.
    switch (styles[kNoSalientStyleIndex[slot]]) {
        case TIME_TYPE_10:
            return dealAestheticTimeWithNoSalientForTimeType10(timeInfo, hashValue);
        case TIME_TYPE_11:
            return dealAestheticTimeWithNoSalientForTimeType11(timeInfo, hashValue);
        case TIME_TYPE_14:
            return dealAestheticTimeWithNoSalientForTimeType14(timeInfo, hashValue);
        case TIME_TYPE_18:
            return dealAestheticTimeWithNoSalientForTimeType18(timeInfo, hashValue);
        // Style 17 has no case of its own and is served here, together with any style that the
        // switch does not list.
        default:
            return dealAestheticTimeWithNoSalientForTimeType17(timeInfo, hashValue);
    }
}

// This method and its siblings bind a style to its font table. They can be called without the
// style choice above, and the hash then decides the font alone.
AestheticTimeResult AestheticTimeSceneReFined::dealAestheticTimeWithNoSalientForTimeType10(AestheticTimeInfo timeInfo,
                                                                                           int32_t hashValue) {
    return noSalientClock(TIME_TYPE_10, kNoSalientFonts10, timeInfo, hashValue);
}
AestheticTimeResult AestheticTimeSceneReFined::dealAestheticTimeWithNoSalientForTimeType11(AestheticTimeInfo timeInfo,
                                                                                           int32_t hashValue) {
    return noSalientClock(TIME_TYPE_11, kNoSalientFonts11, timeInfo, hashValue);
}
AestheticTimeResult AestheticTimeSceneReFined::dealAestheticTimeWithNoSalientForTimeType14(AestheticTimeInfo timeInfo,
                                                                                           int32_t hashValue) {
    return noSalientClock(TIME_TYPE_14, kNoSalientFonts14, timeInfo, hashValue);
}
// The one style here whose clock can leave row 0: with 7 vertical steps the middle is 3, the count
// is odd, and the clock goes to row 2.
AestheticTimeResult AestheticTimeSceneReFined::dealAestheticTimeWithNoSalientForTimeType17(AestheticTimeInfo timeInfo,
                                                                                           int32_t hashValue) {
    return noSalientClock(TIME_TYPE_17, kNoSalientFonts17, timeInfo, hashValue);
}
AestheticTimeResult AestheticTimeSceneReFined::dealAestheticTimeWithNoSalientForTimeType18(AestheticTimeInfo timeInfo,
                                                                                           int32_t hashValue) {
    return noSalientClock(TIME_TYPE_18, kNoSalientFonts18, timeInfo, hashValue);
}
