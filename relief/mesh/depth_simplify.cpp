// Quadric edge-collapse simplification of the depth grid. Each pass collapses every edge whose
// error is under a threshold that grows with the pass (threshold = 1e-7 × (2(k + 1))^aggressiveness),
// so cheap collapses go first without a priority queue. Border vertices collapse only along the
// border, and the fixed corner triangles never start a collapse.
#include <algorithm>
#include <cmath>

#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

using Vec3f = DepthToMeshImpl::Vec3f;

constexpr int kMaxIterations = 100;
constexpr int kRebuildInterval = 5;
constexpr double kThresholdScale = 1e-7;
constexpr double kSliverCosine = 0.999;
constexpr double kMinNormalCosine = 0.2;

Vec3f Sub(const Vec3f &a, const Vec3f &b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Vec3f Cross(const Vec3f &a, const Vec3f &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(const Vec3f &a, const Vec3f &b) {
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

// Divided by its length only when the length is above 0: a degenerate vector stays as it is.
Vec3f Unit(const Vec3f &v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length > 0.0f) {
        return {v.x / length, v.y / length, v.z / length};
    }
    return v;
}

}  // namespace

double DepthToMeshImpl::CalculateVertexError(const SymmetricMatrix &q, double x, double y, double z) {
    const auto &m = q.m;
    return m[0] * x * x + 2 * m[1] * x * y + 2 * m[2] * x * z + 2 * m[3] * x + m[4] * y * y + 2 * m[5] * y * z +
           2 * m[6] * y + m[7] * z * z + 2 * m[8] * z + m[9];
}

void DepthToMeshImpl::SimplifyMesh(int targetCount, float aggressiveness) {
    RK_LOGI("%{public}s enter SimplifyMesh.", kLogName);
    // Deleted triangles are counted against the count before the first pass, across compactions.
    const int startCount = static_cast<int>(triangles.size());
    int deletedCount = 0;
    CollapseScratch scratch;
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        if (startCount - deletedCount <= targetCount) {
            break;
        }
        if (iteration % kRebuildInterval == 0) {
            UpdateMesh(iteration);
        }
        for (Triangle &triangle : triangles) {
            triangle.dirty = false;
        }
        const float threshold =
            static_cast<float>(kThresholdScale * std::pow(static_cast<float>(2 * (iteration + 1)), aggressiveness));
        for (Triangle &triangle : triangles) {
            if (triangle.fixed || triangle.deleted || triangle.dirty || triangle.errors[3] > threshold) {
                continue;
            }
            SimplifyTriangle(triangle, threshold, deletedCount, scratch);
            if (startCount - deletedCount <= targetCount) {
                break;
            }
        }
    }
    CompactMesh();
}

void DepthToMeshImpl::UpdateMesh(int iteration) {
    if (iteration > 0) {
        triangles.erase(std::remove_if(triangles.begin(), triangles.end(), [](const Triangle &t) { return t.deleted; }),
                        triangles.end());
    }
    EstablishMeshRef();
    if (iteration != 0) {
        return;
    }
    EstablishMeshBorder();
    for (Triangle &triangle : triangles) {
        const Vec3f &p0 = vertices[triangle.vertexIds[0]].position;
        const Vec3f &p1 = vertices[triangle.vertexIds[1]].position;
        const Vec3f &p2 = vertices[triangle.vertexIds[2]].position;
        const Vec3f normal = Unit(Cross(Sub(p1, p0), Sub(p2, p0)));
        triangle.normal = normal;
        const float d = -static_cast<float>(Dot(normal, p0));
        const SymmetricMatrix plane = SymmetricMatrix::FromPlane(normal.x, normal.y, normal.z, d);
        for (int id : triangle.vertexIds) {
            vertices[id].quadric += plane;
        }
    }
    Vec3f unused;
    for (Triangle &triangle : triangles) {
        for (int j = 0; j < 3; ++j) {
            triangle.errors[j] = CalculateEdgeError(triangle.vertexIds[j], triangle.vertexIds[(j + 1) % 3], unused);
        }
        triangle.errors[3] = std::min({triangle.errors[0], triangle.errors[1], triangle.errors[2]});
    }
}

void DepthToMeshImpl::EstablishMeshRef() {
    for (Vertex &vertex : vertices) {
        vertex.refCount = 0;
    }
    for (const Triangle &triangle : triangles) {
        for (int id : triangle.vertexIds) {
            ++vertices[id].refCount;
        }
    }
    int start = 0;
    for (Vertex &vertex : vertices) {
        vertex.refStart = start;
        start += vertex.refCount;
        vertex.refCount = 0;
    }
    refs.resize(triangles.size() * 3);
    for (size_t i = 0; i < triangles.size(); ++i) {
        for (int corner = 0; corner < 3; ++corner) {
            Vertex &vertex = vertices[triangles[i].vertexIds[corner]];
            refs[vertex.refStart + vertex.refCount] = {static_cast<int>(i), corner};
            ++vertex.refCount;
        }
    }
}

void DepthToMeshImpl::EstablishMeshBorder() {
    for (Vertex &vertex : vertices) {
        vertex.isBorder = false;
        vertex.quadric = SymmetricMatrix{};
    }
    std::vector<int> counts;
    std::vector<int> ids;
    for (const Vertex &vertex : vertices) {
        counts.clear();
        ids.clear();
        for (int k = 0; k < vertex.refCount; ++k) {
            EstablishVertexNeighborhood(vertex.refStart + k, counts, ids);
        }
        // An edge to a neighbour seen in one triangle only belongs to one triangle: a border edge.
        for (size_t j = 0; j < counts.size(); ++j) {
            if (counts[j] == 1) {
                vertices[ids[j]].isBorder = true;
            }
        }
    }
}

void DepthToMeshImpl::EstablishVertexNeighborhood(int refIndex, std::vector<int> &counts, std::vector<int> &ids) const {
    const Triangle &triangle = triangles[refs[refIndex].triangleId];
    for (int id : triangle.vertexIds) {
        auto found = std::find(ids.begin(), ids.end(), id);
        if (found == ids.end()) {
            ids.push_back(id);
            counts.push_back(1);
        } else {
            ++counts[static_cast<size_t>(found - ids.begin())];
        }
    }
}

float DepthToMeshImpl::CalculateEdgeError(int id0, int id1, Vec3f &position, bool *solved) const {
    SymmetricMatrix q = vertices[id0].quadric;
    q += vertices[id1].quadric;
    const bool border = vertices[id0].isBorder && vertices[id1].isBorder;
    if (solved != nullptr) {
        *solved = false;
    }
    // Cramer's rule through the cofactors of the symmetric 3 by 3 part, shared by the three coordinates.
    const auto &m = q.m;
    const double c00 = static_cast<double>(m[4]) * m[7] - static_cast<double>(m[5]) * m[5];
    const double c01 = static_cast<double>(m[2]) * m[5] - static_cast<double>(m[1]) * m[7];
    const double c02 = static_cast<double>(m[1]) * m[5] - static_cast<double>(m[2]) * m[4];
    const double det = m[0] * c00 + m[1] * c01 + m[2] * c02;
    if (det != 0.0 && !border) {
        const double c11 = static_cast<double>(m[0]) * m[7] - static_cast<double>(m[2]) * m[2];
        const double c12 = static_cast<double>(m[1]) * m[2] - static_cast<double>(m[0]) * m[5];
        const double c22 = static_cast<double>(m[0]) * m[4] - static_cast<double>(m[1]) * m[1];
        const double x = -(c00 * m[3] + c01 * m[6] + c02 * m[8]) / det;
        const double y = -(c01 * m[3] + c11 * m[6] + c12 * m[8]) / det;
        const double z = -(c02 * m[3] + c12 * m[6] + c22 * m[8]) / det;
        const Vec3f optimum = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
        // A system singular but for rounding can put the optimum beyond float: no place for a vertex.
        if (std::isfinite(optimum.x) && std::isfinite(optimum.y) && std::isfinite(optimum.z)) {
            position = optimum;
            if (solved != nullptr) {
                *solved = true;
            }
            return static_cast<float>(CalculateVertexError(q, x, y, z));
        }
    }
    return CalculateEndpointError(q, id0, id1, position);
}

float DepthToMeshImpl::CalculateEndpointError(const SymmetricMatrix &q, int id0, int id1, Vec3f &position) const {
    const Vec3f &p1 = vertices[id0].position;
    const Vec3f &p2 = vertices[id1].position;
    const Vec3f p3 = {(p1.x + p2.x) * 0.5f, (p1.y + p2.y) * 0.5f, (p1.z + p2.z) * 0.5f};
    const double e1 = CalculateVertexError(q, p1.x, p1.y, p1.z);
    const double e2 = CalculateVertexError(q, p2.x, p2.y, p2.z);
    const double e3 = CalculateVertexError(q, p3.x, p3.y, p3.z);
    if (e1 < e2 && e1 < e3) {
        position = p1;
        return static_cast<float>(e1);
    }
    if (e2 < e1 && e2 < e3) {
        position = p2;
        return static_cast<float>(e2);
    }
    position = p3;
    return static_cast<float>(e3);
}

void DepthToMeshImpl::SimplifyTriangle(Triangle &triangle, float threshold, int &deletedCount,
                                       CollapseScratch &scratch) {
    for (int j = 0; j < 3; ++j) {
        if (!(triangle.errors[j] < threshold)) {
            continue;
        }
        const int id0 = triangle.vertexIds[j];
        const int id1 = triangle.vertexIds[(j + 1) % 3];
        // An edge between a border and an inner vertex would pull the border inwards.
        if (vertices[id0].isBorder != vertices[id1].isBorder) {
            continue;
        }
        // The flip tests walk both ends' triangles: start loading them while the position is solved.
        for (int id : {id0, id1}) {
            const Vertex &end = vertices[id];
            for (int k = 0; k < end.refCount; ++k) {
                __builtin_prefetch(&triangles[refs[end.refStart + k].triangleId]);
            }
        }
        Vec3f position;
        bool solved = false;
        CalculateEdgeError(id0, id1, position, &solved);
        scratch.first.resize(static_cast<size_t>(vertices[id0].refCount));
        scratch.second.resize(static_cast<size_t>(vertices[id1].refCount));
        auto flips = [&] {
            return CheckFlipped(position, id0, id1, scratch.first) || CheckFlipped(position, id1, id0, scratch.second);
        };
        if (flips()) {
            // A nearly singular system puts the optimum anywhere along its flat directions, often beyond the
            // neighbours; the endpoint and midpoint candidates may still collapse the edge cleanly.
            if (!solved) {
                continue;
            }
            SymmetricMatrix q = vertices[id0].quadric;
            q += vertices[id1].quadric;
            CalculateEndpointError(q, id0, id1, position);
            if (flips()) {
                continue;
            }
            ++solvedPositionsReplaced;
        }
        Vertex &kept = vertices[id0];
        kept.position = position;
        kept.quadric += vertices[id1].quadric;
        const int appendedStart = static_cast<int>(refs.size());
        scratch.edgeErrors.clear();
        UpdateTriangles(id0, id0, scratch.first, deletedCount, scratch.edgeErrors);
        UpdateTriangles(id0, id1, scratch.second, deletedCount, scratch.edgeErrors);
        const int appendedCount = static_cast<int>(refs.size()) - appendedStart;
        // Reuse the old run when the new references fit into it, so refs grows only by the surplus.
        if (appendedCount <= kept.refCount) {
            if (appendedCount > 0) {
                UpdateMeshRef(kept.refStart, appendedStart, appendedCount);
            }
        } else {
            kept.refStart = appendedStart;
        }
        kept.refCount = appendedCount;
        return;
    }
}

bool DepthToMeshImpl::CheckFlipped(const Vec3f &position, int id0, int id1, std::vector<uint8_t> &flags) const {
    const Vertex &vertex = vertices[id0];
    for (int k = 0; k < vertex.refCount; ++k) {
        const TriangleRef &ref = refs[vertex.refStart + k];
        const Triangle &triangle = triangles[ref.triangleId];
        if (triangle.deleted) {
            continue;
        }
        const int a = triangle.vertexIds[(ref.corner + 1) % 3];
        const int b = triangle.vertexIds[(ref.corner + 2) % 3];
        // This triangle holds the collapsing edge and disappears with it.
        if (a == id1 || b == id1) {
            flags[k] = 1;
            continue;
        }
        // The unit-vector tests of the moved triangle, on squared lengths: the cosine between the
        // two edges from the new position, and between the new and the original normal.
        const Vec3f d1 = Sub(vertices[a].position, position);
        const Vec3f d2 = Sub(vertices[b].position, position);
        const double dot = Dot(d1, d2);
        if (dot * dot > kSliverCosine * kSliverCosine * Dot(d1, d1) * Dot(d2, d2)) {
            return true;
        }
        const Vec3f normal = Cross(d1, d2);
        flags[k] = 0;
        const double facing = Dot(normal, triangle.normal);
        const double lengthSquared = Dot(normal, normal);
        if (lengthSquared == 0.0 || facing < 0.0 ||
            facing * facing < kMinNormalCosine * kMinNormalCosine * lengthSquared) {
            return true;
        }
    }
    return false;
}

void DepthToMeshImpl::UpdateTriangles(int id0, int vertexId, const std::vector<uint8_t> &flags, int &deletedCount,
                                      std::vector<std::pair<int, float>> &edgeErrors) {
    const int start = vertices[vertexId].refStart;
    const int count = vertices[vertexId].refCount;
    // Two triangles share each new edge of the kept vertex, and its error does not depend on the
    // direction: compute it once per collapse.
    auto edgeError = [this, id0, &edgeErrors](int other) {
        for (const auto &[id, error] : edgeErrors) {
            if (id == other) {
                return error;
            }
        }
        Vec3f unused;
        const float error = CalculateEdgeError(id0, other, unused);
        edgeErrors.emplace_back(other, error);
        return error;
    };
    for (int k = 0; k < count; ++k) {
        const TriangleRef ref = refs[start + k];
        Triangle &triangle = triangles[ref.triangleId];
        if (triangle.deleted) {
            continue;
        }
        if (flags[k]) {
            triangle.deleted = true;
            ++deletedCount;
            continue;
        }
        triangle.vertexIds[ref.corner] = id0;
        triangle.dirty = true;
        // The edge opposite the moved corner joins two vertices that did not change: its error stands.
        triangle.errors[ref.corner] = edgeError(triangle.vertexIds[(ref.corner + 1) % 3]);
        triangle.errors[(ref.corner + 2) % 3] = edgeError(triangle.vertexIds[(ref.corner + 2) % 3]);
        triangle.errors[3] = std::min({triangle.errors[0], triangle.errors[1], triangle.errors[2]});
        refs.push_back(ref);
    }
}

void DepthToMeshImpl::UpdateMeshRef(int destination, int source, int count) {
    std::copy_n(refs.begin() + source, count, refs.begin() + destination);
}

void DepthToMeshImpl::CompactMesh() {
    for (Vertex &vertex : vertices) {
        vertex.refCount = 0;
    }
    size_t kept = 0;
    for (const Triangle &triangle : triangles) {
        if (triangle.deleted) {
            continue;
        }
        triangles[kept++] = triangle;
        for (int id : triangle.vertexIds) {
            vertices[id].refCount = 1;
        }
    }
    triangles.resize(kept);
    // refStart becomes the new index; the surviving vertices keep their relative order.
    int next = 0;
    for (Vertex &vertex : vertices) {
        if (vertex.refCount == 0) {
            continue;
        }
        vertex.refStart = next;
        vertices[next].position = vertex.position;
        vertices[next].isBorder = vertex.isBorder;
        ++next;
    }
    for (Triangle &triangle : triangles) {
        for (int &id : triangle.vertexIds) {
            id = vertices[id].refStart;
        }
    }
    vertices.resize(static_cast<size_t>(next));
}
