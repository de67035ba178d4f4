/*
 * Copies the call's arguments once, in the constructor, and resolves positions through At; the
 * typed readers start from a default and keep it when the value has another type.
 */
#include "napi/js_arguments.h"

#include <algorithm>

#include "common/napi/napi_read.h"

JsArguments::JsArguments(napi_env env, napi_callback_info info) : env_(env) {
    size_t count = kMaxArguments;
    if (napi_get_cb_info(env, info, &count, values_, nullptr, nullptr) == napi_ok) {
        // Node reports how many arguments were passed, which can exceed the 8 slots; a failed read
        // leaves 0.
        count_ = std::min(count, kMaxArguments);
    }
}

napi_value JsArguments::At(size_t index) const {
    if (count_ == 0) {
        napi_value undefined = nullptr;
        napi_get_undefined(env_, &undefined);
        return undefined;
    }
    // With two arguments, index 5 reads slot 1.
    return values_[std::min(index, count_ - 1)];
}

bool JsArguments::Bool(size_t index) const {
    bool value = false;
    napi_common::ReadBool(env_, At(index), &value);
    return value;
}

double JsArguments::Double(size_t index) const {
    double value = 0;
    napi_common::ReadDouble(env_, At(index), &value);
    return value;
}

int64_t JsArguments::Int64(size_t index) const {
    int64_t value = 0;
    napi_common::ReadInt64(env_, At(index), &value);
    return value;
}

napi_value JsArguments::Function(size_t index) const {
    napi_valuetype type = napi_undefined;
    napi_value value = At(index);
    // A fallback value of another type must not pass as a callback.
    if (napi_common::TypeOf(env_, value, &type) != napi_ok || type != napi_function) {
        return nullptr;
    }
    return value;
}
