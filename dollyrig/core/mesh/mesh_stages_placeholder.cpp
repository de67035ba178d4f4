// Placeholders for the layered-mesh stages that are not built yet: layer depth, growth limits, layer
// colour and the mesh itself. Each answers success and says so in the log.
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {

uint32_t MeshInpainter::DepthInpaint() {
    DR_LOGI("placeholder MeshInpainter::DepthInpaint");
    return MESH_OK;
}

uint32_t MeshInpainter::GrowthLimit() {
    DR_LOGI("placeholder MeshInpainter::GrowthLimit");
    return MESH_OK;
}

uint32_t MeshInpainter::RgbInpaint() {
    DR_LOGI("placeholder MeshInpainter::RgbInpaint");
    return MESH_OK;
}

uint32_t MeshInpainter::LayersToMesh() {
    DR_LOGI("placeholder MeshInpainter::LayersToMesh");
    return MESH_OK;
}

}  // namespace OHOS::Media::Camera
