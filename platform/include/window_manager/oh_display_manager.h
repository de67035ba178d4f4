// Default display size. 1260 x 2720 px unless a test changes it.
#ifndef PLATFORM_OH_DISPLAY_MANAGER_H
#define PLATFORM_OH_DISPLAY_MANAGER_H

#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum {
    DISPLAY_MANAGER_OK = 0,
    DISPLAY_MANAGER_ERROR_NO_PERMISSION = 201,
    DISPLAY_MANAGER_ERROR_INVALID_PARAM = 401,
    DISPLAY_MANAGER_ERROR_DEVICE_NOT_SUPPORTED = 801,
} NativeDisplayManager_ErrorCode;

// The return value carries only the status; the size in pixels goes through the pointer. Width and
// height come from separate calls, so a size change between them can pair an old width with a new
// height.
PLATFORM_API NativeDisplayManager_ErrorCode OH_NativeDisplayManager_GetDefaultDisplayWidth(int32_t *width);
PLATFORM_API NativeDisplayManager_ErrorCode OH_NativeDisplayManager_GetDefaultDisplayHeight(int32_t *height);

#ifdef __cplusplus
}
#endif

#endif
