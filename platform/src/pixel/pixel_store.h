// The one pixel store behind every pixel-map handle, old interface, new interface and JavaScript.
#ifndef PLATFORM_SRC_PIXEL_PIXEL_STORE_H
#define PLATFORM_SRC_PIXEL_PIXEL_STORE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/export.h"

namespace platform {

// Format codes shared by both native interfaces and the image addon.
enum PixelFormatCode : int32_t {
    kFormatRgb565 = 2,
    kFormatRgba8888 = 3,
    kFormatBgra8888 = 4,
    kFormatRgb888 = 5,
    kFormatAlpha8 = 6,
    kFormatNv21 = 8,
    kFormatNv12 = 9,
};

constexpr int32_t kMaxPixelSide = 32767;
constexpr size_t kMaxStoreBytes = size_t{1} << 30;

struct PixelStore {
    int32_t width = 0;
    int32_t height = 0;
    int32_t format = kFormatRgba8888;
    int32_t alphaType = 0;
    uint32_t rowStride = 0;  // bytes per row; for NV21/NV12 the Y row
    size_t byteCount = 0;
    std::unique_ptr<uint8_t[]> bytes;
    int32_t colorSpace = 0;  // sRGB
    std::string memoryName;
    int32_t lockCount = 0;
    std::mutex metadataMutex;
};

using PixelStoreRef = std::shared_ptr<PixelStore>;

// Bytes per pixel of a packed format, 0 for YUV and unknown formats.
PLATFORM_API int32_t BytesPerPixel(int32_t format);
PLATFORM_API bool IsKnownFormat(int32_t format);
// Tight row length in bytes (Y row for YUV), 0 for an unknown format.
PLATFORM_API uint32_t TightStride(int32_t format, int32_t width);

// Allocates a zeroed store. rowStride 0 means tight. Fails (nullopt-like null) for an unknown
// format, a side outside 1..32767, odd YUV sides, a stride below tight, more than 1 GiB, or an
// injected "alloc" fault.
PLATFORM_API PixelStoreRef AllocatePixelStore(int32_t width, int32_t height, int32_t format, int32_t alphaType,
                                              uint32_t rowStride = 0);

enum class ShapeCheck { kOk, kBad, kTooLarge };

// Checks a store's shape (rowStride 0 means tight) and gives its byte count:
// stride x height, x 3/2 for NV21/NV12. kTooLarge above 1 GiB.
PLATFORM_API ShapeCheck CheckStoreShape(int32_t width, int32_t height, int32_t format, uint32_t rowStride,
                                        size_t *byteCount);

// Each caller maps the ways a store cannot be made to its own interface's codes.
struct StoreFailureCodes {
    int badShape;
    int tooLarge;
    int allocFailed;
};

// Like AllocatePixelStore, with the failure's code in *failure (an injected "alloc" fault's own code when
// it names one). `zeroed` false is for callers that overwrite every byte at once.
PLATFORM_API PixelStoreRef CreatePixelStore(int32_t width, int32_t height, int32_t format, int32_t alphaType,
                                            uint32_t rowStride, bool zeroed, const StoreFailureCodes &codes,
                                            int *failure);

// Row 0 of the store, adding one lock (a locked store is never resized).
PLATFORM_API uint8_t *LockPixels(PixelStore &store);
// Removes one lock; false when none is held.
PLATFORM_API bool UnlockPixels(PixelStore &store);

// Bytes of the picture in tight rows: w x h x B/px, w x h x 3/2 for NV21/NV12; 0 for an unknown format.
PLATFORM_API size_t TightByteCount(int32_t format, int32_t width, int32_t height);

}  // namespace platform

// The newer interface's handle: one reference to a store.
struct OH_PixelmapNative {
    platform::PixelStoreRef store;
};

// The older interface's handle, cached in the JavaScript pixel map and freed by its finaliser.
struct NativePixelMap_ {
    platform::PixelStoreRef store;
};

#endif
