// Head maps and their unions: which heads, faces and key-point records make or join a head map on each
// screen's rule, and short key-point records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_multi_human.h"
#include "aesthetic/composition/aesthetic_rule_multi_human_square.h"
#include "aesthetic/composition/aesthetic_rule_multi_human_wide.h"
#include "people_test_support.h"

namespace {

constexpr Point kPhoto{4000, 3000, 0.0};

enum class Rule { Default, Square, Wide };

std::vector<HeadMap> headMapsOf(Rule rule, AestheticCompositionData *data) {
    std::vector<HeadMap> maps;
    switch (rule) {
        case Rule::Default:
            AestheticRuleMultiHuman::getHeadMaps(data, maps);
            break;
        case Rule::Square:
            AestheticRuleMultiHumanSquare::getHeadMaps(data, maps);
            break;
        case Rule::Wide:
            AestheticRuleMultiHumanWide::getHeadMaps(data, maps);
            break;
    }
    return maps;
}

std::vector<std::string> headsOf(const std::vector<HeadMap> &maps) {
    std::vector<std::string> heads;
    for (const HeadMap &map : maps) {
        heads.push_back(map.headRect.toString());
    }
    return heads;
}

class MultiHeadMapsTest : public PeopleTest {};

}  // namespace

TEST_F(MultiHeadMapsTest, HeadsAreKeptByShapeAndSize) {
    struct Case {
        const char *what;
        Rule rule;
        std::vector<Rect> heads;  // largest first, as the rules sort them
        std::vector<Rect> kept;
    };
    const Rect big{0, 0, 200, 200};
    const Rect second{1000, 0, 150, 150};
    const Case cases[] = {
        {"2.5 times wider than high is dropped", Rule::Default, {big, {500, 0, 250, 100}}, {big}},
        {"2.49 times is kept", Rule::Default, {big, {500, 0, 249, 100}}, {big, {500, 0, 249, 100}}},
        {"a quarter of the largest is dropped", Rule::Default, {big, {500, 0, 100, 100}}, {big}},
        {"just above a quarter is kept", Rule::Default, {big, {500, 0, 101, 100}}, {big, {500, 0, 101, 100}}},
        {"square: a small head among two stays", Rule::Square, {big, {500, 0, 90, 90}}, {big, {500, 0, 90, 90}}},
        {"square: a small head among three goes", Rule::Square, {big, second, {500, 0, 90, 90}}, {big, second}},
        {"square: a quarter among three stays",
         Rule::Square,
         {big, second, {500, 0, 100, 100}},
         {big, second, {500, 0, 100, 100}}},
        {"wide: a quarter among three goes", Rule::Wide, {big, second, {500, 0, 100, 100}}, {big, second}},
        {"wide: a quarter among two stays", Rule::Wide, {big, {500, 0, 100, 100}}, {big, {500, 0, 100, 100}}},
        {"square: wide heads are kept", Rule::Square, {big, {500, 0, 300, 100}}, {big, {500, 0, 300, 100}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto data = request({1080, 2340}, kPhoto);
        data->metadata.humanMetadata.headRects = c.heads;
        std::vector<std::string> expected;
        for (const Rect &rect : c.kept) {
            expected.push_back(rect.toString());
        }
        EXPECT_EQ(headsOf(headMapsOf(c.rule, data.get())), expected);
    }
}

TEST_F(MultiHeadMapsTest, AFaceJoinsTheFirstHeadItOverlapsEnough) {
    auto data = request({1080, 2340}, kPhoto);
    data->metadata.humanMetadata.headRects = {{0, 0, 100, 100}, {0, 0, 100, 100}};
    data->metadata.humanMetadata.faces = {faceAt({10, 10, 50, 50})};
    const std::vector<HeadMap> maps = headMapsOf(Rule::Default, data.get());
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_TRUE(maps[0].hasFace);
    EXPECT_FALSE(maps[1].hasFace);
}

TEST_F(MultiHeadMapsTest, AFaceMatchingNoHeadNeedsMoreThanAQuarterExceptOnTheSquareRule) {
    struct Case {
        Rule rule;
        size_t maps;
    };
    // The second face is exactly a quarter of the first; neither meets a head.
    const Case cases[] = {{Rule::Default, 1}, {Rule::Wide, 1}, {Rule::Square, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rule));
        auto data = request({1000, 1000}, kPhoto);
        data->metadata.humanMetadata.faces = {faceAt({0, 0, 100, 100}), faceAt({500, 0, 50, 50})};
        EXPECT_EQ(headMapsOf(c.rule, data.get()).size(), c.maps);
    }
}

TEST_F(MultiHeadMapsTest, AFaceAtExactlyFourFifthsOfAHeadJoinsThePersonButNotTheHeadMap) {
    auto data = request({1000, 1000}, kPhoto);
    data->metadata.humanMetadata.headRects = {{0, 0, 100, 100}};
    data->metadata.humanMetadata.faces = {faceAt({0, 20, 100, 100})};  // 100 x 80 of 100 x 100 inside the head
    const std::vector<HeadMap> maps = headMapsOf(Rule::Square, data.get());
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_FALSE(maps[0].hasFace);
    EXPECT_TRUE(maps[1].hasFace);

    std::vector<HumanInfo> people;
    AestheticRuleMultiHumanSquare::getHumanInfo(data.get(), people);
    ASSERT_EQ(people.size(), 1u);
    EXPECT_TRUE(people[0].hasFace);
    // A head, a face: 10 x the head's share of the largest head, plus one.
    EXPECT_FLOAT_EQ(people[0].weight, 11.0f);
}

TEST_F(MultiHeadMapsTest, KeyPointRecordsJoinOrMakeHeadMaps) {
    const Bones matching = skeleton({0, 0, 300, 900}, {{0, {20, 20}}, {1, {60, 30}}, {2, {80, 60}}});
    struct Case {
        const char *what;
        std::vector<Bones> bones;
        size_t maps;
        bool firstHasBones;
    };
    const Case cases[] = {
        {"a head box inside the head joins it", {matching}, 1, true},
        {"a record of three points has no head box",
         {skeleton({0, 0, 300, 900}, {{0, {20, 20}}, {1, {60, 30}}}, 3)},
         1,
         false},
        {"a head box elsewhere makes its own map",
         {skeleton({2000, 0, 300, 900}, {{0, {2020, 20}}, {4, {2090, 90}}})},
         2,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto data = request({1080, 2340}, kPhoto);
        data->metadata.humanMetadata.headRects = {{0, 0, 100, 100}};
        data->metadata.humanMetadata.bones = c.bones;
        const std::vector<HeadMap> maps = headMapsOf(Rule::Default, data.get());
        ASSERT_EQ(maps.size(), c.maps);
        EXPECT_EQ(maps[0].hasBones, c.firstHasBones);
    }
}

TEST_F(MultiHeadMapsTest, TheHeadBoxOfAKeyPointRecordNeedsFivePoints) {
    struct Case {
        const char *what;
        Bones bones;
        Rect box;
    };
    const Case cases[] = {
        {"seventeen points", skeleton({0, 0, 10, 10}, {{0, {10, 20}}, {3, {40, 25}}, {4, {30, 60}}}), {10, 20, 30, 40}},
        {"five points", skeleton({0, 0, 10, 10}, {{1, {10, 20}}, {4, {40, 60}}}, 5), {10, 20, 30, 40}},
        {"points past the fifth are not head points", skeleton({0, 0, 10, 10}, {{0, {10, 20}}, {5, {90, 90}}}, 16), {}},
        {"four points", skeleton({0, 0, 10, 10}, {{0, {10, 20}}, {3, {40, 60}}}, 4), {}},
        {"no points", Bones{{0, 0, 10, 10}, {}}, {}},
        {"one counted point", skeleton({0, 0, 10, 10}, {{2, {10, 20}}}), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectRect(c.bones.calHeadBonesRect(), c.box);
    }
}

TEST_F(MultiHeadMapsTest, ShortKeyPointRecordsGiveTheZeroKeyPointBox) {
    for (const size_t count : {size_t{3}, size_t{16}}) {
        SCOPED_TRACE(count);
        HeadMap first;
        first.hasBones = true;
        first.headRect = {100, 100, 50, 50};
        first.bones = skeleton({90, 90, 200, 600}, {{0, {110, 110}}, {1, {120, 115}}, {2, {130, 140}}}, count);
        HeadMap second = first;
        second.headRect = {400, 100, 50, 50};
        Rect heads;
        Rect faces;
        Rect facePoints;
        AestheticRuleMultiHuman::getAllRect({first, second}, heads, faces, facePoints);
        expectRect(heads, {100, 100, 350, 50});
        expectRect(facePoints, {});
    }
}
