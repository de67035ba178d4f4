/*
 * Turns subject bytes painted into a mask into one of nine positions and a cell of a 3 x 3 grid,
 * and checks the result. The first tests run the whole calculation: a crop in image pixels is
 * mapped onto the mask, the sides are weighed, and bad input falls back to the centre. The later
 * ones take single steps apart: clamping, relative difference, position decision and grid cell.
 * The last two cover the location flag and the list of preferable cells.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::ClockTest;
using clock_test::countLines;
using clock_test::fill;

// GoogleTest builds a new fixture object for each test, so bytes painted by one test never reach
// the next.
class CompositionBalanceTest : public ClockTest {
protected:
    Mask mask = MakeMask();

    // Runs the calculation on the fixture's current mask, so a test paints first and calls this
    // afterwards.
    BalanceInfo balance(Rect crop, Point image, bool subjectOnly = false) {
        BalanceCompositionParams params;
        params.mask = mask.data();
        params.cropRect = crop;
        params.pixelMapInfo = image;
        params.subjectOnly = subjectOnly;
        // Column and row 7 lie outside the 0 to 2 grid, so a call that leaves the result unwritten
        // fails the comparison.
        BalanceInfo info{7, 7, 7};
        AestheticTimeUtilsEX::calCompositionBalance(params, &info);
        return info;
    }
};

// Uses EXPECT rather than ASSERT, so one wrong value does not hide the other two.
void expectBalance(const BalanceInfo &info, int32_t position, int32_t x, int32_t y) {
    EXPECT_EQ(info.position, position);
    EXPECT_EQ(info.xPosition, x);
    EXPECT_EQ(info.yPosition, y);
}

// Twice the side of the 512-cell mask: image pixel 512 is mask column 256, so a result that
// skipped the scaling would differ.
const Point kSquareImage{1024, 1024, 0.0};
const Rect kWholeImage{0, 0, 1024, 1024};

TEST_F(CompositionBalanceTest, AllBackgroundIsCentredWithAndWithoutSubjectOnly) {
    expectBalance(balance(kWholeImage, kSquareImage), POSITION_CENTER, 1, 1);
    // With no subject at all, weighing the subject alone has nothing to compare and must still
    // give the centre.
    expectBalance(balance(kWholeImage, kSquareImage, true), POSITION_CENTER, 1, 1);
    // Subject bytes start at 129: 128 is background.
    fill(mask, Rect{0, 0, 170, 512}, 128);
    expectBalance(balance(kWholeImage, kSquareImage), POSITION_CENTER, 1, 1);
}

TEST_F(CompositionBalanceTest, SubjectOnTheLeftPutsTheBalanceLeft) {
    // 129 is the lowest byte that counts as subject; the 170 columns are about the left third of
    // the mask.
    fill(mask, Rect{0, 0, 170, 512}, 129);
    const BalanceInfo info = balance(kWholeImage, kSquareImage);
    EXPECT_EQ(info.xPosition, 0);
    // The column is the point here, so each of the three left positions is accepted.
    EXPECT_TRUE(info.position == POSITION_LEFT_MIDDLE || info.position == POSITION_LEFT_TOP ||
                info.position == POSITION_LEFT_BOTTOM)
        << info.position;
    EXPECT_TRUE(clock_test::hasLineStartingWith("AestheticTimeUtil, calBalance Weights: L="));
    // A negative H means the left side weighs more, the same sign that determinePosition reads as
    // left.
    EXPECT_TRUE(clock_test::hasLineStartingWith("AestheticTimeUtil, calBalance Balance: H=-"));
}

TEST_F(CompositionBalanceTest, SubjectInACornerAndTheCropDecide) {
    // A subject in the top right quarter of the mask.
    fill(mask, Rect{256, 0, 256, 256}, 255);
    expectBalance(balance(kWholeImage, kSquareImage), POSITION_RIGHT_TOP, 2, 0);
    // The same subject as seen by a crop of the image's right half, in image pixels.
    const BalanceInfo half = balance(Rect{512, 0, 512, 1024}, kSquareImage);
    // The crop maps to mask columns 256 to 511, where the subject fills the upper half from side
    // to side. Only the row is therefore asserted.
    EXPECT_EQ(half.yPosition, 0);
    // A large subject filling the bottom of the mask is weighed by itself.
    Mask bottom = MakeMask();
    // Swapping in an empty mask removes the corner subject, which would otherwise be weighed
    // together with the bottom one.
    mask.swap(bottom);
    fill(mask, Rect{0, 256, 512, 256}, 200);
    expectBalance(balance(kWholeImage, kSquareImage, true), POSITION_CENTER_BOTTOM, 1, 2);
}

TEST_F(CompositionBalanceTest, InvalidInputsGiveTheCentreWithTheirErrorLine) {
    expectBalance(balance(kWholeImage, Point{0, 2720, 0.0}), POSITION_CENTER, 1, 1);
    EXPECT_EQ(countLines("AestheticTimeUtilsEX, checkBalanceInputs invalid pixelMapInfo: (0,2720)"), 1u);
    // Counted before the next failing call, which could log the same line again.
    EXPECT_EQ(countLines("AestheticTimeUtil, calBalance checkBalanceInputs invalid"), 1u);

    expectBalance(balance(Rect{0, 0, 0, 10}, kSquareImage), POSITION_CENTER, 1, 1);
    EXPECT_EQ(countLines("AestheticTimeUtilsEX, checkBalanceInputs invalid cropRect: Rect(0, 0, 0, 10)"), 1u);

    // A crop beyond the right edge of the image maps beyond the mask.
    expectBalance(balance(Rect{1100, 0, 200, 1024}, kSquareImage), POSITION_CENTER, 1, 1);
    // The left edge maps to 1100 * 0.5 = 550, past the last mask column 511. The line shows the
    // crop in image pixels, not the mapped one.
    EXPECT_EQ(countLines("AestheticTimeUtil, calBalance checkBounds invalid, with rect: Rect(1100, 0, 200, 1024)"), 1u);

    BalanceCompositionParams noMask;
    noMask.cropRect = kWholeImage;
    noMask.pixelMapInfo = kSquareImage;
    // Starts as position 5 in cell (0, 0), a corner, so the centre can only come from the failing
    // call itself.
    BalanceInfo info{5, 0, 0};
    AestheticTimeUtilsEX::calCompositionBalance(noMask, &info);
    expectBalance(info, POSITION_CENTER, 1, 1);
    EXPECT_EQ(countLines("AestheticTimeUtilsEX, checkBalanceInputs params.mask is null"), 1u);
    // The mask is missing here too, yet the line expected next is the one about balanceInfo.
    AestheticTimeUtilsEX::calCompositionBalance(noMask, nullptr);
    EXPECT_EQ(countLines("AestheticTimeUtilsEX, checkBalanceInputs balanceInfo is null"), 1u);
}

// A 1 x 1 image gives a scale of 512, so the left edge becomes -2000000000 * 512, far below the
// int32_t range. The test only asks for a column that is still on the grid.
TEST_F(CompositionBalanceTest, HugeCropsSaturateInsteadOfOverflowing) {
    fill(mask, Rect{0, 0, 100, 512}, 255);
    const BalanceInfo info = balance(Rect{-2000000000, -2000000000, 2147483647, 2147483647}, Point{1, 1, 0.0});
    EXPECT_GE(info.xPosition, 0);
    EXPECT_LE(info.xPosition, 2);
}

TEST_F(CompositionBalanceTest, BoundsClampToTheMask) {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    // The right edge is -10 + 600 = 590 and is cut to 512; the bottom is 20 + 100 = 120 and stays.
    // Right and bottom are exclusive.
    EXPECT_TRUE(AestheticTimeUtilsEX::checkBounds(Rect{-10, 20, 600, 100}, left, top, right, bottom));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(top, 20);
    EXPECT_EQ(right, 512);
    EXPECT_EQ(bottom, 120);
    // A rectangle starting at column 512 has no cell in the mask, and one ending at row -20 + 20 =
    // 0 has none either. Both are refused rather than clamped to an empty range.
    EXPECT_FALSE(AestheticTimeUtilsEX::checkBounds(Rect{512, 0, 10, 10}, left, top, right, bottom));
    EXPECT_FALSE(AestheticTimeUtilsEX::checkBounds(Rect{0, -20, 10, 20}, left, top, right, bottom));
}

// The difference is divided by the larger value: (75 - 100) / 100 = -0.25. Two zeros give 0
// instead of a division by zero.
TEST_F(CompositionBalanceTest, BmValueIsTheClampedRelativeDifference) {
    EXPECT_FLOAT_EQ(AestheticTimeUtilsEX::calBMValue(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(AestheticTimeUtilsEX::calBMValue(100, 0), 1.0f);
    EXPECT_FLOAT_EQ(AestheticTimeUtilsEX::calBMValue(0, 100), -1.0f);
    EXPECT_FLOAT_EQ(AestheticTimeUtilsEX::calBMValue(75, 100), -0.25f);
    // Both weights are beyond int32_t, so narrowing them on the way would change the result.
    EXPECT_FLOAT_EQ(AestheticTimeUtilsEX::calBMValue(6000000000, 3000000000), 0.5f);
}

// The limits are 0.28 for h and 0.3 for v. A corner needs both exceeded, an edge needs one reached
// while the other is not exceeded. At (-0.28, 0.3) both edges fit and the left one wins; at
// (-0.28, 0.31) v is too large for the left edge, so the top takes it.
TEST_F(CompositionBalanceTest, PositionDecisionTableWithStrictCornersAndInclusiveEdges) {
    struct Case {
        float h;
        float v;
        Position expected;
    } cases[] = {
        {-0.5f, 0.5f, POSITION_LEFT_TOP},      {0.5f, 0.5f, POSITION_RIGHT_TOP},
        {-0.5f, -0.5f, POSITION_LEFT_BOTTOM},  {0.5f, -0.5f, POSITION_RIGHT_BOTTOM},
        {-0.28f, 0.3f, POSITION_LEFT_MIDDLE},  {-0.29f, 0.3f, POSITION_LEFT_MIDDLE},
        {0.28f, -0.3f, POSITION_RIGHT_MIDDLE}, {-0.28f, 0.31f, POSITION_CENTER_TOP},
        {0.0f, 0.3f, POSITION_CENTER_TOP},     {0.28f, -0.31f, POSITION_CENTER_BOTTOM},
        {0.27f, 0.29f, POSITION_CENTER},       {0.0f, 0.0f, POSITION_CENTER},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AestheticTimeUtilsEX::determinePosition(c.h, c.v), c.expected) << c.h << ", " << c.v;
    }
    // Each helper answers the centre when its own rule does not match: h is exactly on the limit
    // here, and in the next line v is too large for an edge.
    EXPECT_EQ(AestheticTimeUtilsEX::checkCornerPosition(-0.28f, 0.5f), POSITION_CENTER);
    EXPECT_EQ(AestheticTimeUtilsEX::checkEdgePosition(-0.5f, 0.5f), POSITION_CENTER);
}

TEST_F(CompositionBalanceTest, PositionsHaveTheirGridCells) {
    // Indexed by the number of the position, with y growing downwards. Renumbering the positions
    // means reordering these rows.
    const int32_t expected[][2] = {{1, 1}, {1, 0}, {1, 2}, {0, 1}, {2, 1}, {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    for (int32_t position = 0; position < 9; ++position) {
        int32_t x = -1;
        int32_t y = -1;
        AestheticTimeUtilsEX::getPositionCoordinates(position, x, y);
        EXPECT_EQ(x, expected[position][0]) << position;
        EXPECT_EQ(y, expected[position][1]) << position;
    }
    // Numbers just outside 0 to 8, and one far away, get the centre cell.
    for (int32_t outside : {9, -1, 100}) {
        int32_t x = -1;
        int32_t y = -1;
        AestheticTimeUtilsEX::getPositionCoordinates(outside, x, y);
        EXPECT_EQ(x, 1);
        EXPECT_EQ(y, 1);
    }
}

TEST_F(CompositionBalanceTest, LocationFollowsTheBalanceOnlyWhenCentred) {
    auto data = std::make_unique<AestheticCompositionData>();
    BalanceInfo info{POSITION_LEFT_MIDDLE, 0, 1};
    AestheticTimeUtilsEX::fixLocationBalance(&info, data.get());
    EXPECT_EQ(data->location, 0);
    // Column 2 would be a valid location, but the first call has already moved it away from 1, so
    // it stays 0.
    info.xPosition = 2;
    AestheticTimeUtilsEX::fixLocationBalance(&info, data.get());
    EXPECT_EQ(data->location, 0);  // no longer centred
    data->location = 1;
    // Location is centred again, so this time it is the column outside 0 to 2 that prevents the
    // change.
    info.xPosition = 5;
    AestheticTimeUtilsEX::fixLocationBalance(&info, data.get());
    EXPECT_EQ(data->location, 1);
}

// For 5 columns and 4 rows the last cell is (4, 3), and the middle is 5 / 2 = 2 and 4 / 2 = 2.
// Cells come column by column, top to bottom.
TEST_F(CompositionBalanceTest, PreferableLocationsAreCornersAndTheMiddleColumn) {
    const auto cells = AestheticTimeUtilsEX::getPreferableLocation(5, 4);
    const int32_t expected[][2] = {{0, 0}, {0, 3}, {2, 0}, {2, 2}, {2, 3}, {4, 0}, {4, 3}};
    ASSERT_EQ(cells.size(), 7u);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].x, expected[i][0]) << i;
        EXPECT_EQ(cells[i].y, expected[i][1]) << i;
    }
    // With no rows the last row would be -1; it must be held at 0.
    for (const Point &cell : AestheticTimeUtilsEX::getPreferableLocation(1, 0)) {
        EXPECT_EQ(cell.x, 0);
        EXPECT_EQ(cell.y, 0);
    }
    // Cells match by x and y; the third value of the point plays no part.
    EXPECT_TRUE(AestheticTimeUtilsEX::isInPreferableList(cells, Point{2, 2, 0.5}));
    EXPECT_FALSE(AestheticTimeUtilsEX::isInPreferableList(cells, Point{1, 1, 0.0}));
    EXPECT_FALSE(AestheticTimeUtilsEX::isInPreferableList({}, Point{0, 0, 0.0}));
}

}  // namespace
