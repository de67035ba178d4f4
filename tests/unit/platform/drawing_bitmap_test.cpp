/*
 * Exercises the native drawing bitmap: building it, clearing it through a bound canvas and copying
 * its pixels out. Build creates the bitmap and canvas pair that most tests share, and ReadAll
 * fetches the pixels as premultiplied RGBA. Since clearing goes through the canvas and reading
 * through the bitmap, a correct result also proves that the two are bound to the same pixels. The
 * remaining tests cover refused reads and builds, the order of destruction and injected creation
 * failures.
 */
#include <gtest/gtest.h>
#include <native_drawing/drawing_bitmap.h>
#include <native_drawing/drawing_brush.h>
#include <native_drawing/drawing_canvas.h>
#include <native_drawing/drawing_color.h>

#include <cstdint>
#include <vector>

#include "platform/testing.h"

namespace {

namespace pt = platform::testing;

constexpr OH_Drawing_BitmapFormat kRgbaPremul{COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};

class DrawingBitmapTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
    // Tests that never call Build arrive here with both pointers still null, so the destroy
    // functions are called with null in that case.
    void TearDown() override {
        OH_Drawing_CanvasDestroy(canvas_);
        OH_Drawing_BitmapDestroy(bitmap_);
    }

    // Call it once per test: a second call would overwrite the pointers, and TearDown would
    // release only the later pair.
    void Build(uint32_t width, uint32_t height) {
        bitmap_ = OH_Drawing_BitmapCreate();
        ASSERT_NE(bitmap_, nullptr);
        OH_Drawing_BitmapBuild(bitmap_, width, height, &kRgbaPremul);
        canvas_ = OH_Drawing_CanvasCreate();
        ASSERT_NE(canvas_, nullptr);
        OH_Drawing_CanvasBind(canvas_, bitmap_);
    }

    std::vector<uint8_t> ReadAll(int32_t width, int32_t height) {
        // Filled with 0xEE, so pixels the read did not copy cannot pass for transparent ones.
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 0xEE);
        OH_Drawing_Image_Info info{width, height, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};
        EXPECT_TRUE(OH_Drawing_BitmapReadPixels(bitmap_, &info, pixels.data(), width * 4u, 0, 0));
        return pixels;
    }

    OH_Drawing_Bitmap *bitmap_ = nullptr;
    OH_Drawing_Canvas *canvas_ = nullptr;
};

TEST_F(DrawingBitmapTest, NewBitmapIsTransparent) {
    Build(3, 2);
    for (uint8_t byte : ReadAll(3, 2)) {
        EXPECT_EQ(byte, 0);
    }
}

// Colours are stored multiplied by alpha / 255. At alpha 128, red 255 becomes 128, green 64
// becomes 32 (32.1 rounded) and blue stays 0. The argument order is alpha, red, green, blue, while
// the bytes in memory run red, green, blue, alpha.
TEST_F(DrawingBitmapTest, ClearStoresThePremultipliedColourAsRgba) {
    Build(2, 2);
    OH_Drawing_CanvasClear(canvas_, OH_Drawing_ColorSetArgb(128, 255, 64, 0));
    const std::vector<uint8_t> pixels = ReadAll(2, 2);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        EXPECT_EQ(pixels[i], 128);
        EXPECT_EQ(pixels[i + 1], 32);
        EXPECT_EQ(pixels[i + 2], 0);
        EXPECT_EQ(pixels[i + 3], 128);
    }
}

TEST_F(DrawingBitmapTest, ColorComponentsAreTakenModulo256) {
    // Only the low eight bits count: 0x1FF becomes 0xFF and 0x303 becomes 0x03, so a large value
    // cannot spill into the neighbouring channel.
    EXPECT_EQ(OH_Drawing_ColorSetArgb(0x1FF, 1, 2, 0x303), 0xFF010203u);
    EXPECT_EQ(OH_Drawing_ColorSetArgb(0, 0, 0, 0), 0u);
}

TEST_F(DrawingBitmapTest, ReadCopiesOnlyThePartInsideTheBitmapIntoPaddedRows) {
    Build(4, 3);
    OH_Drawing_CanvasClear(canvas_, OH_Drawing_ColorSetArgb(255, 10, 20, 30));
    // A 3 x 3 window at (2, 1): only columns 2..3 and rows 1..2 exist; rows are 16 bytes apart.
    std::vector<uint8_t> dst(16 * 3, 0xEE);
    OH_Drawing_Image_Info info{3, 3, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};
    // A window that lies partly outside still succeeds; the part without source pixels is left as
    // it was in the destination.
    ASSERT_TRUE(OH_Drawing_BitmapReadPixels(bitmap_, &info, dst.data(), 16, 2, 1));
    for (int row = 0; row < 3; ++row) {
        // Runs to 4 although the window is 3 wide: the fourth column is the padding at the end of
        // each 16-byte row, which must stay 0xEE.
        for (int column = 0; column < 4; ++column) {
            const uint8_t *pixel = dst.data() + row * 16 + column * 4;
            const bool copied = row < 2 && column < 2;
            EXPECT_EQ(pixel[0], copied ? 10 : 0xEE) << row << "," << column;
            EXPECT_EQ(pixel[3], copied ? 255 : 0xEE) << row << "," << column;
        }
    }
}

TEST_F(DrawingBitmapTest, ReadRefusesBadRequests) {
    Build(4, 4);
    std::vector<uint8_t> dst(4 * 4 * 4);
    struct Case {
        const char *what;
        OH_Drawing_Image_Info info;
        size_t rowBytes;
        int32_t x;
        int32_t y;
    };
    // Each case changes one thing in an otherwise valid 4 x 4 read. Four pixels need 16 bytes, so
    // 15 is one too few, and x = 4 is the first column past the edge. In the last case x plus
    // width exceeds the int32_t range, so an overlap computed in 32 bits would overflow.
    const Case cases[] = {
        {"other colour type", {4, 4, 5, ALPHA_FORMAT_PREMUL}, 16, 0, 0},
        {"other alpha type", {4, 4, COLOR_FORMAT_RGBA_8888, 3}, 16, 0, 0},
        {"rows too short", {4, 4, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL}, 15, 0, 0},
        {"zero width", {0, 4, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL}, 16, 0, 0},
        {"negative height", {4, -1, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL}, 16, 0, 0},
        {"window right of the bitmap", {4, 4, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL}, 16, 4, 0},
        {"window far off", {4, 4, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL}, 16, INT32_MAX, INT32_MIN},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(OH_Drawing_BitmapReadPixels(bitmap_, &c.info, dst.data(), c.rowBytes, c.x, c.y)) << c.what;
    }
    // The same request with all arguments valid, so that each call below fails because of its one
    // null pointer.
    OH_Drawing_Image_Info info{4, 4, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};
    EXPECT_FALSE(OH_Drawing_BitmapReadPixels(nullptr, &info, dst.data(), 16, 0, 0));
    EXPECT_FALSE(OH_Drawing_BitmapReadPixels(bitmap_, nullptr, dst.data(), 16, 0, 0));
    EXPECT_FALSE(OH_Drawing_BitmapReadPixels(bitmap_, &info, nullptr, 16, 0, 0));
}

TEST_F(DrawingBitmapTest, RefusedBuildLeavesNoPixels) {
    const OH_Drawing_BitmapFormat otherAlpha{COLOR_FORMAT_RGBA_8888, static_cast<OH_Drawing_AlphaFormat>(3)};
    struct Case {
        const char *what;
        uint32_t width;
        uint32_t height;
        const OH_Drawing_BitmapFormat *format;
    };
    // 32768 is one above the longest side allowed. With both sides at UINT32_MAX the byte count no
    // longer fits 64 bits, so the sides must be checked before they are multiplied.
    const Case cases[] = {
        {"zero width", 0, 4, &kRgbaPremul},
        {"side above 32767", 32768, 1, &kRgbaPremul},
        {"huge sides", UINT32_MAX, UINT32_MAX, &kRgbaPremul},
        {"straight alpha", 4, 4, &otherAlpha},
        {"no format", 4, 4, nullptr},
    };
    OH_Drawing_Image_Info info{1, 1, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};
    uint8_t pixel[4] = {};
    for (const Case &c : cases) {
        OH_Drawing_Bitmap *bitmap = OH_Drawing_BitmapCreate();
        // A valid build comes first so that there are pixels to lose. If the refused build kept
        // them, the 1 x 1 read below would succeed.
        OH_Drawing_BitmapBuild(bitmap, 2, 2, &kRgbaPremul);
        OH_Drawing_BitmapBuild(bitmap, c.width, c.height, c.format);
        EXPECT_FALSE(OH_Drawing_BitmapReadPixels(bitmap, &info, pixel, 4, 0, 0)) << c.what;
        OH_Drawing_BitmapDestroy(bitmap);
    }
}

TEST_F(DrawingBitmapTest, CanvasKeepsDrawingAfterTheBitmapIsGone) {
    Build(2, 2);
    OH_Drawing_BitmapDestroy(bitmap_);
    // Cleared so that TearDown does not destroy the same bitmap a second time.
    bitmap_ = nullptr;
    OH_Drawing_CanvasClear(canvas_, OH_Drawing_ColorSetArgb(255, 1, 2, 3));
    // There is no bitmap left to read, so the test passes as long as the clear returns normally.
    SUCCEED();
}

TEST_F(DrawingBitmapTest, CreatorsFailWhenAFaultIsArmed) {
    pt::InjectFault("OH_Drawing_BitmapCreate", {});
    pt::InjectFault("OH_Drawing_CanvasCreate", {});
    pt::InjectFault("OH_Drawing_BrushCreate", {});
    EXPECT_EQ(OH_Drawing_BitmapCreate(), nullptr);
    EXPECT_EQ(OH_Drawing_CanvasCreate(), nullptr);
    EXPECT_EQ(OH_Drawing_BrushCreate(), nullptr);
    // The armed fault was used up by the call before, so creation works again without a reset.
    OH_Drawing_Brush *brush = OH_Drawing_BrushCreate();
    EXPECT_NE(brush, nullptr);
    OH_Drawing_BrushDestroy(brush);
}

}  // namespace
