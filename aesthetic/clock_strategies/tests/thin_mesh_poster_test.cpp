// The mesh-poster strategies of thin screens: people, animals and scenes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"
#include "aesthetic/clock_strategies/tests/mesh_poster_doubles.h"
#include "aesthetic/clock_strategies/tests/mesh_poster_test_support.h"

namespace {

using clock_test::countLines;
using poster_test::expectClock;
using poster_test::expectNothing;
using poster_test::kThin;
using poster_test::posterRequest;
using poster_test::stylesOf;

using Strategy = AestheticTimeResult (*)(AestheticCompositionData *);

// Pairs the poster strategy of one subject with its plain strategy, so a test can run the same
// request through both. The name only labels failures.
struct Subject {
    const char *name;
    int32_t imageType;
    Strategy poster;
    Strategy plain;
};

// The order matters: several tests take entries 0 and 1 as the human and animal strategies and
// choose class names and log words from the image type.
const Subject kSubjects[] = {
    {"human", 0, AestheticTimeHumanThin::dealAestheticMeshPoster, AestheticTimeHumanThin::dealAestheticTime},
    {"animal", 1, AestheticTimeAnimalThin::dealAestheticMeshPoster, AestheticTimeAnimalThin::dealAestheticTime},
    {"scene", 3, AestheticTimeSceneThin::dealAestheticMeshPoster, AestheticTimeSceneThin::dealAestheticTime},
};

// The plain answer of the same request with the caller's clocks as the plain strategy would see them.
AestheticTimeResult plainAnswer(const Subject &subject, std::vector<Clock> clocks) {
    auto data = posterRequest(kThin, subject.imageType);
    data->timeInfo.clocks = std::move(clocks);
    data->timeInfo.timeDesignType = 0;
    return subject.plain(data.get());
}

class ThinPosterTest : public poster_test::PosterStrategyTest {};

TEST_F(ThinPosterTest, LinkageWithAPlainFirstClockRunsThePlainStrategyAtOnce) {
    for (const Subject &subject : kSubjects) {
        platform::testing::ClearLogs();
        poster_doubles::script().linkageCell = Point{3, 1, 0.0};
        poster_doubles::script().linkageStyle = 14;
        auto data = posterRequest(kThin, subject.imageType);
        data->dealThinLinkageTime = true;
        // A plain style goes in front of the four posters, and that first clock sends the request
        // to the plain strategy. The list must still hold five clocks afterwards, so no poster
        // filter has touched it.
        data->timeInfo.clocks.insert(data->timeInfo.clocks.begin(), thin_fixture::plainClock(16));
        const AestheticTimeResult result = subject.poster(data.get());
        EXPECT_EQ(result.timeType, 14) << subject.name;
        EXPECT_EQ(result.coordinate.x, 3) << subject.name;
        // The poster type update never ran, which separates an immediate hand-over from a poster
        // search that failed and fell back.
        EXPECT_EQ(countLines("AestheticTimeUtils updateAestheticMeshPosterType"), 0u) << subject.name;
        EXPECT_EQ(data->timeInfo.clocks.size(), 5u);
    }
}

TEST_F(ThinPosterTest, HeadsOutsideTheCropGiveNoHeadPosition) {
    auto data = posterRequest(kThin);
    data->compositionResult.cropRect = Rect{0, 1000, 1260, 1720};
    // The crop starts at row 1000. The first head ends at row 300 and the second at 800 + 200 =
    // 1000, so touching the edge does not count as being inside.
    data->metadata.humanMetadata.headRects = {Rect{100, 100, 200, 200}, Rect{100, 800, 50, 200}};  // ends at 1000
    // The filter removes entries from the list it is given, so tests pass a copy and the request
    // keeps its own clocks.
    std::vector<Clock> clocks = data->timeInfo.clocks;
    const ObjectDistribution where = AestheticTimeHumanThin::filterAestheticMeshPosterForClockType(clocks, data.get());
    EXPECT_EQ(where.xDistribution, 1);
    EXPECT_EQ(where.yDistribution, 0);
    EXPECT_EQ(clocks.size(), 4u);
    EXPECT_EQ(countLines("AestheticTimeHumanThin, filterAestheticMeshPosterForClockType NO HUMAN"), 1u);
    // Without a head each of the four groups appears once, which gives them equal chances.
    EXPECT_EQ(AestheticTimeHumanThin::getMeshPosterClockWeight(where), (std::vector<int32_t>{200, 220, 240, 260}));
    EXPECT_EQ(countLines("AestheticTimeHumanThin, union headRect --- 0 0 0 0"), 1u);
}

TEST_F(ThinPosterTest, ACentredHeadNearTheTopRemovesGroup200) {
    for (const Subject &subject : {kSubjects[0], kSubjects[1]}) {
        auto data = posterRequest(kThin, subject.imageType);
        // Both heads are centred on the same column: 580 + 100 / 2 and 600 + 60 / 2 are each 630,
        // half of the 1260 width. The animal's head is smaller and starts lower, yet both leave
        // too little room above.
        data->metadata.humanMetadata.headRects = {Rect{580, 300, 100, 100}};
        data->metadata.animalMetadata.dogHeadRects = {Rect{600, 350, 60, 60}};
        std::vector<Clock> clocks = data->timeInfo.clocks;
        const ObjectDistribution where =
            subject.imageType == 0 ? AestheticTimeHumanThin::filterAestheticMeshPosterForClockType(clocks, data.get())
                                   : AestheticTimeAnimalThin::filterAestheticMeshPosterForClockType(clocks, data.get());
        EXPECT_EQ(where.xDistribution, 1) << subject.name;
        EXPECT_EQ(where.yDistribution, 1) << subject.name;
        EXPECT_EQ(stylesOf(clocks), (std::vector<int32_t>{221, 241, 261})) << subject.name;
        const std::string word = subject.imageType == 0 ? "HUMAN" : "ANIMAL";
        const std::string cls = subject.imageType == 0 ? "AestheticTimeHumanThin" : "AestheticTimeAnimalThin";
        // The logs are not cleared between the two subjects; the count stays at one because class
        // name and subject word differ.
        EXPECT_EQ(countLines(cls + ", filterAestheticMeshPosterForClockType " + word + ": MID && NO ENOUGH SPACE"), 1u);
    }
    // Repeated entries act as weights: 220 and 260 appear twice each and 240 four times, so they
    // get a quarter, a quarter and a half. Group 200 is missing, matching its removal from the
    // list above.
    EXPECT_EQ(AestheticTimeHumanThin::getMeshPosterClockWeight(ObjectDistribution{1, 1}),
              (std::vector<int32_t>{220, 220, 240, 240, 240, 240, 260, 260}));
}

TEST_F(ThinPosterTest, TheHeadsSideDecidesWhichAlignmentLeaves) {
    // A subject on the left loses 203 and 262, one on the right loses 202 and 261. Style 201 stays
    // in both cases.
    struct Case {
        int32_t column;
        std::vector<int32_t> kept;
        const char *line;
    };
    const std::vector<Case> cases = {
        {0, {201, 202, 261}, "AestheticTimeHumanThin, filterAestheticMeshPosterForClockType HUMAN: LEFT"},
        {2, {201, 203, 262}, "AestheticTimeHumanThin, filterAestheticMeshPosterForClockType HUMAN: RIGHT"},
    };
    for (const Case &c : cases) {
        platform::testing::ClearLogs();
        auto data = posterRequest(kThin);
        // Subject cells on one side of the mask; a head low in the crop.
        clock_test::fill(data->metadata.segInfo.smallMask, Rect{c.column == 0 ? 0 : 400, 0, 112, 512});
        data->metadata.humanMetadata.headRects = {Rect{100, 2000, 100, 100}};
        std::vector<Clock> clocks = poster_test::posters({201, 202, 203, 261, 262});
        const ObjectDistribution where =
            AestheticTimeHumanThin::filterAestheticMeshPosterForClockType(clocks, data.get());
        EXPECT_EQ(where.xDistribution, c.column);
        // A head low in the crop reports row 0, so group 200 is not removed here as it is for a
        // head near the top.
        EXPECT_EQ(where.yDistribution, 0);
        EXPECT_EQ(stylesOf(clocks), c.kept);
        EXPECT_EQ(countLines(c.line), 1u);
    }
}

TEST_F(ThinPosterTest, CloseUpsTakeTheBestCellOfEachMeasure) {
    AllClockPositionInfo table;
    poster_test::put(table.overlapInfo, 221, {poster_test::cell(221, 0, 3)});
    poster_test::put(table.bodyIouInfo, 221, {poster_test::cell(221, 0, 3)});
    poster_test::put(table.iouInfo, 221, {poster_test::cell(221, 0, 3)});
    // Each measure is marked with its own style and cell, while all three maps hold only 221 at
    // (0, 3). A step that read the wrong mark, or read its map instead, would therefore return a
    // visibly different clock.
    table.meshMark.minOverlapType = 241;
    table.meshMark.minOverlapCoord = Point{0, 2, 0.0};
    table.meshMark.minBodyIouType = 261;
    table.meshMark.minBodyIouCoord = Point{0, 1, 0.0};
    table.meshMark.minIouType = 201;
    table.meshMark.minIouCoord = Point{0, 4, 0.0};
    // Hash 13 comes with font 5 here; the fonts expected for hashes 9, 10 and 4 in later tests
    // agree with the same rule, the remainder after dividing by 8.
    auto data = posterRequest(kThin, 0, 13);
    data->isCloseUp = true;
    const ObjectDistribution where{1, 0};
    expectClock(AestheticTimeHumanThin::dealAestheticMeshPosterForOverlap(table, data.get(), where), 241, 0, 2, 5);
    expectClock(AestheticTimeHumanThin::dealAestheticMeshPosterForBodyIou(table, data.get(), where), 261, 0, 1, 5);
    expectClock(AestheticTimeAnimalThin::dealAestheticMeshPosterForIou(table, data.get(), where), 201, 0, 4, 5);
    EXPECT_EQ(
        countLines("AestheticTimeHumanThin, dealMeshPosterOverlapForCloseUp, clockType: 241, coord x: 0coord y: 2"),
        1u);
    // Nothing marked: the step finds nothing, whatever the map holds.
    table.meshMark = ClockMarkInfo();
    // The map still holds a usable 221, so an empty result proves that close-ups do not fall back
    // to it.
    expectNothing(AestheticTimeHumanThin::dealAestheticMeshPosterForOverlap(table, data.get(), where));
    // Not a close-up: the hash picks among the map's cells.
    data->isCloseUp = false;
    // The marks are still cleared at this point, so this clock can only come from the map.
    expectClock(AestheticTimeHumanThin::dealAestheticMeshPosterForOverlap(table, data.get(), where), 221, 0, 3, 5);
}

TEST_F(ThinPosterTest, ACloseUpPersonKeepsEveryPoster) {
    auto data = posterRequest(kThin);
    data->isCloseUp = true;
    // This is the head that removes group 200 for an ordinary person. In a close-up the same
    // rectangle leaves all four posters in place and reports row 0.
    data->metadata.humanMetadata.headRects = {Rect{580, 300, 100, 100}};
    std::vector<Clock> clocks = data->timeInfo.clocks;
    const ObjectDistribution where = AestheticTimeHumanThin::filterAestheticMeshPosterForClockType(clocks, data.get());
    EXPECT_EQ(where.xDistribution, 1);
    EXPECT_EQ(where.yDistribution, 0);
    EXPECT_EQ(clocks.size(), 4u);
    EXPECT_EQ(countLines("AestheticTimeHumanThin, filterAestheticMeshPosterForClockType HUMAN: CLOSE UP"), 1u);
}

TEST_F(ThinPosterTest, NoWeightedGroupAmongTheCandidatesEndsInThePlainClock) {
    // Subject on the left, a head low in the crop: weights 200 and 260 only, but the request offers 220 and 240.
    for (const Subject &subject : {kSubjects[0], kSubjects[1]}) {
        // The count below is per subject, so lines from the previous run must go first.
        platform::testing::ClearLogs();
        auto data = posterRequest(kThin, subject.imageType);
        clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 0, 112, 512});
        data->metadata.humanMetadata.headRects = {Rect{100, 2000, 100, 100}};
        // Both styles belong to groups without a weight for this position, so they survive the
        // alignment filter but can never be picked by weight.
        data->timeInfo.clocks = poster_test::posters({221, 241});
        // When the poster search fails, this list replaces the request's clocks. That is why nine
        // clocks are expected afterwards instead of the two posters offered.
        data->backupAllClockLayout = poster_test::plainClocks();
        const AestheticTimeResult result = subject.poster(data.get());
        // Three lines in one run mean that picking by weight was tried three times before the
        // plain strategy took over.
        EXPECT_EQ(countLines("AestheticTimeUtils filterAestheticMeshPosterByWeights no given group among the styles"),
                  3u)
            << subject.name;
        EXPECT_EQ(result.status, 0);
        // The styles below 200 are the plain ones here, so this confirms that the answer is not a
        // poster.
        EXPECT_LT(result.timeType, 200) << subject.name;
        EXPECT_EQ(data->timeInfo.clocks.size(), 9u);
    }
    AllClockPositionInfo table;
    poster_test::put(table.overlapInfo, 221, {poster_test::cell(221, 0, 0)});
    poster_test::put(table.overlapInfo, 241, {poster_test::cell(241, 0, 0)});
    auto data = posterRequest(kThin);
    // The step is called alone with the left column. Its map has cells for 221 and 241, but
    // neither group has a weight there, so it finds nothing rather than taking an unweighted cell.
    expectNothing(
        AestheticTimeHumanThin::dealAestheticMeshPosterForOverlap(table, data.get(), ObjectDistribution{0, 0}));
}

TEST_F(ThinPosterTest, AFailedSearchGivesThePlainStrategyTheFullList) {
    // A head over the whole top of the picture and the hour digit shown: every poster covers it.
    for (const Subject &subject : kSubjects) {
        auto data = posterRequest(kThin, subject.imageType);
        for (Clock &clock : data->timeInfo.clocks) {
            clock.hourConf0 = clock_test::shownPart(0, 0, 105, 105);
        }
        data->metadata.humanMetadata.headRects = {Rect{0, 0, 1260, 1300}};
        // Style 202 exists only in the backup list, not among the request's own four posters.
        // Finding it afterwards proves that the backup was put in place, not that the old list
        // survived.
        data->backupAllClockLayout = poster_test::posters({201, 202, 221, 241, 261});
        const AestheticTimeResult result = subject.poster(data.get());
        EXPECT_EQ(stylesOf(data->timeInfo.clocks), (std::vector<int32_t>{201, 202, 221, 241, 261})) << subject.name;
        EXPECT_EQ(result.status, 0) << subject.name;
    }
}

TEST_F(ThinPosterTest, ForcedCellsKeepTheCurrentPlace) {
    for (const Subject &subject : kSubjects) {
        auto data = posterRequest(kThin, subject.imageType);
        // With a valid current cell, the forced choice takes the first poster, 201, and leaves it
        // at (2, 3) instead of searching for a better cell.
        data->forceChoose = true;
        data->timeInfo.currentLockInfo.coordinate = Point{2, 3, 0.0};
        expectClock(subject.poster(data.get()), 201, 2, 3, 0);
    }
}

TEST_F(ThinPosterTest, HumanForcedStyleIsTheFirstWithoutHeadCover) {
    // The head covers the sign of 201 and 221 only.
    auto data = posterRequest(kThin);
    data->timeInfo.clocks = poster_test::posters({201, 221, 241});
    // Style 241 at index 2 gets no sign area, so it is the only one of the three that the head
    // does not cover.
    for (size_t i = 0; i < 2; ++i) {
        data->timeInfo.clocks[i].posterSignConf = {clock_test::shownPart(0, 0, 1260, 630)};
    }
    data->metadata.humanMetadata.headRects = {Rect{57, 124, 700, 1000}};
    // The list passed in is the request's own, and the call narrows it to the chosen style. Code
    // that runs afterwards sees only 241.
    const int32_t style = AestheticTimeHumanThin::forceChooseClockTypeWithLocation(data.get(), data->timeInfo.clocks);
    EXPECT_EQ(style, 241);
    EXPECT_EQ(stylesOf(data->timeInfo.clocks), (std::vector<int32_t>{241}));
    EXPECT_EQ(countLines("AestheticTimeHumanThin, iou after clocktype: 241"), 1u);
    // The animal twin takes the first style left.
    auto animal = posterRequest(kThin, 1);
    animal->timeInfo.clocks = poster_test::posters({221, 241});
    EXPECT_EQ(AestheticTimeAnimalThin::forceChooseClockTypeWithLocation(animal.get(), animal->timeInfo.clocks), 221);
}

TEST_F(ThinPosterTest, PlainStylesOnlyWithForceChooseEndInThePlainClock) {
    for (const Subject &subject : kSubjects) {
        // The reference comes from a separate request without force or lock, so one answer serves
        // for both lock positions.
        const AestheticTimeResult expected = plainAnswer(subject, poster_test::plainClocks());
        // Column -1 stands for having no current cell. With (2, 3) the answer must stay the same,
        // so without posters the forced place has no influence.
        for (const Point &lock : {Point{-1, 0, 0.0}, Point{2, 3, 0.0}}) {
            auto data = posterRequest(kThin, subject.imageType);
            data->timeInfo.clocks = poster_test::plainClocks();
            // The fallback takes its clocks from the backup, so it must hold the same plain styles
            // or the comparison with the reference would not be fair.
            data->backupAllClockLayout = poster_test::plainClocks();
            data->forceChoose = true;
            data->timeInfo.currentLockInfo.coordinate = lock;
            const AestheticTimeResult result = subject.poster(data.get());
            expectClock(result, expected.timeType, expected.coordinate.x, expected.coordinate.y, expected.fontType);
            EXPECT_LT(result.timeType, 200) << subject.name << " at " << lock.x;
        }
    }
}

TEST_F(ThinPosterTest, ForcedFallbacksWithoutACandidate) {
    // Every poster covers the head; forced without a current cell.
    auto data = posterRequest(kThin, 0, 3);
    for (Clock &clock : data->timeInfo.clocks) {
        clock.hourConf0 = clock_test::shownPart(0, 0, 105, 105);
    }
    data->metadata.humanMetadata.headRects = {Rect{0, 0, 1260, 1300}};
    data->forceChoose = true;
    data->timeInfo.currentLockInfo.coordinate = Point{-1, 0, 0.0};
    AestheticTimeResult human = AestheticTimeHumanThin::dealAestheticMeshPoster(data.get());
    // Nothing protected (the head covers every digit): the smallest coverage, which every cell has.
    EXPECT_EQ(human.status, 0);
    EXPECT_GE(human.timeType, 200);
    EXPECT_EQ(countLines("dealAestheticMeshPosterForCoverageRatio"), 1u);

    AllClockPositionInfo table;
    auto plainOnly = posterRequest(kThin);
    // With neither marks nor clocks there is nothing to fall back on, and all three forced steps
    // report failure.
    plainOnly->timeInfo.clocks.clear();
    expectNothing(AestheticTimeHumanThin::dealAestheticMeshPosterForCoverageRatio(table, plainOnly.get()));
    expectNothing(AestheticTimeAnimalThin::dealMeshPosterForceChooseWiProtection(table, plainOnly.get()));
    expectNothing(AestheticTimeHumanThin::dealMeshPosterForceChooseWiLocation(plainOnly.get()));
    auto withClocks = posterRequest(kThin, 1, 4);
    // Without marks, but with clocks, the first style is used at (0, 0) with font 0, whatever the
    // hash. Once a mark exists, the marked cell is taken and hash 4 gives font 4.
    expectClock(AestheticTimeHumanThin::dealAestheticMeshPosterForCoverageRatio(table, withClocks.get()), 201, 0, 0, 0);
    expectClock(AestheticTimeAnimalThin::dealMeshPosterForceChooseWiProtection(table, withClocks.get()), 201, 0, 0, 0);
    table.meshMark.minProtectedOverlapType = 261;
    table.meshMark.minProtectedOverlapCoord = Point{0, 2, 0.0};
    expectClock(AestheticTimeAnimalThin::dealMeshPosterForceChooseWiProtection(table, withClocks.get()), 261, 0, 2, 4);
}

TEST_F(ThinPosterTest, LinkageDefaultsToTheStylesTopMiddleCell) {
    AllClockPositionInfo table;
    // The record has a grid of 5 by 3 but no cells, so the position is worked out from the grid:
    // the middle of five columns is 2, in row 0.
    table.allInfo.emplace(241, thin_fixture::styleRecord(5, 3, {}));
    expectClock(AestheticTimeHumanThin::getDefaultMeshPosterForTimeType(table, 241, 9), 241, 2, 0, 1);
    expectNothing(AestheticTimeAnimalThin::getDefaultMeshPosterForTimeType(table, 261, 9));
    EXPECT_EQ(countLines("AestheticTimeAnimalThin, getDefaultMeshPosterForTimeType could not find default position for "
                         "type\xEF\xBC\x9A 261"),
              1u);
}

TEST_F(ThinPosterTest, SceneProtectionMovesToTheCentreColumn) {
    AllClockPositionInfo table;
    table.meshMark.minProtectedOverlapType = 241;
    table.meshMark.minProtectedOverlapCoord = Point{0, 3, 0.0};
    auto data = posterRequest(kThin, 3, 10);
    // (1260 / 105 - 4) / 2 = 4, the row kept.
    expectClock(AestheticTimeSceneThin::dealAestheticMeshPosterForProtection(table, data.get()), 241, 4, 3, 2);
    // Type 0 means that no protected cell was marked. The scene step then returns nothing even
    // though the request has clocks, unlike the animal step that falls back to the first one.
    table.meshMark.minProtectedOverlapType = 0;
    expectNothing(AestheticTimeSceneThin::dealAestheticMeshPosterForProtection(table, data.get()));
}

TEST_F(ThinPosterTest, SceneLinkageTakesTheLinkageStylesCell) {
    auto data = posterRequest(kThin, 3, 2);
    data->dealThinLinkageTime = true;
    // In linkage the style comes from this earlier result and beats the marked 201; only its cell
    // is looked up in the table.
    data->wideTimeResult.timeType = 241;
    AllClockPositionInfo table;
    table.meshMark.minProtectedOverlapType = 201;
    table.allInfo.emplace(241, thin_fixture::styleRecord(5, 3, {}));
    // Missing from the overlap map: its top-middle cell.
    expectClock(AestheticTimeSceneThin::dealAestheticMeshPosterForProtection(table, data.get()), 241, 2, 0, 2);
    // In the overlap map: its cell of least overlap.
    EachClockAllPositionInfo kept = thin_fixture::styleRecord(5, 3, {});
    // Once the overlap map has the style, its own mark (4, 2) replaces the top-middle default (2,
    // 0), although the record in the full map is still there.
    kept.clockMark.minOverlapCoord = Point{4, 2, 0.0};
    table.overlapInfo.emplace(241, kept);
    expectClock(AestheticTimeSceneThin::getLinkageMeshPoster(table, data.get()), 241, 4, 2, 2);
    // Absent everywhere: nothing.
    data->wideTimeResult.timeType = 265;
    expectNothing(AestheticTimeSceneThin::getLinkageMeshPoster(table, data.get()));
    EXPECT_EQ(countLines("AestheticTimeSceneThin, getDefaultMeshPosterForTimeType could not find default position for "
                         "type:265"),
              1u);
}

TEST_F(ThinPosterTest, ASegmentedAnimalGetsExactlyTheAnimalAnswer) {
    for (int32_t hash : {3, 6}) {
        auto scene = posterRequest(kThin, 3, hash);
        auto animal = posterRequest(kThin, 3, hash);
        // Both requests get identical changes, so any difference in the answers could only come
        // from the strategy that was called.
        for (auto *data : {scene.get(), animal.get()}) {
            data->metadata.segInfo.imageType.x = 2;
            data->metadata.animalMetadata.dogHeadRects = {Rect{580, 300, 100, 100}};
        }
        const AestheticTimeResult fromScene = AestheticTimeSceneThin::dealAestheticMeshPoster(scene.get());
        const AestheticTimeResult fromAnimal = AestheticTimeAnimalThin::dealAestheticMeshPoster(animal.get());
        expectClock(fromScene, fromAnimal.timeType, fromAnimal.coordinate.x, fromAnimal.coordinate.y,
                    fromAnimal.fontType);
        // Comparing the remaining lists as well shows that the scene route filters the request's
        // clocks just as the animal route does.
        EXPECT_EQ(stylesOf(scene->timeInfo.clocks), stylesOf(animal->timeInfo.clocks));
    }
}

TEST_F(ThinPosterTest, ObjectLocationAgainstTheCropCentre) {
    const Rect crop{0, 0, 800, 1000};  // centre 400, a tolerance of 100
    struct Case {
        Rect object;
        int32_t expected;
    };
    // The object's centre is compared with 400, and a distance of exactly 100 still counts as the
    // middle. 250 + 50 = 300 and 450 + 50 = 500 give 1, while 290 gives 0 and 510 gives 2.
    for (const Case &c : {Case{Rect{250, 0, 100, 10}, 1}, Case{Rect{240, 0, 100, 10}, 0},
                          Case{Rect{460, 0, 100, 10}, 2}, Case{Rect{450, 0, 100, 10}, 1}}) {
        EXPECT_EQ(AestheticTimeHumanThin::calObjectLocation(c.object, crop), c.expected) << c.object.x;
        EXPECT_EQ(AestheticTimeAnimalThin::calObjectLocation(c.object, crop), c.expected) << c.object.x;
    }
}

}  // namespace
