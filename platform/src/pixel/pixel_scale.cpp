/*
 * Resamples a store by copying whole pixels into a newly created one, then moving the new buffer
 * and sizes into the old object. Handles refer to that object by shared reference, so those
 * sharing it see the new size. The store's mutex is held from the lock check to the last
 * assignment, so other code that takes it sees either the old picture or the new one.
 */
#include "pixel_scale.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace platform {

int32_t ScaledSide(int32_t side, float scale) {
    if (!std::isfinite(scale) || scale <= 0.0f) {
        return -1;
    }
    const double scaled = std::floor(static_cast<double>(side) * static_cast<double>(scale) + 0.5);
    // Compared as a double, because converting an out-of-range double to int32_t is undefined.
    // Side 3 at 0.5 gives floor(2.0) = 2; side 100 at 0.001 gives 0, which is raised to 1.
    if (scaled > kMaxPixelSide) {
        return -1;
    }
    return scaled < 1.0 ? 1 : static_cast<int32_t>(scaled);
}

int ScaleStore(PixelStore &store, float scaleX, float scaleY, const StoreFailureCodes &codes) {
    // Bad factors are refused here so that a -1 from ScaledSide below can mean just one thing: a
    // side that is too large.
    if (!std::isfinite(scaleX) || scaleX <= 0.0f || !std::isfinite(scaleY) || scaleY <= 0.0f) {
        return codes.badShape;
    }
    std::lock_guard<std::mutex> lock(store.metadataMutex);
    if (store.lockCount > 0 || BytesPerPixel(store.format) == 0) {
        return codes.badShape;
    }
    const int32_t width = ScaledSide(store.width, scaleX);
    const int32_t height = ScaledSide(store.height, scaleY);
    if (width < 0 || height < 0) {
        return codes.tooLarge;
    }
    int failure = 0;
    PixelStoreRef scaled = CreatePixelStore(width, height, store.format, store.alphaType, 0, false, codes, &failure);
    if (scaled == nullptr) {
        return failure;
    }
    // Integer form of floor((i' + 0.5) x side / side'), exact for every side.
    auto source = [](int64_t i, int64_t side, int64_t newSide) {
        // From 4 pixels to 2, i = 0 gives 1 x 4 / 4 = 1 and i = 1 gives 3 x 4 / 4 = 3.
        const int64_t s = (2 * i + 1) * side / (2 * newSide);
        return s < side - 1 ? s : side - 1;
    };
    const size_t bpp = static_cast<size_t>(BytesPerPixel(store.format));
    std::vector<size_t> columnOffsets(static_cast<size_t>(width));
    for (int32_t x = 0; x < width; ++x) {
        columnOffsets[static_cast<size_t>(x)] = static_cast<size_t>(source(x, store.width, width)) * bpp;
    }
    uint8_t *dst = scaled->bytes.get();
    const size_t dstStride = scaled->rowStride;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t *row = store.bytes.get() + static_cast<size_t>(source(y, store.height, height)) * store.rowStride;
        uint8_t *target = dst + static_cast<size_t>(y) * dstStride;
        for (size_t x = 0; x < columnOffsets.size(); ++x) {
            std::memcpy(target + x * bpp, row + columnOffsets[x], bpp);
        }
    }
    // Frees the old buffer, which is why a locked store was refused above. No step from here on
    // can fail, so buffer and sizes change together.
    store.bytes = std::move(scaled->bytes);
    store.width = width;
    store.height = height;
    store.rowStride = scaled->rowStride;
    store.byteCount = scaled->byteCount;
    return 0;
}

}  // namespace platform
