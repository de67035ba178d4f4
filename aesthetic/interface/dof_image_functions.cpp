// getDOFImageResult(Sync): the subject cut out of a picture with a small mask the caller already has,
// optionally placed on a canvas of the uncropped picture's size.
#include <memory>

#include "aesthetic/interface/effect_arguments.h"
#include "aesthetic/interface/effect_tasks.h"
#include "aesthetic/interface/native_functions.h"

namespace {

bool readDofObject(napi_env env, napi_value object, DofImageRequest &request) {
    napi_value value = nullptr;
    if (!JsDataConvert::getJsProperty(env, object, "pixelMap", value)) {
        return false;
    }
    request.pixelMap = JsDataConvert::convertPixelMapNapiToNativePixelMap(env, value);
    if (request.pixelMap == nullptr) {
        return false;
    }
    if (JsDataConvert::getJsProperty(env, object, "smallMask", value) &&
        !JsDataConvert::parseJsArrayIntProperty(env, value, request.smallMask.data(), kMaskBytes)) {
        return false;
    }
    if (JsDataConvert::getJsProperty(env, object, "originSize", value) &&
        !JsDataConvert::parseJsPointProperty(env, value, request.originSize)) {
        return false;
    }
    return !JsDataConvert::getJsProperty(env, object, "cropRect", value) ||
           JsDataConvert::parseJsRectProperty(env, value, request.cropRect, true);
}

bool readDofArguments(napi_env env, napi_callback_info info, AsyncTask<DofImageRequest> &task,
                      CallbackUse callbackUse) {
    DofImageRequest &request = task.request;
    return readEffectArguments(
        env, info, "parseDofEffectJSDataInfo", NotObjectReport::ArgsOneInfo, task, callbackUse, request.result.status,
        [&](napi_value object) {
            AC_LOGI("parsedofData");
            request.result.status = readDofObject(env, object, request) ? 0 : -1;
        },
        ignoreSecondArgument);
}

napi_value packDof(napi_env env, DofImageRequest &request) noexcept {
    napi_value result = packGuarded(env, [&]() {
        return JsDataConvert::packDOFImageResult(env, request.result, request.imageSize, request.cropRect,
                                                 request.originSize);
    });
    request.result.foreground.clear();
    request.result.foreground.shrink_to_fit();
    return result;
}

napi_value completeDof(napi_env env, DofImageRequest &request) noexcept {
    AC_LOGI("getDOFImageResultCompleteCB");
    return packDof(env, request);
}

}  // namespace

napi_value getDOFImageResultNative(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getDOFImageResultNative", [&]() -> napi_value {
        AC_LOGI("getDOFImageResultNative");
        auto task = std::make_unique<AsyncTask<DofImageRequest>>();
        if (!readDofArguments(env, info, *task, CallbackUse::Keep)) {
            return nullptr;
        }
        return queueRequest<DofImageRequest, ExecuteDofImage, completeDof>(env, task);
    });
}

napi_value getDOFImageResultNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getDOFImageResultNativeSync", [&]() -> napi_value {
        AC_LOGI("getDOFImageResultNativeSync");
        auto task = std::make_unique<AsyncTask<DofImageRequest>>();
        if (!readDofArguments(env, info, *task, CallbackUse::Ignore)) {
            return nullptr;
        }
        ExecuteDofImage(task->request);
        return packDof(env, task->request);
    });
}
