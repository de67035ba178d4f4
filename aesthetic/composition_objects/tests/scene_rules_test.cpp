#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_salient.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_salient_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_salient_wide.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient_wide.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_square.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_wide.h"
#include "aesthetic/composition_objects/scene_seg_rect.h"
#include "scene_test_support.h"

namespace {

const Point kThin{1080, 2340, 0.0};
const Point kWide{2720, 1260, 0.0};
const Point kSquare{1600, 1600, 0.0};
const Point kPhoto{4000, 3000, 0.0};

class SceneRulesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

bool screenAspect(const Rect &crop, const Point &screen) {
    return AestheticRuleUtils::isSimilarAspectRatio(screen, Point{crop.width, crop.height, 0.0});
}

TEST_F(SceneRulesTest, ThinFrontEndScalesTheSingleRegion) {
    struct Case {
        Rect segRect;
        Rect crop;
        const char *line;
    };
    const std::vector<Case> cases = {
        {{1600, 1000, 800, 800}, {1758, 756, 481, 1043}, "AestheticRuleSingleSalient::dealCompleteRuleForDof"},
        {{1500, 600, 900, 1200}, {1588, 234, 721, 1563}, "AestheticRuleSingleSalient::dealCompleteRuleForDof"},
        {{1700, 1400, 600, 700}, {1306, 0, 1384, 3000}, "AestheticRuleScene maxlength < device * 1 / 3"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = sceneRequest(kThin, kPhoto);
        data->metadata.segInfo.segRect = c.segRect;
        fill(data->metadata.segInfo.smallMask, Rect{204, 170, 103, 136});
        AestheticSceneComposition().dealAesthetic(data.get());
        expectRect(data->compositionResult.cropRect, c.crop);
        EXPECT_TRUE(hasLog(c.line)) << c.segRect.toString();
        EXPECT_TRUE(hasLog("AestheticSceneComposition salient: num 1"));
    }
}

TEST_F(SceneRulesTest, FrontEndsTakeTheDefaultCropWithoutAUsableSegmentation) {
    const std::vector<Point> screens = {kThin, kWide, kSquare};
    for (const Point &screen : screens) {
        auto data = sceneRequest(screen, kPhoto);
        data->metadata.segInfo.status = -1;
        fill(data->metadata.segInfo.smallMask, Rect{200, 200, 50, 50});
        const AestheticExtraData extra{screen, kPhoto, 0, 0.775};
        const Rect centred = AestheticRuleUtils::getCompositionResultWithDefaultCentre(extra);
        if (screen.x == kThin.x) {
            AestheticSceneComposition().dealAesthetic(data.get());
        } else if (screen.x == kWide.x) {
            AestheticSceneCompositionWide().dealAesthetic(data.get());
        } else {
            AestheticSceneCompositionSquare().dealAesthetic(data.get());
        }
        expectRect(data->compositionResult.cropRect, centred);
    }
    // A photo of the screen's aspect needs no subject: centred even with objects in the mask.
    auto data = sceneRequest(kThin, kThin);
    fill(data->metadata.segInfo.smallMask, Rect{10, 10, 50, 50});
    AestheticSceneComposition().dealAesthetic(data.get());
    expectRect(data->compositionResult.cropRect, Rect{0, 0, 1080, 2340});
    EXPECT_TRUE(hasLog("AestheticSceneComposition isSimilarAspectRatio", LOG_ERROR));
}

TEST_F(SceneRulesTest, EmptyMaskLeavesTheCrop) {
    auto data = sceneRequest(kThin, kPhoto);
    data->compositionResult.cropRect = Rect{1, 2, 3, 4};
    AestheticSceneComposition().dealAesthetic(data.get());
    expectRect(data->compositionResult.cropRect, Rect{1, 2, 3, 4});
    EXPECT_TRUE(hasLog("AestheticSceneComposition salient: num 0"));
}

TEST_F(SceneRulesTest, LockScreenShiftMovesRegionsIntoTheReducedImage) {
    std::vector<Rect> rects = {{1000, 800, 400, 300}, {100, 50, 200, 100}, {3700, 2800, 300, 200}};
    AestheticSceneComposition::shiftIntoReducedImage(rects, Point{4000, 3000, 0.0}, Point{3201, 2400, 0.0});
    // dx = -(799 / 2) = -399, dy = -300.
    expectRect(rects[0], Rect{601, 500, 400, 300});
    // Wholly left of and above the reduced image: clamped to 0 with the size kept.
    expectRect(rects[1], Rect{0, 0, 200, 100});
    // Past its far corner: no size left.
    EXPECT_LE(rects[2].width, 0);
    EXPECT_LE(rects[2].height, 0);

    // A region the clip left without size is no subject for the rules: only the other one is framed.
    auto data = sceneRequest(kThin, Point{3201, 2400, 0.0});
    data->isLockScreen = true;
    data->originPixelMapInfo = Point{4000, 3000, 0.0};
    fill(data->metadata.segInfo.smallMask, Rect{200, 200, 20, 20});
    fill(data->metadata.segInfo.smallMask, Rect{500, 500, 12, 12});
    data->metadata.segInfo.segRect = Rect{1200, 900, 400, 400};
    AestheticSceneComposition().dealAesthetic(data.get());
    EXPECT_TRUE(hasLog("AestheticSceneComposition salient: num 2"));
    EXPECT_TRUE(hasLog("AestheticRuleMultiSalient dealAestheticRule all regions"));
    EXPECT_TRUE(hasLog("Rect name: salient union, x: 1163, y: 871, width: 148, height: 111 "));
    EXPECT_TRUE(cropInside(data->compositionResult.cropRect, data->pixelMapInfo));
}

TEST_F(SceneRulesTest, SegRectSnapsToABorderWithinOnePercent) {
    struct Case {
        Rect given;
        Rect snapped;
    };
    const std::vector<Case> cases = {
        {{40, 30, 100, 100}, {0, 0, 100, 100}},              // x, y at 1 %: to 0, the size kept
        {{41, 31, 100, 100}, {41, 31, 100, 100}},            // just beyond
        {{1000, 500, 2960, 2470}, {1000, 500, 3000, 2500}},  // far edges within 1 %: to the border
        {{1000, 500, 2959, 2469}, {1000, 500, 2959, 2469}},
    };
    for (const Case &c : cases) {
        auto data = sceneRequest(kThin, kPhoto);
        Rect rect = c.given;
        expectRect(getSegRect(data.get(), rect), c.snapped);
        expectRect(rect, c.snapped);
    }
}

void runForDof(AestheticCompositionData *data, Rect rect, BalanceStatus balance = {true, 0.0f, 0.0f}) {
    AestheticRuleSingleSalient().dealAestheticRuleForDof(data, rect, balance);
}

TEST_F(SceneRulesTest, HeightRatioReplacesTheSharesOnTheTwoDeviceStates) {
    struct Case {
        Point screen;
        int32_t deviceType;
        bool replaced;
    };
    const std::vector<Case> cases = {
        {{690, 1000}, 7, true}, {{700, 1000}, 7, false}, {{690, 1000}, 0, false},
        {{499, 1000}, 8, true}, {{500, 1000}, 8, false},
    };
    const Rect subject{1600, 1000, 800, 800};
    for (const Case &c : cases) {
        auto plain = sceneRequest(c.screen, kPhoto);
        runForDof(plain.get(), subject);
        auto special = sceneRequest(c.screen, kPhoto);
        special->deviceType = c.deviceType;
        special->heightRatio = 0.5;
        runForDof(special.get(), subject);
        const bool differs =
            plain->compositionResult.cropRect.toString() != special->compositionResult.cropRect.toString();
        EXPECT_EQ(differs, c.replaced) << c.screen.x << " type " << c.deviceType;
    }
}

TEST_F(SceneRulesTest, ForDofPicksTheRuleBySizeBorderAndBalance) {
    struct Case {
        const char *name;
        Rect rect;
        BalanceStatus balance;
        const char *line;
    };
    const std::vector<Case> cases = {
        {"touches the left border", {0, 1000, 1000, 1000}, {true, 0, 0}, "AestheticRuleSingleSalient dealPartialRule"},
        {"touches the bottom", {1000, 1000, 1000, 2000}, {true, 0, 0}, "AestheticRuleSingleSalient dealPartialRule"},
        {"wider than the screen, lopsided",
         {100, 1000, 3000, 1000},
         {false, 0.2f, 0.6f},
         "AestheticRuleSingleSalient dealBalanceRule"},
        {"wider than the screen, balanced",
         {100, 1000, 3000, 1000},
         {true, 0.5f, 0.5f},
         "AestheticRuleSingleSalient::dealCompleteRuleForDof"},
        {"zero size counts as small",
         {2000, 1500, 0, 0},
         {true, 0, 0},
         "AestheticRuleScene maxlength < device * 1 / 3"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = sceneRequest(kThin, kPhoto);
        runForDof(data.get(), c.rect, c.balance);
        EXPECT_TRUE(hasLog(c.line)) << c.name;
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto)) << c.name;
        EXPECT_TRUE(screenAspect(data->compositionResult.cropRect, kThin)) << c.name;
    }
    // Balanced and wide: the cover scale, so the crop is the full photo height.
    auto data = sceneRequest(kThin, kPhoto);
    runForDof(data.get(), Rect{100, 1000, 3000, 1000}, BalanceStatus{true, 0.5f, 0.5f});
    EXPECT_EQ(data->compositionResult.cropRect.height, 3000);
}

bool loggedFinalScale(const std::string &scale) {
    for (const auto &line : gracelensLogs()) {
        const std::string &text = line.text;
        if (text.rfind("AestheticRuleSingleSalient dealAestheticRuleForDof, scaleFirst: 1.170000", 0) == 0 &&
            text.size() >= scale.size() && text.compare(text.size() - scale.size(), scale.size(), scale) == 0) {
            return true;
        }
    }
    return false;
}

TEST_F(SceneRulesTest, EnlargementIsCappedAtFour) {
    struct Case {
        int32_t side;
        const char *scale;
    };
    // Cover scale 1.17 on a 1080 x 2000 photo; k = 0.76666665 x 2340 / floor(1.17 x side).
    const std::vector<Case> cases = {
        {800, ", scale: 2.244898"},  // s x k below 4: enlarged
        {438, ", scale: 1.170000"},  // k 3.5 but s x k 4.1: kept
        {40, ", scale: 1.170000"},   // k above 4: kept
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = sceneRequest(kThin, Point{1080, 2000, 0.0});
        runForDof(data.get(), Rect{100, 1000, c.side, c.side});
        EXPECT_TRUE(loggedFinalScale(c.scale)) << c.side;
    }
}

TEST_F(SceneRulesTest, EveryRuleCropIsInsideTheImageWithTheScreensAspect) {
    const std::vector<Point> screens = {kThin, kWide, kSquare};
    const std::vector<Rect> subjects = {{1600, 1000, 800, 800}, {0, 0, 4000, 3000},   {3990, 2990, 10, 10},
                                        {10, 1000, 3900, 200},  {1900, 0, 100, 3000}, {2000, 1500, 1, 1}};
    const std::vector<BalanceStatus> balances = {{true, 0.5f, 0.5f}, {false, 0.1f, 0.7f}, {false, 0.7f, 0.1f}};
    for (const Point &screen : screens) {
        for (const Rect &subject : subjects) {
            for (const BalanceStatus &balance : balances) {
                auto data = sceneRequest(screen, kPhoto);
                if (screen.x == kThin.x) {
                    AestheticRuleSingleSalient().dealAestheticRule(data.get(), subject, balance);
                } else if (screen.x == kWide.x) {
                    AestheticRuleSingleSalientWide().dealAestheticRule(data.get(), subject, balance);
                } else {
                    AestheticRuleSingleSalientSquare().dealAestheticRule(data.get(), subject, balance);
                }
                const Rect &crop = data->compositionResult.cropRect;
                EXPECT_TRUE(cropInside(crop, kPhoto)) << screen.x << " " << subject.toString() << crop.toString();
                EXPECT_TRUE(screenAspect(crop, screen)) << screen.x << " " << subject.toString();
            }
        }
    }
}

TEST_F(SceneRulesTest, MultiRegionRulesKeepBothRegionsWhenTheirUnionFits) {
    SalientStatus status;
    status.salientNum = 2;
    status.areas = {100, 80};
    status.rects = {{1500, 1200, 200, 200}, {2200, 1300, 150, 150}};
    status.balances = {{true, 0, 0}, {true, 0, 0}};
    const std::vector<Point> screens = {kThin, kWide, kSquare};
    for (const Point &screen : screens) {
        auto data = sceneRequest(screen, kPhoto);
        if (screen.x == kThin.x) {
            AestheticRuleMultiSalient().dealAestheticRule(data.get(), Rect{}, status);
        } else if (screen.x == kWide.x) {
            AestheticRuleMultiSalientWide().dealAestheticRule(data.get(), Rect{}, status);
        } else {
            AestheticRuleMultiSalientSquare().dealAestheticRule(data.get(), Rect{}, status);
        }
        const Rect &crop = data->compositionResult.cropRect;
        EXPECT_TRUE(contains(crop, status.rects[0])) << screen.x << crop.toString();
        EXPECT_TRUE(contains(crop, status.rects[1])) << screen.x << crop.toString();
        EXPECT_TRUE(screenAspect(crop, screen)) << screen.x;
    }
}

TEST_F(SceneRulesTest, SquareMultiRuleTakesTheCentreWhenNoRegionDominates) {
    SalientStatus status;
    status.salientNum = 3;
    status.areas = {40, 35, 30};
    status.rects = {{100, 100, 400, 400}, {3500, 2500, 400, 400}, {2000, 100, 300, 300}};
    status.balances = {{true, 0, 0}, {true, 0, 0}, {true, 0, 0}};
    auto data = sceneRequest(kSquare, kPhoto);
    AestheticRuleMultiSalientSquare().dealAestheticRule(data.get(), Rect{}, status);
    expectRect(data->compositionResult.cropRect, Rect{500, 0, 3000, 3000});
    status.areas = {60, 35, 20};
    AestheticRuleMultiSalientSquare().dealAestheticRule(data.get(), Rect{}, status);
    EXPECT_TRUE(hasLog("AestheticRuleMultiSalientSquare dealAestheticRule largest region 0"));
}

TEST_F(SceneRulesTest, LocationByTheSubjectCentre) {
    struct Case {
        Rect segRect;
        int32_t location;
    };
    // Crop (1000, 0, 1000, 3000): centre 1500, reach 100.
    const std::vector<Case> cases = {
        {{1300, 0, 100, 10}, 0}, {{1350, 0, 100, 10}, 0}, {{1351, 0, 100, 10}, 1},
        {{1500, 0, 0, 10}, 1},   {{1598, 0, 4, 10}, 2},   {{1550, 0, 98, 10}, 1},
    };
    for (const Case &c : cases) {
        auto data = sceneRequest(kWide, kPhoto);
        AestheticSceneCompositionWide().calSalientPositon(c.segRect, Rect{1000, 0, 1000, 3000}, data.get());
        EXPECT_EQ(data->location, c.location) << c.segRect.toString();
        auto square = sceneRequest(kSquare, kPhoto);
        AestheticSceneCompositionSquare().calScenePositon(c.segRect, Rect{1000, 0, 1000, 3000}, square.get());
        EXPECT_EQ(square->location, c.location) << c.segRect.toString();
    }
}

TEST_F(SceneRulesTest, SquareMidTurnsToASideOnlyAboveTwiceTheOtherSide) {
    struct Case {
        int32_t leftCells;
        int32_t rightCells;
        int32_t location;
    };
    // Crop (0, 0, 512, 512) on a 512 x 512 image: columns 1-510, middle 256; counts start at 1.
    const std::vector<Case> cases = {{10, 21, 1}, {10, 22, 2}, {22, 10, 0}, {0, 0, 1}};
    for (const Case &c : cases) {
        auto data = sceneRequest(Point{512, 512, 0.0}, Point{512, 512, 0.0});
        fill(data->metadata.segInfo.smallMask, Rect{10, 10, 1, c.leftCells});
        fill(data->metadata.segInfo.smallMask, Rect{300, 10, 1, c.rightCells});
        data->location = 1;
        Rect subject{0, 0, 512, 512};
        Rect crop{0, 0, 512, 512};
        AestheticSceneCompositionSquare().fixMidToLR(subject, data.get(), 1.0f, crop);
        EXPECT_EQ(data->location, c.location) << c.leftCells << " vs " << c.rightCells;
    }
    // A window reaching before the grid reads only grid cells; its middle column 0 counts for neither side.
    auto data = sceneRequest(Point{512, 512, 0.0}, Point{512, 512, 0.0});
    fill(data->metadata.segInfo.smallMask, Rect{0, 0, 3, 3});
    int32_t left = 0;
    int32_t right = 0;
    AestheticSceneCompositionSquare().getMaskCount(left, right, data.get(), Rect{-600, -600, 1200, 1200});
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 6);
}

}  // namespace
