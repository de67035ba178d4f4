// The smallest-coverage poster choice.
#include "aesthetic/clock_variable/aesthetic_time_poster_utils.h"

#include <cstdint>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Turns the poster the scoring marked for least coverage into a result with a font drawn by hash,
// and falls back to a fixed cell when none was marked.
constexpr int32_t kPosterFonts = 8;

}  // namespace

AestheticTimeResult AestheticTimePosterUtils::makeAestheticTimeResult(Point coordinate, int32_t clockType,
                                                                      int32_t hash) {
    AestheticTimeResult result;
    result.status = 0;
    result.coordinate = coordinate;
    result.timeType = clockType;
    result.fontType =
        static_cast<int32_t>(AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hash), kPosterFonts));
    return result;
}

AestheticTimeResult AestheticTimePosterUtils::tryChoseSmallestCoverageRatioClock(AllClockPositionInfo &info,
                                                                                 AestheticCompositionData *data) {
    const ClockMarkInfo &mark = info.meshMark;
    // Type 0 means the scoring recorded no cell, so the coordinate beside it is read only past
    // this check.
    if (mark.minCoverageType != 0) {
        AC_LOGI(
            "AestheticTimePosterUtils tryChoseSmallestCoverageRatioClock, clockType: %{public}d,coord x: %{public}d "
            "coord y: %{public}d",
            mark.minCoverageType, mark.minCoverageCoord.x, mark.minCoverageCoord.y);
        // Null data is accepted: the hash is then 0, and the font still comes from the same
        // mapping.
        const int32_t hash = data != nullptr ? data->metadata.hashValue : 0;
        return makeAestheticTimeResult(mark.minCoverageCoord, mark.minCoverageType, hash);
    }
    AC_LOGI("AestheticTimePosterUtils tryChoseSmallestCoverageRatioClock, chose fail");
    AestheticTimeResult result;
    result.status = 0;
    result.coordinate = Point{0, 0, 0.0};
    // With a list that starts at style 240 the answer is 240 at cell (0, 0). Its status 0 keeps a
    // caller that tests for -1 from going on to another step.
    if (data != nullptr && !data->timeInfo.clocks.empty()) {
        result.timeType = data->timeInfo.clocks.front().clockType.clockType;
    } else {
        result.timeType = kDefaultTimeType;
    }
    result.fontType = 0;
    return result;
}
