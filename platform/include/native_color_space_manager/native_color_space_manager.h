// Colour space handles. Every pixel store carries one (sRGB unless set); handles are copies.
#ifndef PLATFORM_NATIVE_COLOR_SPACE_MANAGER_H
#define PLATFORM_NATIVE_COLOR_SPACE_MANAGER_H

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_NativeColorSpaceManager OH_NativeColorSpaceManager;

// Frees a handle from OH_PixelmapNative_GetColorSpaceNative; null is ignored.
PLATFORM_API void OH_NativeColorSpaceManager_Destroy(OH_NativeColorSpaceManager *colorSpace);

#ifdef __cplusplus
}
#endif

#endif
