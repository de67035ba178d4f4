// Making JavaScript values. Every maker returns the Node-API status, leaves its output untouched on
// failure and never logs.
#ifndef COMMON_NAPI_NAPI_WRITE_H
#define COMMON_NAPI_NAPI_WRITE_H

#include <napi/native_api.h>

#include <cstdint>
#include <string_view>

namespace napi_common {

inline napi_status MakeInt32(napi_env env, int32_t value, napi_value *out) {
    return napi_create_int32(env, value, out);
}

inline napi_status MakeUint32(napi_env env, uint32_t value, napi_value *out) {
    return napi_create_uint32(env, value, out);
}

inline napi_status MakeInt64(napi_env env, int64_t value, napi_value *out) {
    return napi_create_int64(env, value, out);
}

inline napi_status MakeDouble(napi_env env, double value, napi_value *out) {
    return napi_create_double(env, value, out);
}

inline napi_status MakeBool(napi_env env, bool value, napi_value *out) { return napi_get_boolean(env, value, out); }

inline napi_status MakeUtf8(napi_env env, std::string_view text, napi_value *out) {
    return napi_create_string_utf8(env, text.data(), text.size(), out);
}

inline napi_status MakeObject(napi_env env, napi_value *out) { return napi_create_object(env, out); }

inline napi_status MakeArray(napi_env env, napi_value *out) { return napi_create_array(env, out); }

inline napi_status SetNamed(napi_env env, napi_value object, const char *name, napi_value value) {
    return napi_set_named_property(env, object, name, value);
}

inline napi_status SetElement(napi_env env, napi_value array, uint32_t index, napi_value value) {
    return napi_set_element(env, array, index, value);
}

inline napi_status Undefined(napi_env env, napi_value *out) { return napi_get_undefined(env, out); }

inline napi_status Null(napi_env env, napi_value *out) { return napi_get_null(env, out); }

}  // namespace napi_common

#endif
