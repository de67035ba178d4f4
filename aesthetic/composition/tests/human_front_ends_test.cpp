// The human front-ends: which rule a request reaches by the number of people and the screen, and what
// they write.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_human_composition.h"
#include "aesthetic/composition/aesthetic_human_composition_small_square.h"
#include "aesthetic/composition/aesthetic_human_composition_square.h"
#include "aesthetic/composition/aesthetic_human_composition_thin.h"
#include "aesthetic/composition/aesthetic_human_composition_wide.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "people_test_support.h"

namespace {

constexpr Point kPhoto{4000, 3000, 0.0};

// One frontal face with its head, as the application sends it.
void addPortrait(AestheticCompositionData &data) {
    data.metadata.humanMetadata.faces.push_back(
        faceAt(Rect{1800, 1000, 125, 125}, 0.0, {Point{1830, 1040, 0.0}, Point{1895, 1040, 0.0}}));
    data.metadata.humanMetadata.headRects.push_back(Rect{1750, 950, 300, 300});
}

// `count` people side by side, each a face and a head.
void addRow(AestheticCompositionData &data, int32_t count, int32_t width, int32_t step) {
    for (int32_t i = 0; i < count; ++i) {
        const int32_t x = 20 + i * step;
        data.metadata.humanMetadata.faces.push_back(faceAt(Rect{x, 400, width, width}));
        data.metadata.humanMetadata.headRects.push_back(Rect{x - 5, 390, width + 10, width + 20});
    }
}

Rect defaultCrop(const AestheticCompositionData &data) {
    return AestheticRuleUtils::getCompositionResultWithDefaultCentre(
        AestheticExtraData{data.deviceInfo, data.pixelMapInfo, data.deviceType, 0.775});
}

class HumanFrontEndsTest : public PeopleTest {};

}  // namespace

TEST_F(HumanFrontEndsTest, SquarePortraitIsPlacedByTheFaceRule) {
    auto data = request({1000, 1000}, kPhoto);
    addPortrait(*data);
    AestheticHumanCompositionSquare().dealAesthetic(data.get());
    expectRect(data->compositionResult.cropRect, Rect{1612, 873, 500, 500});
    EXPECT_EQ(data->BodyType, BONES_TYPE_FACE);
    EXPECT_EQ(data->location, MID);
    EXPECT_TRUE(
        hasLog("HumanMetadataInfo: name: AestheticHumanCompositionSquare singleHuman, hasFace: 1, hasHead: 1, "
               "hasBones: 0, hasBody: 0, bonesType: 2"));
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare dealAestheticBigsquare FACE location 1"));
}

TEST_F(HumanFrontEndsTest, WidePortraitKeepsTheCoverScaleWithTheEyesAtAThird) {
    auto data = request({2000, 1000}, kPhoto);
    addPortrait(*data);
    AestheticHumanCompositionWide().dealAesthetic(data.get());
    const Rect crop = data->compositionResult.cropRect;
    expectRect(crop, Rect{0, 372, 4000, 2000});
    // The eye line (y 1040) a third of the crop below its top, to the pixel of the 0.5 scale.
    EXPECT_NEAR(1040 - crop.y, crop.height / 3.0, 2.0);
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanWide calOutRect scaleSecond to scaleFirst"));
}

TEST_F(HumanFrontEndsTest, ThinAndSmallSquarePortraitsStayInsideWithTheScreenAspect) {
    struct Case {
        Point screen;
        bool smallFold;
        const char *expectedLog;
    };
    const Case cases[] = {
        {{1080, 2340}, false, "AestheticRuleSingleHuman dealCloseUpRule scaleSecond 7.422680, midFace: 0"},
        {{1000, 1000}, true, "HumanMetadataInfo: name: AestheticHumanCompositionSmallSquare singleHuman, "},
        {{1080, 1200}, true, "HumanMetadataInfo: name: AestheticHumanCompositionSmallSquare singleHuman, "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y));
        platform::testing::ClearLogs();
        auto data = request(c.screen, kPhoto);
        data->isSmallFold = c.smallFold;
        addPortrait(*data);
        if (c.smallFold) {
            AestheticHumanCompositionSmallSquare().dealAesthetic(data.get());
        } else {
            AestheticHumanCompositionThin().dealAesthetic(data.get());
        }
        const Rect crop = data->compositionResult.cropRect;
        EXPECT_TRUE(hasLogStartingWith(c.expectedLog));
        EXPECT_TRUE(cropInside(crop, kPhoto)) << crop.toString();
        EXPECT_TRUE(AestheticRuleUtils::isSimilarAspectRatio(c.screen, Point{crop.width, crop.height, 0.0}))
            << crop.toString();
    }
}

TEST_F(HumanFrontEndsTest, NoPersonGetsTheDefaultCropWithTheFrontEndsOwnError) {
    const Point screens[] = {{1080, 2340}, {1000, 1000}, {2000, 1000}};
    for (const Point &screen : screens) {
        platform::testing::ClearLogs();
        auto data = request(screen, kPhoto);
        AestheticHumanComposition().dealAesthetic(data.get());
        expectRect(data->compositionResult.cropRect, defaultCrop(*data));
        EXPECT_TRUE(hasLog("AestheticHumanComposition dealAestheticComposition no human", LOG_ERROR));

        data->compositionResult.cropRect = Rect{};
        AestheticHumanCompositionSquare().dealAesthetic(data.get());
        expectRect(data->compositionResult.cropRect, defaultCrop(*data));
        EXPECT_TRUE(hasLog("AestheticHumanCompositionSquare dealAestheticComposition no human", LOG_ERROR));

        data->compositionResult.cropRect = Rect{};
        AestheticHumanCompositionWide().dealAesthetic(data.get());
        expectRect(data->compositionResult.cropRect, defaultCrop(*data));
        EXPECT_TRUE(hasLog("AestheticHumanCompositionWide dealAestheticComposition no human", LOG_ERROR));

        data->compositionResult.cropRect = Rect{};
        AestheticHumanCompositionThin().dealAesthetic(data.get());
        expectRect(data->compositionResult.cropRect, defaultCrop(*data));
        EXPECT_TRUE(hasLog("AestheticHumanCompositionThin dealAestheticComposition no human", LOG_ERROR));

        data->compositionResult.cropRect = Rect{};
        AestheticHumanCompositionSmallSquare().dealAesthetic(data.get());
        expectRect(data->compositionResult.cropRect, defaultCrop(*data));
        EXPECT_TRUE(hasLog("AestheticHumanCompositionSmallSquare dealAestheticComposition no human or too much human",
                           LOG_ERROR));
    }
}

TEST_F(HumanFrontEndsTest, OnePersonTakesTheSingleRuleEvenWhenPhotoAndScreenShareTheAspect) {
    // Photo of the screen's aspect: the square, small-square and wide front-ends make no similarity test.
    struct Case {
        Point screen;
        Point photo;
        int frontEnd;  // 0 square, 1 small square, 2 wide
        const char *ruleLog;
    };
    const Case cases[] = {
        {{1000, 1000}, {3000, 3000}, 0, "AestheticRuleSingleHuman::dealAestheticRule BIG_SQUARE scaleFirst"},
        {{1000, 1000}, {3000, 3000}, 1, "AestheticRuleSingleHumanSmallSquare::dealAestheticRule SMALL_SQUARE"},
        {{2000, 1000}, {4000, 2000}, 2, "AestheticRuleSingleHumanWide::dealAestheticRule LANDSCAPE scaleFirst"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ruleLog);
        platform::testing::ClearLogs();
        auto data = request(c.screen, c.photo);
        data->metadata.humanMetadata.faces.push_back(
            faceAt(Rect{1400, 700, 200, 200}, 0.0, {Point{1450, 760, 0.0}, Point{1550, 760, 0.0}}));
        if (c.frontEnd == 0) {
            AestheticHumanCompositionSquare().dealAesthetic(data.get());
        } else if (c.frontEnd == 1) {
            AestheticHumanCompositionSmallSquare().dealAesthetic(data.get());
        } else {
            AestheticHumanCompositionWide().dealAesthetic(data.get());
        }
        EXPECT_TRUE(hasLogStartingWith(c.ruleLog));
        EXPECT_FALSE(hasLogStartingWith("isSimilarAspectRatio"));
        EXPECT_NE(data->compositionResult.cropRect.toString(), defaultCrop(*data).toString());
    }
    // The default and thin front-ends take the centred crop for a photo of the screen's aspect.
    auto data = request({1080, 2340}, {1080, 2340});
    data->metadata.humanMetadata.faces.push_back(faceAt(Rect{400, 900, 200, 200}));
    AestheticHumanCompositionThin().dealAesthetic(data.get());
    EXPECT_TRUE(hasLog("AestheticHumanCompositionThin isSimilarAspectRatio", LOG_ERROR));
    expectRect(data->compositionResult.cropRect, defaultCrop(*data));
}

TEST_F(HumanFrontEndsTest, SeveralPeopleOnAPhotoOfTheScreensAspectGetTheDefaultCropThenTheFaceFix) {
    struct Case {
        int frontEnd;  // 0 square, 1 small square, 2 wide, 3 default
        Point screen;
        Point photo;
        int32_t people;
        bool faceFix;
    };
    const Case cases[] = {
        {0, {1000, 1000}, {3000, 3000}, 2, true},
        {1, {1000, 1000}, {4000, 3000}, 11, true},  // more than ten on the small square, whatever the aspect
        {2, {2000, 1000}, {4000, 2000}, 2, true},
        {3, {1080, 2340}, {1080, 2340}, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.frontEnd) + " with " + std::to_string(c.people));
        platform::testing::ClearLogs();
        auto data = request(c.screen, c.photo);
        addRow(*data, c.people, 60, 90);
        if (c.frontEnd == 0) {
            AestheticHumanCompositionSquare().dealAesthetic(data.get());
        } else if (c.frontEnd == 1) {
            AestheticHumanCompositionSmallSquare().dealAesthetic(data.get());
        } else if (c.frontEnd == 2) {
            AestheticHumanCompositionWide().dealAesthetic(data.get());
        } else {
            AestheticHumanComposition().dealAesthetic(data.get());
        }
        Rect expected = defaultCrop(*data);
        if (c.faceFix) {
            AestheticRuleUtils::fixHumanFaceCrop(data->metadata.humanMetadata.faces, expected, data->pixelMapInfo);
        }
        expectRect(data->compositionResult.cropRect, expected);
        EXPECT_EQ(hasLogStartingWith("fixHumanFaceCrop, faces.size: "), c.faceFix);
        EXPECT_FALSE(hasLogStartingWith("AestheticRuleSingleHuman"));
    }
}
