// Variable clock geometry: style numbers, the request clean-up, the three coordinate spaces, the mask
// measure and the layer maxima.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/tests/clock_test_support.h"
#include "aesthetic/clock_variable/aesthetic_var_time_types.h"
#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/clock_variable/tests/variable_clock_fixture.h"
#include "aesthetic/clock_variable/variable_time_rect_parameter.h"
#include "platform/testing.h"

namespace {

using clock_test::countLines;
using variable_fixture::baseClock;
using variable_fixture::baseRequest;
using variable_fixture::expectRect;

// Pins down the arithmetic that the placement checks rest on, with results worked out by hand.
// Device rectangles are moved to the image through the crop, but to the 512 x 512 mask through the
// inner area, the crop shrunk by 10/11 about its centre, and fractions are cut off at each step.
// Mask boxes are then measured as a share of subject cells, and the per-digit ratios are reduced
// to one maximum per layer. Unusable sizes yield zero scales and empty rectangles, whereas an
// unreadable mask box or an unknown layer yields 1.0, the worst ratio.
class VariableGeometryTest : public clock_test::ClockTest {};

TEST_F(VariableGeometryTest, StyleNumbers) {
    for (int32_t type : {450, 460, 470, 471}) {
        ASSERT_TRUE(tryParseVariableClockType(type).has_value());
        EXPECT_EQ(*tryParseVariableClockType(type), type);
        EXPECT_EQ(varTimeTypeToTimeType(type), type);
    }
    // The known styles were each parsed twice without a log line, so the single line counted next
    // comes from 455.
    EXPECT_EQ(countLines("Unknown time type of AestheticVarTimeClock"), 0u);
    EXPECT_FALSE(tryParseVariableClockType(455).has_value());
    EXPECT_EQ(countLines("Unknown time type of AestheticVarTimeClock"), 1u);
    // An unknown number does not fail here but falls back to 450, so a caller that must tell them
    // apart needs the parsing function.
    EXPECT_EQ(varTimeTypeToTimeType(455), 450);
    EXPECT_EQ(varTimeTypeToTimeType(12), 450);
}

TEST_F(VariableGeometryTest, CleanUpDropsUnknownStylesSetsStepsAndSorts) {
    auto data = baseRequest();
    VariableClock mirror = baseClock(471);
    mirror.type = 450;  // the style field follows clockType
    mirror.hourConf0.size.height = 95;
    mirror.heightRule.step = 77;
    mirror.spaceRule.step = 13;
    VariableClock unknown = baseClock(999);
    VariableClock first = baseClock(450);
    first.hourConf0.name = "first";
    VariableClock second = baseClock(450);
    second.hourConf0.name = "second";
    // The input order is 471, 999, 450, 450. The unknown style is dropped and the rest sorted by
    // style; the two equal clocks keep their order, which the names make visible.
    data->variableTimeInfo.allVariableClockLayout = {mirror, unknown, first, second};
    data->variableTimeInfo.timeDesignType = 0;

    AestheticVariableTimeUtils::checkUpdateVariableTimeInfo(data.get());

    const auto &clocks = data->variableTimeInfo.allVariableClockLayout;
    ASSERT_EQ(clocks.size(), 3u);
    EXPECT_EQ(clocks[0].hourConf0.name, "first");
    EXPECT_EQ(clocks[1].hourConf0.name, "second");
    EXPECT_EQ(clocks[2].clockType, 471);
    EXPECT_EQ(clocks[2].type, 471);
    EXPECT_EQ(clocks[2].heightRule.step, 9);  // 95 / 10 truncated
    // The height step is a tenth of the first hour digit's height, 100 / 10 here, and replaces
    // whatever the request held, such as the 77 above.
    EXPECT_EQ(clocks[0].heightRule.step, 10);
    for (const VariableClock &clock : clocks) {
        // The space step becomes 4 whatever came in; the 13 set on the 471 clock is overwritten.
        EXPECT_EQ(clock.spaceRule.step, 4);
    }
    // The incoming 0 is replaced too: three clocks are left, in two styles.
    EXPECT_EQ(data->variableTimeInfo.timeDesignType, 2);
    EXPECT_EQ(countLines("Unknown time type of AestheticVarTimeClock"), 1u);
    EXPECT_EQ(countLines("variable clock will be deleted 999"), 1u);
    EXPECT_EQ(clock_test::logTexts(LOG_ERROR).size(), 1u);
}

TEST_F(VariableGeometryTest, InnerAreaOfACrop) {
    struct Case {
        Rect crop;
        Rect inner;
    };
    // For 1080 the inner width is 981.8, cut to 981, and the margin (1080 - 981) / 2 = 49.5, cut
    // to 49. The crop's own origin is added afterwards, so a crop at (10, 20) moves the inner area
    // from (50, 100) to (60, 120).
    const std::vector<Case> cases = {
        {{0, 0, 1080, 2340}, {49, 106, 981, 2127}},
        // The factor is the float nearest 10/11: 1100 and 2200 shrink to exactly 1000 and 2000.
        {{0, 0, 1100, 2200}, {50, 100, 1000, 2000}},
        {{10, 20, 1100, 2200}, {60, 120, 1000, 2000}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.crop.toString());
        expectRect(variableInnerArea(c.crop), c.inner);
    }
}

TEST_F(VariableGeometryTest, RectParameterOfTheWorkedRequest) {
    const VariableTimeRectParameter param(Rect{0, 0, 1100, 2200}, Point{1100, 2200, 0.0}, Point{1000, 2000, 0.0});
    expectRect(param.innerRect, Rect{50, 100, 1000, 2000});
    // Each edge is scaled and cut by itself: 50 x 512 / 1100 = 23.3 gives 23, and 1000 x 512 /
    // 1100 = 465.5 gives 465.
    expectRect(param.innerMaskRect, Rect{23, 23, 465, 465});
    expectRect(param.reserved, Rect{});
    EXPECT_EQ(param.deviceToInnerScale, 1.0f);
    EXPECT_EQ(param.deviceToCropScale, 1.1f);
    EXPECT_FLOAT_EQ(param.deviceToMaskScaleX, 0.46545455f);
    // Half the horizontal scale, because the 2200 image rows are squeezed into the same 512 cells
    // as the 1100 columns.
    EXPECT_FLOAT_EQ(param.deviceToMaskScaleY, 0.23272727f);
    EXPECT_EQ(param.maskScaleX, 512.0f / 1100.0f);

    const VariableClock clock = baseClock();
    const Rect h0 = AestheticVariableTimeUtils::clockLayoutToRect(clock.hourConf0);
    const Rect m0 = AestheticVariableTimeUtils::clockLayoutToRect(clock.minuteConf0);
    // Left edge 23 + 100 x 0.4655 = 69.5 and top edge 23 + 320 x 0.2327 = 97.5 are cut to 69 and
    // 97.
    expectRect(param.convertDeviceRectOnSmallMask(m0), Rect{69, 97, 69, 23});
    // No inner margin is added on this path, just the factor 1.1, which is why the way back
    // returns h0 exactly.
    expectRect(param.convertDeviceRectOnImage(h0), Rect{110, 220, 165, 110});
    expectRect(param.convertImageRectOnDevice(Rect{110, 220, 165, 110}), h0);
    // Only scaling happens here: a rectangle starting at the image's far corner lands beyond the
    // mask and is not clipped.
    expectRect(param.convertImageRectOnSmallMask(Rect{1100, 2200, 550, 1100}), Rect{512, 512, 256, 256});
    // Mask to device undoes the mask step up to the floors.
    expectRect(param.convertSmallMaskRectOnDevice(Rect{69, 97, 69, 23}), Rect{98, 317, 148, 98});
}

TEST_F(VariableGeometryTest, ZeroSizesGiveZeroScalesAndRectangles) {
    struct Case {
        Rect crop;
        Point image;
        Point device;
    };
    // One unusable side is enough to zero the scales, also those that do not use it: the first
    // case has a sound image but a maskScaleX of 0. A negative side counts like a zero one.
    const std::vector<Case> cases = {
        {{0, 0, 0, 2200}, {1100, 2200, 0.0}, {1000, 2000, 0.0}},
        {{0, 0, 1100, 2200}, {0, 2200, 0.0}, {1000, 2000, 0.0}},
        {{0, 0, 1100, 2200}, {1100, 2200, 0.0}, {1000, 0, 0.0}},
        {{5, 5, 1100, -3}, {1100, 2200, 0.0}, {1000, 2000, 0.0}},
    };
    const Rect probe{100, 200, 150, 100};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.crop.toString());
        platform::testing::ClearLogs();
        const VariableTimeRectParameter param(c.crop, c.image, c.device);
        EXPECT_EQ(clock_test::logTexts(LOG_ERROR).size(), 1u);
        EXPECT_EQ(param.deviceToCropScale, 0.0f);
        EXPECT_EQ(param.maskScaleX, 0.0f);
        EXPECT_EQ(param.deviceToMaskScaleY, 0.0f);
        expectRect(param.innerRect, Rect{});
        // The conversions stay callable after a failed set-up and return empty rectangles, so a
        // caller gets no division by zero but has to expect an empty box.
        expectRect(param.convertDeviceRectOnSmallMask(probe), Rect{});
        expectRect(param.convertSmallMaskRectOnDevice(probe), Rect{});
        expectRect(param.convertDeviceRectOnImage(probe), Rect{});
        expectRect(param.convertImageRectOnDevice(probe), Rect{});
        expectRect(param.convertImageRectOnSmallMask(probe), Rect{});
    }
}

TEST_F(VariableGeometryTest, DigitBoxes) {
    const VariableClock clock = baseClock();
    const Rect inner{50, 100, 1000, 2000};
    const Point device{1000, 2000, 0.0};
    // Mask box of the overlap check: origin (23, 23), scales 465 / 1000 and 465 / 2000.
    expectRect(AestheticVariableTimeUtils::toMaskRect(clock.hourConf0, Rect{23, 23, 0, 0}, 0.465f, 0.2325f),
               Rect{69, 69, 69, 23});
    // The box passed as origin has zero width and height, so just its corner matters.
    expectRect(AestheticVariableTimeUtils::toMaskRect(clock.minuteConf0, Rect{23, 23, 0, 0}, 0.465f, 0.2325f),
               Rect{69, 97, 69, 23});
    // The device and the inner area have equal sides here, so the digit is merely shifted by (50,
    // 100).
    expectRect(AestheticVariableTimeUtils::toOriginalRect(clock.hourConf0, inner, device), Rect{150, 300, 150, 100});
    ClockLayout left = clock.hourConf0;
    left.offset.x = -20;
    // The digit spans -20 to 130, and the 20 columns left of the area are cut from its width,
    // leaving 130.
    expectRect(AestheticVariableTimeUtils::toOriginalRect(left, inner, device), Rect{50, 300, 130, 100});
    ClockLayout right = clock.hourConf0;
    right.offset.x = 950;  // clipped at the area's right edge
    expectRect(AestheticVariableTimeUtils::toOriginalRect(right, inner, device), Rect{1000, 300, 50, 100});
    ClockLayout flat = clock.hourConf0;
    flat.size.height = 0;
    expectRect(AestheticVariableTimeUtils::toOriginalRect(flat, inner, device), Rect{});
    ClockLayout outside = clock.hourConf0;
    outside.offset.x = 1200;
    // Nothing remains after clipping, and the answer is the empty rectangle rather than one with a
    // negative width.
    expectRect(AestheticVariableTimeUtils::toOriginalRect(outside, inner, device), Rect{});
    expectRect(AestheticVariableTimeUtils::toOriginalRect(clock.hourConf0, inner, Point{0, 0, 0.0}), Rect{});
}

// Runs one table through both variants of the measure, which have to agree on the ratio and on
// when they report an error; their log texts differ by a comma.
TEST_F(VariableGeometryTest, CheckOverlapAddressesCellsByLinearIndex) {
    Mask mask = MakeMask();
    clock_test::fill(mask, Rect{0, 11, 8, 1});
    const Point size{512, 512, 0.0};
    struct Case {
        const uint8_t *mask;
        Rect rect;
        float expected;
        size_t errors;
    };
    // In the wrapping case columns 500-511 of row 10 are empty and the other 8 of 20 cells fall on
    // row 11, giving 0.4. A box leaving the mask's index range answers 1.0, so it reads as fully
    // covered, and logs one line even where ten cells lie outside. Row 8388608 times 512 is
    // exactly 2 to the 32nd, which 32 bits would turn into row 0.
    const std::vector<Case> cases = {
        {nullptr, {0, 0, 10, 0}, 0.0f, 0},  // no row: the mask is not read
        {mask.data(), {0, 0, 0, 5}, 0.0f, 0},
        {mask.data(), {500, 10, 20, 1}, 0.4f, 0},  // the cells past the right edge are row 11's first
        {mask.data(), {0, 11, 16, 1}, 0.5f, 0},
        {mask.data(), {0, 511, 10, 2}, 1.0f, 1},
        {mask.data(), {-1, 0, 4, 1}, 1.0f, 1},
        {mask.data(), {0, -3, 4, 2}, 1.0f, 1},
        {nullptr, {0, 0, 4, 4}, 1.0f, 1},
        // Row times width overflows 32 bits: still outside the mask, not wrapped into it.
        {mask.data(), {0, 8388608, 8, 1}, 1.0f, 1},
        {mask.data(), {std::numeric_limits<int32_t>::max() - 2, 0, 2, 1}, 1.0f, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rect.toString());
        platform::testing::ClearLogs();
        EXPECT_FLOAT_EQ(AestheticVariableTimeUtils::checkOverlap(c.mask, c.rect, size), c.expected);
        EXPECT_EQ(countLines("checkOverlap error ,index > length"), c.errors);
        platform::testing::ClearLogs();
        EXPECT_FLOAT_EQ(AestheticVariableTimeUtils::checkOverlapOnMask(c.mask, c.rect), c.expected);
        EXPECT_EQ(countLines("checkOverlap error, index > length"), c.errors);
    }
}

TEST_F(VariableGeometryTest, LayerMaxima) {
    VarClockIouOverLapInfo info;
    info.overlapH0 = 0.1f;
    info.overlapH1 = 0.2f;
    info.overlapM0 = 0.3f;
    info.overlapM1 = 0.4f;
    info.iouH0 = 0.5f;
    info.iouH1 = 0.6f;
    info.iouM0 = 0.7f;
    info.iouM1 = 0.8f;
    info.bodyIouH0 = 0.05f;
    info.bodyIouH1 = 0.01f;
    info.bodyIouM0 = 0.02f;
    info.bodyIouM1 = 0.03f;
    struct Case {
        int32_t zIndex;
        float overlap;
        float iou;
        float body;
    };
    // Overlap on layer 2 looks at the minutes (0.4) but the head and body ratios at the hours (0.6
    // and 0.05); layer 3 swaps them. Layer 1 takes all four digits and layer 0 none. Unknown
    // layers get 1.0, which no limit below 1 lets through.
    const std::vector<Case> cases = {
        {0, 0.0f, 0.0f, 0.0f},  {1, 0.4f, 0.8f, 0.05f}, {2, 0.4f, 0.6f, 0.05f},
        {3, 0.2f, 0.8f, 0.03f}, {5, 1.0f, 1.0f, 1.0f},  {-1, 1.0f, 1.0f, 1.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.zIndex);
        EXPECT_EQ(AestheticVariableTimeUtils::getOverLapMax(info, c.zIndex), c.overlap);
        EXPECT_EQ(AestheticVariableTimeUtils::getIouMax(info, c.zIndex), c.iou);
        EXPECT_EQ(AestheticVariableTimeUtils::getBodyIouMax(info, c.zIndex), c.body);
    }
}

TEST_F(VariableGeometryTest, CoveredShareOfTheListedRectangles) {
    const Rect box{0, 0, 10, 10};
    EXPECT_EQ(AestheticVariableTimeUtils::computeMaxIouForRect(box, {}), 0.0f);
    // The share is taken of the listed rectangle: the first gives 25 / 100, but the second lies
    // wholly inside the box, 25 / 25, and the largest wins.
    EXPECT_EQ(AestheticVariableTimeUtils::computeMaxIouForRect(box, {Rect{5, 5, 10, 10}, Rect{0, 0, 5, 5}}), 1.0f);
    EXPECT_EQ(AestheticVariableTimeUtils::computeMaxIouForRect(box, {Rect{5, 0, 10, 10}}), 0.5f);
    // A rectangle that just touches the box's edge shares no area, and one without width must not
    // lead to a division by its zero area.
    EXPECT_EQ(AestheticVariableTimeUtils::computeMaxIouForRect(box, {Rect{10, 0, 5, 5}, Rect{0, 0, 0, 5}}), 0.0f);
}

// The standard leaves a moved-from string valid but unspecified, so emptied names are a promise of
// the clock's own move assignment. Numbers stay readable in the source, so an unchanged width
// there does not mean that the clock is still whole.
TEST_F(VariableGeometryTest, MoveAssignmentEmptiesTheSourceTexts) {
    VariableClock source = baseClock(460);
    source.hourConf0.name = "h0";
    source.hourConf1.name = "h1";
    source.minuteConf0.name = "m0";
    source.minuteConf1.name = "m1";
    source.separatorConf = clock_test::shownPart(1, 2, 3, 4);
    source.separatorConf.name = "separator";
    source.zIndex = {2, 3, -1, -1, -1};
    VariableClock target;
    target = std::move(source);
    EXPECT_EQ(target.clockType, 460);
    EXPECT_EQ(target.type, 460);
    EXPECT_EQ(target.hourConf0.name, "h0");
    EXPECT_EQ(target.separatorConf.name, "separator");
    expectRect(variable_fixture::boxOf(target.separatorConf), Rect{1, 2, 3, 4});
    EXPECT_EQ(target.heightRule.max, 200);
    EXPECT_EQ(target.zIndex[1], 3);
    // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is what is checked
    for (const ClockLayout *layout :
         {&source.hourConf0, &source.hourConf1, &source.minuteConf0, &source.minuteConf1, &source.separatorConf}) {
        EXPECT_TRUE(layout->name.empty());
    }
    EXPECT_EQ(source.hourConf0.size.width, 150);  // numbers are copied
    EXPECT_EQ(source.spaceRule.max, 40);
}

}  // namespace
