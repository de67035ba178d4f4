// Which variable clocks an attempt takes and in which order, on the worked request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "platform/testing.h"

namespace {

using clock_test::countLines;
using clock_test::hasLineStartingWith;
using variable_fixture::baseClock;
using variable_fixture::baseRequest;

// These tests follow the choice of clocks, from the request's allVariableClockLayout through
// filtering by layer, style and subject position to the attempts themselves. Most use
// baseRequest(-1), where no placement succeeds, so the status is -1 and the evidence lies in the
// log: which rule was entered and how often a style was attempted. The static helpers are called
// directly on lists of clocks. Changes to the request are made before calculationOf builds the
// calculation from it.
class VariableSelectionTest : public clock_test::ClockTest {};

// The area is passed separately as well as inside data, so a test that wants another area sets it
// in the request first. The request must outlive the calculation, which is given its address.
VariableTimeClockCalculation calculationOf(const AestheticCompositionData &data) {
    return VariableTimeClockCalculation(data.variableTimeInfo.areaRect, data.cropRect, data.deviceInfo,
                                        data.pixelMapInfo, &data);
}

// Builds a base clock whose rule allows just the given layers, written from the first slot on with
// -1 in the rest. The rule has five slots, so pass at most five layers; an empty list gives a
// clock that allows none.
VariableClock clockAllowing(int32_t type, std::vector<int32_t> layers) {
    VariableClock clock = baseClock(type);
    clock.zIndex = {-1, -1, -1, -1, -1};
    for (size_t i = 0; i < layers.size(); ++i) {
        clock.zIndex[i] = layers[i];
    }
    return clock;
}

// Counts attempts by their log line, in which both numbers are the same for the styles used here.
// The count runs since the last ClearLogs.
size_t attemptsOf(int32_t type) {
    return countLines("Attempting clock adjustment, clockType=" + std::to_string(type) +
                      ", clockTypeEnum=" + std::to_string(type));
}

TEST_F(VariableSelectionTest, TheMirrorStyleFacingTheSubjectIsDropped) {
    auto data = baseRequest(-1);  // nothing fits: every clock in the list is attempted
    data->variableTimeInfo.allVariableClockLayout = {clockAllowing(470, {2}), clockAllowing(471, {3})};
    BalanceInfo balance;
    // With the balance position on the left, 470 stays and 471 goes; on the right it is the other
    // way round.
    balance.position = POSITION_LEFT_MIDDLE;
    const AestheticTimeResult result = calculationOf(*data).calClockInfo(balance);
    // Status -1 covers two outcomes, no matching style and no successful attempt. The log lines
    // below tell them apart.
    EXPECT_EQ(result.status, -1);
    EXPECT_EQ(countLines("selectZLayerMirrorStyleClock remove clock 471"), 1u);
    EXPECT_EQ(attemptsOf(470), 1u);
    EXPECT_EQ(attemptsOf(471), 0u);
    EXPECT_EQ(countLines("fill 3 layers clocks after balance size 1"), 1u);
    // Phase 1 found clocks: not the "no style" failure.
    EXPECT_EQ(countLines("calClockInfo: no clock style found, returning failure status=-1"), 0u);

    // A copy, because selectZLayerMirrorStyleClock removes entries from the list it is given. The
    // next lookup takes a fresh copy for the same reason.
    std::vector<VariableClock> clocks = data->variableTimeInfo.allVariableClockLayout;
    balance.position = POSITION_RIGHT_MIDDLE;
    VariableTimeClockCalculation::selectZLayerMirrorStyleClock(clocks, balance);
    ASSERT_EQ(clocks.size(), 1u);
    EXPECT_EQ(clocks[0].type, 471);
    std::vector<VariableClock> all = data->variableTimeInfo.allVariableClockLayout;
    EXPECT_EQ(VariableTimeClockCalculation::getZLayerVariableClock(all, balance)->type, 471);
    balance.position = POSITION_CENTER;
    // A centred position favours neither mirror style, so the result is empty and callers must
    // check it before use.
    EXPECT_FALSE(VariableTimeClockCalculation::getZLayerVariableClock(all, balance).has_value());
}

TEST_F(VariableSelectionTest, NoClockOfAnyWantedLayer) {
    auto data = baseRequest(115);
    // The subject at row 115 would leave room for a clock, but this one allows no layer, so the
    // search ends before any attempt.
    data->variableTimeInfo.allVariableClockLayout = {clockAllowing(450, {})};
    BalanceInfo balance;
    EXPECT_EQ(calculationOf(*data).calClockInfo(balance).status, -1);
    EXPECT_EQ(countLines("calClockInfo: no clock style found, returning failure status=-1"), 1u);
}

// The first clock of a style wins: out[0] keeps x 100, not the 7 of the second 450 clock. The
// layer may stand in any slot of the rule, as with 460, which lists layer 1 second. The return
// value says whether this call added something, not whether out holds clocks.
TEST_F(VariableSelectionTest, OneClockPerStyleAndWantedLayer) {
    VariableClock first = clockAllowing(450, {1});
    VariableClock second = clockAllowing(450, {1});
    second.hourConf0.offset.x = 7;
    const VariableClock horizontal = clockAllowing(460, {3, 1});
    std::vector<VariableClock> out;
    EXPECT_TRUE(VariableTimeClockCalculation::fillClocksByZIndex({first, second, horizontal}, {Z_INDEX_ALL}, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].hourConf0.offset.x, 100);
    EXPECT_EQ(out[1].type, 460);
    // Appends; a style already listed is not added again.
    EXPECT_FALSE(VariableTimeClockCalculation::fillClocksByZIndex({second}, {Z_INDEX_ALL}, out));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_FALSE(VariableTimeClockCalculation::fillClocksByZIndex({first}, {Z_INDEX_HOURS}, out));
}

// Both clocks allow layer 1, so the hash alone decides. Its last decimal digit is what counts: 2
// selects 450 and 3 selects 460. Read as a signed number, 0xFFFFFFFD would be -3 with remainder
// -3, which is below the boundary.
TEST_F(VariableSelectionTest, TheHashPicksTheBottomSubjectStyle) {
    struct Case {
        uint32_t hash;
        int32_t tried;
        const char *line;
    };
    const std::vector<Case> cases = {
        {12, 450, "{calBottomSubject():"},
        {13, 460, "{calBottomSubject():"},
        {0xFFFFFFFDu, 460, "{calBottomSubject():"},  // 4294967293 % 10 = 3: the hash is unsigned
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hash);
        platform::testing::ClearLogs();
        auto data = baseRequest(-1);
        data->variableTimeInfo.allVariableClockLayout = {clockAllowing(450, {1}), clockAllowing(460, {1})};
        EXPECT_EQ(calculationOf(*data).calBottomSubject(c.hash, BalanceInfo{}).status, -1);
        EXPECT_EQ(attemptsOf(c.tried), 1u);
        // The style not picked is not tried as a fallback, even though the picked one failed.
        EXPECT_EQ(attemptsOf(c.tried == 450 ? 460 : 450), 0u);
        EXPECT_TRUE(hasLineStartingWith(c.line));
    }
}

TEST_F(VariableSelectionTest, SidewaysMovesToTheAreaEdges) {
    auto data = baseRequest();
    // The area runs from x 100 to x 900, so its left edge is not 0 and a shift that ignored the
    // offset would show.
    data->variableTimeInfo.areaRect = Rect{100, 0, 800, 1000};
    VariableTimeClockCalculation calculation = calculationOf(*data);
    VariableClock clock = baseClock();
    // Left column to x 120; the right column follows at 280, which keeps the 160 between columns.
    for (ClockLayout *layout : {&clock.hourConf0, &clock.minuteConf0}) {
        layout->offset.x = 120;
    }
    clock.hourConf1.offset.x = 280;
    clock.minuteConf1.offset.x = 280;
    clock.separatorConf = clock_test::shownPart(50, 0, 10, 10);  // not part of a 450 clock's extent
    clock.separatorConf.isShow = false;
    // The leftmost digit at 120 has to reach 100, so all four digits shift by -20. Had the
    // separator at 50 counted, the shift would have been +50.
    calculation.moveClockToAreaRectLeft(clock);
    EXPECT_EQ(clock.hourConf0.offset.x, 100);
    EXPECT_EQ(clock.hourConf1.offset.x, 260);
    EXPECT_EQ(clock.minuteConf0.offset.x, 100);
    EXPECT_EQ(clock.minuteConf1.offset.x, 260);
    EXPECT_EQ(clock.separatorConf.offset.x, 50);
    EXPECT_TRUE(hasLineStartingWith("{moveClockToAreaRectLeft():"));
    // Cleared so that the missing line below speaks for the second call, which has nothing to
    // move.
    platform::testing::ClearLogs();
    calculation.moveClockToAreaRectLeft(clock);  // already there
    EXPECT_FALSE(hasLineStartingWith("{moveClockToAreaRectLeft():"));

    // The right edge is 260 + 150 = 410, so the shift is 900 - 410 = 490: 100 becomes 590 and 260
    // becomes 750.
    calculation.moveClockToAreaRectRight(clock);  // rightmost edge 410 onto 900
    EXPECT_EQ(clock.hourConf0.offset.x, 590);
    EXPECT_EQ(clock.minuteConf1.offset.x, 750);
    EXPECT_EQ(clock.separatorConf.offset.x, 50);

    // The separator of the one-row style moves with the digits, shown or not.
    VariableClock horizontal = clock;
    horizontal.type = 460;
    // For 460 the hidden separator at 50 is the leftmost part, so the shift is +50 and the digits
    // go from 590 to 640, further from the left edge.
    calculation.moveClockToAreaRectLeft(horizontal);
    EXPECT_EQ(horizontal.separatorConf.offset.x, 100);
    EXPECT_EQ(horizontal.hourConf0.offset.x, 640);
}

TEST_F(VariableSelectionTest, ASmallCentredSubjectWithoutSideKeepsTheFirstRule) {
    auto data = baseRequest(-1);  // only a 450 clock: rule 1 has nothing to try
    BalanceInfo balance;
    // A horizontal position of 1 means the centre and leads to rule 1. That rule finds no style it
    // can use, and the search does not go on to rule 2.
    balance.xPosition = 1;
    const AestheticTimeResult result = calculationOf(*data).calSmallCenterSubject(balance);
    EXPECT_EQ(result.status, -1);
    EXPECT_TRUE(hasLineStartingWith("{calClockInfoForMultiRule1():"));
    EXPECT_FALSE(hasLineStartingWith("{calClockInfoForMultiRule2():"));
    EXPECT_EQ(attemptsOf(450), 0u);

    platform::testing::ClearLogs();
    balance.xPosition = 0;  // subject on the left: rule 2 with the clock on the right
    calculationOf(*data).calSmallCenterSubject(balance);
    EXPECT_TRUE(hasLineStartingWith("{calClockInfoForMultiRule2():"));
    EXPECT_EQ(attemptsOf(450), 1u);
}

TEST_F(VariableSelectionTest, ByPriorityTriesTheFirstLayerListForEveryGroup) {
    auto data = baseRequest(115);
    data->variableTimeInfo.allVariableClockLayout = {clockAllowing(450, {1}), clockAllowing(470, {2})};
    BalanceInfo balance;
    // Two style groups share one layer list. The first group already yields the 450 clock on layer
    // 1, so the second group, with 470, is not reached.
    const AestheticTimeResult result = calculationOf(*data).calClockInfoByPriority(
        balance, {{VAR_TIME_HORIZONTAL, VAR_TIME_VERTICAL}, {VAR_TIME_LAYER_VERTICAL}}, {{Z_INDEX_ALL}});
    EXPECT_TRUE(hasLineStartingWith("{calClockInfoByPriority():"));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.variableClock.type, 450);
    EXPECT_EQ(result.zIndex, 1);
    EXPECT_EQ(attemptsOf(470), 0u);

    platform::testing::ClearLogs();
    // Without any layer list there is nothing to combine with the styles, so the call fails before
    // an attempt.
    EXPECT_EQ(calculationOf(*data).calClockInfoByPriority(balance, {{VAR_TIME_VERTICAL}}, {}).status, -1);
    EXPECT_EQ(attemptsOf(450), 0u);
}

TEST_F(VariableSelectionTest, TheDefaultSubjectFallsBackToTheOneRowStyle) {
    auto data = baseRequest(-1);
    data->variableTimeInfo.allVariableClockLayout = {clockAllowing(450, {1}), clockAllowing(460, {1})};
    BalanceInfo balance;
    // 2 places the subject on the right.
    balance.xPosition = 2;
    const AestheticTimeResult result = calculationOf(*data).calDefaultSubject(balance);
    EXPECT_EQ(result.status, -1);
    // Centred, then aligned left away from the subject: each try ends with the one-row clock.
    EXPECT_EQ(attemptsOf(450), 2u);
    EXPECT_EQ(attemptsOf(460), 2u);
    EXPECT_TRUE(hasLineStartingWith("{calDefaultSubjectWithAlign():"));
}

}  // namespace
