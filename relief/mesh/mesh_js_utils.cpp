/*
 * Moves values between JavaScript and C++ through the shared Node-API helpers and turns each
 * status into a bool, so that callers can chain calls with && and stop at the first failure.
 * Readers fetch a named property and then convert it; writers first create a JavaScript value and
 * then attach it to an object. No state is kept between calls, and results come back through
 * reference parameters that count only when the call returns true.
 */
#include "relief/mesh/mesh_js_utils.h"

#include "common/napi/napi_read.h"
#include "common/napi/napi_write.h"
#include "relief/mesh/relief_log.h"

namespace MeshUtils {

namespace {

// Passes success through silently and logs a failure under the name given in call. That name is
// plain text for the log, so it must be kept in step with the call it stands beside.
bool Logged(napi_status status, const char *call) {
    if (status != napi_ok) {
        RK_LOGE("%{public}s fail! status: %{public}d.", call, static_cast<int>(status));
        return false;
    }
    return true;
}

}  // namespace

std::string GetStringFromJs(napi_env env, napi_value value) {
    size_t length = 0;
    // With a null buffer Node-API copies nothing and only reports the length in bytes, without a
    // terminator. This separates a value that is not a string from an empty one before the text is
    // read.
    const napi_status status = napi_get_value_string_utf8(env, value, nullptr, 0, &length);
    if (status != napi_ok) {
        RK_LOGE("napi_get_value_string_utf8 fail! status=%{public}d", static_cast<int>(status));
        return "";
    }
    if (length == 0) {
        RK_LOGE("getStringFromJS length == 0");
        return "";
    }
    std::string text;
    if (napi_common::ReadUtf8(env, value, &text) != napi_ok) {
        return "";
    }
    return text;
}

// A property the object lacks is not an error here: Node-API answers napi_ok with the value
// undefined. An absent field therefore shows up only when the value is converted.
bool GetNamedProperty(napi_env env, napi_value object, const char *name, napi_value &value) {
    return Logged(napi_get_named_property(env, object, name, &value), "napi_get_named_property");
}

// The conversion runs only after a successful lookup, so the null placeholder never reaches it.
// The other numeric readers work the same way.
bool GetInt32Property(napi_env env, napi_value object, const char *name, int32_t &value) {
    napi_value property = nullptr;
    return GetNamedProperty(env, object, name, property) &&
           Logged(napi_common::ReadInt32(env, property, &value), "napi_get_value_int32");
}

bool GetUint32Property(napi_env env, napi_value object, const char *name, uint32_t &value) {
    napi_value property = nullptr;
    return GetNamedProperty(env, object, name, property) &&
           Logged(napi_common::ReadUint32(env, property, &value), "napi_get_value_uint32");
}

bool GetDoubleProperty(napi_env env, napi_value object, const char *name, double &value) {
    napi_value property = nullptr;
    return GetNamedProperty(env, object, name, property) &&
           Logged(napi_common::ReadDouble(env, property, &value), "napi_get_value_double");
}

bool GetStringProperty(napi_env env, napi_value object, const char *name, std::string &value) {
    napi_value property = nullptr;
    if (!GetNamedProperty(env, object, name, property)) {
        return false;
    }
    // Only a failed lookup makes this function return false. A missing property is undefined and
    // so becomes "" with a true return, which means a caller that requires text must test for the
    // empty string itself.
    value = GetStringFromJs(env, property);
    return true;
}

bool SetNamedValue(napi_env env, napi_value object, const char *name, napi_value value) {
    return Logged(napi_common::SetNamed(env, object, name, value), "napi_set_named_property");
}

// The number exists on its own until SetNamedValue attaches it, so if either step fails the object
// does not gain the property.
bool SetInt32Property(napi_env env, napi_value object, const char *name, int32_t value) {
    napi_value number = nullptr;
    return Logged(napi_common::MakeInt32(env, value, &number), "napi_create_int32") &&
           SetNamedValue(env, object, name, number);
}

bool SetDoubleProperty(napi_env env, napi_value object, const char *name, double value) {
    napi_value number = nullptr;
    return Logged(napi_common::MakeDouble(env, value, &number), "napi_create_double") &&
           SetNamedValue(env, object, name, number);
}

bool SetBoolProperty(napi_env env, napi_value object, const char *name, bool value) {
    napi_value boolean = nullptr;
    return Logged(napi_common::MakeBool(env, value, &boolean), "napi_get_boolean") &&
           SetNamedValue(env, object, name, boolean);
}

// Creates the string without attaching it; SetStringProperty puts it on an object, and SetElement
// can place it in an array.
bool CreateString(napi_env env, std::string_view text, napi_value &value) {
    return Logged(napi_common::MakeUtf8(env, text, &value), "napi_create_string_utf8");
}

bool SetStringProperty(napi_env env, napi_value object, const char *name, std::string_view value) {
    napi_value text = nullptr;
    return CreateString(env, value, text) && SetNamedValue(env, object, name, text);
}

bool CreateObject(napi_env env, napi_value &object) {
    return Logged(napi_common::MakeObject(env, &object), "napi_create_object");
}

bool CreateArray(napi_env env, napi_value &array) {
    return Logged(napi_common::MakeArray(env, &array), "napi_create_array");
}

bool SetElement(napi_env env, napi_value array, uint32_t index, napi_value value) {
    return Logged(napi_common::SetElement(env, array, index, value), "napi_set_element");
}

}  // namespace MeshUtils
