/*
 * Turns PNG or JPEG bytes into either header facts or a filled pixel store. Both entry points pick
 * the kind from the signature bytes, hand the data to the matching decoder and turn its false
 * result into a logged IMAGE_DECODE_FAILED. In a full decode the decoder calls back into StoreRows
 * for its memory, and the StoreTarget passed as context carries the store, or the reason it could
 * not be made, back to DecodeToStore.
 */
#include <hilog/log.h>

#include <cstring>
#include <utility>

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

// A PNG reason such as "bad header" becomes "image/png: bad header"; an unknown kind has no MIME
// type to put in front, so its reason stays bare.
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
    // An unknown kind leaves read false too and shares this path; info is not touched on failure.
    if (!read) {
        return DecodeFailed(WithKind(kind, reason), error);
    }
    info.width = header.width;
    info.height = header.height;
    info.mimeType = MimeTypeOf(kind);
    return IMAGE_SUCCESS;
}

namespace {

// The pixel store a decode writes into: made, without zeroing, once the decoder knows the size.
struct StoreTarget {
    int32_t format = kFormatRgba8888;
    int failure = IMAGE_ALLOC_FAILED;
    // Tells a refused store from a decoder that gave up before asking for rows, since store is
    // null in both cases.
    bool asked = false;
    PixelStoreRef store;
};

uint8_t *StoreRows(void *context, int32_t width, int32_t height, bool hasAlpha, size_t *rowStride) {
    auto *target = static_cast<StoreTarget *>(context);
    target->asked = true;
    const int32_t alphaType = hasAlpha ? kAlphaUnpremultiplied : kAlphaOpaque;
    // Kept in the context so that the row pointer returned below stays valid after this call,
    // while the decoder is still writing.
    target->store =
        CreatePixelStore(width, height, target->format, alphaType, 0, false,
                         StoreFailureCodes{IMAGE_BAD_PARAMETER, IMAGE_TOO_LARGE, IMAGE_ALLOC_FAILED}, &target->failure);
    if (target->store == nullptr) {
        return nullptr;
    }
    *rowStride = target->store->rowStride;
    return target->store->bytes.get();
}

}  // namespace

Image_ErrorCode DecodeToStore(const std::vector<uint8_t> &bytes, int32_t pixelFormat, PixelStoreRef &store,
                              std::string &error) {
    if (pixelFormat != kFormatRgba8888 && pixelFormat != kFormatBgra8888) {
        error = "the decoded pixel format must be RGBA_8888 or BGRA_8888";
        return IMAGE_BAD_PARAMETER;
    }
    const ImageKind kind = SniffImageKind(bytes.data(), bytes.size());
    // The decoder writes every byte of the store's rows in the store's own channel order: no second copy.
    StoreTarget made;
    made.format = pixelFormat;
    RowTarget target;
    target.bgra = pixelFormat == kFormatBgra8888;
    target.context = &made;
    target.rowsFor = StoreRows;
    std::string reason;
    bool decoded = false;
    switch (kind) {
        case ImageKind::kPng:
            decoded = DecodePngInto(bytes.data(), bytes.size(), target, reason);
            break;
        case ImageKind::kJpeg:
            decoded = DecodeJpegInto(bytes.data(), bytes.size(), target, reason);
            break;
        case ImageKind::kUnknown:
            reason = kNotAnImage;
            break;
    }
    // Comes before the check of decoded: a store that could not be made would otherwise be
    // reported as bad image data.
    if (made.asked && made.store == nullptr) {
        error = "cannot allocate the pixel store";
        LogPlatform(LOG_ERROR, "image decode failed: %{public}s", error.c_str());
        return ToImageCode(made.failure, IMAGE_ALLOC_FAILED);
    }
    if (!decoded) {
        return DecodeFailed(WithKind(kind, reason), error);
    }
    // Handed over only on success, so a failed decode leaves the caller's store as it was and a
    // partly filled one goes away with made.
    store = std::move(made.store);
    return IMAGE_SUCCESS;
}

}  // namespace platform::codec
