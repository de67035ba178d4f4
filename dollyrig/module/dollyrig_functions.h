// The fourteen JavaScript functions of the module, in the order the exports list them.
#ifndef DOLLYRIG_MODULE_DOLLYRIG_FUNCTIONS_H
#define DOLLYRIG_MODULE_DOLLYRIG_FUNCTIONS_H

#include <napi/native_api.h>

#include "dollyrig/module/dollyrig_records.h"

namespace NAPI_DOLLYRIG {

napi_value CameraMoverInit(napi_env env, napi_callback_info info);
napi_value CameraMoverUnInit(napi_env env, napi_callback_info info);
napi_value CameraMoverLoadRects(napi_env env, napi_callback_info info);
napi_value CameraMoverLoad(napi_env env, napi_callback_info info);
napi_value CameraMoverWindow(napi_env env, napi_callback_info info);
napi_value CameraMoverUpdateRect(napi_env env, napi_callback_info info);
napi_value CameraMoverMesh(napi_env env, napi_callback_info info);
napi_value CameraMoverProcess(napi_env env, napi_callback_info info);
napi_value CameraMoverGetImage(napi_env env, napi_callback_info info);
napi_value CameraMoverCacheVideo(napi_env env, napi_callback_info info);
napi_value CameraMoverCachePadVideo(napi_env env, napi_callback_info info);
napi_value CameraMoverCacheTvVideo(napi_env env, napi_callback_info info);
napi_value CameraMoverCacheBigFoldVideo(napi_env env, napi_callback_info info);
napi_value CameraMoverSetDeviceInfo(napi_env env, napi_callback_info info);

// Releases the mesh inpainter, the depth predictor and the four renderers, in that order (the camera
// mover keeps its own references; Destroy frees their network and graphics resources at once).
void ReleaseCameraMoverSource();

// Fills g_rectData from a JavaScript array of rectangles; true when the list is not empty afterwards.
bool GetDollyrigRectData(napi_env env, napi_value value);

// The rectangle object of args[0] scaled to render pixels, width and height made even.
OHOS::Media::Camera::DollyrigRect getSurfaceRect(napi_env env, napi_value *args, bool hidden);

}  // namespace NAPI_DOLLYRIG

#endif
