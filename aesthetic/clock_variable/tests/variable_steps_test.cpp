// Height and spacing steps of the variable clock, each from a source clock into a target clock, inside a
// clock area whose bottom is at 1000 unless a case says otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "platform/testing.h"

namespace {

using clock_test::countLines;
using variable_fixture::baseClock;
using variable_fixture::baseRequest;
using variable_fixture::boxOf;
using variable_fixture::expectRect;

// These tests check single steps that adjust a variable clock: growing or shrinking the digits by
// 10, changing the gap between rows by 4, and fitting the clock to the area bottom. The adjusting
// calls read the source clock and write the target, returning false when a limit refuses the step,
// in which case the target keeps its former geometry. A true result does not prove a change, since
// some combinations of style and alignment are accepted without doing anything. The base clock has
// digits of 150 x 100, hours at y 200 and minutes at y 320, so the gap is 20. The fixture owns the
// request whose address the calculation receives, so it lives through the test.
class VariableStepsTest : public clock_test::ClockTest {
protected:
    std::unique_ptr<AestheticCompositionData> data = baseRequest();

    VariableTimeClockCalculation calculation(Rect area = Rect{0, 0, 1000, 1000}) {
        return VariableTimeClockCalculation(area, data->cropRect, data->deviceInfo, data->pixelMapInfo, data.get());
    }
};

// Minutes above hours.
VariableClock mirrorClock() {
    // Swaps just the y offsets; the columns stay at x 100 and 260. The minutes end at 300 and the
    // hours start at 320, so the gap is 20 as in the base clock.
    VariableClock clock = baseClock(471);
    clock.minuteConf0.offset.y = 200;
    clock.minuteConf1.offset.y = 200;
    clock.hourConf0.offset.y = 320;
    clock.hourConf1.offset.y = 320;
    return clock;
}

// Compares position and size of the four digits and the separator. Rules and type are not
// compared.
void expectSameGeometry(const VariableClock &actual, const VariableClock &expected) {
    expectRect(boxOf(actual.hourConf0), boxOf(expected.hourConf0));
    expectRect(boxOf(actual.hourConf1), boxOf(expected.hourConf1));
    expectRect(boxOf(actual.minuteConf0), boxOf(expected.minuteConf0));
    expectRect(boxOf(actual.minuteConf1), boxOf(expected.minuteConf1));
    expectRect(boxOf(actual.separatorConf), boxOf(expected.separatorConf));
}

TEST_F(VariableStepsTest, ExtendToTheMaximumHeight) {
    auto calc = calculation();
    VariableClock source = baseClock();
    // The full step would reach 110, so it is cut to 105. With the top fixed, the hours stay at
    // 200 and the minutes start at 200 + 105 + 20 = 325.
    source.heightRule.max = 105;
    VariableClock top = source;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, true, source, top));
    EXPECT_EQ(countLines("Text height finally adjust."), 1u);
    EXPECT_EQ(clock_test::logTexts(LOG_WARN).size(), 1u);
    expectRect(boxOf(top.hourConf0), Rect{100, 200, 150, 105});
    expectRect(boxOf(top.hourConf1), Rect{260, 200, 150, 105});
    expectRect(boxOf(top.minuteConf0), Rect{100, 325, 150, 105});  // the gap stays
    expectRect(boxOf(top.minuteConf1), Rect{260, 325, 150, 105});

    VariableClock bottom = source;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_BOTTOM, true, source, bottom));
    // With the bottoms fixed, the rows rise by the growth of 5: the hours still end at 300 and the
    // minutes at 420, so the gap shrinks from 20 to 15.
    expectRect(boxOf(bottom.hourConf0), Rect{100, 195, 150, 105});  // every bottom stays
    expectRect(boxOf(bottom.minuteConf1), Rect{260, 315, 150, 105});

    // At the maximum: refused, target untouched.
    VariableClock atMax = top;
    VariableClock target = top;
    // Height 105 equals the maximum, so no shortened step is left and the call refuses instead of
    // returning true with nothing done.
    EXPECT_FALSE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, true, atMax, target));
    expectSameGeometry(target, top);
    EXPECT_EQ(countLines("Text height is above the maximum allowed limit."), 1u);
}

TEST_F(VariableStepsTest, CompressKeepsTheBottomsOrTheTop) {
    auto calc = calculation();
    VariableClock source = baseClock();
    // Both rows go down by 100, which keeps the gap of 20. The hours end at 400 and the minutes at
    // 520.
    source.hourConf0.offset.y = 300;
    source.hourConf1.offset.y = 300;
    source.minuteConf0.offset.y = 420;
    source.minuteConf1.offset.y = 420;
    VariableClock bottom = source;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_BOTTOM, false, source, bottom));
    // Shrinking by 10 with the bottoms fixed lowers both tops by 10, so the gap widens to 30. With
    // top alignment the gap stays instead and the minutes move up to 300 + 90 + 20 = 410.
    expectRect(boxOf(bottom.hourConf0), Rect{100, 310, 150, 90});
    expectRect(boxOf(bottom.minuteConf0), Rect{100, 430, 150, 90});

    VariableClock top = source;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, false, source, top));
    expectRect(boxOf(top.hourConf0), Rect{100, 300, 150, 90});
    expectRect(boxOf(top.minuteConf0), Rect{100, 410, 150, 90});

    // Down to the minimum in a shortened step, then refused.
    source.heightRule.min = 95;
    VariableClock clipped = source;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, false, source, clipped));
    EXPECT_EQ(clipped.hourConf0.size.height, 95);
    EXPECT_EQ(clipped.minuteConf0.offset.y, 415);
    VariableClock target = clipped;
    EXPECT_FALSE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, false, clipped, target));
    expectSameGeometry(target, clipped);
    EXPECT_EQ(countLines("Text height is below the minimum allowed limit."), 1u);
}

TEST_F(VariableStepsTest, TheFourPixelMarginAboveTheAreaBottom) {
    auto calc = calculation();
    VariableClock source = baseClock();
    source.minuteConf0.offset.y = 897;  // ends at the area bottom - 3
    source.minuteConf1.offset.y = 897;
    // The gap is now 597, so the spacing maximum is raised out of the way; the refusals below then
    // come from the area bottom.
    source.spaceRule.max = 1000;
    // A row ending at 997 plus the margin of 4 passes 1000 and counts as reached. Ending at 996
    // gives exactly 1000, which does not.
    EXPECT_TRUE(calc.isClockReachAreaRectBottom(source));
    VariableClock target = source;
    EXPECT_FALSE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, true, source, target));
    EXPECT_FALSE(calc.adjustClockSpace(VAR_CLOCK_ALIGN_TOP, source, target));
    expectSameGeometry(target, source);
    EXPECT_EQ(countLines("Text Space is above the maximum allowed limit of area rect."), 1u);

    // Four pixels free: the step is taken, and the overflow resizes the clock down to the bottom.
    source.minuteConf0.offset.y = 896;
    source.minuteConf1.offset.y = 896;
    EXPECT_FALSE(calc.isClockReachAreaRectBottom(source));
    // The plain step would put the minutes at 906 with height 110, ending at 1016. The clock is
    // resized instead, keeping its top and its gap, so the digits grow by just 2 and the minutes
    // start at 200 + 102 + 596 = 898.
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, true, source, target));
    EXPECT_EQ(countLines("Text height is above the maximum allowed limit of area rect, set to bottom."), 1u);
    // gap 596, new height (1000 - 796) / 2
    expectRect(boxOf(target.hourConf0), Rect{100, 200, 150, 102});
    expectRect(boxOf(target.minuteConf0), Rect{100, 898, 150, 102});
}

TEST_F(VariableStepsTest, SetToMaxSizeEndsTheLowerRowAtTheAreaBottom) {
    // The height is the room below the upper row, less the gap, shared by two rows: (521 - 100 -
    // 20) / 2 = 200 in whole pixels. The odd pixel is dropped, so the lower row ends at 520 rather
    // than 521.
    auto calc = calculation(Rect{0, 0, 1000, 521});
    VariableClock clock = baseClock();
    clock.hourConf0.offset.y = 100;
    clock.hourConf1.offset.y = 100;
    clock.minuteConf0.offset.y = 220;  // gap 20
    clock.minuteConf1.offset.y = 220;
    calc.setVerticalClockToMaxSize(clock);
    expectRect(boxOf(clock.hourConf0), Rect{100, 100, 150, 200});
    expectRect(boxOf(clock.hourConf1), Rect{260, 100, 150, 200});
    expectRect(boxOf(clock.minuteConf0), Rect{100, 320, 150, 200});
    expectRect(boxOf(clock.minuteConf1), Rect{260, 320, 150, 200});

    VariableClock mirror = mirrorClock();
    mirror.minuteConf0.offset.y = 100;
    mirror.minuteConf1.offset.y = 100;
    mirror.hourConf0.offset.y = 230;  // gap 30
    mirror.hourConf1.offset.y = 230;
    // Same sum with the minutes on top: (521 - 100 - 30) / 2 = 195, which puts the hours at 100 +
    // 195 + 30 = 325.
    calc.setLayerMirrorClockToMaxSize(mirror);
    expectRect(boxOf(mirror.minuteConf0), Rect{100, 100, 150, 195});
    expectRect(boxOf(mirror.hourConf0), Rect{100, 325, 150, 195});
}

TEST_F(VariableStepsTest, SpaceLimits) {
    auto calc = calculation();
    VariableClock clock = baseClock();
    // Changing m0 alone is enough, because the gap is taken from h0 and m0.
    clock.minuteConf0.offset.y = 340;  // gap 40
    clock.spaceRule.max = 36;
    // Both limit checks use the gap less the given step, here 40 - 4 = 36. Equality counts as
    // reaching the maximum but not as passing the minimum; a step of 5 leaves 35, which is below
    // the minimum of 36.
    EXPECT_TRUE(calc.isClockReachSpaceMax(clock, 4));
    EXPECT_EQ(countLines("space size 36 , rule max 36"), 1u);
    clock.spaceRule.max = 37;
    EXPECT_FALSE(calc.isClockReachSpaceMax(clock, 4));
    clock.spaceRule.min = 36;
    EXPECT_FALSE(calc.isClockReachSpaceMin(clock, 4));
    EXPECT_TRUE(calc.isClockReachSpaceMin(clock, 5));

    VariableClock mirror = mirrorClock();  // gap 20 below the minutes
    mirror.spaceRule.max = 16;
    // 20 - 4 = 16 meets the maximum of 16, while 20 - 5 = 15 stays under it.
    EXPECT_TRUE(calc.isClockReachSpaceMax(mirror, 4));
    EXPECT_FALSE(calc.isClockReachSpaceMax(mirror, 5));

    VariableClock row = baseClock(460);
    // The one-row style has no gap between rows. Both spacing checks then answer true even for a
    // step of 0, so a caller treats the limit as reached; the area bottom check answers false.
    EXPECT_TRUE(calc.isClockReachSpaceMax(row, 0));
    EXPECT_EQ(countLines("unknown clock compute clock space"), 1u);
    EXPECT_TRUE(calc.isClockReachSpaceMin(row, 0));
    EXPECT_FALSE(calc.isClockReachAreaRectBottom(row));
}

// Top alignment moves the lower row down by 4 and widens the gap to 24; bottom alignment moves the
// upper row down and narrows it to 16. Which digits form the upper row depends on the style, so
// 471 swaps the roles of hours and minutes.
TEST_F(VariableStepsTest, VerticalSpacingMovesOneRow) {
    auto calc = calculation();
    struct Case {
        VariableClock source;
        VarClockAlign align;
        int32_t hourY;
        int32_t minuteY;
    };
    const std::vector<Case> cases = {
        {baseClock(), VAR_CLOCK_ALIGN_TOP, 200, 324},     // the minutes move down
        {baseClock(), VAR_CLOCK_ALIGN_BOTTOM, 204, 320},  // the hours move down
        {baseClock(470), VAR_CLOCK_ALIGN_TOP, 200, 324},
        {mirrorClock(), VAR_CLOCK_ALIGN_TOP, 324, 200},  // the hours are the lower row
        {mirrorClock(), VAR_CLOCK_ALIGN_BOTTOM, 320, 204},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source.type * 10 + c.align);
        VariableClock target = c.source;
        ASSERT_TRUE(calc.adjustClockSpace(c.align, c.source, target));
        EXPECT_EQ(target.hourConf0.offset.y, c.hourY);
        EXPECT_EQ(target.hourConf1.offset.y, c.hourY);
        EXPECT_EQ(target.minuteConf0.offset.y, c.minuteY);
        EXPECT_EQ(target.minuteConf1.offset.y, c.minuteY);
    }
    // The gap may not shrink below the minimum: 20 - 4 < 17.
    VariableClock narrow = baseClock();
    narrow.spaceRule.min = 17;
    VariableClock target = narrow;
    EXPECT_FALSE(calc.adjustClockSpace(VAR_CLOCK_ALIGN_BOTTOM, narrow, target));
    expectSameGeometry(target, narrow);
    EXPECT_EQ(countLines("Text Space is below the minimum allowed limit."), 1u);
    // An alignment outside the known values is accepted without any change, unlike the refusal
    // just above.
    EXPECT_TRUE(calc.adjustClockSpace(static_cast<VarClockAlign>(9), narrow, target));
    expectSameGeometry(target, narrow);
}

// For 470 and 471, these alignments spread hours and minutes sideways by 4. Right alignment moves
// the hours, left alignment the minutes, and none moves both, 8 in total. Both digits of a pair
// move together, so the second stays 160 to the right of the first.
TEST_F(VariableStepsTest, LandscapeSpacingOfTheLayeredStyles) {
    auto calc = calculation();
    struct Case {
        int32_t type;
        VarClockAlign align;
        int32_t hourX;
        int32_t minuteX;
    };
    const std::vector<Case> cases = {
        {470, VAR_CLOCK_ALIGN_RIGHT, 96, 100},  // h0 x 100, m0 x 100: the hours move left
        {470, VAR_CLOCK_ALIGN_LEFT, 100, 104},  // the minutes move right
        {470, VAR_CLOCK_ALIGN_NONE, 96, 104},  {471, VAR_CLOCK_ALIGN_LEFT, 100, 104},
        {450, VAR_CLOCK_ALIGN_NONE, 100, 100},  // not a layered style: no change
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type * 10 + c.align);
        const VariableClock source = baseClock(c.type);
        VariableClock target = source;
        ASSERT_TRUE(calc.adjustClockSpace(c.align, source, target));
        EXPECT_EQ(target.hourConf0.offset.x, c.hourX);
        EXPECT_EQ(target.hourConf1.offset.x, c.hourX + 160);
        EXPECT_EQ(target.minuteConf0.offset.x, c.minuteX);
        EXPECT_EQ(target.minuteConf1.offset.x, c.minuteX + 160);
    }
    // Spread as far as the two hour digits are wide: refused.
    VariableClock wide = baseClock(470);
    // h0 ends at 100 + 150 = 250 and m0 starts at 554, which is 304 further on. Less the step of 4
    // that is 300, the width of two hour digits, and equality already counts as the limit.
    wide.minuteConf0.offset.x = 250 + 300 + 4;
    VariableClock target = wide;
    EXPECT_TRUE(calc.isClockReachSpaceMaxLandscape(wide, 4));
    EXPECT_FALSE(calc.adjustClockSpace(VAR_CLOCK_ALIGN_RIGHT, wide, target));
    expectSameGeometry(target, wide);
}

TEST_F(VariableStepsTest, LayerMirrorHeightMovesTheHourRowQuietly) {
    auto calc = calculation();
    VariableClock source = mirrorClock();
    source.heightRule.max = 105;
    VariableClock top = source;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, true, source, top));
    // The vertical style logs one warning for the same shortened step; the mirror style logs none.
    EXPECT_EQ(clock_test::logTexts(LOG_WARN).size(), 0u);
    EXPECT_EQ(countLines("Text height finally adjust."), 1u);
    expectRect(boxOf(top.minuteConf0), Rect{100, 200, 150, 105});
    expectRect(boxOf(top.hourConf0), Rect{100, 325, 150, 105});
    expectRect(boxOf(top.hourConf1), Rect{260, 325, 150, 105});

    VariableClock compressed = source;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, false, source, compressed));
    // Top alignment keeps the minutes, here the upper row, at 200 and pulls the hours up to 200 +
    // 90 + 20 = 310. Bottom alignment lowers both rows by 10, which keeps their ends at 300 and
    // 420.
    EXPECT_EQ(compressed.hourConf0.offset.y, 310);
    EXPECT_EQ(compressed.minuteConf0.offset.y, 200);
    VariableClock bottom = source;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_BOTTOM, false, source, bottom));
    EXPECT_EQ(bottom.hourConf0.offset.y, 330);
    EXPECT_EQ(bottom.minuteConf0.offset.y, 210);

    // The hour row reaching the area bottom: resized by the mirror rule, at warning level.
    VariableClock low = mirrorClock();
    // The hours end at 980. A plain step gives y 890 and height 110, ending exactly at 1000, and
    // touching the bottom is enough to trigger the resize. The result is the same here: (1000 -
    // 200 - 580) / 2 = 110.
    low.hourConf0.offset.y = 880;
    low.hourConf1.offset.y = 880;
    VariableClock target = low;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, true, low, target));
    EXPECT_EQ(countLines("Text height is above the maximum allowed limit of area rect, set to bottom."), 1u);
    expectRect(boxOf(target.hourConf0), Rect{100, 890, 150, 110});  // gap 580, ends at the bottom

    // Moving h0 alone is enough for the refusal: it ends at 997, inside the margin of 4.
    low.hourConf0.offset.y = 897;
    target = low;
    EXPECT_FALSE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, true, low, target));
    expectSameGeometry(target, low);
}

TEST_F(VariableStepsTest, HorizontalHeightOnlyWithTopAlignment) {
    auto calc = calculation();
    VariableClock source = baseClock(460);
    source.separatorConf = clock_test::shownPart(250, 200, 10, 100);
    VariableClock target = source;
    // Returns true although nothing changes, so a loop that repeats steps until one fails must not
    // rely on this alignment to end it.
    EXPECT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_BOTTOM, true, source, target));
    expectSameGeometry(target, source);

    // The digits and the separator grow together, since they share one row, and the y offsets
    // stay.
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, true, source, target));
    EXPECT_EQ(target.hourConf0.size.height, 110);
    EXPECT_EQ(target.separatorConf.size.height, 110);
    EXPECT_EQ(target.minuteConf0.offset.y, 320);  // no y changes

    source.heightRule.min = 95;
    target = source;
    ASSERT_TRUE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, false, source, target));
    EXPECT_EQ(target.hourConf0.size.height, 95);
    EXPECT_EQ(target.separatorConf.size.height, 95);
    EXPECT_EQ(target.minuteConf1.size.height, 95);
    // The full step from 100 to 110 did not log this line; the step shortened from 90 to 95 did.
    EXPECT_EQ(countLines("Text height finally adjust."), 1u);
    const VariableClock atMin = target;
    EXPECT_FALSE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, false, atMin, target));
    expectSameGeometry(target, atMin);
    // One hour digit at 200 is enough to refuse the extension, and the target still holds the
    // geometry of the step before.
    source.hourConf0.size.height = 200;
    EXPECT_FALSE(calc.adjustClockHeight(VAR_CLOCK_ALIGN_TOP, true, source, target));
    expectSameGeometry(target, atMin);
}

// The helpers start from source, not from the target's current values: after a stretch to 107,
// compressing by 7 gives 93 and not 100. They write just the fields they are for, so a target
// passed through several of them collects their results.
TEST_F(VariableStepsTest, MovesOfTheFourDigits) {
    auto calc = calculation();
    const VariableClock source = baseClock();
    VariableClock target = source;
    calc.stretchClockHeight(source, 7, target);
    EXPECT_EQ(target.minuteConf1.size.height, 107);
    calc.compressClockHeight(source, 7, target);
    EXPECT_EQ(target.hourConf1.size.height, 93);
    calc.stepClockOffsetY(-9, source, target);
    EXPECT_EQ(target.hourConf0.offset.y, 191);
    EXPECT_EQ(target.minuteConf1.offset.y, 311);
    // With true the hours move to 200 + 4 = 204, again counted from source, while the minutes keep
    // the 311 left by the offset step.
    calc.stepSpaceCommon(source, target, true);
    EXPECT_EQ(target.hourConf1.offset.y, 204);
    EXPECT_EQ(target.minuteConf0.offset.y, 311);
}

}  // namespace
