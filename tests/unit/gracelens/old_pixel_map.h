// Older-interface pixel maps for C++ tests, made straight on the platform's pixel store (in Node they come
// from JavaScript pixel maps).
#ifndef TESTS_UNIT_GRACELENS_OLD_PIXEL_MAP_H
#define TESTS_UNIT_GRACELENS_OLD_PIXEL_MAP_H

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "multimedia/image_framework/image_pixel_map_mdk.h"
#include "pixel/pixel_store.h"

// A store of `format` whose pixel (x, y) gets the first bytes of colour(x, y); rowStride 0 is tight.
inline std::unique_ptr<NativePixelMap> makeOldPixelMap(int32_t width, int32_t height, int32_t format,
                                                       const std::function<std::array<uint8_t, 4>(int, int)> &colour,
                                                       uint32_t rowStride = 0) {
    platform::PixelStoreRef store = platform::AllocatePixelStore(width, height, format, 0, rowStride);
    if (!store) {
        return nullptr;
    }
    const int32_t bytesPerPixel = platform::BytesPerPixel(format);
    for (int32_t y = 0; y < height && bytesPerPixel > 0; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const std::array<uint8_t, 4> c = colour(x, y);
            std::copy(c.begin(), c.begin() + bytesPerPixel,
                      store->bytes.get() + static_cast<size_t>(y) * store->rowStride +
                          static_cast<size_t>(x) * bytesPerPixel);
        }
    }
    return std::make_unique<NativePixelMap>(NativePixelMap{store});
}

inline std::unique_ptr<NativePixelMap> makeSolidPixelMap(int32_t width, int32_t height, std::array<uint8_t, 4> rgba,
                                                         int32_t format = platform::kFormatRgba8888) {
    return makeOldPixelMap(width, height, format, [rgba](int, int) { return rgba; });
}

#endif
