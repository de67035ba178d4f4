// Image packer: a pixel map to PNG or JPEG bytes written to an open file descriptor.
#ifndef PLATFORM_IMAGE_FRAMEWORK_IMAGE_IMAGE_PACKER_NATIVE_H
#define PLATFORM_IMAGE_FRAMEWORK_IMAGE_IMAGE_PACKER_NATIVE_H

#include <stddef.h>
#include <stdint.h>

#include "multimedia/image_framework/image/image_common.h"
#include "multimedia/image_framework/image/pixelmap_native.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_ImagePackerNative OH_ImagePackerNative;
typedef struct OH_PackingOptions OH_PackingOptions;

PLATFORM_API Image_ErrorCode OH_ImagePackerNative_Create(OH_ImagePackerNative **packer);

// Writes the encoded picture at the descriptor's offset; never seeks or closes it. "image/png" gives
// stable bytes (8-bit RGBA, RGB for RGB_888, premultiplied pixels un-premultiplied); "image/jpeg" gives
// baseline 4:2:0. IMAGE_UNSUPPORTED_OPERATION for RGB_565, ALPHA_8, NV21, NV12; IMAGE_BAD_PARAMETER for
// another or no mime type; IMAGE_ENCODE_FAILED when encoding or writing fails.
PLATFORM_API Image_ErrorCode OH_ImagePackerNative_PackToFileFromPixelmap(OH_ImagePackerNative *packer,
                                                                         OH_PackingOptions *options,
                                                                         OH_PixelmapNative *pixelmap, int32_t fd);

PLATFORM_API Image_ErrorCode OH_ImagePackerNative_Release(OH_ImagePackerNative *packer);

PLATFORM_API Image_ErrorCode OH_PackingOptions_Create(OH_PackingOptions **options);
// Copies `format->size` bytes of `format->data`: "image/png" or "image/jpeg".
PLATFORM_API Image_ErrorCode OH_PackingOptions_SetMimeType(OH_PackingOptions *options, Image_MimeType *format);
// JPEG quality, clamped to 1..100 when encoding; default 100.
PLATFORM_API Image_ErrorCode OH_PackingOptions_SetQuality(OH_PackingOptions *options, uint32_t quality);
PLATFORM_API Image_ErrorCode OH_PackingOptions_Release(OH_PackingOptions *options);

#ifdef __cplusplus
}
#endif

#endif
