// JPEG streams in memory to 8-bit RGBA (or BGRA) with alpha 255 (libjpeg-turbo's colour conversion).
#ifndef PLATFORM_SRC_CODEC_JPEG_DECODE_H
#define PLATFORM_SRC_CODEC_JPEG_DECODE_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "codec_types.h"
#include "platform/export.h"

namespace platform::codec {

// Reads the size from the frame header. On failure `error` holds libjpeg's message.
PLATFORM_API bool ReadJpegHeader(const uint8_t *data, size_t size, ImageHeader &header, std::string &error);

// Decodes the whole stream; a cut or damaged stream fails rather than yielding grey rows.
PLATFORM_API bool DecodeJpeg(const uint8_t *data, size_t size, DecodedImage &image, std::string &error);
// The same decode with the scanlines written straight into the rows `target` gives.
PLATFORM_API bool DecodeJpegInto(const uint8_t *data, size_t size, const RowTarget &target, std::string &error);

}  // namespace platform::codec

#endif
