// Photos with several people through the human front-ends: which multi-person rule each screen takes,
// people given only as bodies, crowds on the small square, and incomplete subjects.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_human_composition.h"
#include "aesthetic/composition/aesthetic_human_composition_small_square.h"
#include "aesthetic/composition/aesthetic_human_composition_square.h"
#include "aesthetic/composition/aesthetic_human_composition_thin.h"
#include "aesthetic/composition/aesthetic_human_composition_wide.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "people_test_support.h"
#include "scene_rules_double.h"

namespace {

constexpr Point kPhoto{4000, 3000, 0.0};

// Selects the front-end under test by name, because the size alone cannot: Square and SmallSquare
// both run at 1000 x 1000.
enum class Screen { Thin, Square, SmallSquare, Wide };

// One front-end with the screen size it is asked for and the log line that shows its multi-person
// rule was entered. The tests append the number of people to ruleLog, so the text has to end right
// where the count begins.
struct ScreenCase {
    Screen screen;
    Point size;
    const char *ruleLog;  // the multi-person rule's entry line, without its count
};

const ScreenCase kScreens[] = {
    {Screen::Thin, {1080, 2340}, "AestheticRuleMultiHumanThin dealAesthetic, humanInfos size: "},
    {Screen::Square, {1000, 1000}, "AestheticRuleMultiHumanSquare dealAesthetic, size: "},
    {Screen::SmallSquare, {1000, 1000}, "AestheticRuleMultiHumanSmallSquare dealAesthetic, size: "},
    {Screen::Wide, {2000, 1000}, "AestheticRuleMultiHumanWide dealAesthetic, size: "},
};

// Calls the chosen front-end directly instead of letting the size pick one, and leaves the result
// in data->compositionResult. data must not be null. A Screen value without a case here would
// compose nothing and leave the crop as it was.
void compose(Screen screen, AestheticCompositionData *data) {
    switch (screen) {
        case Screen::Thin:
            AestheticHumanCompositionThin().dealAesthetic(data);
            break;
        case Screen::Square:
            AestheticHumanCompositionSquare().dealAesthetic(data);
            break;
        case Screen::SmallSquare:
            // Set on the request before the front-end reads it. The flag stays set afterwards,
            // which does no harm as long as each case builds its own request.
            data->isSmallFold = true;
            AestheticHumanCompositionSmallSquare().dealAesthetic(data);
            break;
        case Screen::Wide:
            AestheticHumanCompositionWide().dealAesthetic(data);
            break;
    }
}

// A standing person: face with landmarks, head, a 17-point skeleton and the body, `left` its head's x.
void addPerson(HumanJsMetadata &lists, int32_t left, int32_t pointCount = 17, int32_t headSide = 300) {
    // The body is 2400 tall, so it ends at 2900, just inside the 3000-pixel photo.
    const int32_t top = 500;
    // Landmarks and joints are placed around the head's centre. With left 1500 and headSide 300,
    // cx is 1650 and the upper landmarks fall at 1600 and 1700, inside the face's 1550 to 1750.
    const int32_t cx = left + headSide / 2;
    // Each call adds one entry to each of the four lists, so the same index stands for the same
    // person in all of them as long as nothing else fills them.
    lists.headRects.push_back({left, top, headSide, headSide});
    // The face keeps its 200 x 200 size whatever headSide is, so a head of zero size still comes
    // with a face and landmarks.
    lists.faces.push_back(
        faceAt({left + 50, top + 60, 200, 200}, 0.0,
               {Point{cx - 50, top + 120, 0.9}, Point{cx + 50, top + 120, 0.9}, Point{cx, top + 170, 0.9}}));
    // The body is 100 wider than the head on either side, so people placed 350 apart have
    // overlapping bodies: with the default head, one at 1500 spans 1400 to 1900 and the next
    // starts at 1750.
    const Rect body{left - 100, top, headSide + 200, 2400};
    lists.humanRects.push_back(body);
    // The same joints are handed over for any pointCount. Indices start at 0, so index 16 needs
    // all 17 points, and a count of 16 or 3 leaves some listed joints beyond the end.
    lists.bones.push_back(skeleton(body,
                                   {{0, {cx, top + 170}},
                                    {1, {cx - 50, top + 120}},
                                    {2, {cx + 50, top + 120}},
                                    {3, {cx - 100, top + 140}},
                                    {4, {cx + 100, top + 140}},
                                    {5, {cx - 150, top + 450}},
                                    {6, {cx + 150, top + 450}},
                                    {11, {cx - 100, top + 1300}},
                                    {12, {cx + 100, top + 1300}},
                                    {15, {cx - 100, top + 2300}},
                                    {16, {cx + 100, top + 2300}}},
                                   static_cast<size_t>(pointCount)));
}

// Computes the expected crop from the device and photo values of the request alone. It does not
// read compositionResult, so it can be called after compose has already written there.
Rect defaultCrop(const AestheticCompositionData &data) {
    return AestheticRuleUtils::getCompositionResultWithDefaultCentre(
        AestheticExtraData{data.deviceInfo, data.pixelMapInfo, data.deviceType, 0.775});
}

class MultiHumanFrontEndsTest : public PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        // The tests compare scene_double::calls() with an exact list, so calls recorded by an
        // earlier test must not remain. Tests that loop over cases reset it again for each one.
        scene_double::reset();
    }
};

}  // namespace

TEST_F(MultiHumanFrontEndsTest, PeopleWhoFitTogetherAreCroppedWholeOnEveryScreen) {
    for (const int32_t people : {2, 3}) {
        for (const ScreenCase &c : kScreens) {
            SCOPED_TRACE(std::string(c.ruleLog) + std::to_string(people));
            // Without this, a line logged for an earlier case could satisfy hasLog in this one.
            platform::testing::ClearLogs();
            auto data = request(c.size, kPhoto);
            for (int32_t i = 0; i < people; ++i) {
                // Three heads start at 1500, 1850 and 2200 and together span 1000 pixels. That
                // fits even the thin screen, whose full-height crop is about 3000 * 1080 / 2340 =
                // 1384 wide.
                addPerson(data->metadata.humanMetadata, 1500 + 350 * i);
            }
            compose(c.screen, data.get());
            // The count completes the line, so this also checks how many people reached the rule,
            // not just that it was entered.
            EXPECT_TRUE(hasLog(c.ruleLog + std::to_string(people)));
            const Rect crop = data->compositionResult.cropRect;
            EXPECT_TRUE(cropInside(crop, kPhoto)) << crop.toString();
            // The crop has whole pixels, so its aspect can only come close: 1384 x 3000 gives
            // 0.4613 where 1080 x 2340 gives 0.4615.
            EXPECT_TRUE(AestheticRuleUtils::isSimilarAspectRatio(c.size, Point{crop.width, crop.height, 0.0}))
                << crop.toString();
            for (const Rect &head : data->metadata.humanMetadata.headRects) {
                // A head may share an edge with the crop; the comparisons are inclusive on all
                // four sides.
                EXPECT_TRUE(crop.x <= head.x && crop.y <= head.y && crop.x + crop.width >= head.x + head.width &&
                            crop.y + crop.height >= head.y + head.height)
                    << crop.toString() << " misses " << head.toString();
            }
        }
    }
}

TEST_F(MultiHumanFrontEndsTest, TheSmallSquareRuleTakesUpToTenPeople) {
    for (const int32_t people : {10, 11}) {
        SCOPED_TRACE(people);
        platform::testing::ClearLogs();
        auto data = request({1000, 1000}, kPhoto);
        for (int32_t i = 0; i < people; ++i) {
            // The smaller 200-pixel heads make room for the crowd: the eleventh starts at 3600 and
            // its body ends at 3900, so everybody is still inside the 4000-pixel photo and only
            // the number differs between the two runs.
            addPerson(data->metadata.humanMetadata, 100 + 350 * i, 17, 200);
        }
        compose(Screen::SmallSquare, data.get());
        const bool rule = people <= 10;
        // Both logs are compared with the expected outcome instead of merely being looked for, so
        // with eleven people the rule's line must be absent and the error present, and with ten
        // the reverse.
        EXPECT_EQ(hasLog("AestheticRuleMultiHumanSmallSquare dealAesthetic, size: " + std::to_string(people)), rule);
        EXPECT_EQ(hasLog("AestheticHumanCompositionSmallSquare dealAestheticComposition no human or too much human",
                         LOG_ERROR),
                  !rule);
        // Has to come before the direct fixHumanFaceCrop call below, whose own logging could
        // otherwise satisfy it.
        EXPECT_TRUE(hasLogStartingWith("fixHumanFaceCrop, faces.size: "));
        if (!rule) {
            Rect expected = defaultCrop(*data);
            // Adjusts expected in place. The result for too many people is the default crop
            // followed by this face correction, so the expectation repeats the two steps in that
            // order.
            AestheticRuleUtils::fixHumanFaceCrop(data->metadata.humanMetadata.faces, expected, kPhoto);
            expectRect(data->compositionResult.cropRect, expected);
        }
    }
}

TEST_F(MultiHumanFrontEndsTest, PeopleGivenOnlyAsBodiesTakeTheSceneRuleAfterASegmentation) {
    struct Case {
        Screen screen;
        Point size;
        int32_t status;
        const char *scene;  // null: none
        bool defaultCrop;   // else the crop stays as it was
    };
    // Status 0 is the only one that leads to a scene rule here. Without it the screens differ: the
    // square one leaves the crop untouched, while the thin one writes the default crop. The small
    // square shares the square's scene rule.
    const Case cases[] = {
        {Screen::Square, {1000, 1000}, 0, "AestheticSceneCompositionSquare", false},
        {Screen::Square, {1000, 1000}, -1, nullptr, false},
        {Screen::Wide, {2000, 1000}, 0, "AestheticSceneCompositionWide", false},
        {Screen::SmallSquare, {1000, 1000}, 0, "AestheticSceneCompositionSquare", false},
        {Screen::Thin, {1080, 2340}, 0, "AestheticSceneComposition", false},
        {Screen::Thin, {1080, 2340}, 1, nullptr, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.screen)) + " status " + std::to_string(c.status));
        scene_double::reset();
        auto data = request(c.size, kPhoto);
        data->metadata.segInfo.status = c.status;
        // Only bodies are added, no heads, faces or skeletons, so the front-end has two people but
        // nothing to place a head by.
        data->metadata.humanMetadata.humanRects = {{500, 500, 800, 2400}, {2000, 500, 800, 2400}};
        compose(c.screen, data.get());
        const std::vector<std::string> scenes =
            c.scene == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.scene};
        // Comparing whole lists demands exactly one scene call, or none when scene is null.
        EXPECT_EQ(scene_double::calls(), scenes);
        if (c.scene != nullptr) {
            expectRect(data->compositionResult.cropRect, scene_double::kSceneCrop);
        } else {
            // Rect{} is the crop of a request that nobody has written to.
            expectRect(data->compositionResult.cropRect, c.defaultCrop ? defaultCrop(*data) : Rect{});
        }
    }
}

TEST_F(MultiHumanFrontEndsTest, IncompleteSubjectsLeaveACropInsideThePhoto) {
    struct Case {
        const char *what;
        int32_t points;
        int32_t headSide;
    };
    const Case cases[] = {
        {"skeletons of three points", 3, 300},
        {"skeletons of sixteen points", 16, 300},
        {"heads of zero size", 17, 0},
    };
    for (const Case &c : cases) {
        for (const ScreenCase &s : kScreens) {
            SCOPED_TRACE(std::string(c.what) + " " + s.ruleLog);
            auto data = request(s.size, kPhoto);
            // A status other than 0, as in the body-only cases that expect no scene rule.
            data->metadata.segInfo.status = 1;
            addPerson(data->metadata.humanMetadata, 1500, c.points, c.headSide);
            addPerson(data->metadata.humanMetadata, 2200, c.points, c.headSide);
            compose(s.screen, data.get());
            const Rect crop = data->compositionResult.cropRect;
            // Only the bounds are required. Incomplete data may end in different fallbacks on
            // different screens, so neither the aspect nor the heads are checked.
            EXPECT_TRUE(cropInside(crop, kPhoto)) << crop.toString();
        }
    }
}
