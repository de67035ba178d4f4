/*
 * Validates its inputs, copies the background into the destination, works out which foreground
 * pixels land inside, and mixes just those over the copy. The copy must come first, because mixing
 * reads the background from the destination. Buffer lengths are not passed in, so the caller must
 * supply width x height x 4 bytes for each.
 */
#include "aesthetic/interface/image_blender.h"

#include <algorithm>
#include <cstddef>

#include "securec.h"

namespace ZEP_AESTHETIC_EXTEND {

namespace {

constexpr int64_t kMaxPixels = int64_t{1} << 29;
constexpr int kChannels = 4;
constexpr int kOpaque = 255;

}  // namespace

int ImageBlender::Blend(const uint8_t *background, const uint8_t *foreground, int width, int height, int offsetX,
                        int offsetY, uint8_t *dst) const {
    if (background == nullptr || foreground == nullptr || dst == nullptr) {
        return kMissingInput;
    }
    if (width < 1 || height < 1 || static_cast<int64_t>(width) * height >= kMaxPixels) {
        return kBadSize;
    }
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * kChannels;
    // When background and dst are the same buffer, the blend works in place and the copy is
    // skipped, since memcpy_s refuses overlapping ranges.
    if (background != dst && memcpy_s(dst, bytes, background, bytes) != SECUREC_OK) {
        return kMissingInput;
    }
    // Offsets may be anything an int holds; the ranges are worked out in 64 bits.
    const int64_t firstColumn = std::max<int64_t>(0, -static_cast<int64_t>(offsetX));
    const int64_t endColumn = std::min<int64_t>(static_cast<int64_t>(width) - offsetX, width);
    const int64_t firstRow = std::max<int64_t>(0, -static_cast<int64_t>(offsetY));
    const int64_t endRow = std::min<int64_t>(static_cast<int64_t>(height) - offsetY, height);
    if (firstColumn >= endColumn || firstRow >= endRow) {
        return kOk;
    }
    const size_t stride = static_cast<size_t>(width) * kChannels;
    for (int64_t r = firstRow; r < endRow; ++r) {
        const uint8_t *source = foreground + static_cast<size_t>(r) * stride;
        uint8_t *target = dst + static_cast<size_t>(r + offsetY) * stride;
        for (int64_t c = firstColumn; c < endColumn; ++c) {
            const uint8_t *fg = source + c * kChannels;
            uint8_t *out = target + (c + offsetX) * kChannels;
            const int alpha = fg[3];
            if (alpha == 0) {
                continue;
            }
            if (alpha == kOpaque) {
                out[0] = fg[0];
                out[1] = fg[1];
                out[2] = fg[2];
                out[3] = kOpaque;
                continue;
            }
            // Premultiplied "over": fg + (1 - a) x bg, rounded.
            for (int k = 0; k < kChannels; ++k) {
                // With alpha 128, foreground 100 and background 200, this gives 100 + (127 x 200 +
                // 128) / 256 = 199. The min stops a foreground colour larger than its alpha from
                // wrapping past 255.
                out[k] = static_cast<uint8_t>(std::min(kOpaque, fg[k] + ((kOpaque - alpha) * out[k] + 128) / 256));
            }
        }
    }
    return kOk;
}

}  // namespace ZEP_AESTHETIC_EXTEND
