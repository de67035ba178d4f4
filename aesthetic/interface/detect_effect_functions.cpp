// getDetectEffectResult(Sync): boxes of the people, dogs and cats in a picture.
#include <memory>

#include "aesthetic/interface/effect_arguments.h"
#include "aesthetic/interface/effect_tasks.h"
#include "aesthetic/interface/native_functions.h"

namespace {

bool readDetectArguments(napi_env env, napi_callback_info info, AsyncTask<DetectEffectRequest> &task,
                         CallbackUse callbackUse) {
    DetectEffectRequest &request = task.request;
    return readEffectArguments(
        env, info, "parseDetectEffectJSDataInfo", NotObjectReport::ArgsOneInfo, task, callbackUse,
        request.result.status,
        [&](napi_value object) {
            AC_LOGI("parseDetectData");
            const bool read = readPictureObject(env, object, request.pixelMap, request.effectName, request.cachePath);
            request.result.status = read ? 0 : -1;
        },
        ignoreSecondArgument);
}

napi_value packDetect(napi_env env, DetectEffectRequest &request) noexcept {
    return packGuarded(env, [&]() { return JsDataConvert::packDetectResult(env, request.result); });
}

napi_value completeDetect(napi_env env, DetectEffectRequest &request) noexcept {
    AC_LOGI("getDetectEffectResultCompleteCB");
    return packDetect(env, request);
}

}  // namespace

napi_value getDetectEffectResultNative(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getDetectEffectResultNative", [&]() -> napi_value {
        AC_LOGI("getDetectEffectResultNative");
        auto task = std::make_unique<AsyncTask<DetectEffectRequest>>();
        if (!readDetectArguments(env, info, *task, CallbackUse::Keep)) {
            AC_LOGE("getDetectEffectResultNative error");
            return nullptr;
        }
        return queueRequest<DetectEffectRequest, ExecuteDetectEffect, completeDetect>(env, task);
    });
}

napi_value getDetectEffectResultNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getDetectEffectResultNativeSync", [&]() -> napi_value {
        AC_LOGI("getDetectEffectResultNativeSync");
        auto task = std::make_unique<AsyncTask<DetectEffectRequest>>();
        if (!readDetectArguments(env, info, *task, CallbackUse::Ignore)) {
            AC_LOGE("getDetectEffectResultNativeSync error");
            return nullptr;
        }
        ExecuteDetectEffect(task->request);
        return packDetect(env, task->request);
    });
}
