// Registers the "dollyrig" module with Node when the library is loaded: the XComponent plug-in exports
// its callbacks first, then the fourteen functions are defined.
#include <napi/native_api.h>

#include "common/napi/call_guard.h"
#include "dollyrig/module/dollyrig_functions.h"
#include "dollyrig/module/xcomponent/plugin_manager.h"

namespace {

using namespace NAPI_DOLLYRIG;

// Describes a plain function property. With napi_default the property is neither writable,
// enumerable nor configurable from JavaScript.
napi_property_descriptor Method(const char *name, napi_callback method) {
    return {name, nullptr, method, nullptr, nullptr, nullptr, napi_default, nullptr};
}

napi_value Init(napi_env env, napi_value exports) {
    // The error handler does nothing, so trouble while the plug-in exports its callbacks is
    // dropped here and the functions below are still defined.
    napi_common::GuardedCall([&] { NativeXComponentSample::PluginManager::GetInstance()->Export(env, exports); },
                             [](const char *) {});
    const napi_property_descriptor functions[] = {
        Method("cameraMoverInit", CameraMoverInit),
        Method("cameraMoverUnInit", CameraMoverUnInit),
        Method("cameraMoverLoadRects", CameraMoverLoadRects),
        Method("cameraMoverLoad", CameraMoverLoad),
        Method("cameraMoverWindow", CameraMoverWindow),
        Method("cameraMoverUpdateRect", CameraMoverUpdateRect),
        Method("cameraMoverMesh", CameraMoverMesh),
        Method("cameraMoverProcess", CameraMoverProcess),
        Method("cameraMoverGetImage", CameraMoverGetImage),
        Method("cameraMoverCacheVideo", CameraMoverCacheVideo),
        Method("cameraMoverCachePadVideo", CameraMoverCachePadVideo),
        Method("cameraMoverCacheTvVideo", CameraMoverCacheTvVideo),
        Method("cameraMoverCacheBigFoldVideo", CameraMoverCacheBigFoldVideo),
        Method("cameraMoverSetDeviceInfo", CameraMoverSetDeviceInfo),
    };
    // The count comes from the array, so a new function needs only its own entry above.
    napi_define_properties(env, exports, sizeof(functions) / sizeof(functions[0]), functions);
    return exports;
}

// Needs static storage, because Node-API keeps the pointer it is given at registration. JavaScript
// finds the module under nm_modname, and Init runs when the module is loaded.
napi_module g_module = {
    .nm_version = 1,
    .nm_flags = 0,
    .nm_filename = nullptr,
    .nm_register_func = Init,
    .nm_modname = "dollyrig",
    .nm_priv = nullptr,
    .reserved = {nullptr},
};

}  // namespace

// The constructor attribute makes this run when the library is loaded, before a script can ask for
// the module.
extern "C" __attribute__((constructor)) void RegisterEntryModule() { napi_module_register(&g_module); }
