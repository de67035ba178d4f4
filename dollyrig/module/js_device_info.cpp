// cameraMoverSetDeviceInfo(deviceType, isFolded, screenState, isLand).
#include <optional>

#include "common/napi/napi_read.h"
#include "dollyrig/module/dollyrig_call.h"
#include "dollyrig/module/dollyrig_functions.h"
#include "dollyrig/module/window_drawing.h"

namespace NAPI_DOLLYRIG {

namespace {

// The fallback stands in for any value that ReadInt32 does not answer with napi_ok.
int32_t NumberOr(napi_env env, napi_value value, int32_t fallback) {
    int32_t number = 0;
    return napi_common::ReadInt32(env, value, &number) == napi_ok ? number : fallback;
}

// An unreadable flag is nullopt rather than false, so ApplyDeviceInfo keeps the stored fold or
// orientation instead of clearing it.
std::optional<bool> FlagOf(napi_env env, napi_value value) {
    bool flag = false;
    if (napi_common::ReadBool(env, value, &flag) != napi_ok) {
        return std::nullopt;
    }
    return flag;
}

}  // namespace

napi_value CameraMoverSetDeviceInfo(napi_env env, napi_callback_info info) {
    return StatusCall(env, "CameraMoverSetDeviceInfo", 0, [&] {
        napi_value args[4];
        ReadArguments(env, info, args);
        // If just the type 2 can be read, screen state becomes -1 and no fixed image is redrawn,
        // while both flags stay as they were.
        ApplyDeviceInfo(NumberOr(env, args[0], -1), FlagOf(env, args[1]), NumberOr(env, args[2], -1),
                        FlagOf(env, args[3]));
        return 0;
    });
}

}  // namespace NAPI_DOLLYRIG
