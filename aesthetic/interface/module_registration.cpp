// Registers the "gracelens" module when the library is loaded; its initialiser defines the 22 functions.
#include <napi/native_api.h>

#include <algorithm>
#include <iterator>

#include "aesthetic/interface/native_functions.h"

namespace {

constexpr napi_property_descriptor Method(const char *name, napi_callback method) {
    return napi_property_descriptor{name, nullptr, method, nullptr, nullptr, nullptr, napi_default, nullptr};
}

const napi_property_descriptor kFunctionTable[] = {
    Method("getSegEffectResult", getSegEffectResultNative),
    Method("getSegEffectResultSync", getSegEffectResultNativeSync),
    Method("getDetectEffectResult", getDetectEffectResultNative),
    Method("getDetectEffectResultSync", getDetectEffectResultNativeSync),
    Method("getAestheticNetworkResult", getAestheticEffectResultNative),
    Method("getAestheticNetworkResultSync", getAestheticEffectResultNativeSync),
    Method("getAestheticCompositionResult", getAestheticCompositionResultNative),
    Method("getAestheticCompositionResultSync", getAestheticCompositionResultNativeSync),
    Method("getAestheticTimeResult", getAestheticTimeResultNative),
    Method("getAestheticTimeResultSync", getAestheticTimeResultNativeSync),
    Method("getPixelMapHashSync", getPixelMapHashNativeSync),
    Method("getAestheticDefaultTimeResultSync", getAestheticDefaultTimeResultNativeSync),
    Method("getDOFImageResultSync", getDOFImageResultNativeSync),
    Method("getDOFImageResult", getDOFImageResultNative),
    Method("getDofStatusSync", getDofStatusNativeSync),
    Method("cal3DSceneDof", cal3DSceneDofNative),
    Method("getImageComplexity", getImageComplexity),
    Method("getImageComplexitySync", getImageComplexitySync),
    Method("getAestheticCompositionResultSyncForMulti", getAestheticCompositionResultNativeSyncForMulti),
    Method("getSaliencyEffectResultSync", getSaliencyEffectResultNativeSync),
    Method("nativeInpaintWithMask", ZEP_AESTHETIC_EXTEND::NativeInpaintWithMask),
    Method("nativeBlendImages", ZEP_AESTHETIC_EXTEND::NativeBlendImages),
};

napi_value Init(napi_env env, napi_value exports) {
    napi_property_descriptor table[std::size(kFunctionTable)];
    std::copy(std::begin(kFunctionTable), std::end(kFunctionTable), table);
    napi_define_properties(env, exports, std::size(table), table);
    return exports;
}

napi_module g_module = {
    .nm_version = 1,
    .nm_flags = 0,
    .nm_filename = nullptr,
    .nm_register_func = Init,
    .nm_modname = "gracelens",
    .nm_priv = nullptr,
    .reserved = {nullptr},
};

}  // namespace

extern "C" __attribute__((constructor)) void RegisterEntryModule() { napi_module_register(&g_module); }
