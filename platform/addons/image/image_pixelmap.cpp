// image.createPixelMap and the pixel-map constants. The PixelMap methods belong to libplatform's class.
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "addon_args.h"
#include "image_areas.h"
#include "pixel/pixel_map_js.h"
#include "pixel/pixel_store.h"

namespace image {
namespace {

// ReadRequest fills this field by field as values pass their checks, so after a failure it may be
// half written and must not be used. The zero sides are placeholders that a successful parse
// replaces, while format and alphaType are real defaults.
struct PixelMapRequest {
    int32_t width = 0;
    int32_t height = 0;
    int32_t format = platform::kFormatRgba8888;
    int32_t alphaType = 0;
    uint32_t rowStride = 0;  // 0: tight
};

// The two formats that store a full-size luma plane followed by interleaved chroma at half the
// resolution in both directions. That layout is why ReadRequest holds them to even sides and an
// unpadded stride.
bool IsYuv(int32_t format) { return format == platform::kFormatNv21 || format == platform::kFormatNv12; }

// An absent key is passed on as undefined, so the script sees an error that names the exact side.
// An empty optional means an exception is pending.
std::optional<int32_t> ReadSide(napi_env env, napi_value size, const char *key, const char *name) {
    auto value = addon::Property(env, size, key);
    napi_value received = value ? *value : addon::Undefined(env);
    auto side = addon::ReadInt32(env, received, name);
    if (!side) {
        return std::nullopt;
    }
    // Zero and negative sides stop here, so the stride and size calculations that follow work with
    // sides of at least 1.
    if (*side < 1 || *side > platform::kMaxPixelSide) {
        addon::ThrowExpected(env, "an integer from 1 to 32767", name, received);
        return std::nullopt;
    }
    return side;
}

// Parses the options object into a request; false with the TypeError thrown.
bool ReadRequest(napi_env env, napi_value options, PixelMapRequest *request) {
    if (!addon::ReadObject(env, options, "options")) {
        return false;
    }
    auto size = addon::Property(env, options, "size");
    // A missing size goes in as undefined so that ReadObject reports it under options.size. The
    // uses of *size below rely on that refusal.
    if (!addon::ReadObject(env, size ? *size : addon::Undefined(env), "options.size")) {
        return false;
    }
    auto width = ReadSide(env, *size, "width", "options.size.width");
    if (!width) return false;
    auto height = ReadSide(env, *size, "height", "options.size.height");
    if (!height) return false;
    request->width = *width;
    request->height = *height;
    if (auto formatValue = addon::Property(env, options, "pixelFormat")) {
        auto format = addon::ReadInt32(env, *formatValue, "options.pixelFormat");
        if (!format) return false;
        if (!platform::IsKnownFormat(*format)) {
            addon::ThrowExpected(env, "a PixelMapFormat value (2, 3, 4, 5, 6, 8 or 9)", "options.pixelFormat",
                                 *formatValue);
            return false;
        }
        request->format = *format;
    }
    if (auto alphaValue = addon::Property(env, options, "alphaType")) {
        auto alpha = addon::ReadInt32(env, *alphaValue, "options.alphaType");
        if (!alpha) return false;
        // The accepted range matches the AlphaType constants that DefinePixelMapApi exports; a new
        // constant needs a wider check here.
        if (*alpha < 0 || *alpha > 3) {
            addon::ThrowExpected(env, "an AlphaType value (0 to 3)", "options.alphaType", *alphaValue);
            return false;
        }
        request->alphaType = *alpha;
    }
    // Has to come after pixelFormat is read, since the rule depends on it. One chroma pair covers
    // a block of 2x2 pixels, so 640x480 divides evenly and 640x481 leaves a row without its
    // partner.
    if (IsYuv(request->format)) {
        // Width comes first, so when both sides are odd the error names the width.
        for (auto [side, key, name] : {std::tuple{request->width, "width", "options.size.width"},
                                       std::tuple{request->height, "height", "options.size.height"}}) {
            if (side % 2 != 0) {
                addon::ThrowExpected(env, "an even side for NV21 and NV12", name, *addon::Property(env, *size, key));
                return false;
            }
        }
    }
    // Read last because the smallest allowed stride depends on both the format and the width.
    if (auto strideValue = addon::Property(env, options, "rowStride")) {
        auto stride = addon::ReadInt32(env, *strideValue, "options.rowStride");
        if (!stride) return false;
        const uint32_t tight = platform::TightStride(request->format, request->width);
        // A negative stride is caught here as well for these formats: -1 becomes 4294967295 in the
        // cast, which differs from tight.
        if (IsYuv(request->format) && static_cast<uint32_t>(*stride) != tight) {
            addon::ThrowExpected(env, "no row padding for NV21 and NV12", "options.rowStride", *strideValue);
            return false;
        }
        // The sign is tested before the cast, as -4 would turn into 4294967292 and pass the
        // comparison. With tight at 400, 399 is refused and 512 accepted. An explicit 0 is refused
        // too; a script gets the tight stride by leaving the key out.
        if (*stride < 0 || static_cast<uint32_t>(*stride) < tight) {
            const std::string what = "a row stride of at least " + std::to_string(tight) + " bytes";
            addon::ThrowExpected(env, what.c_str(), "options.rowStride", *strideValue);
            return false;
        }
        request->rowStride = static_cast<uint32_t>(*stride);
    }
    return true;
}

// Checks run from cheap to costly: argument types, then the shape, then the buffer length, and
// only then the allocation. The pixels are copied, so the map does not share memory with the
// script's buffer.
napi_value CreatePixelMap(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 2);
    const uint8_t *bytes = nullptr;
    size_t length = 0;
    if (!addon::ReadBytes(env, args[0], "buffer", &bytes, &length)) {
        return nullptr;
    }
    PixelMapRequest request;
    if (!ReadRequest(env, args[1], &request)) {
        return nullptr;
    }
    size_t needed = 0;
    // Besides checking the limit, this fills `needed`, which the length check below depends on.
    if (platform::CheckStoreShape(request.width, request.height, request.format, request.rowStride, &needed) !=
        platform::ShapeCheck::kOk) {
        addon::ThrowError(env, "createPixelMap: the pixel map would exceed 1 GiB");
        return nullptr;
    }
    // The buffer may be longer than needed, and the rest is ignored. A tight 2x2 RGBA_8888 map
    // needs 16 bytes: 15 give a RangeError, while 20 pass and the last 4 are not read.
    if (length < needed) {
        const std::string message = "createPixelMap: the buffer holds " + std::to_string(length) +
                                    " bytes but the pixel map needs " + std::to_string(needed);
        napi_throw_range_error(env, nullptr, message.c_str());
        return nullptr;
    }
    int failure = 0;
    platform::PixelStoreRef store =
        platform::CreatePixelStore(request.width, request.height, request.format, request.alphaType, request.rowStride,
                                   false, {1, 1, 1}, &failure);
    if (store == nullptr) {
        addon::ThrowError(env, "createPixelMap: allocating the pixel store failed");
        return nullptr;
    }
    // The count is the store's, not the buffer's, so a longer buffer can't overrun the store. Rows
    // are copied as they lie, padding included, so the buffer must be laid out with the same
    // stride as the request.
    std::memcpy(store->bytes.get(), bytes, store->byteCount);
    napi_value pixelMap = platform::WrapPixelStore(env, std::move(store));
    if (pixelMap == nullptr) {
        addon::ThrowError(env, "createPixelMap: making the JavaScript pixel map failed");
    }
    return pixelMap;
}

napi_value Constants(napi_env env, std::initializer_list<std::pair<const char *, int32_t>> entries) {
    napi_value object = addon::MakeObject(env);
    for (const auto &[name, value] : entries) {
        addon::SetNamed(env, object, name, addon::MakeInt32(env, value));
    }
    // Freezing has to follow the loop, since a frozen object takes no new properties. The values
    // are plain numbers, so a shallow freeze makes the whole table constant for scripts.
    napi_object_freeze(env, object);
    return object;
}

}  // namespace

void DefinePixelMapApi(napi_env env, napi_value exports) {
    // ReadRequest accepts formats through IsKnownFormat and lists their numbers in its message, so
    // a new format has to be added in both of those places as well as here.
    addon::SetNamed(env, exports, "PixelMapFormat",
                    Constants(env, {{"RGB_565", platform::kFormatRgb565},
                                    {"RGBA_8888", platform::kFormatRgba8888},
                                    {"BGRA_8888", platform::kFormatBgra8888},
                                    {"RGB_888", platform::kFormatRgb888},
                                    {"ALPHA_8", platform::kFormatAlpha8},
                                    {"NV21", platform::kFormatNv21},
                                    {"NV12", platform::kFormatNv12}}));
    addon::SetNamed(env, exports, "AlphaType",
                    Constants(env, {{"UNKNOWN", 0}, {"OPAQUE", 1}, {"PREMUL", 2}, {"UNPREMUL", 3}}));
    addon::DefineMethods(env, exports, {{"createPixelMap", CreatePixelMap}});
}

}  // namespace image
