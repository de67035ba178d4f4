// imageTo3dMesh(config): the contour relief of an image file; fontToImage(config): one character
// of a font rendered into a PNG texture.
#ifndef RELIEF_MESH_IMAGE_TO_MESH_H
#define RELIEF_MESH_IMAGE_TO_MESH_H

#include <napi/native_api.h>

#include "relief/mesh/relief_records.h"

namespace ImageToMesh {

napi_value ImageTo3dMesh(napi_env env, napi_callback_info info);
napi_value FontToImage(napi_env env, napi_callback_info info);

bool ParseImageToMeshConfig(napi_env env, napi_value value, ImageToMeshConfig &config);
bool ParseFontToImageConfig(napi_env env, napi_value value, FontToImageConfig &config);

bool PackImageToMeshResult(napi_env env, const ImageToMeshResult &result, napi_value &value);
bool PackFontToImageResult(napi_env env, const FontToImageResult &result, napi_value &value);

}  // namespace ImageToMesh

#endif
