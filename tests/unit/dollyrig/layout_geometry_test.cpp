// Layout and surface geometry: margins, multiples of 4, squares, render sides, fit-to-window scales.
#include "dollyrig/core/layout/layout_geometry.h"

#include <gtest/gtest.h>

#include "dollyrig/core/layout/window_manager.h"
#include "dollyrig_test_support.h"

namespace {

using namespace DOLLYRIG_UTILS;

struct GrowCase {
    DollyrigRectInfo input;
    int expandWidth, expandHeight, rectX, rectY;
};

// In the notes below m is the longer side and B is half of m times the ratio, 800 x 0.1 / 2 = 40.
// A grows with m but does not depend on the ratio. The smaller of the two is added at both ends of
// each side.
TEST(LayoutGeometry, UpdateRectInfoGrowsByTheSmallerMarginAndKeepsSidesEven) {
    const GrowCase cases[] = {
        // m 800: A = round(109.45) = 109, B = 40: each side grows by 40 at both ends; the origin stops at 0.
        {{10, 20, 800, 600}, 880, 680, 0, 0},
        {{100, 100, 800, 600}, 880, 680, 60, 60},
        // m 240: A = round(32.84) = 33, B = 12: grows by 24 in all.
        {{0, 0, 200, 240}, 224, 264, 0, 0},
        // m 320: A = round(43.78) = 44, B = 16; the origin moves back by 16.
        {{0, 40, 320, 160}, 352, 192, 0, 24},
        // An empty rectangle stays empty.
        {{5, 5, 0, 0}, 0, 0, 5, 5},
    };
    for (const GrowCase &c : cases) {
        // The call changes the rectangle in place, so it gets a copy and the messages can still
        // name the input.
        DollyrigRectInfo info = c.input;
        UpdateRectInfo(info, 0.1F);
        EXPECT_EQ(info.expandWidth, c.expandWidth) << c.input.rectW << " x " << c.input.rectH;
        EXPECT_EQ(info.expandHeight, c.expandHeight) << c.input.rectW << " x " << c.input.rectH;
        EXPECT_EQ(info.rectX, c.rectX) << c.input.rectW << " x " << c.input.rectH;
        EXPECT_EQ(info.rectY, c.rectY) << c.input.rectW << " x " << c.input.rectH;
    }
}

TEST(LayoutGeometry, UpdateRectInfoWithALargeRatioGrowsByTwiceTheFixedMargin) {
    DollyrigRectInfo info{0, 0, 804, 400};
    UpdateRectInfo(info, 1.0F);  // B = 402 >= A = 110
    // The margin A = 110 wins over B and is added at both ends, hence 220.
    EXPECT_EQ(info.expandWidth, 804 + 220);
    EXPECT_EQ(info.expandHeight, 400 + 220);
}

// The margin counts twice before scaling: (1080 + 2 x 54) x 0.85 = 1009.8. Rounding comes first
// and the result is then raised, never lowered, to a multiple of 4.
TEST(LayoutGeometry, ExtensionLengthRoundsThenRaisesToAMultipleOfFour) {
    EXPECT_EQ(GetExtensionLength(1080, 54, 0.85F), 1012);   // 1009.8 -> 1010 -> 1012
    EXPECT_EQ(GetExtensionLength(1080, 120, 0.85F), 1124);  // 1122 -> 1124
    EXPECT_EQ(GetExtensionLength(2400, 120, 0.85F), 2244);  // already a multiple of 4
    EXPECT_EQ(GetExtensionLength(2496, 125, 0.85F), 2336);  // 2334.1 -> 2334 -> 2336
    EXPECT_EQ(GetExtensionLength(1080, 120, 1.0F), 1320);
}

struct AlignCase {
    AestheticRect input;
    AestheticRect expected;
};

// The origin moves by half of what a side loses: 1083 becomes 1080, and x goes from 10 to 10 + 3 /
// 2 = 11 in whole numbers. 82 x 170 becomes 80 x 168, which moves both coordinates from 9 to 10.
TEST(LayoutGeometry, StraightAlignmentShrinksSidesToMultiplesOfFourAndRecentres) {
    const AlignCase cases[] = {
        {{10, 0, 1083, 8}, {11, 0, 1080, 8}},
        {{10, 0, 1080, 8}, {10, 0, 1080, 8}},
        {{-3, 5, -7, 10}, {-3, 6, -4, 8}},  // a negative origin is kept; the side shrinks toward zero
        {{9, 9, 82, 170}, {10, 10, 80, 168}},
    };
    for (const AlignCase &c : cases) {
        AestheticRect rect = c.input;
        AestheticRect out;
        // The result is written to both arguments: the input rectangle is aligned in place and the
        // output repeats it.
        UpdateStraightRectCoords(rect, out);
        EXPECT_EQ(rect.x, c.expected.x) << c.input.width;
        EXPECT_EQ(rect.y, c.expected.y) << c.input.width;
        EXPECT_EQ(rect.width, c.expected.width) << c.input.width;
        EXPECT_EQ(rect.height, c.expected.height) << c.input.width;
        EXPECT_EQ(out.x, rect.x);
        EXPECT_EQ(out.width, rect.width);
    }
}

struct SquareCase {
    AestheticRect input;
    int maxWidth, maxHeight;
    AestheticRect expected;
    int padX, padY;
};

// The sides are aligned to multiples of 4 first. In the second case 150 becomes 148 and y becomes
// 8; the width of 136 then grows to 148, so x moves back by 6 to 1. The pad is the distance the
// origin moved back to make the square.
TEST(LayoutGeometry, SquareAlignmentTakesTheLongerSideAndReportsThePad) {
    const SquareCase cases[] = {
        {{100, 50, 400, 600}, 1000, 1000, {0, 50, 600, 600}, 100, 0},
        {{7, 7, 136, 150}, 168, 168, {1, 8, 148, 148}, 6, 0},
        // Wider than high: the square takes the aligned width and moves up; the top stops at 0.
        {{0, 10, 600, 400}, 1000, 1000, {0, 0, 600, 600}, 0, 10},
        // Kept inside the limits.
        {{900, 0, 200, 200}, 1000, 1000, {800, 0, 200, 200}, 0, 0},
    };
    for (const SquareCase &c : cases) {
        AestheticRect rect = c.input;
        // 77 and 88 are arbitrary marks that would show a write to the pad's size.
        AestheticRect pad{0, 0, 77, 88};
        UpdateSquareRectCoords(rect, pad, c.maxWidth, c.maxHeight);
        EXPECT_EQ(rect.x, c.expected.x) << c.input.x << "," << c.input.y;
        EXPECT_EQ(rect.y, c.expected.y) << c.input.x << "," << c.input.y;
        EXPECT_EQ(rect.width, c.expected.width) << c.input.x << "," << c.input.y;
        EXPECT_EQ(rect.height, c.expected.height) << c.input.x << "," << c.input.y;
        EXPECT_EQ(pad.x, c.padX) << c.input.x << "," << c.input.y;
        EXPECT_EQ(pad.y, c.padY) << c.input.x << "," << c.input.y;
        EXPECT_EQ(pad.width, 77);  // the caller's pad size is left alone
        EXPECT_EQ(pad.height, 88);
    }
}

TEST(LayoutGeometry, RectangularResizeFitsTheLayoutToItsWindow) {
    DollyrigRectInfo info;
    info.rectW = 2000;
    info.rectH = 1000;
    info.windowWidth = 1080;
    info.windowHeight = 2340;
    double ratio = 0;
    EXPECT_TRUE(GetRectangularResize(info, 4000, 3000, ratio));
    EXPECT_DOUBLE_EQ(ratio, 0.648);
    // A photo no larger than needed is not reduced.
    EXPECT_FALSE(GetRectangularResize(info, 1200, 3000, ratio));
}

TEST(LayoutGeometry, SquaresResizeStartsFromTheLongerWindowSide) {
    DollyrigRectInfo info;
    info.rectW = 2000;
    info.windowWidth = 1000;
    info.windowHeight = 1080;
    double ratio = 0;
    EXPECT_TRUE(GetSquaresResize(info, 4000, 3000, ratio));
    // The same ratio as for the window 1080 wide in the rectangular test, although this window is
    // 1080 high and only 1000 wide.
    EXPECT_DOUBLE_EQ(ratio, 0.648);
}

TEST(LayoutGeometry, ZeroSizesAnswerNoResizeWithALineNamingTheValue) {
    // These tests have no fixture to reset the platform, so this one does it itself before it
    // looks at the log.
    platform::testing::Reset();
    struct Case {
        int rectW, windowWidth, imageWidth, imageHeight;
        const char *named;
    };
    const Case cases[] = {
        {0, 1080, 4000, 3000, "rectW"},
        {2000, 0, 4000, 3000, "window size"},
        {2000, 1080, 0, 3000, "image width"},
        {2000, 1080, 4000, 0, "image height"},
    };
    for (const Case &c : cases) {
        DollyrigRectInfo info;
        info.rectW = c.rectW;
        info.windowWidth = c.windowWidth;
        // An arbitrary non-zero start, so that a refusal which writes the ratio is noticed.
        double ratio = 7;
        EXPECT_FALSE(GetRectangularResize(info, c.imageWidth, c.imageHeight, ratio)) << c.named;
        EXPECT_FALSE(GetSquaresResize(info, c.imageWidth, c.imageHeight, ratio)) << c.named;
        EXPECT_EQ(ratio, 7) << c.named;
        EXPECT_TRUE(dollyrig_test::Logged("Recorder", std::string(c.named) + " is 0")) << c.named;
    }
}

// The order of the calls matters: the first one, with 2, settles 0.85 and the later call with 1
// must still get it. An argument of -1 answers 1.0 even after that.
TEST(LayoutGeometry, RenderScaleIsFixedOnFirstUse) {
    float ratio = 0;
    DollyrigGetRenderScaleRatio(ratio, 2);
    EXPECT_FLOAT_EQ(ratio, 0.85F);
    DollyrigGetRenderScaleRatio(ratio, 1);
    EXPECT_FLOAT_EQ(ratio, 0.85F);
    float single = 0;
    DollyrigGetRenderScaleRatio(single, -1);
    EXPECT_FLOAT_EQ(single, 1.0F);
}

TEST(LayoutGeometry, RenderImageIdOfEachScreenState) {
    // Pairs of screen state and image id: 0 and 3 share image 0, 1 and 2 share image 1, and the
    // other values tried give -1.
    const int expected[][2] = {{0, 0}, {3, 0}, {1, 1}, {2, 1}, {5, -1}, {-1, -1}};
    for (const auto &c : expected) {
        EXPECT_EQ(DollyrigGetRenderImgId(c[0]), c[1]) << c[0];
    }
}

TEST(LayoutGeometry, WindowManagerAnswersTheSlotOfTheForm) {
    DollyrigWindowManager manager;
    // Each stored side is the window side plus twice the margin, raised to a multiple of 4: 1080 +
    // 240 = 1320 and 2400 + 240 = 2640, while 50 with no margin becomes 52.
    manager.SetRectangularOriWindowWH(1080, 2400, 120, 2);
    manager.SetRectangularOriWindowWH(100, 200, 1, 1);  // 102 -> 104, 202 -> 204
    manager.SetRectangularOriWindowWH(50, 60, 0, 7);    // any other slot is slot 0
    struct Case {
        DollyrigDeviceType type;
        bool folded, land;
        int width, height;
    };
    // Type 0 in landscape reads slot 2 and type 2 when folded reads slot 1. The other combinations
    // here, unknown types included, fall back to slot 0, whose size is 52 x 60.
    const Case cases[] = {
        {0, false, true, 1320, 2640}, {0, false, false, 52, 60}, {2, true, false, 104, 204},
        {2, false, true, 52, 60},     {1, true, true, 52, 60},   {-1, true, false, 52, 60},
    };
    for (const Case &c : cases) {
        int width = 0;
        int height = 0;
        manager.GetOriWinWH(c.type, c.folded, c.land, width, height);
        EXPECT_EQ(width, c.width) << c.type << c.folded << c.land;
        EXPECT_EQ(height, c.height) << c.type << c.folded << c.land;
    }
}

}  // namespace
