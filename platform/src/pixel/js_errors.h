// Errors the JavaScript pixel-map methods throw, in the addons' wording.
#ifndef PLATFORM_SRC_PIXEL_JS_ERRORS_H
#define PLATFORM_SRC_PIXEL_JS_ERRORS_H

#include <node_api.h>

namespace platform {

// TypeError "Expected <what> for <name> but received <value> of type <type>".
void ThrowExpected(napi_env env, const char *what, const char *name, napi_value received);

}  // namespace platform

#endif
