/*
 * Checks in which order the thin animal strategy tries its steps, layouts and cells, first through
 * whole requests and then step by step on hand-built tables. Several tests add or erase a style
 * between two calls on the same table, so the order of their statements is part of the test. Log
 * lines are counted as well, because they show which pass chose a cell, which the resulting clock
 * alone does not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/tests/thin_strategy_test_support.h"

namespace {

using clock_test::countLines;
using clock_test::hasLineStartingWith;
using thin_test::at;
using thin_test::expectClock;
using thin_test::expectNothing;
using thin_test::put;

class AnimalThinTest : public thin_test::ThinStrategyTest {};

TEST_F(AnimalThinTest, AnEmptyPictureGetsTheLargeClockAtAMiddleCell) {
    // landscapeLarge's two middle cells (4, 0) and (4, 6); hash 7 picks the second.
    for (int round = 0; round < 2; ++round) {
        // A new request in each round, so the second run shows that the first left nothing behind
        // that changes the choice.
        auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
        expectClock(AestheticTimeAnimalThin::dealAestheticTime(data.get()), 16, 4, 6, 5);
    }
    EXPECT_EQ(countLines("AestheticTimeAnimalThin, horizontalBalance: 1"), 2u);
}

TEST_F(AnimalThinTest, ALinkedLayoutTakesTheSharedClock) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
    data->dealThinLinkageTime = true;
    // The scripted cell is expected back unchanged; only the style is replaced.
    linkage_double::script().cell = Point{2, 5, 0.0};
    linkage_double::script().style = 200;  // not a plain style: style 11 at the same cell
    expectClock(AestheticTimeAnimalThin::dealAestheticTime(data.get()), 11, 2, 5, 6);
    EXPECT_EQ(linkage_double::script().calls, 1);
    // The missing balance line shows that the linked path returned before the balance was worked
    // out.
    EXPECT_FALSE(hasLineStartingWith("AestheticTimeUtil, calBalance"));
    EXPECT_FALSE(hasLineStartingWith("AestheticTimeAnimalThin, dealThinLinkageTime"));
}

TEST_F(AnimalThinTest, DofTakesCellsThatOverlapALittle) {
    // The largest float below 0.5. Together with the 0.5 row it shows that the flip limit is
    // exclusive, while the 0.4 row shows that the overlap limit is inclusive.
    const float belowHalf = std::nextafter(0.5f, 0.0f);
    struct Case {
        float overlap;
        float flipOverlap;
        bool taken;
    } cases[] = {
        {0.0f, 1.0f, false},                           // clear of the subject: no depth of field
        {0.4f, 1.0f, true},                            // at the overlap threshold
        {0.41f, 1.0f, false},    {0.0f, 0.5f, false},  // flipped, at the flip threshold
        {0.0f, belowHalf, true}, {0.0f, 0.0f, false},
    };
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.overlap) + " " + std::to_string(c.flipOverlap));
        // Rows that test the overlap hold the flip value at 1.0, and rows that test the flip hold
        // the overlap at 0.0, so a taken cell owes its place to one measure alone.
        EachClockEachPositionInfo candidate = at(4, 0, c.overlap);
        candidate.flipOverlap = c.flipOverlap;
        // Built anew for each row; a candidate kept from an earlier row could be the one taken.
        AllClockPositionInfo table;
        put(table.overlapInfo, 11, {candidate});
        const AestheticTimeResult result = AestheticTimeAnimalThin::dealAestheticTimeForDof(table, data.get());
        EXPECT_EQ(result.status, c.taken ? 0 : -1);
    }
}

TEST_F(AnimalThinTest, DofPrefersTheMiddleColumnThenAnyLandscapeMidCell) {
    AllClockPositionInfo table;
    // Style 11 lies off centre and style 16 in the middle column with the same overlap. The
    // expected 11 shows that the layout counts before the column.
    put(table.overlapInfo, 11, {at(0, 4, 0.2f)});
    put(table.overlapInfo, 16, {at(4, 0, 0.2f)});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
    // No landscapeMid cell in the middle column: the second pass takes the off-centre one.
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForDof(table, data.get()), 11, 0, 4, 6);
    EXPECT_EQ(countLines("landscapeMid first other, clockType: 11, [0 4]"), 1u);
    // The new cell has the higher overlap, 0.3 against 0.2, and still wins, so within landscapeMid
    // the middle column counts before the smaller overlap.
    put(table.overlapInfo, 14, {at(4, 5, 0.3f)});
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForDof(table, data.get()), 14, 4, 5, 4);
    EXPECT_EQ(countLines("landscapeMid first mid, clockType: 14, [4 5]"), 1u);
}

TEST_F(AnimalThinTest, DofRechecksOtherGroupsInTheMiddleColumnFirst) {
    AllClockPositionInfo table;
    // Neither 10 nor 16 is landscapeMid, so both landscapeMid passes come up empty and the recheck
    // decides. It takes 16 in the middle column although 10 has the same overlap.
    put(table.overlapInfo, 10, {at(0, 0, 0.2f)});
    put(table.overlapInfo, 16, {at(4, 6, 0.2f)});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForDof(table, data.get()), 16, 4, 6, 5);
    EXPECT_EQ(countLines("AestheticTimeAnimalThin, mid position, landscapeLarge, clockType: 16, [4 6]"), 1u);
    // Leaves only the cell in column 0, which is reached by the last pass for other positions.
    table.overlapInfo.erase(16);
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForDof(table, data.get()), 10, 0, 0, 5);
    EXPECT_EQ(countLines("AestheticTimeAnimalThin, dealAestheticTimeForDof clockDetailWithOverlap other position"), 1u);
}

TEST_F(AnimalThinTest, OnlySmallStylesLeaveDofAndOverlapEmpty) {
    AllClockPositionInfo table;
    // An overlap of 0.2 is accepted for other styles, and 0.0 is clear of the subject. The empty
    // results therefore come from the small layout and not from the values.
    put(table.overlapInfo, 12, {at(0, 0, 0.2f), at(8, 8, 0.0f)});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
    BalanceInfo balance;
    expectNothing(AestheticTimeAnimalThin::dealAestheticTimeForDof(table, data.get()));
    expectNothing(AestheticTimeAnimalThin::dealAestheticTimeForOverlap(table, data.get(), balance));
}

TEST_F(AnimalThinTest, OverlapTriesVerticalStylesFirstOnlyOffCentre) {
    AllClockPositionInfo table;
    put(table.overlapInfo, 17, {at(3, 3)});
    // Two cells of one style: the expected (4, 0) is the one in the middle column.
    put(table.overlapInfo, 14, {at(4, 0), at(0, 0)});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
    // Left at its defaults, the balance stands for a centred subject, so the vertical style 17 is
    // passed over.
    BalanceInfo balance;
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForOverlap(table, data.get(), balance), 14, 4, 0, 4);
    // The table stays the same and only the balance column moves to the right, which is enough to
    // bring the vertical style to the front.
    balance.xPosition = 2;
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForOverlap(table, data.get(), balance), 17, 3, 3, 5);
}

TEST_F(AnimalThinTest, WithoutHeadsOnlyBottomCentreLandscapeMidCells) {
    AllClockPositionInfo table;
    EachClockEachPositionInfo bottomCentre = at(4, 8);
    bottomCentre.isBottomCenter = true;
    EachClockEachPositionInfo largeBottomCentre = at(4, 6);
    largeBottomCentre.isBottomCenter = true;
    // Style 16 has a bottom-centre cell too, but its layout is landscapeLarge. The logged size of
    // 1 shows that neither this cell nor style 18's cell at the top is counted.
    put(table.allInfo, 16, {largeBottomCentre});
    put(table.allInfo, 18, {at(4, 0), bottomCentre});
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForIou(table, data.get(), false), 18, 4, 8, 5);
    EXPECT_EQ(countLines("AestheticTimeAnimalThin,WithoutHeads clockDetail.size: 1"), 1u);
    // With 18 gone, the bottom-centre cell of style 16 is all that is left, and the step must
    // refuse it.
    table.allInfo.erase(18);
    expectNothing(AestheticTimeAnimalThin::dealAestheticTimeForIouWithoutHeads(table, data.get()));
    // The body step runs on its own map whatever the heads.
    put(table.bodyIouInfo, 16, {at(8, 6)});
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForIou(table, data.get(), true), 16, 8, 6, 5);
}

TEST_F(AnimalThinTest, IouPrefersMiddleCellsThenCornersThenSmallStyles) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
    // Gives the request a head. Without one, the step would take the path for pictures without
    // heads, which reads allInfo, and that map is empty here.
    data->metadata.animalMetadata.dogHeadRects = {Rect{100, 1500, 200, 200}};
    AllClockPositionInfo table;
    // The table grows from the least preferred class to the most preferred: a small style, then a
    // corner, then a middle cell. Each added style has to beat those already present, so the calls
    // cannot be reordered.
    put(table.iouInfo, 12, {at(0, 8)});
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForIou(table, data.get(), false), 12, 0, 8, 6);
    // The body step reads bodyIouInfo, which stays empty, so the small style in iouInfo must not
    // leak into it.
    expectNothing(AestheticTimeAnimalThin::dealAestheticTimeForIou(table, data.get(), true));
    put(table.iouInfo, 11, {at(8, 0)});
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForIou(table, data.get(), false), 11, 8, 0, 6);
    put(table.iouInfo, 16, {at(4, 0)});
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForIou(table, data.get(), false), 16, 4, 0, 5);
}

TEST_F(AnimalThinTest, SmallClockWithoutSmallStylesIsAtTheOrigin) {
    AllClockPositionInfo table;
    // No small style is in the table, yet the answer is style 12 at (0, 0) and not a failed
    // result, which makes this step a safe end for the cascade.
    put(table.allInfo, 16, {at(4, 6)});
    BalanceInfo balance;
    expectClock(AestheticTimeAnimalThin::getSmallClockInfo(NO_EYES, table, 7, balance), 12, 0, 0, 6);
}

TEST_F(AnimalThinTest, SmallClockSideByEyesAndBalance) {
    // Values for the two left corners of style 12, and the best cell as its mark will name it.
    struct Layout {
        float topLeftIou;
        float bottomLeftIou;
        float bestIou;
        Point best;
    };
    const Layout clear{0.0f, 0.0f, 0.0f, {0, 0, 0.0}};
    // Both left corners are worse than the marked best, 0.5 and 0.3 against 0.1, so the best cell
    // (8, 8) wins for eyes at the top and for eyes below.
    const Layout coveredCorners{0.5f, 0.3f, 0.1f, {8, 8, 0.0}};
    // The best cell is the corner that eyes at the top rule out. The bottom left is expected
    // although its 0.3 is worse than the marked 0.1.
    const Layout bestAtTopLeft{0.1f, 0.3f, 0.1f, {0, 0, 0.0}};
    // Without eyes the balance row decides: 0 acts like eyes at the top and gives (0, 8), 2 acts
    // like eyes below and gives (0, 0).
    struct Case {
        Layout layout;
        // Kept as a plain integer so that a row can carry 7, for which the origin is expected even
        // though that corner is covered most.
        int32_t eyes;
        int32_t yPosition;
        Point cell;
    } cases[] = {
        {clear, TOP_EYES, 1, {0, 8, 0.0}},          {clear, LOWER_EYES, 1, {0, 0, 0.0}},
        {clear, NO_EYES, 0, {0, 8, 0.0}},           {clear, NO_EYES, 2, {0, 0, 0.0}},
        {coveredCorners, TOP_EYES, 1, {8, 8, 0.0}}, {coveredCorners, LOWER_EYES, 1, {8, 8, 0.0}},
        {bestAtTopLeft, TOP_EYES, 1, {0, 8, 0.0}},  {coveredCorners, 7, 1, {0, 0, 0.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.eyes) + " " + std::to_string(c.yPosition));
        EachClockEachPositionInfo topLeft = at(0, 0);
        topLeft.iou = c.layout.topLeftIou;
        EachClockEachPositionInfo bottomLeft = at(0, 8);
        bottomLeft.iou = c.layout.bottomLeftIou;
        AllClockPositionInfo table;
        put(table.allInfo, 12, {topLeft, bottomLeft, at(8, 8)});
        // The mark is written by hand and only after put, because at throws for a style the map
        // does not hold yet.
        table.allInfo.at(12).clockMark.minIou = c.layout.bestIou;
        table.allInfo.at(12).clockMark.minIouCoord = c.layout.best;
        BalanceInfo balance;
        balance.yPosition = c.yPosition;
        const AestheticTimeResult result =
            AestheticTimeAnimalThin::getSmallClockInfo(static_cast<EyesPositionStatus>(c.eyes), table, 7, balance);
        expectClock(result, 12, c.cell.x, c.cell.y, 6);
    }
}

TEST_F(AnimalThinTest, NoCandidateAtAllStillGivesTheSmallClock) {
    auto data = thin_fixture::thinRequest(IMAGE_TYPE_ANIMAL);
    // A picture width of 0 leaves no candidate to score. The expected clock is the same one that a
    // table without small styles gives.
    data->pixelMapInfo = Point{0, 2720, 0.0};
    expectClock(AestheticTimeAnimalThin::dealAestheticTime(data.get()), 12, 0, 0, 6);
    EXPECT_EQ(countLines("AestheticTimeAnimalThin, balanceInfo.yPosition: 1, set eyeStatus: 0"), 1u);
}

}  // namespace
