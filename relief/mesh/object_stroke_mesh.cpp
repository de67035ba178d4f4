// The stroke: eight rings from the outer ring inwards at the heights of a rounded profile, mirrored on the
// back, joined by quads, closed outside and walled inside, relaxed five times and given smooth normals.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

using Vec3 = std::array<float, 3>;

// Turns a pair of aligned rings, inner first, into a closed triangle mesh. BuildStrokeMesh drives
// it: ChamferStroke replaces the pair by the full set of profile rings, the vertices are laid out,
// the triangles are indexed, and CalSmoothStrokeNormal moves the vertices before it takes normals
// from them. Point i of ring r sits at index r * d + i, and its back twin kRingCount * d further
// on; the triangle builders and the relaxation both rest on that layout. TransformMesh comes last,
// because the texture coordinates are read from normalised mask coordinates.
constexpr int kRingCount = 8;
// Serves both as the index of the last ring and as the number of rings that relax, so it has to
// stay kRingCount - 1.
constexpr int kInnerWallRing = 7;
constexpr float kTopHeight = 0.0375f;          // rings 4 and 5: the top of the stroke
constexpr float kInnerHeight = 0.03375f;       // ring 6
constexpr float kInnerEdgeHeight = 0.028125f;  // ring 7, the edge on the slab
constexpr float kChamferDepth = 0.65f;         // in margins: how far inside the outer ring the profile turns
constexpr float kChamferBulge = 0.6f;
constexpr float kInnerLip = 0.1f;
// The rounded side: a cubic Bezier profile from (A, +h) through (B, +h), (B, -h) to (A, -h), sampled at
// these parameters for rings 0 to 3.
constexpr float kProfileSamples[4] = {0.4f, 0.3f, 0.2f, 0.1f};
constexpr int kSmoothPasses = 5;
constexpr float kOuterRelaxation = 0.2f;  // rings 0 to 4
constexpr float kInnerRelaxation = 0.1f;  // rings 5 and 6
// Keeps the weight finite when two vertices coincide: 1 / (0 + 1e-8) gives 1e8 instead of
// infinity.
constexpr float kDistanceGuard = 1e-8f;

Vec3 Subtract(const Vec3 &a, const Vec3 &b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vec3 Cross(const Vec3 &a, const Vec3 &b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

float Length(const Vec3 &v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The unit normal of a triangle, or zero for one without area.
Vec3 TriangleNormal(const Mesh &mesh, const std::array<int, 3> &t) {
    const Vec3 &a = mesh.vertices[static_cast<size_t>(t[0])];
    const Vec3 n = Cross(Subtract(mesh.vertices[static_cast<size_t>(t[1])], a),
                         Subtract(mesh.vertices[static_cast<size_t>(t[2])], a));
    const float length = Length(n);
    // The negated test also catches a NaN length, and the second one an overflow, so neither
    // reaches the vertex sums.
    if (!(length > 0.0f) || !std::isfinite(length)) {
        return {0.0f, 0.0f, 0.0f};
    }
    return {n[0] / length, n[1] / length, n[2] / length};
}

// The weights are not normalised here: unless they add up to 1, the point slides along the line to
// row 0, column 0.
ObjectToMeshImpl::PolygonPoint Mix(const ObjectToMeshImpl::PolygonPoint &a, float wa,
                                   const ObjectToMeshImpl::PolygonPoint &b, float wb) {
    return {wa * a.first + wb * b.first, wa * a.second + wb * b.second};
}

}  // namespace

// With the rings exactly m apart, a lies 0.35 m and q 0.1 m outside the inner ring, which leaves a
// flat top 0.25 m wide. Where the rings are closer than 0.75 m, a falls inside q and rings 4 and 5
// swap their order.
void ObjectToMeshImpl::CalChamferPolygon(const Polygon &inner, const Polygon &outer, Polygon &a, Polygon &b,
                                         Polygon &q) const {
    const float m = static_cast<float>(margin);
    const size_t n = std::min(inner.size(), outer.size());
    a.resize(n);
    b.resize(n);
    q.resize(n);
    for (size_t i = 0; i < n; ++i) {
        float dr = outer[i].first - inner[i].first;
        float dc = outer[i].second - inner[i].second;
        const float length = std::sqrt(dr * dr + dc * dc);
        // Paired points never coincide; if they did, the rings would keep their places there.
        dr = length > 0.0f ? dr / length : 0.0f;
        dc = length > 0.0f ? dc / length : 0.0f;
        const float inward = kChamferDepth * m;
        const float outward = kChamferDepth * m / kChamferBulge;
        a[i] = {outer[i].first - inward * dr, outer[i].second - inward * dc};
        b[i] = {a[i].first + outward * dr, a[i].second + outward * dc};
        q[i] = {inner[i].first + kInnerLip * m * dr, inner[i].second + kInnerLip * m * dc};
    }
}

// Expects the inner ring at index 0 and the outer at index 1, of equal length: rings 0 to 5 take
// the shorter length, while rings 6 and 7 copy the whole inner ring, and BuildStrokeMesh indexes
// them all with one d.
void ObjectToMeshImpl::ChamferStroke(std::vector<Polygon> &rings, std::vector<float> &heights) const {
    Polygon a;
    Polygon b;
    Polygon q;
    // A copy, because rings is cleared before the inner ring goes back in as rings 6 and 7.
    const Polygon inner = rings[0];
    CalChamferPolygon(rings[0], rings[1], a, b, q);
    rings.clear();
    heights.clear();
    for (float t : kProfileSamples) {
        const float s = 1.0f - t;
        const float b0 = s * s * s;
        const float b1 = 3.0f * s * s * t;
        const float b2 = 3.0f * s * t * t;
        const float b3 = t * t * t;
        Polygon ring(a.size());
        for (size_t i = 0; i < a.size(); ++i) {
            // In plan, both end points of the curve are a and both middle ones b, so the four
            // weights fold into two that sum to 1. At t = 0.4 b weighs 0.72, which puts ring 0
            // 0.78 m outside a, or 0.13 m beyond the outer ring.
            ring[i] = Mix(a[i], b0 + b3, b[i], b1 + b2);
        }
        rings.push_back(std::move(ring));
        // At t = 0.4 this is 0.0375 * (0.216 + 0.432 - 0.288 - 0.064) = 0.0111. The samples stay
        // below 0.5, where the height would be 0 and the front and back rings would coincide.
        heights.push_back(kTopHeight * (b0 + b1 - b2 - b3));
    }
    rings.push_back(std::move(a));
    heights.push_back(kTopHeight);
    rings.push_back(std::move(q));
    heights.push_back(kTopHeight);
    rings.push_back(inner);
    heights.push_back(kInnerHeight);
    rings.push_back(inner);
    heights.push_back(kInnerEdgeHeight);
}

void ObjectToMeshImpl::BuildStrokeMesh(Mesh &mesh, std::vector<Polygon> &stroke) {
    RK_LOGI("%{public}s enter BuildStrokeMesh.", kLogName);
    std::vector<float> heights;
    ChamferStroke(stroke, heights);
    const int d = static_cast<int>(stroke[0].size());
    // A side of a single pixel has no extent to divide by, so its coordinate collapses to 0.
    const float columnScale = meshWidth > 1 ? 1.0f / static_cast<float>(meshWidth - 1) : 0.0f;
    const float rowScale = meshHeight > 1 ? 1.0f / static_cast<float>(meshHeight - 1) : 0.0f;
    const float lastRow = static_cast<float>(meshHeight - 1);
    mesh = Mesh{};
    mesh.vertices.reserve(static_cast<size_t>(2 * kRingCount * d));
    for (float side : {1.0f, -1.0f}) {
        for (int r = 0; r < kRingCount; ++r) {
            for (const PolygonPoint &p : stroke[static_cast<size_t>(r)]) {
                // Rows count downwards and y upwards: with 101 rows, row 0 gives y = 1 and row 100
                // gives y = 0.
                mesh.vertices.push_back(
                    {p.second * columnScale, (lastRow - p.first) * rowScale, side * heights[static_cast<size_t>(r)]});
            }
        }
    }
    const int frontCount = kRingCount * d;
    // Exactly what is filled below: 2d for the outer closure, 14d for the seven bands of each side
    // and 2d for the inner wall make 32d.
    mesh.triangles.resize(static_cast<size_t>(4 * kRingCount * d));
    size_t triangleCount = 0;
    BuildChamferTriangles(mesh, triangleCount, frontCount, d);
    for (int i = 0; i < d; ++i) {
        const int k = kInnerWallRing * d + i;
        const int u = kInnerWallRing * d + (i + 1) % d;
        // The wall runs the edge from k to u against the direction the last front band gives it,
        // so both faces turn the same way.
        mesh.triangles[triangleCount++] = {k, u, frontCount + k};
        mesh.triangles[triangleCount++] = {frontCount + k, u, frontCount + u};
    }
    mesh.triangles.resize(triangleCount);
    mesh.uvs.reserve(mesh.vertices.size());
    for (const Vec3 &v : mesh.vertices) {
        // Undoes the flip of y, so row 0 gets v = 0. Taken before the relaxation, the coordinates
        // belong to the unrelaxed positions.
        mesh.uvs.push_back({v[0], 1.0f - v[1]});
    }
    CalSmoothStrokeNormal(mesh, d);
    TransformMesh(mesh);
}

// Writes 30d triangles from triangleCount on and advances it; the caller must have sized
// mesh.triangles beforehand. Indices wrap with % d, which closes each ring from its last point to
// its first.
void ObjectToMeshImpl::BuildChamferTriangles(Mesh &mesh, size_t &triangleCount, int frontCount, int d) {
    for (int i = 0; i < d; ++i) {
        const int c = (i + 1) % d;
        mesh.triangles[triangleCount++] = {i, frontCount + i, c};
        mesh.triangles[triangleCount++] = {frontCount + i, frontCount + c, c};
    }
    for (int r = 0; r < kRingCount - 1; ++r) {
        for (int i = 0; i < d; ++i) {
            const int j = r * d + i;
            const int g = r * d + (i + 1) % d;
            mesh.triangles[triangleCount++] = {j, g, j + d};
            mesh.triangles[triangleCount++] = {j + d, g, g + d};
        }
    }
    for (int r = 0; r < kRingCount - 1; ++r) {
        for (int i = 0; i < d; ++i) {
            const int j = frontCount + r * d + i;
            const int g = frontCount + r * d + (i + 1) % d;
            // The mirror image of the front band, with two corners swapped, since the back faces
            // the other way; with the front order its normals would point into the stroke's body
            // or the front's would.
            mesh.triangles[triangleCount++] = {j, j + d, g};
            mesh.triangles[triangleCount++] = {j + d, g + d, g};
        }
    }
}

// The triangles never change here, so the corner and neighbour lists are built once and serve each
// pass. Only the positions move, which is why the face normals wait until the last pass is done.
void ObjectToMeshImpl::CalSmoothStrokeNormal(Mesh &mesh, int d) {
    const size_t vertexCount = mesh.vertices.size();
    std::vector<std::vector<int>> triangles(vertexCount);
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
        for (int corner : mesh.triangles[t]) {
            triangles[static_cast<size_t>(corner)].push_back(static_cast<int>(t));
        }
    }
    // A neighbour that shares two triangles with the vertex is listed twice, and so weighs twice.
    std::vector<std::vector<int>> neighbours(vertexCount);
    for (size_t v = 0; v < vertexCount; ++v) {
        for (int t : triangles[v]) {
            for (int corner : mesh.triangles[static_cast<size_t>(t)]) {
                if (corner != static_cast<int>(v)) {
                    neighbours[v].push_back(corner);
                }
            }
        }
    }
    for (int pass = 0; pass < kSmoothPasses; ++pass) {
        SmoothStroke(mesh, d, neighbours);
    }
    std::vector<Vec3> faceNormals(mesh.triangles.size());
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
        faceNormals[t] = TriangleNormal(mesh, mesh.triangles[t]);
    }
    mesh.normals.assign(vertexCount, {0.0f, 0.0f, 0.0f});
    for (size_t v = 0; v < vertexCount; ++v) {
        // Face normals have unit length before they are added, so a sliver counts as much as a
        // large triangle.
        Vec3 sum{0.0f, 0.0f, 0.0f};
        for (int t : triangles[v]) {
            for (int k = 0; k < 3; ++k) {
                sum[static_cast<size_t>(k)] += faceNormals[static_cast<size_t>(t)][static_cast<size_t>(k)];
            }
        }
        const float length = Length(sum);
        if (length > 1e-6f) {
            mesh.normals[v] = {sum[0] / length, sum[1] / length, sum[2] / length};
            continue;
        }
        // Opposite faces cancel (a fold): the first face with an area gives the direction instead of 0 / 0.
        mesh.normals[v] = {0.0f, 0.0f, mesh.vertices[v][2] < 0.0f ? -1.0f : 1.0f};
        for (int t : triangles[v]) {
            if (Length(faceNormals[static_cast<size_t>(t)]) > 0.0f) {
                mesh.normals[v] = faceNormals[static_cast<size_t>(t)];
                break;
            }
        }
    }
}

// Both difference lists are complete before a vertex moves. Ring 0 of each side has neighbours on
// the other, so moving the front first would feed new positions into the back and break the
// symmetry.
void ObjectToMeshImpl::SmoothStroke(Mesh &mesh, int d, const std::vector<std::vector<int>> &neighbours) {
    const int frontCount = kRingCount * d;
    const int relaxedCount = kInnerWallRing * d;  // rings 0 to 6
    std::vector<Vec3> front;
    std::vector<Vec3> back;
    CalStrokeDiff(mesh, 0, relaxedCount, neighbours, front);
    CalStrokeDiff(mesh, frontCount, frontCount + relaxedCount, neighbours, back);
    for (int offset = 0; offset < relaxedCount; ++offset) {
        // A vertex covers this share of the way to its mean: if the mean stood still, five passes
        // would leave 0.8^5, about 33%, of the gap on rings 0 to 4 and 0.9^5, about 59%, on rings
        // 5 and 6.
        const float weight = offset < 5 * d ? kOuterRelaxation : kInnerRelaxation;
        Vec3 &f = mesh.vertices[static_cast<size_t>(offset)];
        Vec3 &b = mesh.vertices[static_cast<size_t>(frontCount + offset)];
        for (size_t k = 0; k < 3; ++k) {
            f[k] += weight * front[static_cast<size_t>(offset)][k];
            b[k] += weight * back[static_cast<size_t>(offset)][k];
        }
    }
}

void ObjectToMeshImpl::CalStrokeDiff(const Mesh &mesh, int first, int end,
                                     const std::vector<std::vector<int>> &neighbours, std::vector<Vec3> &diffs) {
    diffs.assign(static_cast<size_t>(end - first), {0.0f, 0.0f, 0.0f});
    for (int v = first; v < end; ++v) {
        const Vec3 &p = mesh.vertices[static_cast<size_t>(v)];
        Vec3 mean{0.0f, 0.0f, 0.0f};
        float weights = 0.0f;
        for (int n : neighbours[static_cast<size_t>(v)]) {
            const Vec3 &q = mesh.vertices[static_cast<size_t>(n)];
            // Weighting by inverse distance turns each neighbour's pull into a unit vector. On a
            // straight line, neighbours at +1 and -3 weigh 1 and 1/3 and cancel out, so uneven
            // spacing alone does not make a vertex slide.
            const float w = 1.0f / (Length(Subtract(q, p)) + kDistanceGuard);
            for (size_t k = 0; k < 3; ++k) {
                mean[k] += w * q[k];
            }
            weights += w;
        }
        // A vertex without neighbours keeps the zero difference and stays where it is.
        if (weights > 0.0f) {
            for (size_t k = 0; k < 3; ++k) {
                diffs[static_cast<size_t>(v - first)][k] = mean[k] / weights - p[k];
            }
        }
    }
}
