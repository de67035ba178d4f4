// The slab carrying the picture: the triangulated outline with its holes on the front and the back, walls
// round the holes (the stroke closes the outside), its copy as the stroke's floor, and the placement of
// both meshes in model units.
#include <cmath>
#include <cstddef>

#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

// Builds a two-sided slab from the outline rings and their triangulation, and can append a copy of
// it to the stroke mesh. BuildObjectMesh lays out the vertices in 0..1 coordinates, derives
// texture coordinates from them, moves them to model units and only then filters and emits
// triangles. All steps share one layout: the front points of every ring in order, followed by the
// back points in the same order, so the back twin of point i is pointCount + i. Ring 0 is the
// outside and the later rings are holes.
constexpr float kSlabHalfThickness = 0.025f;
constexpr float kFloorInset = 0.001f;  // the floor sits this much nearer the middle than the slab faces
constexpr float kModelSpan = 0.81f;    // the outer stroke outline's longer side in model units
constexpr double kSliverShare = 1e-6;  // of the mean triangle area

}  // namespace

// Compacts indices in place, judging each triangle by its signed area in x and y. With 50
// triangles totalling -100, turn is -1 and least is 2e-6: an area of -2 counts as 2 and stays,
// while +0.5 counts as -0.5 and goes.
void ObjectToMeshImpl::DropDegenerateTriangles(const std::vector<std::array<float, 3>> &vertices,
                                               std::vector<uint32_t> &indices) {
    const size_t count = indices.size() / 3;
    if (count == 0) {
        return;
    }
    std::vector<double> areas(count, 0.0);
    double total = 0.0;
    for (size_t t = 0; t < count; ++t) {
        const std::array<float, 3> &a = vertices[indices[3 * t]];
        const std::array<float, 3> &b = vertices[indices[3 * t + 1]];
        const std::array<float, 3> &c = vertices[indices[3 * t + 2]];
        // This is twice the signed area. The total is doubled as well, so the comparison with the
        // share of the mean still holds.
        areas[t] = (static_cast<double>(b[0]) - a[0]) * (static_cast<double>(c[1]) - a[1]) -
                   (static_cast<double>(b[1]) - a[1]) * (static_cast<double>(c[0]) - a[0]);
        total += areas[t];
    }
    // The triangles all turn the way of the whole; one turning the other way is a sliver whose rounding
    // flipped it, as is one too small to matter.
    const double least = kSliverShare * std::fabs(total) / static_cast<double>(count);
    const double turn = total < 0.0 ? -1.0 : 1.0;
    size_t kept = 0;
    for (size_t t = 0; t < count; ++t) {
        if (turn * areas[t] < least) {
            continue;
        }
        for (size_t k = 0; k < 3; ++k) {
            // Writing over the input is sound because kept never runs ahead of t.
            indices[3 * kept + k] = indices[3 * t + k];
        }
        ++kept;
    }
    indices.resize(3 * kept);
}

void ObjectToMeshImpl::BuildObjectMesh(Mesh &mesh, const std::vector<Polygon> &polygons,
                                       const std::vector<uint32_t> &indices) {
    RK_LOGI("%{public}s enter BuildObjectMesh.", kLogName);
    // Dividing by size - 1 puts the last pixel at exactly 1; a mask one pixel wide or high gets
    // scale 0 in place of a division by zero.
    const float columnScale = meshWidth > 1 ? 1.0f / static_cast<float>(meshWidth - 1) : 0.0f;
    const float rowScale = meshHeight > 1 ? 1.0f / static_cast<float>(meshHeight - 1) : 0.0f;
    const float lastRow = static_cast<float>(meshHeight - 1);
    std::vector<size_t> ringSizes;
    size_t pointCount = 0;
    for (const Polygon &ring : polygons) {
        ringSizes.push_back(ring.size());
        pointCount += ring.size();
    }
    mesh = Mesh{};
    mesh.vertices.reserve(2 * pointCount);
    for (float z : {kSlabHalfThickness, -kSlabHalfThickness}) {
        for (const Polygon &ring : polygons) {
            for (const PolygonPoint &p : ring) {
                // Rows count downwards and y upwards, so row 0 lands at y = 1.
                mesh.vertices.push_back({p.second * columnScale, (lastRow - p.first) * rowScale, z});
            }
        }
    }
    // Has to run before TransformMesh, because it reads the positions as 0..1 mask coordinates.
    CalObjectTexCoord(mesh, mesh.vertices.size());
    mesh.normals.assign(pointCount, {0.0f, 0.0f, 1.0f});
    // The resize fills only the added second half, giving the back points the opposite normal.
    mesh.normals.resize(2 * pointCount, {0.0f, 0.0f, -1.0f});
    TransformMesh(mesh);
    // Judged on the positions as written: the transform's rounding can turn a sliver over.
    std::vector<uint32_t> faces = indices;
    DropDegenerateTriangles(mesh.vertices, faces);
    BuildObjectTriangles(mesh, faces, ringSizes, pointCount, faces.size());
}

void ObjectToMeshImpl::BuildObjectTriangles(Mesh &mesh, const std::vector<uint32_t> &indices,
                                            const std::vector<size_t> &ringSizes, size_t pointCount,
                                            size_t indexCount) {
    const int p = static_cast<int>(pointCount);
    mesh.triangles.reserve(2 * (indexCount / 3) + 2 * pointCount);
    for (size_t k = 0; k + 2 < indexCount; k += 3) {
        const int a = static_cast<int>(indices[k]);
        const int b = static_cast<int>(indices[k + 1]);
        const int c = static_cast<int>(indices[k + 2]);
        mesh.triangles.push_back({a, b, c});
        // The back triangle swaps two corners so that it turns the other way and faces outwards.
        mesh.triangles.push_back({p + a, p + c, p + b});
    }
    // Starts past ring 0, which gets no wall here.
    size_t first = ringSizes.empty() ? 0 : ringSizes[0];
    for (size_t r = 1; r < ringSizes.size(); ++r) {
        const size_t size = ringSizes[r];
        for (size_t i = 0; i < size; ++i) {
            const int l = static_cast<int>(first + i);
            // The modulo joins a ring's last point to its first. For a hole of 20 points starting
            // at 100, point 119 is paired with 100.
            const int n = static_cast<int>(first + (i + 1) % size);
            mesh.triangles.push_back({l, p + l, n});
            mesh.triangles.push_back({p + l, p + n, n});
        }
        first += size;
    }
}

// Appends the slab to stroke with its indices shifted past the vertices already there. The first
// pointCount slab vertices must be the front ones; indexCount only sizes the reservation.
void ObjectToMeshImpl::AddMeshAsFloor(const Mesh &slab, Mesh &stroke, size_t pointCount, size_t indexCount) {
    RK_LOGI("%{public}s enter AddMeshAsFloor.", kLogName);
    const int offset = static_cast<int>(stroke.vertices.size());
    stroke.vertices.reserve(stroke.vertices.size() + slab.vertices.size());
    for (size_t v = 0; v < slab.vertices.size(); ++v) {
        std::array<float, 3> position = slab.vertices[v];
        // Both faces move towards the middle, from 0.025 to 0.024 and from -0.025 to -0.024, so
        // the floor does not coincide with the slab.
        position[2] += v < pointCount ? -kFloorInset : kFloorInset;
        stroke.vertices.push_back(position);
    }
    stroke.triangles.reserve(stroke.triangles.size() + 2 * (indexCount / 3) + 2 * pointCount);
    for (const std::array<int, 3> &t : slab.triangles) {
        stroke.triangles.push_back({t[0] + offset, t[1] + offset, t[2] + offset});
    }
    // Uvs and normals are appended in vertex order; they match the shifted indices only if stroke
    // already held one of each per vertex.
    stroke.uvs.insert(stroke.uvs.end(), slab.uvs.begin(), slab.uvs.end());
    stroke.normals.insert(stroke.normals.end(), slab.normals.begin(), slab.normals.end());
}

void ObjectToMeshImpl::CalObjectTexCoord(Mesh &mesh, size_t count) const {
    const float w = static_cast<float>(meshWidth);
    const float h = static_cast<float>(meshHeight);
    // The texture covers the mask less two margins on each side. With width 120 and margin 10, x =
    // 20/120 maps to 0 and x = 100/120 to 1; points further out fall outside 0..1. The mask must
    // be larger than four margins, or the inner size is not positive.
    const float border = 2.0f * static_cast<float>(margin);
    const float innerWidth = w - 2.0f * border;
    const float innerHeight = h - 2.0f * border;
    mesh.uvs.resize(mesh.vertices.size());
    for (size_t v = 0; v < count && v < mesh.vertices.size(); ++v) {
        const float x = mesh.vertices[v][0];
        const float y = mesh.vertices[v][1];
        mesh.uvs[v] = {x * w / innerWidth - border / innerWidth, (1.0f - y) * h / innerHeight - border / innerHeight};
    }
}

// Centres x and y on the origin and scales them so that the mask less one margin per side has its
// longer side equal to kModelSpan; z is left alone. For a 220 by 120 mask with margin 10 that area
// is 200 by 100, so aspect is 2 and it becomes 0.81 by 0.405.
void ObjectToMeshImpl::TransformMesh(Mesh &mesh) const {
    const float w = static_cast<float>(meshWidth);
    const float h = static_cast<float>(meshHeight);
    const float m = static_cast<float>(margin);
    const float aspect = (w - 2.0f * m) / (h - 2.0f * m);
    const float e = w / (w - 2.0f * m);
    const float f = h / (h - 2.0f * m);
    for (std::array<float, 3> &v : mesh.vertices) {
        // Both branches keep the proportions; they differ in which side is given the full span,
        // the height here and the width below.
        if (aspect <= 1.0f) {
            v[0] = kModelSpan * aspect * e * (v[0] - 0.5f);
            v[1] = kModelSpan * f * (v[1] - 0.5f);
        } else {
            v[0] = kModelSpan * e * (v[0] - 0.5f);
            v[1] = f * (v[1] - 0.5f) / (aspect / kModelSpan);
        }
    }
}
