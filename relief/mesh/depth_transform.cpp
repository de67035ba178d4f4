// Grid units and depth levels into the camera space: depth along a square-root curve into the
// model's 4 units, x and y along the camera rays through each vertex's image position.
#include <algorithm>
#include <cmath>

#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

constexpr float kDepthPad = 3.0f;
constexpr float kFullRange = 25.0f;
constexpr float kMinRange = 6.0f;

}  // namespace

void DepthToMeshImpl::TransformMesh() {
    RK_LOGI("%{public}s enter TransformMesh.", kLogName);
    if (vertices.empty()) {
        RK_LOGE("%{public}s no mesh.", kLogName);
        return;
    }
    modelWidth = static_cast<float>(imageWidth) / static_cast<float>(imageHeight) * modelHeight;

    float minDepth = 255.0f;
    float maxDepth = 0.0f;
    for (const Vertex &vertex : vertices) {
        minDepth = std::min(minDepth, vertex.position.z);
        maxDepth = std::max(maxDepth, vertex.position.z);
    }
    RK_LOGI("%{public}s minDepth: %{public}f, maxDepth: %{public}f.", kLogName, minDepth, maxDepth);

    // Images of fewer than 25 depth levels are compressed rather than stretched to the full depth.
    const float range = maxDepth - minDepth + kDepthPad;
    const float depthRange = range < kFullRange ? std::max(range, kMinRange) : range;
    const float compression = range < kFullRange ? depthRange / kFullRange : 1.0f;
    const float offset = std::sqrt(kDepthPad / depthRange);
    const float gain = compression / (1.0f - offset);
    for (Vertex &vertex : vertices) {
        const float level = (vertex.position.z + kDepthPad - minDepth) / depthRange;
        const double curved = (std::sqrt(static_cast<double>(level)) - offset) * gain - 0.5;
        vertex.position.z = static_cast<float>(curved * modelDepth + modelPos);
    }

    const float distance = cameraPos - modelPos;
    const float backFactor = (modelDepth * 0.5f + cameraPos - modelPos) / distance;
    const size_t meshCount = vertices.size() - static_cast<size_t>(borderCount);
    const float lastColumn = static_cast<float>(gridWidth - 1);
    const float lastRow = static_cast<float>(gridHeight - 1);
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vec3f &p = vertices[i].position;
        // Mesh vertices stay on their camera ray; the skirt lies on the back plane's rectangle.
        const float factor = i < meshCount ? (cameraPos - p.z) / distance : backFactor;
        p.y = factor * modelHeight * (p.y / lastRow - 0.5f);
        p.x = factor * modelWidth * (p.x / lastColumn - 0.5f);
    }
}
