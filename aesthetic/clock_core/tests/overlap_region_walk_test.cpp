/*
 * Checks in which grid cells a clock is tried over a subject mask, in what order, and which
 * candidates survive. Each test adjusts the request held by the fixture, may paint subject into
 * its mask, then runs the full walk or calls a single step of it directly. A candidate carries its
 * grid cell and the coarse region that cell belongs to, and both are compared as ordered lists, so
 * the visiting order counts as much as the set. Painted pixels and changed fields stay in force
 * for the rest of a test unless it overwrites them or replaces the request.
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
using clock_test::fill;
using clock_test::hasLineStartingWith;
using walk_test::bareClock;
using walk_test::Cell;
using walk_test::Cells;
using walk_test::cellsOf;
using walk_test::regionsOf;
using walk_test::sentinel;
using walk_test::solidClock;
using walk_test::squareRequest;

// Overlap limit for calls that don't pass their own. A clock half on the subject (0.5) is dropped,
// while the heaviest grid row of the painted pattern used below (26 / 128 = 0.203) passes.
constexpr float kThreshold = 0.35f;

class OverlapWalkTest : public ClockTest {
protected:
    std::unique_ptr<AestheticCompositionData> data = squareRequest();

    // Goes through data on each call, so it follows a test that replaces the request. A reference
    // kept across such a replacement would point into the destroyed one.
    Mask &mask() { return data->metadata.segInfo.smallMask; }

    // Unit row r gets rows[r] full pixel rows of subject, so a two-row clock at grid row j overlaps
    // (rows[j] + rows[j + 1]) / 128 in any column.
    void fillUnitRows(const std::vector<int32_t> &rows) {
        // Subject fills the top of each unit row. A count above kUnit would spill into the next
        // unit row and break the sum. With {20, 4, 20, 6} a clock at row 0 gets 24 / 128 = 0.1875
        // and one at row 2 gets 26 / 128 = 0.203.
        for (size_t r = 0; r < rows.size(); ++r) {
            fill(mask(), Rect{0, static_cast<int32_t>(r) * walk_test::kUnit, 512, rows[r]});
        }
    }

    std::vector<ClockResult> walk(const Clock &clock, float threshold = kThreshold) {
        std::vector<ClockResult> out;
        AestheticTimeUtils::calEachClockOverlapStatusEx(data.get(), clock, threshold, out);
        return out;
    }
};

// A mirrored candidate comes right behind the plain one of the same cell, so {a, b} turns into {a,
// a, b, b} and not {a, b, a, b}.
Cells twice(const Cells &cells) {
    Cells doubled;
    for (const Cell &cell : cells) {
        doubled.push_back(cell);
        doubled.push_back(cell);
    }
    return doubled;
}

// Style 11 (4 x 2) on 8 x 8 cells: free columns F = 4, last row N = 6, centre column 2, middle band rows 2-4.
TEST_F(OverlapWalkTest, HandComputedFixtureWalksCentreThenLeftThenRight) {
    // Nothing is painted, so no cell is dropped and the full walk shows. F is 8 - 4 and N is 8 -
    // 2; half of F gives the centre column. The outer columns add only a top and a bottom cell,
    // the centre also its band: 5 + 2 + 2 = 9 candidates.
    const std::vector<ClockResult> out = walk(bareClock(TIME_TYPE_11));

    const Cells expectedCells{{2, 0}, {2, 6}, {2, 2}, {2, 3}, {2, 4}, {0, 0}, {0, 6}, {4, 0}, {4, 6}};
    // Region of the cell at the same index, column first. Rows 2, 3 and 4 share the middle region,
    // so {1, 1} appears three times.
    const Cells expectedRegions{{1, 0}, {1, 2}, {1, 1}, {1, 1}, {1, 1}, {0, 0}, {0, 2}, {2, 0}, {2, 2}};
    EXPECT_EQ(cellsOf(out), expectedCells);
    EXPECT_EQ(regionsOf(out), expectedRegions);
    for (const ClockResult &result : out) {
        EXPECT_EQ(result.ratio, 0.0f);
        EXPECT_EQ(result.ratioFlag, 5.0f);
        EXPECT_EQ(result.coordinate.score, 0.0);
        EXPECT_EQ(result.type, 0);
    }
}

TEST_F(OverlapWalkTest, Style18AddsTheSideBandsAndTriesEveryCellMirrored) {
    const Cells centre{{2, 0}, {2, 6}, {2, 2}, {2, 3}, {2, 4}};
    // This style uses the middle band at the sides too, one column after the other from the outer
    // edge inwards: 0 then 1 on the left, 4 then 3 on the right.
    const Cells left{{0, 0}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {0, 6}};
    const Cells right{{4, 0}, {4, 2}, {4, 3}, {4, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 6}};
    Cells once = centre;
    once.insert(once.end(), left.begin(), left.end());
    once.insert(once.end(), right.begin(), right.end());

    const std::vector<ClockResult> mirrored = walk(bareClock(TIME_TYPE_18));
    EXPECT_EQ(cellsOf(mirrored), twice(once));
    // Indices count doubled entries. The centre takes 5 * 2 = 10, so the left starts at 10 with
    // its band at 12; the left takes 8 * 2 = 16, so the right starts at 26 with its band at 28.
    EXPECT_EQ(regionsOf(mirrored)[10], (Cell{0, 0}));
    EXPECT_EQ(regionsOf(mirrored)[12], (Cell{0, 1}));  // left band
    EXPECT_EQ(regionsOf(mirrored)[28], (Cell{2, 1}));  // right band, column 4

    // A visible sign (or components) keeps the layout unmirrored.
    data->timeInfo.isSignAndVisible = true;
    EXPECT_EQ(cellsOf(walk(bareClock(TIME_TYPE_18))), once);
}

// One row per condition of the region order; ratio0 and ratio1 come in holding entries of an earlier
// column (out of order), so a sort shows as those entries moving.
TEST_F(OverlapWalkTest, RegionOrderOfEachColumnFollowsTheReusedRowOrTheBodyType) {
    // Overlaps by grid row: 0 .1875, 2 .203, 3 .047, 4 .023, 6 .164.
    fillUnitRows({20, 4, 20, 6, 0, 3, 9, 12});
    // Keeps style 18 unmirrored, so each cell appears once in the expected lists.
    data->timeInfo.isSignAndVisible = true;
    enum Column { kCentre, kLeft, kRight };
    // With reuse, y is the region row of the earlier layout and decides the order; a row such as
    // -1 falls back to sorting. Without reuse, bodyType and location decide. Sorting by overlap
    // gives .023, .047, .164, .1875, .203, which is grid rows 4, 3, 6, 0, 2.
    struct Case {
        const char *name;
        Column column;
        bool reused;
        int32_t y;
        int32_t bodyType;
        int32_t location;
        Cells walked;  // ratio1 without the earlier entry
        bool sorted;
    } cases[] = {
        {"centre reused y0", kCentre, true, 0, 0, 1, {{2, 0}, {2, 6}, {2, 2}, {2, 3}, {2, 4}}, false},
        {"centre reused y1", kCentre, true, 1, 0, 1, {{2, 2}, {2, 3}, {2, 4}, {2, 0}, {2, 6}}, false},
        {"centre reused y2", kCentre, true, 2, 0, 1, {{2, 6}, {2, 2}, {2, 3}, {2, 4}, {2, 0}}, false},
        {"centre reused y-1", kCentre, true, -1, 0, 1, {{2, 4}, {2, 3}, {2, 6}, {2, 0}, {2, 2}}, true},
        {"centre face centred", kCentre, false, 0, 2, 1, {{2, 6}, {2, 0}, {2, 2}, {2, 3}, {2, 4}}, false},
        {"centre face on the left", kCentre, false, 0, 2, 0, {{2, 4}, {2, 3}, {2, 6}, {2, 0}, {2, 2}}, true},
        {"centre whole body", kCentre, false, 0, 0, 1, {{2, 4}, {2, 3}, {2, 6}, {2, 0}, {2, 2}}, true},
        {"left reused y0",
         kLeft,
         true,
         0,
         0,
         1,
         {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {0, 6}},
         false},
        {"left reused y1",
         kLeft,
         true,
         1,
         0,
         1,
         {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {0, 6}},
         false},
        {"left reused y2",
         kLeft,
         true,
         2,
         0,
         1,
         {{0, 6}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {0, 0}},
         false},
        {"left face centred",
         kLeft,
         false,
         0,
         2,
         1,
         {{0, 6}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {0, 0}},
         false},
        {"left whole body",
         kLeft,
         false,
         0,
         0,
         1,
         {{0, 4}, {1, 4}, {0, 3}, {1, 3}, {0, 6}, {0, 0}, {0, 2}, {1, 2}},
         true},
        {"right reused y2",
         kRight,
         true,
         2,
         0,
         1,
         {{4, 6}, {4, 2}, {4, 3}, {4, 4}, {3, 2}, {3, 3}, {3, 4}, {4, 0}},
         false},
        {"right whole body",
         kRight,
         false,
         0,
         0,
         1,
         {{4, 4}, {3, 4}, {4, 3}, {3, 3}, {4, 6}, {4, 0}, {4, 2}, {3, 2}},
         true},
    };
    for (const Case &c : cases) {
        data->isSquareTimeResultReused = c.reused;
        data->timeResult.yPosition = c.y;
        data->BodyType = c.bodyType;
        data->location = c.location;
        // The 0.4 entry stands before the 0.3 one, so an ascending sort swaps them. The x of 98
        // tells them apart, as both start out as cell (99, 99).
        std::vector<ClockResult> ratio0{sentinel(0.4f), sentinel(0.3f)};
        ratio0[0].coordinate.x = 98;
        std::vector<ClockResult> ratio1{sentinel(0.5f)};
        const Clock clock = solidClock(TIME_TYPE_18);
        if (c.column == kCentre) {
            // The column steps are called directly because the full walk sorts its whole result,
            // which would hide the order within a column.
            AestheticTimeUtils::calEachClockOverlapStatusExC(data.get(), clock, ratio0, ratio1, kThreshold);
        } else if (c.column == kLeft) {
            AestheticTimeUtils::calEachClockOverlapStatusExL(data.get(), clock, ratio0, ratio1, kThreshold);
        } else {
            AestheticTimeUtils::calEachClockOverlapStatusExR(data.get(), clock, ratio0, ratio1, kThreshold);
        }
        Cells expected = c.walked;
        const Cell earlier{99, 99};
        // A sort moves the earlier 0.5 entry behind the new ones, whose largest overlap is 0.203.
        // Without a sort the new entries are appended after it.
        if (c.sorted) {
            expected.push_back(earlier);
        } else {
            expected.insert(expected.begin(), earlier);
        }
        EXPECT_EQ(cellsOf(ratio1), expected) << c.name;
        // No walked cell has zero overlap with this pattern, so ratio0 gains nothing and only
        // shows whether its two earlier entries were sorted.
        EXPECT_EQ(cellsOf(ratio0), c.sorted ? (Cells{{99, 99}, {98, 99}}) : (Cells{{98, 99}, {99, 99}})) << c.name;
    }
}

TEST_F(OverlapWalkTest, NormalSortsTheWholeResultAscending) {
    fillUnitRows({20, 4, 20, 6, 0, 3, 9, 12});
    data->BodyType = 2;  // walks the bottom regions first
    const std::vector<ClockResult> out = walk(solidClock(TIME_TYPE_11));
    ASSERT_EQ(out.size(), 9u);
    // Row 6 is 0.164 and row 0 is 0.1875 in all three columns, so ascending order alone leaves
    // their sequence open; the exact list further down settles it.
    for (size_t i = 1; i < out.size(); ++i) {
        EXPECT_LE(out[i - 1].ratio, out[i].ratio);
    }
    // Equal ratios keep the walk order: centre, left, right.
    EXPECT_EQ(cellsOf(out), (Cells{{2, 4}, {2, 3}, {2, 6}, {0, 6}, {4, 6}, {2, 0}, {0, 0}, {4, 0}, {2, 2}}));
}

TEST_F(OverlapWalkTest, LocationPicksTheColumnsAndAnUnknownOneNothingEvenOnTheSecondPass) {
    // Location 0 leaves only the right column and 2 only the left, while 1 tries all three. An
    // outer column shows up twice, for its top and its bottom cell.
    struct Case {
        int32_t location;
        std::vector<int32_t> columns;  // column regions in walk order
    } cases[] = {{0, {2, 2}}, {2, {0, 0}}, {1, {1, 1, 1, 1, 1, 0, 0, 2, 2}}, {3, {}}, {-1, {}}};
    for (const Case &c : cases) {
        data->location = c.location;
        data->BodyType = 3;  // a second pass would run on an empty first result
        std::vector<int32_t> columns;
        for (const ClockResult &result : walk(bareClock(TIME_TYPE_11))) {
            columns.push_back(result.xPostion);
        }
        EXPECT_EQ(columns, c.columns) << c.location;
    }
}

// Subject on the right third: the right column holds nothing below the threshold.
TEST_F(OverlapWalkTest, SecondPassTriesEveryColumnForFacesAndNoBodyOnly) {
    // Subject covers unit columns 6 and 7. A clock at column 4 spans 4 to 7 and overlaps by 0.5,
    // over the threshold; clocks at columns 0 and 2 end at 3 and 5 and stay clear.
    fill(mask(), Rect{384, 0, 128, 512});
    data->location = 0;
    const Cells centreThenLeft{{2, 0}, {2, 6}, {2, 2}, {2, 3}, {2, 4}, {0, 0}, {0, 6}};
    struct Case {
        int32_t bodyType;
        bool segScene;
        Cells expected;
    } cases[] = {{2, false, centreThenLeft}, {3, false, centreThenLeft}, {0, false, {}}, {1, false, {}}, {2, true, {}}};
    for (const Case &c : cases) {
        data->BodyType = c.bodyType;
        data->isSegComposition = c.segScene;
        // Clears the captured log. The first two cases write the line checked below, and the last
        // three expect it to be absent.
        clock_test::ClockTest::SetUp();
        EXPECT_EQ(cellsOf(walk(solidClock(TIME_TYPE_11))), c.expected) << c.bodyType << " " << c.segScene;
        EXPECT_EQ(hasLineStartingWith("AestheticTimeUtils calEachClockOverlapStatusExNormalEx clockType 11 location 0"),
                  !c.expected.empty());
    }

    // Subject on the left third with the subject on the right side of the crop: left, centre, right.
    data = squareRequest();
    // The new request carries neither the right-hand subject nor the scene flag of the last case,
    // which would block the second pass. Unit columns 0 and 1 are covered now, so the left clock
    // overlaps by half.
    fill(mask(), Rect{0, 0, 128, 512});
    data->location = 2;
    data->BodyType = 2;
    EXPECT_EQ(cellsOf(walk(solidClock(TIME_TYPE_11))), (Cells{{2, 0}, {2, 6}, {2, 2}, {2, 3}, {2, 4}, {4, 0}, {4, 6}}));
}

TEST_F(OverlapWalkTest, NarrowAndPairedStylesNeverTakeTheCentreColumn) {
    for (int32_t style : {TIME_TYPE_10, TIME_TYPE_12, TIME_TYPE_13, TIME_TYPE_17}) {
        clock_test::ClockTest::SetUp();
        const std::vector<ClockResult> out = walk(bareClock(style));
        // The loop below would also pass on an empty result, so at least one candidate is required
        // first.
        EXPECT_FALSE(out.empty()) << style;
        for (const ClockResult &result : out) {
            EXPECT_NE(result.xPostion, 1) << style;
        }
        EXPECT_TRUE(hasLineStartingWith("AestheticTimeUtils calEachClockOverlapStatusExC center clock can't be " +
                                        std::to_string(style)));
    }
    // With nothing painted the overlaps tie at zero and the walk order holds, so a style that may
    // use the centre column has it in front.
    for (int32_t style : {TIME_TYPE_11, TIME_TYPE_14, TIME_TYPE_16, TIME_TYPE_18}) {
        EXPECT_EQ(walk(bareClock(style)).front().xPostion, 1) << style;
    }
}

TEST_F(OverlapWalkTest, SegmentationCropScoresTheCentreColumnByPurity) {
    // Three of every 64 rows: each clock is 4.7 percent subject, which purity counts as clear.
    for (int32_t r = 0; r < 8; ++r) {
        // Any two neighbouring unit rows hold 3 + 3 subject rows, so the plain overlap is the same
        // at each grid row and a difference can only come from how a column is scored.
        fill(mask(), Rect{0, r * walk_test::kUnit, 512, 3});
    }
    data->isSegComposition = true;
    std::vector<ClockResult> out = walk(solidClock(TIME_TYPE_11));
    ASSERT_EQ(out.size(), 9u);
    for (const ClockResult &result : out) {
        EXPECT_FLOAT_EQ(result.ratio, result.xPostion == 1 ? 0.0f : 6.0f / 128.0f) << result.coordinate.x;
    }
    // The same mask without the flag brings the centre back to its plain share, which ties the
    // zero above to the flag.
    data->isSegComposition = false;
    for (const ClockResult &result : walk(solidClock(TIME_TYPE_11))) {
        EXPECT_FLOAT_EQ(result.ratio, 6.0f / 128.0f);
    }
}

TEST_F(OverlapWalkTest, CandidatesAboveTheThresholdAreDropped) {
    // The outer columns add nothing here: they are tried only at rows 0 and 6, with 0.1875 and
    // 0.164.
    fillUnitRows({20, 4, 20, 6, 0, 3, 9, 12});
    // Only rows 3 (.047) and 4 (.023) pass 0.05.
    EXPECT_EQ(cellsOf(walk(solidClock(TIME_TYPE_11), 0.05f)), (Cells{{2, 4}, {2, 3}}));
}

TEST_F(OverlapWalkTest, GridEdges) {
    data->timeInfo.isSignAndVisible = true;
    const Clock clock = bareClock(TIME_TYPE_18);
    // Takes one column-and-region step as a function pointer and runs it on fresh lists. Cells
    // with zero overlap land in ratio0, so ratio1 has to stay empty on an unpainted mask.
    auto run = [&](void (*cellWalk)(std::vector<ClockResult> &, std::vector<ClockResult> &,
                                    const AestheticCompositionData *, Clock, float)) {
        std::vector<ClockResult> ratio0;
        std::vector<ClockResult> ratio1;
        cellWalk(ratio0, ratio1, data.get(), clock, kThreshold);
        EXPECT_TRUE(ratio1.empty());
        return cellsOf(ratio0);
    };
    // Five columns: F = 1, the centre column is 0 and the right band column 1.
    data->timeInfo.areaRect.width = 320;
    // 320 / 64 = 5 columns leave F = 5 - 4 = 1. The left band then yields nothing, and the right
    // band keeps column F but not F - 1. The height is unchanged, so the band rows remain 2 to 4.
    EXPECT_EQ(run(AestheticTimeUtilsEX::traverseEachClockOverlapExLM), Cells{});
    EXPECT_EQ(run(AestheticTimeUtilsEX::traverseEachClockOverlapExCM), (Cells{{0, 2}, {0, 3}, {0, 4}}));
    EXPECT_EQ(run(AestheticTimeUtilsEX::traverseEachClockOverlapExRM), (Cells{{1, 2}, {1, 3}, {1, 4}}));
    EXPECT_EQ(run(AestheticTimeUtilsEX::traverseEachClockOverlapExRT), (Cells{{1, 0}}));

    // Three rows: two row steps, no middle band.
    data->timeInfo.areaRect = Rect{0, 0, 512, 192};
    // Assigning the whole rectangle also restored the width, so the centre column is 2 again. 192
    // / 64 = 3 rows leave N = 3 - 2 = 1, where the bottom step lands.
    EXPECT_EQ(run(AestheticTimeUtilsEX::traverseEachClockOverlapExCM), Cells{});
    EXPECT_EQ(run(AestheticTimeUtilsEX::traverseEachClockOverlapExCB), (Cells{{2, 1}}));

    // Two rows: one row step, which is the band, the top and the bottom.
    data->timeInfo.areaRect = Rect{0, 0, 512, 128};
    EXPECT_EQ(run(AestheticTimeUtilsEX::traverseEachClockOverlapExCM), (Cells{{2, 0}}));
    EXPECT_EQ(run(AestheticTimeUtilsEX::traverseEachClockOverlapExCT), (Cells{{2, 0}}));
    EXPECT_EQ(run(AestheticTimeUtilsEX::traverseEachClockOverlapExCB), (Cells{{2, 0}}));
}

TEST_F(OverlapWalkTest, ClockLargerThanTheAreaOrZeroUnitGivesNoCandidate) {
    fill(mask(), Rect{0, 0, 512, 512});
    data->isSquareTimeResultReused = true;  // threshold 5.0: a cell off the area would pass
    // Reusing style 11 admits style 18 as well, so neither clock is turned away for its style and
    // an empty result has to come from the geometry.
    data->timeResult.timeType = TIME_TYPE_11;
    // Both clocks are 4 x 2 units. 192 / 64 = 3 columns and 64 / 64 = 1 row are each one short. A
    // zero unit gives no column or row count at all, so it has to be caught before dividing by it.
    struct Case {
        const char *name;
        Rect area;
        int32_t unitWidth;
        int32_t unitHeight;
    } cases[] = {
        {"three columns for four", {0, 0, 192, 512}, 64, 64},
        {"one row for two", {0, 0, 512, 64}, 64, 64},
        {"zero unit width", {0, 0, 512, 512}, 0, 64},
        {"zero unit height", {0, 0, 512, 512}, 64, 0},
    };
    for (const Case &c : cases) {
        data->timeInfo.areaRect = c.area;
        data->timeInfo.unitWidth = c.unitWidth;
        data->timeInfo.unitHeight = c.unitHeight;
        // The reused position picks the column and the order of its regions, so all nine
        // combinations are run to reach the different steps.
        for (int32_t x : {0, 1, 2}) {
            data->timeResult.xPosition = x;
            for (int32_t y : {0, 1, 2}) {
                data->timeResult.yPosition = y;
                EXPECT_TRUE(walk(solidClock(TIME_TYPE_11)).empty()) << c.name << " " << x << " " << y;
                EXPECT_TRUE(walk(solidClock(TIME_TYPE_18)).empty()) << c.name << " " << x << " " << y;
            }
        }
    }
    EXPECT_TRUE(hasLineStartingWith("AestheticTimeUtilsEX OverlapExLT clockType 11 cell (0, 0) outside"));
}

TEST_F(OverlapWalkTest, SizesBelowOneGiveNoCandidateAndAnErrorLine) {
    // Each case spoils one size and leaves the other three at 512, so the expected text tells
    // which check stopped the walk. The -4 covers negative values besides zero.
    struct Case {
        const char *name;
        Point image;
        Point screen;
        const char *line;
    } cases[] = {
        {"no image width", {0, 512, 0.0}, {512, 512, 0.0}, "invalid image size: (0,512)"},
        {"negative image height", {512, -4, 0.0}, {512, 512, 0.0}, "invalid image size: (512,-4)"},
        {"no screen width", {512, 512, 0.0}, {0, 512, 0.0}, "invalid screen size: (0,512)"},
        {"no screen height", {512, 512, 0.0}, {512, 0, 0.0}, "invalid screen size: (512,0)"},
    };
    for (const Case &c : cases) {
        clock_test::ClockTest::SetUp();
        data->pixelMapInfo = c.image;
        data->deviceInfo = c.screen;
        EXPECT_TRUE(walk(bareClock(TIME_TYPE_11)).empty()) << c.name;
        bool logged = false;
        // The text may stand anywhere in a line. Clearing the log before each case keeps the
        // message of an earlier one from matching.
        for (const std::string &text : clock_test::logTexts(LOG_ERROR)) {
            logged = logged || text.find(c.line) != std::string::npos;
        }
        EXPECT_TRUE(logged) << c.name;
    }
}

TEST_F(OverlapWalkTest, ReusedLayoutKeepsItsStyleAndColumnAndPassesEveryMeasuredCell) {
    fill(mask(), Rect{0, 0, 512, 512});  // every clock lies wholly on the subject
    data->isSquareTimeResultReused = true;
    data->timeResult.yPosition = 1;
    data->timeResult.timeType = TIME_TYPE_14;
    data->timeResult.xPosition = 1;
    // The reused style is 14, so style 11 gets no candidate although a reused layout would let its
    // overlap pass.
    EXPECT_TRUE(walk(solidClock(TIME_TYPE_11)).empty());
    // Style 14 (4 x 3): N = 5, band rows 2-3; a reused middle row walks the band first.
    std::vector<ClockResult> out = walk(solidClock(TIME_TYPE_14));
    EXPECT_EQ(cellsOf(out), (Cells{{2, 2}, {2, 3}, {2, 0}, {2, 5}}));
    for (const ClockResult &result : out) {
        // Full overlap is well over kThreshold but below the 5.0 that applies to a reused layout.
        EXPECT_EQ(result.ratio, 1.0f);
    }

    // A reused style of 10 or 11 still admits the four styles below, but the reused column stays
    // binding: results may only lie in region column x.
    for (int32_t timeType : {TIME_TYPE_10, TIME_TYPE_11}) {
        data->timeResult.timeType = timeType;
        for (int32_t x : {0, 1, 2}) {
            data->timeResult.xPosition = x;
            for (int32_t style : {TIME_TYPE_11, TIME_TYPE_14, TIME_TYPE_16, TIME_TYPE_18}) {
                out = walk(solidClock(style));
                EXPECT_FALSE(out.empty()) << timeType << " " << x << " " << style;
                for (const ClockResult &result : out) {
                    EXPECT_EQ(result.xPostion, x) << timeType << " " << style;
                    EXPECT_EQ(result.ratio, 1.0f);
                }
            }
        }
    }
}

TEST_F(OverlapWalkTest, MirroredEntryDiffersOnlyInItsRatio) {
    // Hour 0 at the top left, lunar at the bottom, two columns further: mirrored, hour 0 sits at the bottom.
    Clock clock = bareClock(TIME_TYPE_18);
    // The two parts span rows 0 to 128, so mirroring moves hour 0 from y = 0 to 128 - 32 = 96.
    clock.hourConf0 = clock_test::shownPart(0, 0, 64, 32);
    clock.lunarConf = clock_test::shownPart(128, 96, 64, 32);
    // 64 * 8 of 64 * 32 pixels is 0.25. The plain hour 0 ends at row 32 and stays clear, so the
    // two entries land in different lists.
    fill(mask(), Rect{0, 96, 64, 8});  // a quarter of the mirrored hour 0 of cell (0, 0)
    std::vector<ClockResult> ratio0;
    std::vector<ClockResult> ratio1;
    AestheticTimeUtilsEX::traverseEachClockOverlapExLT(ratio0, ratio1, data.get(), clock, kThreshold);
    ASSERT_EQ(ratio0.size(), 1u);
    ASSERT_EQ(ratio1.size(), 1u);
    EXPECT_EQ(ratio0[0].ratio, 0.0f);
    EXPECT_FLOAT_EQ(ratio1[0].ratio, 0.25f);
    EXPECT_EQ(cellsOf(ratio1), cellsOf(ratio0));
    EXPECT_EQ(regionsOf(ratio1), regionsOf(ratio0));
    EXPECT_EQ(ratio1[0].ratioFlag, ratio0[0].ratioFlag);
    EXPECT_TRUE(hasLineStartingWith("AestheticTimeUtilsEX OverlapExFlip clockType 18, ratio 0.250000"));

    // With components shown no mirrored layout may be added. The lists are emptied first so that
    // an added entry would show.
    data->timeInfo.hasComponents = true;
    ratio0.clear();
    ratio1.clear();
    ClockResult candidate;
    // Eight parts meet the size getClockMap18 asks for, so a short list can't be the reason that
    // nothing is added.
    std::vector<Rect> parts(8);
    AestheticTimeUtilsEX::traverseEachClockOverlapExFlip(ratio0, ratio1, data.get(), clock, kThreshold, candidate,
                                                         parts);
    EXPECT_TRUE(ratio0.empty());
    EXPECT_TRUE(ratio1.empty());
}

// A part at y with height h is reflected within the span 10 to 100: its new y is 110 - (y + h), so
// hour 0 moves from 10 to 110 - 40 = 70.
TEST_F(OverlapWalkTest, FlippedRectanglesMirrorTopAndBottomAlignedParts) {
    // top = 10 (hour 0), bottom = 10 + 90 (lunar).
    std::vector<Rect> parts{{0, 10, 20, 30}, {30, 10, 20, 90}, {60, 70, 20, 30},  {90, 40, 20, 20},
                            {0, 0, 0, 0},    {0, 0, 0, 0},     {120, 10, 20, 90}, {0, 0, 0, 0}};
    const ClockComponentMap map = AestheticTimeUtilsEX::getClockMap18(data.get(), parts);
    ASSERT_EQ(map.size(), 8u);
    // Eight parts give eight keys, but key value 4 is skipped, so the index of a part can't simply
    // serve as its key. Lunar is the part at index 6.
    EXPECT_EQ(map.count(static_cast<ClockShowType>(4)), 0u);
    EXPECT_EQ(map.at(CLOCK_SHOW_LUNAR).x, 120);
    EXPECT_EQ(map.at(CLOCK_SHOW_SIGN).width, 0);

    const std::vector<Rect> flipped = AestheticTimeUtilsEX::getFlipRectsForClockType18(parts, map);
    // {90, 40, 20, 20} touches neither edge of the span and drops out, as do the empty parts. A
    // part touching both edges is emitted once for each, so four parts give six rectangles.
    const std::vector<std::vector<int32_t>> expected{
        {0, 70, 20, 30},                      // top-aligned hour 0 to the bottom
        {30, 10, 20, 90},                     // full height: meets both
        {30, 10, 20, 90},  {60, 10, 20, 30},  // bottom-aligned to the top
        {120, 10, 20, 90},                    // lunar, full height
        {120, 10, 20, 90},
    };
    std::vector<std::vector<int32_t>> actual;
    for (const Rect &r : flipped) {
        actual.push_back({r.x, r.y, r.width, r.height});
    }
    EXPECT_EQ(actual, expected);

    // Parts all at the top with nothing at the bottom: only bottom-aligned rectangles come out.
    std::vector<Rect> top{{0, 10, 20, 30}, {30, 10, 20, 40}, {0, 0, 0, 0},    {0, 0, 0, 0},
                          {0, 0, 0, 0},    {0, 0, 0, 0},     {0, 10, 20, 60}, {0, 0, 0, 0}};
    actual.clear();
    for (const Rect &r :
         AestheticTimeUtilsEX::getFlipRectsForClockType18(top, AestheticTimeUtilsEX::getClockMap18(data.get(), top))) {
        actual.push_back({r.x, r.y, r.width, r.height});
    }
    // Lunar ends at 10 + 60 = 70, which sets the bottom: 70 - 30 = 40 and 70 - 40 = 30. Lunar
    // itself spans the full height and so comes out twice.
    EXPECT_EQ(actual,
              (std::vector<std::vector<int32_t>>{{0, 40, 20, 30}, {30, 30, 20, 40}, {0, 10, 20, 60}, {0, 10, 20, 60}}));
}

// One part too few yields an empty map, not a partly filled one, so a lookup with at() on it would
// throw.
TEST_F(OverlapWalkTest, ComponentMapNeedsEightParts) {
    data->timeInfo.hasComponents = true;
    std::vector<Rect> parts(7);
    EXPECT_TRUE(AestheticTimeUtilsEX::getClockMap18(data.get(), parts).empty());
    EXPECT_EQ(clock_test::countLines("AestheticTimeUtilsEX::getClockMap18, clockRefinedList error, hasComponents: "
                                     "1,clockRefinedList.size(): 7"),
              1u);
}

TEST_F(OverlapWalkTest, NullRequestGivesNothing) {
    std::vector<ClockResult> out;
    AestheticTimeUtils::calEachClockOverlapStatusEx(nullptr, bareClock(TIME_TYPE_11), kThreshold, out);
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(clock_test::logTexts(LOG_ERROR).empty());
}

}  // namespace
