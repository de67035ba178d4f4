// Pixel rows to PNG bytes that depend only on the pixels: 8-bit RGBA (RGB for RGB_888), no interlace,
// zlib level 6, no time or text chunks.
#ifndef PLATFORM_SRC_CODEC_PNG_ENCODE_H
#define PLATFORM_SRC_CODEC_PNG_ENCODE_H

#include <cstdint>
#include <string>
#include <vector>

#include "codec_types.h"
#include "platform/export.h"

namespace platform::codec {

// `view` must hold an encodable format (IsEncodableFormat). Appends the file to `out`; on failure
// `error` holds libpng's message and `out` is left as it was.
PLATFORM_API bool EncodePng(const PixelView &view, std::vector<uint8_t> &out, std::string &error);

}  // namespace platform::codec

#endif
