/*
 * Recognises PNG and JPEG by their leading bytes, names their MIME types, and tests whether an
 * image size stays within the pixel store limits.
 */
#include <cstring>

#include "codec_types.h"
#include "pixel/pixel_store.h"

namespace platform::codec {

ImageKind SniffImageKind(const uint8_t *data, size_t size) {
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data == nullptr) {
        return ImageKind::kUnknown;
    }
    // The size test comes first so that memcmp does not read past a shorter buffer.
    if (size >= sizeof(kPngSignature) && std::memcmp(data, kPngSignature, sizeof(kPngSignature)) == 0) {
        return ImageKind::kPng;
    }
    // Start-of-image followed by the first marker's prefix.
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return ImageKind::kJpeg;
    }
    return ImageKind::kUnknown;
}

const char *MimeTypeOf(ImageKind kind) {
    switch (kind) {
        case ImageKind::kPng:
            return "image/png";
        case ImageKind::kJpeg:
            return "image/jpeg";
        case ImageKind::kUnknown:
            break;
    }
    return "";
}

bool FitsPixelStore(uint64_t width, uint64_t height) {
    if (width < 1 || height < 1 || width > static_cast<uint64_t>(kMaxPixelSide) ||
        height > static_cast<uint64_t>(kMaxPixelSide)) {
        return false;
    }
    // Huge sides are refused before this product is formed. At four bytes per pixel, 1000 x 1000
    // needs 4,000,000 bytes.
    return width * height * 4 <= kMaxStoreBytes;
}

}  // namespace platform::codec
