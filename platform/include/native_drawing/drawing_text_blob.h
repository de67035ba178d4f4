// Text blobs: a string laid out in a font, ready to draw.
#ifndef PLATFORM_NATIVE_DRAWING_DRAWING_TEXT_BLOB_H
#define PLATFORM_NATIVE_DRAWING_DRAWING_TEXT_BLOB_H

#include "native_drawing/drawing_types.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// Null for null or empty text, a font without typeface, or an encoding other than UTF-8. Text that is
// not valid UTF-8 gives a blob that draws nothing.
PLATFORM_API OH_Drawing_TextBlob *OH_Drawing_TextBlobCreateFromString(const char *str, const OH_Drawing_Font *font,
                                                                      OH_Drawing_TextEncoding encoding);
PLATFORM_API void OH_Drawing_TextBlobDestroy(OH_Drawing_TextBlob *textBlob);

#ifdef __cplusplus
}
#endif

#endif
