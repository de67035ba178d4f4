// Pixel maps, newer interface. A handle is one reference to a shared pixel store; it is usable on
// any thread and lives until OH_PixelmapNative_Release.
#ifndef PLATFORM_IMAGE_FRAMEWORK_IMAGE_PIXELMAP_NATIVE_H
#define PLATFORM_IMAGE_FRAMEWORK_IMAGE_PIXELMAP_NATIVE_H

#include <napi/native_api.h>
#include <stddef.h>
#include <stdint.h>

#include "multimedia/image_framework/image/image_common.h"
#include "native_color_space_manager/native_color_space_manager.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_PixelmapNative OH_PixelmapNative;
typedef struct OH_Pixelmap_InitializationOptions OH_Pixelmap_InitializationOptions;
typedef struct OH_Pixelmap_ImageInfo OH_Pixelmap_ImageInfo;

typedef enum {
    PIXEL_FORMAT_UNKNOWN = 0,
    PIXEL_FORMAT_RGB_565 = 2,    // little-endian u16: R 15-11, G 10-5, B 4-0
    PIXEL_FORMAT_RGBA_8888 = 3,  // bytes R, G, B, A
    PIXEL_FORMAT_BGRA_8888 = 4,  // bytes B, G, R, A
    PIXEL_FORMAT_RGB_888 = 5,    // bytes R, G, B
    PIXEL_FORMAT_ALPHA_8 = 6,    // byte A
    PIXEL_FORMAT_NV21 = 8,       // Y plane, then h/2 rows of interleaved V, U
    PIXEL_FORMAT_NV12 = 9,       // Y plane, then h/2 rows of interleaved U, V
} PIXEL_FORMAT;

// Recorded, never applied to pixels; 0 counts as straight alpha.
typedef enum {
    PIXELMAP_ALPHA_TYPE_UNKNOWN = 0,
    PIXELMAP_ALPHA_TYPE_OPAQUE = 1,
    PIXELMAP_ALPHA_TYPE_PREMULTIPLIED = 2,
    PIXELMAP_ALPHA_TYPE_UNPREMULTIPLIED = 3,
} PIXELMAP_ALPHA_TYPE;

// Creation options: width 0, height 0, pixel format 0, source format 4 (BGRA_8888), alpha type 0.
PLATFORM_API Image_ErrorCode OH_PixelmapInitializationOptions_Create(OH_Pixelmap_InitializationOptions **options);
PLATFORM_API Image_ErrorCode OH_PixelmapInitializationOptions_Release(OH_Pixelmap_InitializationOptions *options);
PLATFORM_API Image_ErrorCode OH_PixelmapInitializationOptions_SetWidth(OH_Pixelmap_InitializationOptions *options,
                                                                       uint32_t width);
PLATFORM_API Image_ErrorCode OH_PixelmapInitializationOptions_SetHeight(OH_Pixelmap_InitializationOptions *options,
                                                                        uint32_t height);
PLATFORM_API Image_ErrorCode OH_PixelmapInitializationOptions_SetPixelFormat(OH_Pixelmap_InitializationOptions *options,
                                                                             int32_t pixelFormat);
PLATFORM_API Image_ErrorCode
OH_PixelmapInitializationOptions_SetSrcPixelFormat(OH_Pixelmap_InitializationOptions *options, int32_t srcPixelFormat);
PLATFORM_API Image_ErrorCode OH_PixelmapInitializationOptions_SetAlphaType(OH_Pixelmap_InitializationOptions *options,
                                                                           int32_t alphaType);

// Copies tight rows of `data` (in the source format) into a new tight store of the pixel format.
// Same formats copy, RGBA_8888 <-> BGRA_8888 swap bytes 0 and 2, other pairs are unsupported.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_CreatePixelmap(uint8_t *data, size_t dataLength,
                                                              OH_Pixelmap_InitializationOptions *options,
                                                              OH_PixelmapNative **pixelmap);

// A new handle sharing the JavaScript pixel map's store; 401 for other values and released maps.
// JavaScript thread only.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_ConvertPixelmapNativeFromNapi(napi_env env, napi_value pixelmapNapi,
                                                                             OH_PixelmapNative **pixelmapNative);
// A new JavaScript pixel map over the handle's store; the handle stays the caller's. JavaScript thread only.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_ConvertPixelmapNativeToNapi(napi_env env,
                                                                           OH_PixelmapNative *pixelmapNative,
                                                                           napi_value *pixelmapNapi);

PLATFORM_API Image_ErrorCode OH_PixelmapImageInfo_Create(OH_Pixelmap_ImageInfo **info);
PLATFORM_API Image_ErrorCode OH_PixelmapImageInfo_Release(OH_Pixelmap_ImageInfo *info);
PLATFORM_API Image_ErrorCode OH_PixelmapImageInfo_GetWidth(OH_Pixelmap_ImageInfo *info, uint32_t *width);
PLATFORM_API Image_ErrorCode OH_PixelmapImageInfo_GetHeight(OH_Pixelmap_ImageInfo *info, uint32_t *height);
PLATFORM_API Image_ErrorCode OH_PixelmapImageInfo_GetRowStride(OH_Pixelmap_ImageInfo *info, uint32_t *rowStride);
PLATFORM_API Image_ErrorCode OH_PixelmapImageInfo_GetPixelFormat(OH_Pixelmap_ImageInfo *info, int32_t *pixelFormat);
PLATFORM_API Image_ErrorCode OH_PixelmapImageInfo_GetAlphaType(OH_Pixelmap_ImageInfo *info, int32_t *alphaType);

// Fills `info` with a snapshot of the store's width, height, row stride, format and alpha type.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_GetImageInfo(OH_PixelmapNative *pixelmap, OH_Pixelmap_ImageInfo *info);

// Copies the bytes as stored (stride x height, x 3/2 for NV21/NV12) and sets *bufferSize to their
// count; 401 when *bufferSize is smaller.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_ReadPixels(OH_PixelmapNative *pixelmap, uint8_t *destination,
                                                          size_t *bufferSize);
// Overwrites the store with the first stored-size bytes of `source`; 401 when bufferSize is smaller.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_WritePixels(OH_PixelmapNative *pixelmap, uint8_t *source,
                                                           size_t bufferSize);

// Row 0 of the store; each access adds one lock, each unaccess removes one.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_AccessPixels(OH_PixelmapNative *pixelmap, void **addr);
PLATFORM_API Image_ErrorCode OH_PixelmapNative_UnaccessPixels(OH_PixelmapNative *pixelmap);

// Scales the shared store in place with nearest sampling at pixel centres; the result is tight.
// side' = max(1, floor(side * s + 0.5)). 401 for s <= 0 or not finite, NV21/NV12, or a locked store.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_Scale(OH_PixelmapNative *pixelmap, float scaleX, float scaleY);

// A new tight pixel map holding the source scaled as by OH_PixelmapNative_Scale; the source is left as it is.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_CreateScaledPixelMap(OH_PixelmapNative *srcPixelmap,
                                                                    OH_PixelmapNative **dstPixelmap, float scaleX,
                                                                    float scaleY);

// Names the store's memory (up to 255 bytes, *size of them).
PLATFORM_API Image_ErrorCode OH_PixelmapNative_SetMemoryName(OH_PixelmapNative *pixelmap, char *name, size_t *size);

// Drops this handle's reference.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_Release(OH_PixelmapNative *pixelmap);

// A new colour-space handle (freed with OH_NativeColorSpaceManager_Destroy) with the store's colour space.
PLATFORM_API Image_ErrorCode OH_PixelmapNative_GetColorSpaceNative(OH_PixelmapNative *pixelmap,
                                                                   OH_NativeColorSpaceManager **colorSpaceNative);
PLATFORM_API Image_ErrorCode OH_PixelmapNative_SetColorSpaceNative(OH_PixelmapNative *pixelmap,
                                                                   OH_NativeColorSpaceManager *colorSpaceNative);

#ifdef __cplusplus
}
#endif

#endif
