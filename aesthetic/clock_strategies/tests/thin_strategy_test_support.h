// Helpers of the thin strategy tests: the result check and a table built by hand.
#ifndef AESTHETIC_CLOCK_STRATEGIES_TESTS_THIN_STRATEGY_TEST_SUPPORT_H
#define AESTHETIC_CLOCK_STRATEGIES_TESTS_THIN_STRATEGY_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/thin_request_fixture.h"
#include "aesthetic/clock_strategies/tests/linkage_time_double.h"

namespace thin_test {

class ThinStrategyTest : public clock_test::ClockTest {
protected:
    void SetUp() override {
        clock_test::ClockTest::SetUp();
        linkage_double::script() = linkage_double::Script();
    }
};

inline void expectClock(const AestheticTimeResult &result, int32_t style, int32_t x, int32_t y, int32_t font) {
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.timeType, style);
    EXPECT_EQ(result.coordinate.x, x);
    EXPECT_EQ(result.coordinate.y, y);
    EXPECT_EQ(result.fontType, font);
    EXPECT_FALSE(result.isDof);
}

inline void expectNothing(const AestheticTimeResult &result) {
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.timeType, 11);
}

// Grids of the thin request: 9 x 9 for the 4 x 2 styles, 9 x 7 for 16, 11 x 7 for 10 and 17.
inline Point gridOf(int32_t style) {
    switch (style) {
        case 16:
            return Point{9, 7, 0.0};
        case 10:
        case 17:
        case 30:
        case 150:
        case 157:
            return Point{11, 7, 0.0};
        case 14:
        case 15:
            return Point{9, 8, 0.0};
        default:
            return Point{9, 9, 0.0};
    }
}

// Adds `cells` to the style's record of `map`, creating it with the style's grid.
inline void put(ClockStyleInfoMap &map, int32_t style, std::vector<EachClockEachPositionInfo> cells) {
    auto found = map.find(style);
    if (found == map.end()) {
        const Point grid = gridOf(style);
        found = map.emplace(style, thin_fixture::styleRecord(grid.x, grid.y, {})).first;
    }
    for (EachClockEachPositionInfo &one : cells) {
        one.clockType = style;
        found->second.allPositionInfo.push_back(one);
    }
}

inline EachClockEachPositionInfo at(int32_t x, int32_t y, float overlap = 0.0f) {
    return thin_fixture::cell(0, x, y, overlap);
}

}  // namespace thin_test

#endif
