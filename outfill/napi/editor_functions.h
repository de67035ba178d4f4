// The six JavaScript functions of the module.
#ifndef OUTFILL_NAPI_EDITOR_FUNCTIONS_H
#define OUTFILL_NAPI_EDITOR_FUNCTIONS_H

#include <napi/native_api.h>

// Takes a pixel map, two booleans and a callback; returns undefined.
napi_value AiEditorContextInitEditor(napi_env env, napi_callback_info info);
napi_value AiEditorContextDeinitEditor(napi_env env, napi_callback_info info);
// Takes the compose flag and a callback; returns the request's id.
napi_value AiEditorContextGetInitExpandImageInfo(napi_env env, napi_callback_info info);
// Takes that id; returns a boolean.
napi_value AiEditorContextCancelInitExpandImageInfo(napi_env env, napi_callback_info info);
// Takes five numbers, a boolean and a callback.
napi_value AiEditorContextDoOutfill(napi_env env, napi_callback_info info);
napi_value AiEditorContextCancelOutfill(napi_env env, napi_callback_info info);

#endif
