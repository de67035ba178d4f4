// Placeholder answers of the functions whose work is not built yet: each answers -1 and logs that it is
// a placeholder, so a caller sees the failure form.
#include "dollyrig/module/dollyrig_call.h"
#include "dollyrig/module/dollyrig_functions.h"

namespace NAPI_DOLLYRIG {

namespace {

napi_value Placeholder(napi_env env, const char *name) {
    return StatusCall(env, name, -1, [&] {
        REC_LOGE_AT(name, "[placeholder] not built yet");
        return -1;
    });
}

}  // namespace

napi_value CameraMoverMesh(napi_env env, napi_callback_info) { return Placeholder(env, "CameraMoverMesh"); }
napi_value CameraMoverProcess(napi_env env, napi_callback_info) { return Placeholder(env, "CameraMoverProcess"); }
napi_value CameraMoverGetImage(napi_env env, napi_callback_info) { return Placeholder(env, "CameraMoverGetImage"); }
napi_value CameraMoverCacheVideo(napi_env env, napi_callback_info) { return Placeholder(env, "CameraMoverCacheVideo"); }
napi_value CameraMoverCachePadVideo(napi_env env, napi_callback_info) {
    return Placeholder(env, "CameraMoverCachePadVideo");
}
napi_value CameraMoverCacheTvVideo(napi_env env, napi_callback_info) {
    return Placeholder(env, "CameraMoverCacheTvVideo");
}
napi_value CameraMoverCacheBigFoldVideo(napi_env env, napi_callback_info) {
    return Placeholder(env, "CameraMoverCacheBigFoldVideo");
}

}  // namespace NAPI_DOLLYRIG
