// Image source: a PNG or JPEG file read at once, decoded into a pixel map on request.
#ifndef PLATFORM_IMAGE_FRAMEWORK_IMAGE_IMAGE_SOURCE_NATIVE_H
#define PLATFORM_IMAGE_FRAMEWORK_IMAGE_IMAGE_SOURCE_NATIVE_H

#include <stddef.h>
#include <stdint.h>

#include "multimedia/image_framework/image/image_common.h"
#include "multimedia/image_framework/image/pixelmap_native.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_ImageSourceNative OH_ImageSourceNative;
typedef struct OH_DecodingOptions OH_DecodingOptions;

// `uri` is a path as given or "file://" + path, `uriSize` bytes long. The whole file is read now;
// IMAGE_BAD_SOURCE when it cannot be opened or is empty.
PLATFORM_API Image_ErrorCode OH_ImageSourceNative_CreateFromUri(char *uri, size_t uriSize, OH_ImageSourceNative **res);

// Decodes PNG or JPEG, told apart by signature, into a tight pixel map of the options' format.
// Alpha type 3 for PNG with alpha, else 1. IMAGE_DECODE_FAILED for any other data or a damaged stream.
PLATFORM_API Image_ErrorCode OH_ImageSourceNative_CreatePixelmap(OH_ImageSourceNative *source,
                                                                 OH_DecodingOptions *options,
                                                                 OH_PixelmapNative **pixelmap);

PLATFORM_API Image_ErrorCode OH_ImageSourceNative_Release(OH_ImageSourceNative *source);

PLATFORM_API Image_ErrorCode OH_DecodingOptions_Create(OH_DecodingOptions **options);
// PIXEL_FORMAT_RGBA_8888 (the default) or PIXEL_FORMAT_BGRA_8888.
PLATFORM_API Image_ErrorCode OH_DecodingOptions_SetPixelFormat(OH_DecodingOptions *options, int32_t pixelFormat);
PLATFORM_API Image_ErrorCode OH_DecodingOptions_Release(OH_DecodingOptions *options);

#ifdef __cplusplus
}
#endif

#endif
