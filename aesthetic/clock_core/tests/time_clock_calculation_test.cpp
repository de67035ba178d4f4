/*
 * Exercises the calculation for plain clocks, from the grid it derives out of the crop, screen and
 * picture sizes to the filtering and balancing of candidates. The first half builds a calculator
 * from a thin-screen request and reads its geometry or the result of calAllClockInfo, which scores
 * the cells of each clock and then filters them. The second half calls the static filters and
 * balance helpers on hand-made records, so limits, ties and lists can be checked without a
 * picture. Log lines serve as evidence where the returned data alone can't tell two paths apart.
 */
#include "aesthetic/clock_core/time_clock_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_core/tests/thin_request_fixture.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

using clock_test::countLines;
using thin_fixture::cell;
using thin_fixture::styleRecord;

class TimeClockCalculationTest : public clock_test::ClockTest {};

// Compares field by field, so a failure names the wrong edge or size and the remaining fields are
// still checked.
void expectRect(const Rect &actual, const Rect &expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

// Turns candidates into "x,y" strings, which compare in order and print readably on failure. The
// third coordinate value is dropped.
std::vector<std::string> cellsOf(const std::vector<EachClockEachPositionInfo> &candidates) {
    std::vector<std::string> cells;
    for (const auto &candidate : candidates) {
        cells.push_back(std::to_string(candidate.coord.x) + "," + std::to_string(candidate.coord.y));
    }
    return cells;
}

std::vector<std::string> cellsOf(const std::vector<Point> &points) {
    std::vector<std::string> cells;
    for (const auto &point : points) {
        cells.push_back(std::to_string(point.x) + "," + std::to_string(point.y));
    }
    return cells;
}

TEST_F(TimeClockCalculationTest, TheGridKeepsToTheCropShrunkAboutItsCentre) {
    auto data = thin_fixture::thinRequest(0);
    const TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                           data->pixelMapInfo);
    // The mask's inner rectangle is square although the picture is not, so a unit measures 38
    // across but only 17 down in the mask.
    expectRect(calculation.maskInnerRect, Rect{23, 23, 465, 465});
    EXPECT_EQ(calculation.maskParam.origin.x, 23);
    EXPECT_EQ(calculation.maskParam.origin.y, 23);
    EXPECT_EQ(calculation.maskParam.areaSize.width, 465);
    EXPECT_EQ(calculation.maskParam.areaSize.height, 179);
    EXPECT_EQ(calculation.maskParam.unitWidth, 38);
    EXPECT_EQ(calculation.maskParam.unitHeight, 17);
    // Sizes are cut to whole numbers and the rest is split evenly: 1260 / 1.1 gives 1145 and an
    // offset of (1260 - 1145) / 2 = 57, while 2720 / 1.1 gives 2472 and an offset of 124. The area
    // height 1050 becomes 954 and the unit 105 becomes 95.
    expectRect(calculation.imageParam.innerRect, Rect{57, 124, 1145, 2472});
    EXPECT_EQ(calculation.imageParam.origin.x, 57);
    EXPECT_EQ(calculation.imageParam.origin.y, 124);
    EXPECT_EQ(calculation.imageParam.areaSize.height, 954);
    EXPECT_EQ(calculation.imageParam.unitWidth, 95);
    EXPECT_EQ(calculation.imageParam.unitHeight, 95);
    // The working copy every clock calculation receives.
    EXPECT_EQ(data->timeInfo.timeMeshInfo.unitWidth, 105);
    EXPECT_EQ(data->timeInfo.timeMeshInfo.areaRect.height, 1050);
}

TEST_F(TimeClockCalculationTest, TheShrinkFactorIsOneStepBelowTheFloatNearestOneOverOnePointOne) {
    // 33 x 0.90909088 stays below 30; with the nearest float to 1 / 1.1 it would reach 30.
    auto data = thin_fixture::thinRequest(0);
    const TimeClockCalculation calculation(data->timeInfo, Rect{0, 0, 33, 66}, Point{33, 66, 0.0}, Point{33, 66, 0.0});
    // 33 is cut to 29 and 66 to 59, with offsets 4 / 2 = 2 and 7 / 2 = 3. A factor one float
    // larger would give 30 and 60, so the factor must not be replaced by a plain division by 1.1.
    expectRect(calculation.imageParam.innerRect, Rect{2, 3, 29, 59});
}

TEST_F(TimeClockCalculationTest, SizesBelowOneGiveNoCandidatesAndAnErrorLine) {
    struct Case {
        Point device;
        Point image;
        const char *line;
    } cases[] = {
        {{1260, 2720, 0.0},
         {0, 2720, 0.0},
         "TimeClockCalculation, no clock grid for image (0, 2720) and screen (1260, 2720)"},
        {{1260, 0, 0.0},
         {1260, 2720, 0.0},
         "TimeClockCalculation, no clock grid for image (1260, 2720) and screen (1260, 0)"},
        {{-5, 2720, 0.0},
         {1260, -1, 0.0},
         "TimeClockCalculation, no clock grid for image (1260, -1) and screen (-5, 2720)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // The second expected line is the same for all cases, so without clearing the log its
        // count would grow to 2 and 3.
        platform::testing::ClearLogs();
        auto data = thin_fixture::thinRequest(0);
        data->deviceInfo = c.device;
        data->pixelMapInfo = c.image;
        // The constructor takes the screen before the picture, while the log line names the
        // picture first.
        TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, c.device, c.image);
        const AllClockPositionInfo info =
            calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
        EXPECT_TRUE(info.allInfo.empty());
        EXPECT_TRUE(info.overlapInfo.empty());
        EXPECT_EQ(countLines(c.line), 1u);
        EXPECT_EQ(countLines("TimeClockCalculation, calAllClockInfo without a clock grid: no candidates"), 1u);
    }
}

TEST_F(TimeClockCalculationTest, EveryStyleOfTheThinRequestIsScoredAndPassesOnAnEmptyPicture) {
    auto data = thin_fixture::thinRequest(0);
    TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                     data->pixelMapInfo);
    const AllClockPositionInfo info = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
    EXPECT_EQ(info.allInfo.size(), 9u);
    EXPECT_EQ(info.overlapInfo.size(), 9u);
    EXPECT_EQ(info.iouInfo.size(), 9u);
    EXPECT_EQ(info.bodyIouInfo.size(), 9u);
    const EachClockAllPositionInfo &large = info.allInfo.at(16);
    // A 4 x 4 clock on 12 x 10 cells can start in 12 - 4 + 1 = 9 columns and 10 - 4 + 1 = 7 rows.
    // Only columns 0, 4 and 8 are tried, listed column by column; the outer ones use just the top
    // and bottom rows, the middle one also row 3.
    EXPECT_EQ(cellsOf(large.allPositionInfo),
              (std::vector<std::string>{"0,0", "0,6", "4,0", "4,3", "4,6", "8,0", "8,6"}));
    // The middle list holds the top and bottom cells of the middle column; the centre cell (4, 3)
    // is scored but not part of it.
    EXPECT_EQ(cellsOf(large.midLocations), (std::vector<std::string>{"4,0", "4,6"}));
    EXPECT_EQ(countLines("TimeClockCalculation, clock: 16 widthSize:9, heightSize:7, typeInfo: 4, 4"), 1u);
    EXPECT_EQ(countLines("calAllClockInfo, result: overlapInfo size: 9, iouInfo: 9, bodyIouInfo: 9"), 1u);
}

TEST_F(TimeClockCalculationTest, AnAreaBeyondTheCropCountsAsCoveredWhereItLeavesTheMask) {
    // Column 0 starts left of the mask and row 0 above it: read as they are, they would wrap into the
    // previous row or read before the mask.
    auto data = thin_fixture::thinRequest(1);
    data->timeInfo.areaRect.x = -200;
    data->timeInfo.areaRect.y = -200;
    Clock clock = thin_fixture::plainClock(11);
    // The only shown part is one unit in the clock's top left corner, so whether a cell leaves the
    // mask depends on where that corner falls.
    clock.hourConf0 = clock_test::shownPart(0, 0, 105, 105);
    data->timeInfo.clocks = {clock};
    TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                     data->pixelMapInfo);
    EXPECT_EQ(calculation.maskParam.origin.x, -51);
    EXPECT_EQ(calculation.maskParam.origin.y, -12);
    const AllClockPositionInfo info = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
    const auto &cells = info.allInfo.at(11).allPositionInfo;
    ASSERT_EQ(cells.size(), 7u);
    for (const auto &candidate : cells) {
        SCOPED_TRACE(std::to_string(candidate.coord.x) + "," + std::to_string(candidate.coord.y));
        // Row 0 starts at -12 in the mask and a unit is 17 high there, so the part is only partly
        // above the mask at (4, 0), yet it counts as fully covered.
        const bool outside = candidate.coord.x == 0 || candidate.coord.y == 0;
        EXPECT_FLOAT_EQ(candidate.overlap, outside ? 1.0f : 0.0f);
    }
    // The four cells with overlap 1.0 exceed the limit of 0.4 and drop out, which leaves three of
    // the seven.
    EXPECT_EQ(cellsOf(info.overlapInfo.at(11).allPositionInfo), (std::vector<std::string>{"4,4", "4,8", "8,8"}));
}

TEST_F(TimeClockCalculationTest, TwoClocksOfOneStyleKeepTheFirstButBothMark) {
    auto data = thin_fixture::thinRequest(0);
    // The first clock's only part covers the whole clock and a head covers the picture.
    Clock covered = thin_fixture::plainClock(11);
    // 420 x 210 is the full 4 x 2 span at 105 per unit, so with the head over the whole picture
    // each cell of this clock has iou 1.
    covered.hourConf0 = clock_test::shownPart(0, 0, 420, 210);
    data->timeInfo.clocks = {covered, thin_fixture::plainClock(11)};
    data->metadata.humanMetadata.headRects = {Rect{0, 0, 1260, 2720}};
    TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                     data->pixelMapInfo);
    const AllClockPositionInfo info = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
    ASSERT_EQ(info.allInfo.size(), 1u);
    EXPECT_FLOAT_EQ(info.allInfo.at(11).allPositionInfo.front().iou, 1.0f);
    EXPECT_FLOAT_EQ(info.allInfo.at(11).clockMark.minIou, 1.0f);
    // The second clock shows no part and scores 0. It lowers the mark over all styles, but the
    // stored record and its own mark remain those of the first clock.
    EXPECT_FLOAT_EQ(info.clockMark.minIou, 0.0f);
    EXPECT_EQ(info.clockMark.minIouType, 11);
    // The filtered list follows the stored first record, whose cells all exceed 0.05. The second
    // clock's free cells do not bring the style back.
    EXPECT_TRUE(info.iouInfo.empty());
}

TEST_F(TimeClockCalculationTest, NoClocksNoCandidates) {
    auto data = thin_fixture::thinRequest(0);
    data->timeInfo.clocks.clear();
    TimeClockCalculation calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                     data->pixelMapInfo);
    const AllClockPositionInfo info = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data.get());
    EXPECT_TRUE(info.allInfo.empty());
    // 100 is the starting value of the coverage mark, which no clock has lowered.
    EXPECT_FLOAT_EQ(info.clockMark.minCoverage, 100.0f);
    EXPECT_EQ(countLines("calAllClockInfo, result: overlapInfo size: 0, iouInfo: 0, bodyIouInfo: 0"), 1u);
}

TEST_F(TimeClockCalculationTest, FilterThresholdsAreInclusive) {
    const float above04 = std::nextafter(0.4f, 1.0f);
    const float above005 = std::nextafter(0.05f, 1.0f);
    const float above08 = std::nextafter(0.8f, 1.0f);
    const float above03 = std::nextafter(0.3f, 1.0f);
    // Rows 2 to 4 each push one measure a single float past its limit. Overlap matters to the
    // overlap filter alone and bodyIou to the body filter alone, but an iou above 0.05 is refused
    // by all three. In the last three rows overlap 0.6 fails the normal layout: style 14 is still
    // accepted if its flipped values are within 0.5 and 0.8, while style 12 with the same values
    // is not.
    struct Case {
        int32_t style;
        float overlap, iou, flipOverlap, flipIou, bodyIou;
        bool overlapPasses, iouPasses, bodyPasses;
    } cases[] = {
        {11, 0.4f, 0.05f, 1.0f, 1.0f, 0.3f, true, true, true},
        {11, above04, 0.05f, 1.0f, 1.0f, 0.3f, false, true, true},
        {11, 0.4f, above005, 1.0f, 1.0f, 0.3f, false, false, false},
        {11, 0.0f, 0.0f, 1.0f, 1.0f, above03, true, true, false},
        {14, 0.6f, 0.5f, 0.5f, 0.8f, 0.0f, true, false, false},
        {14, 0.6f, 0.0f, 0.5f, above08, 0.0f, false, true, true},
        {12, 0.6f, 0.0f, 0.5f, 0.8f, 0.0f, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " " + std::to_string(c.overlap));
        EachClockEachPositionInfo candidate = cell(c.style, 4, 0, c.overlap);
        candidate.iou = c.iou;
        candidate.flipOverlap = c.flipOverlap;
        candidate.flipIou = c.flipIou;
        candidate.bodyIou = c.bodyIou;
        const EachClockAllPositionInfo in = styleRecord(9, 9, {candidate});
        EachClockAllPositionInfo overlap;
        EachClockAllPositionInfo iou;
        EachClockAllPositionInfo body;
        TimeClockCalculation::filterOverlapClockInfo(in, overlap, BalanceInfo(), 0, false);
        TimeClockCalculation::filterIouClockInfo(in, iou, BalanceInfo(), 0, false);
        TimeClockCalculation::filterBodyIouClockInfo(in, body, BalanceInfo(), 0, false);
        EXPECT_EQ(overlap.allPositionInfo.size(), c.overlapPasses ? 1u : 0u);
        EXPECT_EQ(iou.allPositionInfo.size(), c.iouPasses ? 1u : 0u);
        EXPECT_EQ(body.allPositionInfo.size(), c.bodyPasses ? 1u : 0u);
        if (c.overlapPasses) {
            // The mark takes the normal overlap even when the flipped layout let the cell pass:
            // 0.6 for style 14, not 0.5.
            EXPECT_FLOAT_EQ(overlap.clockMark.minOverlap, c.overlap);
        }
    }
    // Both style-14 cells are tried on their flipped layout; the one a float above 0.8 prints the same.
    EXPECT_EQ(countLines("filterOverlapClockInfo, flip clock: 14, position: (4, 0), flipOverlap:0.500000, flipIou: "
                         "0.800000"),
              2u);
    // Only one of the two style-14 rows passes the overlap filter, and this line appears once.
    EXPECT_EQ(countLines("AestheticTimeClockCalculation, balance overlap clockInfo, clockType: 14"), 1u);
}

TEST_F(TimeClockCalculationTest, BottomCellsAreTakenOverForAnimalsOrWhenAsked) {
    const EachClockAllPositionInfo in = styleRecord(9, 7, {cell(11, 0, 0)});
    struct Case {
        int32_t imageType;
        bool keepBottom;
        size_t bottomCells;
    } cases[] = {{0, false, 0}, {1, false, 3}, {2, false, 3}, {3, false, 0}, {0, true, 3}};
    for (const Case &c : cases) {
        EachClockAllPositionInfo out;
        TimeClockCalculation::filterIouClockInfo(in, out, BalanceInfo(), c.imageType, c.keepBottom);
        EXPECT_EQ(out.bottomLocations.size(), c.bottomCells) << c.imageType;
        // The lists come from the grid of the input record and not from its candidates: a single
        // cell still yields three top cells.
        EXPECT_EQ(out.topLocations.size(), 3u);
        EXPECT_EQ(out.midLocations.size(), 2u);
    }
}

TEST_F(TimeClockCalculationTest, AOneRowGridUnderATopBalance) {
    // Top and bottom rows coincide: an animal's record has both lists and loses nothing, a person's
    // lacks the bottom list and would lose every cell, so it keeps them all.
    const EachClockAllPositionInfo in = styleRecord(9, 1, {cell(11, 0, 0), cell(11, 4, 0), cell(11, 8, 0)});
    BalanceInfo top;
    top.position = POSITION_CENTER_TOP;
    EachClockAllPositionInfo animal;
    TimeClockCalculation::filterIouClockInfo(in, animal, top, IMAGE_TYPE_ANIMAL, false);
    EXPECT_EQ(animal.allPositionInfo.size(), 3u);
    EXPECT_EQ(countLines("AestheticTimeClockCalculation, after balanceClockInfo - total:3(0,0),(4,0),(8,0)"), 1u);
    // Both image types end with three cells, so the size can't show how they were kept. This count
    // proves that the animal's record got there without the fallback, which the person's record
    // needs.
    EXPECT_EQ(countLines("AestheticTimeClockCalculation, use default clockInfo without balance"), 0u);
    EachClockAllPositionInfo person;
    TimeClockCalculation::filterIouClockInfo(in, person, top, IMAGE_TYPE_HUMAN, false);
    EXPECT_EQ(person.allPositionInfo.size(), 3u);
    EXPECT_EQ(countLines("AestheticTimeClockCalculation, use default clockInfo without balance"), 1u);
}

TEST_F(TimeClockCalculationTest, BalanceDropsTheCellsOnTheSubjectsSide) {
    // styleRecord fills the bottom list itself, so the balance has something to exclude here
    // whatever the image type.
    EachClockAllPositionInfo info = styleRecord(9, 9, {cell(11, 0, 0), cell(11, 4, 8)});
    BalanceInfo bottom;
    bottom.position = POSITION_CENTER_BOTTOM;
    TimeClockCalculation::balanceClockInfo(bottom, info);
    EXPECT_EQ(cellsOf(info.allPositionInfo), (std::vector<std::string>{"0,0"}));
    EXPECT_EQ(countLines("AestheticTimeClockCalculation, before balanceClockInfo - total:2(0,0),(4,8)"), 1u);
    EXPECT_EQ(countLines("AestheticTimeClockCalculation, after balanceClockInfo - total:1(0,0)"), 1u);

    // A default balance yields no exclusion lists, and the record stays as it was.
    EachClockAllPositionInfo centred = styleRecord(9, 9, {cell(11, 0, 0)});
    TimeClockCalculation::balanceClockInfo(BalanceInfo(), centred);
    EXPECT_EQ(centred.allPositionInfo.size(), 1u);
    EXPECT_EQ(countLines("AestheticTimeClockCalculation, balanceClockInfo excludePositionLists empty"), 1u);

    // A record without candidates ends with its own log line, even though the balance would
    // exclude the bottom row.
    EachClockAllPositionInfo empty = styleRecord(9, 9, {});
    TimeClockCalculation::balanceClockInfo(bottom, empty);
    EXPECT_EQ(countLines("AestheticTimeClockCalculation, balanceClockInfo clockInfo allPositionInfo empty"), 1u);
}

TEST_F(TimeClockCalculationTest, ExclusionListsByBalancePosition) {
    const EachClockAllPositionInfo info = styleRecord(9, 9, {});
    using Lists = std::vector<std::vector<std::string>>;
    const std::vector<std::string> top{"0,0", "4,0", "8,0"};
    const std::vector<std::string> bottom{"0,8", "4,8", "8,8"};
    // The side lists hold only the two corners, as the outer columns have no middle row to try.
    const std::vector<std::string> left{"0,0", "0,8"};
    const std::vector<std::string> right{"8,0", "8,8"};
    // The index is the balance position. Diagonal positions return two separate lists, so a corner
    // such as (0, 0) appears in both top and left for position 5. The table must keep one entry
    // for each position the loop visits.
    const Lists expected[] = {
        {}, {top}, {bottom}, {left}, {right}, {top, left}, {top, right}, {bottom, left}, {bottom, right}, {},
    };
    for (int32_t position = 0; position <= 9; ++position) {
        BalanceInfo balance;
        balance.position = position;
        Lists actual;
        for (const auto &list : TimeClockCalculation::getExcludePositionLists(balance, info)) {
            actual.push_back(cellsOf(list));
        }
        EXPECT_EQ(actual, expected[position]) << position;
    }
    // Positions 0 and 9 both return no lists, but 9 is reported as unknown.
    EXPECT_EQ(countLines("AestheticTimeClockCalculation, unknown balance position: 9"), 1u);
}

TEST_F(TimeClockCalculationTest, CleanedListsKeepOrderAndRepeats) {
    const std::vector<Point> list{{1, 1, 0.0}, {2, 2, 0.0}, {1, 1, 0.5}, {3, 1, 0.0}};
    // Points match on x and y alone: (3, 1) is removed although the third values are 0.0 and 9.0.
    // Both (1, 1) entries survive, and the empty exclusion list in between changes nothing.
    EXPECT_EQ(cellsOf(TimeClockCalculation::createCleanedPositionList(list, {{{2, 2, 0.0}}, {}, {{3, 1, 9.0}}})),
              (std::vector<std::string>{"1,1", "1,1"}));
    EXPECT_TRUE(TimeClockCalculation::createCleanedPositionList({}, {{{2, 2, 0.0}}}).empty());
}

TEST_F(TimeClockCalculationTest, AFilterMayRunInPlace) {
    EachClockEachPositionInfo covered = cell(11, 4, 0);
    covered.iou = 0.5f;
    EachClockAllPositionInfo info = styleRecord(9, 9, {cell(11, 0, 0), covered, cell(11, 8, 8)});
    // Input and output are the same record, so the filter has to finish reading the candidates
    // before it replaces them.
    TimeClockCalculation::filterIouClockInfo(info, info, BalanceInfo(), 0, false);
    EXPECT_EQ(cellsOf(info.allPositionInfo), (std::vector<std::string>{"0,0", "8,8"}));
    // With type 0 and no flag a fresh output would have no bottom list; here the record keeps the
    // one it already had.
    EXPECT_EQ(info.bottomLocations.size(), 3u);
}

TEST_F(TimeClockCalculationTest, TheFlipThresholdStartsAtHalf) {
    // This limit is read through load(), unlike the four below. A test that stores another value
    // has to put 0.5 back, or this check and the style-14 rows above would depend on the test
    // order.
    EXPECT_FLOAT_EQ(TimeClockCalculation::overlapFlipThreshold.load(), 0.5f);
    EXPECT_FLOAT_EQ(TimeClockCalculation::overlapThreshold, 0.4f);
    EXPECT_FLOAT_EQ(TimeClockCalculation::iouThreshold, 0.05f);
    EXPECT_FLOAT_EQ(TimeClockCalculation::iouFlipThreshold, 0.8f);
    EXPECT_FLOAT_EQ(TimeClockCalculation::bodyThreshold, 0.3f);
}

}  // namespace
