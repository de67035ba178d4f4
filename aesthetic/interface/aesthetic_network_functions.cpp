// getAestheticNetworkResult(Sync): one crop of a picture per device screen, from the aesthetic network or
// from rectangles the caller stored earlier.
#include <memory>

#include "aesthetic/interface/composition_input_checks.h"
#include "aesthetic/interface/effect_arguments.h"
#include "aesthetic/interface/effect_tasks.h"
#include "aesthetic/interface/js_array_reader.h"
#include "aesthetic/interface/native_functions.h"

namespace {

// {deviceInfos, isDBData, aestheticInputRects}: each read when present, the rectangles only for stored data.
bool readDeviceObject(napi_env env, napi_value object, AestheticNetworkRequest &request) {
    napi_value value = nullptr;
    if (JsDataConvert::getJsProperty(env, object, "deviceInfos", value) &&
        !JsDataConvert::parseJsArrayPointProperty(env, value, request.deviceInfos, js_list::kDeviceInfos)) {
        // Keeps apart a value whose length can still be read from one that yields no length.
        // ExecuteAestheticNetwork answers a refused list with status -1 before it touches the
        // picture.
        uint32_t length = 0;
        request.listRefused = readJsArrayLength(env, value, length);
        return false;
    }
    // Has to be read before the rectangles, because it decides whether they are looked at. The
    // parser's result is not checked, so a value it rejects does not fail the call here.
    if (JsDataConvert::getJsProperty(env, object, "isDBData", value)) {
        JsDataConvert::parseJsBoolProperty(env, value, request.isDBData);
    }
    if (!request.isDBData || !JsDataConvert::getJsProperty(env, object, "aestheticInputRects", value)) {
        return true;
    }
    // The second list gets the same treatment as deviceInfos: a failed parse returns false, and
    // listRefused records whether a length could be read.
    if (JsDataConvert::parseJsArrayRectProperty(env, value, request.aestheticInputRects,
                                                JsListBound{"aestheticInputRects", js_list::kMostEntries})) {
        return true;
    }
    uint32_t length = 0;
    request.listRefused = readJsArrayLength(env, value, length);
    return false;
}

bool readNetworkArguments(napi_env env, napi_callback_info info, AsyncTask<AestheticNetworkRequest> &task,
                          CallbackUse callbackUse) {
    AestheticNetworkRequest &request = task.request;
    // The two callbacks share request.status. The picture callback sets it to 0 or -1, while the
    // device callback can only lower it to -1, and it skips arguments that are not objects.
    return readEffectArguments(
        env, info, "parseAestheticEffectJSDataInfo", NotObjectReport::ArgsZeroError, task, callbackUse, request.status,
        [&](napi_value object) {
            AC_LOGI("parseAestheticData");
            const bool read = readPictureObject(env, object, request.pixelMap, request.effectName, request.cachePath);
            request.status = read ? 0 : -1;
        },
        [&](napi_value value, napi_valuetype type) {
            if (type == napi_object && !readDeviceObject(env, value, request)) {
                request.status = -1;
            }
        });
}

// Every device gets a crop made safe for its screen; one the work did not compute starts as the zero
// rectangle, which the safety step turns into the default centred crop.
napi_value packNetwork(napi_env env, AestheticNetworkRequest &request, bool logCrops) noexcept {
    // packNetwork is noexcept, so an exception leaving it would end the process; the whole body
    // therefore runs inside packGuarded.
    return packGuarded(env, [&]() -> napi_value {
        for (size_t i = 0; i < request.deviceInfos.size(); ++i) {
            const bool computed = i < request.rects.size();
            if (!computed) {
                // At this point the list holds exactly i entries, so the new one lands at index i.
                // With three devices and one computed crop, passes 1 and 2 each append a zero
                // rectangle.
                request.rects.push_back(Rect{});
            }
            // The reference is taken after the append, since push_back may move the elements and
            // leave an earlier reference dangling.
            Rect &crop = request.rects[i];
            crop = JsDataConvert::getSafeCompositionRect(crop, request.imageSize, request.deviceInfos[i]);
            // A screen the picture cannot be cropped for fails the whole answer.
            refuseEmptyCrop(request.status, crop, "getAestheticEffectResult");
            if (logCrops) {
                AC_LOGI(
                    "Rect name: %{public}s, x: %{public}d, y: %{public}d, width: %{public}d, height: %{public}d ",
                    computed ? "getAestheticEffectResultNativeSync model" : "getAestheticEffectResultNativeSync center",
                    crop.x, crop.y, crop.width, crop.height);
            }
        }
        if (logCrops) {
            AC_LOGI("getAestheticEffectResultNativeSync: %lu", static_cast<unsigned long>(request.deviceInfos.size()));
        }
        napi_value allDevices = nullptr;
        // The allDevices field is false in every answer, whatever the devices or the status.
        napi_common::MakeBool(env, false, &allDevices);
        // Built after the loop, because refuseEmptyCrop may still change the status while the
        // crops are made.
        return JsObjectBuilder(env)
            .setInt("status", request.status)
            .set("allDevices", allDevices)
            .set("rects", JsDataConvert::packJsRectArrayProperty(env, request.rects))
            .value();
    });
}

// Packs the answer for the queued call, with the crop log lines switched off.
napi_value completeNetwork(napi_env env, AestheticNetworkRequest &request) noexcept {
    AC_LOGI("getAestheticEffectResultCompleteCB");
    return packNetwork(env, request, false);
}

}  // namespace

napi_value getAestheticEffectResultNative(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getAestheticEffectResultNative", [&]() -> napi_value {
        AC_LOGI("getAestheticEffectResultNative");
        // The unique_ptr owns the request while the arguments are read, so the early return below
        // frees it.
        auto task = std::make_unique<AsyncTask<AestheticNetworkRequest>>();
        if (!readNetworkArguments(env, info, *task, CallbackUse::Keep)) {
            AC_LOGE("parseAestheticEffectJSDataInfo error");
            return nullptr;
        }
        // The execute and complete steps are bound as template arguments: ExecuteAestheticNetwork
        // computes the boxes, and completeNetwork then packs them.
        return queueRequest<AestheticNetworkRequest, ExecuteAestheticNetwork, completeNetwork>(env, task);
    });
}

// Runs the same execute step directly on the calling thread, so the script waits until the crops
// are ready. A callback argument is ignored, and the answer is the return value.
napi_value getAestheticEffectResultNativeSync(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getAestheticEffectResultNativeSync", [&]() -> napi_value {
        AC_LOGI("getAestheticEffectResultNativeSync");
        auto task = std::make_unique<AsyncTask<AestheticNetworkRequest>>();
        if (!readNetworkArguments(env, info, *task, CallbackUse::Ignore)) {
            return nullptr;
        }
        ExecuteAestheticNetwork(task->request);
        return packNetwork(env, task->request, true);
    });
}
