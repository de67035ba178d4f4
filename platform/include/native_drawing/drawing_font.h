// Fonts: a typeface at a text size. A font keeps its typeface alive on its own.
#ifndef PLATFORM_NATIVE_DRAWING_DRAWING_FONT_H
#define PLATFORM_NATIVE_DRAWING_DRAWING_FONT_H

#include "native_drawing/drawing_types.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// A new font has no typeface and a text size of 12.
PLATFORM_API OH_Drawing_Font *OH_Drawing_FontCreate(void);
PLATFORM_API void OH_Drawing_FontDestroy(OH_Drawing_Font *font);
PLATFORM_API void OH_Drawing_FontSetTypeface(OH_Drawing_Font *font, OH_Drawing_Typeface *typeface);
// The em size in pixels.
PLATFORM_API void OH_Drawing_FontSetTextSize(OH_Drawing_Font *font, float textSize);

#ifdef __cplusplus
}
#endif

#endif
