// The small-square human clock: the depth-of-field pick, the per-style services, the fillers and the road
// to the default clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_small_square.h"
#include "aesthetic/clock_refined/tests/refined_test_support.h"

namespace {

using refined_test::candidate;
using refined_test::request;

// A TEST_F body gets one fresh fixture, not one per table row, so a test that loops over rows and
// needs its log lines apart has to call platform::testing::Reset() itself.
class HumanRefinedSmallSquareTest : public clock_test::ClockTest {};

// Each row offers a single style 11 candidate, so the return value tells whether that candidate
// was collected. A ratio of 0.29 passes while 0.0 and 0.3 do not. At 0.98 the flip ratio decides,
// 0.6 passing and 0.61 failing, whereas 0.99 fails even with 0.6. The 0.5 row shows that a flip
// ratio of zero does not rescue a middling overlap.
TEST_F(HumanRefinedSmallSquareTest, DepthOfFieldCandidatesCoverALittleOrFlipClear) {
    struct Case {
        float ratio;
        float flipRatio;
        bool collected;
    } cases[] = {
        {0.0f, 1.0f, false},   {0.29f, 1.0f, true},  {0.3f, 1.0f, false}, {0.98f, 0.6f, true},
        {0.98f, 0.61f, false}, {0.99f, 0.6f, false}, {0.5f, 0.0f, false},
    };
    for (const Case &c : cases) {
        auto data = request({11});
        CandidateMap set{{11, {candidate(c.ratio, 3, 2, 1, 1, c.flipRatio)}}};
        AestheticTimeResult result;
        EXPECT_EQ(AestheticTimeHumanReFinedSmallSquare().processClockSet(set, data.get(), result, "landscapeMid"),
                  c.collected)
            << c.ratio << " " << c.flipRatio;
        // The status has to agree with the return value, so a pick that collects nothing leaves -1
        // behind.
        EXPECT_EQ(result.status, c.collected ? 0 : -1);
    }
}

TEST_F(HumanRefinedSmallSquareTest, TheHashPicksAmongTheCollectedInAscendingStyle) {
    // Style 14 is listed first on purpose: the hash must index the styles in ascending order, not
    // in the order given here. With two collected, hash 0 gives 11, hash 1 gives 14 and hash 2
    // wraps round to 11.
    CandidateMap set{{14, {candidate(0.1f, 0, 0, 0, 0)}}, {11, {candidate(0.1f, 3, 0, 1, 0)}}};
    for (const auto &[hash, style] : std::vector<std::pair<int32_t, int32_t>>{{0, 11}, {1, 14}, {2, 11}}) {
        auto data = request({11, 14}, hash);
        AestheticTimeResult result;
        ASSERT_TRUE(AestheticTimeHumanReFinedSmallSquare().processClockSet(set, data.get(), result, "landscapeLarge"));
        EXPECT_EQ(result.timeType, style) << hash;
    }
}

TEST_F(HumanRefinedSmallSquareTest, PositionsAndFlips) {
    for (int32_t x = 0; x < 3; ++x) {
        for (int32_t y = 0; y < 3; ++y) {
            // Style 15 may stand in the middle column at the top or bottom but not in the centre
            // cell, while style 12 may stand in any of the nine cells.
            EXPECT_EQ(AestheticTimeHumanReFinedSmallSquare::validPosition(15, x, y), x == 1 && y != 1) << x << y;
            EXPECT_TRUE(AestheticTimeHumanReFinedSmallSquare::validPosition(12, x, y));
        }
    }
    // The list mixes flippable and fixed styles, so widening the flip set to, say, 12 or 16 fails
    // here as surely as dropping one of the four.
    for (int32_t style : {10, 11, 12, 13, 14, 15, 16, 17, 18, 30}) {
        EXPECT_EQ(AestheticTimeHumanReFinedSmallSquare::canTimeClockFlip(style),
                  style == 10 || style == 11 || style == 14 || style == 15);
    }
}

// The log line's owner shows which class filled the result: 15 and 34 are filled by the
// small-square class itself, the other rows by the square clock. Type 20 is the one row whose
// written style differs from the candidate's type, as it becomes style 10.
TEST_F(HumanRefinedSmallSquareTest, EachStyleGoesToItsFiller) {
    struct Case {
        int32_t type;
        int32_t style;
        const char *owner;
    } cases[] = {
        {11, 11, "AestheticTimeHumanReFinedSquare"},      {17, 17, "AestheticTimeHumanReFinedSquare"},
        {15, 15, "AestheticTimeHumanReFinedSmallSquare"}, {34, 34, "AestheticTimeHumanReFinedSmallSquare"},
        {20, 10, "AestheticTimeHumanReFinedSquare"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        auto data = request({11});
        // The coordinate (2, 3) and the cell (1, 2) differ, so the position checks below fail if a
        // filler writes the coordinate into xPosition and yPosition.
        ClockResult chosen = candidate(0.1f, 2, 3, 1, 2);
        chosen.type = c.type;
        AestheticTimeResult result;
        AestheticTimeHumanReFinedSmallSquare().dealAestheticTimeForTimeType(data.get(), chosen, result);
        EXPECT_EQ(result.timeType, c.style);
        EXPECT_EQ(result.xPosition, 1);
        EXPECT_EQ(result.yPosition, 2);
        // The 7 is the hash that request() supplies when the test passes none.
        EXPECT_TRUE(clock_test::hasLineStartingWith(std::string(c.owner) + " dealAestheticTimeForTimeType" +
                                                    std::to_string(c.style) + ": hashValue: 7"))
            << c.type;
    }
}

TEST_F(HumanRefinedSmallSquareTest, FillerFontTables) {
    using Table = std::array<int32_t, 10>;
    // Both tables are indexed by the hash, and they part at hash 3, where styles 15 and 16 take
    // font 4 and the other four styles take font 0.
    const Table wide = {2, 2, 2, 4, 4, 4, 4, 5, 5, 6};
    const Table dof = {2, 2, 2, 0, 0, 3, 5, 5, 6, 6};
    AestheticTimeHumanReFinedSmallSquare smallSquare;
    for (int32_t hash = 0; hash < 10; ++hash) {
        ClockResult cell = candidate(0.0f, 1, 2);
        AestheticTimeResult result;
        smallSquare.dealAestheticTimeForTimeType15(result, cell, hash);
        EXPECT_EQ(result.fontType, wide[hash]);
        smallSquare.dealAestheticTimeForTimeType16(result, cell, hash);
        EXPECT_EQ(result.fontType, wide[hash]);
        // The braced list needs one common member-pointer type, so overloading one of these
        // fillers or changing its signature alone stops this loop from compiling.
        for (auto filler : {&AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType30,
                            &AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType31,
                            &AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType34,
                            &AestheticTimeHumanReFinedSmallSquare::dealAestheticTimeForTimeType35}) {
            (smallSquare.*filler)(result, cell, hash);
            EXPECT_EQ(result.fontType, dof[hash]);
        }
    }
}

TEST_F(HumanRefinedSmallSquareTest, ClearCandidatesWinOverTheSmallestRatio) {
    auto data = request({11, 12});
    CandidateMap map{{12, {candidate(0.05f, 0, 4, 0, 2)}}, {13, {candidate(0.05f, 6, 4, 2, 2)}}};
    AestheticTimeResult result;
    AestheticTimeHumanReFinedSmallSquare().dealAestheticTimeForIou(data.get(), map, result);
    EXPECT_EQ(result.timeType, 12);  // equal first ratios: the lower style
    // The clear candidate stands second in its list, behind a 0.3, so looking at first entries
    // alone would miss it. Its 0.0 beats the 0.05 of styles 12 and 13 although 14 is the higher
    // style, and y = 3 tells it from its neighbour at y = 0. Style 14 is not in the request
    // either: the pick comes from the map.
    map[14] = {candidate(0.3f, 3, 0, 1, 0), candidate(0.0f, 3, 3, 1, 1)};
    AestheticTimeHumanReFinedSmallSquare().dealAestheticTimeForCombine(data.get(), map, result);
    EXPECT_EQ(result.timeType, 14);
    EXPECT_EQ(result.coordinate.y, 3);
}

TEST_F(HumanRefinedSmallSquareTest, WithoutSegmentationTheHeadMapDecides) {
    auto data = request({11, 12, 13, 14, 15, 16});
    data->metadata.humanMetadata.headRects.push_back(Rect{450, 450, 100, 100});
    AestheticTimeHumanReFinedSmallSquare().dealAestheticTime(data.get(), data->timeResult);
    // The depth-of-field step is entered but does not settle the clock here, so the iou line must
    // appear as well.
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSmallSquare dealAestheticTimeForDof"), 1u);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSmallSquare, iou"), 1u);
    EXPECT_EQ(data->timeResult.status, 0);
    // The same request again gives the same clock.
    auto again = request({11, 12, 13, 14, 15, 16});
    again->metadata.humanMetadata.headRects.push_back(Rect{450, 450, 100, 100});
    AestheticTimeHumanReFinedSmallSquare().dealAestheticTime(again.get(), again->timeResult);
    EXPECT_EQ(again->timeResult.timeType, data->timeResult.timeType);
    EXPECT_EQ(again->timeResult.coordinate.x, data->timeResult.coordinate.x);
    EXPECT_EQ(again->timeResult.coordinate.y, data->timeResult.coordinate.y);
}

TEST_F(HumanRefinedSmallSquareTest, NothingToScoreGivesTheStyle15DefaultForAnyHash) {
    // Negative hashes matter because the C++ remainder keeps the sign: -1 % 10 is -1, no valid
    // table index. The smallest int32_t has no positive counterpart, so negating it overflows.
    for (int32_t hash : {7, -1, std::numeric_limits<int32_t>::min()}) {
        auto data = request({11, 12, 15}, hash);
        AestheticTimeSceneReFinedSmallSquare().dealAestheticTime(data.get(), data->timeResult);
        EXPECT_EQ(data->timeResult.timeType, 15);
        EXPECT_EQ(data->timeResult.coordinate.x, 1);
        EXPECT_EQ(data->timeResult.coordinate.y, 2);
        EXPECT_EQ(data->timeResult.xPosition, 1);
        EXPECT_EQ(data->timeResult.yPosition, 2);
    }
    // The log is not reset inside the loop, so the count is one line for each of the three hashes.
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSmallSquare, default clock"), 3u);
}

TEST_F(HumanRefinedSmallSquareTest, AnimalPhotosGoToTheAnimalClock) {
    auto data = request({11});
    data->metadata.imageType = IMAGE_TYPE_ANIMAL;
    // The call goes through the scene clock because that is where the image type chooses between
    // the animal and the human clock.
    AestheticTimeSceneReFinedSmallSquare().dealAestheticTime(data.get(), data->timeResult);
    EXPECT_TRUE(clock_test::hasLineStartingWith("AestheticTimeAnimalReFinedSmallSquare, filteredDofOverlap: "));
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSmallSquare, default clock"), 0u);
}

TEST_F(HumanRefinedSmallSquareTest, DepthOfFieldMapLimitsDropTheCandidatesAboveThem) {
    auto data = request({10, 11, 12, 13, 14});
    refined_test::showWholeClocks(*data);
    data->metadata.segInfo.status = 0;
    clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 0, 256, 512});
    const std::vector<int32_t> styles = {10, 11, 12, 13, 14};
    const std::vector<Rect> heads = {Rect{100, 100, 300, 300}};
    // The start value -1 lies below the ratios compared here, so a map without candidates yields
    // -1 instead of a believable ratio.
    auto largest = [](const CandidateMap &map) {
        float most = -1.0f;
        for (const auto &entry : map) {
            for (const ClockResult &candidate : entry.second) {
                most = std::max(most, candidate.ratio);
            }
        }
        return most;
    };
    struct Case {
        const char *name;
        bool heads;
        float limit;
    } cases[] = {{"overlap", false, 0.8f}, {"heads", true, 0.5f}};
    for (const Case &c : cases) {
        CandidateMap all;
        CandidateMap limited;
        AestheticTimeHumanReFinedSmallSquare self;
        if (c.heads) {
            self.getDofIouMap(data.get(), styles, heads, all, 1.0f);
            self.getDofIouMap(data.get(), styles, heads, limited, c.limit);
        } else {
            self.getDofOverlapMap(data.get(), styles, all, 1.0f);
            self.getDofOverlapMap(data.get(), styles, limited, c.limit);
        }
        // The run with limit 1.0 is the reference: unless it holds a ratio above the tested limit,
        // the limited run would prove nothing.
        EXPECT_GT(largest(all), c.limit) << c.name;
        EXPECT_LE(largest(limited), c.limit) << c.name;
        // An empty map would pass the upper-bound check with its -1, so the limit must also be
        // shown to leave something.
        EXPECT_FALSE(limited.empty()) << c.name;
    }
}

}  // namespace
