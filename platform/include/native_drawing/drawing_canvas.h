// Canvases: draw text with an attached brush into a bound bitmap.
#ifndef PLATFORM_NATIVE_DRAWING_DRAWING_CANVAS_H
#define PLATFORM_NATIVE_DRAWING_DRAWING_CANVAS_H

#include <stdint.h>

#include "native_drawing/drawing_types.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

PLATFORM_API OH_Drawing_Canvas *OH_Drawing_CanvasCreate(void);
PLATFORM_API void OH_Drawing_CanvasDestroy(OH_Drawing_Canvas *canvas);

// The canvas draws into the bitmap's pixels as they are at the time of the call.
PLATFORM_API void OH_Drawing_CanvasBind(OH_Drawing_Canvas *canvas, OH_Drawing_Bitmap *bitmap);

// Replaces every pixel with the premultiplied colour (0xAARRGGBB).
PLATFORM_API void OH_Drawing_CanvasClear(OH_Drawing_Canvas *canvas, uint32_t color);

// The canvas keeps a copy of the brush; without an attached brush nothing is drawn.
PLATFORM_API void OH_Drawing_CanvasAttachBrush(OH_Drawing_Canvas *canvas, const OH_Drawing_Brush *brush);
PLATFORM_API void OH_Drawing_CanvasDetachBrush(OH_Drawing_Canvas *canvas);

// (x, y) is the baseline origin of the first character, y pointing down.
PLATFORM_API void OH_Drawing_CanvasDrawTextBlob(OH_Drawing_Canvas *canvas, const OH_Drawing_TextBlob *textBlob, float x,
                                                float y);

#ifdef __cplusplus
}
#endif

#endif
