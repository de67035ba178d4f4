/*
 * Checks how a request's hash selects a clock style, one placement candidate or a whole group of
 * styles. The same hash and lists always give the same choice, so each expected index can be
 * calculated by hand. Signed hashes are widened to unsigned first, which keeps negative ones
 * usable as indices. The weighted picks draw a style by cumulative percentage, while the group
 * filters narrow the caller's lists in place to one drawn group.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"

namespace {

using clock_number::widenHash;
using clock_test::ClockTest;
using clock_test::countLines;

using HashChoiceTest = ClockTest;

// The column serves as a label: it plays no part in the choice and lets a test see which
// candidates survived a filter.
EachClockEachPositionInfo candidate(int32_t style, int32_t group = 0, int32_t column = 0) {
    EachClockEachPositionInfo info;
    info.clockType = style;
    info.meshPosterType = group;
    info.coord = Point{column, 0, 0.0};
    return info;
}

// A range of 0 returns the hash unchanged instead of dividing by zero. A hash of -1 must become
// 2^64 - 1, which ends in 5; a signed remainder would give -1, useless as an index.
TEST_F(HashChoiceTest, MapHashToRangeTakesTheHashUnsignedAndLogsTheIndex) {
    EXPECT_EQ(AestheticTimeUtils::mapHashToRange(7, 0), 7u);
    EXPECT_EQ(AestheticTimeUtils::mapHashToRange(7, 3), 1u);
    EXPECT_EQ(AestheticTimeUtils::mapHashToRange(widenHash(-1), 10), 5u);  // 2^64 - 1 mod 10
    EXPECT_EQ(countLines("AestheticTimeUtils::mapHashToRange hashValue: 7, num: 3, index: 1"), 1u);
}

// The rule under test: the first style whose cumulative percentage exceeds (hash mod n) x 10.
TEST_F(HashChoiceTest, WeightedPickFollowsTheCumulativePercentages) {
    // Each hash is paired with the expected index at the same position, so both lists need equal
    // length.
    struct Case {
        std::vector<int32_t> types;
        std::vector<int32_t> hashes;
        std::vector<long> expected;
    } cases[] = {
        // 20, 40, 60, 80, 100
        {{10, 11, 12, 13, 14}, {0, 1, 2, 3, 4}, {0, 0, 1, 1, 2}},
        // 17, 35, 58, 82: two favoured styles leave the sum below 100
        {{10, 11, 18, 38}, {0, 1, 2, 3}, {0, 0, 1, 1}},
        // 35, 100: hash points 0 and 10 both fall in the first share
        {{10, 18}, {0, 1, 2, 3}, {0, 0, 0, 0}},
        {{16}, {0, 5, -7}, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        for (size_t i = 0; i < c.hashes.size(); ++i) {
            EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithWeight(widenHash(c.hashes[i]), c.types), c.expected[i])
                << "hash " << c.hashes[i] << ", " << c.types.size() << " styles";
        }
    }
    // An empty list has no valid index, and -1 reports that. Callers have to check for it before
    // indexing.
    EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithWeight(0, {}), -1);
}

// Uses the same hash with different weights, and the same styles in a different order, so a pick
// that ignored weights or order would fail.
TEST_F(HashChoiceTest, WeightedPickDependsOnTheWeights) {
    // Equal weights would give 25, 50, 75, 100 and pick index 0 for hash point 20 and index 1 for 30.
    // Style 18 takes 47.5 %: 17, 35, 52, 100 when last, 47, 65, 82, 100 when first.
    EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithWeight(2, {10, 11, 12, 13}), 0);
    // Point 20 lies above the first share of 17 but below 35, so the second style is taken, where
    // equal weights gave the first.
    EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithWeight(2, {10, 11, 12, 18}), 1);
    EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithWeight(3, {10, 11, 12, 13}), 1);
    EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithWeight(3, {18, 10, 11, 12}), 0);
    // Nine plain styles: 11, 22, ... hash point 80 -> first share above 80 is 88 (index 7).
    EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithWeight(8, {10, 11, 12, 13, 14, 15, 16, 17, 30}), 7);
}

// Shares are cut to whole percentages and may sum to less than 100, so the highest point, (n - 1)
// x 10, must still lie below the last sum. The loop checks this for one to nine styles, with
// repeated styles and negative hashes included.
TEST_F(HashChoiceTest, WeightedPickAlwaysIndexesTheList) {
    const std::vector<int32_t> pool = {18, 10, 38, 11, 12, 18, 13, 38, 14};
    for (size_t n = 1; n <= pool.size(); ++n) {
        const std::vector<int32_t> types(pool.begin(), pool.begin() + static_cast<long>(n));
        for (int32_t hash = -1000; hash <= 1000; ++hash) {
            const long index = AestheticTimeUtils::mapHashToRangeWithWeight(widenHash(hash), types);
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<long>(n)) << "hash " << hash;
        }
    }
}

// The divisor for the point is the number of distinct styles, here 2, and not the five candidates.
// Only points 0 and 10 can occur, both below the first share of 50, so style 11 is drawn for every
// hash. The second step then takes the hash modulo that style's three candidates and maps the
// result back to an index in the full list.
TEST_F(HashChoiceTest, ClockDetailPickChoosesAStyleByWeightThenACandidateByHash) {
    // Styles 11 (indices 0, 2, 4) and 14 (1, 3): sorted styles [11, 14], cumulative 50, 100.
    const std::vector<EachClockEachPositionInfo> infos = {candidate(11, 0, 0), candidate(14, 0, 1), candidate(11, 0, 2),
                                                          candidate(14, 0, 3), candidate(11, 0, 4)};
    // hash 0: point 0 -> style 11, candidate 0 % 3 = 0 -> index 0.
    EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithClockDetailWeight(0, infos), 0);
    // hash 1: point 10 -> style 11, 1 % 3 = 1 -> index 2.
    EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithClockDetailWeight(1, infos), 2);
    // hash 5: point 10 -> style 11, 5 % 3 = 2 -> index 4.
    EXPECT_EQ(AestheticTimeUtils::mapHashToRangeWithClockDetailWeight(5, infos), 4);
    EXPECT_EQ(
        countLines("AestheticTimeUtils::mapHashToRangeWithClockDetailWeight mapHashToRange: indexPos: 2, Type: 11"),
        1u);
    EXPECT_EQ(countLines("AestheticTimeUtils::mapHashToRangeWithClockDetailWeight hashValue: 5, index: 4"), 1u);
}

// Only groups that are both given and present among the candidates take part in the draw. Here
// that leaves 220 alone, so each hash, negative ones included, has to end there, and the two
// survivors keep their order.
TEST_F(HashChoiceTest, ListFilterKeepsTheDrawnGroupAmongThosePresent) {
    for (int32_t hash = -20; hash <= 20; ++hash) {
        std::vector<int32_t> groups = {200, 220, 240};
        std::vector<EachClockEachPositionInfo> infos = {candidate(221, 220, 0), candidate(261, 260, 1),
                                                        candidate(222, 220, 2)};
        AestheticTimeUtils::filterAestheticMeshPosterByWeights(groups, infos, hash);
        EXPECT_EQ(groups, std::vector<int32_t>{220});
        ASSERT_EQ(infos.size(), 2u);
        EXPECT_EQ(infos[0].coord.x, 0);
        EXPECT_EQ(infos[1].coord.x, 2);
    }
    // Several groups present: the hash draws among them in their given order.
    std::vector<int32_t> groups = {260, 200, 220};
    std::vector<EachClockEachPositionInfo> infos = {candidate(201, 200), candidate(261, 260), candidate(262, 260)};
    AestheticTimeUtils::filterAestheticMeshPosterByWeights(groups, infos, 3);  // 3 % 2 = 1 -> 200
    // The two lists are narrowed differently: groups keeps every given group that is present,
    // while the candidates keep only the drawn one.
    EXPECT_EQ(groups, (std::vector<int32_t>{260, 200}));
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].clockType, 201);
    EXPECT_EQ(countLines("AestheticTimeUtils filterAestheticMeshPosterByWeights positionInfos.size():1, "
                         "selectedTimeType:200"),
              1u);
}

// Without a common group there is nothing to draw from, so both lists are emptied and one warning
// is logged.
TEST_F(HashChoiceTest, ListFilterWithoutAGivenGroupKeepsNothing) {
    std::vector<int32_t> groups = {200, 240};
    std::vector<EachClockEachPositionInfo> infos = {candidate(221, 220), candidate(261, 260)};
    AestheticTimeUtils::filterAestheticMeshPosterByWeights(groups, infos, 7);
    EXPECT_TRUE(groups.empty());
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(clock_test::logTexts(LOG_WARN).size(), 1u);

    platform::testing::ClearLogs();
    // Empty candidates are a separate case: the call returns early and leaves the group list as it
    // was, instead of clearing it.
    std::vector<int32_t> unchanged = {200};
    std::vector<EachClockEachPositionInfo> none;
    AestheticTimeUtils::filterAestheticMeshPosterByWeights(unchanged, none, 7);
    EXPECT_EQ(unchanged, std::vector<int32_t>{200});
    EXPECT_EQ(countLines("AestheticTimeUtils filterAestheticMeshPosterByWeights positionInfos is empty"), 1u);
}

// This overload works on a map from style to candidates and drops whole styles. Both styles of
// group 220 stay, since the draw is between groups and not between styles.
TEST_F(HashChoiceTest, StyleMapFilterKeepsTheStylesOfTheDrawnGroup) {
    auto style = [](int32_t type, int32_t group) {
        EachClockAllPositionInfo info;
        info.allPositionInfo = {candidate(type, group)};
        return info;
    };
    for (int32_t hash = 0; hash < 10; ++hash) {
        // Style 240 has the same number as a given group but holds no candidates. The group is
        // read from the candidates, not from the map key, so 240 does not count as present.
        ClockStyleInfoMap styles = {
            {221, style(221, 220)}, {223, style(223, 220)}, {261, style(261, 260)}, {240, EachClockAllPositionInfo{}}};
        std::vector<int32_t> groups = {200, 220, 240};
        AestheticTimeUtils::filterAestheticMeshPosterByWeights(groups, styles, hash);
        EXPECT_EQ(groups, std::vector<int32_t>{220});
        ASSERT_EQ(styles.size(), 2u);  // the style without candidates goes too
        EXPECT_EQ(styles.count(221), 1u);
        EXPECT_EQ(styles.count(223), 1u);
    }
    // The only style belongs to group 260, which is not given, so the map ends up empty.
    ClockStyleInfoMap styles = {{261, style(261, 260)}};
    std::vector<int32_t> groups = {200};
    AestheticTimeUtils::filterAestheticMeshPosterByWeights(groups, styles, 1);
    EXPECT_TRUE(styles.empty());
}

TEST_F(HashChoiceTest, PlainStylesAndThe15xResult) {
    EXPECT_EQ(AestheticTimeUtils::getAllTimeType(), (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
    // The hashes differ in sign and size while the expected result stays the same, so for style
    // 151 the hash must not influence any checked field.
    for (int32_t hash : {0, 1, 7, -1, 123456}) {
        const AestheticTimeResult result =
            AestheticTimeUtils::dealAestheticTimeForTimeType150x(151, Point{40, 60, 0.0}, hash);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.timeType, 151);
        EXPECT_EQ(result.coordinate.x, 40);
        EXPECT_EQ(result.coordinate.y, 60);
        EXPECT_EQ(result.fontType, 10);
        EXPECT_EQ(result.zIndex, -1);
        EXPECT_EQ(result.resultKind, -1);
        EXPECT_FALSE(result.isDof);
        EXPECT_EQ(result.variableClock.type, 450);
    }
}

}  // namespace
