// The square multi-person rule: crowded photos, widening the chosen group by its neighbours, groups of
// people behind one another, where the people sit in the crop, and merging like-sized heads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_multi_human_square.h"
#include "people_test_support.h"
#include "scene_rules_double.h"

namespace {

constexpr Point kSquare{1000, 1000, 0.0};
constexpr Point kPhoto{4000, 3000, 0.0};
constexpr float kSquareScale = 1.0f / 3.0f;  // cover scale of the square screen over the photo

// Head, face and face points share one rectangle, so a test gets the same extent whichever of them
// the rule measures. The fixed y of 500 also marks a group as unchanged in the head-merging test.
MultiHumanMergeInfo groupAt(int32_t x, int32_t width, float weight) {
    MultiHumanMergeInfo group;
    group.headRect = Rect{x, 500, width, 100};
    group.faceRect = group.headRect;
    group.facePointRect = group.headRect;
    group.bodyRect = Rect{x, 500, width, 1500};
    group.weight = weight;
    return group;
}

// The two points are opposite corners of the head and face, so b must lie to the right of and
// below a for the size to be positive.
HumanInfo withFacePoints(Point a, Point b) {
    HumanInfo person;
    person.hasHead = true;
    person.hasFace = true;
    person.headRect = Rect{a.x, a.y, b.x - a.x, b.y - a.y};
    person.face.rect = person.headRect;
    person.face.points = {a, b};
    return person;
}

class MultiHumanSquareTest : public PeopleTest {
protected:
    void SetUp() override {
        PeopleTest::SetUp();
        // Clears the scene calls of earlier tests, since calls() is compared with an exact list.
        scene_double::reset();
    }
};

}  // namespace

// The limit applies to the sum of both lists, not to either one: 5 groups + 5 maps = 10 keeps the
// usual crop, 6 + 5 = 11 switches to the head-map crop.
TEST_F(MultiHumanSquareTest, MoreThanTenGroupsAndHeadMapsTakeTheHeadMapCrop) {
    for (const size_t groupCount : {size_t{5}, size_t{6}}) {
        SCOPED_TRACE(groupCount);
        platform::testing::ClearLogs();
        auto data = request(kSquare, kPhoto);
        std::vector<MultiHumanMergeInfo> groups;
        for (size_t i = 0; i < groupCount; ++i) {
            // Heads start at 300, 900 and so on; the sixth ends at 3400, still inside the photo.
            groups.push_back(groupAt(static_cast<int32_t>(300 + 600 * i), 100, 3.0f));
        }
        std::vector<HeadMap> maps(5);
        for (size_t i = 0; i < maps.size(); ++i) {
            // Indexing groups by the map's index relies on there being at least as many groups as
            // the five maps, which holds for both 5 and 6.
            maps[i].headRect = groups[i].headRect;
        }
        int left = 0;
        int right = 0;
        AestheticRuleMultiHumanSquare::cropMultiHuman(data.get(), groups, HumanInfo{}, left, right, maps);
        const bool byHeadMaps = groupCount + maps.size() > 10;
        // Each path has its own log line, and the two checks are opposites, so neither path may
        // run in place of or along with the other.
        EXPECT_EQ(hasLogStartingWith("AestheticRuleMultiHumanSquare dealAesthetic scale: "), byHeadMaps);
        EXPECT_EQ(hasLogStartingWith("Rect name: AestheticRuleMultiHumanSquare cropMultiComplete ori finalCropRect"),
                  !byHeadMaps);
        EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto));
    }
}

TEST_F(MultiHumanSquareTest, TheChosenGroupGrowsTowardTheNearerNeighbourAndLeftOnATie) {
    // Face points may span 2857 photo pixels: at the cover scale 1/3 with 5 % to spare of 1000 pixels.
    struct Case {
        const char *what;
        int32_t leftX;
        int32_t rightX;
        int left;
        int right;
    };
    // In both cases the three groups together span 2900 pixels, more than 2857, so only one
    // neighbour can join. With equal gaps of 1300 it is the left one. In the second case the gaps
    // are 1400 on the left and 1200 on the right, so the right one joins.
    const Case cases[] = {
        {"equal gaps: the left neighbour", 0, 2800, 0, 1},
        {"a nearer right neighbour", -100, 2700, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto data = request(kSquare, kPhoto);
        const std::vector<MultiHumanMergeInfo> groups{groupAt(c.leftX, 100, 2.0f), groupAt(1400, 100, 9.0f),
                                                      groupAt(c.rightX, 100, 2.0f)};
        // left and right go in as the index of the chosen group and come back as the first and
        // last index of the widened range, both inclusive.
        int left = 1;
        int right = 1;
        AestheticRuleMultiHumanSquare::selectMultiHumanMergeInfos(data.get(), groups, 1, left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

// A shared edge counts as touching. The first person's points end at x 200, so a second starting
// at 200 joins the group, while one starting at 201 leaves a gap of one pixel and forms a group of
// its own.
TEST_F(MultiHumanSquareTest, PeopleWhoseFacePointsTouchFormOneGroup) {
    struct Case {
        int32_t secondLeft;
        size_t groups;
    };
    for (const Case &c : {Case{200, 1}, Case{201, 2}}) {
        SCOPED_TRACE(c.secondLeft);
        std::vector<HumanInfo> people{withFacePoints({100, 10, 0.9}, {200, 20, 0.9}),
                                      withFacePoints({c.secondLeft, 10, 0.9}, {300, 20, 0.9})};
        std::vector<MultiHumanMergeInfo> groups;
        AestheticRuleMultiHumanSquare::getMultiHumanMergeInfos(people, groups);
        EXPECT_EQ(groups.size(), c.groups);
    }
}

// In a crop from 0 to 1000 the centre is 500. Heads at 500 have their middle at 550, near enough
// to count as centred (1); heads at 150 have it at 200, which is left (0); heads at 700 have it at
// 750, which is right (2).
TEST_F(MultiHumanSquareTest, ThePeopleSitWhereTheirHeadsAreUnlessTheInsideGroupCropRan) {
    struct Case {
        const char *what;
        int32_t headLeft;  // heads 100 wide
        bool insideGroup;
        int32_t location;
    };
    const Case cases[] = {
        {"within a tenth of the centre", 500, false, 1},
        {"left of it", 150, false, 0},
        {"right of it", 700, false, 2},
        {"on it", 450, false, 1},
        {"left, but the inside-group crop ran", 150, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto data = request(kSquare, kPhoto);
        data->isInsideGroup = c.insideGroup;
        // None of the expected values is -1, so a location that was never written cannot pass.
        data->location = -1;
        const std::vector<MultiHumanMergeInfo> groups{groupAt(c.headLeft, 100, 5.0f)};
        // The crop is passed as an argument, so the request's own cropRect need not be filled
        // first.
        AestheticRuleMultiHumanSquare::calHumanPosition({0, 0, 1000, 1000}, groups, data.get());
        EXPECT_EQ(data->location, c.location);
    }
}

TEST_F(MultiHumanSquareTest, OneGroupOfLikeSizedHeadsBecomesAllTheHeads) {
    struct Case {
        int32_t smallSide;
        bool merged;
    };
    // 60 x 60 is 0.36 of 100 x 100; 55 x 55 is 0.3025.
    for (const Case &c : {Case{60, true}, Case{55, false}}) {
        SCOPED_TRACE(c.smallSide);
        auto data = request(kSquare, kPhoto);
        // These heads sit at y 100 while the group sits at y 500, so the resulting rectangle shows
        // whether the group was replaced by the union of the heads or kept.
        data->metadata.humanMetadata.headRects = {{100, 100, 100, 100}, {400, 100, c.smallSide, c.smallSide}};
        std::vector<MultiHumanMergeInfo> groups{groupAt(100, 100, 5.0f)};
        AestheticRuleMultiHumanSquare::updateMultiHeadInfos(data.get(), groups);
        // Must be fatal, because the next line reads groups[0].
        ASSERT_EQ(groups.size(), 1u);
        // With a small side of 60 the heads run from 100 to 460, so the union is 360 wide and 100
        // tall. With 55 the group keeps its own rectangle.
        expectRect(groups[0].headRect, c.merged ? Rect{100, 100, 300 + c.smallSide, 100} : Rect{100, 500, 100, 100});
    }
}

TEST_F(MultiHumanSquareTest, WithoutAPersonTheSquareSceneRuleDecidesOnlyAfterASegmentation) {
    // Status 0 means a segmentation is available. With -1 no scene rule may be called and the crop
    // stays at its initial Rect{}.
    for (const int32_t status : {0, -1}) {
        SCOPED_TRACE(status);
        scene_double::reset();
        auto data = request(kSquare, kPhoto);
        data->metadata.segInfo.status = status;
        data->metadata.humanMetadata.humanRects = {{100, 100, 500, 1500}, {900, 100, 500, 1500}};
        // The two metadata entries are default-constructed and carry no person; the only people
        // described are the bodies in the request.
        AestheticRuleMultiHumanSquare::dealAesthetic(std::vector<HumanMetadata>(2), data.get());
        EXPECT_EQ(scene_double::calls(), status == 0 ? std::vector<std::string>{"AestheticSceneCompositionSquare"}
                                                     : std::vector<std::string>{});
        expectRect(data->compositionResult.cropRect, status == 0 ? scene_double::kSceneCrop : Rect{});
    }
}

TEST_F(MultiHumanSquareTest, TwoPeopleSideBySideAreKeptWholeAndCentred) {
    auto data = request(kSquare, kPhoto);
    HumanJsMetadata &lists = data->metadata.humanMetadata;
    // The heads span 1500 to 2500, so their common middle is 2000, which is also the middle of the
    // photo. A crop around them therefore needs no shift at the sides.
    lists.headRects = {{1500, 800, 300, 300}, {2200, 800, 300, 300}};
    lists.faces = {faceAt({1550, 850, 200, 200}, 0.0, {Point{1600, 900, 0.9}, Point{1700, 900, 0.9}}),
                   faceAt({2250, 850, 200, 200}, 0.0, {Point{2300, 900, 0.9}, Point{2400, 900, 0.9}})};
    lists.humanRects = {{1400, 800, 500, 2200}, {2100, 800, 500, 2200}};
    AestheticRuleMultiHumanSquare::dealAesthetic(std::vector<HumanMetadata>(2), data.get());
    const Rect crop = data->compositionResult.cropRect;
    EXPECT_TRUE(cropInside(crop, kPhoto)) << crop.toString();
    // Exact equality is possible here, unlike with other aspects, because a square has no rounding
    // between its sides.
    EXPECT_EQ(crop.width, crop.height);
    for (const Rect &head : lists.headRects) {
        EXPECT_LE(crop.x, head.x);
        EXPECT_GE(crop.x + crop.width, head.x + head.width);
        EXPECT_LE(crop.y, head.y);
    }
    // 1 is the centred location, the same value the calHumanPosition cases expect.
    EXPECT_EQ(data->location, 1);
    EXPECT_TRUE(hasLog("AestheticRuleMultiHumanSquare dealAesthetic, size: 2"));
}
