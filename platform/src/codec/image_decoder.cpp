#include <hilog/log.h>

#include <cstring>

#include "codec_types.h"
#include "image_codec.h"
#include "jpeg_decode.h"
#include "pixel/native_call.h"
#include "png_decode.h"
#include "registry.h"

namespace platform::codec {
namespace {

constexpr int32_t kAlphaOpaque = 1;
constexpr int32_t kAlphaUnpremultiplied = 3;

Image_ErrorCode DecodeFailed(const std::string &reason, std::string &error) {
    error = reason;
    LogPlatform(LOG_ERROR, "image decode failed: %{public}s", reason.c_str());
    return IMAGE_DECODE_FAILED;
}

const char *kNotAnImage = "the data is neither PNG nor JPEG";

std::string WithKind(ImageKind kind, const std::string &reason) {
    return kind == ImageKind::kUnknown ? reason : std::string(MimeTypeOf(kind)) + ": " + reason;
}

}  // namespace

Image_ErrorCode ReadImageInfo(const std::vector<uint8_t> &bytes, SourceInfo &info, std::string &error) {
    const ImageKind kind = SniffImageKind(bytes.data(), bytes.size());
    ImageHeader header;
    std::string reason;
    bool read = false;
    switch (kind) {
        case ImageKind::kPng:
            read = ReadPngHeader(bytes.data(), bytes.size(), header, reason);
            break;
        case ImageKind::kJpeg:
            read = ReadJpegHeader(bytes.data(), bytes.size(), header, reason);
            break;
        case ImageKind::kUnknown:
            reason = kNotAnImage;
            break;
    }
    if (!read) {
        return DecodeFailed(WithKind(kind, reason), error);
    }
    info.width = header.width;
    info.height = header.height;
    info.mimeType = MimeTypeOf(kind);
    return IMAGE_SUCCESS;
}

Image_ErrorCode DecodeToStore(const std::vector<uint8_t> &bytes, int32_t pixelFormat, PixelStoreRef &store,
                              std::string &error) {
    if (pixelFormat != kFormatRgba8888 && pixelFormat != kFormatBgra8888) {
        error = "the decoded pixel format must be RGBA_8888 or BGRA_8888";
        return IMAGE_BAD_PARAMETER;
    }
    const ImageKind kind = SniffImageKind(bytes.data(), bytes.size());
    DecodedImage image;
    std::string reason;
    bool decoded = false;
    switch (kind) {
        case ImageKind::kPng:
            decoded = DecodePng(bytes.data(), bytes.size(), image, reason);
            break;
        case ImageKind::kJpeg:
            decoded = DecodeJpeg(bytes.data(), bytes.size(), image, reason);
            break;
        case ImageKind::kUnknown:
            reason = kNotAnImage;
            break;
    }
    if (!decoded) {
        return DecodeFailed(WithKind(kind, reason), error);
    }
    const int32_t alphaType = image.hasAlpha ? kAlphaUnpremultiplied : kAlphaOpaque;
    // Every byte is written below, so the store is not zeroed first.
    int failure = IMAGE_ALLOC_FAILED;
    PixelStoreRef made =
        CreatePixelStore(image.width, image.height, pixelFormat, alphaType, 0, false,
                         StoreFailureCodes{IMAGE_BAD_PARAMETER, IMAGE_TOO_LARGE, IMAGE_ALLOC_FAILED}, &failure);
    if (made == nullptr) {
        error = "cannot allocate the pixel store";
        LogPlatform(LOG_ERROR, "image decode failed: %{public}s", error.c_str());
        return ToImageCode(failure, IMAGE_ALLOC_FAILED);
    }
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    for (int32_t y = 0; y < image.height; ++y) {
        const uint8_t *in = image.rgba.data() + rowBytes * static_cast<size_t>(y);
        uint8_t *out = made->bytes.get() + static_cast<size_t>(made->rowStride) * static_cast<size_t>(y);
        if (pixelFormat == kFormatRgba8888) {
            std::memcpy(out, in, rowBytes);
            continue;
        }
        for (size_t x = 0; x < rowBytes; x += 4) {
            out[x] = in[x + 2];
            out[x + 1] = in[x + 1];
            out[x + 2] = in[x];
            out[x + 3] = in[x + 3];
        }
    }
    store = std::move(made);
    return IMAGE_SUCCESS;
}

}  // namespace platform::codec
