// getSaliencyEffectResultSync: the most salient point of a picture, from the process's shared filter.
#include <memory>

#include "aesthetic/interface/effect_arguments.h"
#include "aesthetic/interface/effect_tasks.h"
#include "aesthetic/interface/native_functions.h"

namespace {

// Argument 1 may carry a point; it is read and has no effect.
void readUnusedPoint(napi_env env, napi_value value, napi_valuetype type) {
    if (type != napi_object) {
        return;
    }
    Point point;
    napi_value property = nullptr;
    if (JsDataConvert::getJsProperty(env, value, "x", property)) {
        JsDataConvert::parseJsIntProperty(env, property, point.x);
    }
    if (JsDataConvert::getJsProperty(env, value, "y", property)) {
        JsDataConvert::parseJsIntProperty(env, property, point.y);
    }
    if (JsDataConvert::getJsProperty(env, value, "score", property)) {
        JsDataConvert::parseJsDoubleProperty(env, property, point.score);
    }
}

bool readSaliencyArguments(napi_env env, napi_callback_info info, AsyncTask<SaliencyRequest> &task) {
    SaliencyRequest &request = task.request;
    AC_LOGI("parseSaliencyEffectJSDataInfo");
    return readEffectArguments(
        env, info, "parseSaliencyEffectJSDataInfo", NotObjectReport::ArgsZeroError, task, CallbackUse::Ignore,
        request.status,
        [&](napi_value object) {
            AC_LOGI("parseSaliencyData");
            napi_value value = nullptr;
            Point size;
            if (JsDataConvert::getJsProperty(env, object, "pixelMap", value) &&
                JsDataConvert::parseJsPixelMapProperty(env, value, request.pixelMap, size)) {
                request.status = 0;
            }
        },
        [&](napi_value value, napi_valuetype type) { readUnusedPoint(env, value, type); });
}

}  // namespace

napi_value getSaliencyEffectResultNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getSaliencyEffectResultNativeSync", [&]() -> napi_value {
        AC_LOGI("getSaliencyEffectResultNativeSync");
        auto task = std::make_unique<AsyncTask<SaliencyRequest>>();
        if (!readSaliencyArguments(env, info, *task)) {
            return nullptr;
        }
        SaliencyRequest &request = task->request;
        ExecuteSaliencyEffect(request);
        return packGuarded(env, [&]() -> napi_value {
            JsObjectBuilder result(env);
            result.setInt("status", request.status);
            AC_LOGI("getSaliencyEffectResultNativeSync set status success");
            result.setDouble("imgSaliencyX", static_cast<double>(request.x));
            AC_LOGI("getSaliencyEffectResultNativeSync set x success");
            result.setDouble("imgSaliencyY", static_cast<double>(request.y));
            AC_LOGI("getSaliencyEffectResultNativeSync set y success");
            return result.value();
        });
    });
}
