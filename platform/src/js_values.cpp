#include "js_values.h"

#include <string>

namespace platform {
namespace {

const char *TypeName(napi_valuetype type) {
    switch (type) {
        case napi_undefined:
            return "undefined";
        case napi_null:
            return "null";
        case napi_boolean:
            return "boolean";
        case napi_number:
            return "number";
        case napi_string:
            return "string";
        case napi_symbol:
            return "symbol";
        case napi_object:
            return "object";
        case napi_function:
            return "function";
        case napi_external:
            return "external";
        case napi_bigint:
            return "bigint";
    }
    return "unknown";
}

std::string Describe(napi_env env, napi_value value) {
    napi_value text = nullptr;
    if (napi_coerce_to_string(env, value, &text) != napi_ok) {
        bool pending = false;
        napi_is_exception_pending(env, &pending);
        if (pending) {
            napi_value ignored;
            napi_get_and_clear_last_exception(env, &ignored);
        }
        return "?";
    }
    char buffer[64] = {0};
    size_t length = 0;
    napi_get_value_string_utf8(env, text, buffer, sizeof(buffer), &length);
    return buffer;
}

size_t ElementSize(napi_typedarray_type type) {
    switch (type) {
        case napi_int8_array:
        case napi_uint8_array:
        case napi_uint8_clamped_array:
            return 1;
        case napi_int16_array:
        case napi_uint16_array:
            return 2;
        case napi_int32_array:
        case napi_uint32_array:
        case napi_float32_array:
            return 4;
        case napi_float64_array:
        case napi_bigint64_array:
        case napi_biguint64_array:
            return 8;
    }
    return 1;
}

}  // namespace

void ThrowExpected(napi_env env, const char *what, const char *name, napi_value received) {
    napi_valuetype type = napi_undefined;
    napi_typeof(env, received, &type);
    const std::string message = std::string("Expected ") + what + " for " + name + " but received " +
                                Describe(env, received) + " of type " + TypeName(type);
    napi_throw_type_error(env, nullptr, message.c_str());
}

bool JsBufferBytes(napi_env env, napi_value value, uint8_t **bytes, size_t *length) {
    bool is = false;
    if (napi_is_arraybuffer(env, value, &is) == napi_ok && is) {
        void *data = nullptr;
        napi_get_arraybuffer_info(env, value, &data, length);
        *bytes = static_cast<uint8_t *>(data);
        return true;
    }
    if (napi_is_typedarray(env, value, &is) == napi_ok && is) {
        napi_typedarray_type type = napi_uint8_array;
        size_t elements = 0;
        void *data = nullptr;
        napi_get_typedarray_info(env, value, &type, &elements, &data, nullptr, nullptr);
        *bytes = static_cast<uint8_t *>(data);
        *length = elements * ElementSize(type);
        return true;
    }
    return false;
}

}  // namespace platform
