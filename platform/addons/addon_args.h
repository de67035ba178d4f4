// Argument checks of the image and testkit addons. Every refusal throws a TypeError of the form
// "Expected <what> for <name> but received <value> of type <type>".
#ifndef PLATFORM_ADDONS_ADDON_ARGS_H
#define PLATFORM_ADDONS_ADDON_ARGS_H

#include <node_api.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace addon {

// Reads up to `count` arguments; missing ones are undefined.
std::vector<napi_value> Arguments(napi_env env, napi_callback_info info, size_t count, napi_value *self = nullptr);

void ThrowExpected(napi_env env, const char *what, const char *name, napi_value received);
void ThrowError(napi_env env, const std::string &message);
// The bytes of an ArrayBuffer or typed array; throws the TypeError for other values.
bool ReadBytes(napi_env env, napi_value value, const char *name, const uint8_t **bytes, size_t *length);

bool IsUndefined(napi_env env, napi_value value);
// Property `key` of `object`, or nullopt when absent or undefined.
std::optional<napi_value> Property(napi_env env, napi_value object, const char *key);

// Each reader throws the TypeError and returns nullopt when the value does not fit.
std::optional<int32_t> ReadInt32(napi_env env, napi_value value, const char *name);
std::optional<std::string> ReadString(napi_env env, napi_value value, const char *name);
std::optional<bool> ReadBool(napi_env env, napi_value value, const char *name);
bool ReadObject(napi_env env, napi_value value, const char *name);

napi_value MakeInt32(napi_env env, int32_t value);
napi_value MakeDouble(napi_env env, double value);
napi_value MakeString(napi_env env, const std::string &value);
napi_value MakeBool(napi_env env, bool value);
napi_value MakeObject(napi_env env);
napi_value Undefined(napi_env env);
void SetNamed(napi_env env, napi_value object, const char *key, napi_value value);

struct Method {
    const char *name;
    napi_callback callback;
};
void DefineMethods(napi_env env, napi_value target, const std::vector<Method> &methods);

}  // namespace addon

#endif
