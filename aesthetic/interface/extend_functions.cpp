// nativeInpaintWithMask and nativeBlendImages: synchronous pixel operations that answer a new pixel map,
// or undefined after one "[ExtendNapi]" error line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/call_pattern.h"
#include "aesthetic/interface/extend_pixel_reader.h"
#include "aesthetic/interface/image_blender.h"
#include "aesthetic/interface/image_inpainter.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/native_functions.h"

namespace ZEP_AESTHETIC_EXTEND {

namespace {

// Both natives take the same path: check the argument count and the plain numbers, read the pixel
// maps into packed buffers, run a stateless processor into a new buffer, and turn that buffer into
// the resulting pixel map. The cheap argument checks come first, so bad sizes are refused before
// pixels are read or large buffers allocated. Each step relies on the sizes proved by the one
// before it, since the processors receive bare pointers without lengths. Buffers belong to local
// owners and are freed on every return.
constexpr size_t kInpaintArgs = 6;
constexpr size_t kBlendArgs = 8;
// The largest accepted count is 536,870,911 pixels, which at 4 bytes each is 2,147,483,644 bytes,
// just below 2^31. ImageBlender and ReadPackedRgba draw the same line by refusing 2^29 pixels or
// more, so the three limits must change together.
constexpr int64_t kMaxBlendPixels = (int64_t{1} << 29) - 1;
constexpr uint8_t kOpaque = 255;

// Starts from 0, so an argument that ReadInt32 leaves unwritten counts as 0: the size checks then
// reject it, while as an offset it means no shift.
int32_t readInt(napi_env env, napi_value value) {
    int32_t number = 0;
    napi_common::ReadInt32(env, value, &number);
    return number;
}

// The mask at picture size: nearest neighbour when the sizes differ.
std::vector<uint8_t> scaleMask(const uint8_t *mask, int64_t maskWidth, int64_t maskHeight, int64_t width,
                               int64_t height) {
    std::vector<uint8_t> scaled(static_cast<size_t>(width * height));
    for (int64_t y = 0; y < height; ++y) {
        // Scales the row number down by integer division, in 64 bits so that the product cannot
        // overflow. With 2 mask rows and 5 picture rows, y = 0 to 4 gives rows 0, 0, 0, 1, 1. The
        // min restates the upper bound, which y < height already ensures.
        const int64_t sourceRow = std::min(maskHeight * y / height, maskHeight - 1);
        for (int64_t x = 0; x < width; ++x) {
            const int64_t sourceColumn = std::min(maskWidth * x / width, maskWidth - 1);
            scaled[static_cast<size_t>(y * width + x)] = mask[maskWidth * sourceRow + sourceColumn];
        }
    }
    return scaled;
}

napi_value packRgba(napi_env env, uint8_t *rgba, int32_t width, int32_t height) {
    napi_value result = nullptr;
    if (!JsDataConvert::packJsPixelMapProperty(env, rgba, Point{width, height, 0.0}, result) || result == nullptr) {
        AC_LOGE("[ExtendNapi] result pixel map could not be made %{public}dx%{public}d", width, height);
        return nullptr;
    }
    return result;
}

napi_value inpaintWithMask(napi_env env, napi_callback_info info) {
    size_t argc = kInpaintArgs;
    napi_value argv[kInpaintArgs] = {};
    // On return argc holds the number of arguments the caller really passed, so it must be
    // compared after the call; surplus arguments are ignored.
    if (napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr) != napi_ok || argc < kInpaintArgs) {
        AC_LOGE("[ExtendNapi] NativeInpaintWithMask need 6 args, got %{public}zu", argc);
        return nullptr;
    }
    // Starts as a type other than the required one, so the later check can pass only if
    // napi_get_typedarray_info has written the real type.
    napi_typedarray_type type = napi_int8_array;
    size_t maskLength = 0;
    void *maskData = nullptr;
    bool isTypedArray = false;
    napi_status status = napi_is_typedarray(env, argv[1], &isTypedArray);
    if (status == napi_ok && isTypedArray) {
        status = napi_get_typedarray_info(env, argv[1], &type, &maskLength, &maskData, nullptr, nullptr);
    }
    // The element type must be exactly Uint8Array. A clamped byte array has its own type value and
    // is refused too.
    if (status != napi_ok || !isTypedArray || type != napi_uint8_array || maskData == nullptr) {
        AC_LOGE("[ExtendNapi] mask must be Uint8Array, status=%{public}d type=%{public}d", static_cast<int>(status),
                isTypedArray ? static_cast<int>(type) : -1);
        return nullptr;
    }
    const int32_t maskWidth = readInt(env, argv[2]);
    const int32_t maskHeight = readInt(env, argv[3]);
    if (maskWidth <= 0 || maskHeight <= 0) {
        AC_LOGE("[ExtendNapi] mask size invalid w=%{public}d h=%{public}d", maskWidth, maskHeight);
        return nullptr;
    }
    // One mask byte stands for one mask pixel, so a 640 x 480 mask needs exactly 307,200 elements.
    // This match keeps the indexes computed in scaleMask, and the unscaled use of the mask, inside
    // the array.
    const size_t expected = static_cast<size_t>(maskWidth) * static_cast<size_t>(maskHeight);
    if (maskLength != expected) {
        AC_LOGE("[ExtendNapi] mask len mismatch expected=%{public}zu got=%{public}zu", expected, maskLength);
        return nullptr;
    }
    double ratio = 0.0;
    napi_common::ReadDouble(env, argv[4], &ratio);
    const int32_t reserved = readInt(env, argv[5]);

    NativePixelMap *pixelMap = OH_PixelMap_InitNativePixelMap(env, argv[0]);
    if (pixelMap == nullptr) {
        AC_LOGE("[ExtendNapi] OH_PixelMap_InitNativePixelMap failed");
        return nullptr;
    }
    PackedPixels rgb;
    if (!ReadRgbPixels(pixelMap, rgb)) {
        return nullptr;
    }
    const int64_t pixels = static_cast<int64_t>(rgb.width) * rgb.height;
    // Points straight into the JavaScript array's memory rather than at a copy, so it may be used
    // only during this call.
    const uint8_t *mask = static_cast<const uint8_t *>(maskData);
    // Declared outside the if because mask may point into it until Process has returned.
    std::vector<uint8_t> scaledMask;
    if (maskWidth != rgb.width || maskHeight != rgb.height) {
        scaledMask = scaleMask(mask, maskWidth, maskHeight, rgb.width, rgb.height);
        mask = scaledMask.data();
    }
    // ReadRgbPixels has already kept 3 x pixels below 2^31, so this size cannot wrap. The nothrow
    // form turns a shortage of memory into a null that is logged below.
    std::unique_ptr<uint8_t[]> filled(new (std::nothrow) uint8_t[static_cast<size_t>(pixels) * 3]);
    if (filled == nullptr) {
        AC_LOGE("[ExtendNapi] alloc failed");
        return nullptr;
    }
    // Built on the first call and shared by later ones, so Process must keep no state between
    // pictures.
    static const ImageInpainter inpainter;
    const int err = inpainter.Process(rgb.bytes.get(), mask, rgb.width, rgb.height, ratio, reserved, filled.get());
    if (err != ImageInpainter::kOk) {
        AC_LOGE("[ExtendNapi] Process failed err=%{public}d", err);
        return nullptr;
    }
    std::unique_ptr<uint8_t[]> rgba(new (std::nothrow) uint8_t[static_cast<size_t>(pixels) * 4]);
    if (rgba == nullptr) {
        AC_LOGE("[ExtendNapi] alloc failed");
        return nullptr;
    }
    // Widens 3-byte pixels to 4: pixel 2 moves from bytes 6-8 to bytes 8-10, and byte 11 becomes
    // its alpha. The picture's original alpha was dropped on reading, so the result is fully
    // opaque.
    for (int64_t i = 0; i < pixels; ++i) {
        rgba[i * 4] = filled[i * 3];
        rgba[i * 4 + 1] = filled[i * 3 + 1];
        rgba[i * 4 + 2] = filled[i * 3 + 2];
        rgba[i * 4 + 3] = kOpaque;
    }
    return packRgba(env, rgba.get(), rgb.width, rgb.height);
}

// One picture of the blend, checked against the size its arguments give.
bool readBlendPicture(napi_env env, napi_value value, int32_t width, int32_t height, const char *role,
                      PackedPixels &out) {
    NativePixelMap *pixelMap = OH_PixelMap_InitNativePixelMap(env, value);
    if (pixelMap == nullptr) {
        AC_LOGE("[ExtendNapi] Blend OH_PixelMap_InitNativePixelMap failed");
        return false;
    }
    if (!ReadPackedRgba(pixelMap, out)) {
        return false;
    }
    // The limits, the destination buffer and the blender all use the sizes from the arguments. A
    // map that is really smaller would make the blender read past the end of its buffer.
    if (out.width != width || out.height != height) {
        AC_LOGE(
            "[ExtendNapi] Blend %{public}s size mismatch expected=%{public}dx%{public}d actual=%{public}dx%{public}d",
            role, width, height, out.width, out.height);
        return false;
    }
    return true;
}

napi_value blendImages(napi_env env, napi_callback_info info) {
    size_t argc = kBlendArgs;
    napi_value argv[kBlendArgs] = {};
    if (napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr) != napi_ok || argc < kBlendArgs) {
        AC_LOGE("[ExtendNapi] NativeBlendImages need 8 args, got %{public}zu", argc);
        return nullptr;
    }
    const int32_t bgWidth = readInt(env, argv[2]);
    const int32_t bgHeight = readInt(env, argv[3]);
    const int32_t fgWidth = readInt(env, argv[4]);
    const int32_t fgHeight = readInt(env, argv[5]);
    const int32_t offsetX = readInt(env, argv[6]);
    const int32_t offsetY = readInt(env, argv[7]);
    if (bgWidth <= 0 || bgHeight <= 0 || fgWidth <= 0 || fgHeight <= 0) {
        AC_LOGE("[ExtendNapi] Blend invalid size bg=%{public}dx%{public}d fg=%{public}dx%{public}d", bgWidth, bgHeight,
                fgWidth, fgHeight);
        return nullptr;
    }
    // Widened before multiplying: 50,000 x 50,000 is 2,500,000,000, which no longer fits in 32
    // bits.
    const int64_t bgPixels = static_cast<int64_t>(bgWidth) * bgHeight;
    const int64_t fgPixels = static_cast<int64_t>(fgWidth) * fgHeight;
    if (bgPixels > kMaxBlendPixels || fgPixels > kMaxBlendPixels) {
        AC_LOGE("[ExtendNapi] Blend image too large bg=%{public}zu fg=%{public}zu", static_cast<size_t>(bgPixels) * 4,
                static_cast<size_t>(fgPixels) * 4);
        return nullptr;
    }
    // The blender reads the foreground with the background's rows.
    if (fgWidth != bgWidth || fgHeight != bgHeight) {
        AC_LOGE("[ExtendNapi] Blend fg size differs from bg fg=%{public}dx%{public}d bg=%{public}dx%{public}d", fgWidth,
                fgHeight, bgWidth, bgHeight);
        return nullptr;
    }
    PackedPixels background;
    PackedPixels foreground;
    // The background is read first; if that fails, the foreground is not touched.
    if (!readBlendPicture(env, argv[0], bgWidth, bgHeight, "bg", background) ||
        !readBlendPicture(env, argv[1], fgWidth, fgHeight, "fg", foreground)) {
        return nullptr;
    }
    // A separate destination leaves the background buffer unchanged; Blend fills it with the
    // background before pasting.
    std::unique_ptr<uint8_t[]> dst(new (std::nothrow) uint8_t[static_cast<size_t>(bgPixels) * 4]);
    if (dst == nullptr) {
        AC_LOGE("[ExtendNapi] Blend dst alloc failed");
        return nullptr;
    }
    static const ImageBlender blender;
    // The offsets go in unchecked because Blend clips them itself. A foreground shifted wholly
    // outside still succeeds and gives a plain copy of the background.
    const int err =
        blender.Blend(background.bytes.get(), foreground.bytes.get(), bgWidth, bgHeight, offsetX, offsetY, dst.get());
    if (err != ImageBlender::kOk) {
        AC_LOGE("[ExtendNapi] Blend failed err=%{public}d", err);
        return nullptr;
    }
    return packRgba(env, dst.get(), bgWidth, bgHeight);
}

}  // namespace

// The lambda captures env and info by reference, so it must run before this function returns.
napi_value NativeInpaintWithMask(napi_env env, napi_callback_info info) {
    return guardedNative(env, "NativeInpaintWithMask", [&]() { return inpaintWithMask(env, info); });
}

napi_value NativeBlendImages(napi_env env, napi_callback_info info) {
    return guardedNative(env, "NativeBlendImages", [&]() { return blendImages(env, info); });
}

}  // namespace ZEP_AESTHETIC_EXTEND
