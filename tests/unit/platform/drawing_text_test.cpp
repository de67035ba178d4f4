/*
 * Draws text with a real font into a small bitmap and checks the pixels that come back. Render
 * runs the whole chain: typeface and font make a text blob, a brush attached to the canvas gives
 * the colour, and the finished bitmap is copied into an Image. Image::Covered then reduces it to a
 * Box around the pixels that are not transparent, which lets tests compare position and size
 * instead of exact glyph shapes. The later tests call the drawing functions directly to check
 * lifetimes, missing brushes and refused arguments.
 */
#include <gtest/gtest.h>
#include <native_drawing/drawing_bitmap.h>
#include <native_drawing/drawing_brush.h>
#include <native_drawing/drawing_canvas.h>
#include <native_drawing/drawing_color.h>
#include <native_drawing/drawing_font.h>
#include <native_drawing/drawing_text_blob.h>
#include <native_drawing/drawing_typeface.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing.h"

namespace {

namespace pt = platform::testing;

// The expected glyph sizes below are those of this font, so it must be installed at this path for
// the tests to pass.
constexpr const char *kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr OH_Drawing_BitmapFormat kRgbaPremul{COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};

// Starts inside out, with left and top at the maximum and right and bottom at -1, so the first
// covered pixel sets all four sides. Width and Height mean something only when Empty is false.
struct Box {
    int left = INT32_MAX;
    int top = INT32_MAX;
    int right = -1;  // inclusive
    int bottom = -1;
    bool Empty() const { return right < 0; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    // Does no range check; x and y must lie within width and height. The cast makes the offset a
    // size_t calculation.
    const uint8_t *At(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    Box Covered() const {
        Box box;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Any alpha above 0 counts, so faint edge pixels widen the box. On an opaque
                // background every pixel would count, which makes Covered useful only over a
                // transparent one.
                if (At(x, y)[3] != 0) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
            }
        }
        return box;
    }
};

// The defaults put an opaque white "A" on a transparent 128 x 128 picture. x and y give the start
// of the baseline, not the top left corner, so the glyph rises from y = 100.
struct TextRequest {
    std::string text = "A";
    float size = 96.0f;
    float x = 20.0f;
    float y = 100.0f;
    uint32_t color = 0xFFFFFFFFu;
    bool antiAlias = true;
    uint32_t background = 0;
};

// Renders the text into a fresh bitmap and reads it back, the way a texture generator does.
Image Render(const TextRequest &request, int width = 128, int height = 128) {
    // Prefilled with 0xEE, which has non-zero alpha: if the read failed, Covered would report the
    // whole picture and tests expecting nothing would fail.
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0xEE)};
    OH_Drawing_Bitmap *bitmap = OH_Drawing_BitmapCreate();
    OH_Drawing_BitmapBuild(bitmap, width, height, &kRgbaPremul);
    OH_Drawing_Canvas *canvas = OH_Drawing_CanvasCreate();
    OH_Drawing_CanvasBind(canvas, bitmap);
    OH_Drawing_CanvasClear(canvas, request.background);
    OH_Drawing_Typeface *typeface = OH_Drawing_TypefaceCreateFromFile(kFontPath, 0);
    EXPECT_NE(typeface, nullptr);
    OH_Drawing_Font *font = OH_Drawing_FontCreate();
    OH_Drawing_FontSetTypeface(font, typeface);
    // Size and typeface have to be set before the blob is made, because the blob is created from
    // the font and the draw call no longer receives it.
    OH_Drawing_FontSetTextSize(font, request.size);
    OH_Drawing_Brush *brush = OH_Drawing_BrushCreate();
    OH_Drawing_BrushSetColor(brush, request.color);
    OH_Drawing_BrushSetAntiAlias(brush, request.antiAlias);
    OH_Drawing_CanvasAttachBrush(canvas, brush);
    OH_Drawing_TextBlob *blob = OH_Drawing_TextBlobCreateFromString(request.text.c_str(), font, TEXT_ENCODING_UTF8);
    // Also holds for tests that expect nothing to be drawn: bad UTF-8 and unusable sizes still
    // give a blob, just one without visible pixels.
    EXPECT_NE(blob, nullptr);
    OH_Drawing_CanvasDrawTextBlob(canvas, blob, request.x, request.y);
    OH_Drawing_CanvasDetachBrush(canvas);
    OH_Drawing_Image_Info info{width, height, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};
    EXPECT_TRUE(OH_Drawing_BitmapReadPixels(bitmap, &info, image.rgba.data(), width * 4u, 0, 0));
    OH_Drawing_TextBlobDestroy(blob);
    OH_Drawing_BrushDestroy(brush);
    OH_Drawing_FontDestroy(font);
    OH_Drawing_TypefaceDestroy(typeface);
    OH_Drawing_CanvasDestroy(canvas);
    OH_Drawing_BitmapDestroy(bitmap);
    return image;
}

class DrawingTextTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
};

TEST_F(DrawingTextTest, WhiteGlyphIsPremultipliedWhiteOnTransparent) {
    const Image image = Render({});
    int opaque = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const uint8_t *p = image.rgba.data() + i;
        // White multiplied by its alpha equals the alpha, so all four bytes must match at every
        // pixel, including soft edges and empty areas.
        EXPECT_TRUE(p[0] == p[3] && p[1] == p[3] && p[2] == p[3]) << "pixel " << i / 4;
        opaque += p[3] == 255;
    }
    // An empty picture would pass the loop above, so this makes sure that a glyph was really
    // drawn.
    EXPECT_GT(opaque, 100);
}

TEST_F(DrawingTextTest, GlyphSitsOnTheBaselineRightOfTheOrigin) {
    const Box box = Render({}).Covered();
    ASSERT_FALSE(box.Empty());
    // DejaVu's "A" at 96 px: cap height about 70 px above the baseline, no descent.
    EXPECT_GE(box.left, 18);
    // bottom is inclusive and the baseline is at y = 100, so the range 98 to 101 leaves room for
    // edge smoothing only.
    EXPECT_LE(box.bottom, 101);
    EXPECT_GE(box.bottom, 98);
    EXPECT_GE(box.Width(), 30);
    EXPECT_GE(box.Height(), 40);
    EXPECT_NEAR(box.Height(), 70, 4);
}

// The shift is 10 right and 10 up in whole pixels, so edge smoothing falls the same way and the
// boxes can be compared exactly. A fractional shift could change the outer rows and columns.
TEST_F(DrawingTextTest, OriginMovesTheGlyphByWholePixels) {
    TextRequest moved;
    moved.x = 30.0f;
    moved.y = 90.0f;
    const Box base = Render({}).Covered();
    const Box shifted = Render(moved).Covered();
    EXPECT_EQ(shifted.left, base.left + 10);
    EXPECT_EQ(shifted.top, base.top - 10);
    EXPECT_EQ(shifted.Width(), base.Width());
}

TEST_F(DrawingTextTest, LaterCharactersFollowThePenToTheRight) {
    TextRequest one;
    one.text = "I";
    one.size = 40.0f;
    one.x = 2.0f;
    one.y = 60.0f;
    TextRequest two = one;
    two.text = "II";
    const Box single = Render(one).Covered();
    const Box pair = Render(two).Covered();
    EXPECT_EQ(pair.left, single.left);
    // Two glyphs drawn on the same spot would end at single.right, and two that touch would end
    // exactly one glyph width later. Going beyond that proves a gap between them.
    EXPECT_GT(pair.right, single.right + single.Width());
    EXPECT_EQ(pair.top, single.top);
}

TEST_F(DrawingTextTest, WithoutAntiAliasCoverageIsAllOrNothing) {
    TextRequest request;
    request.antiAlias = false;
    const Image image = Render(request);
    // Starts at 3 and steps by 4 to visit only the alpha bytes.
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        EXPECT_TRUE(image.rgba[i] == 0 || image.rgba[i] == 255) << "pixel " << i / 4;
    }
    EXPECT_FALSE(image.Covered().Empty());
}

TEST_F(DrawingTextTest, TranslucentBrushComposesOverTheBackground) {
    TextRequest request;
    request.color = OH_Drawing_ColorSetArgb(128, 255, 255, 255);
    request.background = OH_Drawing_ColorSetArgb(255, 0, 0, 0);
    const Image image = Render(request);
    // A pixel well inside the left stem of the "A" is fully covered.
    int full = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const uint8_t *p = image.rgba.data() + i;
        // The background is opaque, and drawing a translucent colour over it must keep it so: 128
        // + 255 * 127 / 255 = 255.
        EXPECT_EQ(p[3], 255);
        if (p[0] == 128) {
            ++full;
            EXPECT_EQ(p[1], 128);
            EXPECT_EQ(p[2], 128);
        }
        // White at alpha 128 over black gives 128 at most; smoothed edge pixels fall between 0 and
        // that.
        EXPECT_LE(p[0], 128);
    }
    EXPECT_GT(full, 100);
}

TEST_F(DrawingTextTest, OriginOutsideTheBitmapDrawsNothing) {
    // The first three origins put the glyph fully past an edge. 1e30f does not fit an int, and
    // converting such a float is undefined in C++, so the position has to be checked before it
    // becomes a pixel index.
    const float origins[][2] = {{500, 100}, {20, -200}, {-400, 100}, {20, 1e30f}, {1e9f, 100}};
    for (const auto &origin : origins) {
        TextRequest request;
        request.x = origin[0];
        request.y = origin[1];
        EXPECT_TRUE(Render(request).Covered().Empty()) << origin[0] << "," << origin[1];
    }
}

TEST_F(DrawingTextTest, UnusableTextSizesDrawNothing) {
    // Zero, negative, far below one pixel and far too large. Render still expects a blob for each,
    // so the size is not a reason to refuse creating one.
    const float sizes[] = {0.0f, -12.0f, 0.001f, 1e30f};
    for (float size : sizes) {
        TextRequest request;
        request.size = size;
        EXPECT_TRUE(Render(request).Covered().Empty()) << size;
    }
}

TEST_F(DrawingTextTest, HugeTextIsClippedWithoutAGlyphSizedBuffer) {
    // At 60000 px the "A" is about 43750 rows high (70 rows at 96 px, scaled up). The 64 x 64
    // picture looks at a spot 1000 px right of the origin and 937 to 1000 px above the baseline,
    // which lies inside the left stem. Only that part may be worked out.
    TextRequest request;
    request.size = 60000.0f;
    request.x = -1000.0f;
    request.y = 1000.0f;
    const Box box = Render(request, 64, 64).Covered();
    EXPECT_FALSE(box.Empty());
}

TEST_F(DrawingTextTest, InvalidUtf8GivesABlobThatDrawsNothing) {
    // In order: an overlong form, a surrogate, a sequence cut after two of three bytes, a code
    // point above U+10FFFF and a byte that never occurs in UTF-8. The third starts with a valid
    // "A", which must not be drawn either: one bad sequence rejects the whole text.
    const char *texts[] = {"\xC0\xAF", "\xED\xA0\x80", "A\xE2\x82", "\xF4\x90\x80\x80", "\xFF"};
    for (const char *text : texts) {
        TextRequest request;
        request.text = text;
        EXPECT_TRUE(Render(request).Covered().Empty()) << request.text;
    }
    TextRequest euro;
    // The same two bytes as the cut sequence above, now with the third in place. It shows that
    // multi-byte text works and that only the broken form is rejected.
    euro.text = "\xE2\x82\xAC";
    EXPECT_FALSE(Render(euro).Covered().Empty());
}

TEST_F(DrawingTextTest, BlobNeedsTextATypefaceAndUtf8) {
    OH_Drawing_Font *font = OH_Drawing_FontCreate();
    // The font has no typeface yet, which is the only thing wrong with this call; the same
    // arguments succeed at the end of the test.
    EXPECT_EQ(OH_Drawing_TextBlobCreateFromString("A", font, TEXT_ENCODING_UTF8), nullptr);
    OH_Drawing_Typeface *typeface = OH_Drawing_TypefaceCreateFromFile(kFontPath, 0);
    OH_Drawing_FontSetTypeface(font, typeface);
    EXPECT_EQ(OH_Drawing_TextBlobCreateFromString("", font, TEXT_ENCODING_UTF8), nullptr);
    EXPECT_EQ(OH_Drawing_TextBlobCreateFromString(nullptr, font, TEXT_ENCODING_UTF8), nullptr);
    EXPECT_EQ(OH_Drawing_TextBlobCreateFromString("A", nullptr, TEXT_ENCODING_UTF8), nullptr);
    EXPECT_EQ(OH_Drawing_TextBlobCreateFromString("A", font, static_cast<OH_Drawing_TextEncoding>(1)), nullptr);
    OH_Drawing_TextBlob *blob = OH_Drawing_TextBlobCreateFromString("A", font, TEXT_ENCODING_UTF8);
    EXPECT_NE(blob, nullptr);
    OH_Drawing_TextBlobDestroy(blob);
    OH_Drawing_FontDestroy(font);
    OH_Drawing_TypefaceDestroy(typeface);
}

TEST_F(DrawingTextTest, BlobOutlivesItsFontAndTypeface) {
    OH_Drawing_Typeface *typeface = OH_Drawing_TypefaceCreateFromFile(kFontPath, 0);
    OH_Drawing_Font *font = OH_Drawing_FontCreate();
    OH_Drawing_FontSetTypeface(font, typeface);
    OH_Drawing_FontSetTextSize(font, 96.0f);
    OH_Drawing_TextBlob *blob = OH_Drawing_TextBlobCreateFromString("A", font, TEXT_ENCODING_UTF8);
    // Both are released before the blob is drawn, so the blob has to keep alive whatever it needs
    // of the outlines and the size.
    OH_Drawing_TypefaceDestroy(typeface);
    OH_Drawing_FontDestroy(font);

    OH_Drawing_Bitmap *bitmap = OH_Drawing_BitmapCreate();
    OH_Drawing_BitmapBuild(bitmap, 128, 128, &kRgbaPremul);
    OH_Drawing_Canvas *canvas = OH_Drawing_CanvasCreate();
    OH_Drawing_CanvasBind(canvas, bitmap);
    OH_Drawing_Brush *brush = OH_Drawing_BrushCreate();
    OH_Drawing_BrushSetColor(brush, 0xFFFFFFFFu);
    OH_Drawing_CanvasAttachBrush(canvas, brush);
    OH_Drawing_BrushDestroy(brush);  // the canvas keeps its own copy
    OH_Drawing_CanvasDrawTextBlob(canvas, blob, 20, 100);
    std::vector<uint8_t> pixels(128 * 128 * 4);
    OH_Drawing_Image_Info info{128, 128, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};
    ASSERT_TRUE(OH_Drawing_BitmapReadPixels(bitmap, &info, pixels.data(), 128 * 4, 0, 0));
    // The bitmap is never cleared here and starts transparent, so any non-zero byte must come from
    // the glyph.
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](uint8_t b) { return b != 0; }));
    OH_Drawing_TextBlobDestroy(blob);
    OH_Drawing_CanvasDestroy(canvas);
    OH_Drawing_BitmapDestroy(bitmap);
}

TEST_F(DrawingTextTest, DetachedCanvasDrawsNothing) {
    OH_Drawing_Typeface *typeface = OH_Drawing_TypefaceCreateFromFile(kFontPath, 0);
    OH_Drawing_Font *font = OH_Drawing_FontCreate();
    OH_Drawing_FontSetTypeface(font, typeface);
    OH_Drawing_FontSetTextSize(font, 96.0f);
    OH_Drawing_TextBlob *blob = OH_Drawing_TextBlobCreateFromString("A", font, TEXT_ENCODING_UTF8);
    OH_Drawing_Bitmap *bitmap = OH_Drawing_BitmapCreate();
    OH_Drawing_BitmapBuild(bitmap, 128, 128, &kRgbaPremul);
    OH_Drawing_Canvas *canvas = OH_Drawing_CanvasCreate();
    OH_Drawing_CanvasBind(canvas, bitmap);
    OH_Drawing_Brush *brush = OH_Drawing_BrushCreate();
    OH_Drawing_CanvasAttachBrush(canvas, brush);
    // Detached before the draw call, so the canvas has no brush when the text arrives and must
    // skip it.
    OH_Drawing_CanvasDetachBrush(canvas);
    OH_Drawing_CanvasDrawTextBlob(canvas, blob, 20, 100);
    std::vector<uint8_t> pixels(128 * 128 * 4, 0);
    OH_Drawing_Image_Info info{128, 128, COLOR_FORMAT_RGBA_8888, ALPHA_FORMAT_PREMUL};
    // The buffer starts as zeros, so a failed read would look just like an empty picture; hence
    // the ASSERT.
    ASSERT_TRUE(OH_Drawing_BitmapReadPixels(bitmap, &info, pixels.data(), 128 * 4, 0, 0));
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint8_t b) { return b == 0; }));
    OH_Drawing_BrushDestroy(brush);
    OH_Drawing_CanvasDestroy(canvas);
    OH_Drawing_BitmapDestroy(bitmap);
    OH_Drawing_TextBlobDestroy(blob);
    OH_Drawing_FontDestroy(font);
    OH_Drawing_TypefaceDestroy(typeface);
}

TEST_F(DrawingTextTest, TypefaceNeedsAReadableFontFile) {
    const struct {
        const char *path;
        int index;
    } refused[] = {{"/nonexistent/font.ttf", 0}, {"/etc/hostname", 0}, {kFontPath, 5}, {kFontPath, -1}, {nullptr, 0}};
    for (const auto &c : refused) {
        // The last case has a null path, and streaming a null char pointer is undefined, so a word
        // is printed in its place.
        EXPECT_EQ(OH_Drawing_TypefaceCreateFromFile(c.path, c.index), nullptr) << (c.path ? c.path : "null");
    }
}

TEST_F(DrawingTextTest, OpenFaultRefusesTheNextTypefaceOnly) {
    // The fault is armed once and used up by the first call, so the same path loads normally right
    // after.
    pt::InjectFault("open", {});
    EXPECT_EQ(OH_Drawing_TypefaceCreateFromFile(kFontPath, 0), nullptr);
    OH_Drawing_Typeface *typeface = OH_Drawing_TypefaceCreateFromFile(kFontPath, 0);
    EXPECT_NE(typeface, nullptr);
    OH_Drawing_TypefaceDestroy(typeface);
}

}  // namespace
