/*
 * Exercises the rules for several animals on thin, square, small square and wide screens:
 * filtering and sorting the heads, joining them into groups, fitting a window of one screen around
 * the main group, choosing a crop case and storing the subject's location. Single steps are called
 * directly with lists and presets that an earlier step would otherwise have produced; whole runs
 * go through dealAesthetic. The square and wide rules take the front-end's records next to the
 * request, and the two have to describe the same animals unless a test sets them apart on purpose.
 * The chosen case is read from the log, which is why rows reset it.
 */
#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_multi_human_wide.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_small_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_wide.h"
#include "scene_test_support.h"

namespace {

const Point kThin{1080, 2340, 0.0};
const Point kSquare{1000, 1000, 0.0};
const Point kPhoto{4000, 3000, 0.0};

class MultiAnimalRulesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

std::unique_ptr<AestheticCompositionData> request(Point screen, Point image = kPhoto) {
    return subjectRequest(screen, image);
}

// A body without width, which is also the default, leaves the animal head-only.
AnimalInfo info(Rect head, Rect body = {}) {
    AnimalInfo animal;
    animal.headRect = head;
    animal.bodyRect = body;
    animal.hasBody = body.width > 0;
    return animal;
}

// The request's cat lists and the front-end's records of the same animals.
std::vector<AnimalMetadata> withCats(AestheticCompositionData &data, const std::vector<Rect> &heads,
                                     const std::vector<Rect> &bodies) {
    // Heads and bodies are matched by position: a head whose index has no body becomes a head-only
    // record. The lists in the request get the same order.
    data.metadata.animalMetadata.catHeadRects = heads;
    data.metadata.animalMetadata.catRects = bodies;
    std::vector<AnimalMetadata> records;
    for (size_t i = 0; i < heads.size(); ++i) {
        AnimalMetadata animal;
        animal.headRect = heads[i];
        animal.hasHead = true;
        if (i < bodies.size()) {
            animal.bodyRect = bodies[i];
            animal.hasBody = true;
        }
        records.push_back(animal);
    }
    return records;
}

TEST_F(MultiAnimalRulesTest, ThinWithoutHeadsTheSceneDecidesOnlyWithASegmentation) {
    for (const int32_t status : {0, 1}) {
        platform::testing::Reset();
        auto data = request(kThin);
        data->metadata.segInfo.status = status;
        // This odd crop is a marker: with status 1 it has to come out unchanged, which shows that
        // the rule wrote no crop at all.
        data->compositionResult.cropRect = {1, 2, 3, 4};
        // A body alone does not count as a head, so the rule reaches its branch for requests
        // without heads.
        data->metadata.animalMetadata.dogRects = {{100, 100, 500, 500}};
        AestheticRuleMultiAnimal().dealAesthetic(data.get());
        EXPECT_EQ(hasLog("AestheticSceneComposition dealAesthetic"), status == 0) << status;
        if (status != 0) {
            expectRect(data->compositionResult.cropRect, {1, 2, 3, 4});
        }
    }
}

TEST_F(MultiAnimalRulesTest, AnimalListFiltersSmallHeadsFromThreeOnAndAttachesCoveringBodies) {
    struct Case {
        const char *what;
        std::vector<Rect> heads;
        std::vector<Rect> bodies;
        std::vector<int32_t> keptX;
        std::vector<bool> bodied;
    };
    // Both limits are strict. A head of 50 x 50 is 2500 of 10000, exactly a quarter, and goes; 51
    // x 51 is 2601 and stays. With two heads even one of 100 pixels beside 10000 is kept. The last
    // two bodies leave 20 and 19 of the head's 100 columns uncovered, and just the second covers
    // more than 0.8.
    const std::vector<Case> cases = {
        {"two heads of very different size",
         {{100, 100, 100, 100}, {500, 100, 10, 10}},
         {},
         {100, 500},
         {false, false}},
        {"three heads: a quarter of the first head's area is dropped",
         {{0, 0, 100, 100}, {300, 0, 50, 50}, {600, 0, 51, 51}},
         {},
         {0, 600},
         {false, false}},
        {"a body covering 0.8 of the head does not attach", {{0, 0, 100, 100}}, {{20, 0, 1000, 1000}}, {0}, {false}},
        {"a body covering 0.81 of the head attaches", {{0, 0, 100, 100}}, {{19, 0, 1000, 1000}}, {0}, {true}},
    };
    for (const Case &c : cases) {
        auto data = request(kThin);
        data->metadata.animalMetadata.catHeadRects = c.heads;
        data->metadata.animalMetadata.catRects = c.bodies;
        std::vector<AnimalInfo> animals;
        AestheticRuleMultiAnimal().dealAnimalInfos(data.get(), animals);
        // The kept animals are compared by index, so a wrong count must end the test before the
        // loop.
        ASSERT_EQ(animals.size(), c.keptX.size()) << c.what;
        for (size_t i = 0; i < animals.size(); ++i) {
            EXPECT_EQ(animals[i].headRect.x, c.keptX[i]) << c.what;
            EXPECT_EQ(animals[i].hasBody, c.bodied[i]) << c.what;
        }
    }
}

TEST_F(MultiAnimalRulesTest, SelectHeadsCutsTheSmallerHeadsThatMakeTheUnionTooWide) {
    auto data = request(kThin);  // cover scale 0.78
    std::vector<AnimalInfo> animals = {info({3500, 1000, 200, 200}), info({100, 1000, 300, 300}),
                                       info({450, 1000, 200, 200})};
    // Starting at -1 shows that the call really writes the three results.
    int left = -1;
    int right = -1;
    int max = -1;
    // After sorting, the heads stand at 100, 450 and 3500, and the results are indexes into that
    // order, not into the input. The largest head is the one at 100. Up to 650 the union is 550
    // wide, or 429 on screen; with the head at 3500 it would be 3600, or 2808 of 1080.
    AestheticRuleMultiAnimal().selectHeads(data.get(), animals, left, right, max);
    EXPECT_EQ(animals[0].headRect.x, 100);  // sorted by x
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(max, 0);

    // A head wider than the screen on its own is still kept when nothing else is.
    std::vector<AnimalInfo> giant = {info({0, 0, 2000, 200})};
    // The head is 2000 x 0.78 = 1560 on a screen of 1080, yet the range must hold one animal,
    // since later steps index with it.
    AestheticRuleMultiAnimal().selectHeads(data.get(), giant, left, right, max);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

TEST_F(MultiAnimalRulesTest, OneKeptAnimalTakesTheDepthOfFieldCropOnlyWhenItHoldsTheHead) {
    struct Case {
        const char *what;
        Rect body;
        const char *line;
    };
    // The second head is too far to join: one animal is kept.
    const std::vector<Case> cases = {
        {"a body about the head",
         {900, 900, 700, 1500},
         "AestheticRuleMultiAnimal dealAesthetic one animal: depth-of-field crop"},
        {"a body far wider than the screen",
         {100, 900, 3500, 2000},
         "AestheticRuleMultiAnimal dealAesthetic heads centred"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request(kThin);
        data->metadata.animalMetadata.catHeadRects = {{1000, 1000, 400, 400}, {3700, 1000, 200, 200}};
        data->metadata.animalMetadata.catRects = {c.body};
        AestheticRuleMultiAnimal().dealAesthetic(data.get());
        // The flag is set in both rows: it follows from one animal being kept, not from the crop
        // that was chosen.
        EXPECT_TRUE(data->isSingle) << c.what;
        EXPECT_TRUE(hasLog(c.line)) << c.what;
        EXPECT_TRUE(contains(data->compositionResult.cropRect, {1000, 1000, 400, 400})) << c.what;
    }
}

TEST_F(MultiAnimalRulesTest, EqualHeadXKeepTheirInputOrder) {
    auto data = request(kThin);
    // Two heads share x 100, and the one at y 500 comes first in the input. It must stay first
    // although its y is larger, so the order is by x alone and stable.
    std::vector<AnimalInfo> animals = {info({300, 0, 50, 50}), info({100, 500, 50, 50}), info({100, 0, 50, 50})};
    int left = 0;
    int right = 0;
    int max = 0;
    AestheticRuleMultiAnimal().selectHeads(data.get(), animals, left, right, max);
    expectRect(animals[0].headRect, {100, 500, 50, 50});
    expectRect(animals[1].headRect, {100, 0, 50, 50});
    expectRect(animals[2].headRect, {300, 0, 50, 50});
}

TEST_F(MultiAnimalRulesTest, CropIsNarrowedBeforeAnUnselectedNeighbour) {
    auto data = request(kThin);
    // The list is already in x order, as the left and right indexes require. Indexes 0 and 1 are
    // selected, and the head at 1000 is the unselected neighbour.
    std::vector<AnimalInfo> animals = {info({100, 1000, 300, 300}), info({450, 1000, 200, 200}),
                                       info({1000, 1000, 200, 200})};
    // 1384 columns are one screen at the scale 0.78, and they reach past the neighbour's x of
    // 1000.
    data->compositionResult.cropRect = {0, 0, 1384, 3000};
    int left = 0;
    int right = 1;
    AestheticRuleMultiAnimal().fixCropRectForMultiAnimal(data.get(), animals, left, right);
    // Width to the neighbour's x, height in proportion (1000 / 1384 of 3000), kept vertically centred.
    expectRect(data->compositionResult.cropRect, {0, 416, 1000, 2167});
    EXPECT_TRUE(hasLog("AestheticRuleMultiAnimal crop head & begin fix it", LOG_ERROR));

    // A neighbour at or left of the crop's x would leave no width: the crop stays.
    std::vector<AnimalInfo> pair = {info({100, 1000, 300, 300}), info({500, 1000, 200, 200})};
    // The neighbour at 500 lies left of this crop's 600, so narrowing up to it would give a width
    // of -100.
    data->compositionResult.cropRect = {600, 0, 1384, 3000};
    right = 0;
    left = 0;
    AestheticRuleMultiAnimal().fixCropRectForMultiAnimal(data.get(), pair, left, right);
    expectRect(data->compositionResult.cropRect, {600, 0, 1384, 3000});
}

TEST_F(MultiAnimalRulesTest, SlidingWindowAroundTheAnchorGroup) {
    // Equal gaps of 100 on both sides of the anchor (x 200 to 300); scale 1.
    const std::vector<AnimalInfo> groups = {info({0, 0, 100, 100}), info({200, 0, 100, 100}), info({400, 0, 100, 100})};
    struct Case {
        const char *what;
        int width;
        Rect window;
    };
    // The left neighbour is tried first. At 420 it fits whole, 0 to 300, but the right one would
    // need 500, so the window ends at 420 and shows 20 of its columns. At 250 even the left one is
    // too much, as 0 to 300 needs 300, so the window ends at the anchor's right side, 300, and
    // starts at 50. At 150 no part of a neighbour is taken.
    const std::vector<Case> cases = {
        {"everything fits: left first, then right", 1000, {0, 0, 500, 100}},
        {"the right head's sliver fits: one screen from the window's left", 420, {0, 0, 420, 100}},
        {"the left head's sliver fits: one screen ending at the sliver's right", 250, {50, 0, 250, 100}},
        {"nothing fits: the anchor alone", 150, {200, 0, 100, 100}},
    };
    for (const Case &c : cases) {
        int index = 1;
        // At scale 1 the screen width is also the window's width in photo pixels, which keeps the
        // expected numbers direct.
        expectRect(AestheticRuleMultiAnimal().getFitCombineHeadRectBySlidingWidow(groups, 1.0f, c.width, index),
                   c.window);
    }
}

TEST_F(MultiAnimalRulesTest, GroupsJoinOnTouchingExtentsOrOnSquareOnlyOnContainment) {
    struct Case {
        const char *what;
        std::vector<AnimalInfo> animals;
        size_t square;
        size_t wide;
    };
    // The wide rule joins two heads as soon as their horizontal extents meet: 100 against 100
    // joins, 100 against 101 does not. The square rule asks for more, as 50 to 100 lies within 0
    // to 200 while 50 to 150 sticks out of 0 to 100.
    const std::vector<Case> cases = {
        {"overlap without containment", {info({0, 0, 100, 100}), info({50, 0, 100, 100})}, 2, 1},
        {"a small head inside a larger one's extent", {info({0, 0, 200, 100}), info({50, 0, 50, 50})}, 1, 1},
        {"touching edges", {info({0, 0, 100, 100}), info({100, 0, 100, 100})}, 2, 1},
        {"apart", {info({0, 0, 100, 100}), info({101, 0, 100, 100})}, 2, 2},
    };
    // Each row is a copy, so the table stays as written whatever the two calls do to the list they
    // are handed.
    for (Case c : cases) {
        std::vector<AnimalInfo> square;
        std::vector<AnimalInfo> wide;
        AestheticRuleMultiAnimalSquare().getCombineHeads(c.animals, square);
        AestheticRuleMultiAnimalWide().getCombineHeads(c.animals, wide);
        EXPECT_EQ(square.size(), c.square) << c.what;
        EXPECT_EQ(wide.size(), c.wide) << c.what;
    }
}

TEST_F(MultiAnimalRulesTest, NoGroupFitsTheScreen) {
    auto data = request(kSquare);
    // The value 7 is none of the locations expected in this file, 0, 1 or 2, so it would show a
    // location that was never written.
    data->location = 7;
    const auto records = withCats(*data, {{100, 100, 3100, 1000}, {3300, 100, 600, 600}}, {});
    // The request now holds just the wide head, 3100 / 3 = 1033 on a screen of 1000, while the
    // records still count two animals. The run thus goes on as a multi-animal one without a group
    // that fits.
    data->metadata.animalMetadata.catHeadRects = {{100, 100, 3100, 1000}};
    AestheticRuleMultiAnimalSquare().dealAesthetic(data.get(), records);
    // This is the centred crop: 3000 of the 4000 columns, with 500 left over on each side.
    expectRect(data->compositionResult.cropRect, {500, 0, 3000, 3000});
    // Still written: the head's centre 1650 lies over a tenth of the crop left of its centre 2000.
    EXPECT_EQ(data->location, 0);
    EXPECT_FALSE(hasLogStartingWith("AestheticRuleMultiAnimalSquare::calPetsCrop"));
}

TEST_F(MultiAnimalRulesTest, BodyUnionAtAThirdOfTheScreenTakesCaseOneOnSquareOnly) {
    // Screen 999 x 999 over 2997 x 3000: the body union of 999 pixels is 333 on screen, a third.
    const Point screen{999, 999, 0.0};
    const Point image{2997, 3000, 0.0};
    for (const bool wide : {false, true}) {
        platform::testing::Reset();
        auto data = request(screen, image);
        // The bodies run from 500 to 1000 and from 999 to 1499, so they overlap by one pixel and
        // their union is exactly 999. The odd screen and photo sizes make the scale a clean third,
        // which puts the union right on the limit.
        const auto records = withCats(*data, {{550, 1050, 100, 100}, {1050, 1050, 100, 100}},
                                      {{500, 1000, 500, 500}, {999, 1000, 500, 500}});
        if (wide) {
            AestheticRuleMultiAnimalWide().dealAesthetic(data.get(), records);
        } else {
            AestheticRuleMultiAnimalSquare().dealAesthetic(data.get(), records);
        }
        EXPECT_TRUE(data->anyBodyFound);
        // The square rule counts the limit itself as case 1 and the wide rule does not; the
        // comparison with the flag checks both.
        EXPECT_EQ(hasLog(wide ? "AestheticRuleMultiAnimalWide::calPetsCrop 1"
                              : "AestheticRuleMultiAnimalSquare::calPetsCrop 1"),
                  !wide);
    }
    // Without bodies, cases 1 and 2 are skipped.
    platform::testing::Reset();
    auto data = request(screen, image);
    // These heads span 500 to 1499, the same 999 as the bodies above, so size would allow the case
    // and the missing bodies are what rules it out.
    const auto heads = withCats(*data, {{500, 1050, 100, 100}, {1399, 1050, 100, 100}}, {});
    AestheticRuleMultiAnimalSquare().dealAesthetic(data.get(), heads);
    EXPECT_FALSE(data->anyBodyFound);
    EXPECT_FALSE(hasLog("AestheticRuleMultiAnimalSquare::calPetsCrop 1"));
    EXPECT_FALSE(hasLog("AestheticRuleMultiAnimalSquare::calPetsCrop 2"));
}

TEST_F(MultiAnimalRulesTest, WideCaseOneTakesTheHeadUnionForAnAnchorWithoutArea) {
    auto data = request({2720, 1260, 0.0});
    const auto records = withCats(*data, {{1000, 1000, 200, 200}, {2000, 1000, 200, 200}},
                                  {{900, 900, 600, 900}, {1900, 900, 600, 900}});
    // A whole run finds this out from the animals; calPetsCrop is called alone here, so the flag
    // has to be set first.
    data->anyBodyFound = true;
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    // Groups given directly: the anchor group's head has no area.
    const std::vector<AnimalInfo> groups = {info({1000, 1000, 0, 200}, {900, 900, 600, 900}),
                                            info({2000, 1000, 200, 200}, {1900, 900, 600, 900})};
    Rect crop{};
    const Rect result =
        AestheticRuleMultiAnimalWide().calPetsCrop(data.get(), records, crop, s, groups, 2, {1000, 1000, 0, 200}, 0);
    EXPECT_TRUE(hasLog("AestheticRuleMultiAnimalWide::calPetsCrop 1"));
    // The expected crop is built from both unions: the bodies from 900 to 2500 and the heads from
    // 1000 to 2200. The second is what must stand in for the anchor, which has no width to place a
    // crop by.
    const Rect expected =
        AestheticRuleMultiHumanWide::cropMultiComplete(data.get(), {900, 900, 1600, 900}, {1000, 1000, 1200, 200}, s);
    expectRect(result, expected);
    // The crop is handed back twice, as the return value and through the argument, and the two
    // must agree.
    expectRect(crop, expected);
}

TEST_F(MultiAnimalRulesTest, CaseFiveNeedsComparableEndHeadsAndItsHeadFactor) {
    struct Case {
        const char *what;
        std::vector<Rect> heads;
        bool wide;
        bool caseFive;
    };
    // The end heads are compared by area: 59 x 59 is 3481 of 10000 and too small, 60 x 60 is 3600
    // and enough. The large heads are equal and span 100 to 3700, 1200 on screen; 0.75 of that is
    // 900 and fits 1000, while 0.9 is 1080 and does not.
    const std::vector<Case> cases = {
        {"end heads at an area ratio of 0.348", {{100, 1000, 100, 100}, {300, 1000, 59, 59}}, false, false},
        {"end heads at an area ratio of 0.36", {{100, 1000, 100, 100}, {300, 1000, 60, 60}}, false, true},
        {"head union 1200 on screen: 0.75 of it fits the square",
         {{100, 1000, 1500, 1500}, {2200, 1000, 1500, 1500}},
         false,
         true},
        {"head union 1200 on screen: 0.9 of it does not fit the wide rule",
         {{100, 1000, 1500, 1500}, {2200, 1000, 1500, 1500}},
         true,
         false},
        {"a zero-area end head: the ratio is NaN", {{100, 1000, 100, 100}, {300, 1000, 0, 60}}, false, false},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request(kSquare);
        const auto records = withCats(*data, c.heads, {});
        if (c.wide) {
            AestheticRuleMultiAnimalWide().dealAesthetic(data.get(), records);
        } else {
            AestheticRuleMultiAnimalSquare().dealAesthetic(data.get(), records);
        }
        EXPECT_EQ(hasLog("AestheticRuleMultiAnimalSquare::calPetsCrop 5"), c.caseFive) << c.what;
        // Whatever case is chosen, the crop must not leave the photo; this also covers the rows
        // that fall through case 5.
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto)) << c.what;
    }
}

TEST_F(MultiAnimalRulesTest, FullWidthPlacementCentresOrTouchesTheBottom) {
    const Point tall{3000, 6000, 0.0};
    // The width decides here, 1000 / 3000, so a full-width crop is 3000 x 3000 and can move
    // vertically only.
    const float s = AestheticRuleUtils::getScreenScale(kSquare, tall);
    AestheticRuleMultiAnimalSquare rule;
    // The head's centre is 5650, and a crop centred on it would end at 7150, beyond the photo's
    // 6000 rows, so it is moved up to the bottom border.
    const Rect low = rule.cropMultiDefaultComplete(kSquare, tall, {}, {0, 5500, 100, 300}, s);
    EXPECT_EQ(low.y + low.height, 6000);
    // The centre is 2650, and 2650 - 1500 would be 1150. The expected 1149 is 383 whole screen
    // rows of three photo rows each.
    const Rect middle = rule.cropMultiDefaultComplete(kSquare, tall, {}, {0, 2500, 100, 300}, s);
    EXPECT_EQ(middle.y, 1149);
    EXPECT_EQ(middle.width, 3000);
}

TEST_F(MultiAnimalRulesTest, LocationByTheHeadsCentreWithinATenth) {
    struct Case {
        int32_t headX;
        int32_t location;
    };
    // The heads are 100 wide, so their centres are 540, 700, 300 and 500 against the crop's 500.
    // Offsets of 40 and 0 are under a tenth of 1000 and give 1, +200 gives 2 and -200 gives 0, the
    // same limits that locationOf uses.
    for (const Case &c : std::vector<Case>{{490, 1}, {650, 2}, {250, 0}, {450, 1}}) {
        auto data = request(kSquare);
        AestheticRuleMultiAnimalSquare().calAnimalPositon({0, 0, 1000, 1000}, {info({c.headX, 0, 100, 100})},
                                                          data.get());
        EXPECT_EQ(data->location, c.location) << c.headX;
    }
    EXPECT_TRUE(hasLog("AestheticRuleMultiAnimalSquare::calAnimalPositon"));
    platform::testing::Reset();
    auto data = request(kSquare);
    // The wide rule stores the location the same way but logs nothing about it; the reset above
    // keeps the square rule's line out of the check.
    AestheticRuleMultiAnimalWide().calAnimalPositon({0, 0, 1000, 1000}, {info({650, 0, 100, 100})}, data.get());
    EXPECT_EQ(data->location, 2);
    EXPECT_FALSE(hasLogStartingWith("AestheticRuleMultiAnimalWide::calAnimalPositon"));
}

TEST_F(MultiAnimalRulesTest, SmallSquareCentredCropAndSceneRoad) {
    const AestheticExtraData extra{kSquare, kPhoto, 0, 0.775};
    AestheticRuleMultiAnimalSmallSquare rule;
    // The crop is 3000 wide in a photo of 4000, so its x runs from 0 to 1000. The centre 3700 asks
    // for 2200 and is held at 1000, the centre 1300 asks for -200 and is held at 0, and an empty
    // rectangle gives the middle, 500.
    expectRect(rule.getCropRectWithRectCentre(extra, {3500, 100, 400, 400}), {1000, 0, 3000, 3000});
    expectRect(rule.getCropRectWithRectCentre(extra, {1000, 1000, 600, 600}), {0, 0, 3000, 3000});
    expectRect(rule.getCropRectWithRectCentre(extra, {}), {500, 0, 3000, 3000});

    auto data = request(kSquare);
    data->metadata.segInfo.status = 0;
    // Without records or heads, a segmentation of status 0 hands the request to the square scene
    // front-end, as the thin rule does with its own.
    rule.dealAesthetic(data.get(), {});
    EXPECT_TRUE(hasLog("AestheticSceneCompositionSquare dealAesthetic"));
}

}  // namespace
