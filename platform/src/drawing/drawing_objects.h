// What the native drawing handles hold. Pixel memory and font faces are shared, so handles may be
// destroyed in any order.
#ifndef PLATFORM_SRC_DRAWING_DRAWING_OBJECTS_H
#define PLATFORM_SRC_DRAWING_DRAWING_OBJECTS_H

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::drawing {

// Tight rows of premultiplied R, G, B, A.
struct PixelBuffer {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgba;
};

// One FreeType library per face: faces are used from one thread at a time through `mutex`.
struct FontFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::mutex mutex;

    FontFace() = default;
    FontFace(const FontFace &) = delete;
    FontFace &operator=(const FontFace &) = delete;
    ~FontFace();
};

using FontFaceRef = std::shared_ptr<FontFace>;

struct BrushState {
    uint32_t color = 0xFF000000u;  // 0xAARRGGBB, straight alpha
    bool antiAlias = false;
};

// A string decoded to code points, with the face and size it is to be drawn in.
struct TextRun {
    FontFaceRef face;
    float textSize = 0.0f;
    std::vector<char32_t> codePoints;
};

// Premultiplied R, G, B, A of a 0xAARRGGBB colour.
struct PremultipliedColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

PremultipliedColor Premultiply(uint32_t argb);

// Composes `color` scaled by `coverage` (0..255) over pixel (x, y), source over; no bounds check.
void BlendPixel(PixelBuffer &target, int32_t x, int32_t y, PremultipliedColor color, uint8_t coverage);

// Draws the run with its baseline origin at (x, y), clipped to the buffer.
void DrawTextRun(PixelBuffer &target, const TextRun &run, const BrushState &brush, float x, float y);

// Strict UTF-8: nullopt for overlong forms, surrogates, values past U+10FFFF or cut sequences.
std::optional<std::vector<char32_t>> DecodeUtf8(const char *text);

}  // namespace platform::drawing

struct OH_Drawing_Bitmap {
    std::shared_ptr<platform::drawing::PixelBuffer> pixels;
};

struct OH_Drawing_Canvas {
    std::shared_ptr<platform::drawing::PixelBuffer> target;
    std::optional<platform::drawing::BrushState> brush;
};

struct OH_Drawing_Typeface {
    platform::drawing::FontFaceRef face;
};

struct OH_Drawing_Font {
    platform::drawing::FontFaceRef face;
    float textSize = 12.0f;
};

struct OH_Drawing_Brush {
    platform::drawing::BrushState state;
};

struct OH_Drawing_TextBlob {
    platform::drawing::TextRun run;
};

#endif
