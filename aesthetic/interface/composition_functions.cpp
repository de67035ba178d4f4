// getAestheticCompositionResult(Sync): the crop of a photo for one screen and the lock-screen clock.
#include <memory>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/call_pattern.h"
#include "aesthetic/interface/composition_input_checks.h"
#include "aesthetic/interface/composition_request.h"
#include "aesthetic/interface/composition_request_parser.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/native_functions.h"

namespace {

// Deletes the references a synchronous call took, on every way out.
struct SyncTaskHandles {
    napi_env env;
    AsyncTask<AestheticCompositionData> &task;
    ~SyncTaskHandles() { napi_common::ReleaseTaskHandles(env, task); }
};

bool readCompositionArguments(napi_env env, napi_callback_info info, AsyncTask<AestheticCompositionData> &task,
                              CallbackUse callbackUse) {
    AestheticCompositionData &data = task.request;
    return readRequestArguments(
        env, info, "parseAestheticCompositionJSDataInfo", task, callbackUse, data.compositionResult.status,
        [&](napi_value object) { parseAestheticCompositionJSDataInfo(env, object, data, task.keepAlive); });
}

napi_value packComposition(napi_env env, const AestheticCompositionData &data) noexcept {
    return packGuarded(env, [&]() {
        return JsDataConvert::packAestheticCompositionResult(env, data.compositionResult, data.timeResult);
    });
}

void executeComposition(AestheticCompositionData &data) noexcept { getAestheticCompositionResultExecuteCB(data); }

// Only the asynchronous form clamps the crop into the image before packing.
napi_value getAestheticCompositionResultCompleteCB(napi_env env, AestheticCompositionData &data) noexcept {
    AC_LOGI("getAestheticCompositionResultCompleteCB");
    Rect &crop = data.compositionResult.cropRect;
    AC_LOGI("aestheticData->compositionResult : %d, %d, %d, %d", crop.x, crop.y, crop.width, crop.height);
    // A failed request packs its status alone: there is no crop to make safe.
    if (data.compositionResult.status == 0) {
        napi_value packed = packGuarded(env, [&]() -> napi_value {
            crop = JsDataConvert::getSafeCompositionRect(crop, data.pixelMapInfo, data.deviceInfo);
            refuseEmptyCrop(data.compositionResult.status, crop, "getAestheticCompositionResultCompleteCB");
            return JsDataConvert::packAestheticCompositionResult(env, data.compositionResult, data.timeResult);
        });
        return packed;
    }
    return packComposition(env, data);
}

}  // namespace

napi_value getAestheticCompositionResultNative(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getAestheticCompositionResultNative", [&]() -> napi_value {
        AC_LOGI("getAestheticCompositionResultNative");
        auto task = std::make_unique<AsyncTask<AestheticCompositionData>>();
        if (!readCompositionArguments(env, info, *task, CallbackUse::Keep)) {
            napi_common::ReleaseTaskHandles(env, *task);
            return nullptr;
        }
        return queueRequest<AestheticCompositionData, executeComposition, getAestheticCompositionResultCompleteCB>(
            env, task);
    });
}

napi_value getAestheticCompositionResultNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getAestheticCompositionResultNativeSync", [&]() -> napi_value {
        AC_LOGI("getAestheticCompositionResultNativeSync");
        auto task = std::make_unique<AsyncTask<AestheticCompositionData>>();
        const SyncTaskHandles handles{env, *task};
        if (!readCompositionArguments(env, info, *task, CallbackUse::Ignore)) {
            return nullptr;
        }
        getAestheticCompositionResultExecuteCB(task->request);
        AestheticCompositionResult &result = task->request.compositionResult;
        refuseEmptyCrop(result.status, result.cropRect, "getAestheticCompositionResultNativeSync");
        return packComposition(env, task->request);
    });
}
