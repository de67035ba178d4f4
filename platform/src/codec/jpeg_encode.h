// Pixel rows to baseline JPEG, 4:2:0, RGB as stored.
#ifndef PLATFORM_SRC_CODEC_JPEG_ENCODE_H
#define PLATFORM_SRC_CODEC_JPEG_ENCODE_H

#include <cstdint>
#include <string>
#include <vector>

#include "codec_types.h"
#include "platform/export.h"

namespace platform::codec {

// Quality as libjpeg takes it: 1..100.
PLATFORM_API int ClampJpegQuality(uint32_t quality);

// `view` must hold an encodable format (IsEncodableFormat). Appends the file to `out`; on failure
// `error` holds libjpeg's message and `out` is left as it was.
PLATFORM_API bool EncodeJpeg(const PixelView &view, uint32_t quality, std::vector<uint8_t> &out, std::string &error);

}  // namespace platform::codec

#endif
