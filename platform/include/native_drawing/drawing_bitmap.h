// Bitmaps: pixel memory a canvas draws into.
#ifndef PLATFORM_NATIVE_DRAWING_DRAWING_BITMAP_H
#define PLATFORM_NATIVE_DRAWING_DRAWING_BITMAP_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#include "native_drawing/drawing_types.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    OH_Drawing_ColorFormat colorFormat;
    OH_Drawing_AlphaFormat alphaFormat;
} OH_Drawing_BitmapFormat;

PLATFORM_API OH_Drawing_Bitmap *OH_Drawing_BitmapCreate(void);
PLATFORM_API void OH_Drawing_BitmapDestroy(OH_Drawing_Bitmap *bitmap);

// Allocates width x height transparent pixels (RGBA 8888, premultiplied only). On a refused format,
// a side of 0 or above 32767, or a failed allocation the bitmap is left without pixels.
PLATFORM_API void OH_Drawing_BitmapBuild(OH_Drawing_Bitmap *bitmap, const uint32_t width, const uint32_t height,
                                         const OH_Drawing_BitmapFormat *format);

// Copies the part of the info-sized rectangle at (srcX, srcY) that lies inside the bitmap into rows of
// dstRowBytes; the rest of dst is left as it was. False when nothing could be copied.
PLATFORM_API bool OH_Drawing_BitmapReadPixels(OH_Drawing_Bitmap *bitmap, const OH_Drawing_Image_Info *dstInfo,
                                              void *dstPixels, size_t dstRowBytes, int32_t srcX, int32_t srcY);

#ifdef __cplusplus
}
#endif

#endif
