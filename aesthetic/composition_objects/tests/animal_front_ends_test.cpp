/*
 * Exercises the animal front-ends for thin, square, small square and wide screens, from the
 * pairing of heads with bodies, through the repair and typing of the records, to the choice of a
 * rule. The early steps are called directly on hand-made lists, while whole runs go through
 * dealAesthetic on a request. The path a run took shows in its log lines, so the platform state is
 * reset before each test and again between rows that check the log. A crop that a later step
 * replaces says nothing of the rule before it, which is why both are checked.
 */
#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_small_square.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_square.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_wide.h"
#include "scene_test_support.h"

namespace {

const Point kThin{1080, 2340, 0.0};
const Point kWide{2720, 1260, 0.0};
const Point kSquare{1000, 1000, 0.0};
// Over this photo the height sets the cover scale on the thin screen (2340 / 3000 = 0.78) and the
// width sets it on the wide one (2720 / 4000 = 0.68).
const Point kPhoto{4000, 3000, 0.0};

class AnimalFrontEndsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

std::unique_ptr<AestheticCompositionData> animalRequest(Point screen, Point image = kPhoto) {
    return subjectRequest(screen, image);
}

// The flags are set whatever the sizes, so a rectangle of zero width still counts as present; the
// zero-area row of the classification test depends on that.
AnimalMetadata bodyAndHead(Rect body, Rect head) {
    AnimalMetadata animal;
    animal.bodyRect = body;
    animal.hasBody = true;
    animal.headRect = head;
    animal.hasHead = true;
    return animal;
}

TEST_F(AnimalFrontEndsTest, HeadsTakeTheFirstRemainingBodyThatOverlapsOrHoldsThem) {
    struct Case {
        const char *what;
        std::vector<Rect> bodies;
        std::vector<Rect> heads;
        // Per record: has a body, has a head, the body's x.
        std::vector<std::vector<int32_t>> records;
    };
    // The records come in head order first, then the bodies no head took. In the last row the head
    // at 510 lies in the second body, so body 500 leads and 10 and 900 follow. In the third row
    // both heads lie in the one body, and the first head uses it up.
    const std::vector<Case> cases = {
        {"a zero-width head on the body's left edge is held though it does not overlap",
         {{50, 50, 200, 200}},
         {{50, 100, 0, 50}},
         {{1, 1, 50}}},
        {"a zero-width body holds nothing", {{100, 100, 0, 200}}, {{100, 150, 0, 10}}, {{0, 1, 0}, {1, 0, 100}}},
        {"the second head over a taken body stays head-only",
         {{50, 50, 400, 400}},
         {{100, 100, 50, 50}, {200, 100, 50, 50}},
         {{1, 1, 50}, {0, 1, 0}}},
        {"left-over bodies follow in list order",
         {{10, 10, 50, 50}, {500, 500, 50, 50}, {900, 900, 50, 50}},
         {{510, 510, 10, 10}},
         {{1, 1, 500}, {1, 0, 10}, {1, 0, 900}}},
    };
    for (const Case &c : cases) {
        std::vector<AnimalMetadata> animals;
        AestheticAnimalComposition().processAniMalJsMetadata(c.bodies, c.heads, animals);
        // This has to stop the test on a mismatch, since the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(animals.size(), c.records.size()) << c.what;
        for (size_t i = 0; i < animals.size(); ++i) {
            EXPECT_EQ(animals[i].hasBody, c.records[i][0] == 1) << c.what << " #" << i;
            EXPECT_EQ(animals[i].hasHead, c.records[i][1] == 1) << c.what << " #" << i;
            EXPECT_EQ(animals[i].bodyRect.x, c.records[i][2]) << c.what << " #" << i;
            // Pairing leaves the type at NONE; it is filled in by the later steps.
            EXPECT_EQ(animals[i].type, NONE) << c.what << " #" << i;
        }
    }
}

TEST_F(AnimalFrontEndsTest, CatListsComeBeforeDogListsAndTheSecondHeadIsHeadOnly) {
    auto data = animalRequest(kThin);
    data->metadata.animalMetadata.dogHeadRects = {{1200, 1100, 200, 200}};
    // This head and the dog's share 100 x 100 pixels, a quarter of the 40000 each covers.
    data->metadata.animalMetadata.catHeadRects = {{1100, 1000, 200, 200}};
    // Both heads lie inside this body, which spans 1000 to 1800 across and 900 to 1700 down, so
    // the order of the heads decides which one gets it.
    data->metadata.animalMetadata.dogRects = {{1000, 900, 800, 800}};
    AestheticAnimalComposition().dealAesthetic(data.get());
    EXPECT_TRUE(hasLog("AestheticAnimalComposition animals size: 2"));
    // The two heads overlap by less than half: both kept, so the multi-animal rule takes the request.
    EXPECT_TRUE(hasLog("AestheticRuleMultiAnimal dealAesthetic"));

    std::vector<AnimalMetadata> animals;
    AestheticAnimalComposition front;
    // The records are built again by hand so that they can be looked into, with the cat head in
    // front: it takes the body, and the dog head is left to be typed HEAD.
    front.processAniMalJsMetadata(
        data->metadata.animalMetadata.dogRects,
        {data->metadata.animalMetadata.catHeadRects[0], data->metadata.animalMetadata.dogHeadRects[0]}, animals);
    front.fixAnimalData(animals, data.get());
    ASSERT_EQ(animals.size(), 2u);
    EXPECT_EQ(animals[0].headRect.x, 1100);
    EXPECT_TRUE(animals[0].hasBody);
    EXPECT_FALSE(animals[1].hasBody);
    EXPECT_EQ(animals[1].type, HEAD);
}

TEST_F(AnimalFrontEndsTest, SegmentationGivesABodyOnlyToASingleHeadOnlyAnimal) {
    struct Case {
        int32_t status;
        size_t heads;
        bool gotBody;
    };
    // The first row is the one that gets a body; each of the others changes a single condition,
    // the segmentation status or the number of heads.
    for (const Case &c : std::vector<Case>{{0, 1, true}, {1, 1, false}, {0, 2, false}}) {
        auto data = animalRequest(kThin);
        data->metadata.segInfo.status = c.status;
        data->metadata.segInfo.segRect = {1000, 1000, 900, 900};
        std::vector<AnimalMetadata> animals(c.heads);
        for (size_t i = 0; i < c.heads; ++i) {
            // The heads start at 1100 and 1500, both inside the segmentation from 1000 to 1900, so
            // the second row of heads fails by count and not by position.
            animals[i].headRect = {1100 + 400 * static_cast<int32_t>(i), 1100, 100, 100};
            animals[i].hasHead = true;
        }
        AestheticAnimalComposition().fixAnimalData(animals, data.get());
        EXPECT_EQ(animals[0].hasBody, c.gotBody) << c.status << " " << c.heads;
        EXPECT_EQ(animals[0].type, c.gotBody ? ALL : HEAD) << c.status << " " << c.heads;
        if (c.gotBody) {
            expectRect(animals[0].bodyRect, {1000, 1000, 900, 900});
        }
    }
}

TEST_F(AnimalFrontEndsTest, ClassificationByShape) {
    struct Case {
        const char *what;
        AnimalMetadata animal;
        int32_t thin;
        int32_t squareAndWide;
    };
    AnimalMetadata headOnly;
    headOnly.headRect = {100, 100, 10, 10};
    headOnly.hasHead = true;
    AnimalMetadata borderBody;
    borderBody.bodyRect = {0, 100, 500, 500};
    borderBody.hasBody = true;
    AnimalMetadata zeroBody = bodyAndHead({0, 100, 0, 500}, {10, 110, 0, 10});
    // The share is the head's area over the body's: 618 x 1000 over 1000 x 1000 is 0.618 and must
    // be exceeded, which 619 does. The border distance is counted on the far side too: 6 + 3988 =
    // 3994 leaves 6 pixels of 4000, 6 + 3989 = 3995 leaves 5 and makes the body HALF. The thin
    // front-end ignores both limits and still gives ALL.
    const std::vector<Case> cases = {
        {"a body at x = 1 with a small head", bodyAndHead({1, 100, 1000, 1000}, {10, 110, 100, 100}), ALL, HALF},
        {"head share 0.618 exactly", bodyAndHead({1, 100, 1000, 1000}, {10, 110, 618, 1000}), ALL, HALF},
        {"head share just above 0.618", bodyAndHead({1, 100, 1000, 1000}, {10, 110, 619, 1000}), ALL, HEAD},
        {"a border body without head", borderBody, HALF, NONE},
        {"a head without body", headOnly, HEAD, HEAD},
        {"a zero-area body at the border: NaN share is not above 0.618", zeroBody, HALF, HALF},
        {"a body 6 pixels from every border", bodyAndHead({6, 6, 3988, 2988}, {10, 10, 10, 10}), ALL, ALL},
        {"a body 5 pixels from the right border", bodyAndHead({6, 6, 3989, 2988}, {10, 10, 10, 10}), ALL, HALF},
    };
    for (const Case &c : cases) {
        // Each front-end writes the type into the record it is given, so each one gets its own
        // copy of the row.
        AnimalMetadata thin = c.animal;
        AestheticAnimalComposition().getAnimalType(thin, kPhoto);
        EXPECT_EQ(thin.type, c.thin) << c.what;
        AnimalMetadata square = c.animal;
        AestheticAnimalCompositionSquare().getAnimalType(square, kPhoto);
        EXPECT_EQ(square.type, c.squareAndWide) << c.what;
        AnimalMetadata wide = c.animal;
        AestheticAnimalCompositionWide().getAnimalType(wide, kPhoto);
        EXPECT_EQ(wide.type, c.squareAndWide) << c.what;
    }
}

TEST_F(AnimalFrontEndsTest, WideTurnsAHeadTallerThanTheScreenIntoHead) {
    auto data = animalRequest(kWide);  // cover scale 0.68: a head of 1854 rows is 1260 on screen
    for (const int32_t height : {1854, 1855}) {
        platform::testing::Reset();
        AnimalMetadata animal = bodyAndHead({100, 100, 3000, 2800}, {200, 150, 500, height});
        animal.type = ALL;
        AestheticAnimalCompositionWide().getAnimalTypeEx(animal, data.get());
        // 1855 x 0.68 is 1261.4, the first height whose whole screen pixels exceed the 1260 rows
        // of the screen.
        const bool tall = height == 1855;
        EXPECT_EQ(animal.type, tall ? HEAD : ALL) << height;
        EXPECT_EQ(hasLog("AestheticAnimalCompositionWide getAnimalTypeEx fix to HEAD", LOG_ERROR), tall) << height;
        // The last digit of the line is the numeric value of the type, 2 for HEAD and 0 for ALL,
        // so renumbering those constants breaks this check.
        EXPECT_TRUE(hasLog(tall ? "AestheticAnimalCompositionWide getAnimalTypeEx new animal.type 2"
                                : "AestheticAnimalCompositionWide getAnimalTypeEx new animal.type 0",
                           LOG_ERROR));
    }
}

TEST_F(AnimalFrontEndsTest, AspectCheckFirstOnThinLastOnSquareAndWideNeverOnSmallSquare) {
    const Rect body{1500, 900, 1500, 1200};
    const Rect head{1700, 1000, 400, 400};
    auto withAnimal = [&](Point screen, Point image) {
        auto data = animalRequest(screen, image);
        data->metadata.animalMetadata.dogRects = {body};
        data->metadata.animalMetadata.dogHeadRects = {head};
        return data;
    };
    // Thin: the photo of the screen's aspect stops before the animals are collected.
    auto thin = withAnimal(kThin, {1080, 2340, 0.0});
    AestheticAnimalComposition().dealAesthetic(thin.get());
    EXPECT_TRUE(hasLog("AestheticAnimalComposition isSimilarAspectRatio", LOG_ERROR));
    // The missing count line is what shows that the run ended before collecting, since an early
    // exit and a replaced crop would both give the whole photo.
    EXPECT_FALSE(hasLogStartingWith("AestheticAnimalComposition animals size"));
    expectRect(thin->compositionResult.cropRect, {0, 0, 1080, 2340});

    // Square and wide: the rule runs, then the centred crop replaces its crop.
    struct Case {
        Point screen;
        Point image;
        const char *line;
        const char *ruleLine;
    };
    const std::vector<Case> late = {
        {kSquare,
         {3000, 3000, 0.0},
         "AestheticAnimalCompositionSquare isSimilarAspectRatio",
         "AestheticRuleSingleAnimalSquare dealAestheticWithHead start type: 0"},
        {kWide,
         {2720, 1260, 0.0},
         "AestheticAnimalCompositionWide isSimilarAspectRatio",
         "AestheticRuleSingleAnimalWide dealAestheticRule type: 0"},
    };
    for (const Case &c : late) {
        platform::testing::Reset();
        auto data = withAnimal(c.screen, c.image);
        // The shared animal reaches down to row 2100, outside the 1260 rows of the wide photo;
        // this smaller one ends at 900 and fits both photos.
        data->metadata.animalMetadata.dogRects = {{300, 300, 600, 600}};
        data->metadata.animalMetadata.dogHeadRects = {{400, 350, 200, 200}};
        if (c.screen.x == kSquare.x) {
            AestheticAnimalCompositionSquare().dealAesthetic(data.get());
        } else {
            AestheticAnimalCompositionWide().dealAesthetic(data.get());
        }
        // The rule's own line is needed as proof that it ran, because its crop no longer exists
        // once the centred one is written.
        EXPECT_TRUE(hasLog(c.ruleLine)) << c.line;
        EXPECT_TRUE(hasLog(c.line, LOG_ERROR));
        // Photo and screen have the same aspect here, so the centred crop is the whole photo.
        expectRect(data->compositionResult.cropRect, {0, 0, c.image.x, c.image.y});
    }

    platform::testing::Reset();
    auto small = withAnimal(kSquare, {3000, 3000, 0.0});
    small->metadata.animalMetadata.dogRects = {{300, 300, 600, 600}};
    small->metadata.animalMetadata.dogHeadRects = {{400, 350, 200, 200}};
    AestheticAnimalCompositionSmallSquare().dealAesthetic(small.get());
    // The count line shows that the run got past the collecting step, so the missing aspect line
    // below is not due to an early exit.
    EXPECT_TRUE(hasLog("AestheticAnimalCompositionSmallSquare animals size: 1"));
    EXPECT_FALSE(hasLogStartingWith("AestheticAnimalCompositionSmallSquare isSimilarAspectRatio"));
}

TEST_F(AnimalFrontEndsTest, NoAnimalGivesTheCentredCrop) {
    struct Case {
        Point screen;
        const char *line;
    };
    const std::vector<Case> cases = {
        {kThin, "AestheticAnimalComposition dealAesthetic no animal"},
        {kSquare, "AestheticAnimalCompositionSquare dealAesthetic no animal"},
        {kSquare, "AestheticAnimalCompositionSmallSquare dealAesthetic no animal"},
        {kWide, "AestheticAnimalCompositionWide dealAesthetic no animal"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        platform::testing::Reset();
        auto data = animalRequest(cases[i].screen);
        // The index picks the class that belongs to the row, so the rows and these branches must
        // stay in the same order; a fifth row would fall into the wide branch.
        switch (i) {
            case 0:
                AestheticAnimalComposition().dealAesthetic(data.get());
                break;
            case 1:
                AestheticAnimalCompositionSquare().dealAesthetic(data.get());
                break;
            case 2:
                AestheticAnimalCompositionSmallSquare().dealAesthetic(data.get());
                break;
            default:
                AestheticAnimalCompositionWide().dealAesthetic(data.get());
                break;
        }
        EXPECT_TRUE(hasLog(cases[i].line, LOG_ERROR));
        // The expected crop comes from the shared helper with the same screen and photo, so the
        // test ties the front-ends to that helper and not to fixed numbers.
        const AestheticExtraData extra{cases[i].screen, kPhoto, 0, 0.775};
        expectRect(data->compositionResult.cropRect, AestheticRuleUtils::getCompositionResultWithDefaultCentre(extra));
    }
}

}  // namespace
