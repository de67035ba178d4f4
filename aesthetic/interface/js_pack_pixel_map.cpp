// RGBA byte buffers into JavaScript pixel maps, and JavaScript pixel maps into newer-interface handles.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/pixel_map_handles.h"
#include "common/napi/napi_write.h"
#include "multimedia/image_framework/image_pixel_map_mdk.h"
#include "securec.h"

namespace {

// Turns raw picture bytes into platform pixel maps by a fixed path: check the size, convert the
// channel order in place in the caller's buffer, then hand the rows to the platform. The crop
// variant first copies the overlapping part of the picture onto a zeroed canvas and passes that on
// instead. The bool reports success, while value receives the pixel map or JavaScript null; a null
// buffer returns early and leaves value as it was. Conversion the other way stands apart and
// yields a wrapped native handle.
constexpr int64_t kBytesPerPixel = 4;
// Keeps every byte count, and 4 x width, inside int32.
constexpr int64_t kMaxPixels = 536870911;
constexpr uint32_t kAlphaPremultiplied = 2;
constexpr uint32_t kScaleModeCentreCrop = 1;

using SteadyClock = std::chrono::steady_clock;

long long millisecondsSince(SteadyClock::time_point start) {
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count());
}

// Pixel count of a size both of whose sides are at least 1, within kMaxPixels.
std::optional<int64_t> pixelCountOf(const Point &size) {
    // Tested before multiplying, since two negative sides would give a positive product.
    if (size.x < 1 || size.y < 1) {
        return std::nullopt;
    }
    // One side is widened first, so 65536 x 65536 gives 4294967296 here instead of overflowing
    // int32.
    const int64_t pixels = static_cast<int64_t>(size.x) * size.y;
    // A square of 23170 has 536848900 pixels and passes; one of 23171 has 536895241 and is
    // refused.
    if (pixels > kMaxPixels) {
        return std::nullopt;
    }
    return pixels;
}

// A pixel map of `size` from BGRA rows of 4 x width bytes; null when the platform refuses.
napi_value createPixelMap(napi_env env, uint8_t *bgra, const Point &size) {
    OhosPixelMapCreateOps options{};
    options.width = static_cast<uint32_t>(size.x);
    options.height = static_cast<uint32_t>(size.y);
    options.pixelFormat = OHOS_PIXEL_MAP_FORMAT_RGBA_8888;
    options.editable = 0;
    options.alphaType = kAlphaPremultiplied;
    options.scaleMode = kScaleModeCentreCrop;
    const size_t length = static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * kBytesPerPixel;
    napi_value pixelMap = nullptr;
    // The stride is exactly 4 x width, so rows must follow each other without padding: 1080 x 2400
    // means a stride of 4320 and 10368000 bytes.
    const int32_t code = OH_PixelMap_CreatePixelMapWithStride(env, options, bgra, length,
                                                              static_cast<int32_t>(size.x * kBytesPerPixel), &pixelMap);
    return code == IMAGE_RESULT_SUCCESS ? pixelMap : nullptr;
}

void setNull(napi_env env, napi_value &value) {
    // Cleared first so that value does not keep an older handle should the call below fail to
    // write one.
    value = nullptr;
    napi_common::Null(env, &value);
}

}  // namespace

// The caller must make sure that bytes holds 4 x width x height bytes; no buffer length is passed
// in to check against.
bool JsDataConvert::packJsPixelMapProperty(napi_env env, uint8_t *bytes, const Point &size, napi_value &value) {
    if (bytes == nullptr) {
        return false;
    }
    const SteadyClock::time_point start = SteadyClock::now();
    const std::optional<int64_t> pixels = pixelCountOf(size);
    if (!pixels) {
        AC_LOGE("packJsPixelMapProperty size %{public}d x %{public}d is not a pixel map size", size.x, size.y);
        setNull(env, value);
        return false;
    }
    // Source and target are the same buffer, so the caller's bytes stay converted even if creation
    // fails below, and packing them again would convert them a second time.
    RGBA2BGRA(bytes, bytes, *pixels);
    AC_LOGI("delay_test packJsPixelMapProperty RGBA2BGRA: %{public}lld", millisecondsSince(start));
    napi_value pixelMap = createPixelMap(env, bytes, size);
    if (pixelMap == nullptr) {
        AC_LOGE("packJsPixelMapProperty OH_PixelMap_CreatePixelMapWithStride fail.");
        setNull(env, value);
    } else {
        value = pixelMap;
    }
    AC_LOGI("delay_test packJsPixelMapProperty: %{public}lld", millisecondsSince(start));
    return pixelMap != nullptr;
}

// Here crop.x and crop.y say where the picture's top left pixel lands on the canvas, and may be
// negative; crop.width and crop.height are not read.
bool JsDataConvert::packJsPixelMapPropertyWithCrop(napi_env env, uint8_t *bytes, const Point &size, napi_value &value,
                                                   const Rect &crop, const Point &canvas) {
    if (bytes == nullptr) {
        return false;
    }
    const SteadyClock::time_point start = SteadyClock::now();
    const std::optional<int64_t> pixels = pixelCountOf(size);
    const std::optional<int64_t> canvasPixels = pixelCountOf(canvas);
    if (!pixels || !canvasPixels) {
        AC_LOGE(
            "packJsPixelMapPropertyWithCrop size %{public}d x %{public}d or canvas %{public}d x %{public}d is not a "
            "pixel map size",
            size.x, size.y, canvas.x, canvas.y);
        setNull(env, value);
        return false;
    }
    RGBA2BGRA(bytes, bytes, *pixels);
    AC_LOGI("delay_test packJsPixelMapProperty RGBA2BGRA: %{public}lld", millisecondsSince(start));

    const size_t canvasBytes = static_cast<size_t>(*canvasPixels) * kBytesPerPixel;
    // The trailing parentheses zero the canvas, so whatever the picture does not cover is fully
    // transparent. With nothrow, a failed allocation gives null and is reported like the other
    // failures.
    std::unique_ptr<uint8_t[]> expanded(new (std::nothrow) uint8_t[canvasBytes]());
    if (!expanded) {
        AC_LOGE("Failed to allocate memory for expanded buffer");
        setNull(env, value);
        return false;
    }
    // Columns of the picture that land on the canvas, the same for every row.
    const int64_t firstColumn = std::max<int64_t>(0, -static_cast<int64_t>(crop.x));
    // With a 100 wide picture, an 80 wide canvas and crop.x of -30, columns 30 to 99 land on
    // canvas columns 0 to 69. With crop.x of 50, columns 0 to 29 land on 50 to 79.
    const int64_t endColumn = std::min<int64_t>(size.x, static_cast<int64_t>(canvas.x) - crop.x);
    const size_t canvasStride = static_cast<size_t>(canvas.x) * kBytesPerPixel;
    // Without overlapping columns the loop is skipped and the canvas stays blank; this also keeps
    // endColumn - firstColumn positive for the unsigned cast below.
    for (int64_t row = 0; row < size.y && firstColumn < endColumn; ++row) {
        const int64_t canvasRow = static_cast<int64_t>(crop.y) + row;
        if (canvasRow < 0 || canvasRow >= canvas.y) {
            continue;
        }
        uint8_t *target = expanded.get() + static_cast<size_t>(canvasRow) * canvasStride +
                          static_cast<size_t>(crop.x + firstColumn) * kBytesPerPixel;
        const uint8_t *source = bytes + (static_cast<size_t>(row) * static_cast<size_t>(size.x) + firstColumn) *
                                            static_cast<size_t>(kBytesPerPixel);
        const size_t rowBytes = static_cast<size_t>(endColumn - firstColumn) * kBytesPerPixel;
        memcpy_s(target, rowBytes, source, rowBytes);
    }
    napi_value pixelMap = createPixelMap(env, expanded.get(), canvas);
    expanded.reset();
    if (pixelMap == nullptr) {
        AC_LOGE("packJsPixelMapPropertyWithCrop OH_PixelMap_CreatePixelMapWithStride fail.");
        setNull(env, value);
    } else {
        value = pixelMap;
    }
    AC_LOGI("delay_test packJsPixelMapProperty total: %{public}lld", millisecondsSince(start));
    return pixelMap != nullptr;
}

PixelMapNativeHandle JsDataConvert::convertPixelMapNapiToNativePixelMap(napi_env env, napi_value value) {
    OH_PixelmapNative *pixelMap = nullptr;
    const Image_ErrorCode code = OH_PixelmapNative_ConvertPixelmapNativeFromNapi(env, value, &pixelMap);
    if (code != IMAGE_SUCCESS) {
        AC_LOGE("convertPixelMapNapiToNativePixelMap ConvertPixelmapNativeFromNapi fail! errorCode=%{public}d",
                static_cast<int32_t>(code));
        return {};
    }
    return wrapPixelMapNative(pixelMap);
}
