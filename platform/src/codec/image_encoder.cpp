/*
 * Turns a pixel store into PNG or JPEG file bytes, appended to the caller's vector. The MIME type
 * is checked without the store, which is then locked for the rest of the call, so the format test,
 * the view and the encoder see one state. The view only borrows the store's bytes, so the lock has
 * to outlast the encoder.
 */
#include <hilog/log.h>

#include <mutex>

#include "codec_types.h"
#include "image_codec.h"
#include "jpeg_encode.h"
#include "pixel/native_call.h"
#include "pixel_rows.h"
#include "png_encode.h"
#include "registry.h"

namespace platform::codec {
namespace {

// Logs as well as filling `error`; the refusals for MIME type and pixel format in EncodeStore fill
// `error` without a log line.
Image_ErrorCode EncodeFailed(const std::string &reason, std::string &error, int code = IMAGE_ENCODE_FAILED) {
    error = reason;
    LogPlatform(LOG_ERROR, "image encode failed: %{public}s", reason.c_str());
    return ToImageCode(code, IMAGE_ENCODE_FAILED);
}

}  // namespace

Image_ErrorCode EncodeStore(PixelStore &store, const std::string &mimeType, uint32_t quality, std::vector<uint8_t> &out,
                            std::string &error) {
    const bool png = mimeType == "image/png";
    if (!png && mimeType != "image/jpeg") {
        error = "unsupported mime type \"" + mimeType + "\"";
        return IMAGE_BAD_PARAMETER;
    }
    // The store's size and bytes may be replaced in place (scaling), so they are read under its lock.
    std::lock_guard<std::mutex> lock(store.metadataMutex);
    if (!IsEncodableFormat(store.format)) {
        error = "pixel format " + std::to_string(store.format) + " cannot be encoded";
        return IMAGE_UNSUPPORTED_OPERATION;
    }
    if (const auto fault = FaultHit("encode", IMAGE_ENCODE_FAILED)) {
        return EncodeFailed("injected encode fault", error, *fault);
    }
    PixelView view;
    view.width = store.width;
    view.height = store.height;
    view.format = store.format;
    view.alphaType = store.alphaType;
    view.rowStride = store.rowStride;
    view.bytes = store.bytes.get();
    std::string reason;
    // PNG takes no quality, so that argument has an effect for JPEG only.
    const bool encoded = png ? EncodePng(view, out, reason) : EncodeJpeg(view, quality, out, reason);
    if (!encoded) {
        return EncodeFailed(mimeType + ": " + reason, error);
    }
    return IMAGE_SUCCESS;
}

}  // namespace platform::codec
