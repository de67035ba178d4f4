// Reading and writing the probe's JavaScript values: typed arrays, numbers and result objects, and the
// guard every entry point runs through.
#ifndef DOLLYRIG_MODULE_PROBE_PROBE_VALUES_H
#define DOLLYRIG_MODULE_PROBE_PROBE_VALUES_H

#include <napi/native_api.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/napi/call_guard.h"
#include "common/napi/napi_read.h"
#include "common/napi/napi_write.h"
#include "dollyrig/core/image_types.h"

namespace dollyrig_probe {

using OHOS::Media::Camera::ImageFormat;

// Thrown by the readers below and caught in Guard, which passes the text on as the message of a
// JavaScript TypeError.
struct ProbeError {
    std::string text;
};

// A borrowed view of a typed array: data points into memory the JavaScript side owns, so it must
// not be freed here or kept after the call. ReadArray compares length with a number of elements,
// not bytes.
struct Typed {
    napi_typedarray_type type = napi_uint8_array;
    void *data = nullptr;
    size_t length = 0;
};

inline std::vector<napi_value> Args(napi_env env, napi_callback_info info, size_t count) {
    std::vector<napi_value> args(count, nullptr);
    size_t argc = count;
    napi_get_cb_info(env, info, &argc, args.data(), nullptr, nullptr);
    // argc comes back as the number of arguments the caller passed. With count 3 and one argument,
    // slots 1 and 2 become undefined; with more arguments than count the loop does not run.
    for (size_t i = argc; i < count; ++i) napi_get_undefined(env, &args[i]);
    return args;
}

inline Typed ReadTyped(napi_env env, napi_value value, const char *name) {
    bool isTyped = false;
    napi_is_typedarray(env, value, &isTyped);
    // The check comes first because the info call below is meaningful for typed arrays alone. The
    // element type is left open here; ReadArray narrows it.
    if (!isTyped) throw ProbeError{std::string("Expected a typed array for ") + name};
    Typed typed;
    napi_get_typedarray_info(env, value, &typed.type, &typed.length, &typed.data, nullptr, nullptr);
    return typed;
}

template <typename T>
T *ReadArray(napi_env env, napi_value value, const char *name, size_t expected) {
    const Typed typed = ReadTyped(env, value, name);
    // A T other than float is checked as a Uint8Array, so the template fits float and byte types.
    const napi_typedarray_type wanted = std::is_same_v<T, float> ? napi_float32_array : napi_uint8_array;
    if (typed.type != wanted || typed.length != expected) {
        throw ProbeError{std::string("Expected ") + std::to_string(expected) +
                         (std::is_same_v<T, float> ? " floats" : " bytes") + " for " + name};
    }
    // No copy is made: writing through the pointer changes the caller's array.
    return static_cast<T *>(typed.data);
}

inline int32_t ReadInt(napi_env env, napi_value value, const char *name) {
    int32_t result = 0;
    if (napi_common::ReadInt32(env, value, &result) != napi_ok) {
        throw ProbeError{std::string("Expected a number for ") + name};
    }
    return result;
}

inline uint32_t ReadSize(napi_env env, napi_value value, const char *name) {
    const int32_t result = ReadInt(env, value, name);
    // Tested before the cast, which would turn -1 into 4294967295.
    if (result < 0) throw ProbeError{std::string("Expected 0 or more for ") + name};
    return static_cast<uint32_t>(result);
}

inline bool ReadFlag(napi_env env, napi_value value, bool fallback) {
    napi_valuetype type = napi_undefined;
    napi_typeof(env, value, &type);
    bool result = fallback;
    // A missing or non-boolean argument gives the fallback instead of an error, unlike ReadInt,
    // which throws.
    if (type == napi_boolean) napi_common::ReadBool(env, value, &result);
    return result;
}

template <typename T>
napi_value CopyOut(napi_env env, const T *data, size_t count) {
    void *bytes = nullptr;
    napi_value buffer = nullptr;
    napi_create_arraybuffer(env, count * sizeof(T), &bytes, &buffer);
    // An empty result may come with a null data pointer, which memcpy must not be given even for
    // zero bytes.
    if (count != 0) std::memcpy(bytes, data, count * sizeof(T));
    napi_value array = nullptr;
    const napi_typedarray_type type = std::is_same_v<T, float>      ? napi_float32_array
                                      : std::is_same_v<T, uint32_t> ? napi_uint32_array
                                                                    : napi_uint8_array;
    // The array is a view of the whole buffer and its length counts elements: four floats make a
    // 16-byte buffer and a length of 4. A T other than float or uint32_t comes out as a
    // Uint8Array.
    napi_create_typedarray(env, type, count, buffer, 0, &array);
    return array;
}

inline napi_value Int(napi_env env, int32_t value) {
    napi_value result = nullptr;
    napi_common::MakeInt32(env, value, &result);
    return result;
}

inline napi_value Result(napi_env env, std::initializer_list<std::pair<const char *, napi_value>> fields) {
    napi_value object = nullptr;
    napi_common::MakeObject(env, &object);
    for (const auto &[name, value] : fields) napi_common::SetNamed(env, object, name, value);
    return object;
}

inline napi_value Bool(napi_env env, bool value) {
    napi_value result = nullptr;
    napi_common::MakeBool(env, value, &result);
    return result;
}

// Every entry point runs through here: a probe error becomes a TypeError, anything else an Error.
template <typename Body>
napi_value Guard(napi_env env, Body &&body) {
    // The inner try takes ProbeError first, so a bad argument keeps its own text and error type;
    // other exceptions are left to GuardedCall, which reports them through the second lambda. Both
    // handlers return nullptr because the JavaScript exception is already pending.
    return napi_common::GuardedCall(
        [&]() -> napi_value {
            try {
                return body();
            } catch (const ProbeError &error) {
                napi_throw_type_error(env, nullptr, error.text.c_str());
                return nullptr;
            }
        },
        [&](const char *what) -> napi_value {
            napi_throw_error(env, nullptr, what == nullptr ? "unknown exception" : what);
            return nullptr;
        });
}

inline ImageFormat FormatFor(int channels) {
    switch (channels) {
        case 1:
            return OHOS::Media::Camera::FORMAT_GRAY;
        case 3:
            return OHOS::Media::Camera::FORMAT_BGR;
        case 4:
            return OHOS::Media::Camera::FORMAT_BGRA;
        default:
            return OHOS::Media::Camera::FORMAT_YUV420;  // takes any channel count
    }
}

}  // namespace dollyrig_probe

#endif
