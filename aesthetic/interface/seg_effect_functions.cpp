// getSegEffectResult(Sync): the subject's small mask, class, score and bounding box, and on request its
// full-resolution foreground image.
#include <memory>

#include "aesthetic/interface/effect_arguments.h"
#include "aesthetic/interface/effect_tasks.h"
#include "aesthetic/interface/native_functions.h"

namespace {

// Serves the segmentation request in an asynchronous and a synchronous form that share argument
// reading and result packing. The picture object fills the request and sets its status, and a
// boolean argument asks for the foreground image. ExecuteSegEffect then computes into the same
// request, and packSeg turns it into the returned object. The status travels through all three
// steps, so a failed read still reaches packing as a failed result.
bool readSegArguments(napi_env env, napi_callback_info info, AsyncTask<SegEffectRequest> &task,
                      CallbackUse callbackUse) {
    SegEffectRequest &request = task.request;
    return readEffectArguments(
        env, info, "parseSegEffectJSDataInfo", NotObjectReport::ArgsZeroError, task, callbackUse, request.result.status,
        [&](napi_value object) {
            AC_LOGI("parseSegData");
            const bool read = readPictureObject(env, object, request.pixelMap, request.effectName, request.cachePath);
            request.result.status = read ? 0 : -1;
        },
        [&](napi_value value, napi_valuetype type) {
            // An argument of another type is passed over, and isDof keeps the value it had.
            if (type == napi_boolean) {
                napi_common::ReadBool(env, value, &request.isDof);
            }
        });
}

napi_value packSeg(napi_env env, SegEffectRequest &request) noexcept {
    return packGuarded(env, [&]() -> napi_value {
        napi_value foreground = nullptr;
        // Taken before the status can change below; a request that already failed never tries to
        // pack a foreground.
        const bool withForeground = request.isDof && request.result.status == 0;
        // The foreground is built before the result object, so that the -1 set on failure is
        // already in the status that packSegResult writes out.
        if (withForeground &&
            !JsDataConvert::packJsPixelMapProperty(env, request.foreground.data(), request.imageSize, foreground)) {
            // A foreground that cannot be delivered fails the request rather than arriving as null.
            request.result.status = -1;
        }
        napi_value result = JsDataConvert::packSegResult(env, request.result);
        // The status is tested again because withForeground stays true even when packing the
        // foreground has just failed.
        if (result != nullptr && request.result.status == 0 && withForeground) {
            napi_common::SetNamed(env, result, "foregroundImage", foreground);
        }
        return result;
    });
}

napi_value completeSeg(napi_env env, SegEffectRequest &request) noexcept {
    AC_LOGI("getSegEffectResultCompleteCB");
    return packSeg(env, request);
}

}  // namespace

napi_value getSegEffectResultNative(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getSegEffectResultNative", [&]() -> napi_value {
        AC_LOGI("getSegEffectResultNative");
        auto task = std::make_unique<AsyncTask<SegEffectRequest>>();
        if (!readSegArguments(env, info, *task, CallbackUse::Keep)) {
            AC_LOGE("getSegEffectResultNative error");
            return nullptr;
        }
        // The request is executed by ExecuteSegEffect and its result is packed by completeSeg,
        // which uses the same packSeg as the synchronous form.
        return queueRequest<SegEffectRequest, ExecuteSegEffect, completeSeg>(env, task);
    });
}

napi_value getSegEffectResultNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getSegEffectResultNativeSync", [&]() -> napi_value {
        AC_LOGI("getSegEffectResultNativeSync");
        auto task = std::make_unique<AsyncTask<SegEffectRequest>>();
        if (!readSegArguments(env, info, *task, CallbackUse::Ignore)) {
            return nullptr;
        }
        // Runs the whole inference inside the call, so the caller waits for it.
        ExecuteSegEffect(task->request);
        return packSeg(env, task->request);
    });
}
