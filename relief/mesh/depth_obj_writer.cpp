// OBJ files of the depth relief and of the six boxes that frame it.
#include <algorithm>
#include <string>

#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief/mesh/output_file.h"
#include "relief/mesh/relief_log.h"

namespace {

using Vec3f = DepthToMeshImpl::Vec3f;

// The frame: near plate 4.6 and far plate 11.4 in front of the camera, walls inset by 0.035,
// plates 0.6 thick, every box grown by half about its quads' centres.
constexpr float kNearDistance = 4.6f;
constexpr float kFarDistance = 11.4f;
constexpr float kInset = 0.035f;
constexpr float kThickness = 0.6f;
constexpr float kBoxScale = 1.5f;

// Two triangles for each of the six sides, with corner numbers counted from 1 as OBJ wants them,
// so they are written without adding 1. The table relies on MakeBox's order, where corner i + 4 is
// corner i moved: side 1, 2, 6, 5 joins an edge of the given quad to its moved twin.
constexpr int kBoxFaces[12][3] = {{1, 2, 3}, {1, 3, 4}, {1, 4, 8}, {1, 8, 5}, {1, 5, 6}, {1, 6, 2},
                                  {2, 6, 7}, {2, 7, 3}, {3, 7, 8}, {3, 8, 4}, {5, 7, 6}, {5, 8, 7}};

void WriteVertexLine(std::ofstream &stream, const Vec3f &p) {
    stream << "v " << p.x << ' ' << p.y << ' ' << p.z << std::endl;
}

// Corners 1 to 4 as given, corners 5 to 8 the same points moved by `offset`.
std::array<Vec3f, 8> MakeBox(const std::array<Vec3f, 4> &quad, const Vec3f &offset) {
    std::array<Vec3f, 8> corners;
    for (size_t i = 0; i < quad.size(); ++i) {
        corners[i] = quad[i];
        corners[i + 4] = {quad[i].x + offset.x, quad[i].y + offset.y, quad[i].z + offset.z};
    }
    return corners;
}

}  // namespace

// The mesh is checked before the file is opened, so an empty or non-finite mesh fails without
// touching the disk. The boxes follow only once the mesh file is closed; if they fail, the mesh
// file stays.
bool DepthToMeshImpl::SaveMesh2Obj(const std::string &dir, const std::string &name) {
    RK_LOGI("%{public}s enter SaveMesh2Obj.", kLogName);
    if (vertices.empty() || triangles.empty()) {
        RK_LOGE("%{public}s no mesh.", kLogName);
        return false;
    }
    const bool finite =
        std::all_of(vertices.begin(), vertices.end(), [](const Vertex &vertex) { return vertex.position.IsFinite(); });
    if (!finite) {
        RK_LOGE("%{public}s the mesh holds a value that is not finite!", kLogName);
        return false;
    }
    const std::string path = dir + name + "_mesh.obj";
    OutputFile stream;
    if (!OpenOutputFile(stream, path)) {
        RK_LOGE("%{public}s open the file of the mesh failed!", kLogName);
        return false;
    }
    for (const Vertex &vertex : vertices) {
        WriteVertexLine(stream, vertex.position);
    }
    for (const Triangle &triangle : triangles) {
        // Vertex ids count from 0 and OBJ from 1: ids 0, 1, 2 are written as "f 1 2 3".
        stream << "f " << triangle.vertexIds[0] + 1 << ' ' << triangle.vertexIds[1] + 1 << ' '
               << triangle.vertexIds[2] + 1 << std::endl;
    }
    // The single writes above are not checked one by one; a failure is reported here.
    if (!CloseOutputFile(stream)) {
        RK_LOGE("%{public}s write the file of the mesh failed!", kLogName);
        return false;
    }
    return SaveBox2Obj(dir, name);
}

// Sizes the frame by similar triangles from the camera: a half size at the model's distance, times
// d / distance, is the half size at distance d. With cameraPos 8, modelPos 0 and a model 4 by 4,
// the far half width e is 2 × 11.4 / 8 = 2.85 at z = g = -3.4, and the near one c is 2 × 4.6 / 8 =
// 1.15 at z = n = 3.4.
bool DepthToMeshImpl::SaveBox2Obj(const std::string &dir, const std::string &name) {
    const float distance = cameraPos - modelPos;
    const float halfWidth = modelWidth / 2.0f;
    const float halfHeight = modelHeight / 2.0f;
    const float farScale = kFarDistance / distance;
    const float e = halfWidth * farScale;
    const float f = halfHeight * farScale;
    const float g = cameraPos - kFarDistance;
    const float nearScale = kNearDistance / distance;
    const float c = halfWidth * nearScale;
    const float h = halfHeight * nearScale;
    const float n = cameraPos - kNearDistance;
    const float c1 = c - kInset;
    const float e1 = e - kInset;
    const float h1 = h - kInset;
    const float f1 = f - kInset;
    // Heights of the far edges of the upper and lower walls, mixed from the inset far and near
    // half heights. In the example above f1 = 2.815 and h1 = 1.115, so top is 2.645 and bottom
    // 1.625: both walls open less towards the back than the view does.
    const auto top = static_cast<float>(0.9 * f1 + 0.1 * h1);
    const auto bottom = static_cast<float>(0.3 * f1 + 0.7 * h1);

    // The same quad as the given side of box 1, but passed on here without the growth that
    // SaveBoxPlane2Obj applies.
    const std::array<Vec3f, 4> backPlane = {{{e, f, g}, {-e, f, g}, {-e, -f, g}, {e, -f, g}}};
    if (!SaveBackPlane2Gltf(dir, name, backPlane)) {
        return false;
    }
    // The order sets the file numbers: 0 near plate, 1 far plate, 2 and 3 the walls at +x and -x,
    // 4 upper, 5 lower. Each quad is wound so that its normal points against its offset, into the
    // frame; kBoxFaces then turns all sides of the box outwards. Reversing a quad or the sign of
    // an offset alone would turn its box inside out.
    const std::array<std::array<Vec3f, 8>, 6> boxes = {
        MakeBox({{{c, h, n}, {c, -h, n}, {-c, -h, n}, {-c, h, n}}}, {0.0f, 0.0f, kThickness}),
        MakeBox({{{e, f, g}, {-e, f, g}, {-e, -f, g}, {e, -f, g}}}, {0.0f, 0.0f, -kThickness}),
        MakeBox({{{c1, h, n}, {e1, f, g}, {e1, -f, g}, {c1, -h, n}}}, {kThickness, 0.0f, 0.0f}),
        MakeBox({{{-c1, h, n}, {-c1, -h, n}, {-e1, -f, g}, {-e1, f, g}}}, {-kThickness, 0.0f, 0.0f}),
        MakeBox({{{c, h1, n}, {-c, h1, n}, {-e, top, g}, {e, top, g}}}, {0.0f, kThickness, 0.0f}),
        MakeBox({{{c, -h1, n}, {e, -bottom, g}, {-e, -bottom, g}, {-c, -h1, n}}}, {0.0f, -kThickness, 0.0f}),
    };
    for (size_t i = 0; i < boxes.size(); ++i) {
        // The first box that fails ends the loop; the files written before it stay.
        if (!SaveBoxPlane2Obj(dir + name + "_box" + std::to_string(i) + ".obj", boxes[i])) {
            return false;
        }
    }
    return true;
}

bool DepthToMeshImpl::SaveBoxPlane2Obj(const std::string &path, std::array<Vec3f, 8> corners) {
    // Works on the by-value copy, so the caller's corners keep their size. The growth comes before
    // the check because it can itself push a large value beyond float.
    ScalePoints(corners, kBoxScale);
    if (!std::all_of(corners.begin(), corners.end(), [](const Vec3f &corner) { return corner.IsFinite(); })) {
        RK_LOGE("%{public}s the box holds a value that is not finite!", kLogName);
        return false;
    }
    OutputFile stream;
    if (!OpenOutputFile(stream, path)) {
        RK_LOGE("%{public}s open the file of the box failed!", kLogName);
        return false;
    }
    for (const Vec3f &corner : corners) {
        WriteVertexLine(stream, corner);
    }
    for (const auto &face : kBoxFaces) {
        stream << "f " << face[0] << ' ' << face[1] << ' ' << face[2] << std::endl;
    }
    if (!CloseOutputFile(stream)) {
        RK_LOGE("%{public}s write the file of the box failed!", kLogName);
        return false;
    }
    return true;
}

// Corners 1 to 4 and 5 to 8 grow about their own centres, so a box gets wider but not thicker. On
// the near plate of the example, x = ±1.15 becomes ±1.725, while the two quads stay at z = 3.4 and
// 4.0, still 0.6 apart.
void DepthToMeshImpl::ScalePoints(std::array<Vec3f, 8> &corners, float factor) {
    for (size_t first : {size_t{0}, size_t{4}}) {
        Vec3f centre;
        for (size_t i = first; i < first + 4; ++i) {
            centre.x += corners[i].x;
            centre.y += corners[i].y;
            centre.z += corners[i].z;
        }
        // The centre must be complete before the second loop starts to overwrite the corners it is
        // taken from.
        centre = {centre.x / 4.0f, centre.y / 4.0f, centre.z / 4.0f};
        for (size_t i = first; i < first + 4; ++i) {
            Vec3f &p = corners[i];
            p = {centre.x + (p.x - centre.x) * factor, centre.y + (p.y - centre.y) * factor,
                 centre.z + (p.z - centre.z) * factor};
        }
    }
}
