// imageTo3dThickenedModel(objectPixelMap, config): the thickened model of an object cut-out.
#ifndef RELIEF_MESH_OBJECT_IMAGE_TO_MESH_H
#define RELIEF_MESH_OBJECT_IMAGE_TO_MESH_H

#include <napi/native_api.h>

#include "relief/mesh/relief_records.h"

namespace ObjectImageToMesh {

napi_value objectImageTo3dMesh(napi_env env, napi_callback_info info);

// result, modelSavePath, modelXSize, modelYSize, modelZSize, in that order.
bool PackObjectImageTo3dResult(napi_env env, const ObjectImageTo3dResult &result, napi_value &value);

bool ParseObjectImageTo3dConfig(napi_env env, napi_value value, ObjectImageTo3dConfig &config);
// Never fails: a missing or unreadable colour leaves the zeros, and a component that is not a finite
// float (NaN, infinite, beyond float's range) stays 0.
void ParseBaseColor(napi_env env, napi_value value, ObjectImageTo3dConfig &config);
void ParseMaterialProps(napi_env env, napi_value value, ObjectImageTo3dConfig &config);

}  // namespace ObjectImageToMesh

#endif
