// reliefkit's reading and writing of JavaScript values: the shared Node-API helpers with this
// module's rule on top, one error line per failed call ("<call> fail! status: <status>.").
#ifndef RELIEF_MESH_MESH_JS_UTILS_H
#define RELIEF_MESH_MESH_JS_UTILS_H

#include <napi/native_api.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace MeshUtils {

// The UTF-8 text of `value`; "" (with an error line) for a value that is not a string or is empty.
// Bytes after an embedded NUL are kept, so that name checks see them.
std::string GetStringFromJs(napi_env env, napi_value value);

bool GetNamedProperty(napi_env env, napi_value object, const char *name, napi_value &value);
bool GetInt32Property(napi_env env, napi_value object, const char *name, int32_t &value);
bool GetUint32Property(napi_env env, napi_value object, const char *name, uint32_t &value);
bool GetDoubleProperty(napi_env env, napi_value object, const char *name, double &value);
// A property that is present but not a string reads as "".
bool GetStringProperty(napi_env env, napi_value object, const char *name, std::string &value);

bool SetNamedValue(napi_env env, napi_value object, const char *name, napi_value value);
bool SetInt32Property(napi_env env, napi_value object, const char *name, int32_t value);
bool SetDoubleProperty(napi_env env, napi_value object, const char *name, double value);
bool SetBoolProperty(napi_env env, napi_value object, const char *name, bool value);
bool SetStringProperty(napi_env env, napi_value object, const char *name, std::string_view value);
bool CreateString(napi_env env, std::string_view text, napi_value &value);
bool CreateObject(napi_env env, napi_value &object);
bool CreateArray(napi_env env, napi_value &array);
bool SetElement(napi_env env, napi_value array, uint32_t index, napi_value value);

}  // namespace MeshUtils

#endif
