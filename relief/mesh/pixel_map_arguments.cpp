/*
 * Reads the two arguments of a mesh call and converts the first into a native pixel map; both
 * outputs are written only after every check has passed, so a failed call leaves them untouched.
 */
#include "relief/mesh/pixel_map_arguments.h"

#include "relief/mesh/relief_log.h"

namespace MeshUtils {

namespace {

constexpr size_t kArgumentCount = 2;

}  // namespace

bool GetPixelMapArguments(napi_env env, napi_callback_info info, const char *imageName, OwnedPixelMap &pixelMap,
                          napi_value &config) {
    // Goes in as the room in argv and comes back as the number of arguments passed: with 3 the
    // check below passes and the third is ignored.
    size_t argc = kArgumentCount;
    napi_value argv[kArgumentCount] = {nullptr, nullptr};
    const napi_status status = napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr);
    if (status != napi_ok) {
        RK_LOGE("napi_get_cb_info fail! status: %{public}d.", static_cast<int>(status));
        return false;
    }
    if (argc < kArgumentCount) {
        RK_LOGE("napi_get_cb_info input error! argc: %{public}d.", static_cast<int>(argc));
        return false;
    }
    OH_PixelmapNative *converted = nullptr;
    const Image_ErrorCode code = OH_PixelmapNative_ConvertPixelmapNativeFromNapi(env, argv[0], &converted);
    if (code != IMAGE_SUCCESS || converted == nullptr) {
        RK_LOGE("ConvertPixelmapNativeFromNapi %{public}s fail! errorCode: %{public}d.", imageName, code);
        return false;
    }
    // From here the caller's pointer owns the map; one it held before is released.
    pixelMap.reset(converted);
    config = argv[1];
    return true;
}

}  // namespace MeshUtils
