/*
 * Wraps raw platform pointers in shared handles that log and release the object when its last
 * owner goes.
 */
#include "aesthetic/interface/pixel_map_handles.h"

#include "aesthetic/interface/aesthetic_log.h"

namespace {

void releasePixelMapNative(OH_PixelmapNative *pixelMap) noexcept {
    AC_LOGI("OH_PixelmapNative_Release start.");
    OH_PixelmapNative_Release(pixelMap);
}

void releaseInitOptions(OH_Pixelmap_InitializationOptions *options) noexcept {
    AC_LOGI("OH_PixelmapInitializationOptions_Release start.");
    OH_PixelmapInitializationOptions_Release(options);
}

}  // namespace

PixelMapNativeHandle wrapPixelMapNative(OH_PixelmapNative *pixelMap) {
    // A shared_ptr built from a null pointer with a deleter still calls that deleter, so null
    // becomes an empty handle that releases nothing.
    if (pixelMap == nullptr) {
        return {};
    }
    return PixelMapNativeHandle(pixelMap, releasePixelMapNative);
}

InitOptionsHandle wrapInitOptions(OH_Pixelmap_InitializationOptions *options) {
    if (options == nullptr) {
        return {};
    }
    return InitOptionsHandle(options, releaseInitOptions);
}
