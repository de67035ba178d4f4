/*
 * Checks how the thin-screen scene strategy picks a clock, first through whole requests and then
 * through its single steps. A segmented animal is handed to the animal strategy, a linked layout
 * takes the scripted clock, and otherwise the 15x styles are tried before the remaining steps. Log
 * lines show which steps ran, while hand-built tables isolate one selection rule at a time. The
 * linkage double's script is shared state that the base fixture resets before each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"
#include "aesthetic/clock_strategies/tests/thin_strategy_test_support.h"

namespace {

using clock_test::countLines;
using clock_test::hasLineStartingWith;
using thin_test::at;
using thin_test::expectClock;
using thin_test::expectNothing;
using thin_test::put;

constexpr int32_t kScene = 3;

class SceneThinTest : public thin_test::ThinStrategyTest {};

TEST_F(SceneThinTest, AnEmptyPictureGetsAWeightedTopMiddleCell) {
    // The top-middle cells of 11, 14, 15, 16 and 18; style 18's extra weight and hash 7 pick 14.
    for (int round = 0; round < 2; ++round) {
        auto data = thin_fixture::thinRequest(kScene);
        expectClock(AestheticTimeSceneThin::dealAestheticTime(data.get()), 14, 4, 0, 4);
    }
    // Both rounds write to the same log, so two entries mean one visit per round: the 15x step is
    // tried each time and comes up empty before the middle cells are weighed.
    EXPECT_EQ(countLines("AestheticTimeSceneThin::dealAestheticTimeFor15xStyle array empty"), 2u);
    EXPECT_EQ(countLines("AestheticTimeSceneThin::dealOverlapForMidPosition, clockDetail.size(): 10"), 2u);
}

TEST_F(SceneThinTest, ASegmentedAnimalGetsExactlyTheAnimalAnswer) {
    auto scene = thin_fixture::thinRequest(kScene);
    // Only the scene request carries the segmented type. Without it the same request gives style
    // 14 at (4, 0), as in the test above, so 16 at (4, 6) can only come from the animal route.
    scene->metadata.segInfo.imageType.x = 2;
    auto animal = thin_fixture::thinRequest(kScene);
    const AestheticTimeResult fromScene = AestheticTimeSceneThin::dealAestheticTime(scene.get());
    const AestheticTimeResult fromAnimal = AestheticTimeAnimalThin::dealAestheticTime(animal.get());
    expectClock(fromScene, 16, 4, 6, 5);
    EXPECT_EQ(fromScene.timeType, fromAnimal.timeType);
    EXPECT_EQ(fromScene.coordinate.x, fromAnimal.coordinate.x);
    EXPECT_EQ(fromScene.coordinate.y, fromAnimal.coordinate.y);
    EXPECT_EQ(fromScene.fontType, fromAnimal.fontType);
    // The missing linkage line shows that the animal route leaves before the scene strategy
    // reaches its own linkage step.
    EXPECT_FALSE(hasLineStartingWith("AestheticTimeSceneThin, dealThinLinkageTime"));
}

TEST_F(SceneThinTest, ALinkedLayoutIsScoredFirstThenTakesTheSharedClock) {
    auto data = thin_fixture::thinRequest(kScene);
    data->dealThinLinkageTime = true;
    // The double hands back this cell and style, and the answer must repeat both. The balance line
    // proves the layout was still scored, and the absent 15x line that the normal search was
    // skipped.
    linkage_double::script().cell = Point{1, 1, 0.0};
    linkage_double::script().style = 152;
    expectClock(AestheticTimeSceneThin::dealAestheticTime(data.get()), 152, 1, 1, 10);
    EXPECT_EQ(linkage_double::script().calls, 1);
    EXPECT_TRUE(hasLineStartingWith("AestheticTimeUtil, calBalance"));
    EXPECT_FALSE(hasLineStartingWith("AestheticTimeSceneThin::dealAestheticTimeFor15xStyle"));
}

TEST_F(SceneThinTest, The15xFilterSplitsByOverlapAfterTheBodyLimit) {
    // Both limits are tested at their edges. A body value of 0.7 stays and 0.71 drops the cell
    // from both lists; an overlap of 0.79 goes to the first list and 0.8 to the second. The last
    // row passes the body limit exactly and still lands in the second list, so a cell ends in one
    // list at most.
    struct Case {
        float bodyIou;
        float overlap;
        size_t overlapIou;
        size_t onlyOverlap;
    } cases[] = {
        {0.7f, 0.0f, 1, 0}, {0.71f, 0.0f, 0, 0}, {0.0f, 0.79f, 1, 0}, {0.0f, 0.8f, 0, 1}, {0.7f, 1.0f, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.bodyIou) + " " + std::to_string(c.overlap));
        EachClockEachPositionInfo candidate = at(0, 0, c.overlap);
        candidate.bodyIou = c.bodyIou;
        ClockStyleInfoMap map;
        put(map, 151, {candidate});
        std::vector<EachClockEachPositionInfo> overlapIou;
        std::vector<EachClockEachPositionInfo> onlyOverlap;
        AestheticTimeSceneThin::dealAestheticTimeFilter15xFromAllPos({map.at(151)}, overlapIou, onlyOverlap);
        EXPECT_EQ(overlapIou.size(), c.overlapIou);
        EXPECT_EQ(onlyOverlap.size(), c.onlyOverlap);
    }
}

TEST_F(SceneThinTest, The15xSelectionTakesTheFirstCentreOr154Cell) {
    auto data = thin_fixture::thinRequest(kScene);
    // Row one skips 153 in column 0 and takes 154 in column 3, although 151 in column 1 follows.
    // Row two takes 153 because column 1 comes before the 154 cell. Row three has neither column 1
    // nor style 154, and the first cell wins. Row four shows the second list being used when the
    // first is empty.
    struct Case {
        std::vector<EachClockEachPositionInfo> overlapIou;
        std::vector<EachClockEachPositionInfo> onlyOverlap;
        int32_t style;
        int32_t x;
    } cases[] = {
        {{thin_fixture::cell(153, 0, 0), thin_fixture::cell(154, 3, 0), thin_fixture::cell(151, 1, 0)}, {}, 154, 3},
        {{thin_fixture::cell(153, 1, 0), thin_fixture::cell(154, 0, 0)}, {}, 153, 1},
        {{thin_fixture::cell(153, 2, 0), thin_fixture::cell(155, 0, 0)}, {}, 153, 2},
        {{}, {thin_fixture::cell(155, 0, 0), thin_fixture::cell(150, 1, 2)}, 150, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        std::vector<EachClockEachPositionInfo> overlapIou = c.overlapIou;
        std::vector<EachClockEachPositionInfo> onlyOverlap = c.onlyOverlap;
        const AestheticTimeResult result =
            AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle(overlapIou, onlyOverlap, data.get());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.timeType, c.style);
        EXPECT_EQ(result.coordinate.x, c.x);
        EXPECT_EQ(result.fontType, 10);
    }
    std::vector<EachClockEachPositionInfo> none;
    std::vector<EachClockEachPositionInfo> alsoNone;
    expectNothing(AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle(none, alsoNone, data.get()));
    // A count of one over the whole test also proves that none of the four cases above logged a
    // failure.
    EXPECT_EQ(countLines("AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle select fail"), 1u);
}

TEST_F(SceneThinTest, The15xStepGathers150To156) {
    AllClockPositionInfo table;
    // Style 157 lies just outside the gathered range, so a table holding nothing else counts as
    // empty for this step.
    put(table.allInfo, 157, {at(5, 0)});
    auto data = thin_fixture::thinRequest(kScene);
    expectNothing(AestheticTimeSceneThin::dealAestheticTimeFor15xStyle(table, data.get()));
    EXPECT_EQ(countLines("AestheticTimeSceneThin::dealAestheticTimeFor15xStyle array empty"), 1u);
    put(table.allInfo, 150, {at(5, 0)});
    put(table.allInfo, 153, {at(1, 0)});
    // One cell passes the vertical filter and 150 is the answer, so 153 in the other group is not
    // needed once the vertical group has a candidate.
    expectClock(AestheticTimeSceneThin::dealAestheticTimeFor15xStyle(table, data.get()), 150, 5, 0, 10);
    EXPECT_EQ(countLines("getAll15xClockTypeSet, size: v: 1, ll: 1,  LM: 0, ls: 0"), 1u);
    EXPECT_EQ(countLines("AestheticTimeSceneThin::dealAestheticTimeFor15xStyle filter vertical result "
                         "overlapIou(1) onlyOverlap(0)"),
              1u);
}

TEST_F(SceneThinTest, OnlyStyle157GoesOnToTheOtherSteps) {
    auto data = thin_fixture::thinRequest(kScene);
    data->timeInfo.clocks = {thin_fixture::plainClock(157)};
    data->timeInfo.clocks[0].clockType.sizeInfo = Point{2, 4, 0.0};
    const AestheticTimeResult result = AestheticTimeSceneThin::dealAestheticTime(data.get());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.timeType, 157);
    EXPECT_EQ(result.fontType, 10);
    EXPECT_EQ(countLines("AestheticTimeSceneThin::dealAestheticTimeFor15xStyle array empty"), 1u);
}

// On a grid nine columns wide, column 4 is the middle. The same table therefore gives 16 at (4, 0)
// for scenes, while the animal rule accepts 11 at (0, 4).
TEST_F(SceneThinTest, DofOverlapNeedsTheMiddleColumnUnlikeTheAnimalRule) {
    AllClockPositionInfo table;
    put(table.overlapInfo, 11, {at(0, 4, 0.2f)});
    put(table.overlapInfo, 16, {at(4, 0, 0.2f)});
    auto data = thin_fixture::thinRequest(kScene);
    expectClock(AestheticTimeSceneThin::dealAestheticTimeForDof(table, data.get()), 16, 4, 0, 5);
    expectClock(AestheticTimeAnimalThin::dealAestheticTimeForDof(table, data.get()), 11, 0, 4, 6);
    // A flipped layout at the top-middle cell is taken first.
    EachClockEachPositionInfo flipped = at(4, 0, 0.0f);
    flipped.flipOverlap = 0.2f;
    put(table.overlapInfo, 18, {flipped});
    expectClock(AestheticTimeSceneThin::dealAestheticTimeForDof(table, data.get()), 18, 4, 0, 5);
}

TEST_F(SceneThinTest, OverlapPrefersTopMiddleCellsOfMidAndLargeStyles) {
    AllClockPositionInfo table;
    put(table.overlapInfo, 11, {at(4, 8), at(0, 0)});
    put(table.overlapInfo, 16, {at(4, 6)});
    put(table.overlapInfo, 13, {at(0, 0)});
    auto data = thin_fixture::thinRequest(kScene);
    BalanceInfo balance;
    // No top-middle cell: the whole middle list, where the weighted pick of hash 7 takes style 11.
    expectClock(AestheticTimeSceneThin::dealAestheticTimeForOverlap(table, data.get(), balance), 11, 4, 8, 6);
    // This appends to the record of 16, which keeps its (4, 6) cell; the new top-middle cell alone
    // moves the choice away from 11.
    put(table.overlapInfo, 16, {at(4, 0)});
    expectClock(AestheticTimeSceneThin::dealAestheticTimeForOverlap(table, data.get(), balance), 16, 4, 0, 5);
    // Small styles come last, at any cell.
    table.overlapInfo.erase(11);
    table.overlapInfo.erase(16);
    expectClock(AestheticTimeSceneThin::dealAestheticTimeForOverlap(table, data.get(), balance), 13, 0, 0, 5);
}

TEST_F(SceneThinTest, TheLastStepTakesTheMiddleCellWithTheLeastWholeClockOverlap) {
    AllClockPositionInfo table;
    put(table.allInfo, 16, {at(4, 0)});
    // The cell of 16 has no whole-clock overlap set and is not chosen, so the step answers with
    // its fallback, style 11 at (0, 0).
    expectClock(AestheticTimeSceneThin::getMinOverlapClock(table, 7), 11, 0, 0, 6);
    EachClockEachPositionInfo more = at(4, 0);
    more.allOverlap = 0.3f;
    EachClockEachPositionInfo less = at(4, 8);
    less.allOverlap = 0.2f;
    EachClockEachPositionInfo corner = at(0, 0);
    corner.allOverlap = 0.0f;
    // The corner has the lowest value, 0.0, but lies outside the middle column. Of the two middle
    // cells, 0.2 at (4, 8) beats 0.3 at (4, 0).
    put(table.allInfo, 18, {more, less, corner});
    expectClock(AestheticTimeSceneThin::getMinOverlapClock(table, 7), 18, 4, 8, 5);
}

TEST_F(SceneThinTest, NoGridStillEndsWithAClock) {
    auto data = thin_fixture::thinRequest(kScene);
    data->deviceInfo = Point{0, 0, 0.0};
    // A failed result also carries style 11, but with status -1. The status 0 checked here is what
    // makes this a real fallback clock.
    expectClock(AestheticTimeSceneThin::dealAestheticTime(data.get()), 11, 0, 0, 6);
}

}  // namespace
