// Registers the "outfill" module with Node when the library is loaded.
#include <napi/native_api.h>

#include "napi/editor_functions.h"
#include "napi/index.h"

namespace {

napi_value Init(napi_env env, napi_value exports) {
    const napi_property_descriptor properties[] = {
        {"aiEditorContextInitEditor", nullptr, AiEditorContextInitEditor, nullptr, nullptr, nullptr, napi_default,
         nullptr},
        {"aiEditorContextDeinitEditor", nullptr, AiEditorContextDeinitEditor, nullptr, nullptr, nullptr, napi_default,
         nullptr},
        {"AIEditorContext_GetInitExpandImageInfo", nullptr, AiEditorContextGetInitExpandImageInfo, nullptr, nullptr,
         nullptr, napi_default, nullptr},
        {"AIEditorContext_CancelInitExpandImageInfo", nullptr, AiEditorContextCancelInitExpandImageInfo, nullptr,
         nullptr, nullptr, napi_default, nullptr},
        {"AIEditorContext_DoOutfill", nullptr, AiEditorContextDoOutfill, nullptr, nullptr, nullptr, napi_default,
         nullptr},
        {"AIEditorContext_CancelOutfill", nullptr, AiEditorContextCancelOutfill, nullptr, nullptr, nullptr,
         napi_default, nullptr},
    };
    napi_define_properties(env, exports, sizeof properties / sizeof properties[0], properties);
    return Index::_init(env, exports);
}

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

extern "C" __attribute__((constructor)) void RegisterOutfillModule() { napi_module_register(&g_module); }
