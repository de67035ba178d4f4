// All poster styles of a request: the poster filters and their thresholds, the location lists they keep,
// the marks over all styles, and the scoring at given cells.
#include "aesthetic/clock_core/time_clock_calculation_mesh_poster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/thin_request_fixture.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using Filter = void (*)(int32_t, const EachClockAllPositionInfo &, EachClockAllPositionInfo &, const BalanceInfo &,
                        const AestheticCompositionData *);

// The span takes all 1260 / 105 = 12 columns, so a poster can start in one column only; of the 10
// rows, 6 are used, which leaves 10 - 6 + 1 = 5 starting rows.
Clock posterClock(int32_t style) {
    Clock clock = clock_test::clockOfStyle(style, Point{12, 6, 0.0});
    return clock;
}

// The thin request with the posters 201, 221, 241, 261 of 12 x 6 cells: a 1 x 5 grid.
std::unique_ptr<AestheticCompositionData> posterRequest(std::vector<int32_t> styles = {201, 221, 241, 261}) {
    auto data = thin_fixture::thinRequest(0);
    data->timeInfo.clocks.clear();
    for (int32_t style : styles) {
        data->timeInfo.clocks.push_back(posterClock(style));
    }
    AestheticTimeUtils::updateAestheticMeshPosterType(data.get());
    return data;
}

// A candidate that every poster filter passes.
EachClockEachPositionInfo passing(int32_t style, int32_t x, int32_t y) {
    // The measures are set one by one instead of relying on the record's defaults, so a test that
    // raises a single field knows that nothing else can make a filter refuse the candidate.
    EachClockEachPositionInfo one;
    one.coord = Point{x, y, 0.0};
    one.clockType = style;
    one.iou = 0.0f;
    one.overlap = 0.0f;
    one.signOverlap = 0.0f;
    one.meshIou = 0.0f;
    one.meshBodyIou = 0.0f;
    one.bodyIou = 0.0f;
    one.coverageRatio = 0.0f;
    return one;
}

// Returns the next representable float upwards, which holds for values below 2. Testing a limit
// and this neighbour pins both the constant and the fact that the limit itself still passes.
float above(float value) { return std::nextafter(value, 2.0f); }

class MeshPosterAllClockTest : public clock_test::ClockTest {};

TEST_F(MeshPosterAllClockTest, FilterThresholds) {
    auto data = posterRequest();
    // The member pointer selects the one measure a row raises, so the same loop can drive
    // different filters and fields.
    struct Case {
        const char *name;
        Filter filter;
        float EachClockEachPositionInfo::*field;
        float limit;
    };
    const std::vector<Case> cases = {
        {"overlap: iou", TimeClockCalculationMeshPoster::filterOverlapClockInfo, &EachClockEachPositionInfo::iou,
         0.02f},
        {"overlap: meshIou", TimeClockCalculationMeshPoster::filterOverlapClockInfo,
         &EachClockEachPositionInfo::meshIou, 0.1f},
        {"overlap: signOverlap", TimeClockCalculationMeshPoster::filterOverlapClockInfo,
         &EachClockEachPositionInfo::signOverlap, 0.5f},
        {"overlap: overlap", TimeClockCalculationMeshPoster::filterOverlapClockInfo,
         &EachClockEachPositionInfo::overlap, 0.4f},
        {"iou: meshIou", TimeClockCalculationMeshPoster::filterIouClockInfo, &EachClockEachPositionInfo::meshIou, 0.1f},
        {"body: meshIou", TimeClockCalculationMeshPoster::filterBodyIouClockInfo, &EachClockEachPositionInfo::meshIou,
         0.1f},
        {"body: meshBodyIou", TimeClockCalculationMeshPoster::filterBodyIouClockInfo,
         &EachClockEachPositionInfo::meshBodyIou, 0.3f},
    };
    for (const Case &c : cases) {
        for (float value : {c.limit, above(c.limit)}) {
            // Input and output are built anew for each value, so no mark or candidate from the
            // previous run can affect the count.
            EachClockAllPositionInfo in = thin_fixture::styleRecord(1, 5, {passing(221, 0, 0)});
            in.allPositionInfo[0].*c.field = value;
            EachClockAllPositionInfo out;
            c.filter(221, in, out, BalanceInfo(), data.get());
            // Comparing floats with == is exact here, because value is a copy of c.limit or its
            // direct neighbour.
            EXPECT_EQ(out.allPositionInfo.size(), value == c.limit ? 1u : 0u) << c.name << " at " << value;
        }
    }
    // The iou and body filters do not look at the plain measures.
    EachClockEachPositionInfo plainCovered = passing(221, 0, 0);
    // A value of 1.0 is far beyond the 0.02, 0.4 and 0.5 that the overlap filter allows for these
    // three measures, yet both other filters must keep the candidate.
    plainCovered.iou = 1.0f;
    plainCovered.overlap = 1.0f;
    plainCovered.signOverlap = 1.0f;
    const EachClockAllPositionInfo in = thin_fixture::styleRecord(1, 5, {plainCovered});
    EachClockAllPositionInfo iou;
    EachClockAllPositionInfo body;
    TimeClockCalculationMeshPoster::filterIouClockInfo(221, in, iou, BalanceInfo(), data.get());
    TimeClockCalculationMeshPoster::filterBodyIouClockInfo(221, in, body, BalanceInfo(), data.get());
    EXPECT_EQ(iou.allPositionInfo.size(), 1u);
    EXPECT_EQ(body.allPositionInfo.size(), 1u);
}

TEST_F(MeshPosterAllClockTest, DeviceType7AcceptsMoreHeadCoverInTheOverlapFilterOnly) {
    auto data = posterRequest();
    EachClockEachPositionInfo one = passing(221, 0, 0);
    // 0.3 lies above the usual head limit of 0.1. With device type 7 the overlap filter keeps it,
    // which shows only that its limit there is at least 0.3; the iou filter refuses it for both
    // device types.
    one.meshIou = 0.3f;
    const EachClockAllPositionInfo in = thin_fixture::styleRecord(1, 5, {one});
    for (int32_t deviceType : {0, 7}) {
        data->deviceType = deviceType;
        EachClockAllPositionInfo overlap;
        EachClockAllPositionInfo iou;
        TimeClockCalculationMeshPoster::filterOverlapClockInfo(221, in, overlap, BalanceInfo(), data.get());
        TimeClockCalculationMeshPoster::filterIouClockInfo(221, in, iou, BalanceInfo(), data.get());
        EXPECT_EQ(overlap.allPositionInfo.size(), deviceType == 7 ? 1u : 0u) << deviceType;
        EXPECT_TRUE(iou.allPositionInfo.empty()) << deviceType;
    }
}

TEST_F(MeshPosterAllClockTest, TopAndBottomListsOnlyForGroup200AndSoTheBalance) {
    auto data = posterRequest();
    // A 3 x 3 grid with a top cell and a bottom cell; the subject at the top centre excludes the top row
    // wherever the record knows its top and bottom rows.
    BalanceInfo balance;
    balance.position = POSITION_CENTER_TOP;
    for (int32_t style : {201, 221, 241, 261}) {
        const EachClockAllPositionInfo in =
            thin_fixture::styleRecord(3, 3, {passing(style, 0, 0), passing(style, 0, 2)});
        EachClockAllPositionInfo out;
        TimeClockCalculationMeshPoster::filterOverlapClockInfo(style, in, out, balance, data.get());
        // Only style 201 gets the lists of its top and bottom rows, three cells each on this grid.
        // The middle list is filled for all four styles.
        const bool top = style == 201;
        EXPECT_EQ(out.topLocations.size(), top ? 3u : 0u) << style;
        EXPECT_EQ(out.bottomLocations.size(), top ? 3u : 0u) << style;
        EXPECT_EQ(out.midLocations.size(), 2u) << style;
        // For 201 the balance removes (0, 0) and leaves (0, 2). The other styles have no top list
        // to exclude, so both of their cells stay.
        ASSERT_EQ(out.allPositionInfo.size(), top ? 1u : 2u) << style;
        // The last candidate is the bottom cell either way; for 201 this proves that the top cell
        // was the one removed.
        EXPECT_EQ(out.allPositionInfo.back().coord.y, 2);
    }
}

TEST_F(MeshPosterAllClockTest, FilteredMarksLetTheLaterOfEqualCoveragesWin) {
    auto data = posterRequest();
    EachClockEachPositionInfo first = passing(221, 0, 0);
    EachClockEachPositionInfo second = passing(221, 0, 1);
    first.coverageRatio = 0.5f;
    second.coverageRatio = 0.5f;
    // 0.01 stays under the overlap filter's 0.02, so the second cell still passes, while the first
    // becomes the only one with the smallest iou.
    second.iou = 0.01f;
    const EachClockAllPositionInfo in = thin_fixture::styleRecord(1, 1, {first, second});
    EachClockAllPositionInfo out;
    TimeClockCalculationMeshPoster::filterOverlapClockInfo(221, in, out, BalanceInfo(), data.get());
    // The tie rules differ within one pass: at equal coverage 0.5 the later cell replaces the
    // earlier, while at equal sign overlap 0 the first cell stays. Changing either comparison
    // would move a mark to another cell.
    EXPECT_EQ(out.meshMark.minCoverageCoord.y, 1);
    EXPECT_EQ(out.meshMark.minProtectedOverlapCoord.y, 0);  // strict: the first equal sign overlap
    EXPECT_EQ(out.clockMark.minIouCoord.y, 0);
    EXPECT_EQ(out.meshMark.minIouType, 221);
}

TEST_F(MeshPosterAllClockTest, AllClockMarksTakeStrictlySmallerValues) {
    EachClockAllPositionInfo record;
    record.meshMark.minIou = 0.2f;
    record.meshMark.minProtectedOverlap = 0.3f;
    // An unlikely number makes the source of the type visible: 999 can only come from the record,
    // whereas the 241 expected for minIouType comes from the clock, as the record leaves that type
    // unset.
    record.meshMark.minProtectedOverlapType = 999;  // the record's own type is carried over
    record.meshMark.minProtectedOverlapCoord = Point{0, 3, 0.0};
    record.meshMark.minCoverage = 0.0f;
    record.meshMark.minCoverageType = 241;
    record.clockMark.minOverlap = 0.1f;
    AllClockPositionInfo all;
    // Merges one style's marks into the marks over all styles. It is meant to be called once per
    // clock on the same target, so the call order decides who keeps a mark when values are equal.
    TimeClockCalculationMeshPoster::calAllClockMarkInfo(posterClock(241), record, all);
    EXPECT_EQ(all.meshMark.minIouType, 241);
    EXPECT_EQ(all.meshMark.minProtectedOverlapType, 999);
    EXPECT_EQ(all.meshMark.minProtectedOverlapCoord.y, 3);
    EXPECT_EQ(all.meshMark.minCoverageType, 241);
    EXPECT_EQ(all.clockMark.minOverlapType, 241);
    // An equal record later keeps the earlier style.
    TimeClockCalculationMeshPoster::calAllClockMarkInfo(posterClock(261), record, all);
    // The second call brings the same values with style 261. None is strictly smaller, so 241
    // stays in place.
    EXPECT_EQ(all.meshMark.minIouType, 241);
    EXPECT_EQ(all.clockMark.minOverlapType, 241);
}

TEST_F(MeshPosterAllClockTest, EveryPosterOfAnEmptyPictureAtItsGroupsCells) {
    // Style 221 appears twice to show that results are stored by style: five clocks give four
    // entries.
    auto data = posterRequest({201, 221, 241, 261, 221});
    TimeClockCalculationMeshPoster calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                               data->pixelMapInfo);
    const AllClockPositionInfo all = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
    ASSERT_EQ(all.allInfo.size(), 4u);  // the second 221 only takes part in the marks
    // Style 201 is tried at three cells of the 1 x 5 grid and 221 at a single one, so the number
    // of candidates depends on the style and not just on its span.
    EXPECT_EQ(all.allInfo.at(201).allPositionInfo.size(), 3u);
    EXPECT_EQ(all.allInfo.at(221).allPositionInfo.size(), 1u);
    EXPECT_EQ(all.overlapInfo.size(), 4u);
    EXPECT_EQ(all.iouInfo.size(), 4u);
    EXPECT_EQ(all.bodyIouInfo.size(), 4u);
    // 201 is the first clock, and a later style needs a strictly smaller value to take a mark from
    // it. Reordering the requested styles could therefore change these expectations.
    EXPECT_EQ(all.meshMark.minOverlapType, 201);
    EXPECT_EQ(all.meshMark.minProtectedOverlapType, 201);
    EXPECT_EQ(all.meshMark.minCoverageType, 201);
    // Only the beginning of the line is matched, which leaves the measured numbers after it
    // unchecked.
    EXPECT_TRUE(clock_test::hasLineStartingWith("ClockMark name: calAllClockInfo: type: allMeshPoster, minIou: "));
    EXPECT_EQ(clock_test::countLines("calAllClockInfo, result: overlapInfo size: 4, iouInfo: 4, bodyIouInfo: 4"), 1u);
}

TEST_F(MeshPosterAllClockTest, CurrentLocationScoring) {
    struct Case {
        bool forced;
        std::vector<Point> cells;
        size_t candidates;  // of style 201
        int32_t coverageType;
    };
    // The grid has rows 0 to 4, so row 9 is outside it. The first two rows differ only in forced:
    // without it the cell is scored and leaves a coverage mark of style 201, with it the type
    // stays at its initial 0.
    const std::vector<Case> cases = {
        {false, {Point{0, 9, 0.0}}, 0, 201},                   // outside the grid: scored, never kept
        {true, {Point{0, 9, 0.0}}, 0, 0},                      // forced: nothing scored, initial marks
        {true, {Point{0, 0, 0.0}, Point{0, 3, 0.0}}, 2, 201},  // a second call adds its cell
    };
    for (const Case &c : cases) {
        auto data = posterRequest();
        data->forceChoose = c.forced;
        // One calculator serves all cells of a case, because it remembers the locations it was
        // given. Building it inside the inner loop would lose the first cell of the last case.
        TimeClockCalculationMeshPoster calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                                   data->pixelMapInfo);
        AllClockPositionInfo all;
        for (const Point &cell : c.cells) {
            // The result is overwritten on each call, so the two candidates expected in the last
            // case must both be in the result of the second call.
            all = calculation.calCurLocationAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get(), cell);
        }
        EXPECT_EQ(calculation.locations.size(), c.cells.size());
        // The lookup with at() would throw if the style were absent, so this also checks that a
        // style without candidates still has an entry.
        EXPECT_EQ(all.allInfo.at(201).allPositionInfo.size(), c.candidates) << c.forced;
        EXPECT_EQ(all.meshMark.minCoverageType, c.coverageType) << c.forced;
        // A filtered list gets no entry for a style that has nothing left, in contrast to allInfo.
        EXPECT_EQ(all.bodyIouInfo.empty(), c.candidates == 0);
    }
}

TEST_F(MeshPosterAllClockTest, NoGridWithoutSizes) {
    auto data = posterRequest();
    // The width must be zeroed before the calculator is built, since the sizes are handed to its
    // constructor. A single zero dimension is enough to leave it without a grid.
    data->pixelMapInfo = Point{0, 2720, 0.0};
    TimeClockCalculationMeshPoster calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                               data->pixelMapInfo);
    const AllClockPositionInfo all = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
    EXPECT_TRUE(all.allInfo.empty());
    EXPECT_EQ(all.meshMark.minCoverageType, 0);
    // The line is expected once although four posters are requested, so the missing grid is
    // reported per call and not per style.
    EXPECT_EQ(
        clock_test::countLines("TimeClockCalculationMeshPoster, calClockInfo without a clock grid: no candidates"), 1u);
}

TEST_F(MeshPosterAllClockTest, NoPosterStyles) {
    auto data = posterRequest({});
    TimeClockCalculationMeshPoster calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                               data->pixelMapInfo);
    const AllClockPositionInfo all = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
    EXPECT_TRUE(all.allInfo.empty());
    // The coverage mark starts at 100 and no poster lowers it. Unlike the case without a grid,
    // this run has valid sizes and still writes its summary line, with zero counts.
    EXPECT_EQ(all.meshMark.minCoverage, 100.0f);
    EXPECT_EQ(clock_test::countLines("calAllClockInfo, result: overlapInfo size: 0, iouInfo: 0, bodyIouInfo: 0"), 1u);
}

}  // namespace
