// image.createImagePacker and the ImagePacker methods packing and release.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codec/image_codec.h"
#include "codec_area.h"
#include "codec_objects.h"
#include "pixel/pixel_map_js.h"
#include "pixel/pixel_store.h"

namespace image {
namespace {

// The quality of 100 stands when the options leave it out; `mimeType` has no default and must be
// given.
struct PackRequest {
    std::string mimeType;
    uint32_t quality = 100;
};

// Tells two refusals apart: a foreign `this` gets the "Expected ..." error, a released packer an
// Error that starts with `step`. In both cases the exception is pending and the caller just
// returns.
ImagePackerRecord *LivePacker(napi_env env, napi_value self, const char *step) {
    ImagePackerRecord *record = UnwrapImagePacker(env, self);
    if (record == nullptr) {
        addon::ThrowExpected(env, "an ImagePacker", "this", self);
        return nullptr;
    }
    if (record->released) {
        addon::ThrowError(env, std::string(step) + ": the image packer was released");
        return nullptr;
    }
    return record;
}

// Parses packing's options; false with the TypeError thrown.
bool ReadPackRequest(napi_env env, napi_value options, PackRequest &request) {
    if (!addon::ReadObject(env, options, "options")) {
        return false;
    }
    auto formatValue = addon::Property(env, options, "format");
    // A missing format becomes undefined, so the error below can still show what was received.
    napi_value received = formatValue ? *formatValue : addon::Undefined(env);
    napi_valuetype type = napi_undefined;
    napi_typeof(env, received, &type);
    std::optional<std::string> format;
    // The type is tested first because ReadString would throw its own "a string" error, while the
    // error wanted here lists the two formats.
    if (type == napi_string) {
        format = addon::ReadString(env, received, "options.format");
    }
    // The match is exact: "image/PNG" is refused just like a missing format.
    if (!format || (*format != "image/png" && *format != "image/jpeg")) {
        addon::ThrowExpected(env, "'image/png' or 'image/jpeg'", "options.format", received);
        return false;
    }
    request.mimeType = *format;
    if (auto qualityValue = addon::Property(env, options, "quality")) {
        auto quality = addon::ReadInt32(env, *qualityValue, "options.quality");
        if (!quality) return false;
        // Has to come before the cast to unsigned, which would turn -1 into 4294967295.
        if (*quality < 0) {
            addon::ThrowExpected(env, "a non-negative integer", "options.quality", *qualityValue);
            return false;
        }
        request.quality = static_cast<uint32_t>(*quality);  // the encoder clamps to 1..100
    }
    return true;
}

// A live pixel map's store, or the decoded picture of a live image source (RGBA_8888).
struct PackSource {
    // Stays null when an image source was given; Packing then decodes one.
    platform::PixelStoreRef store;
    ImageSourceRecord *source = nullptr;
};

// The pixel map is tried first and the image source only when that fails, so on success exactly
// one of the two fields is set. A released image source is refused like any other wrong value.
bool ReadPackSource(napi_env env, napi_value value, PackSource &packSource) {
    packSource.store = platform::UnwrapPixelStore(env, value);
    if (packSource.store == nullptr) {
        packSource.source = LiveImageSource(env, value);
    }
    if (packSource.store == nullptr && packSource.source == nullptr) {
        addon::ThrowExpected(env, "a PixelMap or ImageSource", "pixelMapOrSource", value);
        return false;
    }
    return true;
}

// Checks the packer, then the source, then the options, and only then decodes and encodes. The
// first failure throws and ends the call, so with both arguments wrong only the source is
// reported.
napi_value Packing(napi_env env, napi_callback_info info) {
    return GuardedCallback(env, "ImagePacker.packing", [&]() -> napi_value {
        napi_value self = nullptr;
        auto args = addon::Arguments(env, info, 2, &self);
        // The record itself is not needed, only the check that it is live.
        if (LivePacker(env, self, "ImagePacker.packing") == nullptr) {
            return nullptr;
        }
        PackSource packSource;
        PackRequest request;
        if (!ReadPackSource(env, args[0], packSource) || !ReadPackRequest(env, args[1], request)) {
            return nullptr;
        }
        std::string error;
        platform::PixelStoreRef store = packSource.store;
        // Only an image source needs decoding. The right-hand side runs only without a store,
        // which is when ReadPackSource has set `source`.
        if (store == nullptr && platform::codec::DecodeToStore(packSource.source->bytes, platform::kFormatRgba8888,
                                                               store, error) != IMAGE_SUCCESS) {
            addon::ThrowError(env, "ImagePacker.packing: decoding the image source failed: " + error);
            return nullptr;
        }
        std::vector<uint8_t> bytes;
        if (platform::codec::EncodeStore(*store, request.mimeType, request.quality, bytes, error) != IMAGE_SUCCESS) {
            addon::ThrowError(env, "ImagePacker.packing: " + error);
            return nullptr;
        }
        void *data = nullptr;
        napi_value buffer = nullptr;
        // Made only after encoding, when the exact size is known; `data` then points to the
        // buffer's own memory.
        if (napi_create_arraybuffer(env, bytes.size(), &data, &buffer) != napi_ok) {
            addon::ThrowError(env, "ImagePacker.packing: cannot create the ArrayBuffer");
            return nullptr;
        }
        // The vector is freed when the callback returns, so the script needs its own copy.
        std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t *>(data));
        return buffer;
    });
}

// Unwraps directly instead of through LivePacker, so that a second release gets its own "already
// released" message.
napi_value Release(napi_env env, napi_callback_info info) {
    return GuardedCallback(env, "ImagePacker.release", [&]() -> napi_value {
        napi_value self = nullptr;
        // Asks for no arguments; the call is needed only to obtain `this`.
        addon::Arguments(env, info, 0, &self);
        ImagePackerRecord *record = UnwrapImagePacker(env, self);
        if (record == nullptr) {
            addon::ThrowExpected(env, "an ImagePacker", "this", self);
            return nullptr;
        }
        if (record->released) {
            addon::ThrowError(env, "ImagePacker.release: the image packer was already released");
            return nullptr;
        }
        // Only the flag changes. The record stays until the finaliser deletes it, so later calls
        // can still find it and refuse.
        record->released = true;
        return addon::Undefined(env);
    });
}

napi_value CreateImagePacker(napi_env env, napi_callback_info) {
    return GuardedCallback(env, "createImagePacker", [&]() -> napi_value {
        // WrapImagePacker owns the new record from here, even when it fails. The methods are
        // defined on each packer object, not on a shared prototype.
        return WrapImagePacker(env, new ImagePackerRecord, {{"packing", Packing}, {"release", Release}});
    });
}

}  // namespace

// Only the factory is exported; scripts reach packing and release through the object it returns.
void DefineImagePackerApi(napi_env env, napi_value exports) {
    addon::DefineMethods(env, exports, {{"createImagePacker", CreateImagePacker}});
}

}  // namespace image
