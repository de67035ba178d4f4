// The refined clocks of people on wide screens and of animals on wide and square screens: their ladders
// over real maps from small masks and heads, their keep-current and cover steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"
#include "aesthetic/clock_refined/refined_animal_heads.h"
#include "aesthetic/clock_refined/tests/refined_test_support.h"

namespace {

using refined_test::candidate;
using refined_test::request;

// Runs the refined animal and people clocks on requests built in memory and checks the placed
// style, the coordinates, the status and the log lines written. The log lines stand for the branch
// taken, so many tests count them as well as reading the result. Some tests go through the full
// entry call, where masks, heads and offered clocks decide the maps; others hand a made-up
// candidate map to one step, which isolates a single choice. The log is shared by the calls of a
// test, so loops that count lines reset it first.
class AnimalPeopleRefinedTest : public clock_test::ClockTest {};

// A 2000 x 1000 picture cropped whole on a 2000 x 1000 screen, 100-unit cells over 2000 x 600.
std::unique_ptr<AestheticCompositionData> wideRequest(std::initializer_list<int32_t> styles, int32_t hash = 0) {
    // Picture, crop and screen get the same size, so a rectangle means the same pixels in all
    // three. Whatever is not set here, such as the location, comes from the shared request.
    auto data = request(styles, hash);
    data->deviceInfo = Point{2000, 1000, 0.0};
    data->pixelMapInfo = Point{2000, 1000, 0.0};
    data->compositionResult.cropRect = Rect{0, 0, 2000, 1000};
    data->timeInfo.areaRect = Rect{0, 0, 2000, 600};
    refined_test::showWholeClocks(*data);
    return data;
}

// Two opposite corners are the fewest landmarks that give a box with two positive sides, and that
// box equals the face's own rectangle. A size of 0 would give no landmark box.
Face faceWithLandmarks(int32_t x, int32_t y, int32_t size) {
    Face face;
    face.rect = Rect{x, y, size, size};
    face.points = {Point{x, y, 0.0}, Point{x + size, y + size, 0.0}};
    return face;
}

// ---- People on wide screens ----

TEST_F(AnimalPeopleRefinedTest, PeopleWideUsesHeadsBeforeCombinedCandidatesWhenTheSubjectIsCentred) {
    // The two cases share mask, head and clocks and differ only in the location, so the branch
    // named in the log can only come from that: 1 takes the head candidates, 0 the combined ones.
    struct Case {
        int32_t location;
        const char *line;
    } cases[] = {{1, "AestheticTimeHumanReFinedWide, iou"}, {0, "AestheticTimeHumanReFinedWide, combine"}};
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = wideRequest({11, 12, 13});
        data->metadata.segInfo.status = 0;  // an empty mask: every clock stands clear of the subject
        data->metadata.humanMetadata.headRects.push_back(Rect{900, 100, 200, 200});
        data->location = c.location;
        AestheticTimeHumanReFinedWide().dealAestheticTime(data.get(), data->timeResult);
        EXPECT_EQ(clock_test::countLines(c.line), 1u) << c.line;
        EXPECT_EQ(data->timeResult.status, 0) << c.line;
    }
}

TEST_F(AnimalPeopleRefinedTest, PeopleWideWithOverlapCandidatesAloneChoosesAmongThem) {
    auto data = wideRequest({11, 12, 13});
    // No head and no face is added, so the clocks clear of the empty mask are the sole source of
    // candidates. The count of 0 for the face line shows that the face fallback is not entered
    // while such candidates exist.
    data->metadata.segInfo.status = 0;
    AestheticTimeHumanReFinedWide().dealAestheticTime(data.get(), data->timeResult);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedWide, overlap"), 1u);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedWide, face"), 0u);
    EXPECT_EQ(data->timeResult.status, 0);
}

TEST_F(AnimalPeopleRefinedTest, PeopleWideRefusesWithoutAClockToPlace) {
    // The crop and the time area are valid here; the empty style list alone makes the request
    // unusable.
    auto data = wideRequest({});
    AestheticTimeHumanReFinedWide().dealAestheticTime(data.get(), data->timeResult);
    EXPECT_EQ(data->timeResult.status, -1);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedWide, hasTimeInfo cropRect clocks error"), 1u);
}

TEST_F(AnimalPeopleRefinedTest, FaceResultsKeepTheEarliestSmallestRatioAndPassTheClearOnes) {
    // Expected walk: the best moves from x 1 (0.5) to x 2 (0.0), stays there on the equal 0.0 at x
    // 3, and ends at x 4 (-0.1). The 1.0 at x 5 is not below the starting bound. The ratios of 0
    // or less, at x 2, 3 and 4, are the three that pass.
    const std::vector<ClockResult> list = {candidate(0.5f, 1, 0), candidate(0.0f, 2, 0), candidate(0.0f, 3, 0),
                                           candidate(-0.1f, 4, 0), candidate(1.0f, 5, 0)};
    // The starting ratio of 5.0 and style 11 are placeholders that the first ratio below 1.0 must
    // replace.
    ClockResult best = candidate(5.0f, 0, 0);
    int32_t bestType = 11;
    std::vector<ClockResult> passing;
    AestheticTimeHumanReFinedWide().dealAestheticTimeForFaceResults(list, passing, best, bestType, 13);
    EXPECT_EQ(bestType, 13);
    EXPECT_EQ(best.coordinate.x, 4);
    ASSERT_EQ(passing.size(), 3u);
    EXPECT_EQ(passing[0].coordinate.x, 2);

    // A later list holding no ratio below 1.0 keeps the earlier best.
    std::vector<ClockResult> none;
    // Style 10 is passed in so that a wrong replacement would show in `bestType`, which has to
    // stay 13.
    AestheticTimeHumanReFinedWide().dealAestheticTimeForFaceResults({candidate(1.0f, 9, 0)}, none, best, bestType, 10);
    EXPECT_EQ(bestType, 13);
    EXPECT_TRUE(none.empty());
}

TEST_F(AnimalPeopleRefinedTest, FaceBoxesComeFromLandmarksElseFromHeadRectangles) {
    struct Case {
        const char *name;
        bool landmarks;
        bool headRect;
        bool scored;
    } cases[] = {{"landmarks", true, false, true},
                 {"face without landmarks, head", false, true, true},
                 {"face without landmarks, no head", false, false, false}};
    for (const Case &c : cases) {
        auto data = wideRequest({10, 12, 13});
        Face face = faceWithLandmarks(900, 100, 200);
        if (!c.landmarks) {
            // Only the landmarks are removed and the face's rectangle stays set. The last case
            // therefore shows that this path does not score against that rectangle, unlike
            // `faceRectsOf`, which falls back to it.
            face.points.clear();
        }
        data->metadata.humanMetadata.faces.push_back(face);
        if (c.headRect) {
            data->metadata.humanMetadata.headRects.push_back(Rect{900, 100, 200, 200});
        }
        std::vector<ClockResult> iou12;
        std::vector<ClockResult> iou13;
        std::vector<ClockResult> iou10;
        AestheticTimeHumanReFinedWide().getFaceIouArray(data.get(), iou12, iou13, iou10);
        // The three lists are judged together: a scored case needs all of them filled, while the
        // unscored case is met as soon as one is empty.
        EXPECT_EQ(!iou12.empty() && !iou13.empty() && !iou10.empty(), c.scored) << c.name;
    }
}

TEST_F(AnimalPeopleRefinedTest, WithOnlyAFaceKnownTheFaceFallbackNeverPicksStyle10ByHash) {
    // Without this flag the test could pass with style 10 never being chosen at all; it has to
    // appear at least once for BodyType 0, which proves that the limit comes from the body type.
    bool style10Seen = false;
    // Hashes 0 to 11 give every remainder for groups of up to 12 entries, so a pick by modulo
    // reaches each member of the group.
    for (int32_t hash = 0; hash < 12; ++hash) {
        for (const int32_t bodyType : {0, 2, 3}) {
            auto data = wideRequest({10, 12, 13}, hash);
            data->BodyType = bodyType;
            data->location = 0;  // the region walk of a side subject offers styles 10, 12 and 13
            data->metadata.humanMetadata.faces.push_back(faceWithLandmarks(50, 50, 100));
            AestheticTimeHumanReFinedWide().dealAestheticTimeForFace(data.get(), data->timeResult);
            EXPECT_EQ(data->timeResult.status, 0);
            if (bodyType > 1) {
                EXPECT_NE(data->timeResult.timeType, 10) << "hash " << hash << " BodyType " << bodyType;
            } else {
                style10Seen = style10Seen || data->timeResult.timeType == 10;
            }
        }
    }
    EXPECT_TRUE(style10Seen);
}

// ---- The refined animal base ----

TEST_F(AnimalPeopleRefinedTest, AnimalBaseCombinedPreferenceAndTheHashBetween12And13) {
    // The cases pin the order of preference: 11 or 14 wins over 12 and 13, even with hash 1; 12
    // and 13 are split by the hash, 0 giving 12 and 1 giving 13; 13 wins over 10, 10 over 15 and
    // 17, and 16 over 17. A style that stands alone is taken whatever the hash, as 17 is with hash
    // 3.
    struct Case {
        std::vector<int32_t> present;
        int32_t hash;
        int32_t style;
    } cases[] = {{{11, 12, 13}, 1, 11}, {{14, 12, 13}, 0, 14}, {{12, 13}, 0, 12}, {{12, 13}, 1, 13},
                 {{13, 10}, 0, 13},     {{10, 15, 17}, 0, 10}, {{16, 17}, 0, 16}, {{17}, 3, 17}};
    for (const Case &c : cases) {
        auto data = request({11}, c.hash);
        CandidateMap map;
        for (const int32_t style : c.present) {
            // Each style gets the same candidate, so the styles present and the hash are all that
            // can change the outcome. The request itself offers only style 11, which shows that
            // the choice is read from the map.
            map[style] = {candidate(0.0f, 2, 3, 1, 1)};
        }
        AestheticTimeAnimalReFined().dealAestheticTimeForCombine(data.get(), map);
        EXPECT_EQ(data->timeResult.status, 0);
        EXPECT_EQ(data->timeResult.timeType, c.style) << c.present.size() << " hash " << c.hash;
    }
}

TEST_F(AnimalPeopleRefinedTest, AnimalBaseHeadCandidateFollowsTheHeadLine) {
    struct Case {
        const char *name;
        int32_t firstRow;
        bool headInUpperThird;
        int32_t x;
    } cases[] = {
        {"top row, no head", 0, false, 1}, {"top row, head above the line", 0, true, 7}, {"lower row", 2, false, 7}};
    for (const Case &c : cases) {
        auto data = request({10});
        if (c.headInUpperThird) {
            data->metadata.humanMetadata.headRects.push_back(Rect{400, 100, 100, 100});
        }
        CandidateMap map;
        // Three candidates, not two, tell the last one apart from merely the next one: x 1 is
        // expected only when the first stands in row 0 and no head is near the top, and x 7 in the
        // other cases. The middle one at x 4 must never be chosen.
        map[10] = {candidate(0.0f, 1, c.firstRow), candidate(0.0f, 4, 3), candidate(0.0f, 7, 5)};
        AestheticTimeAnimalReFined().dealAestheticTimeForIou(data.get(), map);
        EXPECT_EQ(data->timeResult.timeType, 10) << c.name;
        EXPECT_EQ(data->timeResult.coordinate.x, c.x) << c.name;
    }
    // Horizontal styles come before the small ones, the hash deciding between 11 and 14.
    for (const int32_t hash : {0, 1}) {
        // Style 12 is in the map for both hashes and must lose each time; hash 0 gives 11 and hash
        // 1 gives 14.
        auto data = request({11}, hash);
        CandidateMap map;
        map[11] = {candidate(0.0f, 1, 3)};
        map[14] = {candidate(0.0f, 2, 3)};
        map[12] = {candidate(0.0f, 3, 3)};
        AestheticTimeAnimalReFined().dealAestheticTimeForIou(data.get(), map);
        EXPECT_EQ(data->timeResult.timeType, hash == 0 ? 11 : 14);
    }
}

TEST_F(AnimalPeopleRefinedTest, AnimalBaseWithOverlapCandidatesAloneTakesTheBottomLeftCover) {
    auto data = request({11, 12, 13});
    refined_test::showWholeClocks(*data);
    data->metadata.segInfo.status = 0;
    // The subject's top third covers the whole crop: no clock keeps clear of that head.
    data->metadata.segInfo.segRect = Rect{0, 0, 1000, 3000};
    AestheticTimeAnimalReFined().dealAestheticTime(data.get());
    // All three clocks are clear of the empty mask, so the overlap map is full and the cover is
    // reached only because the head map stays empty. The prefix is compared because the line goes
    // on after the count.
    EXPECT_TRUE(clock_test::hasLineStartingWith("AestheticTimeAnimalReFined, overlap: 3"));
    EXPECT_EQ(data->timeResult.timeType, 12);
    EXPECT_EQ(data->timeResult.coordinate.x, 0);
    EXPECT_EQ(data->timeResult.xPosition, 0);
    EXPECT_EQ(data->timeResult.yPosition, 2);
    // 512 mask rows over 10 unit rows of 51: the 2-row clock at row 8.
    EXPECT_EQ(data->timeResult.coordinate.y, 8);
}

TEST_F(AnimalPeopleRefinedTest, FallbackHeadIsTheTopThirdOfTheSubjectAcrossTheBand) {
    auto data = request({11});
    data->metadata.segInfo.status = 0;
    // The height of 10 is divided by 3 and floored, which gives 3. Only y and height come from
    // this rectangle: x 5 and width 900 are the band passed in, not the subject's 300 and 100.
    data->metadata.segInfo.segRect = Rect{300, 200, 100, 10};
    const std::vector<Rect> heads = refined_animals::headsOrSubjectTop(*data, 5, 900);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].x, 5);
    EXPECT_EQ(heads[0].y, 200);
    EXPECT_EQ(heads[0].width, 900);
    EXPECT_EQ(heads[0].height, 3);
    // The dog is added before the cat, so the order checked below cannot come from the order of
    // insertion. The subject is still set, and the size of 2 shows that real heads replace its top
    // third instead of joining it.
    data->metadata.animalMetadata.dogHeadRects.push_back(Rect{1, 1, 1, 1});
    data->metadata.animalMetadata.catHeadRects.push_back(Rect{2, 2, 2, 2});
    const std::vector<Rect> animals = refined_animals::headsOrSubjectTop(*data, 5, 900);
    ASSERT_EQ(animals.size(), 2u);
    EXPECT_EQ(animals[0].x, 2);  // cats first
    // Both sources have to go for an empty answer: the status switches off the subject's
    // rectangle, and the fresh metadata drops the animal heads, which would otherwise be returned.
    data->metadata.segInfo.status = -1;
    data->metadata.animalMetadata = AnimalJsMetadata();
    EXPECT_TRUE(refined_animals::headsOrSubjectTop(*data, 5, 900).empty());
}

// ---- Animals on square screens ----

TEST_F(AnimalPeopleRefinedTest, KeepingAStyleWithoutACandidateAtItsCellLeavesTheResult) {
    auto data = request({10});
    data->isSquareTimeResultReused = true;
    data->timeResult.timeType = 10;
    data->timeResult.xPosition = 2;
    data->timeResult.yPosition = 2;
    CandidateMap map;
    // The kept style is present, but its only candidate stands at cell 0, 0 while the kept cell is
    // 2, 2. The reuse step is entered once and finds nothing, and the missing middle line shows
    // that no new choice follows it.
    map[10] = {candidate(0.0f, 0, 0, 0, 0)};
    AestheticTimeAnimalReFinedSquare().dealAestheticTimeForCI(data.get(), map, data->timeResult);
    EXPECT_EQ(data->timeResult.status, -1);
    EXPECT_EQ(
        clock_test::countLines("AestheticTimeAnimalReFinedSquare::dealAestheticTimeForCI dealAestheticTimeByFlag"), 1u);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedSquare::dealAestheticTimeMid"), 0u);
}

TEST_F(AnimalPeopleRefinedTest, KeepingAStyleTriesItsPartnerAndKeepsTheLastMatchWithTheKeptFont) {
    // The first two cases hold both partners, and the kept style wins over the other. In the next
    // two only the partner is there, so 11 becomes 10 and 10 becomes 11. Style 14 is kept from its
    // own candidates.
    struct Case {
        int32_t kept;
        std::vector<int32_t> present;
        int32_t style;
    } cases[] = {{10, {10, 11}, 10}, {11, {10, 11}, 11}, {11, {10}, 10}, {10, {11}, 11}, {14, {14}, 14}};
    for (const Case &c : cases) {
        auto data = request({10});
        data->isSquareTimeResultReused = true;
        data->timeResult.timeType = c.kept;
        data->timeResult.xPosition = 1;
        data->timeResult.yPosition = 2;
        // No refined font table holds 42, so a newly picked font could not be mistaken for the
        // kept one.
        data->timeResult.fontType = 42;
        CandidateMap map;
        for (const int32_t style : c.present) {
            // The first and third candidates share the kept cell 1, 2, and the expected x 4
            // belongs to the third: the later match wins although its ratio of 0.1 is worse than
            // 0.0. The second stands in another cell and must be passed over.
            map[style] = {candidate(0.0f, 3, 5, 1, 2), candidate(0.0f, 0, 0, 0, 0), candidate(0.1f, 4, 6, 1, 2)};
        }
        EXPECT_TRUE(AestheticTimeAnimalReFinedSquare().dealAestheticTimeByFlag(data.get(), map, data->timeResult));
        EXPECT_EQ(data->timeResult.timeType, c.style) << c.kept;
        EXPECT_EQ(data->timeResult.coordinate.x, 4) << c.kept;
        EXPECT_EQ(data->timeResult.fontType, 42) << c.kept;
    }
    auto other = request({10});
    // Style 18 has a candidate in the map and is still refused, so the refusal comes from the
    // style and not from a missing candidate.
    other->timeResult.timeType = 18;
    CandidateMap map;
    map[18] = {candidate(0.0f, 0, 0)};
    EXPECT_FALSE(AestheticTimeAnimalReFinedSquare().dealAestheticTimeByFlag(other.get(), map, other->timeResult));
}

TEST_F(AnimalPeopleRefinedTest, KeepingAStyleWithNoHeadCandidatesFallsToTheColumnDefaults) {
    auto data = request({11, 12});
    // The reuse flag is what separates this request from the cover test below: the styles are the
    // same and there is no head either, yet a kept result ends at the style-11 default at 2, 5
    // instead of the style-12 cover.
    data->isSquareTimeResultReused = true;
    data->timeResult.timeType = 11;
    AestheticTimeAnimalReFinedSquare().dealAestheticTime(data.get(), data->timeResult);
    EXPECT_EQ(data->timeResult.timeType, 11);
    EXPECT_EQ(data->timeResult.coordinate.x, 2);
    EXPECT_EQ(data->timeResult.coordinate.y, 5);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedSquare::dealAestheticTimeMid def11"), 1u);
}

TEST_F(AnimalPeopleRefinedTest, SquareCoverStandsInTheBottomCornerAwayFromTheSubject) {
    struct Case {
        int32_t location;
        int32_t x;
        const char *line;
    } cases[] = {{2, 0, "AestheticTimeAnimalReFinedSquare, cover RIGHT"},
                 {0, 6, "AestheticTimeAnimalReFinedSquare, cover OTHERS"},
                 {1, 6, "AestheticTimeAnimalReFinedSquare, cover OTHERS"}};
    for (const Case &c : cases) {
        // Two cases expect the same OTHERS line, so without the reset the last one would count it
        // twice.
        platform::testing::Reset();
        auto data = request({11, 12});
        data->location = c.location;
        AestheticTimeAnimalReFinedSquare().dealAestheticTime(data.get(), data->timeResult);
        EXPECT_EQ(data->timeResult.timeType, 12) << c.location;
        EXPECT_EQ(data->timeResult.coordinate.x, c.x) << c.location;
        // The row is the same for all locations: 10 rows less the 2 the clock takes leave 8. Only
        // the column follows the subject.
        EXPECT_EQ(data->timeResult.coordinate.y, 8) << c.location;
        EXPECT_EQ(clock_test::countLines(c.line), 1u) << c.location;
    }
}

TEST_F(AnimalPeopleRefinedTest, ZeroSizesPlaceNoCover) {
    struct Case {
        const char *name;
        Point image;
        Rect crop;
        Point screen;
        int32_t unit;
        // Each case spoils one kind of size and leaves the others usable. A zero image, crop or
        // screen fails the size check, while the unit of 0 passes that check and fails because its
        // step is 0 pixels.
        bool baseRefuses;  // the animal base measures the heights only
    } cases[] = {
        {"image width", {0, 1000, 0.0}, {0, 0, 1000, 1000}, {1000, 1000, 0.0}, 100, false},
        {"image height", {1000, 0, 0.0}, {0, 0, 1000, 1000}, {1000, 1000, 0.0}, 100, true},
        {"crop", {1000, 1000, 0.0}, {0, 0, 0, 0}, {1000, 1000, 0.0}, 100, true},
        {"screen", {1000, 1000, 0.0}, {0, 0, 1000, 1000}, {0, 0, 0.0}, 100, true},
        {"unit", {1000, 1000, 0.0}, {0, 0, 1000, 1000}, {1000, 1000, 0.0}, 0, true},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request({12});
        data->pixelMapInfo = c.image;
        data->compositionResult.cropRect = c.crop;
        data->deviceInfo = c.screen;
        data->timeInfo.unitWidth = c.unit;
        data->timeInfo.unitHeight = c.unit;
        // The square clock must run first, as both classes write to the same result: in the
        // image-width case the base sets status 0, which would hide the square clock's refusal.
        // The error lines are counted before the base call for the same reason, since it can log
        // its own.
        AestheticTimeAnimalReFinedSquare().dealAestheticTimeForHeadWithCover(data.get(), data->timeResult);
        EXPECT_EQ(data->timeResult.status, -1) << c.name;
        EXPECT_EQ(clock_test::logTexts(LOG_ERROR).size(), 1u) << c.name;
        AestheticTimeAnimalReFined().dealAestheticTimeForHeadWithCover(data.get());
        EXPECT_EQ(data->timeResult.status, c.baseRefuses ? -1 : 0) << c.name;
    }
}

// ---- Animals on wide screens ----

TEST_F(AnimalPeopleRefinedTest, AnimalWideDiffersFromPeopleWide) {
    // The subject's column replaces a middle location right after the balance.
    auto left = wideRequest({11, 12, 13});
    left->metadata.segInfo.status = 0;
    // The filled block covers columns 0 to 119 of the 512-wide mask, well left of the middle, so
    // the balance has to move the location away from 1.
    clock_test::fill(left->metadata.segInfo.smallMask, Rect{0, 100, 120, 300});
    AestheticTimeAnimalReFinedWide().dealAestheticTime(left.get(), left->timeResult);
    EXPECT_NE(left->location, 1);

    // Only style-18 candidates: the defaults 11 and 12, as 18 is never chosen for animals.
    CandidateMap only18;
    only18[18] = {candidate(0.0f, 8, 0, 1, 0)};
    auto data = wideRequest({18});
    // Fresh results are used for both calls, so the styles 11 and 12 can only have been written by
    // the defaults.
    AestheticTimeResult mid;
    AestheticTimeAnimalReFinedWide().dealAestheticTimeMid(data.get(), only18, mid);
    EXPECT_EQ(mid.timeType, 11);
    AestheticTimeResult side;
    AestheticTimeAnimalReFinedWide().dealAestheticTimeLR(data.get(), only18, side);
    EXPECT_EQ(side.timeType, 12);

    // With a centred subject the combined map is not used: the head map goes to the middle choice.
    platform::testing::Reset();
    auto centred = wideRequest({11, 12, 13});
    centred->metadata.segInfo.status = 0;
    centred->metadata.animalMetadata.catHeadRects.push_back(Rect{900, 100, 200, 200});
    AestheticTimeAnimalReFinedWide().dealAestheticTime(centred.get(), centred->timeResult);
    EXPECT_EQ(centred->location, 1);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedWide::dealAestheticTimeMid"), 1u);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedWide::dealAestheticTimeLR"), 0u);
    EXPECT_EQ(centred->timeResult.status, 0);

    // Nothing found: style 11 with the caller's status.
    auto nothing = wideRequest({11, 12, 13});
    // Status 7 is neither the 0 of a placed clock nor the -1 of a refused one, so finding it
    // afterwards proves that this path leaves the status alone.
    nothing->timeResult.status = 7;
    AestheticTimeAnimalReFinedWide().dealAestheticTime(nothing.get(), nothing->timeResult);
    EXPECT_EQ(nothing->timeResult.status, 7);
    EXPECT_EQ(nothing->timeResult.timeType, 11);

    // A refused request only sets style 10.
    auto refused = wideRequest({});
    AestheticTimeAnimalReFinedWide().dealAestheticTime(refused.get(), refused->timeResult);
    EXPECT_EQ(refused->timeResult.timeType, 10);
    EXPECT_EQ(refused->timeResult.status, -1);
}

TEST_F(AnimalPeopleRefinedTest, AnimalWideOverlapLimitIsAboveThePeoplesLimit) {
    // A subject band that every clock covers a little: people accept no overlap, animals up to 0.35.
    auto animals = wideRequest({11, 12, 13});
    animals->metadata.segInfo.status = 0;
    // One mask row in ten is filled, 52 of 512, so a clock several steps high overlaps the subject
    // by roughly 0.1: more than the 0 people accept and well under the animals' 0.35.
    for (int32_t y = 0; y < 512; y += 10) {
        clock_test::fill(animals->metadata.segInfo.smallMask, Rect{0, y, 512, 1});
    }
    auto people = wideRequest({11, 12, 13});
    // The same mask is copied over, so the limits are the only reason the counts differ: 3 styles
    // for animals and 0 for people. The owner's name starts each line, so both runs can share one
    // log.
    people->metadata.segInfo = animals->metadata.segInfo;
    AestheticTimeAnimalReFinedWide().dealAestheticTime(animals.get(), animals->timeResult);
    AestheticTimeHumanReFinedWide().dealAestheticTime(people.get(), people->timeResult);
    EXPECT_TRUE(clock_test::hasLineStartingWith("AestheticTimeAnimalReFinedWide, overlap: 3"));
    EXPECT_TRUE(clock_test::hasLineStartingWith("AestheticTimeHumanReFinedWide, overlap: 0"));
}

}  // namespace
