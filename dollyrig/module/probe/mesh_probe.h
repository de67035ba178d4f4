// The probe's view of the mesh inpainter.
//
//   meshLayers({image, rows, cols, depth, depthRows, depthCols, config}) runs ProcessInit, the edge stages,
//       RegionGrow and MergeLayers on a fresh inpainter -> {code, workingRows, workingCols, edges,
//       groups: [sizes], layers: [{box: [top, left, bottom, right], inpaint, context, maxGrowIdx}]}
//   meshProcess({... the same, terminateBefore}) -> the code of Process on the probe's one inpainter
// image: Uint8Array of rows x cols x 3; depth: Float32Array of depthRows x depthCols; config: any
// MeshConfig number fields. Before each call an initialised colour network fills an empty holder.
#ifndef DOLLYRIG_MODULE_PROBE_MESH_PROBE_H
#define DOLLYRIG_MODULE_PROBE_MESH_PROBE_H

#include <napi/native_api.h>

namespace dollyrig_probe {

void DefineMeshProbe(napi_env env, napi_value exports);

}  // namespace dollyrig_probe

#endif
