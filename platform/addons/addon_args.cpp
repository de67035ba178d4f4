/*
 * Thin layer between Node-API and the addons' callbacks: it fetches arguments, checks and converts
 * them to C++ values, and builds results. Readers report a bad value by leaving a JavaScript
 * exception pending and returning nullopt or false, so the caller has to return at once. The
 * makers ignore the status and give nullptr when the call fails.
 */
#include "addon_args.h"

#include "js_values.h"

namespace addon {
// `argc` goes in as the capacity and comes back as the number of arguments really passed. With
// count 2 and one argument, args[1] is set to undefined; with five arguments the loop does not run
// and the last three are dropped.
std::vector<napi_value> Arguments(napi_env env, napi_callback_info info, size_t count, napi_value *self) {
    std::vector<napi_value> args(count, nullptr);
    size_t argc = count;
    napi_get_cb_info(env, info, &argc, args.data(), self, nullptr);
    napi_value undefined = Undefined(env);
    for (size_t i = argc; i < count; ++i) {
        args[i] = undefined;
    }
    return args;
}

void ThrowExpected(napi_env env, const char *what, const char *name, napi_value received) {
    // The `platform::` qualifier is needed: without it this function would call itself.
    platform::ThrowExpected(env, what, name, received);
}

// `*bytes` is written only on success. The local pointer is there because a `const uint8_t **`
// cannot be passed where a `uint8_t **` is expected.
bool ReadBytes(napi_env env, napi_value value, const char *name, const uint8_t **bytes, size_t *length) {
    uint8_t *data = nullptr;
    if (!platform::JsBufferBytes(env, value, &data, length)) {
        ThrowExpected(env, "an ArrayBuffer or typed array", name, value);
        return false;
    }
    *bytes = data;
    return true;
}

void ThrowError(napi_env env, const std::string &message) { napi_throw_error(env, nullptr, message.c_str()); }

// A null handle counts as undefined, but JavaScript null does not.
bool IsUndefined(napi_env env, napi_value value) {
    napi_valuetype type = napi_undefined;
    return value == nullptr || (napi_typeof(env, value, &type) == napi_ok && type == napi_undefined);
}

// A failed lookup looks the same as an absent property. A property holding JavaScript null is
// returned as a value.
std::optional<napi_value> Property(napi_env env, napi_value object, const char *key) {
    napi_value value = nullptr;
    if (napi_get_named_property(env, object, key, &value) != napi_ok || IsUndefined(env, value)) {
        return std::nullopt;
    }
    return value;
}

// Read as a double because Node-API's own int32 read would silently truncate or wrap. 2.5 fails
// the comparison with its whole part 2, and 2147483648 is whole but fails the range test.
std::optional<int32_t> ReadInt32(napi_env env, napi_value value, const char *name) {
    napi_valuetype type = napi_undefined;
    napi_typeof(env, value, &type);
    double number = 0;
    if (type != napi_number || napi_get_value_double(env, value, &number) != napi_ok ||
        number != static_cast<double>(static_cast<int64_t>(number)) || number < INT32_MIN || number > INT32_MAX) {
        ThrowExpected(env, "an integer", name, value);
        return std::nullopt;
    }
    return static_cast<int32_t>(number);
}

// The first call, without a buffer, only measures the UTF-8 bytes. The second needs one more for
// the terminator, which the resize removes: "abc" gives length 3, a buffer of 4 and a text of 3.
std::optional<std::string> ReadString(napi_env env, napi_value value, const char *name) {
    size_t length = 0;
    if (napi_get_value_string_utf8(env, value, nullptr, 0, &length) != napi_ok) {
        ThrowExpected(env, "a string", name, value);
        return std::nullopt;
    }
    std::string text(length + 1, '\0');
    napi_get_value_string_utf8(env, value, text.data(), text.size(), &length);
    text.resize(length);
    return text;
}

// There is no truthiness conversion: 0, 1 or "true" is refused.
std::optional<bool> ReadBool(napi_env env, napi_value value, const char *name) {
    bool flag = false;
    if (napi_get_value_bool(env, value, &flag) != napi_ok) {
        ThrowExpected(env, "a boolean", name, value);
        return std::nullopt;
    }
    return flag;
}

// JavaScript null has its own type here and is refused, as are functions; arrays pass as objects.
bool ReadObject(napi_env env, napi_value value, const char *name) {
    napi_valuetype type = napi_undefined;
    napi_typeof(env, value, &type);
    if (type != napi_object) {
        ThrowExpected(env, "an object", name, value);
        return false;
    }
    return true;
}

napi_value MakeInt32(napi_env env, int32_t value) {
    napi_value result = nullptr;
    napi_create_int32(env, value, &result);
    return result;
}

napi_value MakeDouble(napi_env env, double value) {
    napi_value result = nullptr;
    napi_create_double(env, value, &result);
    return result;
}

// The size is passed explicitly, so a zero byte inside the text does not end it.
napi_value MakeString(napi_env env, const std::string &value) {
    napi_value result = nullptr;
    napi_create_string_utf8(env, value.data(), value.size(), &result);
    return result;
}

napi_value MakeBool(napi_env env, bool value) {
    napi_value result = nullptr;
    napi_get_boolean(env, value, &result);
    return result;
}

napi_value MakeObject(napi_env env) {
    napi_value result = nullptr;
    napi_create_object(env, &result);
    return result;
}

napi_value Undefined(napi_env env) {
    napi_value result = nullptr;
    napi_get_undefined(env, &result);
    return result;
}

void SetNamed(napi_env env, napi_value object, const char *key, napi_value value) {
    napi_set_named_property(env, object, key, value);
}

// With only the enumerable attribute set, scripts can list and call the methods but cannot
// reassign or delete them.
void DefineMethods(napi_env env, napi_value target, const std::vector<Method> &methods) {
    std::vector<napi_property_descriptor> descriptors;
    descriptors.reserve(methods.size());
    for (const Method &method : methods) {
        descriptors.push_back({method.name, nullptr, method.callback, nullptr, nullptr, nullptr,
                               static_cast<napi_property_attributes>(napi_enumerable), nullptr});
    }
    napi_define_properties(env, target, descriptors.size(), descriptors.data());
}

}  // namespace addon
