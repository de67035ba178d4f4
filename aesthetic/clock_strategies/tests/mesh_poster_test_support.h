// Helpers of the mesh-poster strategy tests: poster requests of an empty picture cropped whole on thin,
// wide and square screens, hand-made tables and the result checks.
#ifndef AESTHETIC_CLOCK_STRATEGIES_TESTS_MESH_POSTER_TEST_SUPPORT_H
#define AESTHETIC_CLOCK_STRATEGIES_TESTS_MESH_POSTER_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/thin_request_fixture.h"
#include "aesthetic/clock_strategies/tests/mesh_poster_doubles.h"
#include "aesthetic/interface/records/composition_data.h"

namespace poster_test {

const Point kThin{1260, 2720, 0.0};
const Point kWide{2720, 1260, 0.0};
const Point kSquare{1600, 1600, 0.0};

// A poster of 12 x 6 cells with its group, as the group update leaves it.
inline Clock posterClock(int32_t style) {
    Clock clock = clock_test::clockOfStyle(style, Point{12, 6, 0.0});
    clock.meshPosterType = style / 20 * 20;
    return clock;
}

inline std::vector<Clock> posters(std::vector<int32_t> styles = {201, 221, 241, 261}) {
    std::vector<Clock> clocks;
    for (int32_t style : styles) {
        clocks.push_back(posterClock(style));
    }
    return clocks;
}

inline std::vector<Clock> plainClocks() {
    std::vector<Clock> clocks;
    for (int32_t style = 10; style <= 18; ++style) {
        clocks.push_back(thin_fixture::plainClock(style));
    }
    return clocks;
}

// 105-unit cells over the top 1050 units of a thin screen, 1260 of the others: grids of 1 x 5 (thin),
// 14 x 7 (wide) and 4 x 7 (square) for the 12 x 6 posters.
inline std::unique_ptr<AestheticCompositionData> posterRequest(Point screen, int32_t imageType = 0, int32_t hash = 7) {
    auto data = std::make_unique<AestheticCompositionData>();
    data->deviceInfo = screen;
    data->pixelMapInfo = screen;
    data->cropRect = Rect{0, 0, screen.x, screen.y};
    data->compositionResult.cropRect = data->cropRect;
    data->hasTimeInfo = true;
    data->timeInfo.unitWidth = thin_fixture::kUnit;
    data->timeInfo.unitHeight = thin_fixture::kUnit;
    data->timeInfo.areaRect = Rect{0, 0, screen.x, screen.x == kThin.x ? thin_fixture::kAreaHeight : 1260};
    data->timeInfo.timeDesignType = 1;
    data->timeInfo.clocks = posters();
    data->backupAllClockLayout = posters();
    data->metadata.imageType = imageType;
    data->metadata.hashValue = hash;
    data->metadata.segInfo.status = 0;
    return data;
}

inline std::vector<int32_t> stylesOf(const std::vector<Clock> &clocks) {
    std::vector<int32_t> styles;
    for (const Clock &clock : clocks) {
        styles.push_back(clock.clockType.clockType);
    }
    return styles;
}

inline void expectClock(const AestheticTimeResult &result, int32_t style, int32_t x, int32_t y, int32_t font) {
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.timeType, style);
    EXPECT_EQ(result.coordinate.x, x);
    EXPECT_EQ(result.coordinate.y, y);
    EXPECT_EQ(result.fontType, font);
}

inline void expectNothing(const AestheticTimeResult &result) {
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.timeType, 11);
}

// A candidate of `style` (group from the style) at (x, y).
inline EachClockEachPositionInfo cell(int32_t style, int32_t x, int32_t y) {
    EachClockEachPositionInfo one = thin_fixture::cell(style, x, y);
    one.meshPosterType = style / 20 * 20;
    return one;
}

// Adds the cells to the style's record of `map`, creating it on a grid of `columns` x `rows`.
inline void put(ClockStyleInfoMap &map, int32_t style, std::vector<EachClockEachPositionInfo> cells,
                int32_t columns = 5, int32_t rows = 5) {
    auto found = map.find(style);
    if (found == map.end()) {
        found = map.emplace(style, thin_fixture::styleRecord(columns, rows, {})).first;
    }
    for (const EachClockEachPositionInfo &one : cells) {
        found->second.allPositionInfo.push_back(one);
    }
}

class PosterStrategyTest : public clock_test::ClockTest {
protected:
    void SetUp() override {
        clock_test::ClockTest::SetUp();
        poster_doubles::reset();
    }
};

}  // namespace poster_test

#endif
