// What the image source, decoding options, packer and packing options handles hold.
#ifndef PLATFORM_SRC_CODEC_CODEC_HANDLES_H
#define PLATFORM_SRC_CODEC_CODEC_HANDLES_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pixel/pixel_store.h"

// The file's bytes, read when the source was made.
struct OH_ImageSourceNative {
    std::vector<uint8_t> bytes;
};

struct OH_DecodingOptions {
    int32_t pixelFormat = platform::kFormatRgba8888;
};

// Packing keeps no state between calls.
struct OH_ImagePackerNative {};

struct OH_PackingOptions {
    std::optional<std::string> mimeType;
    uint32_t quality = 100;
};

#endif
