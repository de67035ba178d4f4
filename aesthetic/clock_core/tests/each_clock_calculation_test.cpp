/*
 * Checks how a clock of one style is placed on a grid of cells and how much of it the image's
 * subject and heads cover there. The mesh area and unit give the number of columns and rows, each
 * cell gives a clock rectangle, that rectangle gives the detail rectangles of the parts, and these
 * are measured against the mask and the head rectangles. Four styles can also be measured in a
 * flipped layout, with digits moved down and info lines up. Nearly all tests use a unit of 10 on a
 * one-to-one grid, so cell (x, y) starts at pixel (10x, 10y) and expected numbers can be worked
 * out by hand.
 */
#include "aesthetic/clock_core/each_clock_calculation.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "aesthetic/clock_core/mask_cover_table.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::countLines;
using clock_test::shownPart;

// GoogleTest builds a new fixture object for each test, so heads, mask pixels and status written
// by one test never reach the next.
class EachClockCalculationTest : public clock_test::ClockTest {
protected:
    // The calculators receive this as a raw pointer. As a fixture member it outlives the
    // calculators, which are locals of the test bodies.
    std::unique_ptr<AestheticCompositionData> data = std::make_unique<AestheticCompositionData>();
};

// One unit serves as both cell width and cell height, so the tests work with square cells.
TimeMeshInfo meshOf(Rect area, int32_t unit, bool hasComponents = false) {
    return TimeMeshInfo{area, unit, unit, hasComponents};
}

// Screen units one to one, cell (0, 0) at the origin.
TimeRectParameter identityGrid(int32_t unit) {
    // With both scales at 1 a part's layout numbers are also its pixel offsets inside the clock: a
    // part at (12, 22) of a clock in cell (0, 0) is expected at pixel (12, 22).
    TimeRectParameter param;
    param.scale = TimeRectScale{1.0f, 1.0f};
    param.unitWidth = unit;
    param.unitHeight = unit;
    return param;
}

// Compares field by field with EXPECT, so one wrong rectangle reports all its differing fields at
// once.
void expectRect(const Rect &actual, const Rect &expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

// The size assertion guards the indexing below. ASSERT leaves only this helper, so the calling
// test still runs its later checks after a size mismatch.
void expectRects(const std::vector<Rect> &actual, const std::vector<Rect> &expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        expectRect(actual[i], expected[i]);
    }
}

// Only x and y are compared; the third value of a Point is not checked by any caller of this
// helper.
void expectCells(const std::vector<Point> &actual, const std::vector<Point> &expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].x, expected[i].x) << i;
        EXPECT_EQ(actual[i].y, expected[i].y) << i;
    }
}

// The grid counts the places where the whole clock fits: cells in the area minus cells spanned,
// plus one. Here that is 120 / 10 - 4 + 1 = 9 columns for style 11. Component rows add to the
// spanned height, so 100 / 10 - (2 + 1) + 1 = 8 rows, while style 10 with two extra rows gets 10 -
// (2 + 2) + 1 = 7. Style 200 gains no rows even with components switched on.
TEST_F(EachClockCalculationTest, ComponentRowsGrowPlainClocksOnlyAndTheBandSitsUnderTheDigits) {
    struct Case {
        int32_t style;
        Point span;
        bool hasComponents;
        int32_t componentRows;
        Rect clockRect;  // at cell (0, 0), unit 10
        Rect band;
        int32_t heightSize;  // of a 100-unit-high area
    } cases[] = {
        {11, {4, 2, 0.0}, true, 1, {0, 0, 40, 30}, {0, 20, 40, 10}, 8},
        {10, {3, 2, 0.0}, true, 2, {0, 0, 30, 40}, {0, 20, 30, 20}, 7},
        {200, {4, 2, 0.0}, true, 0, {0, 0, 40, 20}, {0, 0, 0, 0}, 9},
        {11, {4, 2, 0.0}, false, 0, {0, 0, 40, 20}, {0, 0, 0, 0}, 9},
    };
    // Style 11 appears twice, with and without components, so the traced number alone does not
    // tell those two cases apart.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        Clock clock = clock_test::clockOfStyle(c.style, c.span);
        const EachClockCalculation calculation(meshOf(Rect{0, 0, 120, 100}, 10, c.hasComponents), clock, data.get());
        EXPECT_EQ(calculation.componentRows, c.componentRows);
        EXPECT_EQ(calculation.heightSize, c.heightSize);
        // The clock rectangle already includes the component rows: two digit rows plus one
        // component row make 30 pixels for the first case.
        const Rect clockRect = calculation.calTimeRect(Point{0, 0, 0.0}, identityGrid(10));
        expectRect(clockRect, c.clockRect);
        // The band takes the lowest rows of the clock rectangle: for style 10, height 40 minus two
        // rows of 10 puts its top at 20. Without component rows it is the all-zero rectangle, not
        // a flat band at the clock's bottom.
        expectRect(calculation.calComponentsRect(clockRect, identityGrid(10)), c.band);
        // The band is the fifth detail rectangle.
        expectRect(calculation.calClockDetailRectList(clockRect, clock, identityGrid(10))[4], c.band);
    }
    // Only the first case logs this text. The other style 11 case has 9 rows, and the final 3 is
    // the two-row span plus the component row.
    EXPECT_EQ(countLines("TimeClockCalculation, clock: 11 widthSize:9, heightSize:8, typeInfo: 4, 3"), 1u);
}

// A clock of 4 by 2 cells fits a 40 by 20 area exactly once, as 4 - 4 + 1 = 1 and 2 - 2 + 1 = 1.
// First, middle and last index are then all 0, so every preferred location falls on the same cell
// and the lists keep their duplicates instead of merging them.
TEST_F(EachClockCalculationTest, AOneCellGridHasOneBottomCentreCandidate) {
    Clock clock = clock_test::clockOfStyle(11);
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 40, 20}, 10), clock, data.get());
    EachClockAllPositionInfo out;
    calculation.calEachClockAllPositionInfo(identityGrid(10), identityGrid(10), data->metadata.segInfo, out);
    ASSERT_EQ(out.allPositionInfo.size(), 1u);
    EXPECT_TRUE(out.allPositionInfo[0].isBottomCenter);
    const std::vector<Point> origin{{0, 0, 0.0}, {0, 0, 0.0}};
    expectCells(out.midLocations, origin);
    expectCells(out.leftLocations, origin);
    expectCells(out.topLocations, {{0, 0, 0.0}, {0, 0, 0.0}, {0, 0, 0.0}});
    // The combined list keeps its seven entries even when they all name cell (0, 0).
    expectCells(calculation.getPreferableLocation(), std::vector<Point>(7, Point{}));
}

// With 5 - 4 + 1 = 2 columns the halfway index 2 / 2 = 1 is also the last index, so the middle and
// right lists are equal. With 5 - 2 + 1 = 4 rows the halfway row is 4 / 2 = 2, which appears once
// in the combined list, between the middle column's first and last rows.
TEST_F(EachClockCalculationTest, TwoColumnsMakeTheMiddleColumnTheLast) {
    Clock clock = clock_test::clockOfStyle(11);
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 50, 50}, 10), clock, data.get());
    ASSERT_EQ(calculation.widthSize, 2);
    ASSERT_EQ(calculation.heightSize, 4);
    expectCells(calculation.getMidPreferableLocation(), {{1, 0, 0.0}, {1, 3, 0.0}});
    expectCells(calculation.getRightPreferableLocation(), {{1, 0, 0.0}, {1, 3, 0.0}});
    expectCells(calculation.getPreferableLocation(),
                {{0, 0, 0.0}, {0, 3, 0.0}, {1, 0, 0.0}, {1, 2, 0.0}, {1, 3, 0.0}, {1, 0, 0.0}, {1, 3, 0.0}});
}

// Two cells are free of heads and tie at coverage 0. Cell (1, 2) must win over (2, 0) because the
// smaller column decides first; comparing rows first would give (2, 0).
TEST_F(EachClockCalculationTest, EqualSmallestCoverageKeepsTheSmallerColumnThenRow) {
    // One-cell clocks whose only part is the cell; heads on every cell but (1, 2) and (2, 0).
    Clock clock = clock_test::clockOfStyle(12, Point{1, 1, 0.0});
    // The single part fills its cell, so a head on that cell covers it fully and a head on a
    // neighbouring cell only touches its edge and adds nothing.
    clock.hourConf0 = shownPart(0, 0, 10, 10);
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t y = 0; y < 3; ++y) {
            if (!((x == 1 && y == 2) || (x == 2 && y == 0))) {
                // Nine cells less the two left free give the seven heads that the log line below
                // counts.
                data->metadata.humanMetadata.headRects.push_back(Rect{x * 10, y * 10, 10, 10});
            }
        }
    }
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 30, 30}, 10), clock, data.get());
    EachClockAllPositionInfo out;
    calculation.calEachClockAllPositionInfo(identityGrid(10), identityGrid(10), data->metadata.segInfo, out);
    EXPECT_FLOAT_EQ(out.clockMark.minIou, 0.0f);
    EXPECT_EQ(out.clockMark.minIouCoord.x, 1);
    EXPECT_EQ(out.clockMark.minIouCoord.y, 2);
    EXPECT_EQ(out.clockMark.minIouType, 12);
    // The empty mask ties every cell: the first one walked.
    EXPECT_EQ(out.clockMark.minOverlapCoord.x, 0);
    EXPECT_EQ(out.clockMark.minOverlapCoord.y, 0);
    EXPECT_EQ(countLines("Metadata: heads: 7"), 1u);
    EXPECT_EQ(countLines("ClockMark name: calAllClockInfo: type: 12, minIou: 0.000000, coord 1, 2, clockType: 12"), 1u);
}

// An area of 3 by 1 cells is too small for a clock of 4 by 2: 3 - 4 + 1 = 0 columns and 1 - 2 + 1
// = 0 rows.
TEST_F(EachClockCalculationTest, AGridWithoutRoomWalksNoCellAndClampsItsLists) {
    Clock clock = clock_test::clockOfStyle(11);
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 30, 10}, 10), clock, data.get());
    EXPECT_EQ(calculation.widthSize, 0);
    EXPECT_EQ(calculation.heightSize, 0);
    EachClockAllPositionInfo out;
    calculation.calEachClockAllPositionInfo(identityGrid(10), identityGrid(10), data->metadata.segInfo, out);
    EXPECT_TRUE(out.allPositionInfo.empty());
    // With no cell walked the mark keeps its starting values: both minima at 1, the worst
    // coverage, and style 0. A caller can tell from these that nothing was found.
    EXPECT_FLOAT_EQ(out.clockMark.minIou, 1.0f);
    EXPECT_FLOAT_EQ(out.clockMark.minOverlap, 1.0f);
    EXPECT_EQ(out.clockMark.minIouType, 0);
    // The last index of an empty grid would be 0 - 1 = -1. The lists hold 0 instead, so they keep
    // their usual lengths and no negative cell gets out.
    expectCells(out.rightLocations, {{0, 0, 0.0}, {0, 0, 0.0}});
    expectCells(out.bottomLocations, {{0, 0, 0.0}, {0, 0, 0.0}, {0, 0, 0.0}});
}

// A unit of 0 must not cause a division by zero. The area then counts as zero cells, leaving 0 - 4
// + 1 = -3 columns and 0 - 2 + 1 = -1 rows. The sizes are not clamped, so code that reads them has
// to accept negative values.
TEST_F(EachClockCalculationTest, AZeroUnitGivesNoColumns) {
    Clock clock = clock_test::clockOfStyle(11);
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 300, 300}, 0), clock, data.get());
    EXPECT_EQ(calculation.widthSize, -3);
    EXPECT_EQ(calculation.heightSize, -1);
}

// The two measures have separate inputs: overlap needs a valid segmentation, while head coverage
// works from the head rectangles alone. A failed status therefore sets overlap to 1 on both cells,
// yet the head on the first cell still separates them, 1 against 0.
TEST_F(EachClockCalculationTest, AFailedSegmentationFailsEveryOverlapButStillMeasuresHeads) {
    Clock clock = clock_test::clockOfStyle(12, Point{1, 1, 0.0});
    clock.hourConf0 = shownPart(0, 0, 10, 10);
    data->metadata.segInfo.status = -1;
    // The whole mask is set, so a body taken from it would cover the second cell too. The zero
    // bodyIou checked at the end shows that the status is consulted before the mask.
    clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 0, 512, 512});
    data->metadata.humanMetadata.headRects.push_back(Rect{0, 0, 10, 10});
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 20, 10}, 10), clock, data.get());
    EachClockAllPositionInfo out;
    calculation.calEachClockAllPositionInfo(identityGrid(10), identityGrid(10), data->metadata.segInfo, out);
    ASSERT_EQ(out.allPositionInfo.size(), 2u);
    EXPECT_FLOAT_EQ(out.allPositionInfo[0].overlap, 1.0f);
    EXPECT_FLOAT_EQ(out.allPositionInfo[1].overlap, 1.0f);
    EXPECT_FLOAT_EQ(out.allPositionInfo[0].iou, 1.0f);
    EXPECT_FLOAT_EQ(out.allPositionInfo[1].iou, 0.0f);
    // Without a valid mask the segmented subject is no body either.
    EXPECT_FLOAT_EQ(out.allPositionInfo[1].bodyIou, 0.0f);
}

// A style-11 layout in unit space: four digits in the top row, date and week in the middle, lunar at
// the bottom.
Clock layout11() {
    // The digits share the top edge 0 and lunar alone reaches the lowest edge, 25 + 5 = 30. Date
    // and week end at 27 and touch neither edge, a difference the flip tests rely on.
    Clock clock = clock_test::clockOfStyle(11);
    clock.hourConf0 = shownPart(0, 0, 10, 20);
    clock.hourConf1 = shownPart(10, 0, 10, 20);
    clock.minuteConf0 = shownPart(20, 0, 10, 20);
    clock.minuteConf1 = shownPart(30, 0, 10, 20);
    clock.dateConf = shownPart(0, 22, 10, 5);
    clock.weekConf = shownPart(12, 22, 10, 5);
    clock.lunarConf = shownPart(24, 25, 10, 5);
    return clock;
}

// The expected lists give the moved rectangles in screen pixels. Their lengths differ by style: 11
// and 18 return only parts lying on the top or bottom edge, while 14 and 15 return the four digits
// and three info lines without the band.
TEST_F(EachClockCalculationTest, FlippedLayoutsOfEachMirroredStyle) {
    const TimeRectParameter grid = identityGrid(10);
    {
        SCOPED_TRACE("11 and 18: top-aligned parts down, bottom-aligned parts up");
        for (int32_t style : {11, 18}) {
            Clock clock = layout11();
            // Both styles run on the same layout, and only the style number changes, so they must
            // share one flipping rule.
            clock.clockType.clockType = style;
            const EachClockCalculation calculation(meshOf(Rect{0, 0, 40, 20}, 10), clock, data.get());
            const auto details = calculation.calClockDetailRectList(Rect{0, 0, 40, 20}, clock, grid);
            // The hidden band also starts on hour 0's top.
            expectRects(
                calculation.getFlipRects(details, style),
                {{0, 10, 10, 20}, {10, 10, 10, 20}, {20, 10, 10, 20}, {30, 10, 10, 20}, {0, 30, 0, 0}, {24, 0, 10, 5}});
        }
    }
    {
        SCOPED_TRACE("14: digits to the bottom, info lines to the top with their spacing");
        Clock clock = clock_test::clockOfStyle(14, Point{4, 3, 0.0});
        clock.hourConf0 = shownPart(0, 0, 10, 10);
        clock.hourConf1 = shownPart(10, 0, 10, 10);
        clock.minuteConf0 = shownPart(0, 10, 10, 10);
        // This digit is two pixels taller than the others, which shows that digits are aligned by
        // their bottom edges and not shifted by one common distance.
        clock.minuteConf1 = shownPart(10, 10, 10, 12);
        clock.weekConf = shownPart(0, 22, 20, 3);
        clock.dateConf = shownPart(0, 26, 20, 3);
        clock.lunarConf = shownPart(0, 30, 20, 4);
        const EachClockCalculation calculation(meshOf(Rect{0, 0, 40, 30}, 10), clock, data.get());
        const auto details = calculation.calClockDetailRectList(Rect{0, 0, 40, 30}, clock, grid);
        // The lowest edge is lunar's, 30 + 4 = 34, so digits 10 high start at 34 - 10 = 24 and the
        // one 12 high at 34 - 12 = 22. The info lines all move up by 22, the top of the week line:
        // date 26 to 4, week 22 to 0, lunar 30 to 8. Date comes before week in the list although
        // it sits lower.
        expectRects(calculation.getFlipRects(details, 14), {{0, 24, 10, 10},
                                                            {10, 24, 10, 10},
                                                            {0, 24, 10, 10},
                                                            {10, 22, 10, 12},
                                                            {0, 4, 20, 3},
                                                            {0, 0, 20, 3},
                                                            {0, 8, 20, 4}});
    }
    {
        SCOPED_TRACE("15: info lines up to hour 1, digits down under the date");
        Clock clock = clock_test::clockOfStyle(15, Point{4, 3, 0.0});
        clock.hourConf0 = shownPart(0, 0, 10, 10);
        clock.hourConf1 = shownPart(0, 10, 10, 10);
        clock.minuteConf0 = shownPart(12, 0, 10, 10);
        clock.minuteConf1 = shownPart(12, 10, 10, 10);
        clock.dateConf = shownPart(24, 20, 10, 4);
        clock.weekConf = shownPart(24, 25, 10, 4);
        clock.lunarConf = shownPart(24, 30, 10, 4);
        const EachClockCalculation calculation(meshOf(Rect{0, 0, 40, 30}, 10), clock, data.get());
        const auto details = calculation.calClockDetailRectList(Rect{0, 0, 40, 30}, clock, grid);
        // Each info line gets hour 1's top, 10, so unlike style 14 their spacing is not kept. The
        // digits begin at the date's new bottom, 10 + 4 = 14, and the second digit row keeps its
        // distance of 10 and starts at 24.
        expectRects(calculation.getFlipRects(details, 15), {{0, 14, 10, 10},
                                                            {0, 24, 10, 10},
                                                            {12, 14, 10, 10},
                                                            {12, 24, 10, 10},
                                                            {24, 10, 10, 4},
                                                            {24, 10, 10, 4},
                                                            {24, 10, 10, 4}});
    }
}

// The date now runs from 0 to 30 and so lies on both edges. It moves down to 30 - 30 = 0 and up to
// 0, and is returned once for each rule. Callers cannot assume that a part occurs only once in the
// list.
TEST_F(EachClockCalculationTest, APartSpanningTheWholeHeightFlipsBothWays) {
    Clock clock = layout11();
    clock.dateConf = shownPart(0, 0, 10, 30);
    clock.lunarConf = shownPart(30, 25, 10, 5);
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 40, 20}, 10), clock, data.get());
    const auto details = calculation.calClockDetailRectList(Rect{0, 0, 40, 20}, clock, identityGrid(10));
    const auto flipped = calculation.getFlipRects(details, 11);
    int fromDate = 0;
    for (const Rect &rect : flipped) {
        fromDate += (rect.x == 0 && rect.y == 0 && rect.width == 10 && rect.height == 30) ? 1 : 0;
    }
    EXPECT_EQ(fromDate, 2);
}

// No flipped layout is reported as an empty list plus a log line, so callers need to handle an
// empty result.
TEST_F(EachClockCalculationTest, OtherStylesAndShortListsHaveNoFlippedLayout) {
    Clock clock = layout11();
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 40, 20}, 10), clock, data.get());
    const auto details = calculation.calClockDetailRectList(Rect{0, 0, 40, 20}, clock, identityGrid(10));
    EXPECT_TRUE(calculation.getFlipRects(details, 12).empty());
    EXPECT_EQ(countLines("EachClockCalculation::getFlipRects, clockType: 12, do not support"), 1u);
    EXPECT_TRUE(calculation.getFlipRects(std::vector<Rect>(7), 11).empty());
    EXPECT_TRUE(calculation.getClockMap(std::vector<Rect>(7)).empty());
    // Two lines are expected although getClockMap is called directly only once: getFlipRects also
    // passes its list through it and returns empty when that fails.
    EXPECT_EQ(countLines("EachClockCalculation::getClockMap, clockRefinedList error, hasComponents: 0,"
                         "clockRefinedList.size(): 7"),
              2u);
}

// The flip outputs start at 1 and the image is empty, so 0 means the flipped layout was measured
// and 1 means it was skipped. Components or the sign flag switch the measurement off even for
// style 11.
TEST_F(EachClockCalculationTest, FlipMeasuresOnlyForMirroredStylesWithoutComponentsOrSign) {
    struct Case {
        int32_t style;
        bool hasComponents;
        bool isSignAndVisible;
        bool measured;
    } cases[] = {
        {11, false, false, true},  {14, false, false, true}, {15, false, false, true}, {18, false, false, true},
        {12, false, false, false}, {11, true, false, false}, {11, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        Clock clock = layout11();
        clock.clockType.clockType = c.style;
        EachClockCalculation calculation(meshOf(Rect{0, 0, 40, 30}, 10, c.hasComponents), clock, data.get());
        // The flag is set on the finished calculator, which is why this one is not const. It is
        // read when measuring, so changing it after construction still takes effect.
        calculation.isSignAndVisible = c.isSignAndVisible;
        float whole = -1.0f;
        float flipOverlap = 1.0f;
        float flipIou = 1.0f;
        calculation.calClockOverlap(Point{0, 0, 0.0}, identityGrid(10), data->metadata.segInfo.smallMask.data(), whole,
                                    flipOverlap);
        calculation.calClockIou(Point{0, 0, 0.0}, identityGrid(10), {}, flipIou);
        EXPECT_FLOAT_EQ(flipOverlap, c.measured ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(flipIou, c.measured ? 0.0f : 1.0f);
        // The coverage of the whole clock rectangle is written in every case, whether or not the
        // flip is measured; the starting -1 would show a skipped write.
        EXPECT_FLOAT_EQ(whole, 0.0f);
    }
}

// Separates the normal measure from the flipped one: the same picture is clear for the upright
// layout and partly covered for the flipped one.
TEST_F(EachClockCalculationTest, FlippedDigitsMeetWhatLiesBelowThem) {
    Clock clock = layout11();
    // Date and week must be hidden here. They start at row 22 inside the subject's columns and
    // would raise the normal overlap above 0. Lunar can stay, since its columns 24 to 33 are clear
    // of the subject.
    clock.dateConf.isShow = false;
    clock.weekConf.isShow = false;
    // Subject and head under the two hour digits' flipped places (rows 10-29), clear of the digits.
    clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 20, 20, 10});
    const std::vector<Rect> heads{Rect{0, 25, 20, 5}};
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 40, 20}, 10), clock, data.get());
    float whole = -1.0f;
    float flipOverlap = 1.0f;
    float flipIou = 1.0f;
    const float overlap = calculation.calClockOverlap(Point{0, 0, 0.0}, identityGrid(10),
                                                      data->metadata.segInfo.smallMask.data(), whole, flipOverlap);
    const float iou = calculation.calClockIou(Point{0, 0, 0.0}, identityGrid(10), heads, flipIou);
    EXPECT_FLOAT_EQ(overlap, 0.0f);
    // The result is the worst part, not an average. Each flipped hour digit has 10 of its 20 rows
    // on the subject, giving 0.5, while the minute digits have none. The head covers 5 of the 20
    // rows, which gives the 0.25 below.
    EXPECT_FLOAT_EQ(flipOverlap, 0.5f);
    EXPECT_FLOAT_EQ(iou, 0.0f);
    EXPECT_FLOAT_EQ(flipIou, 0.25f);
    EXPECT_FLOAT_EQ(whole, 0.0f);  // the clock rectangle (0, 0, 40, 20) stops above the subject
}

// Overlap is the share of set mask pixels within the rectangle. An empty rectangle gives 0, and
// one that leaves the mask gives 1, so a place off the picture counts as fully covered.
TEST_F(EachClockCalculationTest, MaskOverlapOfRectanglesInAndOutOfTheMask) {
    Mask mask = MakeMask();
    clock_test::fill(mask, Rect{0, 0, 10, 5});
    // The last row and column count too, so the summed table's far edges are read.
    clock_test::fill(mask, Rect{508, 511, 4, 1});
    // The three fills do not meet and set 50 + 4 + 8 = 62 pixels, the numerator of the full-mask
    // case. The rectangle (502, 502, 10, 10) holds 6 pixels of the last column and 4 of the last
    // row, so 10 / 100 = 0.1.
    clock_test::fill(mask, Rect{511, 500, 1, 8});
    const MaskCoverTable table(mask.data());
    const Point size{512, 512, 0.0};
    struct Case {
        Rect rect;
        float overlap;
        // True only for the rectangle crossing the bottom edge, 508 + 10 = 518 > 512. Crossing the
        // left, top or right edge gives the same 1 without a log line.
        bool logs;
    } cases[] = {
        {{0, 0, 10, 10}, 0.5f, false},
        {{5, 0, 10, 10}, 0.25f, false},
        {{0, 0, 0, 10}, 0.0f, false},
        {{0, 0, 10, 0}, 0.0f, false},
        {{-200, 0, 50, 10}, 1.0f, false},
        {{0, -1, 10, 10}, 1.0f, false},
        {{505, 0, 10, 10}, 1.0f, false},
        {{0, 508, 10, 10}, 1.0f, true},
        {{502, 502, 10, 10}, 0.1f, false},
        {{502, 500, 10, 12}, 0.1f, false},
        {{0, 0, 512, 512}, 62.0f / 262144.0f, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rect.toString());
        platform::testing::ClearLogs();
        EXPECT_FLOAT_EQ(EachClockCalculation::checkOverlap(mask.data(), c.rect, size), c.overlap);
        EXPECT_EQ(countLines("checkOverlap error, index > length"), c.logs ? 1u : 0u);
        // The summed-area table answers the same, bit for bit, with the same line.
        platform::testing::ClearLogs();
        // Plain EXPECT_EQ asks for identical floats, so either overload can replace the other
        // without moving a threshold decision. Each logs its own line, hence two for the bottom
        // case.
        EXPECT_EQ(EachClockCalculation::checkOverlap(table, c.rect),
                  EachClockCalculation::checkOverlap(mask.data(), c.rect, size));
        EXPECT_EQ(countLines("checkOverlap error, index > length"), c.logs ? 2u : 0u);
    }
    // A missing mask counts as fully covered in both forms, and a table may be built from a null
    // pointer.
    EXPECT_FLOAT_EQ(EachClockCalculation::checkOverlap(nullptr, Rect{0, 0, 10, 10}, size), 1.0f);
    EXPECT_FLOAT_EQ(EachClockCalculation::checkOverlap(MaskCoverTable(nullptr), Rect{0, 0, 10, 10}), 1.0f);
}

// Despite the name, calClockIou divides by the part's own area and not by the union. The 2 by 2
// head gives 4 / 100 = 0.04, and a head much larger than the part gives a full 1.
TEST_F(EachClockCalculationTest, CoverageIsTheShareOfThePartAHeadCovers) {
    Clock clock = clock_test::clockOfStyle(12, Point{1, 1, 0.0});
    clock.hourConf0 = shownPart(0, 0, 10, 10);
    // A part without area must add nothing; dividing by its area of 0 would spoil the result for
    // the other part.
    clock.minuteConf0 = shownPart(0, 0, 0, 10);  // no area
    const EachClockCalculation calculation(meshOf(Rect{0, 0, 10, 10}, 10), clock, data.get());
    struct Case {
        Rect head;
        float share;
    } cases[] = {
        {{-5, -5, 30, 30}, 1.0f},                           // the part lies inside the head
        {{0, 0, 10, 5}, 0.5f},    {{10, 0, 10, 10}, 0.0f},  // shares the right edge only
        {{0, 10, 10, 10}, 0.0f},                            // shares the bottom edge only
        {{3, 3, 2, 2}, 0.04f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.head.toString());
        float flip = 1.0f;
        EXPECT_FLOAT_EQ(calculation.calClockIou(Point{0, 0, 0.0}, identityGrid(10), {c.head}, flip), c.share);
        EXPECT_FLOAT_EQ(flip, 1.0f);  // style 12 has no flipped layout
    }
    float flip = 1.0f;
    EXPECT_FLOAT_EQ(calculation.calClockIou(Point{0, 0, 0.0}, identityGrid(10), {}, flip), 0.0f);
}

}  // namespace
