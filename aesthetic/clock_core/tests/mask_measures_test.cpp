/*
 * Checks the measures that tell how much of a clock rectangle lies on a subject in a byte mask,
 * and one that compares clock rectangles with target rectangles. Single-rectangle measures come
 * first; the clock-level ones combine several parts and an extra rectangle, by maximum or by area
 * weight. Overlap measures give 1.0, the worst value, when a rectangle leaves the mask, while
 * rectangles without area add nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/geometry.h"

namespace {

using clock_test::ClockTest;
using clock_test::countLines;
using clock_test::fill;
using clock_test::fillCells;
using clock_test::logTexts;

const Point kMask{kMaskSide, kMaskSide, 0.0};

class MaskMeasuresTest : public ClockTest {
protected:
    Mask mask = MakeMask();
};

TEST_F(MaskMeasuresTest, CheckOverlapGivesTheWorstValueForRectanglesLeavingTheMaskWithoutLogging) {
    // The whole mask is subject, so a result of 0.0 comes from a rectangle without area and not
    // from blank cells.
    fill(mask, Rect{0, 0, 512, 512});
    struct Case {
        Rect rect;
        Point size;
        float expected;
    } cases[] = {
        {{500, 0, 20, 10}, kMask, 1.0f},   // x + width beyond 512
        {{0, 505, 10, 10}, kMask, 1.0f},   // y + height beyond 512
        {{-1, 0, 10, 10}, kMask, 1.0f},    // negative start
        {{0, -3, 10, 10}, kMask, 1.0f},    // negative start
        {{0, 0, 10, 10}, {0, 512}, 1.0f},  // no mask columns
        {{0, 0, 10, 10}, {512, 0}, 1.0f},  // no mask rows
        {{0, 0, 10, 0}, kMask, 0.0f},      // no rows
        {{0, 0, 0, 10}, kMask, 0.0f},      // no cells
        {{0, 0, 512, 512}, kMask, 1.0f},
    };
    for (const Case &c : cases) {
        EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlap(mask.data(), c.rect, c.size), c.expected) << c.rect.toString();
    }
    EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlap(nullptr, Rect{0, 0, 4, 4}, kMask), 1.0f);
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(MaskMeasuresTest, CheckOverlapIsTheShareOfNonZeroCells) {
    const Rect rect{100, 200, 10, 10};
    fillCells(mask, rect, 30, 1);  // any non-zero byte is subject
    EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlap(mask.data(), rect, kMask), 0.3f);
    // A smaller mask of 20 x 20 cells with its own stride.
    std::vector<uint8_t> small(400, 0);
    for (int i = 0; i < 20; ++i) {
        small[static_cast<size_t>(i) * 20 + 19] = 9;  // last column
    }
    // The row stride comes from the size passed in. The 10 x 20 rectangle meets the marked column
    // in 20 of 200 cells, or .1; a stride of 512 would read past the 400 bytes.
    EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlap(small.data(), Rect{10, 0, 10, 20}, Point{20, 20, 0.0}), 0.1f);
}

TEST_F(MaskMeasuresTest, PurityCutsSmallSharesAndFoldsLargeOnes) {
    const Rect rect{0, 0, 10, 10};
    // Shares under .1 become 0 and shares over .5 become 1.01 minus the share, while exactly .1
    // and .5 are kept. A full rectangle gives .01, which still differs from the 0 of a blank one.
    struct Case {
        int32_t filled;
        float expected;
    } cases[] = {{30, 0.3f}, {60, 1.01f - 0.6f}, {5, 0.0f}, {10, 0.1f}, {50, 0.5f}, {100, 1.01f - 1.0f}, {0, 0.0f}};
    for (const Case &c : cases) {
        Mask m = MakeMask();
        fillCells(m, rect, c.filled);
        EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlapPurity(m.data(), rect, kMask), c.expected) << c.filled;
    }
    EXPECT_NEAR(1.01f - 0.6f, 0.41f, 1e-6f);
}

// The mask stays blank, so a measured rectangle would give 0, and 1.0 shows that the read was
// refused. Four table cases and the null mask make the five log lines expected from each function.
TEST_F(MaskMeasuresTest, PurityAndByHeightRefuseToReadOutsideTheMask) {
    struct Case {
        Rect rect;
        Point size;
    } cases[] = {
        {{0, 510, 10, 5}, kMask},  // rows past the last one
        {{-5, 0, 10, 5}, kMask},   // cells before the first one
        {{0, -1, 10, 5}, kMask},
        {{0, 0, 10, 5}, {0, 0}},  // a mask of no cells
    };
    for (const Case &c : cases) {
        EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlapPurity(mask.data(), c.rect, c.size), 1.0f) << c.rect.toString();
        EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlapByHeight(mask.data(), c.rect, c.size), 1.0f)
            << c.rect.toString();
    }
    EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlapPurity(nullptr, Rect{0, 0, 4, 4}, kMask), 1.0f);
    EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlapByHeight(nullptr, Rect{0, 0, 4, 4}, kMask), 1.0f);
    EXPECT_EQ(countLines("AestheticTimeUtils checkOverlapPurity error ,index > length"), 5u);
    EXPECT_EQ(countLines("AestheticTimeUtils checkOverlapByHeight error ,index > length"), 5u);
}

// Rows count, not the subject's width: the share is the distance from the first subject row to the
// rectangle's end, divided by its height. For rows 2 to 11 and a first row of 5 that is (12 - 5) /
// 10 = .7. A first row of 0 gives 0, even when it is the rectangle's top row.
TEST_F(MaskMeasuresTest, ByHeightIsTheShareFromTheFirstSubjectRowDown) {
    struct Case {
        Rect subject;
        Rect rect;
        float expected;
    } cases[] = {
        {{3, 0, 2, 4}, {0, 0, 10, 10}, 0.0f},    // the subject reaches mask row 0
        {{3, 5, 2, 4}, {0, 2, 10, 10}, 0.7f},    // first subject row 5: rows 5..11 of 2..11
        {{3, 2, 2, 4}, {0, 2, 10, 10}, 1.0f},    // from the top row down
        {{300, 5, 2, 4}, {0, 2, 10, 10}, 0.0f},  // no subject inside
        {{3, 5, 2, 4}, {0, 2, 10, 0}, 0.0f},     // no rows
        {{3, 5, 2, 4}, {0, 2, 0, 10}, 0.0f},     // no columns
    };
    for (const Case &c : cases) {
        Mask m = MakeMask();
        fill(m, c.subject);
        EXPECT_FLOAT_EQ(AestheticTimeUtils::checkOverlapByHeight(m.data(), c.rect, kMask), c.expected)
            << c.rect.toString();
    }
}

// Rows are scanned before columns, so (40, 30) wins over (20, 31), which lies further left. A
// search without a hit returns x + width and y + height of the rectangle, as does a null mask: {1,
// 2, 3, 4} gives (4, 6).
TEST_F(MaskMeasuresTest, FindMaxHeightPointIsTheFirstSubjectCellInRowOrder) {
    fill(mask, Rect{40, 30, 5, 5});
    fill(mask, Rect{20, 31, 5, 5});
    const Point found = AestheticTimeUtils::findMaxHeightPoint(mask.data(), Rect{0, 0, 100, 100}, kMask);
    EXPECT_EQ(found.x, 40);
    EXPECT_EQ(found.y, 30);
    const Point none = AestheticTimeUtils::findMaxHeightPoint(mask.data(), Rect{0, 0, 10, 20}, kMask);
    EXPECT_EQ(none.x, 10);
    EXPECT_EQ(none.y, 20);
    // A rectangle reaching past the mask is searched only where the mask is.
    fill(mask, Rect{511, 511, 1, 1});
    const Point corner = AestheticTimeUtils::findMaxHeightPoint(mask.data(), Rect{500, 500, 100, 100}, kMask);
    EXPECT_EQ(corner.x, 511);
    EXPECT_EQ(corner.y, 511);
    const Point noMask = AestheticTimeUtils::findMaxHeightPoint(nullptr, Rect{1, 2, 3, 4}, kMask);
    EXPECT_EQ(noMask.x, 4);
    EXPECT_EQ(noMask.y, 6);
}

// Shares are compared, not added: .2 and the extra rectangle's .7 give .7. An empty rectangle
// contributes 0, but one part that leaves the mask raises the whole clock to 1.0.
TEST_F(MaskMeasuresTest, ClockOverlapIsTheLargestOverPartsAndExtra) {
    fillCells(mask, Rect{0, 0, 10, 10}, 20);
    fillCells(mask, Rect{100, 0, 10, 10}, 70);
    const std::vector<Rect> parts = {{0, 0, 10, 10}, {200, 0, 10, 10}, {}};
    EXPECT_FLOAT_EQ(AestheticTimeUtils::calClockOverlap(mask.data(), parts, Rect{}), 0.2f);
    EXPECT_FLOAT_EQ(AestheticTimeUtils::calClockOverlap(mask.data(), parts, Rect{100, 0, 10, 10}), 0.7f);
    EXPECT_FLOAT_EQ(AestheticTimeUtils::calClockOverlap(mask.data(), {}, Rect{}), 0.0f);
    EXPECT_FLOAT_EQ(AestheticTimeUtils::calClockOverlap(mask.data(), {{505, 0, 10, 10}}, Rect{}), 1.0f);
}

TEST_F(MaskMeasuresTest, ClockOverlapPurityWeighsPartsByArea) {
    // 20 of 100 cells and 70 of 400 cells: 90 / 500 = 0.18.
    fillCells(mask, Rect{0, 0, 10, 10}, 20);
    fillCells(mask, Rect{100, 0, 20, 20}, 70);
    const std::vector<Rect> parts = {{0, 0, 10, 10}, {}};
    EXPECT_FLOAT_EQ(AestheticTimeUtils::calClockOverlapPurity(mask.data(), parts, Rect{100, 0, 20, 20}), 0.18f);
    // Above half the share folds: 70 of 100 gives 1.01 - 0.7.
    Mask dense = MakeMask();
    fillCells(dense, Rect{0, 0, 10, 10}, 70);
    EXPECT_FLOAT_EQ(AestheticTimeUtils::calClockOverlapPurity(dense.data(), {{0, 0, 10, 10}}, Rect{}), 1.01f - 0.7f);
    // Below a tenth it counts as none, and without area there is nothing to weigh.
    EXPECT_FLOAT_EQ(AestheticTimeUtils::calClockOverlapPurity(mask.data(), {{0, 0, 100, 10}}, Rect{}), 0.0f);
    EXPECT_FLOAT_EQ(AestheticTimeUtils::calClockOverlapPurity(mask.data(), {{}, {}}, Rect{}), 0.0f);
}

// The divisor is the area of the part alone, not of a union. The part at x 90 to 110 shares 10 x
// 10 with the first head, 100 / 200 = .5, and the one at (325, 325) shares 25 x 25 of 2500 with
// the second, or .25.
TEST_F(MaskMeasuresTest, ClockIouIsTheLargestShareOfAPartCoveredByATarget) {
    const std::vector<Rect> heads = {{0, 0, 100, 100}, {300, 300, 50, 50}};
    struct Case {
        std::vector<Rect> targets;
        std::vector<Rect> parts;
        Rect extra;
        float expected;
    } cases[] = {
        {heads, {{10, 10, 20, 20}}, {}, 1.0f},  // part inside a head
        {{}, {{10, 10, 20, 20}}, {}, 0.0f},     // no targets
        {heads, {{100, 0, 20, 20}}, {}, 0.0f},  // shared edge only
        {heads, {{90, 0, 20, 10}}, {}, 0.5f},   // half of the part
        {heads, {{200, 200, 10, 10}, {325, 325, 50, 50}}, {}, 0.25f},
        {heads, {{200, 200, 10, 10}}, {340, 300, 20, 10}, 0.5f},  // the extra rectangle counts too
        {heads, {{0, 0, 0, 0}}, {}, 0.0f},                        // parts without area are skipped
    };
    for (const Case &c : cases) {
        EXPECT_FLOAT_EQ(AestheticTimeUtils::calClockIou(c.targets, c.parts, c.extra), c.expected);
    }
}

}  // namespace
