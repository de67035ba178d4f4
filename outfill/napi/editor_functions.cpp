// Each function records its environment, reads its arguments by the module's rule and forwards to
// AIEditorContext; a callback argument counts only when it is a function.
#include "napi/editor_functions.h"

#include "common/napi/call_guard.h"
#include "common/napi/napi_write.h"
#include "logging/kvt_log.h"
#include "napi/ai_editor_context.h"
#include "napi/index.h"
#include "napi/js_arguments.h"
#include "outfill_records.h"

namespace {

// Runs a function's body and turns an exception into a log line plus an undefined result, so that
// it does not unwind into the JavaScript engine. A null `what` is logged as an unknown exception.
template <class Body>
napi_value Guarded(napi_env env, const char *name, Body &&body) {
    return napi_common::GuardedCall(std::forward<Body>(body), [env, name](const char *what) -> napi_value {
        KVT_LOGE("%s failed: %s", name, what == nullptr ? "unknown exception" : what);
        napi_value undefined = nullptr;
        napi_get_undefined(env, &undefined);
        return undefined;
    });
}

// Every function first records its environment and logs it.
void Enter(napi_env env) {
    g_napiEnv = env;
    KVT_LOGI("Init g_env = %p", static_cast<void *>(env));
}

napi_value Undefined(napi_env env) {
    napi_value value = nullptr;
    napi_common::Undefined(env, &value);
    return value;
}

napi_value Bool(napi_env env, bool flag) {
    napi_value value = nullptr;
    napi_common::MakeBool(env, flag, &value);
    return value;
}

}  // namespace

napi_value AiEditorContextInitEditor(napi_env env, napi_callback_info info) {
    return Guarded(env, "aiEditorContextInitEditor", [&] {
        // Enter comes first, so the environment is recorded even when a step below throws.
        Enter(env);
        const JsArguments args(env, info);
        // A short call reuses its last argument: (pixelMap, true) sets both flags to true and
        // finds no function, so nothing is reported back.
        AIEditorContext::InitEditor(env, args.At(0), args.Bool(1), args.Bool(2), args.Function(3));
        return Undefined(env);
    });
}

napi_value AiEditorContextDeinitEditor(napi_env env, napi_callback_info) {
    return Guarded(env, "aiEditorContextDeinitEditor", [&] {
        Enter(env);
        AIEditorContext::DeinitEditor();
        return Undefined(env);
    });
}

napi_value AiEditorContextGetInitExpandImageInfo(napi_env env, napi_callback_info info) {
    // The name passed here serves just the log line written on failure.
    return Guarded(env, "AIEditorContext_GetInitExpandImageInfo", [&] {
        Enter(env);
        const JsArguments args(env, info);
        const bool isCompose = args.Bool(0);
        napi_value id = nullptr;
        // Called with just a function, isCompose reads false and position 1 falls back to position
        // 0, so the function still becomes the callback.
        napi_common::MakeInt64(env, AIEditorContext::GetInitExpandImageInfo(env, args.Function(1), isCompose), &id);
        return id;
    });
}

napi_value AiEditorContextCancelInitExpandImageInfo(napi_env env, napi_callback_info info) {
    return Guarded(env, "AIEditorContext_CancelInitExpandImageInfo", [&] {
        Enter(env);
        const JsArguments args(env, info);
        // A value that is not a number reads as 0; the cast wraps negative ones, so -1 asks for id
        // 18446744073709551615.
        return Bool(env, AIEditorContext::CancelInitExpandImageInfo(static_cast<uint64_t>(args.Int64(0))));
    });
}

napi_value AiEditorContextDoOutfill(napi_env env, napi_callback_info info) {
    return Guarded(env, "AIEditorContext_DoOutfill", [&] {
        Enter(env);
        const JsArguments args(env, info);
        // Five numbers, then a boolean. With four numbers passed, the fifth repeats the fourth and
        // the boolean reads false, because a number is not a boolean.
        const OutfillParams params{args.Double(0), args.Double(1), args.Double(2),
                                   args.Double(3), args.Double(4), args.Bool(5)};
        // The callback is the seventh argument; if six were passed, the position falls back to the
        // boolean and yields no callback.
        AIEditorContext::DoOutfill(env, params, args.Function(6));
        return Undefined(env);
    });
}

napi_value AiEditorContextCancelOutfill(napi_env env, napi_callback_info) {
    return Guarded(env, "AIEditorContext_CancelOutfill", [&] {
        Enter(env);
        return Bool(env, AIEditorContext::CancelOutfill());
    });
}
