// Text drawing over FreeType: each code point's glyph is composed over the bitmap at the pen
// position; the pen advances by the glyph's advance, without kerning.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing_objects.h"
// After ft2build.h, which drawing_objects.h includes.
#include FT_OUTLINE_H

namespace platform::drawing {
namespace {

// Origins this far out can no longer touch a bitmap (sides up to 32767) and would overflow FreeType's
// 26.6 coordinates further on.
constexpr double kMaxOrigin = double{1 << 24};

// Carries the drawing state through FreeType's untyped `user` pointer. It borrows the buffer for a
// single render call.
struct SpanTarget {
    PixelBuffer *target = nullptr;
    PremultipliedColor color;
    int64_t baseline = 0;
};

// Raster rows run upwards from the baseline: row Y covers the bitmap row baseline - 1 - Y.
void BlendSpans(int y, int count, const FT_Span *spans, void *user) {
    const SpanTarget &to = *static_cast<const SpanTarget *>(user);
    // With baseline 20, raster row 0 lands on bitmap row 19, and row -1, the first below the
    // baseline, on row 20.
    const int64_t row = to.baseline - 1 - y;
    if (row < 0 || row >= to.target->height) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int64_t begin = std::max<int64_t>(spans[i].x, 0);
        // A span at x = -3 with length 5 ends at 2, so only columns 0 and 1 are blended.
        const int64_t end = std::min<int64_t>(int64_t{spans[i].x} + spans[i].len, to.target->width);
        for (int64_t x = begin; x < end; ++x) {
            BlendPixel(*to.target, static_cast<int32_t>(x), static_cast<int32_t>(row), to.color, spans[i].coverage);
        }
    }
}

// Anti-aliased outlines go straight from the rasteriser into the bitmap, clipped to it, so a huge
// text size costs no glyph-sized buffer.
void DrawOutlineSmooth(FontFace &face, PixelBuffer &target, PremultipliedColor color, int64_t originX,
                       int64_t baseline) {
    FT_Outline *outline = &face.face->glyph->outline;
    // Shifts the outline in the glyph slot itself, so that span positions are bitmap columns.
    // Units are 1/64 pixel, and the origin limit keeps the product within 2^30. The vertical
    // offset is left to BlendSpans.
    FT_Outline_Translate(outline, static_cast<FT_Pos>(originX * 64), 0);
    SpanTarget to{&target, color, baseline};
    FT_Raster_Params params{};
    params.source = outline;
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = BlendSpans;
    params.user = &to;
    // Direct rendering has no bitmap to bound it, so the box does. It is given in raster rows: for
    // baseline 20 and height 100, Y runs from -80 up to but not including 20, which are bitmap
    // rows 99 to 0.
    params.clip_box.xMin = 0;
    params.clip_box.xMax = target.width;
    params.clip_box.yMin = static_cast<FT_Pos>(baseline - target.height);
    params.clip_box.yMax = static_cast<FT_Pos>(baseline);
    FT_Outline_Render(face.library, outline, &params);
}

// Tests the control box, which encloses the whole outline, with its edges rounded outwards. It may
// accept a glyph that just misses the bitmap but does not reject one that touches it. Y is
// flipped: a yMax of 640 (10 pixels) over baseline 20 gives top 10.
bool OutlineMeetsTarget(const FT_Outline &outline, const PixelBuffer &target, int64_t originX, int64_t baseline) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const int64_t left = originX + static_cast<int64_t>(std::floor(box.xMin / 64.0));
    const int64_t right = originX + static_cast<int64_t>(std::ceil(box.xMax / 64.0));
    const int64_t top = baseline - static_cast<int64_t>(std::ceil(box.yMax / 64.0));
    const int64_t bottom = baseline - static_cast<int64_t>(std::floor(box.yMin / 64.0));
    return right > 0 && left < target.width && bottom > 0 && top < target.height;
}

// Coverage (0..255) of bitmap pixel (column, row) for the grey and one-bit modes; 0 for others.
uint8_t BitmapCoverage(const FT_Bitmap &bitmap, const unsigned char *rowStart, unsigned column) {
    switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_GRAY:
            // Fewer grey levels are stretched to 255: with 16 levels, value 5 gives 5 * 255 / 15 =
            // 85. BlitGlyphBitmap turns away counts below 2, so the divisor is not zero.
            return bitmap.num_grays == 256 ? rowStart[column]
                                           : static_cast<uint8_t>(rowStart[column] * 255 / (bitmap.num_grays - 1));
        case FT_PIXEL_MODE_MONO:
            // The leftmost pixel is the highest bit: column 10 is read from byte 1 with mask 0x20.
            return (rowStart[column >> 3] & (0x80 >> (column & 7))) != 0 ? 255 : 0;
        default:
            return 0;
    }
}

void BlitGlyphBitmap(const FT_GlyphSlot slot, PixelBuffer &target, PremultipliedColor color, int64_t originX,
                     int64_t baseline) {
    const FT_Bitmap &bitmap = slot->bitmap;
    if (bitmap.buffer == nullptr || (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && bitmap.num_grays < 2)) {
        return;
    }
    const int64_t left = originX + slot->bitmap_left;
    // bitmap_top counts upwards from the baseline to the top row: baseline 20 and bitmap_top 12
    // start the glyph at row 8.
    const int64_t top = baseline - slot->bitmap_top;
    const unsigned pitch = static_cast<unsigned>(std::abs(bitmap.pitch));
    for (unsigned r = 0; r < bitmap.rows; ++r) {
        const int64_t y = top + r;
        if (y < 0 || y >= target.height) {
            continue;
        }
        // A negative pitch stores the rows bottom-up.
        const unsigned storedRow = bitmap.pitch >= 0 ? r : bitmap.rows - 1 - r;
        const unsigned char *rowStart = bitmap.buffer + static_cast<size_t>(storedRow) * pitch;
        for (unsigned c = 0; c < bitmap.width; ++c) {
            const int64_t x = left + c;
            if (x < 0 || x >= target.width) {
                continue;
            }
            const uint8_t coverage = BitmapCoverage(bitmap, rowStart, c);
            if (coverage != 0) {
                BlendPixel(target, static_cast<int32_t>(x), static_cast<int32_t>(y), color, coverage);
            }
        }
    }
}

// Draws the glyph last loaded into the face. Smooth outlines are blended as spans, other outlines
// are first rendered to one bit per pixel, and glyphs that are already bitmaps are copied whatever
// `antiAlias` says.
void DrawGlyph(FontFace &face, PixelBuffer &target, PremultipliedColor color, bool antiAlias, int64_t originX,
               int64_t baseline) {
    FT_GlyphSlot slot = face.face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (!OutlineMeetsTarget(slot->outline, target, originX, baseline)) {
            return;
        }
        if (antiAlias) {
            DrawOutlineSmooth(face, target, color, originX, baseline);
            return;
        }
        // Success turns the slot into a bitmap glyph and sets its bitmap, bitmap_left and
        // bitmap_top, which BlitGlyphBitmap reads below.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) {
            return;
        }
    } else if (slot->format != FT_GLYPH_FORMAT_BITMAP) {
        return;
    }
    BlitGlyphBitmap(slot, target, color, originX, baseline);
}

}  // namespace

void DrawTextRun(PixelBuffer &target, const TextRun &run, const BrushState &brush, float x, float y) {
    if (!run.face || run.codePoints.empty() || target.rgba.empty()) {
        return;
    }
    // The comparisons are negated so that NaN, which fails every ordered comparison, is rejected
    // as well.
    if (!std::isfinite(run.textSize) || !(run.textSize * 64.0 >= 1.0) || run.textSize > kMaxOrigin ||
        !(std::fabs(double{x}) < kMaxOrigin) || !(std::fabs(double{y}) < kMaxOrigin)) {
        return;
    }
    FontFace &face = *run.face;
    // Held for the whole run: the character size and the glyph slot belong to the face, and
    // another run sharing it would overwrite them between loading and drawing.
    std::lock_guard<std::mutex> lock(face.mutex);
    // At 72 dpi one point is one pixel, so a text size of 12 becomes 768 units of 1/64 pixel.
    const auto charSize = static_cast<FT_F26Dot6>(std::lround(double{run.textSize} * 64.0));
    if (FT_Set_Char_Size(face.face, 0, charSize, 72, 72) != 0) {
        return;
    }
    const PremultipliedColor color = Premultiply(brush.color);
    const int64_t baseline = std::lround(double{y});
    // The pen keeps its fraction and is rounded only to place a glyph. Advances of 7.4 put glyphs
    // at 0, 7 and 15; rounding each advance would put the third at 14.
    double pen = x;
    for (char32_t codePoint : run.codePoints) {
        if (!(std::fabs(pen) < kMaxOrigin)) {
            break;
        }
        if (FT_Load_Char(face.face, codePoint, FT_LOAD_NO_HINTING) != 0) {
            // A code point that fails to load is skipped without moving the pen.
            continue;
        }
        DrawGlyph(face, target, color, brush.antiAlias, std::lround(pen), baseline);
        // Read before the next load replaces the slot. Glyphs outside the bitmap advance the pen
        // too, so text starting left of it can still run into view.
        pen += static_cast<double>(face.face->glyph->advance.x) / 64.0;
    }
}

}  // namespace platform::drawing
