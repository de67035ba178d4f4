// Reading JavaScript values into C++ values. Every reader returns the Node-API status, leaves its output
// untouched on failure and never logs: each module keeps its own rules and texts on top.
#ifndef COMMON_NAPI_NAPI_READ_H
#define COMMON_NAPI_NAPI_READ_H

#include <napi/native_api.h>

#include <cstdint>
#include <string>
#include <vector>

namespace napi_common {

// Runs a Node-API getter into a local and copies the value out only when it succeeded.
template <typename T, typename Getter>
inline napi_status ReadInto(T *out, Getter &&get) {
    T result{};
    napi_status status = get(&result);
    if (status == napi_ok) {
        *out = result;
    }
    return status;
}

inline napi_status TypeOf(napi_env env, napi_value value, napi_valuetype *out) {
    return ReadInto(out, [&](napi_valuetype *r) { return napi_typeof(env, value, r); });
}

inline napi_status ReadInt32(napi_env env, napi_value value, int32_t *out) {
    return ReadInto(out, [&](int32_t *r) { return napi_get_value_int32(env, value, r); });
}

inline napi_status ReadUint32(napi_env env, napi_value value, uint32_t *out) {
    return ReadInto(out, [&](uint32_t *r) { return napi_get_value_uint32(env, value, r); });
}

inline napi_status ReadInt64(napi_env env, napi_value value, int64_t *out) {
    return ReadInto(out, [&](int64_t *r) { return napi_get_value_int64(env, value, r); });
}

inline napi_status ReadDouble(napi_env env, napi_value value, double *out) {
    return ReadInto(out, [&](double *r) { return napi_get_value_double(env, value, r); });
}

inline napi_status ReadBool(napi_env env, napi_value value, bool *out) {
    return ReadInto(out, [&](bool *r) { return napi_get_value_bool(env, value, r); });
}

// Asks the length first, then reads into length + 1 zeroed bytes.
inline napi_status ReadUtf8(napi_env env, napi_value value, std::string *out) {
    size_t length = 0;
    napi_status status = napi_get_value_string_utf8(env, value, nullptr, 0, &length);
    if (status != napi_ok) {
        return status;
    }
    std::vector<char> buffer(length + 1, '\0');
    size_t copied = 0;
    status = napi_get_value_string_utf8(env, value, buffer.data(), buffer.size(), &copied);
    if (status == napi_ok) {
        out->assign(buffer.data(), copied);
    }
    return status;
}

// Checks that the property exists, then fetches it. An absent property is napi_ok with *present false
// and *out untouched; a failed check or fetch returns its status.
inline napi_status ReadNamed(napi_env env, napi_value object, const char *name, napi_value *out, bool *present) {
    bool has = false;
    napi_status status = napi_has_named_property(env, object, name, &has);
    if (status != napi_ok) {
        return status;
    }
    if (!has) {
        *present = false;
        return napi_ok;
    }
    napi_value value = nullptr;
    status = napi_get_named_property(env, object, name, &value);
    if (status == napi_ok) {
        *out = value;
        *present = true;
    }
    return status;
}

inline napi_status IsArray(napi_env env, napi_value value, bool *out) {
    return ReadInto(out, [&](bool *r) { return napi_is_array(env, value, r); });
}

inline napi_status ReadArrayLength(napi_env env, napi_value array, uint32_t *out) {
    return ReadInto(out, [&](uint32_t *r) { return napi_get_array_length(env, array, r); });
}

inline napi_status ReadElement(napi_env env, napi_value array, uint32_t index, napi_value *out) {
    return ReadInto(out, [&](napi_value *r) { return napi_get_element(env, array, index, r); });
}

}  // namespace napi_common

#endif
