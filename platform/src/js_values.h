// JavaScript values shared by libplatform's own objects and the addons: one wording for argument
// errors and one reading of byte buffers.
#ifndef PLATFORM_SRC_JS_VALUES_H
#define PLATFORM_SRC_JS_VALUES_H

#include <node_api.h>

#include <cstddef>
#include <cstdint>

#include "platform/export.h"

namespace platform {

// TypeError "Expected <what> for <name> but received <value> of type <type>".
PLATFORM_API void ThrowExpected(napi_env env, const char *what, const char *name, napi_value received);

// The bytes of an ArrayBuffer or typed array (length = element count × element size, never the
// byteLength property, which script can redefine); false for other values, nothing thrown.
PLATFORM_API bool JsBufferBytes(napi_env env, napi_value value, uint8_t **bytes, size_t *length);

}  // namespace platform

#endif
