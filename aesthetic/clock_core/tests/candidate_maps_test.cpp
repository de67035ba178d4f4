/*
 * Checks how clock placements are searched, scored, filtered and merged into maps from style to
 * candidate list. Most tests start from a square request, paint subject areas into its mask or
 * pass head rectangles, run one search and compare the cells in order, often with the log lines
 * too. Bare clocks show which cells a walk visits, while solid clocks give overlaps that can be
 * worked out by hand. A second fixture repeats the walks on a tall, narrow screen, where the grid
 * steps are no longer square. Expected lists are order-sensitive, so a change in walk order or
 * sorting shows up here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/clock_walk_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::ClockTest;
using clock_test::countLines;
using clock_test::fill;
using clock_test::hasLineStartingWith;
using walk_test::bareClock;
using walk_test::Cells;
using walk_test::cellsOf;
using walk_test::regionsOf;
using walk_test::sentinel;
using walk_test::solidClock;
using walk_test::squareRequest;

// Overlap limit passed by most tests; the cases around it use values clearly on one side, except
// where the limit itself is being tested.
constexpr float kThreshold = 0.35f;

// Builds a result with a chosen cell and ratio. Its region fields stay as sentinel sets them, so
// it suits tests that look at coordinates and ratios, not ones that depend on regions.
ClockResult at(int32_t x, int32_t y, float ratio) {
    ClockResult result = sentinel(ratio);
    result.coordinate = Point{x, y, 0.0};
    return result;
}

// Each test gets its own fixture object and hence a new request, so painting the mask or changing
// the layout does not reach the next test.
class CandidateMapsTest : public ClockTest {
protected:
    std::unique_ptr<AestheticCompositionData> data = squareRequest();

    Mask &mask() { return data->metadata.segInfo.smallMask; }
};

TEST_F(CandidateMapsTest, OverlapMapHoldsTheWalkOfEachRequestedStyle) {
    data->timeInfo.clocks = {bareClock(TIME_TYPE_11), bareClock(TIME_TYPE_12), bareClock(TIME_TYPE_14)};
    CandidateMap map;
    // The list names 12 before 11 and leaves out 14, which the request does contain: a style needs
    // to be in both to get an entry.
    AestheticTimeUtils::getOverlapMap(data.get(), {12, 11}, map, kThreshold);
    ASSERT_EQ(map.size(), 2u);
    // The centre column comes first, then the corners of the side columns. Later tests rely on
    // this order when equal candidates must keep their places.
    EXPECT_EQ(cellsOf(map[11]), (Cells{{2, 0}, {2, 6}, {2, 2}, {2, 3}, {2, 4}, {0, 0}, {0, 6}, {4, 0}, {4, 6}}));
    EXPECT_EQ(cellsOf(map[12]), (Cells{{0, 0}, {0, 6}, {4, 0}, {4, 6}}));
    EXPECT_EQ(countLines("AestheticTimeUtils getOverlapMap clock.type 11, filterResults 9"), 1u);
    EXPECT_EQ(countLines("AestheticTimeUtils getOverlapMap overlap.size:2"), 1u);
    EXPECT_EQ(countLines("AestheticTimeUtils calEachClockOverlapStatus to map clock type 12, filter size 4"), 1u);
}

TEST_F(CandidateMapsTest, StylesOutsideTheListLeaveTheMapEmpty) {
    data->timeInfo.clocks = {bareClock(TIME_TYPE_11), bareClock(TIME_TYPE_12)};
    for (const std::vector<int32_t> &types : {std::vector<int32_t>{}, std::vector<int32_t>{13, 18}}) {
        // The set-up is run again in each pass so that the log count of one below refers to that
        // pass alone.
        clock_test::ClockTest::SetUp();
        CandidateMap map;
        AestheticTimeUtils::getOverlapMap(data.get(), types, map, kThreshold);
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(countLines("AestheticTimeUtils getOverlapMap overlap.size:0"), 1u);
    }
}

TEST_F(CandidateMapsTest, MapsOnlyGrow) {
    data->timeInfo.clocks = {bareClock(TIME_TYPE_11), bareClock(TIME_TYPE_12)};
    // Style 11 arrives with a cell that the walk could not produce, since columns end at 4.
    // Finding (7, 7) alone afterwards proves that the existing list was neither replaced nor
    // extended, while style 12 was still added.
    CandidateMap map{{11, {at(7, 7, 0.2f)}}};
    AestheticTimeUtils::getOverlapMap(data.get(), {11, 12}, map, kThreshold);
    EXPECT_EQ(cellsOf(map[11]), (Cells{{7, 7}}));
    EXPECT_EQ(map[12].size(), 4u);

    CandidateMap iouMap{{12, {at(7, 7, 0.0f)}}};
    AestheticTimeUtils::getIouMap(data.get(), {11, 12}, {{0, 0, 1, 1}}, iouMap);
    EXPECT_EQ(cellsOf(iouMap[12]), (Cells{{7, 7}}));
    EXPECT_FALSE(iouMap[11].empty());
}

// With the whole mask painted, a solid clock scores 1.0 in each cell, so the walk and the smallest
// search both come back empty under 0.35. The second half sets the reuse fields and expects an
// entry despite that overlap.
TEST_F(CandidateMapsTest, StyleWithoutAnySmallOverlapIsLeftOutUnlessTheLayoutIsReused) {
    fill(mask(), Rect{0, 0, 512, 512});
    data->timeInfo.clocks = {solidClock(TIME_TYPE_11)};
    CandidateMap map;
    AestheticTimeUtils::getOverlapMap(data.get(), {11}, map, kThreshold);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(countLines("AestheticTimeUtils getOverlapMap clock.type 11 not clock is 0.35"), 1u);

    data->isSquareTimeResultReused = true;
    data->timeResult.timeType = TIME_TYPE_11;
    data->timeResult.xPosition = 2;
    AestheticTimeUtils::getOverlapMap(data.get(), {11}, map, kThreshold);
    ASSERT_EQ(map.count(11), 1u);
    // Reuse with xPosition 2 gives cells of the right column, top and bottom, although they lie
    // fully on the subject.
    EXPECT_EQ(cellsOf(map[11]), (Cells{{4, 0}, {4, 6}}));
}

TEST_F(CandidateMapsTest, SmallestResultsStandInWhenTheWalkFindsNothing) {
    // Subject everywhere but the left quarter.
    fill(mask(), Rect{0, 0, 512, 512});
    fill(mask(), Rect{0, 0, 128, 512}, 0);  // the left quarter is free
    data->timeInfo.clocks = {solidClock(TIME_TYPE_11)};
    data->location = 3;  // the walk covers no column
    CandidateMap map;
    AestheticTimeUtils::getOverlapMap(data.get(), {11}, map, 0.6f);
    // Preferred cells at overlap 0.5 (left column) form the smallest result.
    ASSERT_EQ(map.count(11), 1u);
    // A clock is 256 mask cells wide. In column 0 it covers 0 to 255, of which 128 are subject:
    // 0.5, within the limit of 0.6. Column 2 starts at 128 and lies wholly on the subject, so it
    // scores 1.0 and drops out.
    EXPECT_EQ(cellsOf(map[11]), (Cells{{0, 0}, {0, 6}}));
    EXPECT_EQ(countLines("AestheticTimeUtils getOverlapMap clock.type 11, smallestResults 2"), 1u);
}

TEST_F(CandidateMapsTest, DeviceType7AcceptsOverlapsUpToHalfWhateverThresholdIsPassed) {
    // 25 of every 64 rows: each two-row clock lies on 39 percent subject.
    for (int32_t r = 0; r < 8; ++r) {
        fill(mask(), Rect{0, r * walk_test::kUnit, 512, 25});
    }
    data->timeInfo.clocks = {solidClock(TIME_TYPE_11)};
    CandidateMap map;
    // The overlap of 0.39 is above the 0.1 passed here. The log line carries the fixed text 0.35
    // all the same, so it does not tell which limit was applied.
    AestheticTimeUtils::getOverlapMapWithBalance(data.get(), {11}, map, nullptr, 0.1f);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(countLines("AestheticTimeUtils getOverlapMapWithBalance clock.type 11 not clock is 0.35"), 1u);

    data->deviceType = 7;
    AestheticTimeUtils::getOverlapMapWithBalance(data.get(), {11}, map, nullptr, 0.1f);
    // Each clock spans two whole unit rows with 25 painted rows in each, so all nine cells score
    // 50 / 128 = 0.39 wherever they lie. That is above the passed 0.1 but within 0.5.
    ASSERT_EQ(map[11].size(), 9u);
    EXPECT_FLOAT_EQ(map[11][0].ratio, 50.0f / 128.0f);
    EXPECT_EQ(countLines("AestheticTimeUtils getOverlapMapWithBalance overlap.size:1"), 1u);

    // 0.5 is a limit too: 33 rows (52 percent) are refused.
    data = squareRequest();
    // A new request clears the painted mask. Now 33 of 64 rows give 0.516, and the generous 0.9
    // passed in must not let it through.
    data->deviceType = 7;
    for (int32_t r = 0; r < 8; ++r) {
        fill(mask(), Rect{0, r * walk_test::kUnit, 512, 33});
    }
    data->timeInfo.clocks = {solidClock(TIME_TYPE_11)};
    CandidateMap strict;
    AestheticTimeUtils::getOverlapMapWithBalance(data.get(), {11}, strict, nullptr, 0.9f);
    EXPECT_TRUE(strict.empty());
}

// Links the map to sortByBalance. A bare clock has overlap 0 in each cell, so the order comes from
// the priorities and, among equals, from the walk.
TEST_F(CandidateMapsTest, BalanceOrdersTheOverlapMapAwayFromTheSubject) {
    data->timeInfo.clocks = {bareClock(TIME_TYPE_11)};
    const BalanceInfo leftTop{POSITION_LEFT_TOP, 0, 0};
    CandidateMap map;
    AestheticTimeUtils::getOverlapMapWithBalance(data.get(), {11}, map, &leftTop, kThreshold);
    // Cell (4, 6) is in the opposite corner and scores 100, (4, 0) is in the opposite column with
    // 80, and (2, 6) and (0, 6) are in the opposite row with 60. The remaining five score 0 and
    // keep their walk order.
    EXPECT_EQ(cellsOf(map[11]), (Cells{{4, 6}, {4, 0}, {2, 6}, {0, 6}, {2, 0}, {2, 2}, {2, 3}, {2, 4}, {0, 0}}));
    EXPECT_EQ(countLines("AestheticTimeUtils getOverlapMapWithBalance clock.type 11, filterResults 9"), 1u);
}

TEST_F(CandidateMapsTest, IouMapKeepsOnlyPlacementsCoveringNoHead) {
    data->timeInfo.clocks = {solidClock(TIME_TYPE_11), solidClock(TIME_TYPE_14)};
    // The head fills the top left 256 x 128 pixels. The clock in cell (2, 0) covers x from 128 to
    // 383 and loses half of itself to it; the one in (2, 2) begins at y 128 and merely touches its
    // edge, which counts as clear.
    const std::vector<Rect> heads{{0, 0, 256, 128}};
    CandidateMap map;
    AestheticTimeUtils::getIouMap(data.get(), {11}, heads, map);
    ASSERT_EQ(map.size(), 1u);
    // Location 1: the centre column alone; its top cell is half under the head.
    EXPECT_EQ(cellsOf(map[11]), (Cells{{2, 6}, {2, 2}, {2, 3}, {2, 4}}));
    for (const ClockResult &result : map[11]) {
        EXPECT_EQ(result.ratio, 0.0f);
    }
    EXPECT_EQ(countLines("AestheticTimeUtils getIouMap clock.type 14"), 1u);  // logged before the style test
    EXPECT_EQ(countLines("AestheticTimeUtils getIouMap iou.size:1"), 1u);

    const BalanceInfo centreTop{POSITION_CENTER_TOP, 1, 0};
    CandidateMap balanced;
    AestheticTimeUtils::getIouMapWithBalance(data.get(), {11}, heads, balanced, &centreTop);
    // For a subject at centre top the bottom cell (2, 6) scores 100 and the others 0. It already
    // led the walk, so the balanced list equals the plain one.
    EXPECT_EQ(cellsOf(balanced[11]), (Cells{{2, 6}, {2, 2}, {2, 3}, {2, 4}}));
    EXPECT_EQ(countLines("AestheticTimeUtils getIouMapWithBalance clock.type 11, filterResults 4"), 1u);
    EXPECT_EQ(countLines("AestheticTimeUtils getIouMapWithBalance iou.size:1"), 1u);
}

// Without heads there is nothing to compare, and the map keeps its earlier entry. The empty log
// shows that both functions return before walking any style.
TEST_F(CandidateMapsTest, IouMapWithoutHeadsIsUntouched) {
    data->timeInfo.clocks = {solidClock(TIME_TYPE_11)};
    CandidateMap map{{15, {at(1, 1, 0.0f)}}};
    AestheticTimeUtils::getIouMap(data.get(), {11}, {}, map);
    AestheticTimeUtils::getIouMapWithBalance(data.get(), {11}, {}, map, nullptr);
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(cellsOf(map[15]), (Cells{{1, 1}}));
    EXPECT_TRUE(clock_test::logTexts().empty());
}

// One head over the whole picture leaves no cell at ratio 0. The style then gets no key at all
// rather than an empty list, which callers can tell apart by counting keys.
TEST_F(CandidateMapsTest, IouMapLeavesOutAStyleWhosePreferredCellsAllTouchAHead) {
    data->timeInfo.clocks = {solidClock(TIME_TYPE_11)};
    CandidateMap map;
    AestheticTimeUtils::getIouMap(data.get(), {11}, {{0, 0, 512, 512}}, map);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(countLines("AestheticTimeUtils getIouMap clock.type 11 not clock is 0.0"), 1u);
    AestheticTimeUtils::getIouMapWithBalance(data.get(), {11}, {{0, 0, 512, 512}}, map, nullptr);
    EXPECT_EQ(countLines("AestheticTimeUtils getIouMapWithBalance clock.type 11 0.0"), 1u);
}

TEST_F(CandidateMapsTest, SmallestOverlapSearchVisitsThePreferredCellsOfEachStyle) {
    // Keeps the mirrored clock of style 18 out of the search: getOverlap18Flip returns at once, so
    // each cell is listed once and the count of 35 below holds.
    data->timeInfo.isSignAndVisible = true;
    struct Case {
        int32_t style;
        Cells cells;
    } cases[] = {
        {TIME_TYPE_11, {{0, 0}, {0, 6}, {2, 0}, {2, 3}, {2, 6}, {4, 0}, {4, 6}}},
        {TIME_TYPE_14, {{0, 0}, {0, 5}, {2, 0}, {2, 3}, {2, 5}, {4, 0}, {4, 5}}},
        {TIME_TYPE_12, {{0, 0}, {0, 6}, {4, 0}, {4, 6}}},  // first and last column only
        {TIME_TYPE_13, {{0, 0}, {0, 6}, {4, 0}, {4, 6}}},
        {TIME_TYPE_10, {{0, 0}, {0, 4}, {6, 0}, {6, 4}}},  // 2 x 4: the middle column 3 is skipped
        {TIME_TYPE_17, {{0, 0}, {0, 4}, {6, 0}, {6, 4}}},
    };
    // Bare clocks tie at overlap 0, so checkDirtyResults keeps all of them and the result shows
    // exactly which cells visitsCell let through, column by column.
    for (const Case &c : cases) {
        EXPECT_EQ(cellsOf(AestheticTimeUtils::getSmallestOverlapClocks(data.get(), bareClock(c.style), kThreshold)),
                  c.cells)
            << c.style;
    }
    // Style 18 visits every cell, column by column.
    const std::vector<ClockResult> every =
        AestheticTimeUtils::getSmallestOverlapClocks(data.get(), bareClock(TIME_TYPE_18), kThreshold);
    // A 4 x 2 clock on 8 x 8 units has 5 columns and 7 rows, 35 cells. Seven entries per column
    // put index 8 at column 1, row 1.
    ASSERT_EQ(every.size(), 35u);
    EXPECT_EQ(cellsOf(every)[8], (std::pair<int32_t, int32_t>{1, 1}));
    // Regions: the middle column Nc / 2 and the rows by thirds of the seven row steps.
    const std::vector<ClockResult> eleven =
        AestheticTimeUtils::getSmallestOverlapClocks(data.get(), bareClock(TIME_TYPE_11), kThreshold);
    // Columns 0, 2 and 4 map to regions 0, 1 and 2, and rows 0, 3 and 6 do the same.
    EXPECT_EQ(regionsOf(eleven), (Cells{{0, 0}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 2}}));
    for (const ClockResult &result : eleven) {
        EXPECT_EQ(result.ratioFlag, 5.0f);
        EXPECT_EQ(result.type, 0);
    }
}

TEST_F(CandidateMapsTest, SmallestOverlapSearchKeepsTheCellsSharingTheLeastValue) {
    // Overlap by grid row: 0 .1875, 3 .047, 6 .164 (preferred rows).
    const int32_t rows[] = {20, 4, 20, 6, 0, 3, 9, 12};
    for (int32_t r = 0; r < 8; ++r) {
        fill(mask(), Rect{0, r * walk_test::kUnit, 512, rows[r]});
    }
    EXPECT_EQ(cellsOf(AestheticTimeUtils::getSmallestOverlapClocks(data.get(), solidClock(TIME_TYPE_11), kThreshold)),
              (Cells{{2, 3}}));
    // Style 12 has no middle column: rows 0 and 6 of the side columns, the smaller one wins on both sides.
    EXPECT_EQ(cellsOf(AestheticTimeUtils::getSmallestOverlapClocks(data.get(), solidClock(TIME_TYPE_12), kThreshold)),
              (Cells{{0, 6}, {4, 6}}));
    // The least value for style 12 is 0.164; a limit of 0.1 lies below it, so the search starts
    // from a bound no cell reaches.
    EXPECT_TRUE(AestheticTimeUtils::getSmallestOverlapClocks(data.get(), solidClock(TIME_TYPE_12), 0.1f).empty());
    // Too few rows for the clock: no cell at all.
    data->timeInfo.areaRect.height = 64;
    // One unit row cannot hold a two-row clock. Style 18 would otherwise accept any cell and a
    // bare clock has no overlap, so the empty result comes from the row count alone.
    EXPECT_TRUE(AestheticTimeUtils::getSmallestOverlapClocks(data.get(), bareClock(TIME_TYPE_18), kThreshold).empty());
}

// Shows that the components' strip is scored along with the clock: the bare clock itself has no
// overlap anywhere, so any cell that disappears does so because of its strip.
TEST_F(CandidateMapsTest, ComponentsAddRowsAndTheirStripToTheSmallestSearch) {
    data->timeInfo.hasComponents = true;
    // The strip under a 4-column clock is one row: a subject in the bottom unit row reaches only the strip.
    fill(mask(), Rect{0, 448, 512, 64});
    const std::vector<ClockResult> results =
        AestheticTimeUtils::getSmallestOverlapClocks(data.get(), bareClock(TIME_TYPE_11), kThreshold);
    // Span 4 x 3: last row 5; the bottom cells' strip lies on the subject.
    EXPECT_EQ(cellsOf(results), (Cells{{0, 0}, {2, 0}, {2, 3}, {4, 0}}));
}

TEST_F(CandidateMapsTest, DirtyResultsKeepTheSmallestValue) {
    std::vector<ClockResult> best{at(0, 0, 0.2f)};
    float bestValue = 0.2f;
    struct Step {
        float value;
        Cells expected;
        float bestValue;
    } steps[] = {
        {0.3f, {{0, 0}}, 0.2f},          // larger: ignored
        {0.2f, {{0, 0}, {2, 2}}, 0.2f},  // equal: appended
        {0.1f, {{3, 3}}, 0.1f},          // smaller: replaces
    };
    int32_t cell = 0;
    // The list and the best value carry over from one step to the next, so the order of the steps
    // matters. The cell number equals the step number: (2, 2) comes from the equal value, (3, 3)
    // from the smaller one, and (1, 1) never enters.
    for (const Step &s : steps) {
        ++cell;
        AestheticTimeUtils::checkDirtyResults(best, bestValue, s.value, at(cell, cell, s.value));
        EXPECT_EQ(cellsOf(best), s.expected) << s.value;
        EXPECT_EQ(bestValue, s.bestValue);
    }
}

// Calls getOverlap18Flip directly with hand-picked best values to cover its three outcomes:
// appended on a tie, replacing the list when smaller, and skipped when isSignAndVisible is set.
TEST_F(CandidateMapsTest, MirroredStyle18IsOfferedWithoutLoweringTheCallersBestValue) {
    // Mirrored, hour 0 moves to the bottom of the clock, which lies on the subject.
    Clock clock = bareClock(TIME_TYPE_18);
    clock.hourConf0 = clock_test::shownPart(0, 0, 64, 32);
    clock.lunarConf = clock_test::shownPart(128, 96, 64, 32);
    std::vector<Rect> parts;
    AestheticTimeUtils::calAllClockRect(Rect{0, 0, 256, 128}, clock, 1.0f, 1.0f, parts);
    // Upright, the hour part covers mask rows 0 to 31 and misses this patch. Mirrored, it covers
    // rows 96 to 127 and lies on it completely, so an overlap of 1.0 can come only from the
    // mirrored layout.
    fill(mask(), Rect{0, 96, 64, 32});

    std::vector<ClockResult> best{at(3, 3, 1.0f)};
    const float callersBest = 1.0f;
    AestheticTimeUtils::getOverlap18Flip(data.get(), clock, callersBest, at(0, 0, 0.0f), parts, best);
    EXPECT_EQ(cellsOf(best), (Cells{{3, 3}, {0, 0}}));  // mirrored overlap 1.0 equals the best value
    EXPECT_EQ(best[1].ratio, 1.0f);

    // With the patch cleared the mirrored overlap is 0, below the 0.5 passed in, so the old list
    // is dropped. The candidate came with ratio 0.4 and is stored with 0, which shows that the
    // ratio was computed anew.
    fill(mask(), Rect{0, 96, 64, 32}, 0);
    AestheticTimeUtils::getOverlap18Flip(data.get(), clock, 0.5f, at(0, 0, 0.4f), parts, best);
    EXPECT_EQ(cellsOf(best), (Cells{{0, 0}}));
    EXPECT_EQ(best[0].ratio, 0.0f);

    data->timeInfo.isSignAndVisible = true;
    AestheticTimeUtils::getOverlap18Flip(data.get(), clock, 0.5f, at(5, 5, 0.0f), parts, best);
    EXPECT_EQ(cellsOf(best), (Cells{{0, 0}}));
}

// Image 1024 x 1024 on a 512 x 512 screen: the grid of the head search is in image pixels (2 per unit).
TEST_F(CandidateMapsTest, SmallestIouSearchScoresInImagePixels) {
    data->pixelMapInfo = Point{1024, 1024, 0.0};
    data->compositionResult.cropRect = Rect{0, 0, 1024, 1024};
    // A unit is 128 image pixels here, so a clock measures 512 x 256 and this head matches cell
    // (0, 0) exactly.
    const std::vector<Rect> heads{{0, 0, 512, 256}};
    const std::vector<ClockResult> results =
        AestheticTimeUtils::getSmallestIouClocks(data.get(), solidClock(TIME_TYPE_11), heads, 1.0f);
    EXPECT_EQ(cellsOf(results), (Cells{{0, 0}, {0, 6}, {2, 0}, {2, 3}, {2, 6}, {4, 0}, {4, 6}}));
    // Cell (2, 0) starts at x 256 and is half under the head, 0.5; cell (4, 0) starts at 512,
    // where the head ends, and scores 0. The list stays in walk order rather than sorted by ratio.
    const float expected[] = {1.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_FLOAT_EQ(results[i].ratio, expected[i]) << i;
    }
    EXPECT_EQ(cellsOf(AestheticTimeUtils::getSmallestIouClocks(data.get(), solidClock(TIME_TYPE_11), heads, 0.0f)),
              (Cells{{0, 6}, {2, 3}, {2, 6}, {4, 0}, {4, 6}}));
}

TEST_F(CandidateMapsTest, CombineMapKeepsClearPlacementsAndReplacesTheOthersByTheirHeadScores) {
    CandidateMap out;
    const std::pair<int32_t, std::vector<ClockResult>> clear{11, {at(0, 0, 0.0f), at(2, 0, 0.0f)}};
    AestheticTimeUtils::getCombineMap(clear, {11, {at(0, 0, 0.3f)}}, out);
    EXPECT_EQ(cellsOf(out[11]), (Cells{{0, 0}, {2, 0}}));
    EXPECT_EQ(out[11][0].ratio, 0.0f);

    const std::pair<int32_t, std::vector<ClockResult>> touching{12, {at(0, 0, 0.2f), at(4, 6, 0.0f), at(4, 0, 0.1f)}};
    const std::pair<int32_t, std::vector<ClockResult>> iou{12, {at(4, 0, 0.05f), at(0, 1, 0.0f), at(4, 0, 0.07f)}};
    AestheticTimeUtils::getCombineMap(touching, iou, out);
    // Cell (4, 6) has overlap 0 and stays. Cell (4, 0) does not, and is replaced by both head
    // results for the same cell, with their ratios 0.05 and 0.07. Cell (0, 0) finds no head result
    // and is dropped, and head result (0, 1) matches no overlap cell, so it is not added.
    EXPECT_EQ(cellsOf(out[12]), (Cells{{4, 6}, {4, 0}, {4, 0}}));
    EXPECT_EQ(out[12][1].ratio, 0.05f);
    EXPECT_EQ(out[12][2].ratio, 0.07f);

    // Nothing combined: the style stays out; a style already present keeps its list.
    AestheticTimeUtils::getCombineMap({13, {at(0, 0, 0.2f)}}, {13, {}}, out);
    EXPECT_EQ(out.count(13), 0u);
    // Style 11 is already in the map, so this clear cell (3, 3) must not change it.
    AestheticTimeUtils::getCombineMap({11, {at(3, 3, 0.0f)}}, {11, {}}, out);
    EXPECT_EQ(cellsOf(out[11]), (Cells{{0, 0}, {2, 0}}));
}

TEST_F(CandidateMapsTest, FilterAppendsTheCandidatesUpToTheThreshold) {
    std::vector<ClockResult> out{at(9, 9, 0.9f)};
    AestheticTimeUtils::getFilterClockResult({at(0, 0, 0.3f), at(1, 1, 0.35f), at(2, 2, 0.36f), at(3, 3, 0.0f)}, out,
                                             0.35f);
    EXPECT_EQ(cellsOf(out), (Cells{{9, 9}, {0, 0}, {1, 1}, {3, 3}}));
}

TEST_F(CandidateMapsTest, IouResultIndexLooksForHeadsInTheUpperThirdOfTheCrop) {
    // Crop rows 100 to 400: the line lies at 100 + 300 x 0.33333334 = 200.
    data->compositionResult.cropRect = Rect{0, 100, 512, 300};
    // Two cells in row 0 and one lower down: index 0 is expected while no head reaches above the
    // line, and index 2, the first cell outside row 0, when one does.
    const std::vector<ClockResult> topRow{at(0, 0, 0.0f), at(1, 0, 0.0f), at(2, 3, 0.0f)};
    struct Case {
        const char *name;
        std::vector<Rect> catHeads;
        std::vector<ClockResult> results;
        int32_t expected;
    } cases[] = {
        {"no result", {{10, 150, 50, 50}}, {}, -1},
        {"no head", {}, topRow, 0},
        {"head wholly in the lower two thirds", {{10, 201, 50, 50}}, topRow, 0},
        {"head on the line", {{10, 200, 50, 50}}, topRow, 0},
        {"head above the line", {{10, 199, 50, 50}}, topRow, 2},
        {"one of two heads above", {{10, 300, 5, 5}, {10, 120, 5, 5}}, topRow, 2},
        {"first result below row 0", {}, {at(0, 1, 0.0f), at(0, 0, 0.0f)}, 1},
        {"one result", {{10, 120, 5, 5}}, {at(0, 0, 0.0f)}, 0},
    };
    // A head counts by its top edge: 199 is above the line at 200, while 200 itself is not. No
    // results give -1, and a single result in row 0 is chosen even with a head above the line.
    for (const Case &c : cases) {
        data->metadata.animalMetadata.catHeadRects = c.catHeads;
        EXPECT_EQ(AestheticTimeUtils::getIouClockResultIndex(c.results, data.get()), c.expected) << c.name;
    }
}

// A 1260 x 2720 screen over a 512 x 512 picture: mask cells per screen unit 512 / 1260 across and
// 512 / 2720 down. Area 1000 x 2000 in units of 126 x 136: steps of 51 x 25 mask cells, 406 / 51 = 7
// columns and 376 / 25 = 15 rows, so a 4 x 2 clock has columns 0-3 and rows 0-13.
class ThinScreenTest : public CandidateMapsTest {
protected:
    // The base set-up runs first; the screen and area are then changed on the same square request,
    // so mask and picture keep their size while the grid steps become unequal.
    void SetUp() override {
        CandidateMapsTest::SetUp();
        data->deviceInfo = Point{1260, 2720, 0.0};
        data->timeInfo.areaRect = Rect{0, 0, 1000, 2000};
        data->timeInfo.unitWidth = 126;
        data->timeInfo.unitHeight = 136;
    }

    // The hour part covers the clock: 204 x 51 mask cells.
    Clock thinSolidClock() {
        Clock clock = bareClock(TIME_TYPE_11);
        // The part is sized in screen units: 504 x 512 / 1260 = 204.8 and 272 x 512 / 2720 = 51.2,
        // cut to 204 and 51 mask cells.
        clock.hourConf0 = clock_test::shownPart(0, 0, 4 * 126, 2 * 136);
        return clock;
    }
};

TEST_F(ThinScreenTest, ThinWalkScoresEveryCellUnfiltered) {
    fill(mask(), Rect{0, 0, 512, 512});
    std::vector<ClockResult> all;
    AestheticTimeUtils::calThinEachClockOverlapStatus(all, data.get(), Point{4, 2, 0.0}, false, thinSolidClock());
    // Four columns of fourteen rows. All overlaps are 1.0, yet none is dropped, because this walk
    // hands over its raw scores.
    ASSERT_EQ(all.size(), 56u);
    for (size_t k = 0; k < all.size(); ++k) {
        // Results come column by column, so the index gives the cell: 17 is column 1, row 3.
        const int32_t column = static_cast<int32_t>(k / 14);
        const int32_t row = static_cast<int32_t>(k % 14);
        EXPECT_EQ(all[k].coordinate.x, column);
        EXPECT_EQ(all[k].coordinate.y, row);
        EXPECT_EQ(all[k].ratio, 1.0f);
        EXPECT_EQ(all[k].xPostion, column == 0 ? 0 : column == 1 ? 1 : 2);
        EXPECT_EQ(all[k].yPostion, row < 5 ? 0 : row < 9 ? 1 : 2);  // 14 rows: thirds 5, 4, 5
    }
    EXPECT_EQ(countLines("AestheticTimeUtils calThinEachClockOverlapStatus clockType 11"), 1u);
    // The same clock through the filtering function leaves nothing, as 1.0 is above the threshold.
    EXPECT_TRUE(AestheticTimeUtils::calEachClockOverlapStatus(data.get(), thinSolidClock(), kThreshold).empty());
}

TEST_F(ThinScreenTest, ThinStatusKeepsCandidatesUpToTheThresholdSortedAscending) {
    fill(mask(), Rect{256, 0, 256, 512});  // the right half
    const std::vector<ClockResult> results =
        AestheticTimeUtils::calEachClockOverlapStatus(data.get(), thinSolidClock(), kThreshold);
    // Columns 0 and 1 (cells 0-203 and 51-254) are clear; column 2 (102-305) is 50 / 204 on the subject;
    // column 3 (153-356) 101 / 204 is refused.
    ASSERT_EQ(results.size(), 42u);
    for (size_t k = 0; k < results.size(); ++k) {
        // The overlap grows from left to right, so sorting by ratio leaves the columns in order,
        // and within equal ratios the rows stay together as walked. The first 28 results are
        // columns 0 and 1, the last 14 column 2 at 50 / 204 = 0.245.
        EXPECT_EQ(results[k].coordinate.x, static_cast<int32_t>(k / 14));
        EXPECT_FLOAT_EQ(results[k].ratio, k < 28 ? 0.0f : 50.0f / 204.0f);
    }
}

TEST_F(ThinScreenTest, ThinIouWalkScoresEveryImageCell) {
    // The head grid is in image pixels: 512 / 1260 per unit across, as the mask here.
    std::vector<ClockResult> out;
    // Without heads each cell scores 0 and passes even a threshold of 0.0, so all 56 appear both
    // in the returned list and in the output list.
    const std::vector<ClockResult> returned =
        AestheticTimeUtils::calEachClockIouStatus(data.get(), thinSolidClock(), {}, 0.0f, out, true);
    EXPECT_EQ(out.size(), 56u);
    EXPECT_EQ(returned.size(), 56u);
    // Emptied first, so that the check below speaks for the second call alone, where a head over
    // the whole picture puts each clock above 0.5.
    out.clear();
    AestheticTimeUtils::calEachClockIouStatus(data.get(), thinSolidClock(), {{0, 0, 512, 512}}, 0.5f, out, false);
    EXPECT_TRUE(out.empty());
}

TEST_F(CandidateMapsTest, WideStatusWalksLogTheirFilterSize) {
    std::vector<ClockResult> out;
    AestheticTimeUtils::calEachClockIouStatus(data.get(), bareClock(TIME_TYPE_11), {}, kThreshold, out, false);
    EXPECT_EQ(out.size(), 5u);  // location 1: the centre column
    EXPECT_EQ(countLines("AestheticTimeUtils calEachClockIouStatus to map type 11, filter size 5"), 1u);
}

// Without a request the maps stay empty and the searches return empty lists, while
// getIouClockResultIndex still returns index 0 for its one result. The null test must therefore
// come before any access to the request.
TEST_F(CandidateMapsTest, NullRequestGivesEmptyResults) {
    CandidateMap map;
    AestheticTimeUtils::getOverlapMap(nullptr, {11}, map, kThreshold);
    AestheticTimeUtils::getIouMap(nullptr, {11}, {{0, 0, 1, 1}}, map);
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(AestheticTimeUtils::getSmallestOverlapClocks(nullptr, bareClock(11), kThreshold).empty());
    EXPECT_TRUE(AestheticTimeUtils::calEachClockOverlapStatus(nullptr, bareClock(11), kThreshold).empty());
    EXPECT_EQ(AestheticTimeUtils::getIouClockResultIndex({at(0, 2, 0.0f)}, nullptr), 0);
    EXPECT_TRUE(hasLineStartingWith("AestheticTimeUtils getOverlapMap data is null"));
}

}  // namespace
