/*
 * Converts one stored row at a time into the byte order an encoder expects. The row start comes
 * from the stride, the channel positions from the format, and RGB_888 rows are copied as they are.
 * Only the PNG path undoes premultiplied alpha; the RGB path drops the alpha byte and keeps the
 * colour values.
 */
#include "pixel_rows.h"

#include <algorithm>
#include <cstring>

#include "pixel/pixel_store.h"

namespace platform::codec {
namespace {

constexpr int32_t kAlphaPremultiplied = 2;

// Byte offsets of red, green and blue inside one stored pixel.
struct ChannelOrder {
    int red;
    int green;
    int blue;
};

// Anything but BGRA_8888 gets RGBA order, so the row functions deal with RGB_888 before asking.
ChannelOrder OrderOf(int32_t format) {
    return format == kFormatBgra8888 ? ChannelOrder{2, 1, 0} : ChannelOrder{0, 1, 2};
}

const uint8_t *RowStart(const PixelView &view, int32_t y) {
    // Widened before multiplying: stride 40000 times row 60000 is 2,400,000,000, beyond a signed
    // 32-bit int.
    return view.bytes + static_cast<size_t>(view.rowStride) * static_cast<size_t>(y);
}

}  // namespace

bool IsEncodableFormat(int32_t format) {
    return format == kFormatRgba8888 || format == kFormatBgra8888 || format == kFormatRgb888;
}

uint8_t UnpremultiplyChannel(uint8_t channel, uint8_t alpha) {
    // Adding half of alpha rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. A channel
    // above its alpha overshoots, as 200 at alpha 100 gives 510, and is cut to 255.
    const unsigned value = (255u * channel + alpha / 2u) / alpha;
    return static_cast<uint8_t>(std::min(255u, value));
}

int PngChannels(int32_t format) { return format == kFormatRgb888 ? 3 : 4; }

void PngRow(const PixelView &view, int32_t y, uint8_t *out) {
    const uint8_t *in = RowStart(view, y);
    if (view.format == kFormatRgb888) {
        std::memcpy(out, in, static_cast<size_t>(view.width) * 3);
        return;
    }
    const ChannelOrder order = OrderOf(view.format);
    const bool premultiplied = view.alphaType == kAlphaPremultiplied;
    for (int32_t x = 0; x < view.width; ++x, in += 4, out += 4) {
        const uint8_t alpha = in[3];
        uint8_t red = in[order.red];
        uint8_t green = in[order.green];
        uint8_t blue = in[order.blue];
        if (premultiplied) {
            // Kept apart because UnpremultiplyChannel divides by alpha.
            if (alpha == 0) {
                red = green = blue = 0;
            } else {
                red = UnpremultiplyChannel(red, alpha);
                green = UnpremultiplyChannel(green, alpha);
                blue = UnpremultiplyChannel(blue, alpha);
            }
        }
        out[0] = red;
        out[1] = green;
        out[2] = blue;
        out[3] = alpha;
    }
}

void RgbRow(const PixelView &view, int32_t y, uint8_t *out) {
    const uint8_t *in = RowStart(view, y);
    if (view.format == kFormatRgb888) {
        // Copies the pixels only, leaving out any padding the stride adds.
        std::memcpy(out, in, static_cast<size_t>(view.width) * 3);
        return;
    }
    const ChannelOrder order = OrderOf(view.format);
    for (int32_t x = 0; x < view.width; ++x, in += 4, out += 3) {
        out[0] = in[order.red];
        out[1] = in[order.green];
        out[2] = in[order.blue];
    }
}

}  // namespace platform::codec
