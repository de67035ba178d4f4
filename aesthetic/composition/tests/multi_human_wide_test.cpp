// The wide multi-person rule: a small segmented subject takes the scene rule, the anchor falls back from
// the heads when they are taller than the screen, and the head-map crops measure heights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_multi_human_wide.h"
#include "people_test_support.h"
#include "scene_rules_double.h"

namespace {

constexpr Point kWide{2000, 1000, 0.0};
constexpr Point kPhoto{4000, 3000, 0.0};
// The cover scale is the larger of 2000 / 4000 and 1000 / 3000, so the crop uses the full width of
// the photo and 2000 of its 3000 rows.
constexpr float kWideScale = 0.5f;

// Fills heads, faces and bodies in the same order, so index 0 is the left person in each list and
// index 1 the right one. No skeletons are added.
void addTwoPeople(AestheticCompositionData &data) {
    HumanJsMetadata &lists = data.metadata.humanMetadata;
    lists.headRects = {{1500, 800, 300, 300}, {2200, 800, 300, 300}};
    lists.faces = {faceAt({1550, 850, 200, 200}, 0.0, {Point{1600, 900, 0.9}, Point{1700, 900, 0.9}}),
                   faceAt({2250, 850, 200, 200}, 0.0, {Point{2300, 900, 0.9}, Point{2400, 900, 0.9}})};
    lists.humanRects = {{1400, 800, 500, 1500}, {2100, 800, 500, 1500}};
}

// Takes the four rectangles separately, unlike a group with one shared extent, so a test can make
// the heads too tall while the faces or face points still fit. The weight is fixed because each
// test passes a single group.
MultiHumanMergeInfo groupOf(Rect head, Rect face, Rect facePoints, Rect body) {
    MultiHumanMergeInfo group;
    group.headRect = head;
    group.faceRect = face;
    group.facePointRect = facePoints;
    group.bodyRect = body;
    group.weight = 5.0f;
    return group;
}

class MultiHumanWideTest : public PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        // The scene calls are compared with an exact list, so none may be left over from another
        // test.
        scene_double::reset();
    }
};

}  // namespace

TEST_F(MultiHumanWideTest, PeopleBesideASmallSegmentedSubjectTakeTheSceneRuleAfterASegmentation) {
    struct Case {
        const char *what;
        int32_t status;
        Rect segRect;
        bool scene;
    };
    // A third of the photo is 1333.3 x 1000. At 1333 x 999 both sides are below it and the scene
    // rule decides. At 1334 the width is over, and a small height alone is not enough. An empty
    // rectangle is small too but means no subject, so it does not count.
    const Case cases[] = {
        {"a third of the photo less a pixel both ways", 0, {100, 100, 1333, 999}, true},
        {"a third of the width", 0, {100, 100, 1334, 999}, false},
        {"no segmentation", -1, {100, 100, 1000, 800}, false},
        {"no subject", 0, {100, 100, 0, 800}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        scene_double::reset();
        auto data = request(kWide, kPhoto);
        addTwoPeople(*data);
        data->metadata.segInfo.status = c.status;
        data->metadata.segInfo.segRect = c.segRect;
        AestheticRuleMultiHumanWide::dealAesthetic(std::vector<HumanMetadata>(2), data.get());
        EXPECT_EQ(scene_double::calls(),
                  c.scene ? std::vector<std::string>{"AestheticSceneCompositionWide"} : std::vector<std::string>{});
        EXPECT_TRUE(hasLog("AestheticRuleMultiHumanWide dealAesthetic, size: 2"));
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto));
    }
}

TEST_F(MultiHumanWideTest, AHeadUnionTallerThanTheScreenFallsBackToFacesFacePointsOrTheMainHead) {
    // At the cover scale 0.5 the screen holds 2000 photo pixels of height; face points need 5 % to spare.
    const Rect body{1000, 500, 2000, 1500};
    struct Case {
        const char *what;
        Rect head;
        Rect face;
        Rect facePoints;
        Rect anchor;
    };
    const Rect mainHead{1700, 600, 300, 300};
    // The anchor is tried in a fixed order: heads, faces, face points, main head. Exactly 2000
    // still fits, while 2002 scales to 1001, one whole screen pixel too many. Face points of 1904
    // scale to 952, and 1000 / 952 is just over 1.05; 1906 scales to 953, which falls just short,
    // so the main person's head is used.
    const Case cases[] = {
        {"heads that fit",
         {1500, 600, 600, 2000},
         {1550, 650, 500, 300},
         {1600, 700, 300, 100},
         {1500, 600, 600, 2000}},
        {"heads too tall",
         {1500, 600, 600, 2002},
         {1550, 650, 500, 2000},
         {1600, 700, 300, 100},
         {1550, 650, 500, 2000}},
        {"faces too tall",
         {1500, 600, 600, 2002},
         {1550, 650, 500, 2002},
         {1600, 700, 300, 1904},
         {1600, 700, 300, 1904}},
        {"face points without room", {1500, 600, 600, 2002}, {1550, 650, 500, 2002}, {1600, 700, 300, 1906}, mainHead},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Several cases expect the same kind of line, so an anchor logged earlier must not be
        // found again.
        platform::testing::ClearLogs();
        auto data = request(kWide, kPhoto);
        const std::vector<MultiHumanMergeInfo> groups{groupOf(c.head, c.face, c.facePoints, body)};
        HumanInfo mainPerson;
        mainPerson.headRect = mainHead;
        std::vector<HeadMap> maps(1);
        int left = 0;
        int right = 0;
        AestheticRuleMultiHumanWide::cropMultiHuman(data.get(), groups, mainPerson, left, right, maps);
        const Rect &a = c.anchor;
        // The chosen anchor is not returned, so it is read from the log. The comparison depends on
        // the exact wording, including the space at the end.
        EXPECT_TRUE(hasLog("Rect name: AestheticRuleMultiHumanWide::cropMultiComplete centerRect, x: " +
                           std::to_string(a.x) + ", y: " + std::to_string(a.y) + ", width: " + std::to_string(a.width) +
                           ", height: " + std::to_string(a.height) + " "));
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto));
    }
}

// The two heads together cover y 1800 to 2100 and have their middle at (800, 1950). A 4000 x 2000
// crop around it would start at x -1200, which is raised to 0, and at y 950, which ends at 2950
// and needs no correction.
TEST_F(MultiHumanWideTest, TheSlidingWindowMeasuresHeightsAndCentresBothWays) {
    auto data = request(kWide, kPhoto);
    std::vector<HeadMap> maps(2);
    maps[0].headRect = {500, 1800, 200, 200};
    maps[1].headRect = {900, 1900, 200, 200};
    const Rect crop = AestheticRuleMultiHumanWide::cropWithDefaultBySlidingWindow(data.get(), maps, kWideScale);
    // The window (500, 1800, 600, 300) at the cover scale: 4000 x 2000 centred on it, inside the photo.
    expectRect(crop, Rect{0, 950, 4000, 2000});

    std::vector<HeadMap> tall(1);
    // At 2100 pixels this head scales to 1050 and cannot fit the 1000-pixel screen. The result is
    // the centred crop, with y = (3000 - 2000) / 2 = 500; a crop centred on the head would have
    // started at 50.
    tall[0].headRect = {500, 0, 200, 2100};
    tall[0].hasFace = false;
    expectRect(AestheticRuleMultiHumanWide::cropWithDefaultBySlidingWindow(data.get(), tall, kWideScale),
               Rect{0, 500, 4000, 2000});
}

TEST_F(MultiHumanWideTest, TheCombinedCentreCropStaysInsideThePhoto) {
    const AestheticExtraData extra{kWide, kPhoto, 0, 0.775};
    struct Case {
        Rect rect;
        Rect crop;
    };
    // The crop is as wide as the photo, so x stays 0 and only y can follow the rectangle. A middle
    // at y 1500 gives 500; one at 50 is held at 0, and one at 2950 is held at 3000 - 2000 = 1000.
    const Case cases[] = {
        {{1900, 1400, 200, 200}, {0, 500, 4000, 2000}},
        {{0, 0, 100, 100}, {0, 0, 4000, 2000}},
        {{3900, 2900, 100, 100}, {0, 1000, 4000, 2000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rect.toString());
        expectRect(AestheticRuleMultiHumanWide::getCombineRectCenter(extra, c.rect), c.crop);
    }
    // Here the height is the tight side and the crop moves sideways instead. A middle at x 3200
    // gives 3200 - 2000 = 1200, while one at 6200 would give 4200 and is held at 8000 - 4000 =
    // 4000.
    const AestheticExtraData panorama{kWide, {8000, 2000, 0.0}, 0, 0.775};
    expectRect(AestheticRuleMultiHumanWide::getCombineRectCenter(panorama, {3000, 500, 400, 400}),
               Rect{1200, 0, 4000, 2000});
    expectRect(AestheticRuleMultiHumanWide::getCombineRectCenter(panorama, {6000, 500, 400, 400}),
               Rect{4000, 0, 4000, 2000});
}
