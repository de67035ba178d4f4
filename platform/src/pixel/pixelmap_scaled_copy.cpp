// A scaled copy of a pixel map: callers that must not change the picture they were handed scale this.
#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include "native_call.h"
#include "pixel_scale.h"
#include "pixel_store.h"

Image_ErrorCode OH_PixelmapNative_CreateScaledPixelMap(OH_PixelmapNative *srcPixelmap, OH_PixelmapNative **dstPixelmap,
                                                       float scaleX, float scaleY) {
    const char *fn = __func__;
    return platform::NativeCall(fn, [&] {
        if (srcPixelmap == nullptr || srcPixelmap->store == nullptr || dstPixelmap == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        // Creating and scaling the store get the same set of codes, so both steps report failure
        // in the image interface's own terms.
        constexpr platform::StoreFailureCodes kCodes{IMAGE_BAD_PARAMETER, IMAGE_TOO_LARGE, IMAGE_ALLOC_FAILED};
        platform::PixelStore &source = *srcPixelmap->store;
        platform::PixelStoreRef copy;
        {
            // Held from reading the size to the end of the byte copy, so dimensions and pixels
            // belong to the same state. It is dropped before scaling, which works on the copy
            // alone.
            std::lock_guard<std::mutex> lock(source.metadataMutex);
            int failure = 0;
            // Taking over the row stride along with size and format is what allows one memcpy for
            // the whole picture; with another stride the rows would land at wrong offsets.
            copy = platform::CreatePixelStore(source.width, source.height, source.format, source.alphaType,
                                              source.rowStride, false, kCodes, &failure);
            if (copy == nullptr) {
                return platform::ToImageCode(failure, IMAGE_ALLOC_FAILED);
            }
            std::memcpy(copy->bytes.get(), source.bytes.get(), source.byteCount);
            copy->colorSpace = source.colorSpace;
        }
        const Image_ErrorCode code =
            platform::ToImageCode(platform::ScaleStore(*copy, scaleX, scaleY, kCodes), IMAGE_ALLOC_FAILED);
        // Recorded before the failure return, so a refused scale is logged too. The size shown is
        // the copy's after ScaleStore.
        if (platform::CallRecordingOn()) {
            platform::RecordCall(fn,
                                 std::to_string(scaleX) + " " + std::to_string(scaleY) + " -> " +
                                     std::to_string(copy->width) + "x" + std::to_string(copy->height),
                                 code);
        }
        if (code != IMAGE_SUCCESS) {
            return code;
        }
        // The handle takes over the reference to the copy. `*dstPixelmap` is written only once the
        // handle exists, so a failed call leaves it unchanged.
        OH_PixelmapNative *handle = new (std::nothrow) OH_PixelmapNative{std::move(copy)};
        if (handle == nullptr) {
            return IMAGE_ALLOC_FAILED;
        }
        *dstPixelmap = handle;
        return IMAGE_SUCCESS;
    });
}
