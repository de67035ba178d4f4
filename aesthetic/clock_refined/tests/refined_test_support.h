// Requests and candidates of the refined clock tests.
#ifndef AESTHETIC_CLOCK_REFINED_TESTS_REFINED_TEST_SUPPORT_H
#define AESTHETIC_CLOCK_REFINED_TESTS_REFINED_TEST_SUPPORT_H

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace refined_test {

// A 1000 x 1000 picture cropped whole on a 1000 x 1000 screen, 100-unit cells over 1000 x 1000, no segmentation.
inline std::unique_ptr<AestheticCompositionData> request(std::initializer_list<int32_t> styles, int32_t hash = 7) {
    auto data = std::make_unique<AestheticCompositionData>();
    data->hasTimeInfo = true;
    data->deviceInfo = Point{1000, 1000, 0.0};
    data->pixelMapInfo = Point{1000, 1000, 0.0};
    data->compositionResult.cropRect = Rect{0, 0, 1000, 1000};
    data->timeInfo.unitWidth = 100;
    data->timeInfo.unitHeight = 100;
    data->timeInfo.areaRect = Rect{0, 0, 1000, 1000};
    data->metadata.hashValue = hash;
    data->metadata.segInfo.status = -1;
    for (const int32_t style : styles) {
        data->timeInfo.clocks.push_back(clock_test::clockOfStyle(style));
    }
    return data;
}

// Shows each clock's hour part over the clock's whole span, so that the clocks cover what lies below them.
inline void showWholeClocks(AestheticCompositionData &data) {
    for (Clock &clock : data.timeInfo.clocks) {
        const Point span = clock.clockType.sizeInfo;
        clock.hourConf0 =
            clock_test::shownPart(0, 0, span.x * data.timeInfo.unitWidth, span.y * data.timeInfo.unitHeight);
    }
}

inline ClockResult candidate(float ratio, int32_t x, int32_t y, int32_t column = 0, int32_t row = 0,
                             float flipRatio = 1.0f) {
    ClockResult result;
    result.ratio = ratio;
    result.ratioFlag = flipRatio;
    result.coordinate = Point{x, y, 0.0};
    result.xPostion = column;
    result.yPostion = row;
    return result;
}

}  // namespace refined_test

#endif
