// The small-square share: category tables, mask distribution, the column filter and order, face
// completion and the small-square animal clock, over scripted doubles of the services they call.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_small_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/tests/refined_test_support.h"
#include "aesthetic/clock_refined/tests/small_square_service_doubles.h"

namespace {

using refined_test::candidate;
using refined_test::request;
using Self = AestheticTimeHumanReFinedSmallSquare;

// Checks how the small-square classes split clock styles into categories, locate the subject in a
// mask, filter and order columns, and choose a clock for people and animals. Tests that place a
// clock script what the service doubles answer, call a step directly, then read the result, the
// captured log lines and the recorded calls. The script is shared between tests, so the fixture
// resets it before each one, and loops that run several placements reset it again. Candidates
// often carry a distinct x or column, so a check can tell which one was chosen.
class SmallSquareShareTest : public clock_test::ClockTest {
protected:
    // The script lives outside the fixture object, so a fresh fixture alone does not clear it.
    // Without the reset, answers and recorded calls from an earlier test would upset checks such
    // as calls.front() or calls.empty().
    void SetUp() override {
        clock_test::ClockTest::SetUp();
        service_doubles::reset();
    }
};

// Fixes y and row at 0 so that tests vary ratio, column and x. The x often serves as a tag:
// at(0.2f, 1, 12) sits in column 1 and is recognised later by coordinate.x 12.
ClockResult at(float ratio, int32_t column, int32_t x = 0, float flipRatio = 1.0f) {
    return candidate(ratio, x, 0, column, 0, flipRatio);
}

// ---- Category tables ----

TEST_F(SmallSquareShareTest, EachStyleLandsInItsCategoryAndTheSourceStays) {
    CandidateMap source;
    // Twelve of these fifteen styles belong to a category; 18, 38 and 150 do not. Each x equals
    // its style, so the last loop compares contents as well as keys.
    for (const int32_t style : {10, 11, 12, 13, 14, 15, 16, 17, 30, 31, 34, 35, 18, 38, 150}) {
        source[style] = {at(0.2f, 1, style)};
    }
    const CandidateMap before = source;
    // Style 99 is planted in an output map. It is absent from the expected keys below, so the
    // split has to drop what the caller's map held before.
    CandidateMap large{{99, {}}};
    CandidateMap mid;
    CandidateMap small;
    Self().getSpecifyTypeSet(source, large, mid, small);
    auto keys = [](const CandidateMap &map) {
        std::vector<int32_t> styles;
        for (const auto &entry : map) {
            styles.push_back(entry.first);
        }
        // Sorting makes the comparison independent of the order in which the map is walked.
        std::sort(styles.begin(), styles.end());
        return styles;
    };
    EXPECT_EQ(keys(small), (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(keys(mid), (std::vector<int32_t>{11, 31}));
    EXPECT_EQ(keys(large), (std::vector<int32_t>{10, 14, 15, 16, 17, 30, 34, 35}));
    // A style without a category is left out of the three outputs and logged once; the styles
    // after it in the source are still placed.
    for (const int32_t style : {18, 38, 150}) {
        EXPECT_EQ(clock_test::countLines(
                      "AestheticTimeHumanReFinedSmallSquare getSpecifyTypeSet, missing mapping for clock type: " +
                      std::to_string(style)),
                  1u);
    }
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSmallSquare getSpecifyTypeSet, landscapeLarge.size:8,"
                                     "landscapeMid.size:2, landscapeSmall.size:2"),
              1u);
    ASSERT_EQ(source.size(), before.size());
    for (const auto &entry : before) {
        ASSERT_EQ(source.at(entry.first).size(), 1u);
        EXPECT_EQ(source.at(entry.first).front().coordinate.x, entry.first);
    }
}

TEST_F(SmallSquareShareTest, ConcurrentSplitsSeeOnlyTheirOwnCandidates) {
    // Atomic because both threads may write it at the same time. It only goes from false to true,
    // so a single bad round out of 10000 is still visible after the joins.
    std::atomic<bool> mixed{false};
    // Each thread tags its candidates with its own marker in x. If two calls shared output maps
    // through the static category table, a foreign marker, a wrong size or a filled mid map would
    // turn up here.
    auto split = [&mixed](int32_t marker) {
        CandidateMap source;
        source[12] = {at(0.1f, 0, marker)};
        source[10] = {at(0.1f, 0, marker)};
        for (int32_t i = 0; i < 10000; ++i) {
            CandidateMap large;
            CandidateMap mid;
            CandidateMap small;
            Self().getSpecifyTypeSet(source, large, mid, small);
            if (small.size() != 1 || large.size() != 1 || !mid.empty() || small[12].front().coordinate.x != marker ||
                large[10].front().coordinate.x != marker) {
                mixed = true;
            }
        }
    };
    platform::testing::Reset();
    std::thread first(split, 1);
    std::thread second(split, 2);
    first.join();
    second.join();
    EXPECT_FALSE(mixed);
    // The static table must hold null pointers once the calls are over. The output maps are locals
    // of one loop round, so an address left behind would point to a map that no longer exists.
    for (const auto &entry : Self::CATEGORY_MAP_PTRS) {
        EXPECT_EQ(entry.second, nullptr) << entry.first;
    }
}

// ---- Mask distribution ----

TEST_F(SmallSquareShareTest, BoundariesTruncateTheSingleFloatProducts) {
    // The expected bounds fit a middle band from 5/12 to 7/12 of the width, truncated. Width 100
    // gives 41.67 and 58.33, so 41 and 58; x 5 with width 120 gives 5 + 50 = 55 and 5 + 70 = 75.
    // Width 12 must give exactly 5 and 7, since a product landing just below would truncate one
    // lower. Width 1 leaves an empty band.
    struct Case {
        int32_t x;
        int32_t width;
        int32_t left;
        int32_t right;
    } cases[] = {{0, 12, 5, 7},   {0, 100, 41, 58}, {0, 512, 213, 298}, {0, 7, 2, 4},
                 {0, 24, 10, 14}, {5, 120, 55, 75}, {10, 1, 10, 10}};
    for (const Case &c : cases) {
        DistributionBoundaries bounds;
        Self().calculateDistributionBoundaries(Rect{c.x, 0, c.width, 512}, bounds);
        EXPECT_EQ(bounds.middleLeftBound, c.left) << c.x << ", " << c.width;
        EXPECT_EQ(bounds.middleRightBound, c.right) << c.x << ", " << c.width;
    }
    // Rows are cut into even thirds, unlike the narrow middle column: 512 gives 170.67 and 341.33,
    // truncated to 170 and 341.
    DistributionBoundaries rows;
    Self().calculateDistributionBoundaries(Rect{0, 0, 512, 512}, rows);
    EXPECT_EQ(rows.middleTopBound, 170);
    EXPECT_EQ(rows.middleBottomBound, 341);
}

// Runs the three steps in the order they depend on each other: the crop is validated, the bounds
// are derived from it, and the mask is counted against those bounds. A refused crop ends early
// with whatever validation wrote into info.
BalanceInfo distribution(const Mask &mask, Rect crop) {
    Self self;
    BalanceInfo info;
    // No case expects -7, so a step that forgets to write the position is caught, including on the
    // early return.
    info.position = -7;
    if (!self.validateMaskDistributionParams(crop, info)) {
        return info;
    }
    DistributionBoundaries bounds;
    self.calculateDistributionBoundaries(crop, bounds);
    self.calculateMaskDistribution(mask.data(), crop, bounds, info);
    return info;
}

TEST_F(SmallSquareShareTest, DistributionGivesTheSubjectsColumnRowAndPosition) {
    // The sides have to lead clearly. For the band across, columns 0 to 511 split into 213 left,
    // 85 middle and 214 right, and a lead of one column leaves the subject in column 1. For left
    // and middle, the split is 113, 78 and 0, so the left wins although the middle is well filled.
    struct Case {
        const char *name;
        std::vector<Rect> cells;
        Rect crop;
        int32_t position;
        int32_t column;
        int32_t row;
    } cases[] = {
        {"left top", {{0, 0, 100, 100}}, {0, 0, 512, 512}, 5, 0, 0},
        {"centre top", {{220, 0, 71, 100}}, {0, 0, 512, 512}, 1, 1, 0},
        {"right middle", {{400, 200, 112, 101}}, {0, 0, 512, 512}, 4, 2, 1},
        {"right bottom", {{400, 400, 112, 112}}, {0, 0, 512, 512}, 8, 2, 2},
        {"a band across", {{0, 200, 512, 101}}, {0, 0, 512, 512}, 0, 1, 1},
        {"left and middle", {{100, 0, 191, 100}}, {0, 0, 512, 512}, 5, 0, 0},
        {"crop half outside", {{0, 0, 512, 512}}, {400, -50, 200, 200}, 3, 0, 1},
        {"nothing", {}, {0, 0, 512, 512}, 0, 1, 1},
        {"crop outside", {{0, 0, 512, 512}}, {600, 0, 100, 100}, 0, 1, 1},
    };
    for (const Case &c : cases) {
        Mask mask = MakeMask();
        for (const Rect &rect : c.cells) {
            clock_test::fill(mask, rect, 1);
        }
        const BalanceInfo info = distribution(mask, c.crop);
        EXPECT_EQ(info.position, c.position) << c.name;
        EXPECT_EQ(info.xPosition, c.column) << c.name;
        EXPECT_EQ(info.yPosition, c.row) << c.name;
    }
    // Validation is given no mask, so an empty mask is noticed only in the counting step. A crop
    // starting at x 600 has no column in the 512 wide mask and is refused before that.
    EXPECT_EQ(clock_test::countLines("hasValidMaskPixels: no valid mask pixels found"), 1u);
    EXPECT_EQ(clock_test::countLines("validateMaskDistributionParams: invalid input data"), 1u);
    // This line comes from the crop that is half outside. Its columns 400 to 482 are left and 483
    // to 511 middle, 83 against 29, so column 0. Its rows split 16, 67 and 67, and the tie between
    // centre and bottom goes to the centre, giving row 1 and position 3.
    EXPECT_EQ(clock_test::countLines("calculateMaskDistribution: 最终结果 xPosition=0, yPosition=1, position=3"), 1u);
}

TEST_F(SmallSquareShareTest, CountsStayInsideTheCropAndTheMask) {
    Mask mask = MakeMask();
    clock_test::fill(mask, Rect{0, 0, 512, 512}, 1);
    const Rect crop{400, -50, 200, 200};
    DistributionBoundaries bounds;
    Self().calculateDistributionBoundaries(crop, bounds);
    PixelStatistics statistics;
    Self().countMaskPixelsInRegions(mask.data(), crop, bounds, 512, 512, statistics);
    // Of the crop's 200 by 200 pixels, columns 400 to 511 and rows 0 to 149 lie in the mask, which
    // leaves 112 * 150 = 16800.
    EXPECT_EQ(statistics.total, 112 * 150);
    // The three columns and the three rows each split the same pixels without gap or double count,
    // so both sums must equal the total.
    EXPECT_EQ(statistics.left + statistics.middle + statistics.right, statistics.total);
    EXPECT_EQ(statistics.top + statistics.center + statistics.bottom, statistics.total);
    // The row bounds are -50 + 66.67 and -50 + 133.33, truncated to 16 and 83. Rows 16 to 82 are
    // centre and 83 to 149 bottom, 67 rows of 112 pixels each, so a row on a bound belongs to the
    // region below it.
    EXPECT_EQ(statistics.center, 7504);
    EXPECT_EQ(statistics.bottom, 7504);
}

TEST_F(SmallSquareShareTest, SideDecisionsNeedTheirLeadsInSingleFloats) {
    // The totals are 1000, so the counts read as thousandths. A lead of 150 (575 against 425)
    // still means the middle, while 152 (576 against 424) tips to that side. In the last case the
    // right merely equals the middle and leads the left by 50, so the middle stands.
    struct Case {
        int32_t left;
        int32_t middle;
        int32_t right;
        int32_t column;
    } cases[] = {{425, 0, 575, 1}, {424, 0, 576, 2}, {575, 0, 425, 1}, {576, 0, 424, 0}, {300, 350, 350, 1}};
    for (const Case &c : cases) {
        PixelStatistics statistics;
        statistics.total = c.left + c.middle + c.right;
        statistics.left = c.left;
        statistics.middle = c.middle;
        statistics.right = c.right;
        RegionRatios ratios;
        Self().calculateRegionRatios(statistics, ratios);
        EXPECT_EQ(Self().determineHorizontalPosition(ratios), c.column) << c.left << "/" << c.right;
    }
    // Top and centre tie at 0.4 and the centre row is chosen, so the top needs a real lead.
    RegionRatios rows;
    rows.topRatio = 0.4f;
    rows.centerRatio = 0.4f;
    rows.bottomRatio = 0.2f;
    EXPECT_EQ(Self().determineVerticalPosition(rows), 1);
    // Column 3 does not exist, so the position keeps the 4 set here. Starting from a value other
    // than the default tells "left alone" apart from "reset". The valid pair 2, 0 then overwrites
    // it with 6.
    Position position = static_cast<Position>(4);
    Self().setPositionEnum(3, 0, position);
    EXPECT_EQ(static_cast<int32_t>(position), 4);
    Self().setPositionEnum(2, 0, position);
    EXPECT_EQ(static_cast<int32_t>(position), 6);
}

// ---- Column filter and order ----

TEST_F(SmallSquareShareTest, ColumnFilterFlags) {
    CandidateMap source;
    for (const int32_t style : {11, 12, 14}) {
        // Ratios are deliberately out of order, 0.3, 0.1, 0.2 for columns 2, 0, 1, so the expected
        // column lists also show that the kept candidates come back sorted by ratio.
        source[style] = {at(0.3f, 2, 2), at(0.1f, 0, 0), at(0.2f, 1, 1)};
    }
    // The left flag drops column 0, the right flag column 2 and the middle flag column 1. Style 12
    // is different: the middle flag drops its candidates in whatever column they are. Left and
    // middle together leave styles 11 and 14 with column 2 alone.
    struct Case {
        const char *name;
        bool left;
        bool right;
        bool mid;
        std::vector<int32_t> styles;
        std::vector<int32_t> columns;  // of each kept style, ascending by ratio
    } cases[] = {
        {"left", true, false, false, {11, 12, 14}, {1, 2}},
        {"right", false, true, false, {11, 12, 14}, {0, 1}},
        {"middle", false, false, true, {11, 14}, {0, 2}},
        {"left and middle", true, false, true, {11, 14}, {2}},
    };
    for (const Case &c : cases) {
        CandidateMap filtered;
        filtered[14] = {at(0.9f, 1, 9)};  // replaced, not added to
        filterDofOverlapHelper(source, c.left, c.right, c.mid, filtered);
        std::vector<int32_t> styles;
        for (const int32_t style : {11, 12, 14}) {
            // A style that loses its last candidate gets no entry at all rather than an empty
            // list, so presence is tested before at().
            if (filtered.count(style) != 0) {
                styles.push_back(style);
                std::vector<int32_t> columns;
                for (const ClockResult &kept : filtered.at(style)) {
                    columns.push_back(kept.xPostion);
                }
                EXPECT_EQ(columns, c.columns) << c.name << " style " << style;
            }
        }
        EXPECT_EQ(styles, c.styles) << c.name;
    }
    // The source is reused by the four runs, so the filter must copy from it and never remove in
    // place.
    EXPECT_EQ(source.at(12).size(), 3u);
    EXPECT_TRUE(clock_test::hasLineStartingWith("filterDofOverlapByBalance:时钟类型=12，所有结果都被过滤掉了"));
    EXPECT_TRUE(clock_test::hasLineStartingWith("filterDofOverlapByBalance:移除时钟类型=11，位置x=0(左边)"));
    EXPECT_TRUE(clock_test::hasLineStartingWith("filterDofOverlapByBalance:移除时钟类型=11，位置x=2(右边)"));
    EXPECT_TRUE(clock_test::hasLineStartingWith("filterDofOverlapByBalance:移除时钟类型=12，位置x=0(中间)"));
    EXPECT_TRUE(clock_test::hasLineStartingWith("filterDofOverlapByBalance:时钟类型=11，原始数量=3，过滤后数量=2"));
}

TEST_F(SmallSquareShareTest, ColumnOrderIsStrictAndPicksItsTable) {
    // These tables map a column to its rank, lower first. In the first the middle column leads; in
    // the second it comes last. Style 15 is expected to use the first and style 12 the second.
    const std::unordered_map<int32_t, int32_t> centred = {{0, 1}, {1, 0}, {2, 2}};
    const std::unordered_map<int32_t, int32_t> other = {{0, 0}, {1, 2}, {2, 1}};
    ClockResult left = at(0.0f, 0);
    ClockResult middle = at(0.0f, 1);
    ClockResult same = at(0.5f, 1);
    ClockResult unknown = at(0.0f, 7);
    Self self;
    // Two candidates in the same column must compare false both ways, although their ratios are
    // 0.0 and 0.5. A comparator that returned true for equals would break the strict ordering
    // std::sort requires.
    EXPECT_FALSE(self.compareClocks(15, middle, same, centred, other));
    EXPECT_FALSE(self.compareClocks(15, same, middle, centred, other));
    EXPECT_TRUE(self.compareClocks(15, middle, left, centred, other));
    EXPECT_TRUE(self.compareClocks(12, left, middle, centred, other));
    // Column 7 is in neither table. It sorts behind even the worst known rank, here the middle
    // with rank 2, and two unknown columns count as equal.
    EXPECT_TRUE(self.compareClocks(12, middle, unknown, centred, other));
    EXPECT_FALSE(self.compareClocks(12, unknown, middle, centred, other));
    EXPECT_FALSE(self.compareClocks(12, unknown, unknown, centred, other));
}

// ---- Face completion ----

TEST_F(SmallSquareShareTest, FaceCompletionPlacesTheSmallestFirstRatioLaterStyleOnTies) {
    auto data = request({11, 12, 13});
    // Styles 13 and 12 tie at 0.4 and 11 is worse at 0.5. The tie goes to 12, and the distinct x
    // values 1, 2 and 3 confirm that the coordinate comes from the same candidate as the style.
    service_doubles::script().faceScores[13] = {candidate(0.4f, 1, 0)};
    service_doubles::script().faceScores[12] = {candidate(0.4f, 2, 0)};
    service_doubles::script().faceScores[11] = {candidate(0.5f, 3, 0)};
    std::vector<ClockResult> r11;
    std::vector<ClockResult> r12;
    std::vector<ClockResult> r13;
    Self().getFaceIouArray(data.get(), {Rect{0, 0, 10, 10}}, r11, r12, r13);
    EXPECT_EQ(clock_test::countLines(
                  "AestheticTimeHumanReFinedSmallSquare::results11 size: 1, results12 size: 1，results13 size: 1"),
              1u);
    EXPECT_EQ(service_doubles::script().calls.front(), "calEachClockIouStatus 0.9999");
    EXPECT_TRUE(Self().dealAestheticTimeForFaceComplete(data.get(), data->timeResult, r11, r12, r13));
    EXPECT_EQ(data->timeResult.timeType, 12);
    EXPECT_EQ(data->timeResult.coordinate.x, 2);
}

TEST_F(SmallSquareShareTest, FaceCompletionHandsAClearStyle13ToTheZeroPick) {
    auto data = request({11, 12, 13});
    service_doubles::Script &script = service_doubles::script();
    script.zeroFound = true;
    script.zeroStyle = 11;
    // The scripted x of 6 matches none of the lists passed in (3, 2 and 1), so finding it in the
    // result shows that the zero pick decided, not the comparison of first ratios.
    script.zeroPick = candidate(0.0f, 6, 1);
    EXPECT_TRUE(Self().dealAestheticTimeForFaceComplete(data.get(), data->timeResult, {candidate(0.0f, 3, 0)},
                                                        {candidate(0.2f, 2, 0)}, {candidate(0.0f, 1, 0)}));
    EXPECT_EQ(data->timeResult.timeType, 11);
    EXPECT_EQ(data->timeResult.coordinate.x, 6);
    // Style 12 reaches the zero pick too, although its ratio is 0.2: the full set of three lists
    // is handed over once style 13 starts at zero.
    EXPECT_EQ(script.choiceMap.size(), 3u);
}

TEST_F(SmallSquareShareTest, FaceCompletionWithEveryFaceCoveredPlacesNothing) {
    auto data = request({11, 12, 13});
    // Both filled lists start above 1 and the third is empty. The call must cope with the empty
    // list, return false and leave the status at -1.
    EXPECT_FALSE(Self().dealAestheticTimeForFaceComplete(data.get(), data->timeResult, {candidate(1.2f, 3, 0)},
                                                         {candidate(1.5f, 2, 0)}, {}));
    EXPECT_EQ(data->timeResult.status, -1);
    EXPECT_EQ(clock_test::countLines("AestheticTimeHumanReFinedSmallSquare no place for 11,12,13, return."), 1u);
}

// ---- The small-square animal clock ----

TEST_F(SmallSquareShareTest, DepthOfFieldCandidatesCoverALittleOrClearInTheirFlip) {
    // A candidate qualifies by its ratio or by its flipRatio. The ratio window takes 0.31 and 0.35
    // but not 0.3 or 0.36; the flip window takes 0.11 and 0.6 but not 0.1 or 0.61. So 0.9 with
    // flip 0.6 is collected, and a ratio of 0.0 needs the flip to get in.
    struct Case {
        float ratio;
        float flipRatio;
        bool collected;
    } cases[] = {{0.35f, 1.0f, true}, {0.3f, 0.1f, false},  {0.31f, 1.0f, true}, {0.36f, 1.0f, false},
                 {0.9f, 0.6f, true},  {0.9f, 0.61f, false}, {0.0f, 0.11f, true}};
    for (const Case &c : cases) {
        service_doubles::reset();
        auto data = request({10});
        CandidateMap map;
        map[10] = {candidate(c.ratio, 1, 1, 0, 0, c.flipRatio)};
        EXPECT_EQ(AestheticTimeAnimalReFinedSmallSquare().processClockSet(map, data.get(), data->timeResult, "set"),
                  c.collected)
            << c.ratio << " / " << c.flipRatio;
    }
}

TEST_F(SmallSquareShareTest, DepthOfFieldTriesLargeThenMidThenSmallAndTheHashPicksWithin) {
    for (const int32_t hash : {0, 1, 2}) {
        service_doubles::reset();
        auto data = request({10}, hash);
        CandidateMap filtered;
        filtered[12] = {candidate(0.32f, 9, 0)};
        filtered[11] = {candidate(0.32f, 8, 0)};
        // The second candidate fails on its ratio of 0.5 and gets in through its flip of 0.5, so
        // three large candidates are available to the hash.
        filtered[14] = {candidate(0.32f, 4, 0), candidate(0.5f, 5, 0, 0, 0, 0.5f)};
        filtered[10] = {candidate(0.32f, 1, 0)};
        AestheticTimeAnimalReFinedSmallSquare().dealAestheticTimeForDof(data.get(), filtered, data->timeResult);
        ASSERT_EQ(service_doubles::script().built.size(), 1u);
        // Collected in ascending style: 10 (x 1), 14 (x 4), 14 (x 5).
        const int32_t expected[] = {1, 4, 5};
        // Hash values 0, 1 and 2 index the three collected candidates. The x values 8 and 9 of the
        // mid and small styles must not appear while a large one qualifies.
        EXPECT_EQ(service_doubles::script().built.front().coordinate.x, expected[hash]) << hash;
        EXPECT_EQ(data->timeResult.status, 0);
    }
    // Resetting the doubles does not clear the captured log, so the three rounds add up to three
    // lines.
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedSmallSquare, dealAestheticTimeForDof landscapeLarge"),
              3u);

    service_doubles::reset();
    auto data = request({10});
    CandidateMap onlySmall;
    onlySmall[13] = {candidate(0.33f, 7, 0)};
    // The large group is filled, but its ratio of 0.9 does not qualify. The search has to move on
    // when nothing in a group qualifies, not just when the group is empty.
    onlySmall[10] = {candidate(0.9f, 1, 0)};
    AestheticTimeAnimalReFinedSmallSquare().dealAestheticTimeForDof(data.get(), onlySmall, data->timeResult);
    EXPECT_EQ(data->timeResult.timeType, 13);
}

TEST_F(SmallSquareShareTest, WithoutSegmentationTheHeadMapThenTheDefaultClock) {
    auto data = request({11, 12});
    // A status of -1 marks segmentation as absent. The overlap map is then not requested, while
    // the head map and the depth-of-field map still are.
    data->metadata.segInfo.status = -1;
    AestheticTimeAnimalReFinedSmallSquare().dealAestheticTime(data.get(), data->timeResult);
    const std::vector<std::string> &calls = service_doubles::script().calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getOverlapMap 0.8"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getIouMap 0.25"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "getDofIouMap 0.5"), 1);
    // With nothing scripted, no step finds a place, and the default clock must be the last call
    // recorded.
    EXPECT_EQ(calls.back(), "applyDefaultClock");
    EXPECT_EQ(data->timeResult.timeType, 15);
    EXPECT_EQ(data->timeResult.coordinate.x, 1);
    EXPECT_EQ(data->timeResult.coordinate.y, 2);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedSmallSquare, default clock"), 1u);
}

TEST_F(SmallSquareShareTest, TheLaddersOrder) {
    // Two of the rungs end in the same choice call, so the log line is what tells the head rung
    // from the overlap rung.
    struct Case {
        const char *name;
        bool overlap;
        bool iou;
        bool sameCell;
        const char *line;
        const char *choice;
    } cases[] = {
        {"combined", true, true, true, "AestheticTimeAnimalReFinedSmallSquare, combine", "dealAestheticTimeForCombine"},
        {"heads, other cells", true, true, false, "AestheticTimeAnimalReFinedSmallSquare, iou",
         "dealAestheticTimeForIou"},
        {"overlap only", true, false, false, "AestheticTimeAnimalReFinedSmallSquare, overlap",
         "dealAestheticTimeForIou"},
    };
    for (const Case &c : cases) {
        platform::testing::Reset();
        service_doubles::reset();
        service_doubles::Script &script = service_doubles::script();
        if (c.overlap) {
            script.overlap[12] = {candidate(0.5f, 0, 0)};
        }
        if (c.iou) {
            // An x of 0 matches the overlap candidate's cell and leads to the combined rung. An x
            // of 4 leaves no common cell, and the head candidates are then used alone.
            script.iou[12] = {candidate(0.1f, c.sameCell ? 0 : 4, 0)};
        }
        auto data = request({12});
        data->metadata.segInfo.status = 0;
        AestheticTimeAnimalReFinedSmallSquare().dealAestheticTime(data.get(), data->timeResult);
        EXPECT_EQ(clock_test::countLines(c.line), 1u) << c.name;
        EXPECT_EQ(script.calls.back(), c.choice) << c.name;
        ASSERT_EQ(script.choiceMap.count(12), 1u) << c.name;
        // The head ratio of 0.1 is handed on whenever head candidates exist, even in the combined
        // rung; the overlap's 0.5 appears only without them.
        EXPECT_FLOAT_EQ(script.choiceMap.at(12).front().ratio, c.iou ? 0.1f : 0.5f) << c.name;
    }
    // A depth-of-field clock ends the ladder.
    platform::testing::Reset();
    service_doubles::reset();
    service_doubles::script().filtered[10] = {candidate(0.33f, 3, 0)};
    // An overlap candidate is offered as well, so a ladder that carried on after the
    // depth-of-field pick would end with style 12 instead of 10.
    service_doubles::script().overlap[12] = {candidate(0.5f, 0, 0)};
    auto data = request({12});
    data->metadata.segInfo.status = 0;
    AestheticTimeAnimalReFinedSmallSquare().dealAestheticTime(data.get(), data->timeResult);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedSmallSquare, dof"), 1u);
    EXPECT_EQ(data->timeResult.timeType, 10);
}

TEST_F(SmallSquareShareTest, TheAnimalCombinedListHoldsTheHeadCandidatesAndKeepsAnEntry) {
    const std::vector<ClockResult> overlap = {candidate(0.5f, 0, 0), candidate(0.6f, 4, 0)};
    // The head candidate at x 2 has the best ratio but no overlap partner, so it is dropped. Both
    // candidates at x 4 stay, including the one in column 1, because the match is on coordinates
    // and not on the column.
    const std::vector<ClockResult> heads = {candidate(0.3f, 4, 0), candidate(0.2f, 0, 0), candidate(0.1f, 2, 0),
                                            candidate(0.2f, 4, 0, 1)};
    CandidateMap combine;
    AestheticTimeAnimalReFinedSmallSquare().getCombineMap({12, overlap}, {12, heads}, combine);
    ASSERT_EQ(combine.at(12).size(), 3u);
    EXPECT_FLOAT_EQ(combine.at(12)[0].ratio, 0.2f);
    EXPECT_EQ(combine.at(12)[0].coordinate.x, 0);  // equal ratios keep the walk order
    EXPECT_EQ(combine.at(12)[1].xPostion, 1);
    EXPECT_FLOAT_EQ(combine.at(12)[2].ratio, 0.3f);
    // On its own this pair would yield one entry, at x 2. The list for style 12 already exists, so
    // it is neither replaced nor extended and the size stays 3.
    AestheticTimeAnimalReFinedSmallSquare().getCombineMap({12, {candidate(0.1f, 2, 0)}}, {12, heads}, combine);
    EXPECT_EQ(combine.at(12).size(), 3u);
}

TEST_F(SmallSquareShareTest, AnimalHeadsAreCatsDogsOrTheSubjectsTopThird) {
    auto data = request({12});
    data->compositionResult.cropRect = Rect{10, 0, 900, 1000};
    data->metadata.segInfo.status = 0;
    data->metadata.segInfo.segRect = Rect{300, 120, 200, 90};
    // With no animal heads, the band takes x and width from the crop (10 and 900) and y and height
    // from the subject: it starts at 120 and is 90 / 3 = 30 high.
    const std::vector<Rect> band = AestheticTimeAnimalReFinedSmallSquare().getHeadRects(data.get());
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].x, 10);
    EXPECT_EQ(band[0].y, 120);
    EXPECT_EQ(band[0].width, 900);
    EXPECT_EQ(band[0].height, 30);
    // One detected dog head replaces the band. If both were returned the size would be 2.
    data->metadata.animalMetadata.dogHeadRects.push_back(Rect{5, 5, 5, 5});
    EXPECT_EQ(AestheticTimeAnimalReFinedSmallSquare().getHeadRects(data.get()).size(), 1u);
}

TEST_F(SmallSquareShareTest, RefusalLeavesTheResult) {
    auto data = request({});
    AestheticTimeAnimalReFinedSmallSquare().dealAestheticTime(data.get(), data->timeResult);
    EXPECT_EQ(data->timeResult.status, -1);
    EXPECT_EQ(clock_test::countLines("AestheticTimeAnimalReFinedSmallSquare, hasTimeInfo cropRect clocks error"), 1u);
    // A request without clocks is refused before a service is called, so no work is done for it
    // and the result stays as it was.
    EXPECT_TRUE(service_doubles::script().calls.empty());
}

}  // namespace
