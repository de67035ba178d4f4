// Brushes: the fill colour and anti-aliasing of what a canvas draws.
#ifndef PLATFORM_NATIVE_DRAWING_DRAWING_BRUSH_H
#define PLATFORM_NATIVE_DRAWING_DRAWING_BRUSH_H

#include <stdbool.h>
#include <stdint.h>

#include "native_drawing/drawing_types.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// A new brush is opaque black with anti-aliasing off.
PLATFORM_API OH_Drawing_Brush *OH_Drawing_BrushCreate(void);
PLATFORM_API void OH_Drawing_BrushDestroy(OH_Drawing_Brush *brush);
PLATFORM_API void OH_Drawing_BrushSetColor(OH_Drawing_Brush *brush, uint32_t color);
PLATFORM_API void OH_Drawing_BrushSetAntiAlias(OH_Drawing_Brush *brush, bool antiAlias);

#ifdef __cplusplus
}
#endif

#endif
