// Plain records shared by the PNG and JPEG cores: what a decoder yields and what an encoder reads.
#ifndef PLATFORM_SRC_CODEC_CODEC_TYPES_H
#define PLATFORM_SRC_CODEC_CODEC_TYPES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/export.h"

namespace platform::codec {

enum class ImageKind { kUnknown, kPng, kJpeg };

// The kind named by the stream's signature bytes.
PLATFORM_API ImageKind SniffImageKind(const uint8_t *data, size_t size);
// "image/png", "image/jpeg", or "" for an unknown kind.
PLATFORM_API const char *MimeTypeOf(ImageKind kind);

struct ImageHeader {
    int32_t width = 0;
    int32_t height = 0;
};

// Tight 8-bit RGBA rows; hasAlpha tells whether the source carried an alpha channel or transparency.
struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    bool hasAlpha = false;
    std::vector<uint8_t> rgba;
};

// Where a decoder writes its 8-bit, four-channel rows. Asked once the size is known, `rowsFor` gives the
// first row and the distance between rows (at least 4 x width), or null when it has no room; `bgra` asks
// for blue, green, red, alpha instead of red first. Decoders call it from a frame that libjpeg or
// libpng may leave by longjmp, so it must return normally and keep what it allocates in `context`.
struct RowTarget {
    bool bgra = false;
    void *context = nullptr;
    uint8_t *(*rowsFor)(void *context, int32_t width, int32_t height, bool hasAlpha, size_t *rowStride) = nullptr;
};

// The target that fills a DecodedImage with tight RGBA rows.
PLATFORM_API RowTarget DecodedImageTarget(DecodedImage &image);

// Decoders refuse a picture no pixel store could hold before they allocate for it.
PLATFORM_API bool FitsPixelStore(uint64_t width, uint64_t height);

// Pixels an encoder reads: rows of `rowStride` bytes in one of the store's formats.
struct PixelView {
    int32_t width = 0;
    int32_t height = 0;
    int32_t format = 0;
    int32_t alphaType = 0;
    uint32_t rowStride = 0;
    const uint8_t *bytes = nullptr;
};

}  // namespace platform::codec

#endif
