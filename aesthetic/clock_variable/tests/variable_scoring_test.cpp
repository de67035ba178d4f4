// Scoring of one variable clock placement and its layer choice, on the worked request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "aesthetic/clock_variable/variable_clock_calculator.h"
#include "platform/testing.h"

namespace {

using clock_test::countLines;
using variable_fixture::baseClock;
using variable_fixture::baseRequest;

// These tests drive the calculator on a worked request: a request from baseRequest and a clock
// from baseClock go in, and a VarClockEachPositionInfo is filled with overlap, head and body
// measures, then with a layer and isDof. calSingleClock runs that whole path over a list of
// candidate layers. calClockPosInfo and calDofByZIndex are also called on their own, so that
// measuring and deciding can be checked apart. setSuccessResult then copies the outcome into an
// AestheticTimeResult. Several expectations count log lines, so a loop over cases has to clear the
// logs on each pass.
class VariableScoringTest : public clock_test::ClockTest {};

// Passes on the address of data, so the request must outlive the calculator; the tests hold it in
// a local for that reason.
VariableClockCalculator calculatorOf(const AestheticCompositionData &data) {
    return VariableClockCalculator(&data, VariableTimeRectParameter(data.cropRect, data.pixelMapInfo, data.deviceInfo));
}

// With the subject starting at mask row 115, it covers 5 of the 23 rows of the minute digits (rows
// 97 to 119), hence 5/23; from row 100 it covers 20, and from row 130 none. An overlap of 20/23 is
// refused normally but accepted when maxThrScene is set.
TEST_F(VariableScoringTest, SingleClockOnTheAllDigitsLayer) {
    struct Case {
        int32_t top;
        bool maxThrScene;
        bool isDof;
        float overlap;
    };
    const std::vector<Case> cases = {
        {115, false, true, 5.0f / 23.0f},
        {130, false, false, 0.0f},  // too little overlap for the layering; still the best layer
        {100, false, false, 20.0f / 23.0f},
        {100, true, true, 20.0f / 23.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + (c.maxThrScene ? " max" : ""));
        platform::testing::ClearLogs();
        auto data = baseRequest(c.top);
        const VariableClock clock = baseClock();
        VarClockEachPositionInfo info(clock);
        calculatorOf(*data).calSingleClock(clock, {Z_INDEX_ALL}, info, c.maxThrScene);
        EXPECT_EQ(info.zIndex, 1);
        EXPECT_EQ(info.isDof, c.isDof);
        EXPECT_FLOAT_EQ(info.overlap, c.overlap);
        EXPECT_EQ(info.iou, 0.0f);  // no heads
        // No body: the overlaps stand in for the body measures.
        EXPECT_FLOAT_EQ(info.bodyIou, c.overlap);
        EXPECT_FLOAT_EQ(info.iouOverlapInfo.bodyIouM0, info.iouOverlapInfo.overlapM0);
        // This line is logged once whether the layering is accepted or refused, so it shows which
        // measure decided, not the outcome.
        EXPECT_EQ(countLines("calDofByZIndex iou accept by subject iou"), 1u);
        EXPECT_EQ(countLines("body rect unavailable, iou updated by overlap"), 1u);
    }
}

// Neither candidate is in the clock's rule, so info keeps its starting values: layer 0, overlap
// and iou 1.0, no layering. A caller can tell from zIndex 0 that no layer was chosen.
TEST_F(VariableScoringTest, CandidatesTheRuleDoesNotAllowAreIgnored) {
    auto data = baseRequest(115);
    const VariableClock clock = baseClock();  // rule {1, -1, -1, -1, -1}
    VarClockEachPositionInfo info(clock);
    calculatorOf(*data).calSingleClock(clock, {Z_INDEX_MINUTES, Z_INDEX_HOURS}, info, false);
    EXPECT_EQ(info.zIndex, 0);
    EXPECT_EQ(info.overlap, 1.0f);
    EXPECT_EQ(info.iou, 1.0f);
    EXPECT_FALSE(info.isDof);
    EXPECT_EQ(countLines("ignore allowed zIndex 2 on 450"), 1u);
    EXPECT_EQ(countLines("ignore allowed zIndex 3 on 450"), 1u);
}

TEST_F(VariableScoringTest, TheFirstLayerThatAllowsTheLayeringWins) {
    auto data = baseRequest(-1);
    Mask &mask = data->metadata.segInfo.smallMask;
    // A digit spans 69 x 23 = 1587 mask cells, so 159 filled cells give 0.1002 and 318 give
    // 0.2004.
    clock_test::fillCells(mask, Rect{69, 69, 69, 23}, 159);  // h0 about 0.1
    clock_test::fillCells(mask, Rect{69, 97, 69, 23}, 318);  // m0 about 0.2
    // A head wholly under h0, one whose top row meets m0 (0.01 of it).
    data->metadata.humanMetadata.headRects = {Rect{150, 300, 150, 100}, Rect{150, 519, 150, 100}};
    VariableClock clock = baseClock();
    // Unused slots of the layer rule hold -1. The rule now allows both candidates passed below.
    clock.zIndex = {2, 3, -1, -1, -1};
    VarClockEachPositionInfo info(clock);
    calculatorOf(*data).calSingleClock(clock, {Z_INDEX_MINUTES, Z_INDEX_HOURS}, info, false);
    // The minutes layer comes first but is refused, so the hours layer is taken. For a layer, the
    // overlap is read from its own row and the head measure from the other row: layer 2 pairs m0's
    // 0.2 with h0's full head (1.0), layer 3 pairs h0's 0.1 with m0's 0.01.
    EXPECT_EQ(info.zIndex, 3);
    EXPECT_TRUE(info.isDof);
    EXPECT_FLOAT_EQ(info.overlap, 159.0f / 1587.0f);
    EXPECT_FLOAT_EQ(info.iou, 0.01f);
    EXPECT_TRUE(info.isIouOk);
    // Two lines, because the refused minutes candidate went through the decision as well.
    EXPECT_EQ(countLines("calDofByZIndex iou accept by headIOU"), 2u);
    EXPECT_TRUE(clock_test::hasLineStartingWith("calSingleClock info : clock=450 zIndex=2 overlap=0.200, iou=1.000"));

    // Only the minutes layer allowed: no layering, the best (only) layer is kept with its values.
    clock.zIndex = {2, -1, -1, -1, -1};
    VarClockEachPositionInfo only(clock);
    calculatorOf(*data).calSingleClock(clock, {Z_INDEX_MINUTES, Z_INDEX_HOURS}, only, false);
    EXPECT_EQ(only.zIndex, 2);
    EXPECT_FALSE(only.isDof);
    // The overlap alone would permit the layering; the head measure of 1.0 is what blocks it,
    // which is why isOverlapDof and isDof differ.
    EXPECT_TRUE(only.isOverlapDof);
    EXPECT_FLOAT_EQ(only.overlap, 318.0f / 1587.0f);
    EXPECT_EQ(only.iou, 1.0f);
}

TEST_F(VariableScoringTest, LayerDecisionBounds) {
    auto data = baseRequest();
    const VariableClockCalculator calculator = calculatorOf(*data);
    struct Case {
        ZIndex zIndex;
        float overlap;
        float iou;
        bool maxThrScene;
        bool isDof;
        const char *line;
    };
    const std::vector<Case> cases = {
        {Z_INDEX_MINUTES, 0.2f, 0.05f, false, true, "calDofByZIndex iou accept by headIOU"},
        {Z_INDEX_MINUTES, 0.2f, 0.0501f, false, false, "calDofByZIndex iou accept by headIOU"},
        {Z_INDEX_MINUTES, 0.07f, 0.0f, false, true, "calDofByZIndex iou accept by bodyIOU"},
        {Z_INDEX_MINUTES, 0.069f, 0.0f, false, false, "calDofByZIndex iou accept by bodyIOU"},
        {Z_INDEX_ALL, 0.4f, 0.9f, false, false, "calDofByZIndex iou accept by headIOU"},
        {Z_INDEX_ALL, 0.9f, 0.9f, true, true, "calDofByZIndex iou accept by headIOU"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.overlap);
        platform::testing::ClearLogs();
        VarClockEachPositionInfo info(baseClock());
        VarClockIouOverLapInfo &m = info.iouOverlapInfo;
        // All four digits get the same values, so the result does not depend on which row a layer
        // reads.
        m.overlapM0 = m.overlapH0 = m.overlapM1 = m.overlapH1 = c.overlap;
        m.iouM0 = m.iouH0 = m.iouM1 = m.iouH1 = c.iou;
        calculator.calDofByZIndex(info, c.zIndex, c.maxThrScene, false);
        EXPECT_EQ(info.isDof, c.isDof);
        EXPECT_EQ(countLines(c.line), 1u);
    }
    VarClockEachPositionInfo info(baseClock());
    // Preset to true so that a write would show: an unknown layer is logged and leaves isDof as it
    // was.
    info.isDof = true;
    calculator.calDofByZIndex(info, static_cast<ZIndex>(7), false, true);
    EXPECT_TRUE(info.isDof);
    EXPECT_EQ(countLines("VariableClockCalculator calSingleClock, unknown zIndex 7"), 1u);
}

TEST_F(VariableScoringTest, BodiesAreMeasuredOverTheWholeCrop) {
    // Crop coordinates are the clock's scaled by 1.1: x 100 becomes 110, y 200 becomes 220 and 150
    // x 100 becomes 165 x 110. The body below equals h0's box exactly, so h0 measures 1.0 and m0,
    // lower down, 0.0.
    auto data = baseRequest(115);
    // h0's device box on the whole crop is (110, 220, 165, 110).
    data->metadata.humanMetadata.humanRects = {Rect{110, 220, 165, 110}};
    const VariableClock clock = baseClock();
    VarClockEachPositionInfo info(clock);
    EXPECT_TRUE(calculatorOf(*data).calClockPosInfo(clock, info, false));
    EXPECT_EQ(info.iouOverlapInfo.bodyIouH0, 1.0f);
    EXPECT_EQ(info.iouOverlapInfo.bodyIouM0, 0.0f);
    EXPECT_EQ(countLines("body rect unavailable, iou updated by overlap"), 0u);

    data->metadata.humanMetadata.humanRects.clear();
    VarClockEachPositionInfo bare(clock);
    // The return value tells whether bodies were measured. Without any, the per-digit body fields
    // take the overlaps (5/23), but the combined bodyIou is still 0 after this step.
    EXPECT_FALSE(calculatorOf(*data).calClockPosInfo(clock, bare, false));
    EXPECT_EQ(bare.bodyIou, 0.0f);
    EXPECT_FLOAT_EQ(bare.iouOverlapInfo.bodyIouM1, 5.0f / 23.0f);
}

TEST_F(VariableScoringTest, SuccessResultCarriesTheClockNotACoordinate) {
    VariableClock clock = baseClock(471);
    clock.hourConf0.name = "h0";
    VarClockEachPositionInfo info(clock);
    info.zIndex = 3;
    info.isDof = true;
    AestheticTimeResult result;
    // Filled beforehand to prove that setSuccessResult leaves the coordinate alone; readers of a
    // variable clock result take the position from variableClock.
    result.coordinate = Point{7, 8, 0.5};
    setSuccessResult(info, result);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.timeType, 471);
    EXPECT_EQ(result.resultKind, kResultKindVariableClock);
    EXPECT_EQ(result.fontType, 20);
    EXPECT_EQ(result.zIndex, 3);
    EXPECT_TRUE(result.isDof);
    EXPECT_EQ(result.variableClock.hourConf0.name, "h0");
    EXPECT_EQ(result.variableClock.minuteConf1.offset.x, 260);
    EXPECT_EQ(result.coordinate.x, 7);
    EXPECT_EQ(result.coordinate.y, 8);

    // A type that is not a known style is reported as 450.
    info.clock.type = 999;
    setSuccessResult(info, result);
    EXPECT_EQ(result.timeType, 450);
}

}  // namespace
