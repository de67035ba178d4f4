// The linkage clock's decisions over hand-built scored cells: thresholds, preferred cells, the side away
// from the subject, the smallest ratio, the hash, and the order in which the styles are tried.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/linkage_time_calculation.h"
#include "platform/testing.h"

namespace {

using clock_test::countLines;
using Candidates = LinkageTimeCalculation::Candidates;

// Feeds hand-scored cells to the static steps of LinkageTimeCalculation, first one by one and then
// together through chooseLinkageStyle. The threshold steps sort a style's cells into the lists of
// a FilteredClockInfo, and selectBestCoordinate takes one coordinate from those lists, reporting
// through a flag whether it is a real fit or only a fallback. chooseLinkageStyle uses that
// distinction to keep a style or go on to the next. Balance and hash settle which cell wins when
// several qualify, so the cases pick hashes whose remainders give one definite answer.
class LinkageTimeTest : public clock_test::ClockTest {};

// The ratios default to 0, which passes every threshold, so a test names only the values it cares
// about. The default style 14 prefers the middle column.
EachClockEachPositionInfo cell(int32_t x, int32_t y, float overlap = 0.0f, float iou = 0.0f, float bodyIou = 0.0f,
                               int32_t style = 14) {
    EachClockEachPositionInfo info;
    info.coord = Point{x, y, 0.0};
    info.overlap = overlap;
    info.iou = iou;
    info.bodyIou = bodyIou;
    info.clockType = style;
    return info;
}

// The parentheses of this call shield the commas of a braced list, which the preprocessor would
// otherwise take as separators between the arguments of EXPECT_EQ.
std::vector<int32_t> list(std::initializer_list<int32_t> values) { return std::vector<int32_t>(values); }

TEST_F(LinkageTimeTest, TheIndexListOfEachBalancePosition) {
    // A 3 x 3 spread with the ratios 0.1 ... 0.9 row by row.
    Candidates spread;
    for (int32_t y = 0; y < 3; ++y) {
        for (int32_t x = 0; x < 3; ++x) {
            // The index of a cell is x + 3 * y and its ratio 0.1 * (index + 1), so the smallest
            // ratio of an index list is always at its lowest index.
            spread.push_back(cell(x, y, 0.1f * static_cast<float>(1 + x + 3 * y)));
        }
    }
    EXPECT_EQ(LinkageTimeCalculation::findIndicesWithMaxY(spread), list({6, 7, 8}));
    EXPECT_EQ(LinkageTimeCalculation::findIndicesWithMinY(spread), list({0, 1, 2}));
    EXPECT_EQ(LinkageTimeCalculation::findIndicesWithMaxX(spread), list({2, 5, 8}));
    EXPECT_EQ(LinkageTimeCalculation::findIndicesWithMinX(spread), list({0, 3, 6}));
    struct Case {
        int32_t position;
        int32_t chosen;  // the smallest overlap of the list
    };
    // The clock goes to the side opposite the subject. A subject at the centre top leaves the
    // bottom row {6, 7, 8}, whose smallest ratio is at 6; one at the left top leaves the single
    // corner cell 8. A centred subject has no opposite side and yields -1.
    const std::vector<Case> cases = {
        {POSITION_CENTER_TOP, 6},   {POSITION_CENTER_BOTTOM, 0}, {POSITION_LEFT_MIDDLE, 2},
        {POSITION_RIGHT_MIDDLE, 0}, {POSITION_LEFT_TOP, 8},      {POSITION_RIGHT_TOP, 6},
        {POSITION_LEFT_BOTTOM, 2},  {POSITION_RIGHT_BOTTOM, 0},  {POSITION_CENTER, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        BalanceInfo balance;
        balance.position = c.position;
        // With no two equal ratios in the spread, the hash 5 has no influence on the result.
        EXPECT_EQ(LinkageTimeCalculation::selectByBalanceThenRatio(5, spread, balance, CANDIDATE_OVERLAP), c.chosen);
    }
}

TEST_F(LinkageTimeTest, CornerCandidates) {
    // Left top: the clock goes to the largest x and the largest y.
    const Candidates both = {cell(2, 3), cell(2, 1), cell(0, 3)};
    EXPECT_EQ(LinkageTimeCalculation::findCornerCandidates(both, false, false), list({0}));
    // No cell holds both extremes: every cell holding either, ascending.
    const Candidates either = {cell(0, 3), cell(1, 0), cell(2, 1), cell(0, 3)};
    // The largest x is 2, held by index 2, and the largest y is 3, held by indices 0 and 3. No
    // index is in both groups, so the two are merged in ascending order.
    EXPECT_EQ(LinkageTimeCalculation::findCornerCandidates(either, false, false), list({0, 2, 3}));
    EXPECT_TRUE(LinkageTimeCalculation::findCornerCandidates({}, true, true).empty());
    // The intersection keeps the order of its first argument, hence 4 before 3.
    EXPECT_EQ(LinkageTimeCalculation::findIntersection(list({4, 1, 3}), list({3, 4})), list({4, 3}));
}

TEST_F(LinkageTimeTest, TiesOfTheRatioAreSplitByTheHash) {
    const Candidates candidates = {cell(0, 0, 0.2f, 0.3f, 0.1f), cell(1, 0, 0.1f, 0.3f, 0.1f),
                                   cell(2, 0, 0.1f, 0.2f, 0.1f), cell(3, 0, 0.3f, 0.2f, 0.2f)};
    const std::vector<int32_t> all = list({0, 1, 2, 3});
    // The smallest overlap 0.1 is shared by indices 1 and 2, and hash modulo 2 picks between them:
    // 0 gives index 1, and 1 gives index 2 in the next check.
    EXPECT_EQ(LinkageTimeCalculation::selectSmallestOverlapFromCandidates(0, candidates, all, CANDIDATE_OVERLAP), 1);
    EXPECT_EQ(LinkageTimeCalculation::selectSmallestOverlapFromCandidates(1, candidates, all, CANDIDATE_OVERLAP), 2);
    // The last argument selects the ratio that is compared. By iou the smallest value 0.2 is at
    // indices 2 and 3, so hash 1 now gives 3.
    EXPECT_EQ(LinkageTimeCalculation::selectSmallestOverlapFromCandidates(1, candidates, all, CANDIDATE_IOU), 3);
    // Three cells share the body ratio 0.1, and 2 % 3 = 2 picks the third of them, index 2.
    EXPECT_EQ(LinkageTimeCalculation::selectSmallestOverlapFromCandidates(2, candidates, all, CANDIDATE_BODY_IOU), 2);
    // The hash is read as unsigned 32 bits: 0xFFFFFFFF % 3 = 0.
    EXPECT_EQ(
        LinkageTimeCalculation::selectSmallestOverlapFromCandidates(0xFFFFFFFFu, candidates, all, CANDIDATE_BODY_IOU),
        0);
    // The answer is an index into the candidates, not a place in the index list: a list with one
    // entry gives 9 % 1 = 0, and that entry is 3.
    EXPECT_EQ(LinkageTimeCalculation::selectSmallestOverlapFromCandidates(9, candidates, list({3}), CANDIDATE_IOU), 3);
}

TEST_F(LinkageTimeTest, ACentredBalanceTakesTheHashChoice) {
    Candidates candidates = {cell(0, 0), cell(1, 0), cell(2, 0)};
    BalanceInfo centre;
    // A default BalanceInfo counts as centred and a null one is treated alike, so both calls skip
    // the side logic and take 4 % 3 = 1.
    EXPECT_EQ(LinkageTimeCalculation::selectCandidatesWithBalance(4, candidates, &centre, CANDIDATE_OVERLAP), 1);
    EXPECT_EQ(LinkageTimeCalculation::selectCandidatesWithBalance(4, candidates, nullptr, CANDIDATE_OVERLAP), 1);
    EXPECT_EQ(countLines("dealThinLinkageTime, selectCandidatesWithBalance balanceInfo is empty or center"), 2u);
    Candidates none;
    // With no candidates there is no modulo to take, and -1 tells the caller that nothing was
    // chosen.
    EXPECT_EQ(LinkageTimeCalculation::selectCandidatesWithBalance(4, none, &centre, CANDIDATE_OVERLAP), -1);

    // The hash choice of the coordinate: among the preferred cells, or all when none is preferred.
    const Candidates preferred = {cell(7, 7), cell(8, 8)};
    // 3 % 2 = 1 picks the second preferred cell. Had all three candidates been used, 3 % 3 = 0
    // would have given x = 0.
    EXPECT_EQ(LinkageTimeCalculation::selectLinkageTimeCoord(candidates, preferred, 3).x, 8);
    EXPECT_EQ(LinkageTimeCalculation::selectLinkageTimeCoord(candidates, {}, 5).x, 2);
    // A negative picture hash is sign-extended: -1 is 2^64 - 1, which is 0 modulo 3.
    EXPECT_EQ(LinkageTimeCalculation::selectLinkageTimeCoord(candidates, {}, -1).x, 0);
}

EachClockAllPositionInfo styleOf(const Candidates &cells) {
    // The positions form the columns x = 0, 1, 2 in the rows y = 0 and y = 2. A corner such as (0,
    // 2) belongs to both a side list and the bottom list, and clockMark keeps its defaults until a
    // test sets it.
    EachClockAllPositionInfo info;
    info.allPositionInfo = cells;
    info.midLocations = {Point{1, 0, 0.0}, Point{1, 2, 0.0}};
    info.leftLocations = {Point{0, 0, 0.0}, Point{0, 2, 0.0}};
    info.rightLocations = {Point{2, 0, 0.0}, Point{2, 2, 0.0}};
    info.bottomLocations = {Point{0, 2, 0.0}, Point{1, 2, 0.0}, Point{2, 2, 0.0}};
    return info;
}

TEST_F(LinkageTimeTest, StrictThresholdsAndPreferredCells) {
    const Candidates cells = {cell(0, 0, 0.4f, 0.05f, 0.3f, 12), cell(2, 0, 0.39f, 0.04f, 0.29f, 12),
                              cell(1, 0, 0.1f, 0.01f, 0.1f, 12)};
    const EachClockAllPositionInfo style = styleOf(cells);
    FilteredClockInfo filtered;
    // The three steps add to the same FilteredClockInfo, each filling the lists of its own ratio,
    // so one cell can appear under several ratios.
    LinkageTimeCalculation::processOverlapInfo(cells, style, filtered);
    LinkageTimeCalculation::processIouInfo(cells, style, filtered);
    LinkageTimeCalculation::processBodyIouInfo(cells, style, filtered);
    ASSERT_EQ(filtered.overlapInfo.size(), 2u);  // 0.4 does not pass
    EXPECT_EQ(filtered.overlapInfo[0].coord.x, 2);
    // Both (2, 0) and (1, 0) pass the overlap limit, but only (2, 0) lies in a side column.
    ASSERT_EQ(filtered.overlapMidInfo.size(), 1u);  // style 12: only the side cells count
    EXPECT_EQ(filtered.overlapMidInfo[0].coord.x, 2);
    EXPECT_EQ(filtered.iouInfo.size(), 2u);      // 0.05 does not pass
    EXPECT_EQ(filtered.iouBodyInfo.size(), 2u);  // 0.3 does not pass
    EXPECT_EQ(filtered.clockType, 12);

    // Any other style prefers the middle column.
    Candidates preferred;
    EXPECT_TRUE(LinkageTimeCalculation::selectEachClockByPos(cell(1, 0, 0, 0, 0, 14), style.leftLocations,
                                                             style.rightLocations, style.midLocations, preferred));
    EXPECT_FALSE(LinkageTimeCalculation::selectEachClockByPos(cell(2, 0, 0, 0, 0, 14), style.leftLocations,
                                                              style.rightLocations, style.midLocations, preferred));
    // Style 13 is accepted at (2, 2), a cell of the right column, as style 12 is at its side
    // cells.
    EXPECT_TRUE(LinkageTimeCalculation::selectEachClockByPos(cell(2, 2, 0, 0, 0, 13), style.leftLocations,
                                                             style.rightLocations, style.midLocations, preferred));
}

TEST_F(LinkageTimeTest, TheBottomEndClockIsTheFirstBottomMiddleCell) {
    // The first two cells each miss one condition: (0, 2) is at the bottom but not in the middle,
    // and (1, 0) is in the middle but not at the bottom. Their overlap of 0 is lower, yet the cell
    // with 0.5 is taken.
    const EachClockAllPositionInfo style = styleOf({cell(0, 2), cell(1, 0), cell(1, 2, 0.5f), cell(1, 2, 0.6f)});
    FilteredClockInfo filtered;
    EXPECT_EQ(filtered.bottomEndClock.overlap, 1.0f);
    LinkageTimeCalculation::findBottomEndClock(style, filtered);
    EXPECT_EQ(filtered.bottomEndClock.coord.x, 1);
    EXPECT_EQ(filtered.bottomEndClock.coord.y, 2);
    EXPECT_FLOAT_EQ(filtered.bottomEndClock.overlap, 0.5f);
}

TEST_F(LinkageTimeTest, TheBestCoordinateAndItsFallbacks) {
    auto data = std::make_unique<AestheticCompositionData>();
    // Hash 0 picks the first cell of whichever list is used, so the expected x shows which list
    // that was.
    data->metadata.hashValue = 0;
    EachClockAllPositionInfo style = styleOf({});
    style.clockMark.minOverlap = 1.0f;
    style.clockMark.minIou = 0.04f;
    style.clockMark.minIouCoord = Point{5, 6, 0.0};
    BalanceInfo balance;
    struct Case {
        const char *name;
        FilteredClockInfo filtered;
        int32_t x;
        bool usable;
    };
    FilteredClockInfo overlap;
    // The plain list begins with x = 0 and the preferred one with x = 1; the expected 1 therefore
    // proves that the preferred list is read first.
    overlap.overlapInfo = {cell(0, 0), cell(1, 2)};
    overlap.overlapMidInfo = {cell(1, 2)};
    FilteredClockInfo body;
    // Both body and head lists are filled, with different x values, to show that the body list has
    // priority.
    body.iouBodyInfo = {cell(2, 2)};
    body.iouInfo = {cell(0, 1)};
    FilteredClockInfo iou;
    iou.iouInfo = {cell(0, 1)};
    FilteredClockInfo nothing;
    nothing.bottomEndClock = cell(1, 2);
    const std::vector<Case> cases = {
        {"the preferred overlap cell", overlap, 1, true},
        {"body coverage before head coverage", body, 2, true},
        {"head coverage", iou, 0, true},
        {"the smallest head coverage as a fallback", nothing, 5, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FilteredClockInfo filtered = c.filtered;
        // The flag starts as true, so a false afterwards shows that the call itself cleared it.
        bool usable = true;
        EXPECT_EQ(LinkageTimeCalculation::selectBestCoordinate(filtered, style, data.get(), &balance, usable).x, c.x);
        EXPECT_EQ(usable, c.usable);
    }
    style.clockMark.minIou = 0.05f;  // not below the threshold: the bottom end cell
    FilteredClockInfo filtered = nothing;
    bool usable = true;
    // At 0.05 the strict comparison fails, minOverlap is still 1.0, and the choice falls to
    // bottomEndClock at (1, 2).
    EXPECT_EQ(LinkageTimeCalculation::selectBestCoordinate(filtered, style, data.get(), &balance, usable).x, 1);
    style.clockMark.minOverlap = 0.3f;
    style.clockMark.minOverlapCoord = Point{4, 4, 0.0};
    // With minOverlap lowered to 0.3 its own coordinate (4, 4) wins over the bottom end cell,
    // although that cell is still set.
    EXPECT_EQ(LinkageTimeCalculation::selectBestCoordinate(filtered, style, data.get(), &balance, usable).x, 4);

    // Off-centre balance without a cell on the far side: the failure line, then the hash choice among all.
    BalanceInfo left;
    left.position = POSITION_LEFT_MIDDLE;
    Candidates candidates = {cell(0, 0)};
    Candidates preferredNone;
    EXPECT_EQ(LinkageTimeCalculation::overlapChooseMiddle(candidates, preferredNone, data.get(), &left).x, 0);
    EXPECT_EQ(countLines("dealThinLinkageTime, overlapChooseMiddle overlap coordinate x: 0, y: 0"), 1u);
}

// A request whose thin grid has no subject: every cell's overlap stays as scripted by the style records.
std::unique_ptr<AestheticCompositionData> linkageRequest(int32_t wideStyle) {
    auto data = std::make_unique<AestheticCompositionData>();
    // This style is tried before all others, and it is also the answer when no style can be used.
    data->wideTimeResult.timeType = wideStyle;
    data->pixelMapInfo = Point{1080, 2400, 0.0};
    data->compositionResult.cropRect = Rect{0, 0, 1080, 2400};
    data->metadata.segInfo.status = -1;
    return data;
}

// Every cell over the subject and covering heads: only the smallest-coverage fallback remains.
EachClockAllPositionInfo fallbackOnly(int32_t style) {
    // The ratio 0.9 fails every threshold, while minIou 0.01 is low enough for the head coverage
    // fallback. That yields (1, 1) with the usable flag cleared.
    EachClockAllPositionInfo info = styleOf({cell(0, 0, 0.9f, 0.9f, 0.9f, style)});
    info.clockMark.minOverlap = 0.9f;
    info.clockMark.minIou = 0.01f;
    info.clockMark.minIouCoord = Point{1, 1, 0.0};
    return info;
}

// The x value becomes the expected coordinate, so a case can tell which style supplied the cell.
EachClockAllPositionInfo clear(int32_t style, int32_t x) { return styleOf({cell(x, 0, 0.1f, 0.0f, 0.0f, style)}); }

TEST_F(LinkageTimeTest, TheStylesAreTriedInOrder) {
    struct Case {
        const char *name;
        ClockStyleInfoMap styles;
        int32_t wide;
        int32_t style;
        int32_t x;
    };
    // In the third case 16 is written before 13, yet 13 wins, because after the wide style the
    // order follows the style number and not the way the map is written. When only the wide style
    // has a fallback, the result is the origin and not the fallback's (1, 1), hence x = 0.
    const std::vector<Case> cases = {
        {"the wide style fits", {{12, clear(12, 2)}, {14, clear(14, 1)}}, 14, 14, 1},
        {"a fallback-only wide style gives way to the next style",
         {{12, clear(12, 2)}, {14, fallbackOnly(14)}},
         14,
         12,
         2},
        {"ascending style order", {{16, clear(16, 1)}, {13, clear(13, 2)}, {14, fallbackOnly(14)}}, 14, 13, 2},
        {"style 11 is taken even with a fallback", {{11, fallbackOnly(11)}, {14, fallbackOnly(14)}}, 14, 11, 1},
        {"nothing: the wide style at the origin", {{14, fallbackOnly(14)}}, 14, 14, 0},
        {"an empty map", {}, 16, 16, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto data = linkageRequest(c.wide);
        const auto chosen = LinkageTimeCalculation::chooseLinkageStyle(c.styles, data.get());
        EXPECT_EQ(chosen.second, c.style);
        EXPECT_EQ(chosen.first.x, c.x);
        EXPECT_EQ(countLines("dealThinLinkageTime, dealLinkageTime clockType: " + std::to_string(c.wide)), 1u);
        // Several cases share the wide style 14, so without clearing, their identical log lines
        // would add up and break the count of 1.
        platform::testing::ClearLogs();
    }
    // A negative coordinate rejects a style.
    ClockStyleInfoMap negative = {{12, clear(12, -1)}, {13, clear(13, 1)}};
    // Style 12 is the wide style and passes all thresholds, but its x of -1 sends the choice on to
    // 13. The temporary request lives until the end of the full expression, which keeps the raw
    // pointer valid during the call.
    EXPECT_EQ(LinkageTimeCalculation::chooseLinkageStyle(negative, linkageRequest(12).get()).second, 13);
}

TEST_F(LinkageTimeTest, VerticalStyles) {
    EXPECT_TRUE(LinkageTimeCalculation::isVerticalClock(10));
    EXPECT_TRUE(LinkageTimeCalculation::isVerticalClock(17));
    EXPECT_FALSE(LinkageTimeCalculation::isVerticalClock(12));
}

}  // namespace
