// Node-API may only be used on the JavaScript thread of its env.
#ifndef PLATFORM_SRC_JS_THREAD_H
#define PLATFORM_SRC_JS_THREAD_H

#include <node_api.h>

#include "platform/export.h"

namespace platform {

// True when called on the thread that first used `env`. Otherwise logs
// "<fn> called off the JavaScript thread" and returns false without touching Node-API.
PLATFORM_API bool OnJsThread(napi_env env, const char *fn);

}  // namespace platform

#endif
