// The single-person rules of the square screen: the location tables, the live placements, the mask balance
// and the second placement family; and the small-square rule built on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_single_human_small_square.h"
#include "aesthetic/composition/aesthetic_rule_single_human_square.h"
#include "people_test_support.h"

namespace {

// Screen 900 x 900: thirds at 299 and 599, the middle at 450, the margin 60.
constexpr Point kScreen{900, 900, 0.0};

// A reference rectangle whose centre is at `cx` at scale 1.
Rect centredAt(int32_t cx, int32_t width) { return Rect{cx - width / 2, 0, width, 100}; }

struct LocationCase {
    int32_t cx;
    int32_t width;
    int32_t x;
    int32_t location;
};

using LocationRule = void (AestheticRuleSingleHumanSquare::*)(const HumanMetadata &, AestheticCompositionData *, float,
                                                              Rect, Rect &);

void checkLocations(LocationRule rule, const std::vector<LocationCase> &cases) {
    AestheticRuleSingleHumanSquare square;
    for (const LocationCase &c : cases) {
        SCOPED_TRACE("centre " + std::to_string(c.cx) + ", width " + std::to_string(c.width));
        auto data = request(kScreen, {3000, 3000});
        Rect crop{0, 0, 900, 900};
        (square.*rule)(HumanMetadata{}, data.get(), 1.0f, centredAt(c.cx, c.width), crop);
        EXPECT_EQ(crop.x, c.x);
        EXPECT_EQ(data->location, c.location);
    }
}

HumanMetadata person(int32_t bonesType, Rect body, Rect head = {}) {
    HumanMetadata human;
    human.bonesType = bonesType;
    human.hasBody = body.width > 0;
    human.bodyRect = body;
    human.hasHead = head.width > 0;
    human.headRect = head;
    return human;
}

void markMask(AestheticCompositionData &data, int32_t x, int32_t y) {
    data.metadata.segInfo.smallMask[static_cast<size_t>(y) * kMaskSide + x] = 1;
}

class SingleHumanSquareTest : public PeopleTest {};

}  // namespace

TEST_F(SingleHumanSquareTest, LeftTable) {
    checkLocations(&AestheticRuleSingleHumanSquare::getLocationDistributionLeft,
                   {{200, 20, 0, LEFT},      // left of the first third
                    {2500, 20, 2100, MID},   // against the right edge: nearest third of 400
                    {2450, 20, 2100, LEFT},  // the same, nearest third of 350
                    {1000, 20, 701, LEFT},   // a narrow subject on the first third
                    {1000, 600, 550, MID},   // a wide one centred
                    {400, 600, 0, LEFT}});   // a wide one too near the left to centre
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare getLocationDistributionLeft"));
}

TEST_F(SingleHumanSquareTest, RightTable) {
    checkLocations(&AestheticRuleSingleHumanSquare::getLocationDistributionRight,
                   {{2800, 20, 2100, RIGHT},  // near the right edge
                    {500, 20, 0, MID},        // left of the second third: nearest of 500
                    {580, 20, 0, RIGHT},
                    {350, 20, 0, LEFT},
                    {1000, 20, 399, RIGHT},    // a narrow subject on the second third
                    {2600, 600, 2100, RIGHT},  // a wide one too near the right to centre
                    {1000, 600, 550, MID}});
}

TEST_F(SingleHumanSquareTest, LeftOrRightTableOfAFrontFace) {
    checkLocations(&AestheticRuleSingleHumanSquare::getLocationDistributionLorR,
                   {{200, 20, 0, LEFT},  // too near the left edge: the Right rule
                    {2450, 20, 2100, LEFT},
                    {1000, 20, 701, LEFT},
                    {1000, 600, 550, MID}});  // a wide subject: the Right rule
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare getLocationDistributionLorR 1"));
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare getLocationDistributionLorR 2"));
}

TEST_F(SingleHumanSquareTest, MiddleTableEndsWithTheNearestThird) {
    checkLocations(&AestheticRuleSingleHumanSquare::getLocationDistributionMiddle,
                   {{300, 600, 0, LEFT},
                    {420, 600, 0, MID},  // pushed to the left edge, yet nearest the middle
                    {2700, 600, 2100, RIGHT},
                    {1000, 600, 550, MID}});
    EXPECT_TRUE(
        hasLog("AestheticRuleSingleHumanSquare getLocationDistributionMiddle humanCenter 1000, deviceCenter "
               "450, pixel width 3000"));
}

TEST_F(SingleHumanSquareTest, FaceTablesShiftTheCentreTowardTheGaze) {
    // The centre moves 15 pixels; the face Right rule puts a turned face on the second third.
    checkLocations(&AestheticRuleSingleHumanSquare::getLocationDistributionFaceLeft, {{1000, 20, 716, LEFT}});
    checkLocations(&AestheticRuleSingleHumanSquare::getLocationDistributionFaceRight,
                   {{1000, 20, 414, RIGHT}, {1000, 700, 465, RIGHT}, {1000, 1000, 565, MID}});
}

TEST_F(SingleHumanSquareTest, LocationRuleByFaceOrientation) {
    struct Case {
        int32_t orientation;
        const char *log;
    };
    for (const Case &c : {Case{FACE_TURNED_POSITIVE, "AestheticRuleSingleHumanSquare getLocationDistributionRight"},
                          Case{FACE_TURNED_NEGATIVE, "AestheticRuleSingleHumanSquare getLocationDistributionLeft"},
                          Case{FACE_FRONTAL, "AestheticRuleSingleHumanSquare getLocationDistributionLorR"}}) {
        platform::testing::ClearLogs();
        HumanMetadata human;
        human.faceOrientation = c.orientation;
        auto data = request(kScreen, {3000, 3000});
        Rect crop{0, 0, 900, 900};
        AestheticRuleSingleHumanSquare().getLocationDistribution(human, data.get(), 1.0f, centredAt(1000, 20), crop);
        EXPECT_TRUE(hasLog(c.log)) << c.log;
    }
}

TEST_F(SingleHumanSquareTest, SizeThresholdsOfTheEntry) {
    struct Case {
        int32_t bonesType;
        Rect body;
        int32_t bodyType;
    };
    // Photo 10000 x 10000: a third is 3333.3; the rule's mark is 0.3333.
    const Case cases[] = {
        {BONES_TYPE_HALF, {4000, 2000, 100, 3333}, BONES_TYPE_NONE},
        {BONES_TYPE_HALF, {4000, 2000, 100, 3334}, BONES_TYPE_HALF},
        {BONES_TYPE_HALF, {4000, 2000, 3334, 100}, BONES_TYPE_HALF},  // width against the photo height
        {BONES_TYPE_ALL, {4000, 2000, 100, 3333}, BONES_TYPE_NONE},
        {BONES_TYPE_ALL, {4000, 2000, 100, 3334}, BONES_TYPE_ALL},
        {BONES_TYPE_NONE, {4000, 2000, 3000, 6000}, BONES_TYPE_NONE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toString() + " type " + std::to_string(c.bonesType));
        auto data = request(kScreen, {10000, 10000});
        AestheticRuleSingleHumanSquare().dealAestheticRule(person(c.bonesType, c.body), data.get());
        EXPECT_EQ(data->BodyType, c.bodyType);
    }
}

TEST_F(SingleHumanSquareTest, AFullBodyNearThePhotoTopIsPlacedAsAHalfBody) {
    // Scale 0.3: the body's top lands 30 pixels below the photo top, less than a sixth of the screen.
    auto data = request(kScreen, {3000, 3000});
    AestheticRuleSingleHumanSquare().dealAestheticRule(
        person(BONES_TYPE_ALL, {1200, 100, 400, 2400}, {1300, 100, 200, 200}), data.get());
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare calPostionBigsquare 0.033333"));
    EXPECT_TRUE(hasLogStartingWith(
        "AestheticRuleSingleHumanSquare dealAestheticBigsquare BonesType::ALL fix to BonesType::HALF scale_screen "
        "0.45004"));
    EXPECT_EQ(data->BodyType, BONES_TYPE_HALF);
    EXPECT_EQ(data->location, LEFT);
    expectRect(data->compositionResult.cropRect, Rect{735, 0, 1999, 1999});
}

TEST_F(SingleHumanSquareTest, AFullBodyWiderThanEightFifteenthsIsCentred) {
    struct Case {
        Rect body;
        int32_t x;
        int32_t location;
    };
    // Photo 6000 x 3000 at the cover scale 0.29999998: the body is 599 wide on the 900 screen.
    const Case cases[] = {
        {{2000, 600, 2000, 2300}, 1496, MID},
        {{300, 600, 2000, 2300}, 0, MID},  // held at the left edge, its centre still nearest the middle
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toString());
        platform::testing::ClearLogs();
        auto data = request(kScreen, {6000, 3000});
        AestheticRuleSingleHumanSquare().dealAestheticRule(person(BONES_TYPE_ALL, c.body), data.get());
        EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare getPostionForAll getLocationDistributionMiddle"));
        EXPECT_EQ(data->BodyType, BONES_TYPE_ALL);
        EXPECT_EQ(data->location, c.location);
        expectRect(data->compositionResult.cropRect, Rect{c.x, 0, 3000, 3000});
    }
}

TEST_F(SingleHumanSquareTest, MaskBalanceTurnsALargeCentredPerson) {
    struct Case {
        const char *name;
        int32_t leftCells;
        int32_t rightCells;
        int32_t middleCells;
        int32_t location;
    };
    // Counts start at 1: one cell left and five right give 2 and 6.
    const Case cases[] = {
        {"right three times the left", 1, 5, 0, RIGHT},
        {"right exactly twice the left", 1, 3, 0, MID},
        {"left three times the right", 5, 1, 0, LEFT},
        {"the middle column counts for neither", 0, 0, 10, MID},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto data = request(kScreen, {512, 512});
        data->location = MID;
        for (int32_t i = 0; i < c.leftCells; ++i) {
            markMask(*data, 100 + i, 100);
        }
        for (int32_t i = 0; i < c.rightCells; ++i) {
            markMask(*data, 300 + i, 100);
        }
        for (int32_t i = 0; i < c.middleCells; ++i) {
            markMask(*data, 256, 100 + i);
        }
        Rect ref{0, 0, 600, 700};
        Rect crop{0, 0, 512, 512};
        AestheticRuleSingleHumanSquare().fixMidToLR(HumanMetadata{}, ref, data.get(), 1.0f, crop);
        EXPECT_EQ(data->location, c.location);
    }
    // Only a centred person that fills the screen is turned.
    auto data = request(kScreen, {512, 512});
    markMask(*data, 300, 100);
    markMask(*data, 301, 100);
    markMask(*data, 302, 100);
    Rect crop{0, 0, 512, 512};
    Rect narrow{0, 0, 400, 700};
    data->location = MID;
    AestheticRuleSingleHumanSquare().fixMidToLR(HumanMetadata{}, narrow, data.get(), 1.0f, crop);
    EXPECT_EQ(data->location, MID);
    Rect large{0, 0, 600, 700};
    data->location = LEFT;
    AestheticRuleSingleHumanSquare().fixMidToLR(HumanMetadata{}, large, data.get(), 1.0f, crop);
    EXPECT_EQ(data->location, LEFT);
}

TEST_F(SingleHumanSquareTest, MaskCountReadsOnlyTheGrid) {
    struct Case {
        const char *name;
        Rect crop;
        std::vector<Point> cells;
        int32_t left;
        int32_t right;
    };
    const Case cases[] = {
        // A restored crop one pixel before the image: rows and columns 0 to 510, middle column 255.
        {"starting at -1", {-1, -1, 512, 512}, {{0, 0, 0}, {510, 510, 0}, {511, 511, 0}}, 1, 1},
        // Reaching past the image: clipped at 511, middle column 500.
        {"ending past the grid", {300, 300, 400, 400}, {{511, 511, 0}, {400, 400, 0}}, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto data = request(kScreen, {512, 512});
        for (const Point &cell : c.cells) {
            markMask(*data, cell.x, cell.y);
        }
        int32_t left = 0;
        int32_t right = 0;
        AestheticRuleSingleHumanSquare().getMaskCount(left, right, data.get(), c.crop);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

TEST_F(SingleHumanSquareTest, FaceZoomAndEyeLine) {
    struct Case {
        const char *name;
        Rect face;
        std::vector<Point> points;
        Rect head;
        float scale;
        int32_t top;
    };
    const Case cases[] = {
        {"face", {10, 500, 100, 100}, {{30, 540, 0}, {80, 560, 0}}, {0, 400, 150, 150}, 2.25f, 550},
        {"face without key points", {10, 500, 100, 100}, {}, {0, 400, 150, 150}, 2.25f, 550},
        // x times y below 1 counts as no face, as the rules write it: the head sizes the zoom.
        {"face at x 0", {0, 500, 100, 100}, {{30, 540, 0}, {80, 560, 0}}, {0, 400, 150, 150}, 2.0f, 550},
        // A face with no width sizes nothing: the head; its eye line is still the face's middle.
        {"face of no width", {10, 500, 0, 100}, {}, {0, 400, 150, 150}, 2.0f, 550},
        {"neither", {0, 0, 0, 0}, {}, {0, 0, 0, 0}, 0.5f, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HumanMetadata human;
        human.face = faceAt(c.face, 0.0, c.points);
        human.headRect = c.head;
        auto data = request(kScreen, {3000, 3000});
        AestheticRuleSingleHumanSquare square;
        EXPECT_FLOAT_EQ(square.getScaleForFace(human, data.get(), 0.5f), c.scale);
        platform::testing::ClearLogs();
        Rect ref = c.face.width * c.face.height >= 1 ? c.face : c.head;
        Rect crop{0, 0, 900, 900};
        square.getTopForFace(human, data.get(), 1.0f, ref, crop);
        EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare getTopForFace top " + std::to_string(c.top)));
    }
}

TEST_F(SingleHumanSquareTest, SecondFamilyVerticalPlacement) {
    struct Case {
        int32_t top;
        int32_t y;
    };
    // Scale 0.75 over a 3000-high photo: 2250 high; the top lands a sixth (150) below the crop's top.
    for (const Case &c : {Case{600, 299}, Case{100, 0}, Case{2900, 1349}}) {
        auto data = request(kScreen, {3000, 3000});
        CalInputInfo info;
        info.top = c.top;
        info.topShare = 0.1666667f;
        Rect crop{0, 0, 900, 900};
        AestheticRuleSingleHumanSquare().calOutRectBigsquareY(data.get(), 0.75f, info, crop);
        EXPECT_EQ(crop.y, c.y) << c.top;
    }
}

TEST_F(SingleHumanSquareTest, SecondFamilyHorizontalPlacement) {
    struct Case {
        const char *name;
        int32_t bonesType;
        Rect body;
        Rect anchor;
        int32_t location;
        Point photo;
        Rect crop;
    };
    // The zoom rectangle 900 high at share 0.75 gives scale 0.75; restored crops are 1200 wide.
    const Case cases[] = {
        {"half body, anchor centred",
         BONES_TYPE_HALF,
         {1400, 200, 200, 2000},
         {1450, 500, 100, 100},
         MID,
         {3000, 3000},
         {900, 398, 1200, 1200}},
        {"half body, anchor at the left",
         BONES_TYPE_HALF,
         {1400, 200, 200, 2000},
         {0, 500, 100, 100},
         MID,
         {3000, 3000},
         {0, 398, 1200, 1200}},
        {"half body, anchor at the right",
         BONES_TYPE_HALF,
         {1400, 200, 200, 2000},
         {2950, 500, 100, 100},
         MID,
         {3000, 3000},
         {1800, 398, 1200, 1200}},
        {"full body inside",
         BONES_TYPE_ALL,
         {1400, 200, 200, 2000},
         {1450, 500, 100, 100},
         MID,
         {3000, 3000},
         {900, 398, 1200, 1200}},
        {"full body cut on the right: flush with it",
         BONES_TYPE_ALL,
         {1400, 200, 200, 2000},
         {0, 500, 100, 100},
         MID,
         {3000, 3000},
         {400, 398, 1200, 1200}},
        {"full body cut on the left: flush with it",
         BONES_TYPE_ALL,
         {1400, 200, 200, 2000},
         {2950, 500, 100, 100},
         MID,
         {3000, 3000},
         {1400, 398, 1200, 1200}},
        {"full body wider than the screen, RIGHT",
         BONES_TYPE_ALL,
         {0, 200, 3000, 2000},
         {1450, 500, 100, 100},
         RIGHT,
         {3000, 3000},
         {1800, 398, 1200, 1200}},
        {"full body wider than the screen, LEFT",
         BONES_TYPE_ALL,
         {0, 200, 3000, 2000},
         {1450, 500, 100, 100},
         LEFT,
         {3000, 3000},
         {0, 398, 1200, 1200}},
        {"full body inside, crop past the photo",
         BONES_TYPE_ALL,
         {2800, 200, 100, 2000},
         {2950, 500, 100, 100},
         MID,
         {3000, 3000},
         {1800, 398, 1200, 1200}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto data = request(kScreen, c.photo);
        data->location = c.location;
        const CalInputInfo info{{0, 0, 100, 900}, 0.75f, 600, 0.1666667f, c.anchor, 0.5f};
        Rect crop{0, 0, 900, 900};
        const float scale = AestheticRuleSingleHumanSquare().calOutRectBigsquare(person(c.bonesType, c.body),
                                                                                 data.get(), 0.3f, info, crop);
        EXPECT_FLOAT_EQ(scale, 0.75f);
        expectRect(crop, c.crop);
        expectRect(data->compositionResult.cropRect, c.crop);
    }
}

TEST_F(SingleHumanSquareTest, SecondFamilyZoomAndHandOver) {
    // A zoom below the cover scale is raised to it; a zoom rectangle without height sets none.
    auto data = request(kScreen, {3000, 3000});
    Rect crop{0, 0, 900, 900};
    CalInputInfo info{{0, 0, 100, 900}, 0.75f, 600, 0.1666667f, {1450, 500, 100, 100}, 0.5f};
    EXPECT_FLOAT_EQ(
        AestheticRuleSingleHumanSquare().calOutRectBigsquare(person(BONES_TYPE_HALF, {}), data.get(), 1.0f, info, crop),
        1.0f);
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare calOutRectBigsquare scaleSecond to scaleFirst"));
    info.zoomRect.height = 0;
    crop = Rect{0, 0, 900, 900};
    EXPECT_FLOAT_EQ(
        AestheticRuleSingleHumanSquare().calOutRectBigsquare(person(BONES_TYPE_HALF, {}), data.get(), 0.3f, info, crop),
        0.3f);
    EXPECT_TRUE(cropInside(crop, data->pixelMapInfo));

    // A photo narrower than the screen at that zoom: the salient partial rule takes the anchor.
    auto narrow = request(kScreen, {1000, 1000});
    info.zoomRect.height = 900;
    crop = Rect{0, 0, 900, 900};
    AestheticRuleSingleHumanSquare().calOutRectBigsquare(person(BONES_TYPE_ALL, {400, 100, 200, 800}), narrow.get(),
                                                         0.3f, info, crop);
    ASSERT_EQ(salient_double::calls().size(), 1u);
    EXPECT_EQ(salient_double::calls()[0].member, "dealPartialRule");
    expectRect(salient_double::calls()[0].subject, info.anchorRect);
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare calOutRectBigsquare Center unknown"));
}

TEST_F(SingleHumanSquareTest, SecondFamilyWideSubjectsAndLocations) {
    struct Case {
        Rect body;
        int32_t location;
        int32_t x;
        int32_t finalLocation;
        bool wide;
    };
    // Restored crop at x 900 from scale 0.75: 675 scaled; marks at 297, 450, 603 of the screen.
    const Case cases[] = {
        {{1400, 200, 200, 2000}, RIGHT, 900, MID, false},  // body from 375 to 525 of the crop: centred
        {{0, 200, 3000, 2000}, LEFT, 0, MID, true},        // wider than the screen: flush left
        {{0, 200, 3000, 2000}, RIGHT, 1800, MID, true},    // flush right
        {{0, 200, 3000, 2000}, MID, 900, MID, true},       // a restored MID crop keeps its x
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toString());
        auto data = request(kScreen, {3000, 3000});
        data->location = c.location;
        Rect crop{900, 398, 1200, 1200};
        AestheticRuleSingleHumanSquare().dealAestheticBigsquareEx(person(BONES_TYPE_ALL, c.body), data.get(), 0.75f,
                                                                  crop);
        EXPECT_EQ(crop.x, c.x);
        EXPECT_EQ(data->location, c.finalLocation);
        EXPECT_EQ(data->isWideSubject, c.wide);
    }
}

TEST_F(SingleHumanSquareTest, SecondFamilyLocationFromTheBodyEdges) {
    struct Case {
        Rect body;
        Rect face;
        int32_t location;
    };
    // Crop at 0, scale 1, screen 900: marks 297, 450 and 603.
    const Case cases[] = {
        {{0, 0, 900, 900}, {700, 100, 100, 100}, RIGHT},  // spans both marks: nearest of the face centre 750
        {{0, 0, 900, 900}, {}, MID},                      // the body centre 450
        {{100, 0, 300, 900}, {}, LEFT},                   // from the left mark: LEFT or MID, centre 250
        {{200, 0, 400, 900}, {}, MID},                    // centre 400
        {{500, 0, 300, 900}, {}, RIGHT},                  // past the right mark: MID or RIGHT, centre 650
        {{350, 0, 200, 900}, {}, MID},                    // between the marks
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toString());
        HumanMetadata human = person(BONES_TYPE_ALL, c.body);
        human.face.rect = c.face;
        auto data = request(kScreen, {3000, 3000});
        data->location = LEFT;
        Rect crop{0, 0, 900, 900};
        AestheticRuleSingleHumanSquare().fixLocationDistribution(human, 1.0f, data.get(), crop);
        EXPECT_EQ(data->location, c.location);
    }
}

TEST_F(SingleHumanSquareTest, SmallSquareCropXFlushWithTheBody) {
    struct Case {
        Rect body;
        int32_t location;
        int32_t oversizeX;
        int32_t tooLongX;
    };
    const Case cases[] = {
        {{1000, 0, 400, 900}, MID, 1000, 500},      // fits: flush left, or flush right
        {{1000, 0, 1200, 900}, RIGHT, 1300, 1300},  // wider than the screen: by location
        {{1000, 0, 1200, 900}, LEFT, 1000, 1000},
        {{1000, 0, 1200, 900}, MID, 77, 77},  // unchanged
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body.toString() + " at " + std::to_string(c.location));
        auto data = request(kScreen, {3000, 3000});
        data->location = c.location;
        Rect oversize{77, 0, 900, 900};
        Rect tooLong{77, 0, 900, 900};
        AestheticRuleSingleHumanSquare().checkIfOversize(person(BONES_TYPE_HALF, c.body), data.get(), 1.0f, oversize);
        AestheticRuleSingleHumanSquare().checkIfTooLong(person(BONES_TYPE_HALF, c.body), data.get(), 1.0f, tooLong);
        EXPECT_EQ(oversize.x, c.oversizeX);
        EXPECT_EQ(tooLong.x, c.tooLongX);
    }
}

TEST_F(SingleHumanSquareTest, SmallSquarePutsASidePersonAgainstTheCropEdge) {
    // Photo 6000 x 3000 at the cover scale (0.29999998); a large half body 600 wide from x 2400.
    struct Case {
        int32_t orientation;
        int32_t location;
        int32_t squareX;
    };
    for (const Case &c : {Case{FACE_TURNED_NEGATIVE, LEFT, 1700}, Case{FACE_TURNED_POSITIVE, RIGHT, 693}}) {
        SCOPED_TRACE(c.location);
        HumanMetadata human = person(BONES_TYPE_HALF, {2400, 500, 600, 2500});
        human.faceOrientation = c.orientation;
        auto square = request(kScreen, {6000, 3000});
        AestheticRuleSingleHumanSquare().dealAestheticRule(human, square.get());
        auto small = request(kScreen, {6000, 3000});
        AestheticRuleSingleHumanSmallSquare().dealAestheticRule(human, small.get());
        EXPECT_EQ(square->location, c.location);
        EXPECT_EQ(small->location, c.location);
        EXPECT_EQ(square->compositionResult.cropRect.x, c.squareX);
        const Rect crop = small->compositionResult.cropRect;
        EXPECT_TRUE(cropInside(crop, small->pixelMapInfo));
        // Flush with the body's side, to the photo pixels one screen pixel covers.
        if (c.location == LEFT) {
            EXPECT_NEAR(crop.x, 2400, 4);
        } else {
            EXPECT_NEAR(crop.x + crop.width, 3000, 4);
        }
        EXPECT_EQ(small->BodyType, BONES_TYPE_HALF);
    }
    // A centred person keeps the square rule's crop.
    HumanMetadata centred = person(BONES_TYPE_ALL, {2100, 600, 2000, 2300});
    auto square = request(kScreen, {6000, 3000});
    AestheticRuleSingleHumanSquare().dealAestheticRule(centred, square.get());
    auto small = request(kScreen, {6000, 3000});
    AestheticRuleSingleHumanSmallSquare().dealAestheticRule(centred, small.get());
    EXPECT_EQ(small->location, MID);
    expectRect(small->compositionResult.cropRect, square->compositionResult.cropRect);
}

TEST_F(SingleHumanSquareTest, WithoutARuleThePersonGetsTheZoomedCropOrTheSalientRule) {
    auto data = request(kScreen, {3000, 3000});
    data->compositionResult.status = -1;
    AestheticRuleSingleHumanSquare().dealAestheticRule(person(BONES_TYPE_NONE, {1400, 1400, 100, 200}), data.get());
    EXPECT_EQ(data->compositionResult.status, 0);
    EXPECT_EQ(data->BodyType, BONES_TYPE_NONE);
    EXPECT_TRUE(hasLog("AestheticRuleSingleHuman dealAestheticRuleWithoutBones deviceRatio > ruleMin"));
    EXPECT_TRUE(hasLog("AestheticRuleSingleHumanSquare dealAestheticBigsquare NONE location 1"));

    AestheticRuleSingleHumanSquare().dealAestheticRule(person(BONES_TYPE_NONE, {}, {1400, 1400, 100, 100}), data.get());
    ASSERT_EQ(salient_double::calls().size(), 1u);
    EXPECT_EQ(salient_double::calls()[0].member, "dealCompleteRule");
    EXPECT_FLOAT_EQ(salient_double::calls()[0].scale, 0.3f);
}
