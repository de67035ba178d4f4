// Registers the "memoskin" module with Node when the library is loaded.
#include <napi/native_api.h>

#include "memoskin/adaptive_layout_points.h"

namespace {

// Node calls this with the empty exports object; the object returned is what the script receives.
napi_value Init(napi_env env, napi_value exports) {
    const napi_property_descriptor properties[] = {
        {"getGenerationAdaptiveLayoutPointsByEditFrame", nullptr, GetGenerationAdaptiveLayoutPointsByEditFrame, nullptr,
         nullptr, nullptr, napi_default, nullptr},
    };
    // The count comes from the array, so a new row is exported without further change.
    napi_define_properties(env, exports, sizeof properties / sizeof properties[0], properties);
    return exports;
}

// Static storage, because Node keeps the pointer after registration.
napi_module g_module = {
    .nm_version = 1,
    .nm_flags = 0,
    .nm_filename = nullptr,
    .nm_register_func = Init,
    .nm_modname = "memoskin",
    .nm_priv = nullptr,
    .reserved = {nullptr},
};

}  // namespace

// Runs while the library is being loaded, before Init is called.
extern "C" __attribute__((constructor)) void RegisterMemoskinModule() { napi_module_register(&g_module); }
