// Turns stored rows (RGBA_8888, BGRA_8888, RGB_888) into the channel order the encoders write.
#ifndef PLATFORM_SRC_CODEC_PIXEL_ROWS_H
#define PLATFORM_SRC_CODEC_PIXEL_ROWS_H

#include <cstdint>

#include "codec_types.h"
#include "platform/export.h"

namespace platform::codec {

// The formats the encoders take; RGB_565, ALPHA_8 and the YUV formats are not among them.
PLATFORM_API bool IsEncodableFormat(int32_t format);

// A premultiplied channel back to straight alpha: min(255, (255c + a/2) / a); a must be above 0.
PLATFORM_API uint8_t UnpremultiplyChannel(uint8_t channel, uint8_t alpha);

// Channels per pixel in a PNG row: 3 for RGB_888, else 4.
PLATFORM_API int PngChannels(int32_t format);

// Row `y` as the PNG encoder writes it: RGBA (RGB for RGB_888); a premultiplied store is
// un-premultiplied, and a pixel with alpha 0 becomes (0, 0, 0, 0).
PLATFORM_API void PngRow(const PixelView &view, int32_t y, uint8_t *out);

// Row `y` as RGB with alpha dropped, so a premultiplied pixel is its colour over black.
PLATFORM_API void RgbRow(const PixelView &view, int32_t y, uint8_t *out);

}  // namespace platform::codec

#endif
