/*
 * Gives JavaScript two methods: one sets options for encoders, the other returns the pictures
 * captured from them. The code here keeps no state, since options and captures live behind
 * platform::testing. Options are read in full before they are applied, so a refused field leaves
 * the earlier settings in force.
 */
#include <cstring>

#include "addon_args.h"
#include "platform/testing_video.h"
#include "testkit_areas.h"

namespace testkit {
namespace {

namespace pt = platform::testing;

// An absent property counts as success and leaves *out alone, so the caller's default survives.
// Both bounds are inclusive: 1 and 4096 pass, 0 and 4097 throw.
bool ReadAlignment(napi_env env, napi_value options, const char *key, const char *name, int32_t *out) {
    auto property = addon::Property(env, options, key);
    if (!property) {
        return true;
    }
    auto value = addon::ReadInt32(env, *property, name);
    if (!value) {
        return false;
    }
    if (*value < 1 || *value > 4096) {
        addon::ThrowExpected(env, "an alignment from 1 to 4096", name, *property);
        return false;
    }
    *out = *value;
    return true;
}

// encoderOptions({strideAlign = 32, sliceAlign = 16, capture = false}): for encoders configured later.
napi_value EncoderOptions(napi_env env, napi_callback_info info) {
    auto args = addon::Arguments(env, info, 1);
    // Starts from the struct's defaults, not the current settings, so each call replaces all of
    // them: {sliceAlign: 64} also puts strideAlign back to 32, and a call without an argument
    // resets everything.
    pt::EncoderOptions options;
    if (!addon::IsUndefined(env, args[0])) {
        if (!addon::ReadObject(env, args[0], "options")) return nullptr;
        if (!ReadAlignment(env, args[0], "strideAlign", "options.strideAlign", &options.strideAlign) ||
            !ReadAlignment(env, args[0], "sliceAlign", "options.sliceAlign", &options.sliceAlign)) {
            return nullptr;
        }
        if (auto capture = addon::Property(env, args[0], "capture")) {
            auto value = addon::ReadBool(env, *capture, "options.capture");
            if (!value) return nullptr;
            options.capture = *value;
        }
    }
    pt::SetEncoderOptions(options);
    return addon::Undefined(env);
}

// Copies the bytes into a new ArrayBuffer, so the view stays valid after the vector is gone.
napi_value Bytes(napi_env env, const std::vector<uint8_t> &bytes) {
    void *data = nullptr;
    napi_value buffer = nullptr;
    napi_create_arraybuffer(env, bytes.size(), &data, &buffer);
    // For an empty vector either pointer may be null, which memcpy does not allow even for zero
    // bytes.
    if (!bytes.empty()) {
        std::memcpy(data, bytes.data(), bytes.size());
    }
    napi_value view = nullptr;
    napi_create_typedarray(env, napi_uint8_array, bytes.size(), buffer, 0, &view);
    return view;
}

// encoderCapture() → [{codec, width, height, pixelFormat, pictures: [Uint8Array]}], tightly packed.
napi_value EncoderCapture(napi_env env, napi_callback_info) {
    // Held in a local vector, so the references taken in the loop stay valid until the result is
    // built.
    const std::vector<pt::EncoderCapture> captures = pt::EncoderCaptures();
    napi_value array = nullptr;
    napi_create_array_with_length(env, captures.size(), &array);
    for (size_t i = 0; i < captures.size(); ++i) {
        const pt::EncoderCapture &capture = captures[i];
        napi_value entry = addon::MakeObject(env);
        addon::SetNamed(env, entry, "codec", addon::MakeString(env, capture.codec));
        addon::SetNamed(env, entry, "width", addon::MakeInt32(env, capture.width));
        addon::SetNamed(env, entry, "height", addon::MakeInt32(env, capture.height));
        addon::SetNamed(env, entry, "pixelFormat", addon::MakeInt32(env, capture.pixelFormat));
        napi_value pictures = nullptr;
        napi_create_array_with_length(env, capture.pictures.size(), &pictures);
        for (size_t p = 0; p < capture.pictures.size(); ++p) {
            napi_set_element(env, pictures, static_cast<uint32_t>(p), Bytes(env, capture.pictures[p]));
        }
        addon::SetNamed(env, entry, "pictures", pictures);
        napi_set_element(env, array, static_cast<uint32_t>(i), entry);
    }
    return array;
}

}  // namespace

void DefineVideoTools(napi_env env, napi_value exports) {
    addon::DefineMethods(env, exports, {{"encoderOptions", EncoderOptions}, {"encoderCapture", EncoderCapture}});
}

}  // namespace testkit
