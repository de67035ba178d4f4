// OH_ImagePackerNative_* and OH_PackingOptions_*.
#include "multimedia/image_framework/image/image_packer_native.h"

#include <hilog/log.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "codec_entry.h"
#include "codec_handles.h"
#include "image_codec.h"

using platform::codec::RunEntry;

namespace {

// Writes everything at the descriptor's current offset; the descriptor stays open where it ends.
bool WriteAll(int32_t fd, const std::vector<uint8_t> &bytes, std::string &error) {
    // write() may take fewer bytes than offered: after 4096 of 10000, the next call starts at byte
    // 4096 and offers 5904.
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before any byte was written, so the same span is offered again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, since the loop would otherwise make no progress; errno says
        // nothing in that case, hence the fixed text.
        if (written <= 0) {
            error = written < 0 ? std::strerror(errno) : "nothing written";
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

// On success the caller owns the new packer and gives it back through
// OH_ImagePackerNative_Release.
Image_ErrorCode OH_ImagePackerNative_Create(OH_ImagePackerNative **packer) {
    return RunEntry(__func__, IMAGE_ALLOC_FAILED, [&](std::string &) {
        if (packer == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        *packer = new OH_ImagePackerNative;
        return IMAGE_SUCCESS;
    });
}

// The whole image is encoded in memory before the first write, so an encoding failure leaves the
// descriptor untouched. A failed write can leave part of the image behind, and the descriptor is
// not closed in either case.
Image_ErrorCode OH_ImagePackerNative_PackToFileFromPixelmap(OH_ImagePackerNative *packer, OH_PackingOptions *options,
                                                            OH_PixelmapNative *pixelmap, int32_t fd) {
    return RunEntry(__func__, IMAGE_ENCODE_FAILED, [&](std::string &args) {
        // Options whose mimeType was not set are refused here, which also makes the dereferences
        // below valid.
        if (packer == nullptr || options == nullptr || pixelmap == nullptr || pixelmap->store == nullptr ||
            !options->mimeType) {
            return IMAGE_BAD_PARAMETER;
        }
        // Filled before encoding, so `args` already holds type and quality when a failure returns
        // early; the byte count is added only after the write.
        args = *options->mimeType + ", quality " + std::to_string(options->quality);
        std::vector<uint8_t> bytes;
        std::string error;
        const Image_ErrorCode code =
            platform::codec::EncodeStore(*pixelmap->store, *options->mimeType, options->quality, bytes, error);
        if (code != IMAGE_SUCCESS) {
            return code;
        }
        if (!WriteAll(fd, bytes, error)) {
            platform::LogPlatform(LOG_ERROR, "image encode failed: cannot write to fd %{public}d: %{public}s", fd,
                                  error.c_str());
            return IMAGE_ENCODE_FAILED;
        }
        args += ", " + std::to_string(bytes.size()) + " bytes";
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_ImagePackerNative_Release(OH_ImagePackerNative *packer) {
    return RunEntry(__func__, IMAGE_BAD_PARAMETER, [&](std::string &) {
        if (packer == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        // Packing keeps no options or pixelmap in the packer, so those are released separately.
        delete packer;
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_PackingOptions_Create(OH_PackingOptions **options) {
    return RunEntry(__func__, IMAGE_ALLOC_FAILED, [&](std::string &) {
        if (options == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        *options = new OH_PackingOptions;
        return IMAGE_SUCCESS;
    });
}

// Accepts any type name; whether it can be encoded is decided in EncodeStore when packing, which
// answers IMAGE_BAD_PARAMETER for an unknown one.
Image_ErrorCode OH_PackingOptions_SetMimeType(OH_PackingOptions *options, Image_MimeType *format) {
    return RunEntry(__func__, IMAGE_BAD_PARAMETER, [&](std::string &args) {
        if (options == nullptr || format == nullptr || (format->data == nullptr && format->size > 0)) {
            return IMAGE_BAD_PARAMETER;
        }
        // Null data gets this far only with size 0, so nothing is read from it. The text need not
        // end in a NUL, as the size sets its length: "image/png" passed with size 10 is copied
        // with its NUL, which the loop then removes.
        std::string mimeType(format->data != nullptr ? format->data : "", format->size);
        // A size counted with the terminating NUL names the same type.
        while (!mimeType.empty() && mimeType.back() == '\0') {
            mimeType.pop_back();
        }
        args = mimeType;
        options->mimeType = std::move(mimeType);
        return IMAGE_SUCCESS;
    });
}

// Stores the number unchecked; the JPEG encoder clamps it later, so 250 is kept here and encodes
// as 100.
Image_ErrorCode OH_PackingOptions_SetQuality(OH_PackingOptions *options, uint32_t quality) {
    return RunEntry(__func__, IMAGE_BAD_PARAMETER, [&](std::string &args) {
        // Set before the null check so that a refused call has its quality in `args` too.
        args = std::to_string(quality);
        if (options == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        options->quality = quality;
        return IMAGE_SUCCESS;
    });
}

Image_ErrorCode OH_PackingOptions_Release(OH_PackingOptions *options) {
    return RunEntry(__func__, IMAGE_BAD_PARAMETER, [&](std::string &) {
        if (options == nullptr) {
            return IMAGE_BAD_PARAMETER;
        }
        delete options;
        return IMAGE_SUCCESS;
    });
}
