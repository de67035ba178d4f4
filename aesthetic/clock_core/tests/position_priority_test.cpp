/*
 * Checks how clock candidates are ranked and grouped against the balance, the place where the
 * subject lies. For walk results, a priority follows from the balance and the region, and
 * sortByBalance puts it before the overlap ratio. For the candidates of each style, the grid cell
 * decides which column, row and corner groups they join, and the groups opposite the balance are
 * then merged into the preferred list. The helpers set just the fields these steps are tested on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::ClockTest;

using PositionPriorityTest = ClockTest;

// x and y are regions from 0 to 2, column then row, not grid cells.
ClockResult result(int32_t x, int32_t y, float ratio) {
    ClockResult r;
    r.xPostion = x;
    r.yPostion = y;
    r.ratio = ratio;
    return r;
}

// Here x and y are grid cells, unlike in result above. The group matters only where lists are
// merged, which can leave one group out.
EachClockEachPositionInfo cell(int32_t style, int32_t x, int32_t y, int32_t group = 0) {
    EachClockEachPositionInfo info;
    info.clockType = style;
    info.coord = Point{x, y, 0.0};
    info.meshPosterType = group;
    return info;
}

TEST_F(PositionPriorityTest, PrioritiesPointAwayFromTheSubject) {
    // A corner balance scores 100 if column and row both lie opposite, 80 for the column alone and
    // 60 for the row alone: left top gives (2, 2) 100, (2, 0) 80 and (0, 2) 60. Top and bottom
    // balances go by the row. Left middle, right middle, centre and the unknown 42 score 0 in this
    // lookup.
    struct Case {
        int32_t balance;
        int32_t x;
        int32_t y;
        int32_t priority;
    } cases[] = {
        {POSITION_CENTER_TOP, 0, 2, 100},    {POSITION_CENTER_TOP, 2, 1, 0},
        {POSITION_CENTER_BOTTOM, 1, 0, 100}, {POSITION_LEFT_TOP, 2, 2, 100},
        {POSITION_LEFT_TOP, 2, 0, 80},       {POSITION_LEFT_TOP, 0, 2, 60},
        {POSITION_LEFT_TOP, 0, 0, 0},        {POSITION_RIGHT_TOP, 0, 2, 100},
        {POSITION_RIGHT_TOP, 0, 1, 80},      {POSITION_RIGHT_TOP, 1, 2, 60},
        {POSITION_LEFT_BOTTOM, 2, 0, 100},   {POSITION_LEFT_BOTTOM, 2, 2, 80},
        {POSITION_LEFT_BOTTOM, 1, 0, 60},    {POSITION_RIGHT_BOTTOM, 0, 0, 100},
        {POSITION_RIGHT_BOTTOM, 0, 2, 80},   {POSITION_RIGHT_BOTTOM, 2, 0, 60},
        {POSITION_LEFT_MIDDLE, 2, 1, 0},     {POSITION_RIGHT_MIDDLE, 0, 1, 0},
        {POSITION_CENTER, 0, 0, 0},          {42, 2, 2, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AestheticTimeUtils::getPositionPriority(c.balance, c.x, c.y), c.priority)
            << c.balance << " (" << c.x << ", " << c.y << ")";
    }
    // The corner lookup leaves edge balances out, so centre top scores 0 here but 100 in the
    // combined lookup above.
    EXPECT_EQ(AestheticTimeUtils::getCornerPositionPriority(POSITION_CENTER_TOP, 0, 2), 0);
    EXPECT_EQ(AestheticTimeUtils::getCornerPositionPriority(POSITION_LEFT_BOTTOM, 2, 0), 100);
    EXPECT_EQ(AestheticTimeUtils::getTopLeftPriority(2, 2), 100);
    // Region (0, 0) is opposite a right top balance by column only, hence 80, and opposite a
    // bottom left one by row only, hence 60.
    EXPECT_EQ(AestheticTimeUtils::getTopRightPriority(0, 0), 80);
    EXPECT_EQ(AestheticTimeUtils::getBottomLeftPriority(0, 0), 60);
    EXPECT_EQ(AestheticTimeUtils::getBottomRightPriority(1, 1), 0);
}

// Counterpart of the corner lookup: the opposite outer row or column scores 100. The middle column
// doesn't count as opposite, so (1, 2) gets 0 for a right balance, and corner balances get 0 too.
TEST_F(PositionPriorityTest, SimplePriorityCoversTheEdgesOnly) {
    EXPECT_EQ(AestheticTimeUtils::getSimplePositionPriority(POSITION_CENTER_TOP, 0, 2), 100);
    EXPECT_EQ(AestheticTimeUtils::getSimplePositionPriority(POSITION_CENTER_BOTTOM, 0, 0), 100);
    EXPECT_EQ(AestheticTimeUtils::getSimplePositionPriority(POSITION_LEFT_MIDDLE, 2, 0), 100);
    EXPECT_EQ(AestheticTimeUtils::getSimplePositionPriority(POSITION_RIGHT_MIDDLE, 0, 2), 100);
    EXPECT_EQ(AestheticTimeUtils::getSimplePositionPriority(POSITION_RIGHT_MIDDLE, 1, 2), 0);
    EXPECT_EQ(AestheticTimeUtils::getSimplePositionPriority(POSITION_LEFT_TOP, 2, 2), 0);
}

TEST_F(PositionPriorityTest, SortByBalancePutsPriorityBeforeRatio) {
    // Against left top the priorities are 60, 0, 80 and 100 in this order. By ratio alone (2, 2)
    // would come last with 0.9; by priority it leads.
    std::vector<ClockResult> results = {result(0, 2, 0.0f), result(1, 1, 0.05f), result(2, 0, 0.4f),
                                        result(2, 2, 0.9f)};
    const BalanceInfo leftTop{POSITION_LEFT_TOP, 0, 0};
    AestheticTimeUtils::sortByBalance(results, &leftTop);
    EXPECT_EQ(results[0].xPostion, 2);
    EXPECT_EQ(results[0].yPostion, 2);
    EXPECT_EQ(results[1].xPostion, 2);
    EXPECT_EQ(results[1].yPostion, 0);
    EXPECT_EQ(results[2].xPostion, 0);
    EXPECT_EQ(results[2].yPostion, 2);
    EXPECT_EQ(results[3].xPostion, 1);
}

TEST_F(PositionPriorityTest, SortByBalanceOrdersEqualPrioritiesByRatioAndKeepsTies) {
    // Balance 3: every priority is 0, so the ratio alone decides; equal ratios keep their order.
    std::vector<ClockResult> results = {result(0, 0, 0.3f), result(1, 0, 0.1f), result(2, 0, 0.3f), result(0, 1, 0.1f)};
    const BalanceInfo leftMiddle{POSITION_LEFT_MIDDLE, 0, 1};
    AestheticTimeUtils::sortByBalance(results, &leftMiddle);
    // The 0.1 pair comes before the 0.3 pair, each in input order. An unstable sort could swap (1,
    // 0) with (0, 1) or (0, 0) with (2, 0).
    const int32_t order[][2] = {{1, 0}, {0, 1}, {0, 0}, {2, 0}};
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].xPostion, order[i][0]) << i;
        EXPECT_EQ(results[i].yPostion, order[i][1]) << i;
    }
    // The centre balance and no balance leave the list as it is.
    std::vector<ClockResult> untouched = {result(0, 0, 0.9f), result(2, 2, 0.1f)};
    const BalanceInfo centre;
    // The ratios descend, so a sort by ratio would show as a swap.
    AestheticTimeUtils::sortByBalance(untouched, &centre);
    AestheticTimeUtils::sortByBalance(untouched, nullptr);
    EXPECT_FLOAT_EQ(untouched[0].ratio, 0.9f);
    // One line per call: left middle, centre and null, so the two calls that change nothing log as
    // well.
    EXPECT_EQ(clock_test::countLines("AestheticTimeUtils sortByBalance"), 3u);
}

TEST_F(PositionPriorityTest, LocationFollowsTheBalanceColumn) {
    auto data = std::make_unique<AestheticCompositionData>();
    // Column 1 keeps the location, anything lower gives 0 and anything higher 2, even -3 and 7.
    // The first case starts at 2, so copying the column into the location would show as 1.
    struct Case {
        int32_t start;
        int32_t column;
        int32_t location;
    } cases[] = {{2, 1, 2}, {1, 0, 0}, {1, -3, 0}, {0, 2, 2}, {1, 7, 2}};
    for (const Case &c : cases) {
        data->location = c.start;
        const BalanceInfo info{0, c.column, 1};
        AestheticTimeUtils::updateLocationByBalance(data.get(), &info);
        EXPECT_EQ(data->location, c.location) << c.column;
    }
}

// A style on a 3 x 2 grid of steps with the candidates at the given cells.
EachClockAllPositionInfo style(std::vector<EachClockEachPositionInfo> candidates) {
    EachClockAllPositionInfo info;
    // Group membership depends on this size: column 2 is the right edge and row 1 the bottom only
    // because the grid is 3 x 2.
    info.setPreferredLocations(3, 2);
    info.allPositionInfo = std::move(candidates);
    return info;
}

TEST_F(PositionPriorityTest, CandidatesJoinEveryGroupTheirCellFits) {
    // Grid 3 x 2: left (0,0) (0,1), right (2,0) (2,1), mid (1,0) (1,1), top row, bottom row.
    const ClockStyleInfoMap styles = {
        {11, style({cell(11, 0, 0), cell(11, 1, 1), cell(11, 2, 1)})},
        {14, style({cell(14, 2, 0), cell(14, 5, 5)})},
    };
    // The constructor does the grouping. (1, 1) joins mid and bottom; (2, 1) joins right, bottom
    // and right bottom; (5, 5) lies off the grid and joins none.
    const BalanceALLClockEachPositionInfo groups(styles);
    EXPECT_EQ(groups.leftInfos.size(), 1u);
    EXPECT_EQ(groups.leftTopInfos.size(), 1u);
    EXPECT_EQ(groups.midInfos.size(), 1u);
    EXPECT_EQ(groups.bottomInfos.size(), 2u);
    EXPECT_EQ(groups.topInfos.size(), 2u);
    ASSERT_EQ(groups.rightInfos.size(), 2u);
    EXPECT_EQ(groups.rightInfos[0].clockType, 11);  // the map's order, then the candidates' order
    EXPECT_EQ(groups.rightInfos[1].clockType, 14);
    EXPECT_EQ(groups.rightBottomInfos.size(), 1u);
    EXPECT_EQ(groups.rightTopInfos.size(), 1u);
    EXPECT_TRUE(groups.leftBottomInfos.empty());
}

TEST_F(PositionPriorityTest, PreferredCandidatesLieOppositeTheBalance) {
    BalanceALLClockEachPositionInfo groups;
    // The lists are filled by hand, so coordinates play no part and the style number tells which
    // list a candidate came from.
    groups.midInfos = {cell(1, 0, 0)};
    groups.leftInfos = {cell(2, 0, 0), cell(202, 0, 0, 200)};
    groups.rightInfos = {cell(3, 0, 0), cell(203, 0, 0, 200)};
    groups.leftTopInfos = {cell(4, 0, 0)};
    groups.rightTopInfos = {cell(5, 0, 0)};
    groups.leftBottomInfos = {cell(6, 0, 0)};
    groups.rightBottomInfos = {};
    // A corner balance takes the opposite corner first, then the opposite column without group
    // 200: left bottom gives 5, then 3, but not 203. Left and right middle take the whole opposite
    // column; centre, top, bottom and the unknown 9 take mid.
    struct Case {
        int32_t position;
        std::vector<int32_t> styles;
    } cases[] = {
        {POSITION_CENTER, {1}},
        {POSITION_CENTER_TOP, {1}},
        {POSITION_CENTER_BOTTOM, {1}},
        {POSITION_LEFT_MIDDLE, {3, 203}},
        {POSITION_RIGHT_MIDDLE, {2, 202}},
        {POSITION_LEFT_TOP, {3, 203}},  // right-bottom is empty: all of the right group
        {POSITION_RIGHT_TOP, {6, 2}},   // group 200 dropped behind a non-empty first list
        {POSITION_LEFT_BOTTOM, {5, 3}},
        {POSITION_RIGHT_BOTTOM, {4, 2}},
        {9, {1}},
    };
    for (const Case &c : cases) {
        BalanceInfo info;
        info.position = c.position;
        const auto chosen = AestheticTimeUtils::getPreferablePositionInfoByBalance(groups, info);
        std::vector<int32_t> styles;
        for (const auto &candidate : chosen) {
            styles.push_back(candidate.clockType);
        }
        EXPECT_EQ(styles, c.styles) << c.position;
    }
}

TEST_F(PositionPriorityTest, MergeKeepsTheWholeSecondListWhenTheFirstIsEmpty) {
    const std::vector<EachClockEachPositionInfo> second = {cell(201, 0, 0, 200), cell(221, 0, 0, 220)};
    // An empty first list switches the group filter off. Otherwise a second list holding only
    // group 200 would leave no candidate at all.
    EXPECT_EQ(AestheticTimeUtils::mergePositions({}, second, 200).size(), 2u);
    // The filter drops 201 from the second list, while 221 is kept and follows the entry of the
    // first list.
    const auto merged = AestheticTimeUtils::mergePositions({cell(241, 0, 0, 240)}, second, 200);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].clockType, 241);
    EXPECT_EQ(merged[1].clockType, 221);
}

}  // namespace
