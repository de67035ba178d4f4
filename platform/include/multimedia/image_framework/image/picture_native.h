// Pictures. This platform never makes one, so release only refuses.
#ifndef PLATFORM_IMAGE_FRAMEWORK_IMAGE_PICTURE_NATIVE_H
#define PLATFORM_IMAGE_FRAMEWORK_IMAGE_PICTURE_NATIVE_H

#include "multimedia/image_framework/image/image_common.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_PictureNative OH_PictureNative;

// IMAGE_BAD_PARAMETER for null and for any value (no picture exists to release).
PLATFORM_API Image_ErrorCode OH_PictureNative_Release(OH_PictureNative *picture);

#ifdef __cplusplus
}
#endif

#endif
