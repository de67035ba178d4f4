// One mesh-poster style on the grid: the useful parts and signs of each group, the poster measures, the
// cell lists of the screen shapes and the mesh mark.
#include "aesthetic/clock_core/each_clock_calculation_mesh_poster.h"

#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::shownPart;

constexpr int32_t kUnit = 10;

// A grid of `columns` x `rows` cells for a 1 x 1 clock, 10 units a cell.
TimeMeshInfo grid(int32_t columns, int32_t rows) {
    TimeMeshInfo info;
    info.areaRect = Rect{0, 0, columns * kUnit, rows * kUnit};
    info.unitWidth = kUnit;
    info.unitHeight = kUnit;
    return info;
}

// Screen units map 1:1 into the space, cell (0, 0) at the origin.
TimeRectParameter identity() {
    TimeRectParameter param;
    param.unitWidth = kUnit;
    param.unitHeight = kUnit;
    param.scale = TimeRectScale{1.0f, 1.0f};
    return param;
}

Clock poster(int32_t style, int32_t group, int32_t signs = 0) {
    Clock clock = clock_test::clockOfStyle(style, Point{1, 1, 0.0});
    clock.meshPosterType = group;
    for (int32_t i = 0; i < signs; ++i) {
        // Sign i stands at x = 100 i, so a rectangle tells its index.
        clock.posterSignConf.push_back(shownPart(100 * i, 0, 5, 5));
    }
    return clock;
}

std::vector<int32_t> signIndices(const std::vector<Rect> &rects) {
    std::vector<int32_t> indices;
    for (const Rect &rect : rects) {
        indices.push_back(rect.x / 100);
    }
    return indices;
}

class MeshPosterScoringTest : public clock_test::ClockTest {
protected:
    void SetUp() override {
        clock_test::ClockTest::SetUp();
        data = std::make_unique<AestheticCompositionData>();
    }
    std::unique_ptr<AestheticCompositionData> data;
};

TEST_F(MeshPosterScoringTest, UsefulSignsFollowTheGroupTheCountAndTheMode) {
    struct Case {
        int32_t group;
        int32_t signs;
        CalculationMode mode;
        std::vector<int32_t> expected;
    };
    const std::vector<Case> cases = {
        // Top and bottom: every sign keeps clear of the subject, none of the heads.
        {200, 3, CALCULATION_OVERLAP, {0, 1, 2}},
        {200, 7, CALCULATION_OVERLAP, {0, 1, 2, 3, 4, 5, 6}},
        {200, 3, CALCULATION_HEAD, {}},
        {220, 7, CALCULATION_OVERLAP, {0, 1, 2, 3, 4, 5, 6}},
        {220, 2, CALCULATION_HEAD, {}},
        // Centre: the first two against the subject; the last, or the third onwards, against the heads.
        {240, 1, CALCULATION_OVERLAP, {0}},
        {240, 7, CALCULATION_OVERLAP, {0, 1}},
        {240, 1, CALCULATION_HEAD, {}},
        {240, 2, CALCULATION_HEAD, {1}},
        {240, 3, CALCULATION_HEAD, {2}},
        {240, 4, CALCULATION_HEAD, {2, 3}},
        {240, 6, CALCULATION_HEAD, {2, 3, 4, 5}},
        {240, 7, CALCULATION_HEAD, {}},
        // Stack, by its table.
        {260, 2, CALCULATION_OVERLAP, {0}},
        {260, 4, CALCULATION_OVERLAP, {0, 1}},
        {260, 6, CALCULATION_OVERLAP, {0, 1, 2}},
        {260, 7, CALCULATION_OVERLAP, {}},
        {260, 1, CALCULATION_HEAD, {}},
        {260, 3, CALCULATION_HEAD, {2}},
        {260, 5, CALCULATION_HEAD, {3, 4}},
        {260, 6, CALCULATION_HEAD, {3, 4, 5}},
        {260, 7, CALCULATION_HEAD, {}},
        // Not a poster group: no useful signs.
        {0, 3, CALCULATION_OVERLAP, {}},
    };
    for (const Case &c : cases) {
        const Clock clock = poster(201, c.group, c.signs);
        const EachClockCalculationMeshPoster calculation(grid(1, 1), clock, data.get());
        const std::vector<Rect> useful = calculation.calUsefulSignDetailRectList(Rect{}, clock, identity(), c.mode);
        EXPECT_EQ(signIndices(useful), c.expected)
            << "group " << c.group << ", " << c.signs << " signs, mode " << c.mode;
        EXPECT_EQ(calculation.calSignDetailRectList(Rect{}, clock, identity()).size(), static_cast<size_t>(c.signs));
    }
}

TEST_F(MeshPosterScoringTest, UsefulClockPartsCountForGroup200OrAgainstTheHeads) {
    for (int32_t group : {200, 220, 240, 260}) {
        const Clock clock = poster(201, group);
        const EachClockCalculationMeshPoster calculation(grid(1, 1), clock, data.get());
        const size_t againstSubject =
            calculation.calUsefulClockDetailRectList(Rect{}, clock, identity(), CALCULATION_OVERLAP).size();
        EXPECT_EQ(againstSubject, group == 200 ? 7u : 0u) << group;
        EXPECT_EQ(calculation.calUsefulClockDetailRectList(Rect{}, clock, identity(), CALCULATION_HEAD).size(), 7u);
    }
}

TEST_F(MeshPosterScoringTest, ClockOverlapCountsTheDigitsOnlyForGroup200) {
    Mask mask = MakeMask();
    clock_test::fill(mask, Rect{0, 0, 5, 5});  // the hour digit at cell (0, 0)
    for (int32_t group : {200, 220}) {
        Clock clock = poster(201, group);
        clock.hourConf0 = shownPart(0, 0, 5, 5);
        const EachClockCalculationMeshPoster calculation(grid(2, 1), clock, data.get());
        float whole = -1.0f;
        const float overlap = calculation.calClockOverlap(Point{0, 0, 0.0}, identity(), mask.data(), whole);
        EXPECT_FLOAT_EQ(overlap, group == 200 ? 1.0f : 0.0f) << group;
        EXPECT_FLOAT_EQ(whole, 0.25f) << group;  // 25 of the cell's 100 mask cells
    }
}

TEST_F(MeshPosterScoringTest, HeadCoverOfTheUsefulSignsLeavesTheBottomPosterSignsOut) {
    // A head on the only sign: every poster counts it in meshIou, a bottom poster not in usefulMeshIou.
    const std::vector<Rect> heads = {Rect{0, 0, 5, 5}};
    struct Case {
        int32_t group;
        int32_t signs;
        float useful;
    };
    for (const Case &c : {Case{220, 2, 0.0f}, Case{240, 2, 0.0f}, Case{240, 1, 0.0f}}) {
        const Clock clock = poster(221, c.group, c.signs);
        const EachClockCalculationMeshPoster calculation(grid(1, 1), clock, data.get());
        EXPECT_FLOAT_EQ(calculation.calMeshPosterIou(Point{0, 0, 0.0}, identity(), heads, false), 1.0f);
        EXPECT_FLOAT_EQ(calculation.calMeshPosterIou(Point{0, 0, 0.0}, identity(), heads, true), c.useful);
    }
    // A centre poster of two signs keeps its last sign clear of the heads.
    const Clock centre = poster(241, 240, 2);
    const EachClockCalculationMeshPoster calculation(grid(1, 1), centre, data.get());
    EXPECT_FLOAT_EQ(calculation.calMeshPosterIou(Point{0, 0, 0.0}, identity(), {Rect{100, 0, 5, 5}}, true), 1.0f);
}

TEST_F(MeshPosterScoringTest, CoverRatioSumsTheShareOfEachHeadUnderEachPart) {
    Clock clock = poster(201, 200);
    clock.hourConf0 = shownPart(0, 0, 4, 4);
    clock.minuteConf0 = shownPart(0, 4, 4, 4);
    const EachClockCalculationMeshPoster calculation(grid(1, 1), clock, data.get());
    const Point cell{0, 0, 0.0};
    // Half of the head under each digit.
    EXPECT_FLOAT_EQ(calculation.calClockPosterCoverRatio(cell, identity(), {Rect{0, 2, 4, 4}}), 1.0f);
    // Two heads each wholly under a digit: above 1.
    EXPECT_FLOAT_EQ(calculation.calClockPosterCoverRatio(cell, identity(), {Rect{0, 0, 2, 2}, Rect{0, 4, 2, 2}}), 2.0f);
    // A head that only touches a part, and a head without area, add nothing.
    EXPECT_FLOAT_EQ(calculation.calClockPosterCoverRatio(cell, identity(), {Rect{4, 0, 3, 3}, Rect{1, 1, 0, 3}}), 0.0f);
}

TEST_F(MeshPosterScoringTest, CellListsOfTheScreenShapes) {
    // A 5 x 5 grid: the default list is the seven preferable cells, the middle list column 2.
    const std::vector<Point> all = {{0, 0, 0.0}, {0, 4, 0.0}, {2, 0, 0.0}, {2, 2, 0.0},
                                    {2, 4, 0.0}, {4, 0, 0.0}, {4, 4, 0.0}};
    const std::vector<Point> mid = {{2, 0, 0.0}, {2, 2, 0.0}, {2, 4, 0.0}};
    struct Case {
        int32_t group;
        int32_t layoutCode;
        bool thinAll;
        bool wideAll;
        bool squareAll;
    };
    const std::vector<Case> cases = {
        {200, 0, true, true, true},    {220, 0, false, true, false},  {220, 1, false, true, true},
        {220, 4, false, true, true},   {220, 6, false, true, true},   {220, 2, false, true, false},
        {240, 0, false, false, false}, {240, 1, false, true, true},   {240, 2, false, true, true},
        {240, 5, false, true, false},  {240, 4, false, false, false}, {260, 0, false, false, false},
        {260, 1, false, true, true},   {260, 2, false, false, false}, {0, 1, false, false, false},
    };
    for (const Case &c : cases) {
        data->layoutCode = c.layoutCode;
        const Clock clock = poster(201, c.group);
        const EachClockCalculationMeshPoster calculation(grid(5, 5), clock, data.get());
        const std::string label = std::to_string(c.group) + " code " + std::to_string(c.layoutCode);
        auto same = [](const std::vector<Point> &a, const std::vector<Point> &b) {
            if (a.size() != b.size()) {
                return false;
            }
            for (size_t i = 0; i < a.size(); ++i) {
                if (a[i].x != b[i].x || a[i].y != b[i].y) {
                    return false;
                }
            }
            return true;
        };
        EXPECT_TRUE(same(calculation.getPreferableLocationThin(c.group, data.get()), c.thinAll ? all : mid)) << label;
        EXPECT_TRUE(same(calculation.getPreferableLocationWide(c.group, data.get()), c.wideAll ? all : mid)) << label;
        EXPECT_TRUE(same(calculation.getPreferableLocationSquare(c.group, data.get()), c.squareAll ? all : mid))
            << label;
    }
}

TEST_F(MeshPosterScoringTest, ListsOfASingleCellAreDeduplicated) {
    const Clock clock = poster(201, 200);
    const EachClockCalculationMeshPoster calculation(grid(1, 1), clock, data.get());
    const std::vector<Point> cells = calculation.getPreferableLocationThin(200, data.get());
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].x, 0);
    EXPECT_EQ(cells[0].y, 0);
    const std::vector<Point> sorted = EachClockCalculationMeshPoster::removeDuplicates(
        {{2, 1, 0.0}, {0, 3, 0.0}, {2, 0, 0.0}, {0, 3, 0.0}, {1, 9, 0.0}});
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[0].x * 10 + sorted[0].y, 3);
    EXPECT_EQ(sorted[1].x * 10 + sorted[1].y, 19);
    EXPECT_EQ(sorted[2].x * 10 + sorted[2].y, 20);
    EXPECT_EQ(sorted[3].x * 10 + sorted[3].y, 21);
}

TEST_F(MeshPosterScoringTest, TheMultiDeviceListFollowsTheScreenRatio) {
    // Group 220 takes every preferable cell on wide screens, and on square ones with layout code 1.
    struct Screen {
        int32_t width;
        int32_t height;
        size_t cellsWithCode0;
        size_t cellsWithCode1;
    };
    // A screen without height has no ratio: the square lists, never a division by zero.
    const std::vector<Screen> cases = {
        {700, 1000, 3, 3}, {710, 1000, 3, 7}, {1200, 1000, 3, 7}, {1210, 1000, 7, 7}, {1000, 0, 3, 7}};
    data->aestheticMultiFlag = true;
    for (const Screen &c : cases) {
        data->deviceInfo = Point{c.width, c.height, 0.0};
        const Clock clock = poster(221, 220);
        const EachClockCalculationMeshPoster calculation(grid(5, 5), clock, data.get());
        std::vector<Point> cells;
        data->layoutCode = 0;
        calculation.getPreferableLocationsForDevice(data.get(), cells);
        EXPECT_EQ(cells.size(), c.cellsWithCode0) << c.width;
        data->layoutCode = 1;
        calculation.getPreferableLocationsForDevice(data.get(), cells);
        EXPECT_EQ(cells.size(), c.cellsWithCode1) << c.width;
    }
    // Outside a multi-device request the group's own cells, and given locations before anything.
    data->aestheticMultiFlag = false;
    const Clock top = poster(201, 200);
    std::vector<Point> cells;
    EachClockCalculationMeshPoster(grid(5, 5), top, data.get()).getPreferableLocationsForDevice(data.get(), cells);
    EXPECT_EQ(cells.size(), 3u);
    EachClockCalculationMeshPoster(grid(5, 5), top, data.get(), {Point{4, 4, 0.0}})
        .getPreferableLocationsForDevice(data.get(), cells);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].x, 4);
}

TEST_F(MeshPosterScoringTest, GivenLocationsLimitTheScoringOnlyWhenForced) {
    const Clock clock = poster(221, 220);
    const SegEffectResult seg;  // status 0, empty mask: every cell scores alike
    for (bool forced : {false, true}) {
        data->forceChoose = forced;
        const EachClockCalculationMeshPoster calculation(grid(3, 2), clock, data.get(), {Point{2, 1, 0.0}});
        EachClockAllPositionInfo out;
        calculation.calEachClockAllPositionInfo(identity(), identity(), seg, out, data.get());
        ASSERT_EQ(out.allPositionInfo.size(), 1u) << forced;
        EXPECT_EQ(out.allPositionInfo[0].coord.x, 2);
        EXPECT_EQ(out.allPositionInfo[0].meshPosterType, 220);
        // Marks: the first scored cell holds every strict minimum.
        const Point expected = forced ? Point{2, 1, 0.0} : Point{0, 0, 0.0};
        EXPECT_EQ(out.meshMark.minOverlapCoord.x, expected.x) << forced;
        EXPECT_EQ(out.meshMark.minOverlapCoord.y, expected.y) << forced;
        EXPECT_EQ(out.clockMark.minIouCoord.x, expected.x) << forced;
        EXPECT_EQ(out.meshMark.minOverlapType, 221);
    }
}

TEST_F(MeshPosterScoringTest, EqualCoverageStaysOnAMiddleColumnMark) {
    const Clock clock = poster(201, 200);
    const EachClockCalculationMeshPoster calculation(grid(5, 3), clock, data.get());  // middle column 2
    struct Case {
        int32_t heldColumn;
        float heldCoverage;
        float coverage;
        int32_t expectedColumn;
    };
    const std::vector<Case> cases = {
        {2, 0.5f, 0.5f, 2},  // kept, with the jump line
        {1, 0.5f, 0.5f, 3},  // the later cell wins a tie elsewhere
        {2, 0.5f, 0.4f, 3},  // a smaller coverage always wins
        {2, 0.5f, 0.6f, 2},
    };
    for (const Case &c : cases) {
        platform::testing::ClearLogs();
        EachClockAllPositionInfo all;
        all.meshMark.minCoverage = c.heldCoverage;
        all.meshMark.minCoverageCoord = Point{c.heldColumn, 1, 0.0};
        all.meshMark.minCoverageType = 241;
        EachClockEachPositionInfo one;
        one.coord = Point{3, 0, 0.0};
        one.clockType = 201;
        one.coverageRatio = c.coverage;
        calculation.calEachMeshMarkInfo(all, one);
        EXPECT_EQ(all.meshMark.minCoverageCoord.x, c.expectedColumn) << c.heldColumn << " " << c.coverage;
        EXPECT_EQ(all.meshMark.minCoverageType, c.expectedColumn == 3 ? 201 : 241);
        const bool jumped = clock_test::countLines("pos is center,coverage is same , jump") == 1;
        EXPECT_EQ(jumped, c.heldColumn == 2 && c.coverage == c.heldCoverage);
    }
}

TEST_F(MeshPosterScoringTest, ProtectedMarkNeedsTheHeadsClearOfTheClockParts) {
    const Clock clock = poster(201, 200);
    const EachClockCalculationMeshPoster calculation(grid(3, 3), clock, data.get());
    for (float iou : {0.0f, 0.099f, 0.1f}) {
        EachClockAllPositionInfo all;
        EachClockEachPositionInfo one;
        one.coord = Point{1, 1, 0.0};
        one.clockType = 201;
        one.signOverlap = 0.2f;
        one.iou = iou;
        calculation.calEachMeshMarkInfo(all, one);
        EXPECT_EQ(all.meshMark.minProtectedOverlapType, iou < 0.1f ? 201 : 0) << iou;
        EXPECT_EQ(all.meshMark.minOverlapType, 201);  // the sign overlap mark needs no head test
    }
}

TEST_F(MeshPosterScoringTest, TheWalkMeasuresThePosterAtEveryListedCell) {
    // Clock parts and signs of a group-200 poster on a 1 x 3 grid, a head over the sign of cell (0, 1).
    Clock clock = poster(201, 200, 1);
    clock.posterSignConf[0] = shownPart(0, 0, 10, 5);
    clock.hourConf0 = shownPart(0, 5, 10, 5);
    data->metadata.humanMetadata.headRects = {Rect{0, 10, 10, 5}};
    data->metadata.humanMetadata.humanRects = {Rect{0, 25, 10, 5}};
    SegEffectResult seg;
    clock_test::fill(seg.smallMask, Rect{0, 5, 10, 5});  // the subject under the digit of cell (0, 0)
    const EachClockCalculationMeshPoster calculation(grid(1, 3), clock, data.get());
    EachClockAllPositionInfo out;
    calculation.calEachClockAllPositionInfo(identity(), identity(), seg, out, data.get());
    ASSERT_EQ(out.allPositionInfo.size(), 3u);
    const EachClockEachPositionInfo &first = out.allPositionInfo[0];
    const EachClockEachPositionInfo &second = out.allPositionInfo[1];
    const EachClockEachPositionInfo &third = out.allPositionInfo[2];
    EXPECT_FLOAT_EQ(first.overlap, 1.0f);
    EXPECT_FLOAT_EQ(first.allOverlap, 0.5f);
    EXPECT_FLOAT_EQ(second.signOverlap, 0.0f);
    EXPECT_FLOAT_EQ(second.meshIou, 1.0f);        // the head covers the sign
    EXPECT_FLOAT_EQ(second.iou, 0.0f);            // but no clock part
    EXPECT_FLOAT_EQ(second.usefulMeshIou, 0.0f);  // a top poster's signs need not keep clear of heads
    EXPECT_FLOAT_EQ(second.coverageRatio, 1.0f);
    EXPECT_FLOAT_EQ(third.meshBodyIou, 1.0f);  // the body under the third cell's digit
    EXPECT_FLOAT_EQ(third.bodyIou, 1.0f);
    EXPECT_FLOAT_EQ(first.flipIou, 1.0f);  // no mirrored layout for a poster
    EXPECT_EQ(out.meshMark.minIouCoord.y, 0);
    // Coverage 0, 1, 0: in a one-column grid column 0 is the middle one, so the first equal cell stays.
    EXPECT_EQ(out.meshMark.minCoverageCoord.y, 0);
    EXPECT_EQ(out.midLocations.size(), 2u);
}

TEST_F(MeshPosterScoringTest, NoPersonHeadMeansNoCoverage) {
    Clock clock = poster(201, 200);
    clock.hourConf0 = shownPart(0, 0, 10, 10);
    data->metadata.animalMetadata.dogHeadRects = {Rect{0, 0, 10, 30}};
    const EachClockCalculationMeshPoster calculation(grid(1, 3), clock, data.get());
    EachClockAllPositionInfo out;
    calculation.calEachClockAllPositionInfo(identity(), identity(), SegEffectResult(), out, data.get());
    ASSERT_EQ(out.allPositionInfo.size(), 3u);
    for (const EachClockEachPositionInfo &cell : out.allPositionInfo) {
        EXPECT_FLOAT_EQ(cell.coverageRatio, 0.0f);
        EXPECT_FLOAT_EQ(cell.meshIou, 1.0f);  // the dog's head still counts as a head
    }
}

TEST_F(MeshPosterScoringTest, AFailedSegmentationLeavesTheOverlapsAtOne) {
    Clock clock = poster(201, 200, 1);
    SegEffectResult seg;
    seg.status = -1;
    const EachClockCalculationMeshPoster calculation(grid(1, 1), clock, data.get());
    EachClockAllPositionInfo out;
    calculation.calEachClockAllPositionInfo(identity(), identity(), seg, out, data.get());
    ASSERT_EQ(out.allPositionInfo.size(), 1u);
    EXPECT_FLOAT_EQ(out.allPositionInfo[0].overlap, 1.0f);
    EXPECT_FLOAT_EQ(out.allPositionInfo[0].signOverlap, 1.0f);
    EXPECT_FLOAT_EQ(out.allPositionInfo[0].iou, 0.0f);
}

TEST_F(MeshPosterScoringTest, HorizontalAlignmentOfTheStyles) {
    struct Case {
        int32_t style;
        LocationDistribution expected;
    };
    for (const Case &c : {Case{202, RIGHT}, Case{203, LEFT}, Case{221, MID}, Case{272, LEFT}, Case{200, MID}}) {
        platform::testing::ClearLogs();
        EXPECT_EQ(EachClockCalculationMeshPoster::calHorizontalAlign(poster(c.style, 200)), c.expected) << c.style;
        const bool unknown = clock_test::countLines("EachClockCalculationMeshPoster calHorizontalAlign can not find [" +
                                                    std::to_string(c.style) + "], use default MID") == 1;
        EXPECT_EQ(unknown, c.style == 200);
    }
}

}  // namespace
