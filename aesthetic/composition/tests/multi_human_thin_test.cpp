// The thin multi-person rule: who is kept beside the main person, which groups are selected together, the
// single-subject flag and the narrowing of a crop that cuts a neighbour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_multi_human_thin.h"
#include "people_test_support.h"

namespace {

constexpr Point kThin{1080, 2340, 0.0};
constexpr Point kPhoto{4000, 3000, 0.0};

// Builds a person with a given weight, so tests decide directly who counts as heaviest. The body
// is 50 wider than the head on either side. The face points cover the middle half of the head's
// width: for {1000, 500, 200, 200} they are (1050, 566) and (1150, 633), with the thirds rounded
// down.
HumanInfo person(Rect head, float weight, bool face = true) {
    HumanInfo info;
    info.headRect = head;
    info.hasHead = true;
    info.bodyRect = Rect{head.x - 50, head.y, head.width + 100, 1500};
    info.hasBody = true;
    info.hasFace = face;
    info.face.rect = head;
    info.face.points = {Point{head.x + head.width / 4, head.y + head.height / 3, 0.9},
                        Point{head.x + 3 * head.width / 4, head.y + 2 * head.height / 3, 0.9}};
    info.weight = weight;
    return info;
}

// A group standing for its face points only.
MultiHumanMergeInfo groupAt(int32_t x, int32_t width, float weight) {
    MultiHumanMergeInfo group;
    group.headRect = Rect{x, 500, width, 100};
    group.faceRect = group.headRect;
    group.facePointRect = group.headRect;
    group.bodyRect = Rect{x, 500, width, 1500};
    group.weight = weight;
    return group;
}

// Keeps the order of the people, so comparing the result checks who comes first as well as who was
// kept. Strings also make a failed comparison readable.
std::vector<std::string> headsOf(const std::vector<HumanInfo> &people) {
    std::vector<std::string> heads;
    for (const HumanInfo &info : people) {
        heads.push_back(info.headRect.toString());
    }
    return heads;
}

class MultiHumanThinTest : public PeopleTest {};

}  // namespace

// The main person comes first in the result wherever they stood in the input, as the second call
// shows by passing the light one first. The weight of 1.5 beside 12 is too little among three, yet
// enough when it is the only neighbour.
TEST_F(MultiHumanThinTest, ALightNeighbourIsDroppedAmongThreeButMayStayBesideOne) {
    const HumanInfo main = person({1000, 500, 200, 200}, 12.0f);
    const HumanInfo light = person({1400, 500, 200, 200}, 1.5f);
    const HumanInfo heavy = person({600, 500, 200, 200}, 5.0f);
    auto data = request(kThin, kPhoto);
    std::vector<HumanInfo> kept;
    HumanInfo mainOut;

    std::vector<HumanInfo> three{main, light, heavy};
    AestheticRuleMultiHumanThin::filterHumanInfos(three, data.get(), kept, mainOut);
    EXPECT_EQ(headsOf(kept), (std::vector<std::string>{main.headRect.toString(), heavy.headRect.toString()}));
    EXPECT_EQ(mainOut.headRect.toString(), main.headRect.toString());

    std::vector<HumanInfo> two{light, main};
    // kept and mainOut are reused without clearing. The expected two entries hold only if the call
    // replaces what the first one left there.
    AestheticRuleMultiHumanThin::filterHumanInfos(two, data.get(), kept, mainOut);
    EXPECT_EQ(headsOf(kept), (std::vector<std::string>{main.headRect.toString(), light.headRect.toString()}));
    EXPECT_TRUE(hasLog("AestheticRuleMultiHuman filter rules: 1,1,1,1"));
}

TEST_F(MultiHumanThinTest, GroupsSelectedTogetherFitTheWidthWithTheFaceRatioToSpare) {
    // Cover scale 0.78: 1357 photo pixels scale to 1058, 1080 / 1058 >= 1.02; 1358 to 1059 does not.
    struct Case {
        int32_t secondX;
        int right;
    };
    // The second group is 100 wide, so starting at 1257 the pair spans exactly 1357 pixels and is
    // selected together; starting at 1258 it spans one pixel too many and the range stays at the
    // first group.
    for (const Case &c : {Case{1257, 1}, Case{1258, 0}}) {
        SCOPED_TRACE(c.secondX);
        auto data = request(kThin, kPhoto);
        std::vector<MultiHumanMergeInfo> groups{groupAt(0, 100, 3.0f), groupAt(c.secondX, 100, 2.0f)};
        // Both ends start at the index of the heaviest group, the same 0 that is passed as the
        // third argument, and only right can grow because nothing lies to its left.
        int left = 0;
        int right = 0;
        AestheticRuleMultiHumanThin::selectMultiHumanMergeInfos(data.get(), groups, 0, left, right);
        EXPECT_EQ(left, 0);
        EXPECT_EQ(right, c.right);
    }
}

TEST_F(MultiHumanThinTest, AThirdGroupFarFromTheHeaviestIsRejectedButTheFirstNeighbourNeverIs) {
    // 7/12 of the screen width is 630 screen pixels, 808 photo pixels at the cover scale.
    struct Case {
        const char *what;
        std::vector<MultiHumanMergeInfo> groups;
        int left;
        int right;
    };
    // All spans stay at or below 1000 pixels, well under the 1357 that fit, so width is never the
    // reason for a rejection. The group at 1900 is 900 from the heaviest one, centre to centre,
    // which is past 808; it is accepted as the first neighbour but not as the third group. The one
    // at 1500 is only 500 away and joins.
    const Case cases[] = {
        {"the first neighbour, far", {groupAt(1000, 100, 10.0f), groupAt(1900, 100, 5.0f)}, 0, 1},
        {"a third group, far", {groupAt(1000, 100, 10.0f), groupAt(1150, 100, 5.0f), groupAt(1900, 100, 3.0f)}, 0, 1},
        {"a third group, near", {groupAt(1000, 100, 10.0f), groupAt(1150, 100, 5.0f), groupAt(1500, 100, 3.0f)}, 0, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto data = request(kThin, kPhoto);
        std::vector<MultiHumanMergeInfo> groups = c.groups;
        int left = 0;
        int right = 0;
        AestheticRuleMultiHumanThin::selectMultiHumanMergeInfos(data.get(), groups, 0, left, right);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
    }
}

TEST_F(MultiHumanThinTest, OnePersonIsOneGroupAndASingleSubject) {
    auto data = request(kThin, kPhoto);
    AestheticRuleMultiHumanThin::dealAesthetic({person({1800, 800, 300, 300}, 12.0f)}, data.get());
    // isSingle follows from there being one group. A caller reads it from the request after the
    // rule has run.
    EXPECT_TRUE(data->isSingle);
    EXPECT_TRUE(hasLog("AestheticRuleMultiHumanThin getMultiHumanMergeInfos, multiHeadInfos size: 1"));
    EXPECT_TRUE(cropInside(data->compositionResult.cropRect, kPhoto)) << data->compositionResult.cropRect.toString();

    // A fresh request, so the flag set by the first run cannot carry over.
    auto pair = request(kThin, kPhoto);
    // Weights of 12 and 11 are close enough for both to be kept. Their face points cover 1550 to
    // 1650 and 1850 to 1950, which do not touch, so they form two groups.
    AestheticRuleMultiHumanThin::dealAesthetic(
        {person({1500, 800, 200, 200}, 12.0f), person({1800, 800, 200, 200}, 11.0f)}, pair.get());
    EXPECT_FALSE(pair->isSingle);
}

TEST_F(MultiHumanThinTest, WithoutPeopleTheCropIsLeftToTheCaller) {
    auto data = request(kThin, kPhoto);
    // An arbitrary rectangle that shows up any write: the rule must return before touching the
    // crop when the list is empty.
    data->compositionResult.cropRect = Rect{1, 2, 3, 4};
    AestheticRuleMultiHumanThin::dealAesthetic({}, data.get());
    expectRect(data->compositionResult.cropRect, Rect{1, 2, 3, 4});
    EXPECT_FALSE(data->isSingle);
}

// The chosen range is group 1 alone, at 1500 to 1700, so the neighbours to stay clear of end at
// 700 on the left and begin at 2500 on the right.
TEST_F(MultiHumanThinTest, ACropThatCutsANeighbourIsNarrowedAtItsAspect) {
    const std::vector<MultiHumanMergeInfo> groups{groupAt(500, 200, 3.0f), groupAt(1500, 200, 9.0f),
                                                  groupAt(2500, 200, 4.0f)};
    struct Case {
        const char *what;
        Rect crop;
        Rect fixed;
    };
    // A crop from 1000 to 2384 touches neither neighbour and is kept. One reaching 2600 is cut
    // back to 2500: the width drops from 1600 to 1500, the height to 3000 * 1500 / 1600 = 2812,
    // and y becomes (3000 - 2812) / 2 = 94 to stay centred. One starting at 600 moves to 700 at
    // full size, since its right edge at 2084 is still short of 2500.
    const Case cases[] = {
        {"between the neighbours", {1000, 0, 1384, 3000}, {1000, 0, 1384, 3000}},
        {"into the right neighbour", {1000, 0, 1600, 3000}, {1000, 94, 1500, 2812}},
        {"into the left neighbour", {600, 0, 1384, 3000}, {700, 0, 1384, 3000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto data = request(kThin, kPhoto);
        data->compositionResult.cropRect = c.crop;
        // The last two arguments are the first and last index of the chosen groups; the rest are
        // treated as neighbours.
        AestheticRuleMultiHumanThin::fixCropRectForMultiHuman(data.get(), groups, 1, 1);
        expectRect(data->compositionResult.cropRect, c.fixed);
    }
}
