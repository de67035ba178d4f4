// Typefaces: font files opened with FreeType.
#ifndef PLATFORM_NATIVE_DRAWING_DRAWING_TYPEFACE_H
#define PLATFORM_NATIVE_DRAWING_DRAWING_TYPEFACE_H

#include "native_drawing/drawing_types.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// Null when the file cannot be opened as a font or has no face of that index.
PLATFORM_API OH_Drawing_Typeface *OH_Drawing_TypefaceCreateFromFile(const char *path, int index);
PLATFORM_API void OH_Drawing_TypefaceDestroy(OH_Drawing_Typeface *typeface);

#ifdef __cplusplus
}
#endif

#endif
