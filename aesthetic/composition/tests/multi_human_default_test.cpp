// The default multi-person rule: the order in which all heads, all faces, the facial key points and the
// head-map default are tried, and the sliding window over groups of heads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_multi_human.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "people_test_support.h"
#include "scene_rules_double.h"

namespace {

constexpr Point kThin{1080, 2340, 0.0};
constexpr Point kPhoto{4000, 3000, 0.0};
constexpr float kThinScale = 0.78f;
const AestheticExtraData kBundle{kThin, kPhoto, 0, 0.775};

constexpr const char *kHeadsRule = "AestheticRuleMultiHuman cropWithAllHeadRect start";
constexpr const char *kFacesRule = "AestheticRuleMultiHuman cropWithAllFaceRect:  start";
constexpr const char *kDefaultRule =
    "AestheticRuleMultiHuman cropWithDefaultByHeadMaps start: head && face && facePoint can not show in screen";
constexpr const char *kGroupPlacement = "Rect name: AestheticRuleMultiHuman cropMultiComplete,";

HeadMap bareHead(Rect head) {
    HeadMap map;
    map.headRect = head;
    return map;
}

class MultiHumanDefaultTest : public PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        scene_double::reset();
    }
};

}  // namespace

TEST_F(MultiHumanDefaultTest, TheRulesAreTriedInOrder) {
    struct Case {
        const char *what;
        std::vector<Rect> heads;
        std::vector<Face> faces;
        std::vector<Bones> bones;
        const char *rule;  // the log of the rule taken, or null for the key-point rule
        bool placesGroup;
        Rect crop;  // checked when not empty
    };
    const Rect left{1500, 1000, 200, 200};
    const Rect right{1900, 1000, 200, 200};
    const std::vector<Rect> farHeads{{100, 1000, 200, 200}, {3600, 1000, 200, 200}};
    const std::vector<Face> farFaces{
        faceAt({120, 1020, 160, 160}, 0.0, {Point{1500, 1040, 0.0}, Point{1550, 1050, 0.0}}),
        faceAt({3620, 1020, 160, 160}, 0.0, {Point{1580, 1060, 0.0}, Point{1600, 1070, 0.0}})};
    // 1283 photo pixels scale to 1000: 1080 / 1000 is not above 1.1.
    const std::vector<Face> spreadPoints{faceAt({120, 1020, 160, 160}, 0.0, {Point{1000, 1040, 0.0}}),
                                         faceAt({3620, 1020, 160, 160}, 0.0, {Point{2283, 1060, 0.0}})};
    const Case cases[] = {
        {"heads that fit, with bodies a third of the screen tall: centred on the heads",
         {left, right},
         {},
         {Bones{{1500, 1000, 600, 1000}, {}}},
         kHeadsRule,
         false,
         AestheticRuleUtils::getCropRectWithRectCentre(kBundle, {1500, 1000, 600, 200})},
        {"heads that fit, with taller bodies: the group kept whole",
         {left, right},
         {},
         {Bones{{1500, 1000, 600, 1002}, {}}},
         kHeadsRule,
         true,
         {}},
        {"heads too wide, faces that fit in a third of the width: centred on the faces",
         {farHeads[0], farHeads[1], {290, 1000, 200, 200}},
         {faceAt({120, 1020, 160, 160}), faceAt({300, 1020, 160, 160})},
         {},
         kFacesRule,
         false,
         AestheticRuleUtils::getCropRectWithRectCentre(kBundle, {120, 1020, 340, 160})},
        {"heads too wide, faces that fit in more than a third: kept whole",
         {farHeads[0], farHeads[1], {500, 1000, 200, 200}},
         {faceAt({120, 1020, 160, 160}), faceAt({520, 1020, 160, 160})},
         {},
         kFacesRule,
         true,
         {}},
        {"faces too wide, key points with room",
         farHeads,
         farFaces,
         {},
         nullptr,
         false,
         AestheticRuleUtils::getCropRectWithRectCentre(kBundle, {1500, 1040, 100, 30})},
        {"key points without a tenth to spare", farHeads, spreadPoints, {}, kDefaultRule, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::testing::ClearLogs();
        auto data = request(kThin, kPhoto);
        data->metadata.humanMetadata.headRects = c.heads;
        data->metadata.humanMetadata.faces = c.faces;
        data->metadata.humanMetadata.bones = c.bones;
        AestheticRuleMultiHuman::dealAesthetic(std::vector<HumanMetadata>(2), data.get());
        for (const char *rule : {kHeadsRule, kFacesRule, kDefaultRule}) {
            EXPECT_EQ(hasLog(rule), c.rule != nullptr && std::string(rule) == c.rule) << rule;
        }
        EXPECT_EQ(hasLogStartingWith(kGroupPlacement), c.placesGroup);
        if (c.crop.width > 0) {
            expectRect(data->compositionResult.cropRect, c.crop);
        }
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto));
    }
}

TEST_F(MultiHumanDefaultTest, WithoutAHeadMapTheSceneRuleDecidesOnlyAfterASegmentation) {
    for (const int32_t status : {0, 1}) {
        SCOPED_TRACE(status);
        scene_double::reset();
        auto data = request(kThin, kPhoto);
        data->metadata.segInfo.status = status;
        data->metadata.humanMetadata.humanRects = {{100, 100, 500, 1500}, {900, 100, 500, 1500}};
        data->compositionResult.cropRect = Rect{1, 2, 3, 4};
        AestheticRuleMultiHuman::dealAesthetic(std::vector<HumanMetadata>(2), data.get());
        EXPECT_EQ(scene_double::calls().size(), status == 0 ? 1u : 0u);
        expectRect(data->compositionResult.cropRect, status == 0 ? scene_double::kSceneCrop : Rect{1, 2, 3, 4});
    }
}

TEST_F(MultiHumanDefaultTest, TheSlidingWindowKeepsTheMostNeighbouringGroupsThatFit) {
    // At the cover scale 0.78 a window up to 1384 photo pixels wide fits the 1080 pixels of the screen.
    struct Case {
        const char *what;
        std::vector<int32_t> lefts;  // heads 200 wide
        Rect window;                 // empty: none fits
    };
    const Case cases[] = {
        {"of three groups the two adjacent ones that fit", {0, 1000, 2600}, {0, 500, 1200, 200}},
        {"of two fitting pairs the wider", {0, 600, 1700}, {600, 500, 1300, 200}},
        {"of two pairs as wide the left", {0, 600, 1200}, {0, 500, 800, 200}},
        {"all three when they fit", {1000, 0, 400}, {0, 500, 1200, 200}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto data = request(kThin, kPhoto);
        std::vector<HeadMap> maps;
        for (const int32_t x : c.lefts) {
            maps.push_back(bareHead({x, 500, 200, 200}));
        }
        const Rect crop = AestheticRuleMultiHuman::cropWithDefaultBySlidingWindow(data.get(), maps, kThinScale);
        expectRect(crop, AestheticRuleUtils::getCropRectWithRectCentreWithScale(kBundle, c.window, 5.0f / 6.0f,
                                                                                7.0f / 24.0f, 1.0f / 6.0f));
    }
    auto data = request(kThin, kPhoto);
    std::vector<HeadMap> tooWide{bareHead({0, 500, 2000, 300})};
    expectRect(AestheticRuleMultiHuman::cropWithDefaultBySlidingWindow(data.get(), tooWide, kThinScale),
               AestheticRuleUtils::getCompositionResultWithDefaultCentre(kBundle));
}

TEST_F(MultiHumanDefaultTest, TwoPeopleWithoutBodiesInTheCentreTakeTheLargerFace) {
    auto data = request(kThin, kPhoto);
    std::vector<HeadMap> maps{bareHead({100, 500, 300, 300}), bareHead({3500, 500, 300, 300})};
    maps[1].hasFace = true;
    maps[1].face = faceAt({3550, 550, 200, 200});
    const Rect crop = AestheticRuleMultiHuman::cropWithDefaultByHeadMaps(data.get(), maps, kThinScale);
    expectRect(crop, AestheticRuleUtils::getCropRectWithRectCentre(kBundle, {3550, 550, 200, 200}));
}
