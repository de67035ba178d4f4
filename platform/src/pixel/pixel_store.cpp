/*
 * Works out how large a pixel buffer must be, allocates it, and counts the locks that pin it in
 * place. Creation runs in one direction: the shape is checked, the byte count comes out of that
 * check, and the same count sizes the buffer and is stored beside it. Packed formats are measured
 * in whole bytes per pixel, while NV21 and NV12 are measured by their Y row plus half as much
 * again for chroma. The lock count is changed under the store's mutex, and scaling reads it under
 * the same mutex.
 */
#include "pixel_store.h"

#include <new>

#include "registry.h"

namespace platform {
namespace {

bool IsYuv(int32_t format) { return format == kFormatNv21 || format == kFormatNv12; }

}  // namespace

int32_t BytesPerPixel(int32_t format) {
    switch (format) {
        case kFormatRgb565:
            return 2;
        case kFormatRgba8888:
        case kFormatBgra8888:
            return 4;
        case kFormatRgb888:
            return 3;
        case kFormatAlpha8:
            return 1;
        default:
            return 0;
    }
}

// YUV needs its own test because BytesPerPixel gives 0 for it, just as it does for an unknown
// format.
bool IsKnownFormat(int32_t format) { return BytesPerPixel(format) > 0 || IsYuv(format); }

uint32_t TightStride(int32_t format, int32_t width) {
    if (width <= 0) {
        return 0;
    }
    if (IsYuv(format)) {
        return static_cast<uint32_t>(width);
    }
    return static_cast<uint32_t>(BytesPerPixel(format)) * static_cast<uint32_t>(width);
}

size_t TightByteCount(int32_t format, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) {
        return 0;
    }
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (IsYuv(format)) {
        return pixels * 3 / 2;
    }
    return pixels * static_cast<size_t>(BytesPerPixel(format));
}

ShapeCheck CheckStoreShape(int32_t width, int32_t height, int32_t format, uint32_t rowStride, size_t *byteCount) {
    if (!IsKnownFormat(format) || width < 1 || width > kMaxPixelSide || height < 1 || height > kMaxPixelSide) {
        return ShapeCheck::kBad;
    }
    // Chroma is sampled at half size in both directions, so both sides must be even for the 3/2
    // sizes to come out whole.
    if (IsYuv(format) && (width % 2 != 0 || height % 2 != 0)) {
        return ShapeCheck::kBad;
    }
    const uint32_t tight = TightStride(format, width);
    const uint32_t stride = rowStride == 0 ? tight : rowStride;
    if (stride < tight) {
        return ShapeCheck::kBad;
    }
    // 64-bit arithmetic: stride < 2^32 and height < 2^15 cannot overflow.
    uint64_t bytes = static_cast<uint64_t>(stride) * static_cast<uint64_t>(height);
    if (IsYuv(format)) {
        // Padding counts here, unlike in TightByteCount: a 4x2 NV21 picture with stride 6 takes 6
        // x 2 x 3 / 2 = 18 bytes, against 12 when tight.
        bytes = bytes * 3 / 2;
    }
    if (bytes > kMaxStoreBytes) {
        return ShapeCheck::kTooLarge;
    }
    if (byteCount != nullptr) {
        *byteCount = static_cast<size_t>(bytes);
    }
    return ShapeCheck::kOk;
}

PixelStoreRef CreatePixelStore(int32_t width, int32_t height, int32_t format, int32_t alphaType, uint32_t rowStride,
                               bool zeroed, const StoreFailureCodes &codes, int *failure) {
    int ignored = 0;
    // Lets the code below assign a failure code without testing whether the caller wanted one. On
    // success it is left untouched.
    int &code = failure != nullptr ? *failure : ignored;
    size_t bytes = 0;
    switch (CheckStoreShape(width, height, format, rowStride, &bytes)) {
        case ShapeCheck::kBad:
            code = codes.badShape;
            return nullptr;
        case ShapeCheck::kTooLarge:
            code = codes.tooLarge;
            return nullptr;
        case ShapeCheck::kOk:
            break;
    }
    // Comes after the shape check, so a bad shape is reported as such even while an allocation
    // fault is set.
    if (auto injected = FaultHit("alloc", codes.allocFailed)) {
        code = *injected;
        return nullptr;
    }
    try {
        auto store = std::make_shared<PixelStore>();
        // The trailing parentheses zero the buffer; without them its contents are indeterminate
        // until the caller writes them. If this allocation throws, the store object made above is
        // freed and the handler below reports allocFailed.
        store->bytes.reset(zeroed ? new uint8_t[bytes]() : new uint8_t[bytes]);
        store->width = width;
        store->height = height;
        store->format = format;
        store->alphaType = alphaType;
        store->rowStride = rowStride == 0 ? TightStride(format, width) : rowStride;
        store->byteCount = bytes;
        return store;
    } catch (const std::bad_alloc &) {
        code = codes.allocFailed;
        return nullptr;
    }
}

// The pointer stays valid while the count is above zero, because ScaleStore then refuses to
// replace the buffer. The mutex is released on return, so the count pins the buffer but does not
// keep other readers or writers out.
uint8_t *LockPixels(PixelStore &store) {
    std::lock_guard<std::mutex> lock(store.metadataMutex);
    ++store.lockCount;
    return store.bytes.get();
}

bool UnlockPixels(PixelStore &store) {
    std::lock_guard<std::mutex> lock(store.metadataMutex);
    if (store.lockCount == 0) {
        return false;
    }
    --store.lockCount;
    return true;
}

PixelStoreRef AllocatePixelStore(int32_t width, int32_t height, int32_t format, int32_t alphaType, uint32_t rowStride) {
    // The three codes are placeholders: with a null failure pointer they are dropped and the
    // caller sees just a null store.
    return CreatePixelStore(width, height, format, alphaType, rowStride, true, StoreFailureCodes{1, 1, 1}, nullptr);
}

}  // namespace platform
