// Requests and clocks of the candidate-walk tests: by default a 512 x 512 picture, crop and screen with a
// 512 x 512 time area of 64-unit cells, so that one screen unit is one mask cell and one image pixel.
#ifndef AESTHETIC_CLOCK_CORE_TESTS_CLOCK_WALK_TEST_SUPPORT_H
#define AESTHETIC_CLOCK_CORE_TESTS_CLOCK_WALK_TEST_SUPPORT_H

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace walk_test {

constexpr int32_t kUnit = 64;

using Cell = std::pair<int32_t, int32_t>;
using Cells = std::vector<Cell>;

inline std::unique_ptr<AestheticCompositionData> squareRequest() {
    auto data = std::make_unique<AestheticCompositionData>();
    data->pixelMapInfo = Point{512, 512, 0.0};
    data->deviceInfo = Point{512, 512, 0.0};
    data->compositionResult.cropRect = Rect{0, 0, 512, 512};
    data->timeInfo.areaRect = Rect{0, 0, 512, 512};
    data->timeInfo.unitWidth = kUnit;
    data->timeInfo.unitHeight = kUnit;
    data->location = 1;
    data->BodyType = 0;
    return data;
}

// A clock of the style's own span with no part shown: every cell scores 0.
inline Clock bareClock(int32_t style) {
    return clock_test::clockOfStyle(style, AestheticTimeUtils::getTimeTypeInfo(style, false));
}

// A clock whose hour part covers its whole span: the overlap of a cell is the subject share under the clock.
inline Clock solidClock(int32_t style) {
    Clock clock = bareClock(style);
    const Point span = clock.clockType.sizeInfo;
    clock.hourConf0 = clock_test::shownPart(0, 0, span.x * kUnit, span.y * kUnit);
    return clock;
}

inline Cells cellsOf(const std::vector<ClockResult> &results) {
    Cells cells;
    for (const ClockResult &result : results) {
        cells.emplace_back(result.coordinate.x, result.coordinate.y);
    }
    return cells;
}

inline Cells regionsOf(const std::vector<ClockResult> &results) {
    Cells regions;
    for (const ClockResult &result : results) {
        regions.emplace_back(result.xPostion, result.yPostion);
    }
    return regions;
}

inline ClockResult sentinel(float ratio) {
    ClockResult result;
    result.ratio = ratio;
    result.coordinate = Point{99, 99, 0.0};
    return result;
}

}  // namespace walk_test

#endif
