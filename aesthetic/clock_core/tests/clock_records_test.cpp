/*
 * Pins down the clock records as plain values: their defaults, the preferred cells that a style
 * derives from its grid size, and the exact text a mark logs. The first two tests only build
 * records and read their fields. The last one goes through the log: print writes lines, and the
 * test reads them back from the capture that ClockTest resets, so it can demand an exact number of
 * lines.
 */
#include "aesthetic/clock_core/clock_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"

namespace {

using clock_test::ClockTest;
using clock_test::countLines;

using ClockRecordsTest = ClockTest;

TEST_F(ClockRecordsTest, DefaultsAreTheNeutralValues) {
    const AestheticTimeResult result;
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(result.timeType, 11);
    EXPECT_EQ(result.variableClock.type, 450);
    EXPECT_EQ(result.variableClock.zIndex[4], -1);
    EXPECT_EQ(result.resultKind, -1);

    const EachClockEachPositionInfo cell;
    for (float measure :
         {cell.iou, cell.overlap, cell.flipIou, cell.flipBodyIou, cell.flipOverlap, cell.bodyIou, cell.signOverlap,
          cell.meshIou, cell.usefulMeshIou, cell.meshBodyIou, cell.coverageRatio, cell.allOverlap}) {
        EXPECT_FLOAT_EQ(measure, 1.0f);
    }
    const ClockMarkInfo mark;
    // Coverage starts at 100 while the overlap below starts at 1, so the two are on different
    // scales.
    EXPECT_FLOAT_EQ(mark.minCoverage, 100.0f);
    EXPECT_FLOAT_EQ(mark.minProtectedOverlap, 1.0f);
    const BalanceInfo balance;
    // The overall position starts at 0 but both axis positions start at 1, so zeroing this record
    // would not restore its defaults.
    EXPECT_EQ(balance.position, 0);
    EXPECT_EQ(balance.xPosition, 1);
    EXPECT_EQ(balance.yPosition, 1);
}

TEST_F(ClockRecordsTest, PreferredLocationsOfAGrid) {
    EachClockAllPositionInfo style;
    style.setPreferredLocations(5, 3);
    // Turns points into pairs, which compare and print directly in EXPECT_EQ; the third component
    // of a point is left out of the comparison.
    auto cells = [](const std::vector<Point> &list) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const Point &p : list) {
            out.emplace_back(p.x, p.y);
        }
        return out;
    };
    using Cells = std::vector<std::pair<int32_t, int32_t>>;
    // Left and right hold the corner rows 0 and 3 - 1 = 2, the middle column is 5 / 2 = 2, and row
    // 1 appears in no list. The order within a list is checked as well.
    EXPECT_EQ(cells(style.leftLocations), (Cells{{0, 0}, {0, 2}}));
    EXPECT_EQ(cells(style.rightLocations), (Cells{{4, 0}, {4, 2}}));
    EXPECT_EQ(cells(style.midLocations), (Cells{{2, 0}, {2, 2}}));
    EXPECT_EQ(cells(style.bottomLocations), (Cells{{0, 2}, {2, 2}, {4, 2}}));
    EXPECT_EQ(cells(style.topLocations), (Cells{{0, 0}, {2, 0}, {4, 0}}));

    // One column and one row: every preferred cell is (0, 0); so is a grid with no steps.
    for (int32_t side : {1, 0}) {
        EachClockAllPositionInfo single;
        single.setPreferredLocations(side, side);
        for (const auto *list : {&single.leftLocations, &single.rightLocations, &single.midLocations,
                                 &single.bottomLocations, &single.topLocations}) {
            // An empty list would let the loop below pass without checking a cell. How many times
            // (0, 0) is repeated is left open.
            ASSERT_FALSE(list->empty());
            for (const Point &p : *list) {
                // For side 0 the last index would be -1, so this also demands that it is held at
                // 0.
                EXPECT_EQ(p.x, 0);
                EXPECT_EQ(p.y, 0);
            }
        }
    }
}

TEST_F(ClockRecordsTest, MarkPrintsOneLinePerMeasure) {
    ClockMarkInfo mark;
    mark.minIou = 0.25f;
    mark.minIouCoord = Point{1, 2, 0.0};
    mark.minIouType = 13;
    mark.minCoverageCoord = Point{3, 4, 0.0};
    // Only the coordinate and type of the coverage are set; its value stays at the default 100,
    // which the last line must show.
    mark.minCoverageType = 201;
    mark.print("calAllClockInfo: type: 13");
    const auto texts = clock_test::logTexts(LOG_INFO);
    // Stops here on a wrong count, since the texts are then indexed from 0 to 4.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "ClockMark name: calAllClockInfo: type: 13, minIou: 0.250000, coord 1, 2, clockType: 13");
    EXPECT_EQ(texts[1], "ClockMark name: calAllClockInfo: type: 13, minOverlap: 1.000000, coord 0, 0, clockType: 0");
    EXPECT_EQ(texts[2], "ClockMark name: calAllClockInfo: type: 13, minBodyIou: 1.000000, coord 0, 0, clockType: 0");
    EXPECT_EQ(texts[3],
              "ClockMark name: calAllClockInfo: type: 13, minProtectedOverlap: 1.000000, coord 0, 0, clockType: 0");
    // The whole text is compared: this line has no colon after minCoverage, unlike the four before
    // it.
    EXPECT_EQ(texts[4],
              "ClockMark name: calAllClockInfo: type: 13, minCoverage 100.000000, coord 3, 4, clockType: 201");
}

}  // namespace
