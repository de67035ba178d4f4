// Pixel maps, older interface on native handles. A NativePixelMap is the JavaScript pixel map's
// cached handle: usable on any thread while that object lives (pin it with napi_create_reference
// across off-thread work).
#ifndef PLATFORM_IMAGE_FRAMEWORK_IMAGE_PIXEL_MAP_MDK_H
#define PLATFORM_IMAGE_FRAMEWORK_IMAGE_PIXEL_MAP_MDK_H

#include <napi/native_api.h>
#include <stddef.h>
#include <stdint.h>

#include "multimedia/image_framework/image_pixel_map_napi.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NativePixelMap_ NativePixelMap;

enum {
    IMAGE_RESULT_SUCCESS = 0,
    IMAGE_RESULT_BAD_PARAMETER = -1,
    IMAGE_RESULT_MALLOC_ABNORMAL = -2,
};

enum {
    OHOS_PIXEL_MAP_ALPHA_TYPE_UNKNOWN = 0,
    OHOS_PIXEL_MAP_ALPHA_TYPE_OPAQUE = 1,
    OHOS_PIXEL_MAP_ALPHA_TYPE_PREMUL = 2,
    OHOS_PIXEL_MAP_ALPHA_TYPE_UNPREMUL = 3,
};

typedef struct OhosPixelMapInfos {
    uint32_t width;
    uint32_t height;
    uint32_t rowSize;  // row stride in bytes
    int32_t pixelFormat;
} OhosPixelMapInfos;

typedef struct OhosPixelMapCreateOps {
    uint32_t width;
    uint32_t height;
    int32_t pixelFormat;  // OHOS_PIXEL_MAP_FORMAT_RGBA_8888 or _BGRA_8888
    uint32_t editable;    // kept, unused
    uint32_t alphaType;
    uint32_t scaleMode;  // kept, unused
} OhosPixelMapCreateOps;

// Source rows of `rowStride` bytes are read as BGRA_8888 into a tight store of the requested format.
// -1 (`*res` unset) for another format, a zero size, rowStride < 4 x width or len < rowStride x height;
// -2 when memory runs out. JavaScript thread only.
PLATFORM_API int32_t OH_PixelMap_CreatePixelMapWithStride(napi_env env, OhosPixelMapCreateOps info, void *buf,
                                                          size_t len, int32_t rowStride, napi_value *res);
// The same with rowStride 4 x width.
PLATFORM_API int32_t OH_PixelMap_CreatePixelMap(napi_env env, OhosPixelMapCreateOps info, void *buf, size_t len,
                                                napi_value *res);

// The JavaScript pixel map's cached handle; null for other values and released maps. JavaScript thread only.
PLATFORM_API NativePixelMap *OH_PixelMap_InitNativePixelMap(napi_env env, napi_value source);

// 0 on success; -1 and `info` untouched for null.
PLATFORM_API int32_t OH_PixelMap_GetImageInfo(const NativePixelMap *native, OhosPixelMapInfos *info);
// Row 0 of the store, adding one lock.
PLATFORM_API int32_t OH_PixelMap_AccessPixels(const NativePixelMap *native, void **addr);
// Removes one lock; -1 when none is held.
PLATFORM_API int32_t OH_PixelMap_UnAccessPixels(const NativePixelMap *native);

#ifdef __cplusplus
}
#endif

#endif
