// Colour-space handles of pixel stores, and pictures (never made here).
#include <multimedia/image_framework/image/picture_native.h>
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <native_color_space_manager/native_color_space_manager.h>

#include <new>

#include "native_call.h"
#include "native_types.h"

extern "C" {

Image_ErrorCode OH_PixelmapNative_GetColorSpaceNative(OH_PixelmapNative *pixelmap,
                                                      OH_NativeColorSpaceManager **colorSpaceNative) {
    return platform::NativeCall(__func__, [&] {
        if (pixelmap == nullptr || pixelmap->store == nullptr || colorSpaceNative == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        auto *handle = new (std::nothrow) OH_NativeColorSpaceManager;
        if (handle == nullptr) {
            return IMAGE_ALLOC_FAILED;
        }
        {
            std::lock_guard<std::mutex> lock(pixelmap->store->metadataMutex);
            handle->colorSpace = pixelmap->store->colorSpace;
        }
        *colorSpaceNative = handle;
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_PixelmapNative_SetColorSpaceNative(OH_PixelmapNative *pixelmap,
                                                      OH_NativeColorSpaceManager *colorSpaceNative) {
    return platform::NativeCall(__func__, [&] {
        if (pixelmap == nullptr || pixelmap->store == nullptr || colorSpaceNative == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        std::lock_guard<std::mutex> lock(pixelmap->store->metadataMutex);
        pixelmap->store->colorSpace = colorSpaceNative->colorSpace;
        return IMAGE_SUCCESS;
    });
}

// No fault point: a destroy that could fail would only leak.
void OH_NativeColorSpaceManager_Destroy(OH_NativeColorSpaceManager *colorSpace) { delete colorSpace; }

Image_ErrorCode OH_PictureNative_Release(OH_PictureNative *) {
    // No picture is ever made, so nothing can be released.
    return platform::NativeCall(__func__, [] { return IMAGE_BAD_PARAMETER; });
}

}  // extern "C"
