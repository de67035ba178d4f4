// The variable clock request worked through by hand in the tests: a 1000 x 2000 screen showing the whole
// 1100 x 2200 photo, and a vertical clock of four 150 x 100 digits.
#ifndef AESTHETIC_CLOCK_VARIABLE_TESTS_VARIABLE_CLOCK_FIXTURE_H
#define AESTHETIC_CLOCK_VARIABLE_TESTS_VARIABLE_CLOCK_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace variable_fixture {

inline VariableClock baseClock(int32_t type = 450) {
    VariableClock clock;
    clock.clockType = type;
    clock.type = type;
    clock.hourConf0 = clock_test::shownPart(100, 200, 150, 100);
    clock.hourConf1 = clock_test::shownPart(260, 200, 150, 100);
    clock.minuteConf0 = clock_test::shownPart(100, 320, 150, 100);
    clock.minuteConf1 = clock_test::shownPart(260, 320, 150, 100);
    clock.heightRuleValid = true;
    clock.spaceRuleValid = true;
    clock.heightRule = VariableClockRule{100, 10, 50, 200};
    clock.spaceRule = VariableClockRule{20, 4, 10, 40};
    clock.zIndex[0] = 1;
    return clock;
}

// Subject cells at x 60-219 from row `top` to row 399 (none for a negative top).
inline std::unique_ptr<AestheticCompositionData> baseRequest(int32_t top = 115) {
    auto data = std::make_unique<AestheticCompositionData>();
    data->deviceInfo = Point{1000, 2000, 0.0};
    data->pixelMapInfo = Point{1100, 2200, 0.0};
    data->cropRect = Rect{0, 0, 1100, 2200};
    data->compositionResult.cropRect = data->cropRect;
    data->variableTimeInfo.areaRect = Rect{0, 0, 1000, 1000};
    data->variableTimeInfo.allVariableClockLayout = {baseClock()};
    if (top >= 0) {
        clock_test::fill(data->metadata.segInfo.smallMask, Rect{60, top, 160, 400 - top});
    }
    return data;
}

inline void expectRect(const Rect &actual, const Rect &expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

inline Rect boxOf(const ClockLayout &layout) {
    return Rect{layout.offset.x, layout.offset.y, layout.size.width, layout.size.height};
}

}  // namespace variable_fixture

#endif
