// Functions of the table whose work is not built yet: they answer undefined. Each moves to its own file
// when it is built.
#include "aesthetic/interface/native_functions.h"

napi_value getAestheticCompositionResultNative(napi_env, napi_callback_info) { return nullptr; }
napi_value getAestheticCompositionResultNativeSync(napi_env, napi_callback_info) { return nullptr; }
napi_value getAestheticCompositionResultNativeSyncForMulti(napi_env, napi_callback_info) { return nullptr; }
