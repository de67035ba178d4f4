// The module's argument rule: argument i comes from position i when it was passed, else from the last
// passed position; with no argument at all every argument reads as undefined.
#ifndef OUTFILL_NAPI_JS_ARGUMENTS_H
#define OUTFILL_NAPI_JS_ARGUMENTS_H

#include <napi/native_api.h>

#include <cstddef>
#include <cstdint>

class JsArguments {
public:
    static constexpr size_t kMaxArguments = 8;

    JsArguments(napi_env env, napi_callback_info info);

    napi_value At(size_t index) const;
    // False unless the value is a boolean true.
    bool Bool(size_t index) const;
    // 0 unless the value is a number.
    double Double(size_t index) const;
    int64_t Int64(size_t index) const;
    // The value when it is a function, else null.
    napi_value Function(size_t index) const;

private:
    napi_env env_;
    napi_value values_[kMaxArguments] = {};
    size_t count_ = 0;
};

#endif
