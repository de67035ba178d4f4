/*
 * Clears and draws text into the pixel buffer of a bound bitmap. Binding copies the bitmap's
 * buffer pointer and attaching copies the brush state, so a later rebuild or brush change reaches
 * the canvas only after another bind or attach. A bitmap must therefore be built before it is
 * bound, and text needs both a target and a brush.
 */
#include <native_drawing/drawing_canvas.h>

#include <algorithm>
#include <new>

#include "drawing_objects.h"
#include "registry.h"

namespace platform::drawing {

void BlendPixel(PixelBuffer &target, int32_t x, int32_t y, PremultipliedColor color, uint8_t coverage) {
    // Coverage scales alpha along with the colours, as premultiplied values require. Opaque white
    // at coverage 128 gives 128 in each channel and keep = 127; over opaque black, alpha becomes
    // 128 + 127 = 255.
    auto scale = [coverage](uint32_t c) { return (c * coverage + 127) / 255; };
    const uint32_t src[4] = {scale(color.r), scale(color.g), scale(color.b), scale(color.a)};
    const uint32_t keep = 255 - src[3];
    uint8_t *pixel = target.rgba.data() + (static_cast<size_t>(y) * target.width + x) * 4;
    for (int i = 0; i < 4; ++i) {
        // The sum stays within 255 while no source channel exceeds its alpha; the minimum stops
        // other input from wrapping.
        pixel[i] = static_cast<uint8_t>(std::min<uint32_t>(255, src[i] + (pixel[i] * keep + 127) / 255));
    }
}

}  // namespace platform::drawing

extern "C" OH_Drawing_Canvas *OH_Drawing_CanvasCreate(void) {
    if (platform::FaultHit("OH_Drawing_CanvasCreate", 0)) {
        return nullptr;
    }
    return new (std::nothrow) OH_Drawing_Canvas;
}

extern "C" void OH_Drawing_CanvasDestroy(OH_Drawing_Canvas *canvas) { delete canvas; }

extern "C" void OH_Drawing_CanvasBind(OH_Drawing_Canvas *canvas, OH_Drawing_Bitmap *bitmap) {
    if (canvas != nullptr) {
        canvas->target = bitmap != nullptr ? bitmap->pixels : nullptr;
    }
}

extern "C" void OH_Drawing_CanvasClear(OH_Drawing_Canvas *canvas, uint32_t color) {
    if (canvas == nullptr || !canvas->target) {
        return;
    }
    const platform::drawing::PremultipliedColor premul = platform::drawing::Premultiply(color);
    const uint8_t bytes[4] = {premul.r, premul.g, premul.b, premul.a};
    std::vector<uint8_t> &rgba = canvas->target->rgba;
    // Overwrites without blending, so a colour with zero alpha makes the bitmap transparent.
    for (size_t i = 0; i < rgba.size(); i += 4) {
        std::copy(bytes, bytes + 4, rgba.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

extern "C" void OH_Drawing_CanvasAttachBrush(OH_Drawing_Canvas *canvas, const OH_Drawing_Brush *brush) {
    // A null brush keeps the attached one; only detaching removes it.
    if (canvas != nullptr && brush != nullptr) {
        canvas->brush = brush->state;
    }
}

extern "C" void OH_Drawing_CanvasDetachBrush(OH_Drawing_Canvas *canvas) {
    if (canvas != nullptr) {
        canvas->brush.reset();
    }
}

extern "C" void OH_Drawing_CanvasDrawTextBlob(OH_Drawing_Canvas *canvas, const OH_Drawing_TextBlob *textBlob, float x,
                                              float y) {
    if (canvas == nullptr || textBlob == nullptr || !canvas->target || !canvas->brush) {
        return;
    }
    platform::drawing::DrawTextRun(*canvas->target, textBlob->run, *canvas->brush, x, y);
}
