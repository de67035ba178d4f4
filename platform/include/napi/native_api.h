// The device's Node-API header is Node's own here.
#ifndef PLATFORM_NAPI_NATIVE_API_H
#define PLATFORM_NAPI_NATIVE_API_H

#include <node_api.h>

#endif
