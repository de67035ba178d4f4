// OH_ImageSourceNative_* and OH_DecodingOptions_*.
#include "multimedia/image_framework/image/image_source_native.h"

#include <hilog/log.h>

#include <memory>
#include <string>

#include "codec_entry.h"
#include "codec_handles.h"
#include "image_codec.h"

using platform::codec::RunEntry;

namespace {

constexpr char kFileScheme[] = "file://";

std::string PathOfUri(const char *uri, size_t uriSize) {
    std::string path(uri, uriSize);
    if (path.rfind(kFileScheme, 0) == 0) {
        // sizeof counts the terminating NUL, so 8 - 1 = 7 characters are removed.
        path.erase(0, sizeof(kFileScheme) - 1);
    }
    return path;
}

}  // namespace

// Reads the file completely now, so later decoding works from the bytes in the source and not from
// the path.
Image_ErrorCode OH_ImageSourceNative_CreateFromUri(char *uri, size_t uriSize, OH_ImageSourceNative **res) {
    return RunEntry(__func__, IMAGE_BAD_SOURCE, [&](std::string &args) {
        if (uri == nullptr || uriSize == 0 || res == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        const std::string path = PathOfUri(uri, uriSize);
        args = path;
        // Held by a unique_ptr until the read has succeeded: a failure frees the source and leaves
        // `*res` unwritten.
        auto source = std::make_unique<OH_ImageSourceNative>();
        std::string error;
        const Image_ErrorCode code = platform::codec::ReadImageFile(path, source->bytes, error);
        if (code != IMAGE_SUCCESS) {
            return code;
        }
        *res = source.release();
        return IMAGE_SUCCESS;
    });
}

// Decodes into a new store and wraps it in a pixelmap that the caller owns. The source is not
// released here, and `*pixelmap` is written only on success.
Image_ErrorCode OH_ImageSourceNative_CreatePixelmap(OH_ImageSourceNative *source, OH_DecodingOptions *options,
                                                    OH_PixelmapNative **pixelmap) {
    return RunEntry(__func__, IMAGE_DECODE_FAILED, [&](std::string &args) {
        if (source == nullptr || options == nullptr || pixelmap == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        args = "format " + std::to_string(options->pixelFormat);
        platform::PixelStoreRef store;
        std::string error;
        const Image_ErrorCode code = platform::codec::DecodeToStore(source->bytes, options->pixelFormat, store, error);
        if (code != IMAGE_SUCCESS) {
            return code;
        }
        // The size must be read before the next statement moves `store` away.
        args += ", " + std::to_string(store->width) + "x" + std::to_string(store->height);
        *pixelmap = new OH_PixelmapNative{std::move(store)};
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_ImageSourceNative_Release(OH_ImageSourceNative *source) {
    return RunEntry(__func__, IMAGE_BAD_PARAMETER, [&](std::string &) {
        if (source == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        delete source;
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_DecodingOptions_Create(OH_DecodingOptions **options) {
    return RunEntry(__func__, IMAGE_ALLOC_FAILED, [&](std::string &) {
        if (options == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        *options = new OH_DecodingOptions;
        return IMAGE_SUCCESS;
    });
}

// Only RGBA_8888 and BGRA_8888 can be asked for; a refused format leaves the earlier choice in
// place.
Image_ErrorCode OH_DecodingOptions_SetPixelFormat(OH_DecodingOptions *options, int32_t pixelFormat) {
    return RunEntry(__func__, IMAGE_BAD_PARAMETER, [&](std::string &args) {
        // Filled ahead of the checks so that a refused format still appears in `args`.
        args = "format " + std::to_string(pixelFormat);
        if (options == nullptr ||
            (pixelFormat != platform::kFormatRgba8888 && pixelFormat != platform::kFormatBgra8888)) {
            return IMAGE_BAD_PARAMETER;
        }
        options->pixelFormat = pixelFormat;
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_DecodingOptions_Release(OH_DecodingOptions *options) {
    return RunEntry(__func__, IMAGE_BAD_PARAMETER, [&](std::string &) {
        if (options == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        delete options;
        return IMAGE_SUCCESS;
    });
}
