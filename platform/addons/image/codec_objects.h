// JavaScript objects of the image-codec area (ImageSource, ImagePacker): a tagged, wrapped native
// record per object, callbacks that let no C++ exception reach Node-API, and byte arguments.
#ifndef PLATFORM_ADDONS_IMAGE_CODEC_OBJECTS_H
#define PLATFORM_ADDONS_IMAGE_CODEC_OBJECTS_H

#include <node_api.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "addon_args.h"

namespace image {

// A decoded-on-demand picture: the file's or buffer's bytes, dropped by release().
struct ImageSourceRecord {
    std::vector<uint8_t> bytes;
    bool released = false;
};

// The packer keeps no state; the record only knows whether release() was called.
struct ImagePackerRecord {
    bool released = false;
};

// Wraps a new object carrying `methods`, owning `record` (deleted by the finaliser). nullptr, with the
// record deleted and an Error thrown, when Node-API fails.
napi_value WrapImageSource(napi_env env, ImageSourceRecord *record, const std::vector<addon::Method> &methods);
napi_value WrapImagePacker(napi_env env, ImagePackerRecord *record, const std::vector<addon::Method> &methods);

// The record behind an object made by the wrappers above; nullptr for any other value.
ImageSourceRecord *UnwrapImageSource(napi_env env, napi_value value);
ImagePackerRecord *UnwrapImagePacker(napi_env env, napi_value value);

// The bytes of an ArrayBuffer or typed array (Buffer included); false for other values.
bool ReadBufferBytes(napi_env env, napi_value value, std::vector<uint8_t> &bytes);

// Runs a callback body; an escaping exception becomes an Error "<step>: <reason>".
template <typename Body>
napi_value GuardedCallback(napi_env env, const char *step, Body &&body) noexcept {
    char message[512] = {0};
    try {
        return body();
    } catch (const std::exception &error) {
        std::snprintf(message, sizeof(message), "%s: %s", step, error.what());
    } catch (...) {
        std::snprintf(message, sizeof(message), "%s: unexpected failure", step);
    }
    napi_throw_error(env, nullptr, message);
    return nullptr;
}

}  // namespace image

#endif
