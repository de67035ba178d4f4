// getAestheticCompositionResultSyncForMulti: one photo, several screens; one result object per device.
#include <cstdint>
#include <memory>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/call_pattern.h"
#include "aesthetic/interface/composition_input_checks.h"
#include "aesthetic/interface/composition_request.h"
#include "aesthetic/interface/composition_request_parser.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/native_functions.h"

namespace {

// Device i's object: {status: -1} when its sizes or the lock-screen ratio were rejected, else its crop
// made safe for its screen and its clock.
napi_value packDevice(napi_env env, AestheticCompositionData &data, size_t i) {
    const Point &device = data.deviceInfos[i];
    // Answered before the result lists are read, so a rejected device never shows a crop or a
    // clock.
    if (isCompositionInputRejected(data, device)) {
        return packStatusOnly(env, -1);
    }
    // A reference, so the adjusted crop and status are written back into the list. The crop is
    // fitted to the screen first, because refuseEmptyCrop has to judge the rectangle that is
    // really returned.
    AestheticCompositionResult &composition = data.compositionResultList[i];
    composition.cropRect = JsDataConvert::getSafeCompositionRect(composition.cropRect, data.pixelMapInfo, device);
    refuseEmptyCrop(composition.status, composition.cropRect, "getAestheticCompositionResultNativeSyncForMulti");
    return JsDataConvert::packAestheticCompositionResult(env, composition, data.timeResultList[i]);
}

// Deletes the references the call took, on every way out.
struct TaskHandles {
    napi_env env;
    AsyncTask<AestheticCompositionData> &task;
    ~TaskHandles() { napi_common::ReleaseTaskHandles(env, task); }
};

// Entry i of the array belongs to deviceInfos[i], whatever order the clocks were computed in. If
// the array cannot be made, the result is a null napi_value.
napi_value packDevices(napi_env env, AestheticCompositionData &data) {
    napi_value array = nullptr;
    if (napi_common::MakeArray(env, &array) != napi_ok) {
        return nullptr;
    }
    for (size_t i = 0; i < data.deviceInfos.size(); ++i) {
        napi_value object = packGuarded(env, [&]() { return packDevice(env, data, i); });
        napi_common::SetElement(env, array, static_cast<uint32_t>(i), object);
    }
    return array;
}

}  // namespace

napi_value getAestheticCompositionResultNativeSyncForMulti(napi_env env, napi_callback_info info) {
    return guardedNative(env, "getAestheticCompositionResultNativeSyncForMulti", [&]() -> napi_value {
        AC_LOGI("getAestheticCompositionResultNativeSyncForMulti");
        auto task = std::make_unique<AsyncTask<AestheticCompositionData>>();
        AestheticCompositionData &data = task->request;
        // Declared after task, so it is destroyed first, while the task it refers to still exists.
        // It comes before the arguments are read, so the early return below releases the handles
        // too.
        const TaskHandles handles{env, *task};
        const bool read = readRequestArguments(
            env, info, "parseAestheticCompositionJSDataInfo", *task, CallbackUse::Ignore, data.compositionResult.status,
            [&](napi_value object) { parseAestheticMultiLayoutJSDataInfo(env, object, data, task->keepAlive); });
        if (!read) {
            return nullptr;
        }
        // This step reports failure through the data and not by throwing, so the completion below
        // runs either way. That completion is required: packDevice indexes both result lists by
        // device without checking their sizes.
        getAestheticCompositionResultForMultiExecuteCB(data);
        completeMultiLayoutResultLists(data);
        return packDevices(env, data);
    });
}
