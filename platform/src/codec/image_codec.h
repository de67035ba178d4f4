// The codec steps behind the image source, the packer and the image addon: read a file, name and
// size a stream, decode it into a pixel store, encode a store. Each failure logs its reason once.
#ifndef PLATFORM_SRC_CODEC_IMAGE_CODEC_H
#define PLATFORM_SRC_CODEC_IMAGE_CODEC_H

#include <cstdint>
#include <string>
#include <vector>

#include "multimedia/image_framework/image/image_common.h"
#include "pixel/pixel_store.h"
#include "platform/export.h"

namespace platform::codec {

// Reads the whole regular file at `path`. IMAGE_BAD_SOURCE when it cannot be opened or read, is empty
// or larger than any store could come from, or fault "open" is armed.
PLATFORM_API Image_ErrorCode ReadImageFile(const std::string &path, std::vector<uint8_t> &bytes, std::string &error);

struct SourceInfo {
    int32_t width = 0;
    int32_t height = 0;
    std::string mimeType;
};

// Size and mime type from the stream's header. IMAGE_DECODE_FAILED for data that is neither PNG nor
// JPEG or whose header is damaged.
PLATFORM_API Image_ErrorCode ReadImageInfo(const std::vector<uint8_t> &bytes, SourceInfo &info, std::string &error);

// Decodes into a new tight store of `pixelFormat` (RGBA_8888 or BGRA_8888): alpha type 3 for PNG with
// alpha, else 1. IMAGE_BAD_PARAMETER for another format, IMAGE_DECODE_FAILED for bad data, the store's
// failure (IMAGE_ALLOC_FAILED) when it cannot be made.
PLATFORM_API Image_ErrorCode DecodeToStore(const std::vector<uint8_t> &bytes, int32_t pixelFormat, PixelStoreRef &store,
                                           std::string &error);

// "image/png" or "image/jpeg" bytes of the store, appended to `out`. IMAGE_BAD_PARAMETER for another
// mime type, IMAGE_UNSUPPORTED_OPERATION for formats the encoders do not take, IMAGE_ENCODE_FAILED when
// the library fails or fault "encode" is armed.
PLATFORM_API Image_ErrorCode EncodeStore(PixelStore &store, const std::string &mimeType, uint32_t quality,
                                         std::vector<uint8_t> &out, std::string &error);

}  // namespace platform::codec

#endif
