// Relaxation of the simplified relief: inner vertices move towards their neighbours.
#include <algorithm>
#include <cmath>

#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

// Keeps the weight finite when a neighbour coincides with the vertex: distance 0 gives about 1e8,
// not infinity.
constexpr float kDistanceBias = 1e-8f;
constexpr float kStep = 0.1f;

}  // namespace

void DepthToMeshImpl::SmoothMesh(int passes) {
    RK_LOGI("%{public}s enter SmoothMesh.", kLogName);
    // Both lists are rebuilt once per call and serve every pass, because smoothing changes
    // positions but not connectivity. The deleted flag is not checked here, so the mesh must
    // already be compacted, and vertex ids index without a range check.
    vertexTriangles.assign(vertices.size(), {});
    for (size_t i = 0; i < triangles.size(); ++i) {
        for (int id : triangles[i].vertexIds) {
            vertexTriangles[id].push_back(static_cast<int>(i));
        }
    }
    vertexNeighbors.assign(vertices.size(), {});
    for (size_t v = 0; v < vertices.size(); ++v) {
        std::vector<int> &neighbors = vertexNeighbors[v];
        for (int triangleId : vertexTriangles[v]) {
            for (int id : triangles[triangleId].vertexIds) {
                if (id != static_cast<int>(v)) {
                    neighbors.push_back(id);
                }
            }
        }
        // Two triangles sharing an edge each list its far end; without deduplication that
        // neighbour would count twice in the mean.
        std::sort(neighbors.begin(), neighbors.end());
        neighbors.erase(std::unique(neighbors.begin(), neighbors.end()), neighbors.end());
    }

    for (int pass = 0; pass < passes; ++pass) {
        // In place: later vertices of a pass see the moved earlier ones.
        for (size_t v = 0; v < vertices.size(); ++v) {
            // Border vertices hold the outline in place. A vertex without neighbours would have
            // weightSum 0 and divide 0 by 0.
            if (vertices[v].isBorder || vertexNeighbors[v].empty()) {
                continue;
            }
            const Vec3f p = vertices[v].position;
            float weightSum = 0.0f;
            Vec3f weighted;
            for (int u : vertexNeighbors[v]) {
                const Vec3f &q = vertices[u].position;
                const float dx = q.x - p.x;
                const float dy = q.y - p.y;
                const float dz = q.z - p.z;
                // Nearer neighbours pull harder: distances 1 and 3 give weights of about 1 and
                // 1/3.
                const float weight = 1.0f / (std::sqrt(dx * dx + dy * dy + dz * dz) + kDistanceBias);
                weightSum += weight;
                weighted.x += weight * q.x;
                weighted.y += weight * q.y;
                weighted.z += weight * q.z;
            }
            Vec3f &moved = vertices[v].position;
            // With p.x = 10 and those neighbours at x = 11 and 13, the mean is 11.5 and x becomes
            // 10.15.
            moved.x = p.x + (weighted.x / weightSum - p.x) * kStep;
            moved.y = p.y + (weighted.y / weightSum - p.y) * kStep;
            moved.z = p.z + (weighted.z / weightSum - p.z) * kStep;
        }
    }
}
