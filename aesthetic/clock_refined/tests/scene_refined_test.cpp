// The refined scene clock: the overlap choice, the style-12 cover and the default clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_wide.h"
#include "aesthetic/clock_refined/tests/refined_test_support.h"

namespace {

using refined_test::candidate;
using refined_test::request;

class SceneRefinedTest : public clock_test::ClockTest {};

struct OverlapCase {
    CandidateMap map;
    int32_t style;  // 12 means the cover placement
};

// The lowest ratio wins, as in the fourth case, where 0.1 for style 15 beats 0.3 for style 13. On
// equal ratios 14 goes before 10 and 11, and 11 before 13. A best ratio of 0.7 is still accepted,
// while 0.71 leads to the cover placement, and so does a style whose candidate list is empty.
TEST_F(SceneRefinedTest, OverlapChoicePrefers14Then11OnTiesAndCoversAbove0Point7) {
    const OverlapCase cases[] = {
        {{{10, {candidate(0.2f, 1, 1)}}, {14, {candidate(0.2f, 3, 3)}}}, 14},
        {{{11, {candidate(0.3f, 1, 1)}}, {13, {candidate(0.3f, 3, 3)}}}, 11},
        {{{14, {candidate(0.3f, 1, 1)}}, {11, {candidate(0.3f, 3, 3)}}}, 14},
        {{{13, {candidate(0.3f, 1, 1)}}, {15, {candidate(0.1f, 3, 3)}}}, 15},
        {{{16, {candidate(0.7f, 2, 2)}}}, 16},
        {{{16, {candidate(0.71f, 2, 2)}}}, 12},
        {{{10, {}}}, 12},
    };
    for (const OverlapCase &c : cases) {
        // The cover takes its size from a style 12 clock in the request. Without one the cases
        // that expect 12 would leave the status at -1.
        auto data = request({12});
        AestheticTimeResult result;
        AestheticTimeSceneReFined().dealAestheticTimeForOverlap(data.get(), c.map, result);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.timeType, c.style);
        if (c.style == 12) {
            EXPECT_EQ(result.coordinate.x, 0);
            // A clock two cells high that starts in row 8 fills rows 8 and 9, the last of the 10.
            EXPECT_EQ(result.coordinate.y, 8);
        }
    }
}

// Without components the row is 10 minus the clock's height: 10 - 2 = 8 and 10 - 3 = 7. With
// components the clock moves up further, by one row at width 4 (10 - 2 - 1 = 7) and by two at
// width 2 (10 - 2 - 2 = 6).
TEST_F(SceneRefinedTest, CoverUsesTheLastStyle12ClockAndLiftsWithComponents) {
    struct Case {
        bool components;
        int32_t lastWidth;
        int32_t lastHeight;
        int32_t row;  // 10 rows at the mask scale
    } cases[] = {{false, 4, 2, 8}, {false, 2, 3, 7}, {true, 4, 2, 7}, {true, 2, 2, 6}};
    for (const Case &c : cases) {
        auto data = request({12, 11});
        // A second style 12 clock is appended behind the style 11 one. The expected rows follow
        // its size, so the search must not stop at the first style 12 clock.
        data->timeInfo.clocks.push_back(clock_test::clockOfStyle(12, Point{c.lastWidth, c.lastHeight, 0.0}));
        data->timeInfo.hasComponents = c.components;
        AestheticTimeResult result;
        AestheticTimeSceneReFined().dealAestheticTimeForSalientWithCover(data.get(), result);
        EXPECT_EQ(result.timeType, 12);
        EXPECT_EQ(result.coordinate.y, c.row) << c.components << " " << c.lastWidth;
        EXPECT_EQ(result.fontType, 6);  // scene table 12 at 7
    }
}

// One result passes through all the calls, so a write by any of them would show in the checks that
// follow. The heights 0 and -5 are tried on the picture and on the screen in turn.
TEST_F(SceneRefinedTest, CoverWithoutStyle12OrWithAZeroHeightLeavesTheResult) {
    auto data = request({11, 13});
    AestheticTimeResult result;
    AestheticTimeSceneReFined().dealAestheticTimeForSalientWithCover(data.get(), result);
    EXPECT_EQ(result.status, -1);
    for (const Point size : {Point{1000, 0, 0.0}, Point{1000, -5, 0.0}}) {
        auto zero = request({12});
        zero->pixelMapInfo = size;
        AestheticTimeSceneReFined().dealAestheticTimeForSalientWithCover(zero.get(), result);
        EXPECT_EQ(result.status, -1);
        // A new request restores the picture's height, so that the screen's height is the sole bad
        // value in the next call.
        zero = request({12});
        zero->deviceInfo = size;
        AestheticTimeSceneReFined().dealAestheticTimeForSalientWithCover(zero.get(), result);
        EXPECT_EQ(result.status, -1);
    }
    EXPECT_TRUE(
        clock_test::hasLineStartingWith("AestheticTimeSceneReFined dealAestheticTimeForSalientWithCover invalid"));
}

// Three requests each lack one thing: the time information, a crop with a height, or clocks. The
// status of -1 shows that the scene clock returned before writing to the request's own result.
TEST_F(SceneRefinedTest, RefusalsLeaveTheRequestsResult) {
    auto noTime = request({12});
    noTime->hasTimeInfo = false;
    auto noCrop = request({12});
    noCrop->compositionResult.cropRect.height = 0;
    auto noClocks = request({});
    for (auto *data : {noTime.get(), noCrop.get(), noClocks.get()}) {
        AestheticTimeSceneReFined().dealAestheticTime(data);
        EXPECT_EQ(data->timeResult.status, -1);
    }
    // Without segmentation the map stays empty and the cover places style 12.
    auto plain = request({12});
    AestheticTimeSceneReFinedWide().dealAestheticTime(plain.get(), plain->timeResult);
    EXPECT_EQ(plain->timeResult.timeType, 12);
}

// Status 0 and an image type of 2 make the scene clock start the animal clock as well. Both may
// write to the same result, so the order matters: the scene's choice has to come last.
TEST_F(SceneRefinedTest, AnAnimalSegmentationRunsTheAnimalClockFirstThenTheOverlapChoiceOverwrites) {
    auto data = request({11, 14});
    data->metadata.segInfo.status = 0;
    data->metadata.segInfo.imageType.x = 2;
    AestheticTimeSceneReFined().dealAestheticTime(data.get());
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFined::dealAestheticTime start"), 1u);
    // The last result written is the scene's own.
    std::string lastFill;
    // Keeps the last log line written by a result builder, of whatever class, to see who filled
    // the result last.
    for (const std::string &line : clock_test::logTexts()) {
        if (line.find(" dealAestheticTimeForTimeType") != std::string::npos) {
            lastFill = line;
        }
    }
    // Finding the text at position 0 means that the line starts with it. The space after the name
    // keeps a longer class name with the same beginning from matching.
    EXPECT_EQ(lastFill.rfind("AestheticTimeSceneReFined ", 0), 0u) << lastFill;
    EXPECT_EQ(data->timeResult.status, 0);
    EXPECT_TRUE(data->timeResult.timeType == 11 || data->timeResult.timeType == 14) << data->timeResult.timeType;
    EXPECT_EQ(clock_test::countLines("AestheticTimeSceneReFined, overlap: 2"), 1u);
}

// The heights 800, 700, 400 and 1000 give 5, 4, 1 and 7 possible rows, and the clock goes to row
// 1, 1, 0 and 2. The width is 12 cells throughout, so the column stays at 5.
TEST_F(SceneRefinedTest, DefaultClockStyle17RowFollowsItsRowCount) {
    struct Case {
        int32_t areaHeight;  // rows of positions: height / 100 - 4 + 1
        int32_t row;
    } cases[] = {{800, 1}, {700, 1}, {400, 0}, {1000, 2}};
    for (const Case &c : cases) {
        AestheticTimeInfo timeInfo;
        timeInfo.unitWidth = 100;
        timeInfo.unitHeight = 100;
        timeInfo.areaRect = Rect{0, 0, 1200, c.areaHeight};
        const AestheticTimeResult result =
            AestheticTimeSceneReFined().dealAestheticTimeWithNoSalientForTimeType17(timeInfo, 7);
        EXPECT_EQ(result.coordinate.y, c.row) << c.areaHeight;
        EXPECT_EQ(result.coordinate.x, 5);
    }
}

TEST_F(SceneRefinedTest, DefaultClockTakesTheHashWithItsSignWidened) {
    AestheticTimeInfo timeInfo;
    timeInfo.unitWidth = 105;
    timeInfo.unitHeight = 105;
    timeInfo.areaRect = Rect{0, 0, 1260, 1050};
    AestheticTimeSceneReFined scene;
    // Widened to 64 bits with its sign, -1 becomes 2^64 - 1, which is 6 modulo 9 and 5 modulo 10.
    const AestheticTimeResult minusOne = scene.dealAestheticTimeWithNoSalient(timeInfo, -1);
    EXPECT_EQ(minusOne.timeType, 17);
    EXPECT_EQ(minusOne.fontType, 5);
    // 2^64 - 2^31 is 5 modulo 9 (style 17) and 8 modulo 10.
    const AestheticTimeResult minimum =
        scene.dealAestheticTimeWithNoSalient(timeInfo, std::numeric_limits<int32_t>::min());
    // Without the sign the same 32 bits would be 2^31, which is 2 modulo 9 and not 5. Modulo 10
    // both readings give 8, so the font alone could not tell them apart.
    EXPECT_EQ(minimum.timeType, 17);
    EXPECT_EQ(minimum.fontType, 6);
}

}  // namespace
