// The steps of one thickened-model request on plain records: the object pixel map and the configuration
// in, the files and the answer's record out. No Node-API here.
#ifndef RELIEF_MESH_OBJECT_MESH_REQUEST_H
#define RELIEF_MESH_OBJECT_MESH_REQUEST_H

#include <multimedia/image_framework/image/pixelmap_native.h>

#include "relief/mesh/relief_records.h"

namespace ObjectImageToMesh {

// Builds the model of the object cut out of `objectPixelMap` (RGBA_8888, alpha 0 around the object) and
// writes dir + name + ".png", ".gltf", ".bin" and ".obj". True, with `result` filled, only when every file
// was written. The caller's pixel map is never changed: a large one is scaled as a copy.
bool ProcessInner(OH_PixelmapNative *objectPixelMap, const ObjectImageTo3dConfig &config,
                  ObjectImageTo3dResult &result);

}  // namespace ObjectImageToMesh

#endif
