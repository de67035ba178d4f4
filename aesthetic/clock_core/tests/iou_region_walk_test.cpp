/*
 * Drives the clock placement walks over an eight-row grid and checks which cells come back, in
 * which order and in which of two lists. Targets are plain rectangles whose coverage of a clock
 * can be worked out by hand, so the expected orders follow from known ratios. Tests enter at
 * several levels, from the whole search through the fixture's walk helper down to one column or
 * one group of cells. They pass in the request held by the fixture, so location, body type and
 * reuse fields must be set before the call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/clock_walk_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::ClockTest;
using clock_test::hasLineStartingWith;
using walk_test::bareClock;
using walk_test::Cell;
using walk_test::Cells;
using walk_test::cellsOf;
using walk_test::regionsOf;
using walk_test::sentinel;
using walk_test::solidClock;
using walk_test::squareRequest;

// The largest band ratio used below, 26 / 128 = .203, stays under this value, so the band tests
// check the order of cells and not their rejection.
constexpr float kThreshold = 0.35f;

class IouWalkTest : public ClockTest {
protected:
    std::unique_ptr<AestheticCompositionData> data = squareRequest();

    std::vector<ClockResult> walk(const Clock &clock, const std::vector<Rect> &targets, float threshold = kThreshold,
                                  bool faceFlag = false) {
        std::vector<ClockResult> out;
        AestheticTimeUtils::calEachClockIouStatusEx(data.get(), clock, targets, out, threshold, faceFlag);
        return out;
    }
};

// Full-width bands of image rows: a two-row clock at grid row j is covered max(rows[j], rows[j + 1]) / 128.
std::vector<Rect> bandHeads(const std::vector<int32_t> &rows) {
    std::vector<Rect> heads;
    for (size_t r = 0; r < rows.size(); ++r) {
        // Zero rows add no target, so the list holds no empty rectangle. Entry 2 of {24, 0, 26,
        // ...} becomes a band 26 high that starts at 2 * kUnit; spanning the full width, it covers
        // a clock by the same share in every column.
        if (rows[r] > 0) {
            heads.push_back(Rect{0, static_cast<int32_t>(r) * walk_test::kUnit, 512, rows[r]});
        }
    }
    return heads;
}

// Reads the region index 0, 1 or 2 from xPostion, whereas cellsOf gives grid columns such as 0, 2
// or 4.
std::vector<int32_t> columnRegions(const std::vector<ClockResult> &results) {
    std::vector<int32_t> columns;
    for (const ClockResult &result : results) {
        columns.push_back(result.xPostion);
    }
    return columns;
}

// The lists already hold sentinels, which tells two outcomes apart: cells appended in walk order,
// or lists sorted by ascending ratio. A reused layout takes precedence over the face flag, as the
// reused y-1 case with the flag set still walks four cells and not just the bottom one.
TEST_F(IouWalkTest, RegionOrderOfEachColumn) {
    // Coverage by grid row: 0 .1875, 2 .203, 3 .047, 4 .023, 6 .164.
    const std::vector<Rect> heads = bandHeads({24, 0, 26, 6, 0, 3, 21, 0});
    enum Column { kCentre, kLeft, kRight };
    // Ascending coverage puts rows 4, 3, 6, 0 and 2 in this order. The y0 and y2 cases share it
    // because sorting hides the order of the walk.
    const Cells centreSorted{{2, 4}, {2, 3}, {2, 6}, {2, 0}, {2, 2}};
    struct Case {
        const char *name;
        Column column;
        bool reused;
        bool faceFlag;
        int32_t y;
        Cells walked;
        bool sorted;
    } cases[] = {
        {"centre reused y0", kCentre, true, false, 0, {{2, 0}, {2, 2}, {2, 3}, {2, 4}}, false},
        {"centre reused y1", kCentre, true, false, 1, {{2, 2}, {2, 3}, {2, 4}, {2, 0}, {2, 6}}, false},
        {"centre reused y2", kCentre, true, false, 2, {{2, 6}, {2, 2}, {2, 3}, {2, 4}}, false},
        {"centre reused y-1", kCentre, true, true, -1, {{2, 6}, {2, 2}, {2, 3}, {2, 4}}, false},
        {"centre face", kCentre, false, true, 0, {{2, 6}}, false},
        {"centre y0", kCentre, false, false, 0, centreSorted, true},
        {"centre y2", kCentre, false, false, 2, centreSorted, true},
        {"left reused y0", kLeft, true, false, 0, {{0, 0}, {0, 6}}, false},
        {"left reused y1", kLeft, true, false, 1, {{0, 0}, {0, 6}}, false},
        {"left reused y2", kLeft, true, false, 2, {{0, 6}, {0, 0}}, false},
        {"left face", kLeft, false, true, 1, {{0, 6}}, false},
        {"left y1", kLeft, false, false, 1, {{0, 0}, {0, 6}}, false},
        {"left y2", kLeft, false, false, 2, {{0, 6}, {0, 0}}, true},
        {"left y-1 compares unsigned", kLeft, false, false, -1, {{0, 6}, {0, 0}}, true},
        {"right reused y0", kRight, true, false, 0, {{4, 0}}, false},
        {"right reused y1", kRight, true, false, 1, {{4, 0}, {4, 6}}, false},
        {"right reused y2", kRight, true, false, 2, {{4, 6}}, false},
        {"right face", kRight, false, true, 0, {{4, 6}}, false},
        {"right y0", kRight, false, false, 0, {{4, 0}, {4, 6}}, false},
        {"right y-1 compares unsigned", kRight, false, false, -1, {{4, 6}, {4, 0}}, true},
    };
    for (const Case &c : cases) {
        data->isSquareTimeResultReused = c.reused;
        data->timeResult.yPosition = c.y;
        // The ratios .4 and .3 descend, so a sort swaps the two entries, and the x of 98 tells
        // them apart. The walked rows all have some coverage, so no walk adds a cell to this list.
        std::vector<ClockResult> ratio0{sentinel(0.4f), sentinel(0.3f)};
        ratio0[0].coordinate.x = 98;
        std::vector<ClockResult> ratio1{sentinel(0.5f)};
        const Clock clock = solidClock(TIME_TYPE_11);
        if (c.column == kCentre) {
            AestheticTimeUtils::calEachClockIouStatusExC(data.get(), clock, heads, ratio0, ratio1, kThreshold,
                                                         c.faceFlag);
        } else if (c.column == kLeft) {
            AestheticTimeUtils::calEachClockIouStatusExL(data.get(), clock, heads, ratio0, ratio1, kThreshold,
                                                         c.faceFlag);
        } else {
            AestheticTimeUtils::calEachClockIouStatusExR(data.get(), clock, heads, ratio0, ratio1, kThreshold,
                                                         c.faceFlag);
        }
        Cells expected = c.walked;
        // The sentinel's .5 exceeds every walked ratio, so sorting moves it to the end, while
        // plain appending leaves it in front.
        if (c.sorted) {
            expected.push_back(Cell{99, 99});
        } else {
            expected.insert(expected.begin(), Cell{99, 99});
        }
        EXPECT_EQ(cellsOf(ratio1), expected) << c.name;
        EXPECT_EQ(cellsOf(ratio0), c.sorted ? (Cells{{99, 99}, {98, 99}}) : (Cells{{98, 99}, {99, 99}})) << c.name;
    }
}

// Location 0 takes cells from the right column, 2 from the left and 1 from the centre, while 5
// selects no column and leaves the list empty.
TEST_F(IouWalkTest, NormalWalksTheColumnOppositeTheSubjectAndSortsTheResult) {
    const std::vector<Rect> heads = bandHeads({24, 0, 26, 6, 0, 3, 21, 0});
    struct Case {
        int32_t location;
        Cells expected;
    } cases[] = {
        {1, {{2, 4}, {2, 3}, {2, 6}, {2, 0}, {2, 2}}},  // the centre column alone
        {0, {{4, 6}, {4, 0}}},                          // walked top first; .164 sorts before .1875
        {2, {{0, 6}, {0, 0}}},
        {5, {}},
    };
    for (const Case &c : cases) {
        data->location = c.location;
        EXPECT_EQ(cellsOf(walk(solidClock(TIME_TYPE_11), heads)), c.expected) << c.location;
    }
}

// A head over the middle of the crop: the centre column is half covered, each side a quarter.
TEST_F(IouWalkTest, SecondPassForFacesAndNoBodyTriesEveryColumnEvenOnASegmentationCrop) {
    // A clock here is 256 wide. The head spans x 192 to 320, so the centre clock at 128 to 384 is
    // covered 128 / 256 = .5, above kThreshold. The side clocks at 0 to 256 and 256 to 512 are
    // covered 64 / 256 = .25 and pass.
    const std::vector<Rect> heads{{192, 0, 128, 512}};
    struct Case {
        int32_t bodyType;
        bool segScene;
        Cells expected;
    } cases[] = {{2, false, {{0, 0}, {0, 6}, {4, 0}, {4, 6}}},
                 {3, true, {{0, 0}, {0, 6}, {4, 0}, {4, 6}}},
                 {0, false, {}},
                 {1, false, {}}};
    for (const Case &c : cases) {
        data->BodyType = c.bodyType;
        data->isSegComposition = c.segScene;
        const std::vector<ClockResult> out = walk(solidClock(TIME_TYPE_11), heads);
        EXPECT_EQ(cellsOf(out), c.expected) << c.bodyType;
        for (const ClockResult &result : out) {
            EXPECT_FLOAT_EQ(result.ratio, 0.25f);
        }
    }
}

// Without targets no cell is rejected, so the list shows the pure column order, with two entries
// for a side column and five for the centre. From a side location the walk goes on to the centre
// and then the far side; the face flag puts the far side before the centre.
TEST_F(IouWalkTest, SecondPassColumnOrderFollowsTheFaceFlag) {
    struct Case {
        int32_t location;
        bool faceFlag;
        std::vector<int32_t> columns;
    } cases[] = {
        {0, false, {2, 2, 1, 1, 1, 1, 1, 0, 0}},
        {1, false, {1, 1, 1, 1, 1, 0, 0, 2, 2}},
        {2, false, {0, 0, 1, 1, 1, 1, 1, 2, 2}},
        {0, true, {2, 0, 1}},
        {1, true, {1, 0, 2}},
        {2, true, {0, 2, 1}},
        {7, true, {}},
    };
    for (const Case &c : cases) {
        data->location = c.location;
        std::vector<ClockResult> out;
        std::vector<ClockResult> ratio0;
        std::vector<ClockResult> ratio1;
        AestheticTimeUtils::calEachClockIouStatusExNormalEx(data.get(), bareClock(TIME_TYPE_11), {}, out, ratio0,
                                                            ratio1, kThreshold, c.faceFlag);
        EXPECT_EQ(columnRegions(out), c.columns) << c.location << " " << c.faceFlag;
        if (c.faceFlag) {
            for (const ClockResult &result : out) {
                EXPECT_EQ(result.coordinate.y, 6);  // only the bottom cell of each column
            }
        }
    }
}

// An uncovered cell goes to the last list and not to the passing one, with ratio 0 and ratioFlag
// 5. Regions are coarser than grid cells: cell (2, 6) lies in region (1, 2), and rows 2, 3 and 4
// of the centre share region (1, 1).
TEST_F(IouWalkTest, EmptyTargetListPutsEveryWalkedCellInTheZeroList) {
    using Walk = void (*)(const AestheticCompositionData *, Clock, const std::vector<Rect> &,
                          std::vector<ClockResult> &, float, std::vector<ClockResult> &);
    struct Case {
        const char *name;
        Walk walk;
        Cells cells;
        Cell region;
    } cases[] = {
        {"LT", AestheticTimeUtilsEX::traverseEachClockIouStatusExLT, {{0, 0}}, {0, 0}},
        {"LB", AestheticTimeUtilsEX::traverseEachClockIouStatusExLB, {{0, 6}}, {0, 2}},
        {"CT", AestheticTimeUtilsEX::traverseEachClockIouStatusExCT, {{2, 0}}, {1, 0}},
        {"CM", AestheticTimeUtilsEX::traverseEachClockIouStatusExCM, {{2, 2}, {2, 3}, {2, 4}}, {1, 1}},
        {"CB", AestheticTimeUtilsEX::traverseEachClockIouStatusExCB, {{2, 6}}, {1, 2}},
        {"RT", AestheticTimeUtilsEX::traverseEachClockIouStatusExRT, {{4, 0}}, {2, 0}},
        {"RB", AestheticTimeUtilsEX::traverseEachClockIouStatusExRB, {{4, 6}}, {2, 2}},
    };
    for (const Case &c : cases) {
        std::vector<ClockResult> passing;
        std::vector<ClockResult> clear;
        c.walk(data.get(), solidClock(TIME_TYPE_11), {}, passing, kThreshold, clear);
        EXPECT_TRUE(passing.empty()) << c.name;
        EXPECT_EQ(cellsOf(clear), c.cells) << c.name;
        for (const ClockResult &result : clear) {
            EXPECT_EQ(result.ratio, 0.0f);
            EXPECT_EQ(result.ratioFlag, 5.0f);
            EXPECT_EQ(result.type, 0);
            EXPECT_EQ((Cell{result.xPostion, result.yPostion}), c.region) << c.name;
        }
    }
}

TEST_F(IouWalkTest, CellWalkTakesThePassingListBeforeTheThresholdAndTheZeroListLast) {
    // Half of cell (0, 0) under the head.
    std::vector<ClockResult> passing;
    std::vector<ClockResult> clear;
    // The head covers 128 x 128 of a 256 x 128 clock. A ratio equal to the threshold still passes,
    // and ratioFlag then repeats the ratio instead of holding 5.
    AestheticTimeUtilsEX::traverseEachClockIouStatusExLT(data.get(), solidClock(TIME_TYPE_11), {{0, 0, 128, 128}},
                                                         passing, 0.5f, clear);
    ASSERT_EQ(passing.size(), 1u);
    EXPECT_FLOAT_EQ(passing[0].ratio, 0.5f);
    EXPECT_TRUE(clear.empty());
    EXPECT_TRUE(hasLineStartingWith("AestheticTimeUtilsEX IouExLT clockType 11, ratio 0.500000, ratioFlag 0.500000"));
}

TEST_F(IouWalkTest, NarrowAndPairedStylesNeverTakeTheCentreColumn) {
    data->BodyType = 3;  // nothing in the centre: the second pass walks every column
    // With no targets, coverage cannot rule out a cell, so a missing centre column is due to the
    // style alone.
    for (int32_t style : {TIME_TYPE_10, TIME_TYPE_12, TIME_TYPE_13, TIME_TYPE_17}) {
        const std::vector<ClockResult> out = walk(bareClock(style), {});
        EXPECT_FALSE(out.empty()) << style;
        for (const ClockResult &result : out) {
            EXPECT_NE(result.xPostion, 1) << style;
        }
    }
    EXPECT_TRUE(hasLineStartingWith("AestheticTimeUtils calEachClockIouStatusExC center clock can't be 17"));
}

// For a reused layout the stored style and column decide, and coverage does not. Stored style 14
// turns away a clock of style 11, while stored style 10 or 11 admits styles 11, 14, 16 and 18.
TEST_F(IouWalkTest, ReusedLayoutKeepsItsStyleAndColumnAndPassesEveryMeasuredCell) {
    const std::vector<Rect> everything{{0, 0, 512, 512}};
    data->isSquareTimeResultReused = true;
    data->timeResult.yPosition = 1;
    data->timeResult.timeType = TIME_TYPE_14;
    data->timeResult.xPosition = 1;
    EXPECT_TRUE(walk(solidClock(TIME_TYPE_11), everything).empty());
    // Threshold and face flag of the caller are not used here.
    std::vector<ClockResult> out = walk(solidClock(TIME_TYPE_14), everything, 0.0f, true);
    // Vertical position 1 starts with the middle cells, then takes the top and the bottom. The
    // bottom cell of style 14 is row 5, where style 11 uses row 6.
    EXPECT_EQ(cellsOf(out), (Cells{{2, 2}, {2, 3}, {2, 0}, {2, 5}}));
    for (const ClockResult &result : out) {
        EXPECT_EQ(result.ratio, 1.0f);
    }
    for (int32_t timeType : {TIME_TYPE_10, TIME_TYPE_11}) {
        data->timeResult.timeType = timeType;
        for (int32_t x : {0, 1, 2}) {
            data->timeResult.xPosition = x;
            for (int32_t style : {TIME_TYPE_11, TIME_TYPE_14, TIME_TYPE_16, TIME_TYPE_18}) {
                out = walk(solidClock(style), everything);
                EXPECT_FALSE(out.empty()) << timeType << " " << x << " " << style;
                for (const ClockResult &result : out) {
                    EXPECT_EQ(result.xPostion, x);
                    EXPECT_EQ(result.ratio, 1.0f);
                }
            }
        }
    }
}

TEST_F(IouWalkTest, ClockLargerThanTheAreaOrAScreenWithoutSizeGivesNoCandidate) {
    data->isSquareTimeResultReused = true;
    data->timeResult.timeType = TIME_TYPE_11;
    // The area is 192 wide and the clock 256, so not even the cell at column 0 fits. A reused
    // layout accepts full coverage, so the empty list comes from the size check.
    data->timeInfo.areaRect = Rect{0, 0, 192, 512};
    for (int32_t x : {0, 1, 2}) {
        data->timeResult.xPosition = x;
        EXPECT_TRUE(walk(solidClock(TIME_TYPE_11), {{0, 0, 512, 512}}).empty()) << x;
    }
    EXPECT_TRUE(hasLineStartingWith("AestheticTimeUtilsEX IouExLT clockType 11 cell (0, 0) outside"));

    // A new request drops the reuse flag and the narrow area, which leaves the screen height of 0
    // as the reason for the empty list.
    data = squareRequest();
    data->deviceInfo = Point{512, 0, 0.0};
    EXPECT_TRUE(walk(solidClock(TIME_TYPE_11), {}).empty());
    EXPECT_TRUE(hasLineStartingWith("AestheticTimeUtils traverseEachClockIouStatusExCT invalid screen size: (512,0)"));
}

}  // namespace
