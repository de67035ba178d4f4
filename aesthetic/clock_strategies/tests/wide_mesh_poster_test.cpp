// The mesh-poster strategies for people and animals on wide and square screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_wide.h"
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

// One strategy class reduced to its names, its request settings and pointers to its static
// members, so that a single test body can loop over the four classes. The pointer types require
// the classes to keep identical signatures; a class that drifts stops compiling here.
struct PosterClass {
    const char *name;
    // Name the refined double is expected to record when this class's cascade hands over to it.
    const char *refined;
    Point screen;
    int32_t imageType;
    // True when the class's own cascade tries the protected cell before it gives up on posters.
    // The tests below branch on it.
    bool protection;
    AestheticTimeResult (*deal)(AestheticCompositionData *);
    AestheticTimeResult (*overlap)(AllClockPositionInfo, AestheticCompositionData *, ObjectDistribution,
                                   const BalanceInfo *);
    AestheticTimeResult (*body)(AllClockPositionInfo, AestheticCompositionData *, ObjectDistribution,
                                const BalanceInfo *);
    ObjectDistribution (*where)(std::vector<Clock> &, AestheticCompositionData *, const BalanceInfo *);
};

// The class name is also turned into a string, so the log prefixes the tests expect follow a
// rename of the class without further edits.
#define POSTER_CLASS(Class, refinedName, screen, imageType, protection)                         \
    PosterClass {                                                                               \
#Class, refinedName, screen, imageType, protection, Class::dealAestheticMeshPoster,     \
            Class::dealAestheticMeshPosterForOverlap, Class::dealAestheticMeshPosterForBodyIou, \
            Class::filterAestheticMeshPosterForClockType                                        \
    }

// Image type 0 goes with the human classes and 1 with the animal ones; a later test picks the
// expected log word by it.
const PosterClass kClasses[] = {
    POSTER_CLASS(AestheticTimeHumanWide, "AestheticTimeHumanReFinedWide", kWide, 0, true),
    POSTER_CLASS(AestheticTimeHumanSquare, "AestheticTimeHumanReFinedSquare", kSquare, 0, false),
    POSTER_CLASS(AestheticTimeAnimalWide, "AestheticTimeAnimalReFinedWide", kWide, 1, false),
    POSTER_CLASS(AestheticTimeAnimalSquare, "AestheticTimeAnimalReFinedSquare", kSquare, 1, false),
};

class WidePosterTest : public poster_test::PosterStrategyTest {};

TEST_F(WidePosterTest, AnEmptyPictureEndsOnTheBestOverlapCell) {
    // No preferred middle cell among the posters' column-0 cells: each answer is the table's best cell.
    for (const PosterClass &poster : kClasses) {
        // The font is the hash modulo 8, so 5 and 13 both expect font 5 while 0 expects font 0.
        for (int32_t hash : {0, 5, 13}) {
            auto data = posterRequest(poster.screen, poster.imageType, hash);
            expectClock(poster.deal(data.get()), 201, 0, 0, hash % 8);
        }
        // One line for each of the three hashes. The class name in the text keeps the lines of the
        // other classes out of the count.
        EXPECT_EQ(countLines(std::string(poster.name) +
                             ", dealMeshPosterSmallestOverlap, clockType: 201, coord x: 0coord y: 0"),
                  3u);
    }
}

TEST_F(WidePosterTest, AForcedCellWinsOverCandidates) {
    for (const PosterClass &poster : kClasses) {
        auto data = posterRequest(poster.screen, poster.imageType);
        data->forceChoose = true;
        // The current lock's cell is returned as it stands. Without the force flag the same
        // request ends on (0, 0), as the test above shows, so (2, 3) can come from nowhere else.
        data->timeInfo.currentLockInfo.coordinate = Point{2, 3, 0.0};
        expectClock(poster.deal(data.get()), 201, 2, 3, 0);
        EXPECT_TRUE(clock_test::hasLineStartingWith(
            "AestheticTimePosterForceChose, forceChooseClockTypeWithLocation before filter"));
    }
}

TEST_F(WidePosterTest, HeadsWithinAThirdOfTheCropHeightCountAsNearTheTop) {
    for (const PosterClass &poster : kClasses) {
        struct Case {
            int32_t headTop;
            int32_t yDistribution;
        };
        // Crop height 1260 on the wide screens, 1600 on the square ones.
        const int32_t third = poster.screen.y / 3;
        // The limit itself still counts as near the top. On the wide screens a head at 420 gives 1
        // and one at 421 gives 0; on the square ones 1600 / 3 truncates to 533, so 533 gives 1 and
        // 534 gives 0.
        for (const Case &c : {Case{third, 1}, Case{third + 1, 0}, Case{0, 1}}) {
            auto data = posterRequest(poster.screen, poster.imageType);
            data->metadata.humanMetadata.headRects = {Rect{100, c.headTop, 50, 50}};
            BalanceInfo balance;
            // A value other than the centred 1, so that the check on xDistribution proves the
            // balance was read and not replaced by the default.
            balance.xPosition = 2;
            std::vector<Clock> clocks;
            const ObjectDistribution where = poster.where(clocks, data.get(), &balance);
            EXPECT_EQ(where.yDistribution, c.yDistribution) << poster.name << " " << c.headTop;
            EXPECT_EQ(where.xDistribution, 2) << poster.name;
        }
        // Starts the log afresh so that the count below covers just the call without heads.
        platform::testing::ClearLogs();
        auto data = posterRequest(poster.screen, poster.imageType);
        std::vector<Clock> clocks;
        // With no head rectangle the answer is the centred default {1, 0}, and a null balance is
        // accepted.
        const ObjectDistribution none = poster.where(clocks, data.get(), nullptr);
        EXPECT_EQ(none.xDistribution, 1);
        EXPECT_EQ(none.yDistribution, 0);
        const std::string word = poster.imageType == 0 ? "NO HUMAN" : "NO ANIMAL";
        EXPECT_EQ(countLines(std::string(poster.name) + ", filterAestheticMeshPosterForClockType " + word), 1u);
    }
}

// Repeated entries are the weights. For {1, 1} group 240 fills four of nine places and 200 one, so
// a draw over the list favours 240; for {0, 0} group 200 fills three of seven.
TEST_F(WidePosterTest, WeightsOfTheWideAndSquareTable) {
    struct Case {
        ObjectDistribution where;
        std::vector<int32_t> groups;
    };
    // The last case has a yDistribution outside 0 and 1, which leaves group 200 alone whatever the
    // horizontal place.
    const std::vector<Case> cases = {
        {{1, 0}, {200, 220, 240, 260}},
        {{0, 0}, {200, 200, 200, 220, 240, 260, 260}},
        {{1, 1}, {200, 220, 220, 240, 240, 240, 240, 260, 260}},
        {{2, 1}, {200, 200, 220, 240, 260, 260, 260}},
        {{1, 2}, {200}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AestheticTimeHumanWide::getMeshPosterClockWeight(c.where), c.groups);
        EXPECT_EQ(AestheticTimeAnimalSquare::getMeshPosterClockWeight(c.where), c.groups);
    }
}

TEST_F(WidePosterTest, MeasureStepsPickAmongTheBalancePreferredCells) {
    // A 5 x 5 grid: middle cells (2, 0) and (2, 4). A centred balance prefers the middle cells.
    AllClockPositionInfo all;
    // Style 221 also has the corner cell (0, 0). The expected answer (2, 4) shows that the balance
    // preference drops the corner before the hash picks.
    poster_test::put(all.overlapInfo, 221, {poster_test::cell(221, 0, 0), poster_test::cell(221, 2, 4)});
    poster_test::put(all.overlapInfo, 241, {poster_test::cell(241, 2, 0)});
    // The marked cell uses a style and a place that the map does not contain, so an answer of 261
    // at (4, 4) can only be the fallback.
    all.meshMark.minOverlapType = 261;
    all.meshMark.minOverlapCoord = Point{4, 4, 0.0};
    const BalanceInfo balance;
    for (const PosterClass &poster : kClasses) {
        // The groups present, in weight order, are 220 and 240: hash 2 draws 220, hash 1 draws 240.
        auto data = posterRequest(poster.screen, poster.imageType, 2);
        // The table is passed by value, so whatever a step filters out of its copy is back for the
        // next call. With two groups present, hash 2 gives index 0 and hash 1 gives index 1.
        expectClock(poster.overlap(all, data.get(), ObjectDistribution{1, 0}, &balance), 221, 2, 4, 2);
        data->metadata.hashValue = 1;
        expectClock(poster.overlap(all, data.get(), ObjectDistribution{1, 0}, &balance), 241, 2, 0, 1);
        // Weights without 220 and 240: no candidate left, the best overlap cell of the table.
        expectClock(poster.overlap(all, data.get(), ObjectDistribution{1, 2}, &balance), 261, 4, 4, 1);
    }
}

TEST_F(WidePosterTest, WithoutPreferredCellsTheBestCellOrNothing) {
    AllClockPositionInfo all;
    // Just the body map is filled. The overlap step therefore has no candidates, while the body
    // step has one but no balance to prefer it.
    poster_test::put(all.bodyIouInfo, 221, {poster_test::cell(221, 0, 0)});
    for (const PosterClass &poster : kClasses) {
        auto data = posterRequest(poster.screen, poster.imageType, 3);
        // An empty overlap map finds nothing; the body step goes on.
        expectNothing(poster.overlap(all, data.get(), ObjectDistribution{1, 0}, nullptr));
        // A marked copy leaves the original unmarked for the last check, where the body step has
        // neither a preferred cell nor a best cell and must find nothing. Style 241 is missing
        // from the map, so the answer has to come from the mark.
        AllClockPositionInfo marked = all;
        marked.meshMark.minBodyIouType = 241;
        marked.meshMark.minBodyIouCoord = Point{0, 1, 0.0};
        expectClock(poster.body(marked, data.get(), ObjectDistribution{1, 0}, nullptr), 241, 0, 1, 3);
        expectNothing(poster.body(all, data.get(), ObjectDistribution{1, 0}, nullptr));
    }
}

// Every poster with a sign over its whole clock and a head over the whole picture: every filter fails, but
// the clock parts stay clear of the head, so a protected cell is marked.
std::unique_ptr<AestheticCompositionData> protectedOnly(const PosterClass &poster) {
    auto data = posterRequest(poster.screen, poster.imageType, 6);
    // Both lists need the sign. The cascade can go back to the backup list, and clocks restored
    // from there without the sign would no longer fail the filters.
    for (auto *clocks : {&data->timeInfo.clocks, &data->backupAllClockLayout}) {
        for (Clock &clock : *clocks) {
            clock.posterSignConf = {clock_test::shownPart(0, 0, 1260, 630)};
        }
    }
    data->metadata.humanMetadata.headRects = {Rect{0, 0, poster.screen.x, poster.screen.y}};
    return data;
}

TEST_F(WidePosterTest, OnlyTheHumanWideCascadeTakesTheProtectedCell) {
    for (const PosterClass &poster : kClasses) {
        // The doubles record calls across classes, so they are cleared for each class; otherwise
        // the expected count of one would grow with the loop.
        poster_doubles::reset();
        auto data = protectedOnly(poster);
        const AestheticTimeResult result = poster.deal(data.get());
        if (poster.protection) {
            // The protected cell ends the cascade with font 6 from hash 6, before the refined
            // clock is asked.
            expectClock(result, 201, 0, 0, 6);
            EXPECT_TRUE(poster_doubles::script().refinedCalls.empty());
        } else {
            // This has to be an ASSERT, since the next line indexes the first recorded call.
            ASSERT_EQ(poster_doubles::script().refinedCalls.size(), 1u) << poster.name;
            EXPECT_EQ(poster_doubles::script().refinedCalls[0].name, poster.refined);
            EXPECT_EQ(result.timeType, 12) << poster.name;
        }
    }
    // The member itself behaves alike in every class.
    AllClockPositionInfo all;
    all.meshMark.minProtectedOverlapType = 261;
    all.meshMark.minProtectedOverlapCoord = Point{3, 1, 0.0};
    auto data = posterRequest(kSquare, 0, 9);
    // Two classes whose cascades skip this step still answer from the mark when it is called
    // directly. Hash 9 gives font 9 % 8 = 1.
    expectClock(AestheticTimeHumanSquare::dealAestheticMeshPosterForProtection(all, data.get()), 261, 3, 1, 1);
    expectClock(AestheticTimeAnimalWide::dealAestheticMeshPosterForProtection(all, data.get()), 261, 3, 1, 1);
}

TEST_F(WidePosterTest, ForcedWithoutACellEndsOnTheSmallestCoverage) {
    for (const PosterClass &poster : kClasses) {
        poster_doubles::reset();
        auto data = protectedOnly(poster);
        // Forcing without a usable cell must still produce a poster: the style stays at 200 or
        // above and the refined clock is not called.
        data->forceChoose = true;
        const AestheticTimeResult result = poster.deal(data.get());
        EXPECT_EQ(result.status, 0) << poster.name;
        EXPECT_GE(result.timeType, 200) << poster.name;
        EXPECT_TRUE(poster_doubles::script().refinedCalls.empty());
        // The class with protection has already found its cell and never gets to the coverage
        // step; the others log it once.
        EXPECT_EQ(countLines("dealAestheticMeshPosterForCoverageRatio"), poster.protection ? 0u : 1u) << poster.name;
        // The searched text carries no class name, so lines left from this class would be counted
        // for the next one.
        platform::testing::ClearLogs();
    }
}

TEST_F(WidePosterTest, TheRefinedClockRunsOnTheRestoredList) {
    for (const PosterClass &poster : kClasses) {
        poster_doubles::reset();
        auto data = posterRequest(poster.screen, poster.imageType);
        // Without a poster in either list there is nothing for the poster steps to choose, which
        // forces the cascade on to the refined clock.
        data->timeInfo.clocks = poster_test::plainClocks();
        data->backupAllClockLayout = poster_test::plainClocks();
        const AestheticTimeResult result = poster.deal(data.get());
        ASSERT_EQ(poster_doubles::script().refinedCalls.size(), 1u) << poster.name;
        const poster_doubles::RefinedCall &call = poster_doubles::script().refinedCalls[0];
        EXPECT_EQ(call.name, poster.refined);
        EXPECT_EQ(call.clockStyles, (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
        // Status -1 shows that the result handed over is still unset, not a half-filled poster
        // answer.
        EXPECT_EQ(call.given.status, -1);
        expectClock(result, 12, 0, 0, 0);
        // Forced without a cell: the smallest-coverage choice, which never fails.
        auto forced = posterRequest(poster.screen, poster.imageType);
        forced->timeInfo.clocks = poster_test::plainClocks();
        forced->forceChoose = true;
        // The negative x marks the absence of a forced cell, which sends the forced request to the
        // coverage choice.
        forced->timeInfo.currentLockInfo.coordinate = Point{-1, 0, 0.0};
        expectClock(poster.deal(forced.get()), 11, 0, 0, 0);
    }
}

}  // namespace
