// The built meshes scaled for the renderer: coordinates in -1..1 with y pointing up, and a near plane
// in front of the nearest vertex.
#include <algorithm>
#include <cmath>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/dollyrig_log.h"

namespace OHOS::Media::Camera {

namespace {

constexpr double kNearMargin = 0.07;

// Scales one mesh; returns its scale. The near plane is computed in double on the float z.
float NormaliseMesh(Mesh &mesh, const char *meshName, const char *scaleName) {
    const int32_t n = mesh.vertices == nullptr ? 0 : mesh.vertexFloats;
    float coordScale = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        coordScale = std::max(coordScale, std::fabs(mesh.vertices[i]));
    }
    float vertexMin = n < 1 ? 0.0f : coordScale;
    for (int32_t i = 2; i < n; i += 3) {
        vertexMin = std::min(vertexMin, std::fabs(mesh.vertices[i]));
    }
    const double zNear = (static_cast<double>(vertexMin) - kNearMargin) / static_cast<double>(coordScale) * 0.5;
    mesh.zNear = std::isnan(zNear) ? 0.0f : static_cast<float>(std::max(zNear, 0.0));
    REC_LOGI("PostProcessMesh %s.m_zNear:%f, vertexMin:%f, %s:%f", meshName, mesh.zNear, vertexMin, scaleName,
             coordScale);
    // An all-zero mesh stays as it is rather than becoming NaN.
    if (coordScale > 0.0f) {
        for (int32_t i = 0; i < n; ++i) {
            mesh.vertices[i] = mesh.vertices[i] / coordScale * (i % 3 == 1 ? -1.0f : 1.0f);
        }
    }
    return coordScale;
}

}  // namespace

void CameraMover::PostProcessMesh() {
    m_coordScale = NormaliseMesh(m_mesh, "m_mesh", "m_coordScale");
    if (IsTwoLayoutDevice()) {
        m_coordScale1 = NormaliseMesh(m_mesh1, "m_mesh1", "m_coordScale1");
    }
}

}  // namespace OHOS::Media::Camera
