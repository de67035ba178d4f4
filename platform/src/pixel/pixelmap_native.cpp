// The newer pixel-map interface: create, read, write, lock, scale, name and release handles.
#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cstring>
#include <new>
#include <string>

#include "native_call.h"
#include "native_types.h"
#include "pixel_convert.h"
#include "pixel_scale.h"

using platform::NativeCall;
using platform::PixelStore;

namespace {

// In the order bad shape, too large, allocation failed. Creating and scaling both pass this table,
// so the same cause gives the same code from either.
constexpr platform::StoreFailureCodes kStoreCodes{IMAGE_BAD_PARAMETER, IMAGE_TOO_LARGE, IMAGE_ALLOC_FAILED};
constexpr size_t kMaxMemoryName = 255;

// Decides which source and target pairs Create accepts: equal formats, or RGBA and BGRA in either
// direction, which differ just in channel order. RGB565 to RGBA, for instance, is refused.
bool SameLayout(int32_t a, int32_t b) {
    return a == b || (a == platform::kFormatRgba8888 && b == platform::kFormatBgra8888) ||
           (a == platform::kFormatBgra8888 && b == platform::kFormatRgba8888);
}

std::string Size(int64_t width, int64_t height) { return std::to_string(width) + "x" + std::to_string(height); }

// Builds the store first and the handle last, and writes *pixelmap only on success, so a failed
// call leaves the caller's pointer as it was. The pixels are taken from data during the call and
// the store keeps no pointer to it.
Image_ErrorCode Create(uint8_t *data, size_t dataLength, const OH_Pixelmap_InitializationOptions *options,
                       OH_PixelmapNative **pixelmap) {
    // Sides are tested while still unsigned, so the casts to int32_t below cannot change their
    // value or sign.
    if (data == nullptr || options == nullptr || pixelmap == nullptr ||
        !platform::IsKnownFormat(options->pixelFormat) || !platform::IsKnownFormat(options->srcPixelFormat) ||
        options->width == 0 || options->height == 0 || options->width > uint32_t{platform::kMaxPixelSide} ||
        options->height > uint32_t{platform::kMaxPixelSide}) {
        return IMAGE_BAD_PARAMETER;
    }
    const auto width = static_cast<int32_t>(options->width);
    const auto height = static_cast<int32_t>(options->height);
    // Just kBad is handled here, which at this point means odd sides for a YUV target. A picture
    // over the size limit is left to CreatePixelStore, which reports it as IMAGE_TOO_LARGE. The
    // source must hold its tight size: 10x10 RGBA needs 400 bytes, and a longer buffer is
    // accepted.
    if (platform::CheckStoreShape(width, height, options->pixelFormat, 0, nullptr) == platform::ShapeCheck::kBad ||
        dataLength < platform::TightByteCount(options->srcPixelFormat, width, height)) {
        return IMAGE_BAD_PARAMETER;
    }
    // Tested after the arguments, so a short buffer gives IMAGE_BAD_PARAMETER even when the format
    // pair is unsupported too.
    if (!SameLayout(options->srcPixelFormat, options->pixelFormat)) {
        return IMAGE_UNSUPPORTED_OPERATION;
    }
    int failure = 0;
    // Stride 0 asks for tight rows, which the conversion below relies on, as it is given no
    // stride. Zeroing is skipped because that conversion fills the buffer.
    platform::PixelStoreRef store = platform::CreatePixelStore(width, height, options->pixelFormat, options->alphaType,
                                                               0, false, kStoreCodes, &failure);
    if (store == nullptr) {
        return platform::ToImageCode(failure, IMAGE_ALLOC_FAILED);
    }
    platform::ConvertTightPixels(data, options->srcPixelFormat, store->bytes.get(), options->pixelFormat, width,
                                 height);
    // If the handle cannot be allocated, the local reference is the last one and the store is
    // freed on return.
    OH_PixelmapNative *handle = new (std::nothrow) OH_PixelmapNative{std::move(store)};
    if (handle == nullptr) {
        return IMAGE_ALLOC_FAILED;
    }
    *pixelmap = handle;
    return IMAGE_SUCCESS;
}

bool Live(const OH_PixelmapNative *pixelmap) { return pixelmap != nullptr && pixelmap->store != nullptr; }

}  // namespace

extern "C" {

Image_ErrorCode OH_PixelmapNative_CreatePixelmap(uint8_t *data, size_t dataLength,
                                                 OH_Pixelmap_InitializationOptions *options,
                                                 OH_PixelmapNative **pixelmap) {
    // Taken outside the lambda, since __func__ inside it would name the lambda's call operator and
    // not this function.
    const char *fn = __func__;
    return NativeCall(fn, [&] {
        const Image_ErrorCode code = Create(data, dataLength, options, pixelmap);
        // Failed calls are recorded as well, so options may still be null here although Create has
        // already refused it.
        if (options != nullptr && platform::CallRecordingOn()) {
            platform::RecordCall(fn,
                                 Size(options->width, options->height) + " format " +
                                     std::to_string(options->srcPixelFormat) + " -> " +
                                     std::to_string(options->pixelFormat),
                                 code);
        }
        return code;
    });
}

Image_ErrorCode OH_PixelmapNative_GetImageInfo(OH_PixelmapNative *pixelmap, OH_Pixelmap_ImageInfo *info) {
    return NativeCall(__func__, [&] {
        if (!Live(pixelmap) || info == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        PixelStore &store = *pixelmap->store;
        // Held over all the reads, so a concurrent scale cannot give the old width with the new
        // stride.
        std::lock_guard<std::mutex> lock(store.metadataMutex);
        info->width = static_cast<uint32_t>(store.width);
        info->height = static_cast<uint32_t>(store.height);
        info->rowStride = store.rowStride;
        info->pixelFormat = store.format;
        info->alphaType = store.alphaType;
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_PixelmapNative_ReadPixels(OH_PixelmapNative *pixelmap, uint8_t *destination, size_t *bufferSize) {
    return NativeCall(__func__, [&] {
        if (!Live(pixelmap) || destination == nullptr || bufferSize == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        PixelStore &store = *pixelmap->store;
        std::lock_guard<std::mutex> lock(store.metadataMutex);
        // On entry *bufferSize is the room available, on success the bytes written. The amount is
        // byteCount, which includes any row padding: a 100x50 RGBA store with stride 448 needs
        // 22400 bytes, not 20000. A short buffer is refused before anything is copied, and
        // *bufferSize keeps its value.
        if (*bufferSize < store.byteCount) {
            return IMAGE_BAD_PARAMETER;
        }
        std::memcpy(destination, store.bytes.get(), store.byteCount);
        *bufferSize = store.byteCount;
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_PixelmapNative_WritePixels(OH_PixelmapNative *pixelmap, uint8_t *source, size_t bufferSize) {
    return NativeCall(__func__, [&] {
        if (!Live(pixelmap) || source == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        PixelStore &store = *pixelmap->store;
        std::lock_guard<std::mutex> lock(store.metadataMutex);
        // The source must be laid out with the store's own stride, because it is copied as one
        // block. Bytes past byteCount are ignored, and a shorter source changes nothing.
        if (bufferSize < store.byteCount) {
            return IMAGE_BAD_PARAMETER;
        }
        std::memcpy(store.bytes.get(), source, store.byteCount);
        return IMAGE_SUCCESS;
    });
}

// Each successful call adds a lock that needs its own OH_PixelmapNative_UnaccessPixels; until all
// are removed, scaling this store returns IMAGE_BAD_PARAMETER.
Image_ErrorCode OH_PixelmapNative_AccessPixels(OH_PixelmapNative *pixelmap, void **addr) {
    return NativeCall(__func__, [&] {
        if (!Live(pixelmap) || addr == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        *addr = platform::LockPixels(*pixelmap->store);
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_PixelmapNative_UnaccessPixels(OH_PixelmapNative *pixelmap) {
    return NativeCall(__func__, [&] {
        // Locks are counted in the store, so one taken through a handle can be removed through
        // another handle on the same store. With none held the call fails and the count stays at
        // zero.
        if (!Live(pixelmap) || !platform::UnlockPixels(*pixelmap->store)) {
            return IMAGE_BAD_PARAMETER;
        }
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_PixelmapNative_Scale(OH_PixelmapNative *pixelmap, float scaleX, float scaleY) {
    const char *fn = __func__;
    return NativeCall(fn, [&] {
        if (!Live(pixelmap)) {
            return IMAGE_BAD_PARAMETER;
        }
        PixelStore &store = *pixelmap->store;
        const Image_ErrorCode code =
            platform::ToImageCode(platform::ScaleStore(store, scaleX, scaleY, kStoreCodes), IMAGE_ALLOC_FAILED);
        if (platform::CallRecordingOn()) {
            // ScaleStore has already released this mutex, which is not recursive, so it is taken
            // again to read both sides together. After a failed scale the recorded size is the
            // unchanged one.
            std::lock_guard<std::mutex> lock(store.metadataMutex);
            platform::RecordCall(
                fn, std::to_string(scaleX) + " " + std::to_string(scaleY) + " -> " + Size(store.width, store.height),
                code);
        }
        return code;
    });
}

Image_ErrorCode OH_PixelmapNative_SetMemoryName(OH_PixelmapNative *pixelmap, char *name, size_t *size) {
    return NativeCall(__func__, [&] {
        // *size is the name's length in bytes, at most 255, and is not written back. The name
        // needs no terminating zero, and length 0 sets an empty name.
        if (!Live(pixelmap) || name == nullptr || size == nullptr || *size > kMaxMemoryName) {
            return IMAGE_BAD_PARAMETER;
        }
        PixelStore &store = *pixelmap->store;
        // Built before the mutex is taken, so the copy and its possible allocation do not hold up
        // other users of the store.
        std::string memoryName(name, *size);
        std::lock_guard<std::mutex> lock(store.metadataMutex);
        store.memoryName = std::move(memoryName);
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_PixelmapNative_Release(OH_PixelmapNative *pixelmap) {
    return NativeCall(__func__, [&] {
        if (pixelmap == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        // Drops this handle's reference only. The store lives on while a JavaScript pixel map or
        // another handle shares it; the handle itself must not be used again.
        delete pixelmap;
        return IMAGE_SUCCESS;
    });
}

}  // extern "C"
