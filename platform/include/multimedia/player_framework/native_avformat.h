// Key-value formats of codecs and tracks. A value reads back only as the type it was set with.
#ifndef PLATFORM_MULTIMEDIA_NATIVE_AVFORMAT_H
#define PLATFORM_MULTIMEDIA_NATIVE_AVFORMAT_H

#include <stdbool.h>
#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_AVFormat OH_AVFormat;

PLATFORM_API OH_AVFormat *OH_AVFormat_Create(void);
// A format holding the codec MIME type, width and height.
PLATFORM_API OH_AVFormat *OH_AVFormat_CreateVideoFormat(const char *mimeType, int32_t width, int32_t height);
PLATFORM_API bool OH_AVFormat_SetIntValue(OH_AVFormat *format, const char *key, int32_t value);
PLATFORM_API bool OH_AVFormat_SetLongValue(OH_AVFormat *format, const char *key, int64_t value);
PLATFORM_API bool OH_AVFormat_SetDoubleValue(OH_AVFormat *format, const char *key, double value);
PLATFORM_API bool OH_AVFormat_SetStringValue(OH_AVFormat *format, const char *key, const char *value);
PLATFORM_API bool OH_AVFormat_GetIntValue(OH_AVFormat *format, const char *key, int32_t *out);
// The text stays owned by the format and valid until it changes or is destroyed.
PLATFORM_API bool OH_AVFormat_GetStringValue(OH_AVFormat *format, const char *key, const char **out);
PLATFORM_API void OH_AVFormat_Destroy(OH_AVFormat *format);

#ifdef __cplusplus
}
#endif

#endif
