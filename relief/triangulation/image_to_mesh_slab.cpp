// The slab: both caps of the flat mesh, side walls in layers round every ring, the bulge of the caps
// and walls with their distance from the outline, smoothing, and the vertex normals.
#include <platform/fault_point.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "relief/mesh/relief_log.h"
#include "relief/triangulation/image_to_mesh.h"

namespace kzo::mlw {

namespace {

// Lifts the planar mesh into a closed-up slab and rounds it. Convert3D lays the vertices out as
// the lower cap at 0 to n - 1, the upper cap at n to 2n - 1, then the wall layers between them,
// and records one offset per vertex. It finishes with the normals, which ExpandMesh needs together
// with the offsets to move the vertices. ExpandMesh then averages neighbours and computes the
// normals again for the new shape. Vertices, offsets and normals must therefore stay parallel.
constexpr float kTiny = 1e-6f;
constexpr float kLargestFloat = 3.4028235e38f;
constexpr double kMaxVertices = 16777216.0;  // 2^24: triangle indices are held in floats
constexpr float kMaxLayers = 4294967296.0f;  // the layer count is taken as uint32

uint32_t Corner(float value) { return static_cast<uint32_t>(value); }

}  // namespace

// An empty list leaves min above max, so callers have to rule that out before they take extents
// from the result.
void GetAABB(const std::vector<Vector3> &points, Vector3 &min, Vector3 &max) {
    min = {kLargestFloat, kLargestFloat, kLargestFloat};
    max = {-kLargestFloat, -kLargestFloat, -kLargestFloat};
    for (const Vector3 &p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
}

bool ImageToMeshImpl::Convert3D() {
    const size_t n = planarVertices.size();
    if (n == 0) {
        return true;
    }
    const float t = thickness;
    // The fraction is dropped later and at least one layer is kept: thickness 5 over step 2 gives
    // 2 layers, thickness 0.4 over step 1 gives 1.
    const float layerCount = t / static_cast<float>(ReviseStep(zStep));
    double ringVertices = 0.0;
    for (const auto &entry : components) {
        for (const auto &ring : entry.second.rings) {
            ringVertices += static_cast<double>(ring.size());
        }
    }
    // Layers between the caps, the only ones that add vertices, since the walls' first and last
    // rows reuse the caps. With n = 1000, 200 ring vertices and 4 layers the slab has 2000 + 3 *
    // 200 = 2600. Doubles keep the estimate from wrapping.
    const double layersAbove = std::max(1.0, std::floor(static_cast<double>(layerCount))) - 1.0;
    // The negated comparison refuses NaN as well, and it guards the conversion to uint32 below,
    // which is undefined for values out of range.
    if (!(layerCount < kMaxLayers) || 2.0 * static_cast<double>(n) + layersAbove * ringVertices >= kMaxVertices) {
        RK_LOGE(
            "ImageToMeshImpl Convert3D refused thickness %{public}f over zStep %{public}u: the slab would hold "
            "2^24 vertices or more.",
            t, ReviseStep(zStep));
        return false;
    }
    if (platform::ShouldFail("alloc")) {
        throw std::bad_alloc();
    }
    auto layers = static_cast<uint32_t>(layerCount);
    layers = layers == 0 ? 1 : layers;
    const auto first = static_cast<float>(n);
    vertices.reserve(vertices.size() + 2 * n + static_cast<size_t>(layersAbove * ringVertices));
    for (size_t i = 0; i < n; ++i) {
        vertices.push_back({planarVertices[i].x, planarVertices[i].y, -t / 2.0f});
        // The logarithm makes the bulge rise quickly near the outline and flatten further in:
        // distance 0 gives 0, distance 3 gives ln 4, about 1.39, times the factor.
        offsets.push_back(expand3dFace * std::log(planarDistances[i] + 1.0f));
    }
    triangles.insert(triangles.end(), planarTriangles.begin(), planarTriangles.end());
    for (size_t i = 0; i < n; ++i) {
        vertices.push_back({planarVertices[i].x, planarVertices[i].y, t / 2.0f});
        offsets.push_back(expand3dFace * std::log(planarDistances[i] + 1.0f));
    }
    for (const Vector3 &p : planarTriangles) {
        // Swapping the last two corners reverses the winding, so the upper cap faces the opposite
        // way to the lower one.
        triangles.push_back({p.x + first, p.z + first, p.y + first});
    }
    for (uint32_t key : ComponentOrder()) {
        for (const std::vector<uint32_t> &ring : components[key].rings) {
            const size_t count = ring.size();
            // The first row of a wall is the lower cap itself, whose vertex indices equal the
            // planar ones.
            std::vector<float> lower(ring.begin(), ring.end());
            std::vector<float> upper(count);
            for (uint32_t c = 0; c < layers; ++c) {
                // The last row takes the upper cap's vertices, n above the planar ones, so wall
                // and cap share their edge and smoothing works across it.
                if (c + 1 == layers) {
                    for (size_t k = 0; k < count; ++k) {
                        upper[k] = static_cast<float>(ring[k]) + first;
                    }
                } else {
                    const float d = t * static_cast<float>(c + 1) / static_cast<float>(layers);
                    const float z = std::fma(t, -0.5f, d);
                    // The smaller distance to either cap sets the bulge, so it peaks at
                    // mid-height. Thickness 4 in 4 layers gives d = 1, 2, 3, z = -1, 0, 1 and
                    // offsets of ln 2, ln 3, ln 2 times the factor.
                    const float offset = expand3dSide * std::log(std::min(t - d, d) + 1.0f);
                    for (size_t k = 0; k < count; ++k) {
                        const Vector2 &p = planarVertices[ring[k]];
                        upper[k] = static_cast<float>(vertices.size());
                        vertices.push_back({p.x, p.y, z});
                        offsets.push_back(offset);
                    }
                }
                for (size_t k = 0; k < count; ++k) {
                    // The modulo joins the last vertex of the ring to the first. The two triangles
                    // of each quad run their shared edge in opposite directions, so they face the
                    // same way.
                    const size_t next = (k + 1) % count;
                    triangles.push_back({lower[k], upper[k], lower[next]});
                    triangles.push_back({upper[k], upper[next], lower[next]});
                }
                // This row's top becomes the next row's bottom; the old buffer is overwritten in
                // full by the next layer.
                lower.swap(upper);
            }
        }
    }
    normals = ComputeVertexNormals();
    return true;
}

void ImageToMeshImpl::ExpandMesh() {
    std::vector<Vector3> moved = vertices;
    for (size_t i = 0; i < moved.size(); ++i) {
        // A positive offset moves a vertex against its normal, a negative one along it.
        moved[i] = {vertices[i].x - offsets[i] * normals[i].x, vertices[i].y - offsets[i] * normals[i].y,
                    vertices[i].z - offsets[i] * normals[i].z};
    }
    // Neighbour lists as one array: an edge of two triangles lists each end twice in the other's list.
    std::vector<uint32_t> start(moved.size() + 1, 0);
    for (const Vector3 &t : triangles) {
        for (float corner : {t.x, t.y, t.z}) {
            // Counts are stored one slot ahead, so the running sum below turns them into start
            // positions. A single triangle 0, 1, 2 gives 0, 2, 4, 6: vertex 0 owns entries 0 and
            // 1.
            start[Corner(corner) + 1] += 2;
        }
    }
    for (size_t i = 1; i < start.size(); ++i) {
        start[i] += start[i - 1];
    }
    std::vector<uint32_t> neighbours(start.back());
    // Write positions are a separate copy because the smoothing still needs the untouched starts.
    std::vector<uint32_t> fill(start.begin(), start.end() - 1);
    for (const Vector3 &t : triangles) {
        const uint32_t a = Corner(t.x);
        const uint32_t b = Corner(t.y);
        const uint32_t c = Corner(t.z);
        neighbours[fill[a]++] = b;
        neighbours[fill[a]++] = c;
        neighbours[fill[b]++] = a;
        neighbours[fill[b]++] = c;
        neighbours[fill[c]++] = a;
        neighbours[fill[c]++] = b;
    }
    std::vector<Vector3> next = moved;
    for (uint32_t pass = 0; pass < smoothStep; ++pass) {
        // Each pass reads moved and writes next, so the result does not depend on the vertex
        // order. A vertex takes the plain average of its neighbours, its own position not
        // counting; a smoothStep of 0 skips smoothing.
        for (size_t v = 0; v < moved.size(); ++v) {
            const uint32_t count = start[v + 1] - start[v];
            // A vertex without triangles stays where it is, which also avoids dividing by zero.
            if (count == 0) {
                next[v] = moved[v];
                continue;
            }
            Vector3 sum;
            for (uint32_t k = start[v]; k < start[v + 1]; ++k) {
                const Vector3 &p = moved[neighbours[k]];
                sum = {sum.x + p.x, sum.y + p.y, sum.z + p.z};
            }
            const float share = 1.0f / static_cast<float>(count);
            next[v] = {sum.x * share, sum.y * share, sum.z * share};
        }
        moved.swap(next);
    }
    vertices = moved;
    normals = ComputeVertexNormals();
}

// Adds up unit face normals, so a large triangle weighs no more than a small one, then normalises
// the sum. A vertex without triangles, or whose faces cancel out, keeps a length near zero;
// Export3dMesh tests for that and picks a substitute.
std::vector<Vector3> ImageToMeshImpl::ComputeVertexNormals() const {
    std::vector<Vector3> result(vertices.size(), Vector3{});
    for (const Vector3 &t : triangles) {
        const uint32_t a = Corner(t.x);
        const uint32_t b = Corner(t.y);
        const uint32_t c = Corner(t.z);
        const Vector3 &pa = vertices[a];
        const Vector3 &pb = vertices[b];
        const Vector3 &pc = vertices[c];
        const Vector3 u{pb.x - pa.x, pb.y - pa.y, pb.z - pa.z};
        const Vector3 w{pc.x - pa.x, pc.y - pa.y, pc.z - pa.z};
        Vector3 n{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length >= kTiny) {
            const float inverse = 1.0f / length;
            n = {n.x * inverse, n.y * inverse, n.z * inverse};
        }
        for (uint32_t corner : {a, b, c}) {
            result[corner] = {result[corner].x + n.x, result[corner].y + n.y, result[corner].z + n.z};
        }
    }
    for (Vector3 &n : result) {
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length >= kTiny) {
            const float inverse = 1.0f / length;
            n = {n.x * inverse, n.y * inverse, n.z * inverse};
        }
    }
    return result;
}

}  // namespace kzo::mlw
