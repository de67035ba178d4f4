// The native functions of the module's JavaScript function table.
#ifndef AESTHETIC_INTERFACE_NATIVE_FUNCTIONS_H
#define AESTHETIC_INTERFACE_NATIVE_FUNCTIONS_H

#include <napi/native_api.h>

// These functions have the signature Node-API expects of a callback: the JavaScript arguments come
// through info, not as C++ parameters. They have C++ linkage, so a definition with other parameter
// types would be a separate overload and leave the declared one undefined.
napi_value getSegEffectResultNative(napi_env env, napi_callback_info info);
napi_value getSegEffectResultNativeSync(napi_env env, napi_callback_info info);
napi_value getDetectEffectResultNative(napi_env env, napi_callback_info info);
napi_value getDetectEffectResultNativeSync(napi_env env, napi_callback_info info);
napi_value getAestheticEffectResultNative(napi_env env, napi_callback_info info);
napi_value getAestheticEffectResultNativeSync(napi_env env, napi_callback_info info);
napi_value getAestheticCompositionResultNative(napi_env env, napi_callback_info info);
napi_value getAestheticCompositionResultNativeSync(napi_env env, napi_callback_info info);
napi_value getAestheticTimeResultNative(napi_env env, napi_callback_info info);
napi_value getAestheticTimeResultNativeSync(napi_env env, napi_callback_info info);
// Returns the hash as a 32-bit integer, or a null napi_value when the arguments cannot be read.
napi_value getPixelMapHashNativeSync(napi_env env, napi_callback_info info);
napi_value getAestheticDefaultTimeResultNativeSync(napi_env env, napi_callback_info info);
napi_value getDOFImageResultNativeSync(napi_env env, napi_callback_info info);
napi_value getDOFImageResultNative(napi_env env, napi_callback_info info);
napi_value getDofStatusNativeSync(napi_env env, napi_callback_info info);
napi_value cal3DSceneDofNative(napi_env env, napi_callback_info info);
napi_value getImageComplexity(napi_env env, napi_callback_info info);
napi_value getImageComplexitySync(napi_env env, napi_callback_info info);
// Returns an array with one object per device, in the order of the request's devices; arguments
// that cannot be read give a null napi_value.
napi_value getAestheticCompositionResultNativeSyncForMulti(napi_env env, napi_callback_info info);
napi_value getSaliencyEffectResultNativeSync(napi_env env, napi_callback_info info);

namespace ZEP_AESTHETIC_EXTEND {
// These two live in a namespace, so code outside it, such as a function table, must qualify their
// names.
napi_value NativeInpaintWithMask(napi_env env, napi_callback_info info);
napi_value NativeBlendImages(napi_env env, napi_callback_info info);
}  // namespace ZEP_AESTHETIC_EXTEND

#endif
