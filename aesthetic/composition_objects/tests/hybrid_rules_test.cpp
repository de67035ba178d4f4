/*
 * Exercises the hybrid rules for photos that hold both people and animals: how heads are gathered
 * and weighted, when a rule hands over to the human or the animal front-end, and how it corrects a
 * crop itself. Steps called directly get hand-made head lists or a preset crop; whole runs start
 * from a request and are judged by their log lines and by the crop staying inside the photo. In
 * the head lists type 1 marks an animal and type 0 a human. The platform state is reset before
 * each test and between rows whose log lines matter.
 */
#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_small_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_wide.h"
#include "scene_test_support.h"

namespace {

const Point kThin{1080, 2340, 0.0};
const Point kSquare{1000, 1000, 0.0};
const Point kWide{2720, 1260, 0.0};
const Point kPhoto{4000, 3000, 0.0};

class HybridRulesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

std::unique_ptr<AestheticCompositionData> request(Point screen) {
    auto data = subjectRequest(screen, kPhoto);
    data->metadata.imageType = 4;
    return data;
}

HybridHeadInfo head(Rect rect, int32_t type, float weight) { return HybridHeadInfo{rect, type, weight}; }

TEST_F(HybridRulesTest, TheLastWeightedHumanHeadIsTheMainOne) {
    // The human heads are at 0, 2 and 3. The one at 3 has no weight and is passed over, so index 2
    // wins as the last with weight, although the head at 0 is heavier.
    const std::vector<HybridHeadInfo> heads = {head({0, 0, 10, 10}, 0, 0.5f), head({20, 0, 10, 10}, 1, 0.9f),
                                               head({40, 0, 10, 10}, 0, 0.2f), head({60, 0, 10, 10}, 0, 0.0f),
                                               head({80, 0, 10, 10}, 1, 0.1f)};
    int index = 0;
    int animals = 0;
    int threshold = 0;
    AestheticRuleHybridHumanAnimal().getHumanWithAnimalCount(heads, index, animals, threshold);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(animals, 2);
    EXPECT_EQ(threshold, 0);
}

TEST_F(HybridRulesTest, HeadsComeFromAnimalsFacesSkeletonsAndUnlistedHeadRects) {
    auto data = request(kThin);
    data->metadata.animalMetadata.dogHeadRects = {{3000, 1000, 200, 200}};
    data->metadata.animalMetadata.catHeadRects = {{100, 1000, 200, 200}};
    Face face;
    face.rect = {1500, 1000, 200, 200};
    // The landmarks span 1540 to 1660 across and 1060 to 1160 down. Averaging each side with the
    // face's gives 1520 to 1680 and 1030 to 1180, the 160 x 150 head expected below.
    face.points = {{1540, 1060, 0.0}, {1660, 1060, 0.0}, {1600, 1120, 0.0}, {1550, 1160, 0.0}, {1650, 1160, 0.0}};
    data->metadata.humanMetadata.faces = {face};
    Bones inside;  // its head points lie inside the face's head: skipped
    inside.points = {{1560, 1080, 0.9}, {1580, 1080, 0.9}, {1570, 1100, 0.9}, {0, 0, 0.0}, {0, 0, 0.0}};
    Bones apart;
    // The head of this skeleton is the box around its two points, 100 x 100 from 2400, 1000.
    apart.points = {{2400, 1000, 0.9}, {2500, 1100, 0.9}};
    data->metadata.humanMetadata.bones = {inside, apart};
    // The first holds the face's head and is skipped; the second is listed.
    data->metadata.humanMetadata.headRects = {{1400, 900, 400, 400}, {3600, 1000, 100, 100}};
    std::vector<HybridHeadInfo> heads;
    AestheticRuleHybridHumanAnimal().getHeadsForHybrid(data.get(), heads);
    // Two animals, one face, one skeleton and one listed rectangle remain of the seven inputs; the
    // two skipped ones describe the same head as the face. The checks below also fix the order,
    // which later steps see as list indexes.
    ASSERT_EQ(heads.size(), 5u);
    expectRect(heads[0].rect, {100, 1000, 200, 200});   // cats first
    expectRect(heads[1].rect, {3000, 1000, 200, 200});  // then dogs
    expectRect(heads[2].rect, {1520, 1030, 160, 150});  // halfway between the face and its landmarks
    expectRect(heads[3].rect, {2400, 1000, 100, 100});
    expectRect(heads[4].rect, {3600, 1000, 100, 100});
    EXPECT_EQ(heads[0].type, 1);
    EXPECT_EQ(heads[2].type, 0);
    // The weight falls with the distance from the photo's middle: the head's centre is 1520 + 80 =
    // 1600, 400 away from 2000, which gives 0.8.
    EXPECT_FLOAT_EQ(heads[2].weight, 1.0f - 400.0f / 2000.0f);
}

TEST_F(HybridRulesTest, ThinFallsBackToOneFrontEnd) {
    struct Case {
        const char *what;
        std::vector<Rect> animalHeads;
        std::vector<Rect> humanHeads;
        const char *line;
    };
    // The human head in the second row runs from -100 to 100, so its centre is 0, the distance is
    // the full 2000 and the weight is 1 - 2000 / 2000 = 0. It exists in the list but cannot be the
    // main head.
    const std::vector<Case> cases = {
        {"no animal",
         {},
         {{1500, 1000, 200, 200}},
         "AestheticRuleHybridHumanAnimal::no animal entrance to AestheticHumanComposition"},
        // A head at the photo's left border has weight 0.
        {"no weighted human",
         {{1500, 1000, 200, 200}},
         {{-100, 1000, 200, 200}},
         "AestheticRuleHybridHumanAnimal::no human entrance to AestheticAnimalComposition"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request(kThin);
        data->metadata.animalMetadata.catHeadRects = c.animalHeads;
        data->metadata.humanMetadata.headRects = c.humanHeads;
        AestheticRuleHybridHumanAnimal().dealAesthetic(data.get());
        EXPECT_TRUE(hasLog(c.line)) << c.what;
    }
}

TEST_F(HybridRulesTest, ThinPlacesBothUnlessTheWindowIsTheMainHeadOrTheBoundsCutAHead) {
    struct Case {
        const char *what;
        Rect animal;
        const char *line;
    };
    // The human head starts at 1000. An animal ending at 3800 makes a span of 2800, or 2184 on a
    // 1080 screen, so it cannot join; one ending at 1500 makes 500, or 390, and does. In that
    // second row a crop of 1384 columns about the middle of the bounds, 2000, would start near
    // 1308, past the human head.
    const std::vector<Case> cases = {
        {"the animal is too far to join: the human front-end",
         {3500, 1000, 300, 300},
         "AestheticRuleHybridHumanAnimal::only human entrance to AestheticHumanComposition"},
        {"the crop of the bounds cuts the heads: the head window",
         {1300, 1000, 200, 200},
         "AestheticRuleHybridHumanAnimal::boundRect had cut the head, headRect center composition"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request(kThin);
        data->metadata.animalMetadata.catHeadRects = {c.animal};
        data->metadata.humanMetadata.headRects = {{1000, 1000, 200, 200}};
        data->metadata.humanMetadata.humanRects = {{0, 500, 4000, 2500}};  // the bounds do not fit
        AestheticRuleHybridHumanAnimal().dealAesthetic(data.get());
        // The apostrophe in this text is the typographic one that the rule logs; a plain one would
        // not match.
        EXPECT_TRUE(hasLog("AestheticRuleHybridHumanAnimal boundingRect can‘t fit")) << c.what;
        EXPECT_TRUE(hasLog(c.line)) << c.what;
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto)) << c.what;
    }
}

TEST_F(HybridRulesTest, AnAnimalNeighbourCountsWithItsNearHalf) {
    auto data = request(kThin);  // cover scale 0.78: one screen is 1384 photo pixels
    for (const int32_t type : {1, 0}) {
        const std::vector<HybridHeadInfo> heads = {head({1000, 0, 200, 200}, 0, 0.5f),
                                                   head({1400, 0, 1000, 200}, type, 0.5f)};
        // 900 x 0.78 is 702, within the 1080 of the screen, so the window opens to one full screen
        // from the main head's x. A human neighbour has to fit whole, and since it does not, the
        // main head stays alone.
        const Rect window = AestheticRuleHybridHumanAnimal().getFitHybridHeadRectBySlidingWidow(data.get(), heads, 0);
        // Whole: 1400 wide, 1092 on screen, too wide. Near half of an animal: 900, which fits.
        expectRect(window, type == 1 ? Rect{1000, 0, 1384, 200} : Rect{1000, 0, 200, 200});
    }
}

TEST_F(HybridRulesTest, WideAndSquarePickTheFrontEndByTheLargestHeads) {
    struct Case {
        Rect human;
        bool animal;
    };
    // The animal head covers 15 x 20 = 300 pixels. A human head of 99 is under a third of that and
    // the animal front-end is taken; one of exactly 100 is not under it, so the limit itself does
    // not count for the animal.
    for (const Case &c : std::vector<Case>{{{2000, 1000, 9, 11}, true}, {{2000, 1000, 10, 10}, false}}) {
        for (const bool wide : {false, true}) {
            platform::testing::Reset();
            auto data = request(wide ? kWide : kSquare);
            data->metadata.humanMetadata.headRects = {c.human};
            data->metadata.animalMetadata.catHeadRects = {{1000, 1000, 15, 20}};
            if (wide) {
                AestheticRuleHybridHumanAnimalWide().dealAesthetic(data.get());
            } else {
                AestheticRuleHybridHumanAnimalSquare().dealAesthetic(data.get());
            }
            const char *animalLine = wide ? "AestheticAnimalCompositionWide animals size: 1"
                                          : "AestheticAnimalCompositionSquare animals size: 1";
            // Comparing with the flag checks both directions: the line must appear in the first
            // row and be absent in the second.
            EXPECT_EQ(hasLog(animalLine), c.animal) << c.human.toString() << wide;
            EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto)) << wide;
        }
    }
}

TEST_F(HybridRulesTest, AnimalHeadFixOnlyFromThreeHeads) {
    for (const size_t count : {2u, 3u}) {
        platform::testing::Reset();
        auto data = request(kSquare);
        // The step is called on its own, so the crop it corrects is set by hand. Its left side at
        // 500 runs through the first head, which spans 400 to 600, for either count, so only the
        // number of heads differs.
        data->compositionResult.cropRect = {500, 0, 3000, 3000};
        std::vector<Rect> heads;
        for (size_t i = 0; i < count; ++i) {
            heads.push_back({static_cast<int32_t>(400 + 1000 * i), 1000, 200, 200});
        }
        data->metadata.animalMetadata.dogHeadRects = heads;
        AestheticRuleHybridHumanAnimalWide().fixHybridHeadCrop(data.get());
        EXPECT_EQ(hasLog("fixAnimalHeadCrop, heads.size: 3"), count == 3) << count;
    }
}

TEST_F(HybridRulesTest, SquareFixCropByHeadTrimsTheAnimalsSide) {
    const float e = 1000.0f / 3000.0f;  // screen height over the crop height
    // The left fix on the trimmed union: the crop centred on it when it stays inside the photo.
    auto expectedX = [e](Rect u) {
        // The steps follow the fix in order, truncations included, because shortening them changes
        // the result. For the union from 1800 to 2200 the centre 2000 gives 666.67 - 500 = 166.67,
        // cut to 166, and back in the photo that is about 498 and not 500.
        const int32_t centre = truncToInt32(static_cast<float>(u.x) + 0.5f * static_cast<float>(u.width));
        const int32_t c = truncToInt32(static_cast<float>(centre) * e - 500.0f);
        return truncToInt32(static_cast<float>(c) / e);
    };
    struct Case {
        const char *what;
        Rect animal;
        Rect human;
        Rect trimmed;
    };
    // With the animal on the left the union loses 50 of the animal's 200 columns: 1800 becomes
    // 1850 and 400 becomes 350. With equal x neither side is the animal's, and the union stays
    // whole.
    const std::vector<Case> cases = {
        {"animal on the left", {1800, 1000, 200, 200}, {2000, 1000, 200, 200}, {1850, 1000, 350, 200}},
        {"animal on the right", {2000, 1000, 200, 200}, {1800, 1000, 200, 200}, {1950, 1000, 350, 200}},
        {"same x", {1800, 1000, 200, 200}, {1800, 1200, 200, 200}, {1800, 1000, 400, 200}},
    };
    for (const Case &c : cases) {
        auto data = request(kSquare);
        data->compositionResult.cropRect = {0, 0, 3000, 3000};
        // The call rewrites this rectangle, so it is built anew for each row and doubles as the
        // result to check.
        Rect heads{1800, 1000, 400, 200};
        Rect unused{};
        Rect animal = c.animal;
        Rect human = c.human;
        AestheticRuleHybridHumanAnimalSquare().fixCropByHead(data.get(), heads, unused, animal, human);
        expectRect(heads, c.trimmed);
        EXPECT_EQ(data->compositionResult.cropRect.x, expectedX(c.trimmed)) << c.what;
        // The crop starts at x 0, so a positive x shows that the fix moved it and was not left
        // out.
        EXPECT_GT(data->compositionResult.cropRect.x, 0) << c.what;
    }
    // A crop without height leaves the fix out.
    auto flat = request(kSquare);
    // The scale is the screen height over the crop height, which has no value for a height of 0.
    flat->compositionResult.cropRect = {0, 0, 3000, 0};
    Rect heads{1800, 1000, 400, 200};
    Rect unused{};
    Rect animal{1800, 1000, 200, 200};
    Rect human{2000, 1000, 200, 200};
    AestheticRuleHybridHumanAnimalSquare().fixCropByHead(flat.get(), heads, unused, animal, human);
    // The crop keeps its starting x, although the same heads moved it in the first row above.
    EXPECT_EQ(flat->compositionResult.cropRect.x, 0);
}

TEST_F(HybridRulesTest, SmallSquareSalientRuleOnTheSegmentationOrTheHeads) {
    struct Case {
        const char *what;
        std::vector<Rect> humanHeads;
        Rect seg;
        const char *line;
    };
    const std::vector<Case> cases = {
        {"no heads of either kind",
         {},
         {1000, 800, 1200, 1200},
         "AestheticRuleHybridHumanAnimalSmallSquare crop with center"},
        {"heads that fit, segmentation at x 0: the head union",
         {{1200, 1000, 200, 200}},
         {0, 800, 1200, 1200},
         "AestheticRuleHybridHumanAnimalSmallSquare::dealAesthetic headRect < deviceInfo.x"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request(kSquare);
        data->isSmallFold = true;
        data->metadata.segInfo.segRect = c.seg;
        data->metadata.humanMetadata.headRects = c.humanHeads;
        // The first row needs a request without heads of any kind, so the cat head goes in just
        // for the row that has a human one.
        if (!c.humanHeads.empty()) {
            data->metadata.animalMetadata.catHeadRects = {{1500, 1000, 200, 200}};
        }
        AestheticRuleHybridHumanAnimalSmallSquare().dealAesthetic(data.get());
        EXPECT_TRUE(hasLog(c.line)) << c.what;
        EXPECT_TRUE(hasLog("AestheticRuleSingleSalient dealAestheticRule")) << c.what;
        // The prefix is the line getSegRect logs after snapping. The head union runs from 1200 to
        // 1700, so its x is beyond the 1 % margin of 40 and is logged unchanged, whereas the
        // segmentation would show x 0.
        if (!c.humanHeads.empty()) {
            // The union of the heads, not the segmentation, is the subject.
            EXPECT_TRUE(hasLogStartingWith("Rect name: AestheticRuleSingleSalient::dealAestheticRule segRect, x: 1200"))
                << c.what;
        }
    }
}

}  // namespace
