#include "pixel_convert.h"

#include <cstring>

namespace platform {
namespace {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the 4-byte swap reads pixels as little-endian words");

bool IsRgbaPair(int32_t a, int32_t b) {
    return (a == kFormatRgba8888 && b == kFormatBgra8888) || (a == kFormatBgra8888 && b == kFormatRgba8888);
}

}  // namespace

void SwapRedBlue(uint8_t *dst, const uint8_t *src, size_t pixels) {
    // Whole words through memcpy: the compiler turns this into vector shuffles.
    for (size_t i = 0; i < pixels; ++i) {
        uint32_t v;
        std::memcpy(&v, src + 4 * i, 4);
        v = (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16);
        std::memcpy(dst + 4 * i, &v, 4);
    }
}

int32_t StoreFromBgraSource(uint32_t width, uint32_t height, int32_t format, int32_t alphaType, const uint8_t *src,
                            size_t len, int64_t rowStride, PixelStoreRef *out) {
    constexpr int32_t kBadParameter = -1;
    constexpr int32_t kMallocAbnormal = -2;
    if (src == nullptr || out == nullptr || (format != kFormatRgba8888 && format != kFormatBgra8888) || width == 0 ||
        height == 0 || width > static_cast<uint32_t>(kMaxPixelSide) || height > static_cast<uint32_t>(kMaxPixelSide)) {
        return kBadParameter;
    }
    const uint64_t tightRow = uint64_t{4} * width;
    if (rowStride < 0 || static_cast<uint64_t>(rowStride) < tightRow ||
        len / height < static_cast<uint64_t>(rowStride)) {
        return kBadParameter;
    }
    int failure = 0;
    PixelStoreRef store = CreatePixelStore(static_cast<int32_t>(width), static_cast<int32_t>(height), format, alphaType,
                                           0, false, {kBadParameter, kBadParameter, kMallocAbnormal}, &failure);
    if (store == nullptr) {
        return failure;
    }
    const size_t stride = static_cast<size_t>(rowStride);
    uint8_t *dst = store->bytes.get();
    if (stride == tightRow) {
        // One pass over the whole picture when rows are contiguous.
        if (format == kFormatRgba8888) {
            SwapRedBlue(dst, src, size_t{width} * height);
        } else {
            std::memcpy(dst, src, store->byteCount);
        }
    } else {
        for (uint32_t y = 0; y < height; ++y) {
            const uint8_t *row = src + y * stride;
            uint8_t *target = dst + y * tightRow;
            if (format == kFormatRgba8888) {
                SwapRedBlue(target, row, width);
            } else {
                std::memcpy(target, row, tightRow);
            }
        }
    }
    *out = std::move(store);
    return 0;
}

ConvertResult ConvertTightPixels(const uint8_t *src, int32_t srcFormat, uint8_t *dst, int32_t dstFormat, int32_t width,
                                 int32_t height) {
    if (srcFormat == dstFormat) {
        std::memcpy(dst, src, TightByteCount(dstFormat, width, height));
        return ConvertResult::kOk;
    }
    if (IsRgbaPair(srcFormat, dstFormat)) {
        SwapRedBlue(dst, src, static_cast<size_t>(width) * static_cast<size_t>(height));
        return ConvertResult::kOk;
    }
    return ConvertResult::kUnsupported;
}

}  // namespace platform
