// Registers the "outfill" module with Node when the library is loaded.
#include <napi/native_api.h>

namespace {

napi_value Init(napi_env, napi_value exports) { return exports; }

napi_module g_module = {
    .nm_version = 1,
    .nm_flags = 0,
    .nm_filename = nullptr,
    .nm_register_func = Init,
    .nm_modname = "outfill",
    .nm_priv = nullptr,
    .reserved = {nullptr},
};

}  // namespace

extern "C" __attribute__((constructor)) void RegisterEntryModule() { napi_module_register(&g_module); }
