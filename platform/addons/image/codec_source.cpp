// image.createImageSource and the ImageSource methods getImageInfo, createPixelMap, release.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/image_codec.h"
#include "codec_area.h"
#include "codec_objects.h"
#include "multimedia/image_framework/image/pixelmap_native.h"
#include "pixel/pixel_map_js.h"
#include "pixel/pixel_store.h"

namespace image {
namespace {

// Left at its defaults, a request asks for RGBA_8888 at the image's own size. CreatePixelMap tests
// only width, which is enough because ReadDecodeRequest succeeds with both sides set or with
// neither.
struct DecodeRequest {
    int32_t pixelFormat = platform::kFormatRgba8888;
    std::optional<int32_t> width;  // desiredSize, both or neither
    std::optional<int32_t> height;
};

// The record behind `this`, or nullptr with the TypeError or Error thrown.
ImageSourceRecord *LiveSource(napi_env env, napi_value self, const char *step) {
    ImageSourceRecord *record = UnwrapImageSource(env, self);
    if (record == nullptr) {
        addon::ThrowExpected(env, "an ImageSource", "this", self);
        return nullptr;
    }
    // A released record stays attached to its object with its bytes emptied, so this flag is what
    // keeps the codec from being handed an empty vector.
    if (record->released) {
        addon::ThrowError(env, std::string(step) + ": the image source was released");
        return nullptr;
    }
    return record;
}

// Reads one side of desiredSize. A missing key is read as undefined, so it fails in ReadInt32
// under the full option name, like a value of the wrong type. std::nullopt means the exception is
// already pending, and the caller only has to return.
std::optional<int32_t> ReadSide(napi_env env, napi_value size, const char *key, const char *name) {
    auto value = addon::Property(env, size, key);
    napi_value received = value ? *value : addon::Undefined(env);
    auto side = addon::ReadInt32(env, received, name);
    if (!side) {
        return std::nullopt;
    }
    // Both ends are allowed: 1 passes and 0 is refused. The message spells the upper limit out, so
    // it has to change together with kMaxPixelSide.
    if (*side < 1 || *side > platform::kMaxPixelSide) {
        addon::ThrowExpected(env, "an integer from 1 to 32767", name, received);
        return std::nullopt;
    }
    return side;
}

// Parses createPixelMap's options; false with the TypeError thrown.
bool ReadDecodeRequest(napi_env env, napi_value options, DecodeRequest &request) {
    if (addon::IsUndefined(env, options)) {
        return true;
    }
    if (!addon::ReadObject(env, options, "options")) {
        return false;
    }
    // Leaving desiredSize out means no resize. Once it is given, both sides are required: {width:
    // 100} alone fails at height, so a successful parse can't leave a request with one side.
    if (auto size = addon::Property(env, options, "desiredSize")) {
        if (!addon::ReadObject(env, *size, "options.desiredSize")) {
            return false;
        }
        request.width = ReadSide(env, *size, "width", "options.desiredSize.width");
        if (!request.width) return false;
        request.height = ReadSide(env, *size, "height", "options.desiredSize.height");
        if (!request.height) return false;
    }
    if (auto formatValue = addon::Property(env, options, "desiredPixelFormat")) {
        auto format = addon::ReadInt32(env, *formatValue, "options.desiredPixelFormat");
        if (!format) return false;
        // Narrower than image.createPixelMap, which takes whatever IsKnownFormat accepts. Checking
        // here means DecodeToStore is asked for one of these two formats only.
        if (*format != platform::kFormatRgba8888 && *format != platform::kFormatBgra8888) {
            addon::ThrowExpected(env, "3 (RGBA_8888) or 4 (BGRA_8888)", "options.desiredPixelFormat", *formatValue);
            return false;
        }
        request.pixelFormat = *format;
    }
    return true;
}

// Resizes with the pixel map's own Scale sampler: nearest at pixel centres.
bool ResizeStore(const platform::PixelStoreRef &store, int32_t width, int32_t height) {
    // The handle holds a second reference to the same store, so Scale's changes show through
    // `store`, and the comparison below reads the new sides from it.
    OH_PixelmapNative handle{store};
    // Scale takes factors, not sides: going from 200 to 50 wide gives 0.25. The axes get separate
    // factors, so the aspect ratio is kept only if the requested size keeps it.
    const float scaleX = static_cast<float>(width) / static_cast<float>(store->width);
    const float scaleY = static_cast<float>(height) / static_cast<float>(store->height);
    // The new sides come out of float factors, so they are compared with the requested ones. A
    // side that is off by one counts as a failure instead of giving the script a map of another
    // size.
    return OH_PixelmapNative_Scale(&handle, scaleX, scaleY) == IMAGE_SUCCESS && store->width == width &&
           store->height == height;
}

// Asks the codec about the kept bytes on each call and caches nothing. The size reported is that
// of the encoded image, whatever desiredSize earlier createPixelMap calls used.
napi_value GetImageInfo(napi_env env, napi_callback_info info) {
    return GuardedCallback(env, "ImageSource.getImageInfo", [&]() -> napi_value {
        napi_value self = nullptr;
        addon::Arguments(env, info, 0, &self);
        ImageSourceRecord *record = LiveSource(env, self, "ImageSource.getImageInfo");
        if (record == nullptr) {
            return nullptr;
        }
        platform::codec::SourceInfo sourceInfo;
        std::string error;
        if (platform::codec::ReadImageInfo(record->bytes, sourceInfo, error) != IMAGE_SUCCESS) {
            addon::ThrowError(env, "ImageSource.getImageInfo: " + error);
            return nullptr;
        }
        napi_value size = addon::MakeObject(env);
        addon::SetNamed(env, size, "width", addon::MakeInt32(env, sourceInfo.width));
        addon::SetNamed(env, size, "height", addon::MakeInt32(env, sourceInfo.height));
        napi_value result = addon::MakeObject(env);
        addon::SetNamed(env, result, "size", size);
        addon::SetNamed(env, result, "mimeType", addon::MakeString(env, sourceInfo.mimeType));
        return result;
    });
}

// Decodes afresh from the record's bytes on each call, so one source can give several maps with
// different options until it is released. `this` is checked before the options, so a released
// source is reported even when the options are bad too.
napi_value CreatePixelMap(napi_env env, napi_callback_info info) {
    return GuardedCallback(env, "ImageSource.createPixelMap", [&]() -> napi_value {
        napi_value self = nullptr;
        auto args = addon::Arguments(env, info, 1, &self);
        ImageSourceRecord *record = LiveSource(env, self, "ImageSource.createPixelMap");
        if (record == nullptr) {
            return nullptr;
        }
        DecodeRequest request;
        if (!ReadDecodeRequest(env, args[0], request)) {
            return nullptr;
        }
        platform::PixelStoreRef store;
        std::string error;
        if (platform::codec::DecodeToStore(record->bytes, request.pixelFormat, store, error) != IMAGE_SUCCESS) {
            addon::ThrowError(env, "ImageSource.createPixelMap: " + error);
            return nullptr;
        }
        // The decode has no size parameter and runs at full size first. Asking for 400x300 from a
        // 4000x3000 image still makes the 4000x3000 store, so a small desiredSize does not lower
        // the peak memory.
        if (request.width && !ResizeStore(store, *request.width, *request.height)) {
            addon::ThrowError(env, "ImageSource.createPixelMap: resizing to " + std::to_string(*request.width) + "x" +
                                       std::to_string(*request.height) + " failed");
            return nullptr;
        }
        // The local reference is moved into the wrapper, so `store` must not be used after this
        // line.
        napi_value pixelMap = platform::WrapPixelStore(env, std::move(store));
        if (pixelMap == nullptr) {
            addon::ThrowError(env, "ImageSource.createPixelMap: making the JavaScript pixel map failed");
        }
        return pixelMap;
    });
}

// Unwraps `this` directly instead of through LiveSource, so that a second release gets its own
// message. The record itself is not deleted here, which lets later calls on the object find the
// flag.
napi_value Release(napi_env env, napi_callback_info info) {
    return GuardedCallback(env, "ImageSource.release", [&]() -> napi_value {
        napi_value self = nullptr;
        addon::Arguments(env, info, 0, &self);
        ImageSourceRecord *record = UnwrapImageSource(env, self);
        if (record == nullptr) {
            addon::ThrowExpected(env, "an ImageSource", "this", self);
            return nullptr;
        }
        if (record->released) {
            addon::ThrowError(env, "ImageSource.release: the image source was already released");
            return nullptr;
        }
        record->released = true;
        // Swapping with an empty temporary frees the encoded bytes at the end of this statement.
        // clear() would keep the capacity allocated for as long as the record lives.
        std::vector<uint8_t>().swap(record->bytes);
        return addon::Undefined(env);
    });
}

napi_value CreateImageSource(napi_env env, napi_callback_info info) {
    return GuardedCallback(env, "createImageSource", [&]() -> napi_value {
        auto args = addon::Arguments(env, info, 1);
        // The unique_ptr frees the record on each early return below, up to the release() in the
        // last statement.
        auto record = std::make_unique<ImageSourceRecord>();
        napi_valuetype type = napi_undefined;
        napi_typeof(env, args[0], &type);
        // A string is taken as a path, never as image data. Everything else goes to
        // ReadBufferBytes.
        if (type == napi_string) {
            auto path = addon::ReadString(env, args[0], "pathOrBuffer");
            if (!path) {
                return nullptr;
            }
            std::string error;
            if (platform::codec::ReadImageFile(*path, record->bytes, error) != IMAGE_SUCCESS) {
                addon::ThrowError(env, "createImageSource: " + error);
                return nullptr;
            }
        } else if (!ReadBufferBytes(env, args[0], record->bytes)) {
            addon::ThrowExpected(env, "a path or an ArrayBuffer or typed array", "pathOrBuffer", args[0]);
            return nullptr;
        } else if (record->bytes.empty()) {
            // The previous condition has already filled record->bytes. An empty buffer has the
            // right type but no content, hence an Error here and a TypeError for other kinds of
            // values.
            addon::ThrowError(env, "createImageSource: the buffer is empty");
            return nullptr;
        }
        // release() ends the unique_ptr's ownership before WrapImageSource runs, so nothing in
        // this function frees the record any more.
        return WrapImageSource(
            env, record.release(),
            {{"getImageInfo", GetImageInfo}, {"createPixelMap", CreatePixelMap}, {"release", Release}});
    });
}

}  // namespace

// The counterpart of LiveSource for code outside this namespace: it throws nothing itself and
// gives nullptr both for a released source and for a value that is no source, so the caller has to
// choose the error. A later release() empties the bytes behind the returned pointer.
ImageSourceRecord *LiveImageSource(napi_env env, napi_value value) {
    ImageSourceRecord *record = UnwrapImageSource(env, value);
    return record != nullptr && !record->released ? record : nullptr;
}

void DefineImageSourceApi(napi_env env, napi_value exports) {
    addon::DefineMethods(env, exports, {{"createImageSource", CreateImageSource}});
}

}  // namespace image
