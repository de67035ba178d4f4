// Builds one JavaScript result object property by property. A property that cannot be made is left out;
// the packers then still deliver what they could build.
#ifndef AESTHETIC_INTERFACE_JS_OBJECT_BUILDER_H
#define AESTHETIC_INTERFACE_JS_OBJECT_BUILDER_H

#include <napi/native_api.h>

#include <cstdint>
#include <string_view>

#include "common/napi/napi_write.h"

class JsObjectBuilder {
public:
    explicit JsObjectBuilder(napi_env env) : env_(env) { napi_common::MakeObject(env_, &object_); }

    JsObjectBuilder &set(const char *name, napi_value value) {
        if (object_ != nullptr && value != nullptr) {
            napi_common::SetNamed(env_, object_, name, value);
        }
        return *this;
    }
    JsObjectBuilder &setInt(const char *name, int32_t value) {
        napi_value number = nullptr;
        napi_common::MakeInt32(env_, value, &number);
        return set(name, number);
    }
    JsObjectBuilder &setDouble(const char *name, double value) {
        napi_value number = nullptr;
        napi_common::MakeDouble(env_, value, &number);
        return set(name, number);
    }
    JsObjectBuilder &setString(const char *name, std::string_view text) {
        napi_value string = nullptr;
        napi_common::MakeUtf8(env_, text, &string);
        return set(name, string);
    }
    JsObjectBuilder &setNull(const char *name) {
        napi_value null = nullptr;
        napi_common::Null(env_, &null);
        return set(name, null);
    }

    // The object, or null when it could not be made.
    napi_value value() const { return object_; }

private:
    napi_env env_;
    napi_value object_ = nullptr;
};

#endif
