/*
 * Checks the grid arithmetic of AestheticTimeUtils: rectangles scaled from layout parts, the cell
 * span of a clock style, the rows added for components, the steps a span can take in an area, and
 * the region a cell falls in. Expected values are written out by hand, so a change in rounding or
 * slot order fails a comparison. Some tests pass the same vector or point to a second call, so the
 * order of those calls matters. The log check relies on the reset that ClockTest does before the
 * test body.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"

namespace {

using clock_test::clockOfStyle;
using clock_test::ClockTest;
using clock_test::shownPart;

bool sameRect(const Rect &a, const Rect &b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

using ClockGridGeometryTest = ClockTest;

TEST_F(ClockGridGeometryTest, ClockRectScalesTheLayoutDownToWholeCells) {
    const ClockLayout part = shownPart(10, 20, 30, 40);
    // The origin is added after scaling: x = 5 + 10 * 0.5 = 10 and y = 7 + 20 * 0.25 = 12. The
    // base size of 0 x 0 plays no part in the result.
    const Rect rect = AestheticTimeUtils::calClockRect(Rect{5, 7, 0, 0}, part, 0.5f, 0.25f);
    EXPECT_TRUE(sameRect(rect, Rect{10, 12, 15, 10})) << rect.toString();
    // Floors, also below zero.
    const Rect negative = AestheticTimeUtils::calClockRect(Rect{}, shownPart(-3, 3, 3, 3), 0.5f, 0.5f);
    // -3 * 0.5 = -1.5 must give -2, where a plain integer cast would give -1; 1.5 gives 1.
    EXPECT_TRUE(sameRect(negative, Rect{-2, 1, 1, 1})) << negative.toString();
    ClockLayout hidden = part;
    hidden.isShow = false;
    // A hidden part loses the base origin too: the result is 0, 0 and not 5, 7.
    EXPECT_TRUE(sameRect(AestheticTimeUtils::calClockRect(Rect{5, 7, 0, 0}, hidden, 1.0f, 1.0f), Rect{}));
    // A scale that is not finite gives sizes of 0 instead of undefined conversions.
    const float infinite = std::numeric_limits<float>::infinity();
    const Rect broken = AestheticTimeUtils::calClockRect(Rect{}, part, infinite, infinite);
    EXPECT_EQ(broken.width, 0);
    EXPECT_EQ(broken.height, 0);
}

TEST_F(ClockGridGeometryTest, AllClockRectAlwaysGivesEightRectanglesInPartOrder) {
    Clock clock = clockOfStyle(11);
    clock.hourConf0 = shownPart(0, 0, 1, 1);
    clock.hourConf1 = shownPart(1, 0, 1, 1);
    clock.minuteConf0 = shownPart(2, 0, 1, 1);
    clock.minuteConf1 = shownPart(3, 0, 1, 1);
    clock.separatorConf = shownPart(9, 9, 9, 9);  // not one of the eight
    // Starts with three stale entries, so the call has to replace the contents and not append to
    // them.
    std::vector<Rect> rects(3, Rect{1, 1, 1, 1});
    AestheticTimeUtils::calAllClockRect(Rect{100, 0, 0, 0}, clock, 10.0f, 10.0f, rects);
    // Stops the test on a wrong size, because the loops below index up to 7.
    ASSERT_EQ(rects.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(sameRect(rects[i], Rect{100 + 10 * i, 0, 10, 10})) << i;
    }
    // Slots 4 to 7 belong to parts this test has not set, and the separator's 9, 9 must not turn
    // up in them.
    for (int i = 4; i < 8; ++i) {
        EXPECT_TRUE(sameRect(rects[i], Rect{})) << i;
    }
    clock.signConf = shownPart(0, 1, 2, 1);
    AestheticTimeUtils::calAllClockRect(Rect{}, clock, 1.0f, 1.0f, rects);
    // The sign takes the last slot. The vector still held eight entries, so appending would leave
    // the old empty rectangle here.
    EXPECT_TRUE(sameRect(rects[7], Rect{0, 1, 2, 1}));
}

TEST_F(ClockGridGeometryTest, StylesSpanTheirGridCells) {
    struct Case {
        int32_t style;
        bool tall;
        int32_t columns;
        int32_t rows;
    } cases[] = {
        {10, false, 2, 4}, {17, true, 2, 6},  {11, false, 4, 2}, {13, true, 4, 3}, {14, false, 4, 3},
        {15, true, 4, 4},  {16, false, 4, 4}, {16, true, 4, 5},  {18, true, 4, 2}, {200, true, 4, 2},
    };
    for (const Case &c : cases) {
        // The span comes back as x = columns and y = rows. The tall flag can change it for one
        // style: 16 goes from 4 rows to 5.
        const Point span = AestheticTimeUtils::getTimeTypeInfo(c.style, c.tall);
        EXPECT_EQ(span.x, c.columns) << c.style;
        EXPECT_EQ(span.y, c.rows) << c.style;
    }
}

TEST_F(ClockGridGeometryTest, ComponentsAddRowsBelowTheClock) {
    Point wide{4, 2, 0.0};
    // Changes the span in place: a 4-column span gains one row, a 2-column span gains two.
    AestheticTimeUtils::getComponentsTypeInfo(wide, true);
    EXPECT_EQ(wide.y, 3);
    Point narrow{2, 4, 0.0};
    AestheticTimeUtils::getComponentsTypeInfo(narrow, true);
    EXPECT_EQ(narrow.y, 6);
    AestheticTimeUtils::getComponentsTypeInfo(narrow, false);
    // Still 6 from the call before, since the false flag adds nothing.
    EXPECT_EQ(narrow.y, 6);

    const Rect clockRect{10, 20, 200, 100};
    // The strip sits inside the clock rectangle, against its bottom edge at 20 + 100 = 120. Four
    // columns give 4 * 50 = 200 wide and one row of 30, so y = 90; two columns give 100 wide and
    // two rows, so y = 60.
    EXPECT_TRUE(sameRect(AestheticTimeUtils::calComponentsRect(true, clockRect, 50, 30, Point{4, 2, 0.0}),
                         Rect{10, 90, 200, 30}));
    EXPECT_TRUE(sameRect(AestheticTimeUtils::calComponentsRect(true, clockRect, 50, 30, Point{2, 4, 0.0}),
                         Rect{10, 60, 100, 60}));
    EXPECT_TRUE(sameRect(AestheticTimeUtils::calComponentsRect(false, clockRect, 50, 30, Point{4, 2, 0.0}), Rect{}));
}

TEST_F(ClockGridGeometryTest, TimeSizeCountsTheStepsOfASpanInTheArea) {
    AestheticTimeInfo info;
    info.areaRect = Rect{0, 0, 1000, 600};
    info.unitWidth = 100;
    info.unitHeight = 100;
    Point steps = AestheticTimeUtils::getTimeSizeInfo(Point{4, 2, 0.0}, info);
    // Steps are cells - span + 1: 10 - 4 + 1 = 7 across and 6 - 2 + 1 = 5 down.
    EXPECT_EQ(steps.x, 7);
    EXPECT_EQ(steps.y, 5);
    // A zero unit fits no cell.
    info.unitWidth = 0;
    steps = AestheticTimeUtils::getTimeSizeInfo(Point{4, 2, 0.0}, info);
    // With 0 cells the same formula gives 0 - 4 + 1 = -3, so callers can receive a negative count;
    // the other axis is still computed.
    EXPECT_EQ(steps.x, -3);
    EXPECT_EQ(steps.y, 5);
    EXPECT_TRUE(clock_test::hasLineStartingWith("AestheticTimeUtils getTimeSizeInfo invalid unit"));
}

TEST_F(ClockGridGeometryTest, PositionRegionsSplitColumnsAroundTheCentreAndRowsInThirds) {
    // The second argument is the centre column: only that column is region 1, with 0 to its left
    // and 2 to its right.
    EXPECT_EQ(AestheticTimeUtils::setPostionX(2, 3), 0);
    EXPECT_EQ(AestheticTimeUtils::setPostionX(3, 3), 1);
    EXPECT_EQ(AestheticTimeUtils::setPostionX(4, 3), 2);
    // Runs of 3q + r rows, q = 2: the region of each row.
    struct Case {
        int32_t remainder;
        // One spare row goes to the middle region (2, 3, 2); two spare rows go to the outer ones
        // (3, 2, 3).
        std::vector<int32_t> regions;
    } cases[] = {
        {0, {0, 0, 1, 1, 2, 2}},
        {1, {0, 0, 1, 1, 1, 2, 2}},
        {2, {0, 0, 0, 1, 1, 2, 2, 2}},
    };
    for (const Case &c : cases) {
        for (size_t row = 0; row < c.regions.size(); ++row) {
            EXPECT_EQ(AestheticTimeUtils::setPostionY(static_cast<int32_t>(row), 2, c.remainder), c.regions[row])
                << "remainder " << c.remainder << " row " << row;
        }
    }
}

}  // namespace
