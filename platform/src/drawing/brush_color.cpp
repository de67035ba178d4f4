/*
 * Packs colours and keeps the state of brush handles. A brush stores its colour with straight
 * alpha; Premultiply is applied later, when a canvas is cleared or text is drawn.
 */
#include <native_drawing/drawing_brush.h>
#include <native_drawing/drawing_color.h>

#include <new>

#include "drawing_objects.h"
#include "registry.h"

namespace platform::drawing {

PremultipliedColor Premultiply(uint32_t argb) {
    const uint32_t a = (argb >> 24) & 0xFFu;
    // Adding 127 rounds to the nearest value: c = 3 at a = 128 gives (384 + 127) / 255 = 2, where
    // plain division gives 1.
    auto scale = [a](uint32_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
    return {scale((argb >> 16) & 0xFFu), scale((argb >> 8) & 0xFFu), scale(argb & 0xFFu), static_cast<uint8_t>(a)};
}

}  // namespace platform::drawing

extern "C" uint32_t OH_Drawing_ColorSetArgb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    // Each part is masked, not clamped, so 256 becomes 0.
    return ((alpha & 0xFFu) << 24) | ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
}

extern "C" OH_Drawing_Brush *OH_Drawing_BrushCreate(void) {
    if (platform::FaultHit("OH_Drawing_BrushCreate", 0)) {
        return nullptr;
    }
    return new (std::nothrow) OH_Drawing_Brush;
}

extern "C" void OH_Drawing_BrushDestroy(OH_Drawing_Brush *brush) { delete brush; }

extern "C" void OH_Drawing_BrushSetColor(OH_Drawing_Brush *brush, uint32_t color) {
    if (brush != nullptr) {
        brush->state.color = color;
    }
}

extern "C" void OH_Drawing_BrushSetAntiAlias(OH_Drawing_Brush *brush, bool antiAlias) {
    if (brush != nullptr) {
        brush->state.antiAlias = antiAlias;
    }
}
