// The alignment phases of one variable clock attempt, on the worked request (device 1000 x 2000, the
// whole 1100 x 2200 photo, digit mask boxes 23 rows high starting at row 23 + 0.2325 y).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "platform/testing.h"

namespace {

using clock_test::countLines;
using clock_test::hasLineStartingWith;
using variable_fixture::baseClock;
using variable_fixture::baseRequest;
using variable_fixture::boxOf;
using variable_fixture::expectRect;

class VariablePhasesTest : public clock_test::ClockTest {};

// Takes the device size before the photo size, while calculatorOf below passes the photo size
// first. Both are Points, so a swap would compile and quietly scale the boxes wrongly. The request
// goes in by address, so the tests keep it alive as long as the calculation.
VariableTimeClockCalculation calculationOf(const AestheticCompositionData &data) {
    return VariableTimeClockCalculation(data.variableTimeInfo.areaRect, data.cropRect, data.deviceInfo,
                                        data.pixelMapInfo, &data);
}

VariableClockCalculator calculatorOf(const AestheticCompositionData &data) {
    return VariableClockCalculator(&data, VariableTimeRectParameter(data.cropRect, data.pixelMapInfo, data.deviceInfo));
}

// One row: hours, separator, minutes.
VariableClock horizontalClock() {
    VariableClock clock = baseClock(460);
    clock.separatorConf = clock_test::shownPart(420, 200, 20, 100);
    clock.minuteConf0 = clock_test::shownPart(450, 200, 150, 100);
    clock.minuteConf1 = clock_test::shownPart(610, 200, 150, 100);
    clock.zIndex = {2, 3, -1, -1, -1};
    return clock;
}

// adjustType carries the search direction from one call to the next. False means keep searching;
// true means the height search is over. The overlap is set by hand, so the mask plays no part:
// 0.05 is under the 0.07 limit and the digits grow from 100 to 110.
TEST_F(VariablePhasesTest, TheFirstHeightDirectionIsNeverReversed) {
    auto data = baseRequest(115);
    VariableTimeClockCalculation calculation = calculationOf(*data);
    const VariableClock source = baseClock();
    VarClockEachPositionInfo info(source);
    VarClockHeightAdjustType adjustType = VAR_CLOCK_HEIGHT_ADJUST_NONE;

    info.overlap = 0.05f;
    EXPECT_FALSE(calculation.adjustHeightUpdateMode(VAR_CLOCK_ALIGN_TOP, source, adjustType, info));
    EXPECT_EQ(adjustType, VAR_CLOCK_HEIGHT_ADJUST_EXTEND);
    EXPECT_EQ(info.clock.hourConf0.size.height, 110);
    EXPECT_TRUE(hasLineStartingWith("tryAdjustHeightToAdaptOverlap: overlap=0.050 <= 0.070, extending height"));

    // Too much overlap now, but compressing would reverse the direction: the height search ends in the band.
    const VariableClock taller = info.clock;
    info.overlap = 0.5f;
    // Cleared first, so that finding it true afterwards shows that this call set it.
    info.isOverlapDof = false;
    EXPECT_TRUE(calculation.adjustHeightUpdateMode(VAR_CLOCK_ALIGN_TOP, taller, adjustType, info));
    EXPECT_TRUE(info.isOverlapDof);
    EXPECT_EQ(info.clock.hourConf0.size.height, 110);
    EXPECT_EQ(countLines("Do adjustClockHeight"), 1u);

    VarClockAdjustMode mode = VAR_CLOCK_ADJUST_HEIGHT;
    calculation.checkSwitchToChangePadding(taller, mode, info);
    // With the height search over, the remaining adjustment is the gap between the rows. Its limit
    // follows the current digits, not the original ones: 110 / 3 gives 36 in whole numbers.
    EXPECT_EQ(mode, VAR_CLOCK_ADJUST_PADDING);
    // The gap between the rows holds no subject cell: a third of the digit height.
    EXPECT_EQ(info.clock.spaceRule.max, 36);
    EXPECT_EQ(countLines("checkSwitchToChangePadding: switch mode to ChangePaddingSpace"), 1u);
}

TEST_F(VariablePhasesTest, AOneRowClockThatCannotBeLayeredFinishesAtOnce) {
    auto data = baseRequest(-1);
    // Five of the 23 rows of every digit box are subject: overlap 5/23 on both layers.
    clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 87, 512, 5});
    // Each digit covers about a tenth of this head.
    data->metadata.humanMetadata.headRects = {Rect{100, 350, 700, 100}};
    data->variableTimeInfo.allVariableClockLayout = {horizontalClock()};
    VariableTimeClockCalculation calculation = calculationOf(*data);
    // The overlap 5/23 = 0.217 is already within 0.07 to 0.4, so height needs no change, but the
    // head blocks layering: a digit covers 150 x 50 = 7500 of its 70000, about 0.107. A one-row
    // clock has no gap to widen and no bottom phase, so the attempt ends in iteration 0.
    const AestheticTimeResult result =
        calculation.doAestheticClockAdjust(BalanceInfo{}, horizontalClock(), {Z_INDEX_MINUTES, Z_INDEX_HOURS});
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(countLines("checkSwitchToChangePadding: switch mode to Finish"), 1u);
    EXPECT_EQ(countLines("---------- CURRENT COMPUTE ITER = 0 FINISH  ----------"), 1u);
    EXPECT_EQ(countLines("Top align failed and no bottom align needed for clock type=460"), 1u);
    EXPECT_EQ(countLines("runBottomAlignmentPhase started, clock type=460"), 0u);
    EXPECT_EQ(countLines("Do adjustClockHeight"), 0u);
}

// When the first measurement already allows layering, the result must carry the clock exactly as
// it came in. The digit boxes are compared one by one, because a height or gap step taken before
// the check would shift them while status stayed 0.
TEST_F(VariablePhasesTest, ALayeredClockOnTheFirstIterationKeepsItsGeometry) {
    auto data = baseRequest(115);
    VariableTimeClockCalculation calculation = calculationOf(*data);
    const VariableClock clock = baseClock();
    const AestheticTimeResult result = calculation.doAestheticClockAdjust(BalanceInfo{}, clock, {Z_INDEX_ALL});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.zIndex, 1);
    EXPECT_TRUE(result.isDof);
    for (const auto &[actual, expected] : {std::pair{&result.variableClock.hourConf0, &clock.hourConf0},
                                           {&result.variableClock.hourConf1, &clock.hourConf1},
                                           {&result.variableClock.minuteConf0, &clock.minuteConf0},
                                           {&result.variableClock.minuteConf1, &clock.minuteConf1}}) {
        expectRect(boxOf(*actual), boxOf(*expected));
    }
    EXPECT_EQ(countLines("---------- CURRENT COMPUTE ITER = 0 SUCC ----------"), 1u);
    EXPECT_EQ(countLines("Clock adjustment succeeded with top align, clock type=450"), 1u);
}

TEST_F(VariablePhasesTest, AZeroHeightStepEndsAtTheIterationCap) {
    auto data = baseRequest(-1);
    VariableClock clock = baseClock();
    clock.hourConf0.size.height = 9;
    data->variableTimeInfo.allVariableClockLayout = {clock};
    // Derives the height rule from the digits and writes it into the request's clock, so the local
    // copy has to be read again afterwards. Digits 100 high grow by 10 a step; at 9 high the step
    // comes out as 0.
    AestheticVariableTimeUtils::checkUpdateVariableTimeInfo(data.get());
    clock = data->variableTimeInfo.allVariableClockLayout.front();
    ASSERT_EQ(clock.heightRule.step, 0);
    VariableTimeClockCalculation calculation = calculationOf(*data);
    AestheticTimeResult result;
    // With a step of 0 the height never changes and the overlap never improves, so nothing but the
    // cap ends the loop: iterations 0 to 399 run, and 400 never starts.
    EXPECT_FALSE(calculation.runTopAlignmentPhase(calculatorOf(*data), clock, {Z_INDEX_ALL}, result));
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(countLines("---------- CURRENT COMPUTE ITER = 399 END   ----------"), 1u);
    EXPECT_EQ(countLines("---------- CURRENT COMPUTE ITER = 400 START ----------"), 0u);
    EXPECT_EQ(countLines("---------- CURRENT COMPUTE ITER = unknown END   ----------"), 1u);
}

// A clock centred at 60 % of the screen height whose hour digits overlap the subject by 5/23.
struct LowClock {
    std::unique_ptr<AestheticCompositionData> data = baseRequest(-1);
    VariableClock clock = baseClock();

    // An hour box at y = 1100 starts near row 23 + 0.2325 x 1100 = 278 and is 23 rows high, so
    // subject rows 296 to 300 fill 5 of its rows. The minute boxes start near row 306 and stay
    // clear. The area is made as high as the screen to hold the lowered digits.
    LowClock() {
        clock.hourConf0.offset.y = 1100;
        clock.hourConf1.offset.y = 1100;
        clock.minuteConf0.offset.y = 1220;
        clock.minuteConf1.offset.y = 1220;
        data->variableTimeInfo.areaRect = Rect{0, 0, 1000, 2000};
        clock_test::fill(data->metadata.segInfo.smallMask, Rect{0, 296, 512, 5});
    }
};

// The overlap 0.217 would allow layering, but position counts as well: the clock spans 1100 to
// 1320, so its centre is 1210 and 1210 / 2000 = 0.605. The phase gives up at once and does not try
// another height.
TEST_F(VariablePhasesTest, TheBottomPhaseAcceptsNoLayeringBelowTheMiddle) {
    LowClock low;
    VariableTimeClockCalculation calculation = calculationOf(*low.data);
    AestheticTimeResult result;
    calculation.runBottomAlignmentPhase(calculatorOf(*low.data), low.clock, {Z_INDEX_ALL}, result);
    EXPECT_EQ(result.status, -1);
    EXPECT_TRUE(
        hasLineStartingWith("Bottom align info : iou=0.000, overlap=0.217, isDof=1, centerY=1210.000, "
                            "centerYRatio=0.605"));
    EXPECT_EQ(countLines("Bottom align: overlap in range [0.070, 0.400] but position not ideal, giving up"), 1u);
    EXPECT_EQ(countLines("Do adjustClockHeight"), 0u);
}

// The same low clock, but the head equals the digit's box, so the IOU is 1.0 against a limit of
// 0.05. That check comes ahead of the position check: the digits are compressed, and the giving-up
// message of the test above does not appear.
TEST_F(VariablePhasesTest, TheBottomPhaseCompressesDigitsThatCoverAHead) {
    LowClock low;
    // The hour digit's image box is (150, 1200, 150, 100): a head right under it.
    low.data->metadata.humanMetadata.headRects = {Rect{150, 1200, 150, 100}};
    VariableTimeClockCalculation calculation = calculationOf(*low.data);
    AestheticTimeResult result;
    calculation.runBottomAlignmentPhase(calculatorOf(*low.data), low.clock, {Z_INDEX_ALL}, result);
    EXPECT_GE(countLines("Bottom align: IOU=1.000 >= 0.050, compress height"), 1u);
    EXPECT_GE(countLines("Bottom align height compression succeeded"), 1u);
    EXPECT_EQ(countLines("Bottom align: overlap in range [0.070, 0.400] but position not ideal, giving up"), 0u);
}

TEST_F(VariablePhasesTest, HowFarTheGapMayGrow) {
    const VariableClock clock = baseClock();  // digits 100 high
    struct Case {
        float coverage;
        int32_t margin;
    };
    // Coverage up to and including two thirds allows a third of the digit height, 100 / 3 = 33;
    // above that the full 100 is allowed. A negative coverage also gets the full height.
    for (const Case &c : std::vector<Case>{{0.0f, 33}, {0.6666667f, 33}, {0.7f, 100}, {1.0f, 100}, {-0.1f, 100}}) {
        SCOPED_TRACE(c.coverage);
        EXPECT_EQ(VariableTimeClockCalculation::getMaxSpaceMarginByRule(clock, c.coverage), c.margin);
    }
}

TEST_F(VariablePhasesTest, TheGapRectangleAndTheCentreOfEachStyle) {
    VariableClock vertical = baseClock();
    // Hours span 200 to 300 and minutes start at 320, so the gap is 20 high, and 310 wide from x
    // 100 to 410. The centre is the middle of both rows: (200 + 420) / 2 = 310.
    expectRect(VariableTimeClockCalculation::getClockSpaceRect(vertical), Rect{100, 300, 310, 20});
    EXPECT_EQ(VariableTimeClockCalculation::getClockCenterY(vertical), 310);

    VariableClock mirror = baseClock(471);
    mirror.minuteConf0.offset.y = 200;
    mirror.minuteConf1.offset.y = 200;
    mirror.hourConf0.offset.y = 330;
    mirror.hourConf1.offset.y = 330;
    // Starts at the top of the minute row.
    expectRect(VariableTimeClockCalculation::getClockSpaceRect(mirror), Rect{100, 200, 310, 30});
    // Here the minutes are the upper row: (200 + 430) / 2 = 315.
    EXPECT_EQ(VariableTimeClockCalculation::getClockCenterY(mirror), 315);

    // A one-row clock has no gap between rows, so it gets an empty rectangle and centre 0, with a
    // log line. Callers must not read that 0 as a real position.
    const VariableClock horizontal = horizontalClock();
    expectRect(VariableTimeClockCalculation::getClockSpaceRect(horizontal), Rect{});
    EXPECT_EQ(VariableTimeClockCalculation::getClockCenterY(horizontal), 0);
    EXPECT_EQ(countLines("getClockCenterY: the center position of the unknown clock is calculated."), 1u);
    EXPECT_FALSE(isClockSupportBottomAlign(460));
    EXPECT_FALSE(isClockSupportAdjustPadding(460));
    EXPECT_TRUE(isClockSupportAdjustPadding(471));
}

TEST_F(VariablePhasesTest, TheCurrentGeometryIsLoggedOneLayoutALine) {
    VarClockEachPositionInfo info(horizontalClock());
    VariableTimeClockCalculation::printCurrentInfo(info);
    const std::vector<std::string> lines = clock_test::logTexts();
    // One heading plus five layouts. Names are padded to 16 characters and the numbers are
    // left-aligned in columns, so the separator's width 20 takes as much room as a digit's 150.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "CURRENT CLOCK POSITION INFO:");
    EXPECT_EQ(lines[1], "hour0           100   200   150   100  ");
    EXPECT_EQ(lines[5], "separatorConf   420   200   20    100  ");
}

}  // namespace
