// Pixel maps, older interface on JavaScript values. JavaScript thread only.
#ifndef PLATFORM_IMAGE_FRAMEWORK_IMAGE_PIXEL_MAP_NAPI_H
#define PLATFORM_IMAGE_FRAMEWORK_IMAGE_PIXEL_MAP_NAPI_H

#include <napi/native_api.h>
#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    OHOS_IMAGE_RESULT_SUCCESS = 0,
    OHOS_IMAGE_RESULT_BAD_PARAMETER = -1,
};

enum {
    OHOS_PIXEL_MAP_FORMAT_NONE = 0,
    OHOS_PIXEL_MAP_FORMAT_RGB_565 = 2,
    OHOS_PIXEL_MAP_FORMAT_RGBA_8888 = 3,
    OHOS_PIXEL_MAP_FORMAT_BGRA_8888 = 4,
};

typedef struct OhosPixelMapInfo {
    uint32_t width;
    uint32_t height;
    uint32_t rowSize;  // row stride in bytes
    int32_t pixelFormat;
} OhosPixelMapInfo;

// 0 on success; -1 and `info` untouched for null or a value that is not a live pixel map.
PLATFORM_API int32_t OH_GetImageInfo(napi_env env, napi_value value, OhosPixelMapInfo *info);
// Row 0 of the pixel map's store, adding one lock.
PLATFORM_API int32_t OH_AccessPixels(napi_env env, napi_value value, void **addrPtr);
// Removes one lock; -1 when none is held.
PLATFORM_API int32_t OH_UnAccessPixels(napi_env env, napi_value value);

#ifdef __cplusplus
}
#endif

#endif
