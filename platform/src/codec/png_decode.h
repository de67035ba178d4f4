// PNG streams in memory to 8-bit RGBA: palette, grey, tRNS and 16-bit samples are expanded.
#ifndef PLATFORM_SRC_CODEC_PNG_DECODE_H
#define PLATFORM_SRC_CODEC_PNG_DECODE_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "codec_types.h"
#include "platform/export.h"

namespace platform::codec {

// Reads the size from the header. On failure `error` holds libpng's message.
PLATFORM_API bool ReadPngHeader(const uint8_t *data, size_t size, ImageHeader &header, std::string &error);

// Decodes the whole stream, trailing chunks included, so a cut stream fails.
PLATFORM_API bool DecodePng(const uint8_t *data, size_t size, DecodedImage &image, std::string &error);
// The same decode with the rows written straight into the rows `target` gives.
PLATFORM_API bool DecodePngInto(const uint8_t *data, size_t size, const RowTarget &target, std::string &error);

}  // namespace platform::codec

#endif
