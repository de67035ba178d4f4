// depthImageTo3dMesh(depthPixelMap, config): one relief mesh per rectangle of a depth image.
#ifndef RELIEF_MESH_DEPTH_IMAGE_TO_MESH_H
#define RELIEF_MESH_DEPTH_IMAGE_TO_MESH_H

#include <napi/native_api.h>

#include "relief/mesh/relief_records.h"

namespace DepthImageToMesh {

// The JavaScript function: the answer object, or undefined after an error line.
napi_value DepthImageTo3dMesh(napi_env env, napi_callback_info info);

bool ParseDepthImageTo3dConfig(napi_env env, napi_value value, DepthImageTo3dConfig &config);
bool ParseDepthImageRect(napi_env env, napi_value value, DepthImageTo3dConfigInfo &info);
bool ParseCameraInfo(napi_env env, napi_value value, DepthImageTo3dConfigInfo &info);

bool PackDepthImageTo3dResult(napi_env env, const DepthImageTo3dResult &result, napi_value &value);
bool PackDepthImageRect(napi_env env, const DepthImageTo3dResultInfo &info, napi_value &value);
bool PackBoxObjPaths(napi_env env, const DepthImageTo3dResultInfo &info, napi_value &value);

}  // namespace DepthImageToMesh

#endif
