// The single-person rules of the thin screen: when a person counts as small, the three shot rules, the
// horizontal anchor and the leg cut line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_single_human.h"
#include "aesthetic/composition/aesthetic_rule_single_human_square.h"
#include "aesthetic/composition/aesthetic_rule_single_human_wide.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "people_test_support.h"

namespace {

// Screen 1000 x 2000 over a photo 2000 x 1000: the cover scale is exactly 2.
constexpr Point kScreen{1000, 2000, 0.0};
constexpr Point kPhoto{2000, 1000, 0.0};
// Its 3:4 shape cannot come from a crop for the 1:2 screen, so finding it afterwards means no rule
// wrote a crop.
const Rect kUntouched{1, 2, 3, 4};

// The skeleton has the body's rectangle but no key point present. The type is set by hand because
// these tests call the rules directly, without the repair step that derives it.
HumanMetadata bodyWithBones(Rect body, int32_t bonesType) {
    HumanMetadata human;
    human.hasBody = true;
    human.bodyRect = body;
    human.hasBones = true;
    human.bones = skeleton(body, {});
    human.bonesType = bonesType;
    return human;
}

// The pose keeps yaw 0 even for a turned face: the rule goes by the orientation stored in the
// record, which repair would normally have filled in.
HumanMetadata faceOnly(Rect rect, int32_t orientation, std::vector<Point> points = {}) {
    HumanMetadata human;
    human.hasFace = true;
    human.face = faceAt(rect, 0.0, std::move(points));
    human.faceOrientation = orientation;
    return human;
}

std::unique_ptr<AestheticCompositionData> thinRequest() {
    auto data = request(kScreen, kPhoto);
    data->compositionResult.cropRect = kUntouched;
    return data;
}

class SingleHumanRuleTest : public PeopleTest {};

}  // namespace

// The body's height decides, with a threshold that depends on where it ends. A height of 400
// scales to 800 and gives 2000 / 800 = 2.5; a height of 300 gives 2000 / 600 = 3.3. A half body
// cut by the photo's bottom needs 3, so 2.5 is not small there. The same body ending at y 600 is
// not cut, and 2.5 is enough.
TEST_F(SingleHumanRuleTest, ASmallPersonGetsTheZoomedCentredCrop) {
    struct Case {
        const char *name;
        Rect body;
        int32_t bonesType;
        bool small;
    };
    // Scaled by 2 the body is 200 wide; the device ratio is 2000 over its scaled height.
    const Case cases[] = {
        {"cut by the bottom, half body, ratio 2.5: needs 3", {900, 600, 100, 400}, BONES_TYPE_HALF, false},
        {"cut by the bottom, full body, ratio 2.5: needs 2", {900, 600, 100, 400}, BONES_TYPE_ALL, true},
        {"cut by the bottom, half body, ratio 3.3", {900, 700, 100, 300}, BONES_TYPE_HALF, true},
        {"far from the bottom, half body, ratio 2.5", {900, 200, 100, 400}, BONES_TYPE_HALF, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is set up once for the whole test, so without this a line from an earlier
        // case would answer for this one.
        platform::testing::ClearLogs();
        auto data = thinRequest();
        // Starts as a failure, so the 0 expected below must have been written by the rule.
        data->compositionResult.status = -1;
        AestheticRuleSingleHuman().dealAestheticRule(bodyWithBones(c.body, c.bonesType), data.get());
        EXPECT_EQ(hasLog("AestheticRuleSingleHuman dealAestheticRule deviceRatio > ruleMin"), c.small);
        if (c.small) {
            EXPECT_EQ(data->compositionResult.status, 0);
            // The expected crop comes from the module's own helper. This pins the arguments the
            // rule passes on, not the helper's arithmetic.
            expectRect(data->compositionResult.cropRect,
                       AestheticRuleUtils::getCropRectWithRectCentreWithScale(
                           AestheticExtraData{kScreen, kPhoto, 0, 0.775}, c.body, 0.8333333f, 0.2916667f, 0.1666667f));
        } else {
            EXPECT_TRUE(hasLog("AestheticRuleSingleHuman dealPartialRule"));
        }
    }
}

TEST_F(SingleHumanRuleTest, BonesTypesWithoutAUsablePartLeaveTheCrop) {
    struct Case {
        const char *name;
        HumanMetadata human;
    };
    HumanMetadata headOnlyCloseUp;
    headOnlyCloseUp.hasBones = true;
    headOnlyCloseUp.bones = skeleton({0, 0, 100, 100}, {});
    headOnlyCloseUp.hasHead = true;
    headOnlyCloseUp.headRect = Rect{900, 400, 100, 100};
    headOnlyCloseUp.bonesType = BONES_TYPE_FACE;
    // Copied once the head is in place, so the two records differ in type alone.
    HumanMetadata unknownType = headOnlyCloseUp;
    unknownType.bonesType = BONES_TYPE_NONE;
    const Case cases[] = {
        {"close-up without a face", headOnlyCloseUp},
        {"no bones type", unknownType},
        {"full body of no size", bodyWithBones({900, 500, 0, 0}, BONES_TYPE_ALL)},
        {"half body of no width", bodyWithBones({900, 500, 0, 500}, BONES_TYPE_HALF)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto data = thinRequest();
        AestheticRuleSingleHuman().dealAestheticRule(c.human, data.get());
        expectRect(data->compositionResult.cropRect, kUntouched);
        // Leaving the crop alone is not enough: the rule must not hand the person to the salient
        // rule either.
        EXPECT_TRUE(salient_double::calls().empty());
    }
}

// The logged scale is the cover scale 2 times a second factor. A body of 1000 x 400 is 2000 x 800
// on screen, wider than the 1000 available, so height alone counts: 2 x 2000 x 0.8333333 / 800 =
// 4.166667. At 900 x 800 the smaller factor falls short of half the screen height and is raised to
// 1000 / 800 = 1.25, giving 2.5.
TEST_F(SingleHumanRuleTest, AHalfBodyWiderThanTheScreenIsZoomedByItsHeightAlone) {
    struct Case {
        Rect body;
        const char *scaleLog;
    };
    const Case cases[] = {
        // 2000 wide on the screen: the height factor 2000 * 0.8333333 / 800.
        {{0, 600, 1000, 400}, "AestheticRuleSingleHuman BonesType::HALF, scaleFirst: 2.000000, scale: 4.166667"},
        // 900 wide: the smaller of the two factors, raised to half the screen height.
        {{600, 600, 450, 400}, "AestheticRuleSingleHuman BonesType::HALF, scaleFirst: 2.000000, scale: 2.500000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scaleLog);
        platform::testing::ClearLogs();
        auto data = thinRequest();
        AestheticRuleSingleHuman().dealAestheticRule(bodyWithBones(c.body, BONES_TYPE_HALF), data.get());
        EXPECT_TRUE(hasLog(c.scaleLog));
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto));
    }
}

// A frontal face is centred on its middle, x 950. A turned face is anchored by one edge: the left
// edge, 900, at a sixth of the crop, or the right edge, 1000, at five sixths, which leaves the
// wide part of the crop on the other side. Two key points give the eye line as their mean, (430 +
// 440) / 2 = 435; with fewer, the middle of the face, 450, stands in.
TEST_F(SingleHumanRuleTest, CloseUpPutsTheEyeLineAtAThirdAndLeavesRoomForTheGaze) {
    struct Case {
        const char *name;
        HumanMetadata human;
        float anchorShare;  // where the anchor lands across the crop
        int32_t anchorX;    // photo x of the anchor
        int32_t eyeLine;    // photo y that lands at a third of the crop height
    };
    const Case cases[] = {
        {"frontal, no key points: the face's middle", faceOnly({900, 400, 100, 100}, FACE_FRONTAL), 0.5f, 950, 450},
        {"frontal, eyes given", faceOnly({900, 400, 100, 100}, FACE_FRONTAL, {{920, 430, 0.0}, {980, 440, 0.0}}), 0.5f,
         950, 435},
        {"one key point only", faceOnly({900, 400, 100, 100}, FACE_FRONTAL, {{920, 430, 0.0}}), 0.5f, 950, 450},
        {"turned one way", faceOnly({900, 400, 100, 100}, FACE_TURNED_POSITIVE), 0.1666667f, 900, 450},
        {"turned the other way", faceOnly({900, 400, 100, 100}, FACE_TURNED_NEGATIVE), 0.8333333f, 1000, 450},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto data = thinRequest();
        AestheticRuleSingleHuman().dealAestheticRule(c.human, data.get());
        const Rect crop = data->compositionResult.cropRect;
        ASSERT_TRUE(cropInside(crop, kPhoto)) << crop.toString();
        EXPECT_TRUE(AestheticRuleUtils::isSimilarAspectRatio(kScreen, Point{crop.width, crop.height, 0.0}));
        // Crop coordinates are whole pixels, so position and size each carry rounding; 2 pixels
        // absorb it without hiding a wrong anchor.
        EXPECT_NEAR(c.anchorX - crop.x, crop.width * c.anchorShare, 2.0);
        EXPECT_NEAR(c.eyeLine - crop.y, crop.height / 3.0, 2.0);
        EXPECT_TRUE(data->isCloseUp);
    }
}

// The close-up rules are called directly, which skips the choice of rule. The log checks prove
// that both got as far as computing their scale, so the unset flag is not the result of an early
// return.
TEST_F(SingleHumanRuleTest, OnlyTheThinCloseUpMarksTheRequest) {
    auto data = thinRequest();
    AestheticRuleSingleHumanSquare().dealCloseUpRule(faceOnly({900, 400, 100, 100}, 0), data.get());
    AestheticRuleSingleHumanWide().dealCloseUpRule(faceOnly({900, 400, 100, 100}, 0), data.get());
    EXPECT_FALSE(data->isCloseUp);
    EXPECT_TRUE(hasLogStartingWith("AestheticRuleSingleHumanSquare dealCloseUpRule scaleSecond"));
    EXPECT_TRUE(hasLogStartingWith("AestheticRuleSingleHumanWide dealCloseUpRule scaleSecond"));
}

TEST_F(SingleHumanRuleTest, WithoutBonesTheBodyThenTheFaceThenTheHead) {
    // A body of no size counts as absent: the face is used.
    HumanMetadata zeroBody = faceOnly({900, 400, 100, 100}, FACE_FRONTAL);
    zeroBody.hasBody = true;
    zeroBody.bodyRect = Rect{900, 500, 0, 0};
    auto data = thinRequest();
    AestheticRuleSingleHuman().dealAestheticRule(zeroBody, data.get());
    EXPECT_TRUE(hasLogStartingWith("AestheticRuleSingleHuman dealCloseUpRule scaleSecond"));
    EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto));

    // A head alone goes to the salient rule at the cover scale.
    HumanMetadata head;
    head.hasHead = true;
    head.headRect = Rect{900, 400, 120, 150};
    data = thinRequest();
    AestheticRuleSingleHuman().dealAestheticRule(head, data.get());
    // A count of one also shows that the face case above did not reach the salient rule, as its
    // calls would still be in the list.
    ASSERT_EQ(salient_double::calls().size(), 1u);
    EXPECT_EQ(salient_double::calls()[0].member, "dealCompleteRule");
    expectRect(salient_double::calls()[0].subject, head.headRect);
    EXPECT_FLOAT_EQ(salient_double::calls()[0].scale, 2.0f);

    // A body in the photo's lower edge takes the half-body rule, one well above it the full-body rule.
    HumanMetadata cut;
    cut.hasBody = true;
    // Ends at 300 + 700 = 1000, exactly on the photo's edge. The comparison is strict, so touching
    // the edge already counts as cut.
    cut.bodyRect = Rect{600, 300, 400, 700};
    data = thinRequest();
    platform::testing::ClearLogs();
    AestheticRuleSingleHuman().dealAestheticRule(cut, data.get());
    EXPECT_TRUE(hasLog("humanMetadata.humanRect.getBottom()(1000) < data->pixelMapInfo.y (1000)"));
    EXPECT_TRUE(hasLog("AestheticRuleSingleHuman dealPartialRule"));
    // Moved up by 200, the same body ends at 800 and leaves the edge free, which is all that
    // changes the rule.
    cut.bodyRect = Rect{600, 100, 400, 700};
    platform::testing::ClearLogs();
    // The logged rectangle is the photo rectangle times 2.380952 with the fraction dropped: x 600
    // gives 1428.57, logged as 1428, and height 700 gives 1666.67, logged as 1666.
    AestheticRuleSingleHuman().dealAestheticRule(cut, data.get());
    EXPECT_TRUE(hasLog("AestheticRuleSingleHuman dealCompleteRule"));
    // Zoom 2 * 2000 * 0.8333333 / 1400: the body's scaled height is five sixths of the screen.
    EXPECT_TRUE(
        hasLog("Rect name: AestheticRuleSingleHuman, scaleHumanRect, x: 1428, y: 238, width: 952, height: "
               "1666 "));
}

TEST_F(SingleHumanRuleTest, HorizontalAnchorFromFaceSkeletonOrBody) {
    struct Case {
        const char *name;
        HumanMetadata human;
        int32_t anchor;
    };
    HumanMetadata face = faceOnly({100, 0, 50, 50}, FACE_FRONTAL);
    HumanMetadata headWithSkeleton;
    headWithSkeleton.hasHead = true;
    headWithSkeleton.hasBones = true;
    // The eyes at x 100 and 130 span the head box, whose middle is 115. The nose at 110 adds the
    // height the box needs but does not shift the anchor.
    headWithSkeleton.bones = skeleton({0, 0, 500, 500}, {{0, {110, 10}}, {1, {100, 5}}, {2, {130, 5}}});
    headWithSkeleton.bodyRect = Rect{200, 0, 100, 100};
    HumanMetadata flatSkeleton = headWithSkeleton;
    // With the nose level with the eyes the box has no height and comes back empty, so the anchor
    // is 0. The body's middle, 250, is not used while a skeleton is present.
    flatSkeleton.bones = skeleton({0, 0, 500, 500}, {{0, {110, 5}}, {1, {100, 5}}, {2, {130, 5}}});
    HumanMetadata headWithBody = headWithSkeleton;
    headWithBody.hasBones = false;
    HumanMetadata nobody;
    const Case cases[] = {
        {"face", face, 125},
        {"head and the skeleton's head points", headWithSkeleton, 115},
        {"head and a skeleton without a head box", flatSkeleton, 0},
        {"head without a skeleton: the body", headWithBody, 250},
        {"nothing: unchanged", nobody, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ClipPara para;
        // A start value that matches no computed anchor, so the last case can tell "unchanged"
        // from "set to 0".
        para.anchorX = 7;
        AestheticRuleSingleHuman().calClipParaWithFace(c.human, para, 1.0f);
        EXPECT_EQ(para.anchorX, c.anchor);
    }
}

// Shoulder and hip widths are judged against the eye distance, here 10, and the cut line lies
// midway between two joints. Widths of 4 and 3 eye distances give (600 + 800) / 2 = 700, 6 and 6
// give (400 + 600) / 2 = 500, and 10 and 10 give no line. Eyes in one point leave no distance to
// measure by.
TEST_F(SingleHumanRuleTest, StretchMetricsFindALegCutLine) {
    // Eyes 10 apart; the other pairs as given; knees at y 600, ankles at 800, hips at 400.
    const auto legs = [](int32_t shoulders, int32_t hips, size_t count) {
        std::vector<std::pair<size_t, Point>> points = {
            {1, {0, 100}},     {2, {10, 100}}, {5, {0, 200}},     {6, {shoulders, 200}}, {11, {0, 400}},
            {12, {hips, 400}}, {13, {0, 600}}, {14, {hips, 600}}, {15, {0, 800}},        {16, {hips, 800}}};
        // With a count of 16 the helper drops point 16, so that skeleton also lacks one ankle.
        return skeleton({0, 0, 100, 900}, points, count);
    };
    struct Case {
        const char *name;
        Bones bones;
        bool found;
        float y;
    };
    const Case cases[] = {
        {"narrow build: between knees and ankles", legs(40, 30, 17), true, 700.0f},
        {"broad build: between hips and knees", legs(60, 60, 17), true, 500.0f},
        {"very broad: none", legs(100, 100, 17), false, 0.0f},
        {"16 points", legs(40, 30, 16), false, 0.0f},
        {"eyes in one point",
         skeleton({0, 0, 100, 900}, {{1, {5, 100}},
                                     {2, {5, 100}},
                                     {5, {0, 200}},
                                     {6, {40, 200}},
                                     {11, {0, 400}},
                                     {12, {30, 400}},
                                     {13, {0, 600}},
                                     {14, {30, 600}},
                                     {15, {0, 800}},
                                     {16, {30, 800}}}),
         false, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto [found, y] = AestheticRuleSingleHuman().calStretchMetrics(c.bones);
        EXPECT_EQ(found, c.found);
        EXPECT_FLOAT_EQ(y, c.y);
    }
    Bones missingKnee = legs(40, 30, 17);
    // The same skeleton gave a line at 700 with this knee at 0.9. One required point with too low
    // a score is enough to give up the cut.
    missingKnee.points[13].score = 0.4;
    EXPECT_FALSE(AestheticRuleSingleHuman().calStretchMetrics(missingKnee).first);
}
