// The scene mesh-poster strategies of wide and square screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_wide.h"
#include "aesthetic/clock_strategies/tests/mesh_poster_doubles.h"
#include "aesthetic/clock_strategies/tests/mesh_poster_test_support.h"

namespace {

using clock_test::countLines;
using poster_test::expectClock;
using poster_test::expectNothing;
using poster_test::kSquare;
using poster_test::kWide;
using poster_test::posterRequest;
using poster_test::stylesOf;

// One row for each screen shape, so that every test can run the same checks on both classes.
// `name` is the prefix of the class's log lines, `refined` the name its refined double records,
// and `forced` returns a style and shortens the list it is given.
struct SceneClass {
    const char *name;
    const char *refined;
    Point screen;
    AestheticTimeResult (*deal)(AestheticCompositionData *);
    AestheticTimeResult (*animal)(AestheticCompositionData *);
    int32_t (*forced)(AestheticCompositionData *, std::vector<Clock> &);
};

const SceneClass kClasses[] = {
    {"AestheticTimeSceneWide", "AestheticTimeSceneReFinedWide", kWide, AestheticTimeSceneWide::dealAestheticMeshPoster,
     AestheticTimeAnimalWide::dealAestheticMeshPoster, AestheticTimeSceneWide::forceChooseClockTypeWithLocation},
    {"AestheticTimeSceneSquare", "AestheticTimeSceneReFinedSquare", kSquare,
     AestheticTimeSceneSquare::dealAestheticMeshPoster, AestheticTimeAnimalSquare::dealAestheticMeshPoster,
     AestheticTimeSceneSquare::forceChooseClockTypeWithLocation},
};

// The base fixture resets the doubles before each test but not between loop rounds, so tests that
// count refined calls reset them again for each class.
class ScenePosterTest : public poster_test::PosterStrategyTest {};

TEST_F(ScenePosterTest, AnEmptySceneTakesTheProtectedCell) {
    for (const SceneClass &scene : kClasses) {
        for (int32_t hash : {0, 7, 12}) {
            auto data = posterRequest(scene.screen, 3, hash);
            // Style and cell stay the same for all three hashes; only the font follows, with 0, 7
            // and 12 % 8 = 4.
            expectClock(scene.deal(data.get()), 201, 0, 0, hash % 8);
        }
    }
    EXPECT_EQ(countLines("dealAestheticMeshPosterForOverlapCenter"), 3u);  // the wide class only
    EXPECT_EQ(countLines("dealAestheticMeshPosterForIouCenter"), 3u);
}

TEST_F(ScenePosterTest, ASegmentedAnimalGetsExactlyTheAnimalAnswer) {
    for (const SceneClass &scene : kClasses) {
        for (bool forced : {false, true}) {
            // Two equal requests are needed because a run can change its request: a forced choice
            // shortens the clock list, and the second strategy would then start from different
            // input.
            auto fromScene = posterRequest(scene.screen, 3, 5);
            auto fromAnimal = posterRequest(scene.screen, 3, 5);
            for (auto *data : {fromScene.get(), fromAnimal.get()}) {
                // This value makes the scene strategy hand the picture to the animal one. The
                // expected clock is taken from that strategy itself, so the test holds whatever
                // the animal rules choose.
                data->metadata.segInfo.imageType.x = 2;
                data->metadata.animalMetadata.catHeadRects = {Rect{900, 300, 400, 300}};
                data->forceChoose = forced;
                data->timeInfo.currentLockInfo.coordinate = Point{1, 2, 0.0};
            }
            const AestheticTimeResult expected = scene.animal(fromAnimal.get());
            expectClock(scene.deal(fromScene.get()), expected.timeType, expected.coordinate.x, expected.coordinate.y,
                        expected.fontType);
        }
    }
}

TEST_F(ScenePosterTest, TheForcedStyleClearsTheSubjectsSide) {
    // `style` is the first style left after filtering, or the first one offered if none is left;
    // `left` is what remains in the caller's list.
    struct Case {
        int32_t maskColumn;  // -1: no subject
        std::vector<int32_t> offered;
        int32_t style;
        std::vector<int32_t> left;
    };
    const std::vector<Case> cases = {
        {400, {202, 201, 203}, 201, {201, 203}},  // subject on the right: right-aligned styles leave
        {400, {202, 261}, 202, {}},               // all right-aligned: the first style, an empty list
        {0, {203, 262, 221}, 221, {221}},         // subject on the left
        {-1, {202, 203}, 202, {202, 203}},        // centred: the whole list
    };
    for (const SceneClass &scene : kClasses) {
        for (const Case &c : cases) {
            auto data = posterRequest(scene.screen, 3);
            if (c.maskColumn >= 0) {
                // The strip is 112 columns wide: from 400 it reaches 512 at the right edge of the
                // mask, from 0 it lies along the left. With -1 the mask stays empty and the
                // balance centred.
                clock_test::fill(data->metadata.segInfo.smallMask, Rect{c.maskColumn, 0, 112, 512});
            }
            std::vector<Clock> clocks = poster_test::posters(c.offered);
            // The list is a local one, so the call must work on its argument and not on the
            // request's clocks.
            EXPECT_EQ(scene.forced(data.get(), clocks), c.style) << scene.name;
            EXPECT_EQ(stylesOf(clocks), c.left) << scene.name;
        }
    }
}

TEST_F(ScenePosterTest, AForcedCellShortensTheRequestsList) {
    for (const SceneClass &scene : kClasses) {
        auto data = posterRequest(scene.screen, 3, 4);
        clock_test::fill(data->metadata.segInfo.smallMask, Rect{400, 0, 112, 512});
        data->forceChoose = true;
        data->timeInfo.currentLockInfo.coordinate = Point{2, 3, 0.0};
        // The clock takes the cell of the current lock position, and its font is 0 although the
        // hash is 4, so a forced choice does not follow the hash.
        expectClock(scene.deal(data.get()), 201, 2, 3, 0);
        // The subject on the right removes 261 from the four default posters, and the shortened
        // list stays in the request after the call.
        EXPECT_EQ(stylesOf(data->timeInfo.clocks), (std::vector<int32_t>{201, 221, 241})) << scene.name;
        EXPECT_EQ(countLines(std::string(scene.name) +
                             ", forceChooseClockTypeWithLocation after filter data->timeInfo.clocks.size(): 3"),
                  1u);
    }
}

TEST_F(ScenePosterTest, AForcedCellWithOnlyPlainStylesGoesOnToTheSmallestCoverage) {
    for (const SceneClass &scene : kClasses) {
        poster_doubles::reset();
        auto data = posterRequest(scene.screen, 3, 6);
        data->timeInfo.clocks = poster_test::plainClocks();
        data->forceChoose = true;
        data->timeInfo.currentLockInfo.coordinate = Point{2, 3, 0.0};
        // Without a poster style the lock cell (2, 3) is not used. The answer still has status 0,
        // which sets it apart from an empty result that also carries style 11.
        expectClock(scene.deal(data.get()), 11, 0, 0, 0);
        EXPECT_EQ(countLines("AestheticTimePosterUtils tryChoseSmallestCoverageRatioClock, chose fail"), 1u);
        EXPECT_TRUE(poster_doubles::script().refinedCalls.empty());
        // The line above is expected once for each class, so the first round's logs must not be
        // counted in the second.
        platform::testing::ClearLogs();
    }
}

TEST_F(ScenePosterTest, TheRefinedClockRunsOnTheRestoredList) {
    for (const SceneClass &scene : kClasses) {
        poster_doubles::reset();
        auto data = posterRequest(scene.screen, 3);
        data->timeInfo.clocks = poster_test::plainClocks();
        // posterRequest fills the backup with posters, so it has to be replaced too; otherwise the
        // restored list would not hold the plain styles.
        data->backupAllClockLayout = poster_test::plainClocks();
        expectClock(scene.deal(data.get()), 12, 0, 0, 0);
        ASSERT_EQ(poster_doubles::script().refinedCalls.size(), 1u);
        EXPECT_EQ(poster_doubles::script().refinedCalls[0].name, scene.refined);
        // Nine is the full set of styles 10 to 18, so none was missing when the refined clock ran.
        EXPECT_EQ(poster_doubles::script().refinedCalls[0].clockStyles.size(), 9u);
    }
}

TEST_F(ScenePosterTest, CentreStepTakesTheFirstPreferredCellWhateverTheHash) {
    ClockStyleInfoMap map;
    // A 5 x 5 grid: middle cells (2, 0) and (2, 4).
    poster_test::put(map, 221, {poster_test::cell(221, 0, 0), poster_test::cell(221, 2, 4)});
    poster_test::put(map, 241, {poster_test::cell(241, 2, 0)});
    const BalanceInfo balance;
    for (int32_t hash : {0, 1, 2, 3}) {
        auto data = posterRequest(kWide, 3, hash);
        // The cell of style 221 wins although 241 has one in a higher row, and (0, 0) is passed
        // over because it is not in the middle column. The hash only sets the font.
        expectClock(AestheticTimeSceneWide::dealAestheticMeshPosterForSceneCenter(map, data.get(), &balance), 221, 2, 4,
                    hash);
    }
    EXPECT_EQ(countLines("AestheticTimeSceneWide, dealAestheticMeshPosterForSceneCenter select after balance"), 4u);
}

TEST_F(ScenePosterTest, CentreStepWithoutPreferredCellsTakesTheCentreColumn) {
    ClockStyleInfoMap map;
    // A 3 x 3 grid (middle column 1); candidates off its preferred cells.
    poster_test::put(map, 221, {poster_test::cell(221, 0, 0), poster_test::cell(221, 5, 1)}, 3, 3);
    poster_test::put(map, 241, {poster_test::cell(241, 5, 2), poster_test::cell(241, 0, 1)}, 3, 3);
    const BalanceInfo balance;
    struct Case {
        int32_t areaWidth;
        int32_t style;
        int32_t x;
        int32_t y;
    };
    // A width of 13 leads to column 5, where 221 at (5, 1) comes before 241 at (5, 2); a width of
    // 2 leads to column 0, where (0, 0) comes before (0, 1).
    for (const Case &c : {Case{13, 221, 5, 1}, Case{2, 221, 0, 0}}) {
        auto data = posterRequest(kWide, 3, 3);
        data->timeInfo.areaRect.width = c.areaWidth;
        expectClock(AestheticTimeSceneWide::dealAestheticMeshPosterForSceneCenter(map, data.get(), &balance), c.style,
                    c.x, c.y, 3);
    }
    auto data = posterRequest(kWide, 3, 3);
    data->timeInfo.areaRect.width = 9;  // column 3: none there
    expectNothing(AestheticTimeSceneWide::dealAestheticMeshPosterForSceneCenter(map, data.get(), &balance));
    ClockStyleInfoMap empty;
    // An empty table gives the same answer as a centre column without candidates, so callers need
    // no check of their own.
    expectNothing(AestheticTimeSceneWide::dealAestheticMeshPosterForSceneCenter(empty, data.get(), &balance));
}

TEST_F(ScenePosterTest, DeviceType7MovesTheWideProtectedCellToTheProtectionColumn) {
    AllClockPositionInfo all;
    // The mark is filled in by hand in place of the scoring step, so the test sees only what the
    // protection step does with a given style and cell.
    all.meshMark.minProtectedOverlapType = 241;
    all.meshMark.minProtectedOverlapCoord = Point{0, 2, 0.0};
    for (int32_t deviceType : {0, 7}) {
        auto data = posterRequest(kWide, 3, 11);
        data->deviceType = deviceType;
        data->timeInfo.areaRect.width = 1000;
        data->timeInfo.unitWidth = 100;
        // Only the column changes, from 0 to 3; row 2 and style 241 stay, and the font is 11 % 8 =
        // 3 for both device types.
        expectClock(AestheticTimeSceneWide::dealAestheticMeshPosterForProtection(all, data.get()), 241,
                    deviceType == 7 ? 3 : 0, 2, 3);
        // The square class gets the same request and keeps column 0 even for device type 7, so the
        // move belongs to the wide class alone.
        expectClock(AestheticTimeSceneSquare::dealAestheticMeshPosterForProtection(all, data.get()), 241, 0, 2, 3);
    }
    EXPECT_EQ(countLines("AestheticTimeSceneWide, dealAestheticMeshPosterForProtection, clockType: 241, coord x: 3 "
                         "coord y: 2"),
              1u);
}

}  // namespace
