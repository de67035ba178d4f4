// Registers the "outfill" module with Node when the library is loaded.
#include <napi/native_api.h>

#include "common/napi/call_guard.h"
#include "logging/kvt_log.h"
#include "napi/ai_editor_context.h"
#include "napi/editor_functions.h"
#include "napi/index.h"
#include "napi/js_callback.h"

namespace {

// Defines the six functions first, then hands the same `exports` to Index::_init, whose return
// value becomes the module's value.
napi_value DefineModule(napi_env env, napi_value exports) {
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
    // The count is taken from the table, so a new row needs no change here.
    napi_define_properties(env, exports, sizeof properties / sizeof properties[0], properties);
    napi_value result = Index::_init(env, exports);
    // Results come back from the queues through this environment; at its teardown the queues run out.
    JSWorker::InitEnvironment(env, [] { AIEditorContext::Shutdown(); });
    return result;
}

napi_value Init(napi_env env, napi_value exports) {
    // Init is called through a C function pointer, so an exception must end here rather than
    // unwind into the caller.
    return napi_common::GuardedCall([&] { return DefineModule(env, exports); },
                                    [exports](const char *what) {
                                        // `what` may be null, and printing a null pointer through
                                        // %s is undefined, hence the fallback text.
                                        KVT_LOGE("module init failed: %s",
                                                 what == nullptr ? "unknown exception" : what);
                                        // The caller still gets an object, holding whatever was
                                        // defined before the failure.
                                        return exports;
                                    });
}

// Static storage, because registration takes a pointer to the record. The initialisers are
// constants, so it is filled in before the constructor function below reads it.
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
