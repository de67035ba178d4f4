// cameraMoverLoadRects: the subject rectangles the application keeps for the photo.
#include <memory>

#include "common/napi/call_guard.h"
#include "common/napi/napi_read.h"
#include "dollyrig/module/dollyrig_call.h"
#include "dollyrig/module/dollyrig_functions.h"
#include "dollyrig/module/dollyrig_globals.h"
#include "dollyrig/module/layout_readers.h"

namespace NAPI_DOLLYRIG {

using OHOS::Media::Camera::DollyrigRect;
using OHOS::Media::Camera::DollyrigRectData;

// Replaces the list of subject rectangles with the array's readable elements. True means that at
// least one rectangle was stored, so an empty array also gives false.
bool GetDollyrigRectData(napi_env env, napi_value value) {
    if (g_rectData == nullptr) {
        g_rectData = std::make_shared<DollyrigRectData>();
    }
    if (g_rectData == nullptr) {
        REC_LOGE_AT("InitializeRectData", "Failed to create g_rectData");
        return false;
    }
    bool isArray = false;
    if (napi_common::IsArray(env, value, &isArray) != napi_ok || !isArray) {
        REC_LOGE_AT("ValidateInputArray", "Argument is not an array");
        return false;
    }
    uint32_t length = 0;
    if (napi_common::ReadArrayLength(env, value, &length) != napi_ok) {
        REC_LOGE_AT("ValidateInputArray", "Failed to get array length");
        return false;
    }
    // Cleared only once the argument has proved to be an array with a readable length; a wrong
    // argument therefore leaves the earlier rectangles in place.
    g_rectData->rects.clear();
    for (uint32_t index = 0; index < length; ++index) {
        napi_value element = nullptr;
        if (napi_common::ReadElement(env, value, index, &element) != napi_ok) {
            // A pending JavaScript exception would make later Node-API calls fail, so it is
            // cleared before the next element is tried.
            napi_common::ClearPendingException(env);
            REC_LOGE_AT("GetDollyrigRectData", "Failed to get array element at index %{public}d",
                        static_cast<int>(index));
            continue;
        }
        DollyrigRect rect;
        // An element counts only with all five properties: of three rectangles, one of them
        // without "label", two are stored.
        if (OHOS::Media::Camera::ProcessArrayElement(env, element, rect)) {
            g_rectData->rects.push_back(rect);
        }
    }
    REC_LOGI("Send %{public}d body rects to cpp", static_cast<int>(g_rectData->rects.size()));
    return !g_rectData->rects.empty();
}

napi_value CameraMoverLoadRects(napi_env env, napi_callback_info info) {
    return StatusCall(env, "CameraMoverLoadRects", -1, [&] {
        REC_LOGI("camera mover load rect from db");
        napi_value args[1];
        ReadArguments(env, info, args);
        // The result is not used, and the call reports 0 for an empty or unsuitable argument too.
        // The count logged below is what the list holds now, which can be an earlier call's
        // rectangles.
        GetDollyrigRectData(env, args[0]);
        const unsigned long count = g_rectData != nullptr ? g_rectData->rects.size() : 0;
        REC_LOGI("Received %{public}lu rects from eTS", count);
        return 0;
    });
}

}  // namespace NAPI_DOLLYRIG
