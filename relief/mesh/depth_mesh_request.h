// The steps of one depth request on plain records: the depth pixel map in, the files and the
// answer's records out. No Node-API here.
#ifndef RELIEF_MESH_DEPTH_MESH_REQUEST_H
#define RELIEF_MESH_DEPTH_MESH_REQUEST_H

#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cstdint>

#include "relief/mesh/relief_records.h"

namespace DepthImageToMesh {

// One relief per configuration entry, in order; true, with result.result set, only when every
// entry was written. The caller's pixel map is never changed: a large one is scaled as a copy.
bool ProcessInner(OH_PixelmapNative *depthPixelMap, const DepthImageTo3dConfig &config, DepthImageTo3dResult &result);

// Appends the entry's answer: its rectangle as given and the names of its nine files.
void ConfigureResultInfo(const DepthImageTo3dConfigInfo &info, DepthImageTo3dResult &result);

// Meshes the rectangle of `info` (in the pixels' coordinates) and writes its files. `pixels` holds
// rows of `rowStride` bytes, 4 bytes a pixel; byte 0 of each pixel is the depth.
bool ProcessMeshGeneration(const DepthImageTo3dConfigInfo &info, const uint8_t *pixels, uint32_t rowStride);

}  // namespace DepthImageToMesh

#endif
