/*
 * Checks how the rules for a photo with one animal choose the crop on thin, square, small square
 * and wide screens. The tests build a request for a screen and a photo, run a rule's entry or one
 * of its steps, and read the crop, location and body type the rule wrote into the request. Where
 * the result alone does not tell which branch ran, they look for that branch's log line, so the
 * log is reset before each test and again in the loops that check it.
 */
#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal_small_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal_wide.h"
#include "scene_test_support.h"

namespace {

// On kPhoto a full-height crop for kThin is 3000 * 1080 / 2340 = 1384 wide and one for kSquare is
// 3000 wide; several expected positions follow from these widths.
const Point kThin{1080, 2340, 0.0};
const Point kSquare{1000, 1000, 0.0};
const Point kPhoto{4000, 3000, 0.0};

class SingleAnimalRulesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

// A part counts as present when either side is non-zero: {} means absent, while a head of width 0
// and height 300 still counts, which the zero-width head case relies on.
AnimalMetadata animalOf(Rect body, Rect head, int32_t type) {
    AnimalMetadata animal;
    animal.bodyRect = body;
    animal.hasBody = body.width != 0 || body.height != 0;
    animal.headRect = head;
    animal.hasHead = head.width != 0 || head.height != 0;
    animal.type = type;
    return animal;
}

std::unique_ptr<AestheticCompositionData> request(Point screen, Point image = kPhoto) {
    return subjectRequest(screen, image);
}

int32_t centreX(const Rect &r) { return r.x + r.width / 2; }

// The head starts at x 0, on the photo's left border. All four types, even NONE, must take the
// partial rule, so the edge decides before the type does.
TEST_F(SingleAnimalRulesTest, ThinHeadAtTheBorderTakesThePartialRuleWhateverTheType) {
    for (const int32_t type : {ALL, HALF, HEAD, NONE}) {
        platform::testing::Reset();
        auto data = request(kThin);
        AestheticRuleSingleAnimal().dealAestheticRule(animalOf({0, 900, 1500, 1200}, {0, 1000, 400, 400}, type),
                                                      data.get());
        EXPECT_TRUE(data->isSingle);
        EXPECT_TRUE(hasLog("AestheticRuleSingleAnimal dealAestheticWithHead head in edge")) << type;
        EXPECT_TRUE(hasLog("AestheticRuleSingleSalient dealPartialRule")) << type;
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto)) << type;
    }
}

TEST_F(SingleAnimalRulesTest, ThinNoneWithAHeadLeavesTheCrop) {
    auto data = request(kThin);
    // The odd crop is a marker: finding it unchanged shows that the rule placed no crop of its
    // own. The head is clear of the photo's border, so the edge rule does not step in.
    data->compositionResult.cropRect = {1, 2, 3, 4};
    AestheticRuleSingleAnimal().dealAestheticRule(animalOf({1500, 900, 1500, 1200}, {1700, 1000, 400, 400}, NONE),
                                                  data.get());
    expectRect(data->compositionResult.cropRect, {1, 2, 3, 4});
}

TEST_F(SingleAnimalRulesTest, ThinAnchorsOnTheBodyOnlyForANarrowWholeAnimal) {
    struct Case {
        const char *what;
        AnimalMetadata animal;
        int32_t centre;  // image x the crop is centred on
    };
    // The body centre is 1000 + 1200 / 2 = 1600, the head centres are 1900 + 100 = 2000 and 2600 +
    // 100 = 2700. A body 1200 wide fits the 1384-wide crop, one of 2500 does not. Around 2700 such
    // a crop ends at 3392, so no photo border shifts the results.
    const std::vector<Case> cases = {
        {"whole and narrower than the screen: body", animalOf({1000, 1000, 1200, 1000}, {1900, 1000, 200, 200}, ALL),
         1600},
        {"half: head", animalOf({1000, 1000, 1200, 1000}, {1900, 1000, 200, 200}, HALF), 2000},
        {"whole but wider than the screen: head", animalOf({500, 1000, 2500, 1000}, {2600, 1000, 200, 200}, ALL), 2700},
    };
    for (const Case &c : cases) {
        auto data = request(kThin);
        AestheticRuleSingleAnimal().dealAestheticRule(c.animal, data.get());
        const Rect &crop = data->compositionResult.cropRect;
        EXPECT_NEAR(centreX(crop), c.centre, 2) << c.what << " " << crop.toString();
        EXPECT_TRUE(cropInside(crop, kPhoto)) << c.what;
    }
}

TEST_F(SingleAnimalRulesTest, ThinHeightRatioReplacesTheTopShareInTheTwoDeviceStates) {
    // A full-width crop for kThin is 3000 * 2340 / 1080 = 6500 high, so this photo leaves it room
    // to move up and down, which the y comparisons need.
    const Point tall{3000, 8000, 0.0};
    const AnimalMetadata animal = animalOf({1000, 4000, 1000, 800}, {1400, 4000, 200, 200}, ALL);
    auto cropFor = [&](Point screen, int32_t deviceType, double heightRatio) {
        auto data = request(screen, tall);
        data->deviceType = deviceType;
        data->heightRatio = heightRatio;
        AestheticRuleSingleAnimal().dealAestheticRule(animal, data.get());
        return data->compositionResult.cropRect;
    };
    const Rect plain = cropFor(kThin, 0, 0.9);
    for (const int32_t deviceType : {7, 8}) {
        // 1 - 0.76666667 is the default share: the same crop; 1 - 0.9 puts the head higher on the screen.
        EXPECT_EQ(cropFor(kThin, deviceType, 0.76666667).toString(), plain.toString()) << deviceType;
        // The top share falls from about 0.233 to 0.1, so the crop has to start lower in the
        // photo, at a larger y.
        EXPECT_GT(cropFor(kThin, deviceType, 0.9).y, plain.y) << deviceType;
    }
    // Device type 7 at a screen aspect of 0.7 is not the external screen: heightRatio is ignored.
    const Point edge{700, 1000, 0.0};
    EXPECT_EQ(cropFor(edge, 7, 0.9).toString(), cropFor(edge, 0, 0.9).toString());
}

TEST_F(SingleAnimalRulesTest, FixHeadCropMovesACutSideAndNeverLeavesThePhoto) {
    struct Case {
        const char *what;
        Rect crop;
        Rect head;
        int32_t x;
    };
    // A cut head pulls the crop along until a twelfth of its width, 1200 / 12 = 100, lies beyond
    // the head: 950 - 100 = 850 on the left, 2300 + 100 - 1200 = 1200 on the right. Positions
    // outside the photo are clamped: 20 - 100 becomes 0, and 3990 + 100 - 1200 = 2890 becomes 4000
    // - 1200 = 2800.
    const std::vector<Case> cases = {
        {"left side cut: a twelfth of the crop before the head", {1000, 0, 1200, 3000}, {950, 100, 200, 200}, 850},
        {"left side cut near 0", {50, 0, 1200, 3000}, {20, 100, 200, 200}, 0},
        {"right side cut", {1000, 0, 1200, 3000}, {2100, 100, 200, 200}, 1200},
        {"right side cut near the photo's right border", {2700, 0, 1200, 3000}, {3850, 100, 140, 200}, 2800},
        {"both sides cut: stays", {1000, 0, 100, 3000}, {950, 100, 200, 200}, 1000},
        {"no overlap: stays", {1000, 0, 1200, 3000}, {3000, 100, 200, 200}, 1000},
    };
    for (const Case &c : cases) {
        auto data = request(kThin);
        data->compositionResult.cropRect = c.crop;
        AestheticRuleSingleAnimal().fixHeadCrop(animalOf({}, c.head, HEAD), data.get());
        const Rect &crop = data->compositionResult.cropRect;
        EXPECT_EQ(crop.x, c.x) << c.what;
        // The fix may move the crop but not resize it, which would change its aspect.
        EXPECT_EQ(crop.width, c.crop.width) << c.what;
        EXPECT_EQ(crop.height, c.crop.height) << c.what;
    }
}

TEST_F(SingleAnimalRulesTest, SquareBodyOnlyRoadAndWhoWritesTheBodyType) {
    struct Case {
        const char *what;
        AnimalMetadata animal;
        int32_t bodyType;
    };
    const std::vector<Case> cases = {
        {"NONE: the entry's body-only road", animalOf({1500, 1000, 1000, 1000}, {}, NONE), 7},
        {"a small whole animal: the dispatch's body-only road",
         animalOf({1500, 1000, 1000, 1000}, {1600, 1100, 50, 50}, ALL), NONE},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request(kSquare);
        // 7 is a marker: if it survives, the entry road did not write BodyType. The dispatch road
        // does write it, and an animal that came in as ALL ends as NONE.
        data->BodyType = 7;
        AestheticRuleSingleAnimalSquare().dealAestheticRule(c.animal, data.get());
        EXPECT_TRUE(hasLog("AestheticRuleSingleSalient dealAestheticRule")) << c.what;
        EXPECT_FALSE(hasLog("AestheticRuleSingleAnimalSquare getAestheticForAll")) << c.what;
        EXPECT_EQ(data->BodyType, c.bodyType) << c.what;
    }
}

TEST_F(SingleAnimalRulesTest, SquareBodyOnlyRoadMovesTheCropToTheFullestMaskRow) {
    // 3000 x 6000 on the square screen: the crop is 3000 high and its bottom cuts the body.
    const Point tall{3000, 6000, 0.0};
    struct Case {
        int32_t row;  // the mask's fullest row; image row = row * 6000 / 512
        int32_t y;
    };
    // Row 256 maps to image row 3000, and 3000 - 2000 = 1000 puts it two thirds down the 3000-high
    // crop. Row 100 maps to 1171, less than 2000, so y is 0. Row 450 maps to 5273, and 5273 + 1000
    // passes 6000, so y is 6000 - 3000.
    const std::vector<Case> cases = {
        {256, 1000},  // D = 3000 - 2000 >= 0 and the row plus a third of the crop stays inside
        {100, 0},     // D < 0
        {450, 3000},  // the row is too low: the crop sits on the photo's bottom
    };
    for (const Case &c : cases) {
        auto data = request(kSquare, tall);
        fill(data->metadata.segInfo.smallMask, Rect{0, c.row, kMaskSide, 1});
        AestheticRuleSingleAnimalSquare().dealAestheticWithoutHead(animalOf({500, 1000, 2000, 4000}, {}, NONE),
                                                                   data.get());
        EXPECT_EQ(data->compositionResult.cropRect.y, c.y) << c.row;
        EXPECT_EQ(data->compositionResult.cropRect.height, 3000) << c.row;
    }
}

TEST_F(SingleAnimalRulesTest, SquareWorkingScale) {
    struct Case {
        const char *what;
        Rect body;
        float scale;
        bool temporaries;
    };
    // Screen side 1000 over photo height 3000, the smallest scale at which the photo still fills
    // the square screen.
    const float cover = 1.0f / 3.0f;
    // 1300 / 900 is above 1.4, so the scale is 1000 / 3 / 900 = 0.370. The second body gives 1000
    // / 3 / 1500 = 0.222 and is raised to 0.333. 1400 / 1000 is not above 1.4 and gets 0.595, at
    // which the body spans 833 of the 1000 screen pixels. A width of 0 falls back to the cover
    // scale.
    const std::vector<Case> cases = {
        {"wider than 1.4 times its height: a third of the screen height",
         {1000, 1000, 1300, 900},
         1000.0f / 2700.0f,
         false},
        {"below the cover scale: raised to it", {100, 1000, 2800, 1500}, cover, false},
        {"at 1.4: the smaller temporary scale", {1000, 1000, 1400, 1000}, 5000.0f / 8400.0f, true},
        {"an empty body: the cover scale", {1000, 1000, 0, 1000}, cover, false},
    };
    for (const Case &c : cases) {
        // The last row needs this: the third case logs its temporary scales, and the fourth
        // expects no such line.
        platform::testing::Reset();
        auto data = request(kSquare);
        AnimalMetadata animal = animalOf(c.body, {}, ALL);
        EXPECT_FLOAT_EQ(AestheticRuleSingleAnimalSquare().getScaleForAll(animal, data.get(), cover), c.scale) << c.what;
        EXPECT_EQ(hasLogStartingWith("AestheticRuleSingleAnimalSquare getScaleForAll scaleTempH"), c.temporaries)
            << c.what;
    }
}

TEST_F(SingleAnimalRulesTest, SquareWholeAnimalsByWidth) {
    struct Case {
        const char *what;
        Rect body;
        const char *line;
        int32_t bodyType;
        bool wide;
    };
    // With the working scales above, the first body is 1500 * 1000 / 2970 = 505 screen pixels wide
    // and leaves room for thirds. The last is raised to the cover scale and spans 3800 / 3 = 1266
    // pixels, more than the screen's 1000, so it is handled as HALF and flagged wide.
    const std::vector<Case> cases = {
        {"narrow: by thirds",
         {1500, 2000, 1500, 990},
         "AestheticRuleSingleAnimalSquare getPostionForAll getLocationDistribution",
         ALL,
         false},
        {"within the screen: centred",
         {1500, 900, 1500, 1200},
         "AestheticRuleSingleAnimalSquare getPostionForAll getLocationDistributionMiddle",
         ALL,
         false},
        {"wider than the screen: half animal",
         {100, 100, 3800, 2000},
         "AestheticRuleSingleAnimalSquare getPostionForAll getAestheticForHalf",
         HALF,
         true},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request(kSquare);
        AestheticRuleSingleAnimalSquare().dealAestheticRule(animalOf(c.body, {c.body.x + 100, c.body.y, 300, 300}, ALL),
                                                            data.get());
        EXPECT_TRUE(hasLog(c.line)) << c.what;
        EXPECT_EQ(data->BodyType, c.bodyType) << c.what;
        EXPECT_EQ(data->isWideSubject, c.wide) << c.what;
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto)) << c.what;
    }
}

TEST_F(SingleAnimalRulesTest, SquareWindowPastTheBottomIsOnePixelAboveBottomAligned) {
    auto data = request(kSquare);
    AnimalMetadata animal = animalOf({1500, 2000, 1500, 990}, {1600, 2000, 300, 300}, ALL);
    AestheticRuleSingleAnimalSquare rule;
    const float scale = rule.getScaleForAll(animal, data.get(), 1.0f / 3.0f);
    // The window comes in at screen size with its origin at 0; its y goes out in image pixels,
    // hence the division by scale in the check.
    Rect window{0, 0, kSquare.x, kSquare.y};
    rule.getPostionForAll(animal, data.get(), scale, window);
    // At scale 1000 / 2970 the photo is trunc(1010.1) = 1010 screen pixels high. The window starts
    // at (1010 - 1000 - 1) / 0.3367, truncated to 26; plain bottom alignment would give 29.
    const int32_t scaledHeight = truncToInt32(3000.0f * scale);
    EXPECT_EQ(window.y, truncToInt32(static_cast<float>(scaledHeight - kSquare.y - 1) / scale));
    EXPECT_TRUE(hasLog("AestheticRuleSingleAnimalSquare getTopForAll"));
}

TEST_F(SingleAnimalRulesTest, SquareHeadOnlyLocationByTheHeadCentre) {
    struct Case {
        const char *what;
        Rect head;
        int32_t location;
    };
    // Each head lies near the photo's left border: the crop is clamped to x 0, centre 1500.
    const std::vector<Case> cases = {
        {"within a fifth of the head width", {1100, 1200, 600, 300}, MID},
        {"a third of the head width left", {1000, 1200, 600, 300}, LEFT},
        {"a zero-width head off the centre", {1400, 1200, 0, 300}, LEFT},
        {"on the centre", {1200, 1200, 600, 300}, MID},
    };
    // Measured from the crop centre 1500, a head centre of 1400 is off by 100 / 600, under a
    // fifth, so MID; 1300 is off by 200 / 600, so LEFT. A head of width 0 at 1400 has no tolerance
    // and also gives LEFT.
    for (const Case &c : cases) {
        auto data = request(kSquare);
        // No row expects RIGHT, so a rule that left location alone would fail.
        data->location = RIGHT;
        AestheticRuleSingleAnimalSquare().dealAestheticRule(animalOf({}, c.head, HEAD), data.get());
        EXPECT_EQ(data->compositionResult.cropRect.x, 0) << c.what;
        EXPECT_EQ(data->location, c.location) << c.what;
        EXPECT_EQ(data->BodyType, HEAD) << c.what;
    }
}

TEST_F(SingleAnimalRulesTest, SquareMidTurnsToASideOnlyAboveTwiceTheOtherSide) {
    struct Case {
        int32_t leftCells;
        int32_t location;
    };
    // Against one cell on the right, three on the left keep MID and four turn it to LEFT.
    for (const Case &c : std::vector<Case>{{3, MID}, {4, LEFT}}) {
        // With photo and screen both 512 x 512 at scale 1, a mask cell is one image pixel: the
        // cells from 10 on lie left of the middle, cell 400 right of it.
        auto data = request({512, 512, 0.0}, {512, 512, 0.0});
        data->location = MID;
        fill(data->metadata.segInfo.smallMask, Rect{10, 10, c.leftCells, 1});
        fill(data->metadata.segInfo.smallMask, Rect{400, 10, 1, 1});
        Rect subject{0, 0, 512, 512};
        Rect crop{0, 0, 512, 512};
        AestheticRuleSingleAnimalSquare().fixMidToLR(subject, data.get(), 1.0f, crop);
        EXPECT_EQ(data->location, c.location) << c.leftCells;
    }
}

// The thirds placement at scale 1 on a 1000-wide screen over a 4000-wide photo: lines 340, 500, 666,
// margin 66. Each row is one branch.
TEST_F(SingleAnimalRulesTest, SquareThirdsPlacementTables) {
    using Member =
        void (AestheticRuleSingleAnimalSquare::*)(AnimalMetadata &, AestheticCompositionData *, float, Rect &, Rect &);
    struct Case {
        const char *what;
        Member member;
        int32_t centre;
        int32_t width;
        int32_t x;
        int32_t location;
    };
    // The four placement members share one signature, so pointers to them let a single table drive
    // them.
    const Member left = &AestheticRuleSingleAnimalSquare::getLocationDistributionLeft;
    const Member right = &AestheticRuleSingleAnimalSquare::getLocationDistributionRight;
    const Member lorR = &AestheticRuleSingleAnimalSquare::getLocationDistributionLorR;
    const Member middle = &AestheticRuleSingleAnimalSquare::getLocationDistributionMiddle;
    // Left on its third gives 1000 - 340 = 660. At width 600 the subject starts at 700, only 40
    // inside that window and under the margin of 66, so the window is centred: 1000 - 500 = 500.
    // Past a border the window is clamped and location follows where the subject falls: centre
    // 3500 in a window at 3000 sits at 500, MID, while 3800 sits at 800, RIGHT.
    const std::vector<Case> cases = {
        {"Left: past the left border", left, 300, 100, 0, LEFT},
        {"Left: past the right border, final classification", left, 3500, 100, 3000, MID},
        {"Left: edge too close, centred", left, 1000, 600, 500, MID},
        {"Left: edge too close, centred past the left border", left, 400, 600, 0, LEFT},
        {"Left: on the left third", left, 1000, 100, 660, LEFT},
        {"Right: past the right border", right, 3800, 100, 3000, RIGHT},
        {"Right: left of the right third line, final classification", right, 600, 100, 0, RIGHT},
        {"Right: edge too close, centred", right, 2000, 600, 1500, MID},
        {"Right: on the right third", right, 2000, 100, 1340, RIGHT},
        {"LorR: past the left border, Right", lorR, 300, 100, 0, LEFT},
        {"LorR: past the right border, final classification", lorR, 3500, 100, 3000, MID},
        {"LorR: room on the left", lorR, 1000, 100, 660, LEFT},
        {"LorR: edge too close, Right", lorR, 1000, 600, 500, MID},
        {"Middle: past the left border", middle, 300, 100, 0, LEFT},
        {"Middle: past the right border", middle, 3600, 100, 3000, RIGHT},
        {"Middle: centred", middle, 2000, 100, 1500, MID},
    };
    for (const Case &c : cases) {
        auto data = request(kSquare);
        // No row expects -1, so a branch that does not write location fails.
        data->location = -1;
        AnimalMetadata animal;
        Rect window{0, 0, kSquare.x, kSquare.y};
        Rect subject{c.centre - c.width / 2, 100, c.width, 100};
        (AestheticRuleSingleAnimalSquare().*c.member)(animal, data.get(), 1.0f, window, subject);
        EXPECT_EQ(window.x, c.x) << c.what;
        EXPECT_EQ(data->location, c.location) << c.what;
    }
}

TEST_F(SingleAnimalRulesTest, WideAndSmallSquareCropsHoldTheHead) {
    const std::vector<AnimalMetadata> animals = {
        animalOf({1500, 900, 1500, 1200}, {1700, 1000, 400, 400}, ALL),
        animalOf({1500, 900, 1500, 1200}, {1700, 1000, 400, 400}, HALF),
        animalOf({}, {1700, 1000, 400, 400}, HEAD),
        animalOf({1500, 900, 1500, 1200}, {}, NONE),
    };
    const Point wide{2720, 1260, 0.0};
    for (const AnimalMetadata &animal : animals) {
        for (const bool small : {false, true}) {
            auto data = request(small ? kSquare : wide);
            if (small) {
                AestheticRuleSingleAnimalSmallSquare().dealAestheticRule(animal, data.get());
            } else {
                AestheticRuleSingleAnimalWide().dealAestheticRule(animal, data.get());
            }
            const Rect &crop = data->compositionResult.cropRect;
            const std::string what = std::to_string(animal.type) + (small ? " small square" : " wide");
            EXPECT_TRUE(cropInside(crop, kPhoto)) << what << " " << crop.toString();
            EXPECT_TRUE(AestheticRuleUtils::isSimilarAspectRatio(data->deviceInfo, Point{crop.width, crop.height, 0.0}))
                << what;
            // The NONE animal has no head, so the spot where the other three have theirs is used
            // for it.
            EXPECT_TRUE(contains(crop, animal.hasHead ? animal.headRect : Rect{1700, 1000, 400, 400})) << what;
            // Both rules write BodyType for NONE too, unlike the body-only entry of the square
            // rule.
            EXPECT_EQ(data->BodyType, animal.type) << what;
        }
    }
}

}  // namespace
