// The module's one JavaScript function: the edit frame's parameters as JSON text in, the filter's
// layout points as JSON text out (or undefined).
#ifndef MEMOSKIN_ADAPTIVE_LAYOUT_POINTS_H
#define MEMOSKIN_ADAPTIVE_LAYOUT_POINTS_H

#include <napi/native_api.h>

napi_value GetAdaptiveLayoutPointsByEditFrame(napi_env env, napi_callback_info info);
// The exported name of the function; it forwards to the one above.
napi_value GetGenerationAdaptiveLayoutPointsByEditFrame(napi_env env, napi_callback_info info);

#endif
