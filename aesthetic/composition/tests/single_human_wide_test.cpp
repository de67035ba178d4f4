// The single-person rules of the wide screen, where they differ from the square ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_single_human_square.h"
#include "aesthetic/composition/aesthetic_rule_single_human_wide.h"
#include "people_test_support.h"

namespace {

// Twice as wide as high, so the cover scale of a photo is the larger of 2000 / width and 1000 /
// height. A 4000 x 3000 photo gives 0.5 and is then 2000 x 1500, which leaves the crop 500 rows to
// move in but no sideways room.
constexpr Point kWideScreen{2000, 1000, 0.0};

// Presence follows from the width alone, so an empty rectangle means the part is absent. A case
// that needs a present part of no size has to set the flag afterwards. Face and orientation keep
// the record's defaults.
HumanMetadata person(int32_t bonesType, Rect body, Rect head = {}) {
    HumanMetadata human;
    human.bonesType = bonesType;
    human.hasBody = body.width > 0;
    human.bodyRect = body;
    human.hasHead = head.width > 0;
    human.headRect = head;
    return human;
}

class SingleHumanWideTest : public PeopleTest {};

}  // namespace

// The mark itself does not count as large: 3400 of 10000 is exactly 0.34 and stays without a rule,
// and one pixel more makes it a half body. The body is just 100 wide, so its height decides.
TEST_F(SingleHumanWideTest, SizeThresholdIsPointThreeFour) {
    struct Case {
        int32_t height;
        int32_t bodyType;
    };
    for (const Case &c : {Case{3400, BONES_TYPE_NONE}, Case{3401, BONES_TYPE_HALF}}) {
        auto data = request(kWideScreen, {10000, 10000});
        AestheticRuleSingleHumanWide().dealAestheticRule(person(BONES_TYPE_HALF, {4000, 2000, 100, c.height}),
                                                         data.get());
        EXPECT_EQ(data->BodyType, c.bodyType) << c.height;
    }
    // Checked after the loop without clearing the logs in between, because each case leaves one of
    // the two messages.
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanWide dealAestheticLandscape BonesType::HALF"));
    EXPECT_TRUE(hasLogStartingWith("AestheticRuleSingleHumanWide dealAestheticLandscape NONE location "));
}

// Which side is decided by the body's centre on the scaled photo: (1000 + 100) * 0.5 = 550 is left
// of 1000, 2900 * 0.5 = 1450 is right of it, and 2000 * 0.5 = 1000 is exactly the middle.
TEST_F(SingleHumanWideTest, AFrontFaceGoesToTheSideOfThePhotoItStandsOn) {
    struct Case {
        Rect body;
        const char *log;
    };
    // Photo 4000 wide at scale 0.5: its centre is 1000 on the scaled photo.
    const Case cases[] = {
        {{1000, 500, 200, 1000}, "AestheticRuleSingleHumanWide getLocationDistributionLeft"},
        {{2800, 500, 200, 1000}, "AestheticRuleSingleHumanWide getLocationDistributionRight"},
        {{1900, 500, 200, 1000}, "AestheticRuleSingleHumanWide getPostionForAll getLocationDistributionMiddle"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.log);
        platform::testing::ClearLogs();
        auto data = request(kWideScreen, {4000, 2000});
        const HumanMetadata human = person(BONES_TYPE_ALL, c.body);
        Rect crop{0, 0, 2000, 1000};
        AestheticRuleSingleHumanWide().getLocationDistribution(human, data.get(), 0.5f, c.body, crop);
        EXPECT_TRUE(hasLog(c.log));
        // The square rule sends a frontal face through this table; the wide rule must choose a
        // side without it.
        EXPECT_FALSE(hasLog("AestheticRuleSingleHumanWide getLocationDistributionLorR"));
    }
}

// The same rectangle goes through both rules, so the different crops come from the mark alone. At
// 670 the square rule can put the centre on its mark, 670 - 666 = 4, while the wide one would need
// a negative x and stays at 0.
TEST_F(SingleHumanWideTest, TheFirstThirdIsPointThreeFourOfTheWidth) {
    // Screen 2000: the wide mark is 680, the square one 666. A narrow subject centred at 670 lies left of the
    // wide mark only.
    auto data = request(kWideScreen, {4000, 2000});
    const Rect ref{660, 0, 20, 100};
    Rect crop{0, 0, 2000, 1000};
    AestheticRuleSingleHumanWide().getLocationDistributionLeft(HumanMetadata{}, data.get(), 1.0f, ref, crop);
    EXPECT_EQ(crop.x, 0);
    // The rule writes its result into the crop, so the second call needs a fresh one.
    crop = Rect{0, 0, 2000, 1000};
    AestheticRuleSingleHumanSquare().getLocationDistributionLeft(HumanMetadata{}, data.get(), 1.0f, ref, crop);
    EXPECT_EQ(crop.x, 4);
}

// A top at 1800 wants the crop at 1800 - 166 = 1634, past the last possible start of 2000 - 1000 =
// 1000. The wide rule stops there, the square one a row earlier. A top at 100 gives -66, which
// both hold at 0, and the wide rule returns false for it.
TEST_F(SingleHumanWideTest, FullBodyTopClampsWithoutTheLastRow) {
    struct Case {
        int32_t bodyY;
        bool wideRoom;
        int32_t wideY;
        int32_t squareY;
    };
    // Photo 2000 high at scale 1, screen 1000 high: a sixth is 166.
    for (const Case &c : {Case{1800, true, 1000, 999}, Case{100, false, 0, 0}}) {
        auto data = request(kWideScreen, {4000, 2000});
        const HumanMetadata human = person(BONES_TYPE_ALL, {100, c.bodyY, 100, 100});
        Rect wide{0, 0, 2000, 1000};
        Rect square{0, 0, 2000, 1000};
        EXPECT_EQ(AestheticRuleSingleHumanWide().getTopForAll(human, data.get(), 1.0f, wide), c.wideRoom);
        AestheticRuleSingleHumanSquare().getTopForAll(human, data.get(), 1.0f, square);
        EXPECT_EQ(wide.y, c.wideY) << c.bodyY;
        EXPECT_EQ(square.y, c.squareY) << c.bodyY;
    }
}

// No mask cell is marked, so both sides keep their starting count of 1 and the mask cannot decide.
// That leaves the face as the tie-breaker.
TEST_F(SingleHumanWideTest, ABalancedCentredPersonTurnsByTheFace) {
    struct Case {
        int32_t orientation;
        int32_t location;
    };
    for (const Case &c :
         {Case{FACE_TURNED_POSITIVE, RIGHT}, Case{FACE_TURNED_NEGATIVE, LEFT}, Case{FACE_FRONTAL, MID}}) {
        auto data = request({900, 900, 0.0}, {512, 512});
        // A person already placed LEFT or RIGHT is not turned, so each call has to start from MID.
        data->location = MID;
        HumanMetadata human;
        human.faceOrientation = c.orientation;
        Rect ref{0, 0, 600, 700};
        Rect crop{0, 0, 512, 512};
        AestheticRuleSingleHumanWide().fixMidToLR(human, ref, data.get(), 1.0f, crop);
        EXPECT_EQ(data->location, c.location) << c.orientation;
        // The square rule leaves a balanced person centred whatever the face.
        data->location = MID;
        AestheticRuleSingleHumanSquare().fixMidToLR(human, ref, data.get(), 1.0f, crop);
        EXPECT_EQ(data->location, MID);
    }
}

// Position outranks the face beyond a tenth of the photo width, and the face decides within it,
// the limit included.
TEST_F(SingleHumanWideTest, CalPostionLandscapeByTheCentreThenTheFace) {
    struct Case {
        int32_t centre;
        int32_t orientation;
        int32_t location;
    };
    // Photo 4000 wide: a tenth is 400 from the centre 2000.
    const Case cases[] = {
        {1500, FACE_TURNED_POSITIVE, LEFT},                                       // far left of the centre: by position
        {2500, FACE_TURNED_NEGATIVE, RIGHT}, {1600, FACE_TURNED_NEGATIVE, LEFT},  // exactly a tenth: by the face
        {2200, FACE_TURNED_POSITIVE, RIGHT}, {2200, FACE_FRONTAL, MID},
    };
    for (const Case &c : cases) {
        HumanMetadata human;
        human.faceOrientation = c.orientation;
        auto data = request(kWideScreen, {4000, 3000});
        AestheticRuleSingleHumanWide().calPostionLandscape(human, Rect{c.centre - 100, 500, 200, 200}, data.get());
        EXPECT_EQ(data->location, c.location) << c.centre << " " << c.orientation;
    }
}

// The crop covers 6000 x 3000 photo pixels, so x may run from 0 to 2000. The head's centre is 5350
// + 150 = 5500, and two thirds of 6000 is 4000, which puts x near 1500, clear of both limits.
TEST_F(SingleHumanWideTest, ATurnedCloseUpPutsTheHeadOnTheOppositeThird) {
    // Photo 8000 x 3000 at the cover scale 1/3, which the close-up keeps: the crop can only move sideways. A
    // head right of the centre: location RIGHT, the head's centre at two thirds of the crop.
    auto data = request(kWideScreen, {8000, 3000});
    HumanMetadata human;
    human.bonesType = BONES_TYPE_FACE;
    human.hasFace = true;
    human.face = faceAt({5400, 1000, 200, 200}, 0.0, {{5450, 1080, 0.0}, {5550, 1080, 0.0}});
    human.hasHead = true;
    human.headRect = Rect{5350, 950, 300, 300};
    AestheticRuleSingleHumanWide().dealAestheticRule(human, data.get());
    const Rect crop = data->compositionResult.cropRect;
    EXPECT_EQ(data->location, RIGHT);
    EXPECT_EQ(data->BodyType, BONES_TYPE_FACE);
    EXPECT_TRUE(cropInside(crop, data->pixelMapInfo));
    // One screen pixel covers three photo pixels here, so the tolerance is two screen pixels of
    // rounding.
    EXPECT_NEAR(5500 - crop.x, crop.width * 2.0 / 3.0, 6.0);
}

// The top alone would give 200 * 0.5 - 333, below 0, so the crop would start at 0 and end at 1000.
// The face spans 900 to 1200 on the scaled photo, and this overhang triggers the move down.
TEST_F(SingleHumanWideTest, CloseUpMovesDownWhenTheFaceWouldLeaveTheCrop) {
    auto data = request(kWideScreen, {4000, 4000});
    CalInputInfo info;
    info.top = 200;
    info.topShare = 0.3333333f;
    Rect crop{0, 0, 2000, 1000};
    Rect face{1000, 1800, 200, 600};  // its bottom lands at 1200 on the 0.5 scale
    AestheticRuleSingleHumanWide().calOutRectLandscapeFaceStartY(data.get(), 0.5f, info, crop, face);
    EXPECT_EQ(crop.y, 166);
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanWide calOutRect fix hedTop fix 2 166"));
}

// The zoom is for a body that is present, has a size and is small on the screen. The other cases
// hand the head to the salient rule at the cover scale 0.5.
TEST_F(SingleHumanWideTest, WithoutARuleTheSmallPersonIsZoomedAndOthersGoToTheSalientRule) {
    struct Case {
        const char *name;
        HumanMetadata human;
        bool zoomed;
        Rect salientSubject;
    };
    HumanMetadata small = person(BONES_TYPE_NONE, {1900, 1000, 100, 200});
    HumanMetadata large = person(BONES_TYPE_NONE, {1000, 500, 2000, 2500});
    large.hasHead = true;
    large.headRect = Rect{1800, 500, 300, 300};
    HumanMetadata zeroBody = person(BONES_TYPE_NONE, {}, {1800, 500, 300, 300});
    zeroBody.hasBody = true;  // a body of no size: never small on the screen
    HumanMetadata headOnly = person(BONES_TYPE_NONE, {}, {1800, 500, 300, 300});
    const Case cases[] = {
        {"small", small, true, {}},
        {"large: the head", large, false, {1800, 500, 300, 300}},
        {"body of no size: the head", zeroBody, false, {1800, 500, 300, 300}},
        {"no body: the head", headOnly, false, {1800, 500, 300, 300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Calls and logs add up across cases: without both resets the call count would grow and
        // the small person's zoom message would still be found in later cases.
        salient_double::reset();
        platform::testing::ClearLogs();
        auto data = request(kWideScreen, {4000, 3000});
        // A start value other than 0 shows that the zoomed path itself sets the status.
        data->compositionResult.status = -1;
        AestheticRuleSingleHumanWide().dealAestheticRule(c.human, data.get());
        EXPECT_EQ(hasLog("AestheticRuleSingleHumanWide dealAestheticRuleWithoutBones deviceRatio > ruleMin"), c.zoomed);
        EXPECT_EQ(data->BodyType, BONES_TYPE_NONE);
        if (c.zoomed) {
            EXPECT_EQ(data->compositionResult.status, 0);
            EXPECT_TRUE(salient_double::calls().empty());
        } else {
            // ASSERT rather than EXPECT, because the lines below index the first call.
            ASSERT_EQ(salient_double::calls().size(), 1u);
            EXPECT_EQ(salient_double::calls()[0].member, "dealCompleteRule");
            expectRect(salient_double::calls()[0].subject, c.salientSubject);
            EXPECT_FLOAT_EQ(salient_double::calls()[0].scale, 0.5f);
        }
    }
}

// The width sets the zoom here, where the square rule uses the height; the 9999 is there to show
// that the height has no part in it. The crop's y is the top less a sixth of the screen: 1000 -
// 166.7 gives 833.
TEST_F(SingleHumanWideTest, SecondFamilySizesByTheZoomRectanglesWidth) {
    // Zoom rectangle 500 wide at share 0.5 of the screen height: scale 0.5 * 1000 / 500.
    auto data = request(kWideScreen, {4000, 3000});
    CalInputInfo info{{0, 0, 500, 9999}, 0.5f, 1000, 0.1666667f, {1900, 500, 200, 200}, 0.5f};
    Rect crop{0, 0, 2000, 1000};
    EXPECT_FLOAT_EQ(AestheticRuleSingleHumanWide().calOutRectLandscape(data.get(), 0.5f, info, crop), 1.0f);
    // Centred on the anchor at scale 1: x 2000 - 1000.
    expectRect(crop, Rect{1000, 833, 2000, 1000});
    expectRect(data->compositionResult.cropRect, crop);

    // A width of 0 cannot be divided by, so the scale passed in is kept. The crop is set back to
    // screen size first, since the call above left a placed crop in it.
    info.zoomRect.width = 0;
    crop = Rect{0, 0, 2000, 1000};
    EXPECT_FLOAT_EQ(AestheticRuleSingleHumanWide().calOutRectLandscape(data.get(), 0.5f, info, crop), 0.5f);
    EXPECT_TRUE(cropInside(crop, data->pixelMapInfo));
}
