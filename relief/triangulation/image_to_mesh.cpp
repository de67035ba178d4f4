// The contour relief's entry points: the export of the built mesh, its texture coordinates and the flat
// mesh of the image's foreground.
#include "relief/triangulation/image_to_mesh.h"

#include <platform/fault_point.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <utility>

#include "relief/mesh/relief_log.h"
#include "relief/triangulation/contours_handler.h"

namespace kzo::mlw {

namespace {

// Turns image bytes into a finished relief mesh and its texture coordinates. Export3dMesh checks
// the image and the settings, then runs the stages in a fixed order: Convert2D builds the planar
// mesh with a distance per vertex, Convert3D lifts it into a slab and ExpandMesh bulges and
// smooths that slab. They hand data on through the object's fields. Up to the export the mesh
// stays in image coordinates with y pointing down; centring, scaling and the flip of y apply to
// the output lists alone. CalculateUV reads the same unscaled vertices, so it has something to
// write only after a successful export.
constexpr float kTiny = 1e-6f;
constexpr uint8_t kThreshold = 127;
constexpr uint8_t kLightCorner = 128;  // a top-left gray at or above it is a light background
// Triangle indices are held in floats, exact below 2^24.
constexpr uint64_t kMaxVertices = uint64_t{1} << 24;

}  // namespace

// Rows whose y differs by at most 1e-6 count as one row and x alone decides: (3, 2.0000005) comes
// before (5, 2). From y = 16 upwards neighbouring floats lie further apart than that, so there the
// test amounts to plain equality.
bool operator<(const Vector2 &a, const Vector2 &b) {
    if (std::fabs(a.y - b.y) > kTiny) {
        return a.y < b.y;
    }
    return a.x < b.x;
}

ImageToMeshImpl::ImageToMeshImpl(std::vector<uint8_t> bytes, uint32_t imageWidth, uint32_t imageHeight,
                                 uint32_t bytesPerPixel)
    : imageData(std::move(bytes)),
      width(imageWidth),
      height(imageHeight),
      channels(bytesPerPixel),
      maxSide(std::max(imageWidth, imageHeight)) {
    xyStep = maxSide > 1 ? 1 : 0;
    zStep = xyStep;
}

ImageToMeshImpl::~ImageToMeshImpl() = default;

void ImageToMeshImpl::SetXYStep(uint32_t step) { xyStep = step; }
void ImageToMeshImpl::SetZStep(uint32_t step) { zStep = step; }
void ImageToMeshImpl::SetThickness(float value) { thickness = value; }
void ImageToMeshImpl::SetExpand(float value2d, float valueFace, float valueSide) {
    expand2d = value2d;
    expand3dFace = valueFace;
    expand3dSide = valueSide;
}
void ImageToMeshImpl::SetSmoothStep(uint32_t step) { smoothStep = step; }

// With maxSide 5 a step of 4 becomes min(4, 2) = 2. With maxSide 1 the half is 0, and the outer
// max brings the result back to 1.
uint32_t ImageToMeshImpl::ReviseStep(uint32_t step) const {
    // A step of 0 would loop or divide by zero; an image of one pixel's side still steps by 1.
    return std::max<uint32_t>(1, std::min<uint32_t>(std::max<uint32_t>(step, 1), maxSide / 2));
}

std::vector<uint32_t> ImageToMeshImpl::ComponentOrder() const {
    std::vector<uint32_t> order;
    order.reserve(components.size());
    for (const auto &entry : components) {
        order.push_back(entry.first);
    }
    // The map's iteration order is unspecified, and wall vertices are numbered in the order of
    // this walk, so sorting keeps the numbering repeatable.
    std::sort(order.begin(), order.end());
    return order;
}

void ImageToMeshImpl::Export3dMesh(std::vector<float> &outVertices, std::vector<float> &outNormals,
                                   std::vector<uint32_t> &outIndices, float meshSize, Vector3 &modelSize) {
    if (imageData.empty()) {
        RK_LOGE("%{public}s Export3dMesh failed with empty imageData", "ImageToMeshImpl");
        return;
    }
    // The product is taken in 64 bits before the comparison. Later stages index by width and
    // height without further checks, and Convert2D reads gray[0], so neither side may be 0.
    if (width == 0 || height == 0 || imageData.size() != uint64_t{width} * height * channels) {
        RK_LOGE("ImageToMeshImpl Export3dMesh failed with %{public}lu bytes for %{public}u x %{public}u x %{public}u",
                static_cast<unsigned long>(imageData.size()), width, height, channels);
        return;
    }
    // The short circuit matters: Convert3D reads the planar mesh that Convert2D leaves, and
    // nothing has been appended to the outputs when any of the three says no.
    if (!SettingsUsable(meshSize) || !Convert2D() || !Convert3D()) {
        return;
    }
    ExpandMesh();
    // An image without foreground ends here, with the outputs untouched.
    if (vertices.empty()) {
        return;
    }
    Vector3 low;
    Vector3 high;
    GetAABB(vertices, low, high);
    const float ex = std::fabs(high.x - low.x);
    const float ey = std::fabs(high.y - low.y);
    const float ez = std::fabs(high.z - low.z);
    const float largest = std::max({ex, ey, ez});
    // Extents of 200 x 100 x 20 with meshSize 50 give a scale of 0.25 and a modelSize of 50 x 25 x
    // 5. A meshSize of 0 keeps pixel units.
    const float scale = std::fabs(meshSize) > kTiny && largest > kTiny ? meshSize / largest : 1.0f;
    modelSize = {ex * scale, ey * scale, ez * scale};
    const Vector3 centre{low.x + 0.5f * (high.x - low.x), low.y + 0.5f * (high.y - low.y),
                         low.z + 0.5f * (high.z - low.z)};
    outVertices.reserve(outVertices.size() + 3 * vertices.size());
    for (const Vector3 &v : vertices) {
        outVertices.insert(outVertices.end(),
                           {scale * (v.x - centre.x), -scale * (v.y - centre.y), scale * (v.z - centre.z)});
    }
    // A vertex no triangle uses keeps a zero normal, which a glTF normal may not be: it takes the face
    // normal of the first triangle using it, or (0, 0, 1) in the written frame.
    std::vector<Vector3> faceOf(vertices.size(), Vector3{});
    std::vector<uint8_t> hasFace(vertices.size(), 0);
    for (const Vector3 &t : triangles) {
        const uint32_t corners[3] = {static_cast<uint32_t>(t.x), static_cast<uint32_t>(t.y),
                                     static_cast<uint32_t>(t.z)};
        const Vector3 &a = vertices[corners[0]];
        const Vector3 &b = vertices[corners[1]];
        const Vector3 &c = vertices[corners[2]];
        const Vector3 u{b.x - a.x, b.y - a.y, b.z - a.z};
        const Vector3 w{c.x - a.x, c.y - a.y, c.z - a.z};
        Vector3 n{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A triangle with almost no area has no usable direction; dividing by its length would
        // give huge or undefined values.
        if (length < kTiny) {
            continue;
        }
        n = {n.x / length, n.y / length, n.z / length};
        for (uint32_t corner : corners) {
            if (hasFace[corner] == 0) {
                hasFace[corner] = 1;
                faceOf[corner] = n;
            }
        }
    }
    outNormals.reserve(outNormals.size() + 3 * normals.size());
    for (size_t i = 0; i < normals.size(); ++i) {
        const Vector3 &n = normals[i];
        if (std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z) >= kTiny) {
            // Negating y mirrors the mesh while the index order stays, so each written triangle
            // faces the mirrored normal reversed: (x, y, z) becomes (-x, y, -z). For example,
            // edges (1, 0, 0) and (0, 1, 0) have the normal (0, 0, 1); after the flip the second
            // edge is (0, -1, 0) and the normal (0, 0, -1).
            outNormals.insert(outNormals.end(), {-n.x, n.y, -n.z});
        } else if (hasFace[i] != 0) {
            // The face normal was computed in image coordinates too, so it takes the same sign
            // change.
            outNormals.insert(outNormals.end(), {-faceOf[i].x, faceOf[i].y, -faceOf[i].z});
        } else {
            outNormals.insert(outNormals.end(), {0.0f, 0.0f, 1.0f});
        }
    }
    outIndices.reserve(outIndices.size() + 3 * triangles.size());
    for (const Vector3 &t : triangles) {
        outIndices.insert(outIndices.end(),
                          {static_cast<uint32_t>(t.x), static_cast<uint32_t>(t.y), static_cast<uint32_t>(t.z)});
    }
}

void ImageToMeshImpl::CalculateUV(std::vector<float> &uvs) {
    if (vertices.empty()) {
        return;
    }
    float minX = std::numeric_limits<float>::infinity();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    for (const Vector3 &v : vertices) {
        minX = std::min(minX, v.x);
        minY = std::min(minY, v.y);
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
    }
    float rx = maxX - minX;
    float ry = maxY - minY;
    // A flat range is replaced by 1 so that the divisions below stay defined.
    rx = std::fabs(rx) < kTiny ? 1.0f : rx;
    ry = std::fabs(ry) < kTiny ? 1.0f : ry;
    uvs.reserve(uvs.size() + 2 * vertices.size());
    for (const Vector3 &v : vertices) {
        // Both axes are divided by the longer range, which keeps the image's proportions. With
        // ranges 200 and 100, u runs from 0 to 1 and v from -50 / 200 + 0.5 = 0.25 to 0.75. Equal
        // ranges take the second branch, where both run from 0 to 1.
        if (rx > ry) {
            uvs.insert(uvs.end(), {(v.x - minX) / rx, (v.y - minY - ry / 2.0f) / rx + 0.5f});
        } else {
            uvs.insert(uvs.end(), {(v.x - minX - rx / 2.0f) / ry + 0.5f, (v.y - minY) / ry});
        }
    }
}

bool ImageToMeshImpl::Convert2D() {
    if (converted) {
        return true;
    }
    converted = true;
    if (platform::ShouldFail("alloc")) {
        throw std::bad_alloc();
    }
    std::vector<uint8_t> gray(size_t{width} * height, 0);
    std::vector<uint8_t> binary(size_t{width} * height, 0);
    ContoursHandler handler;
    handler.ConvertGrayImage(imageData, gray, width, height, channels);
    // The top-left pixel's class is the background: dark on light and light on dark both become 255.
    handler.Threshold(gray, binary, width, height, kThreshold, gray[0] >= kLightCorner);
    // Dilation comes before the contours and the distances, so both describe the same foreground.
    handler.DilateImage(binary, width, height, expand2d);
    std::vector<std::vector<Vector2>> contours;
    std::vector<Hierarchy> hierarchy;
    handler.FindContours(binary, width, height, contours, hierarchy);
    const std::vector<float> sdf = handler.ComputeSDF(binary, width, height);

    const uint32_t step = ReviseStep(xyStep);
    // Samples must lie further inside than half a step plus one pixel, which keeps them clear of
    // the outline's own vertices: more than 1.5 for step 1, more than 3 for step 4.
    const float inside = static_cast<float>(step) * 0.5f + 1.0f;
    uint64_t samples = 0;
    // Counting first lets an oversized mesh be refused before any point is stored. The 64-bit
    // counters keep y * width and the last increment from wrapping.
    for (uint64_t y = 0; y < height; y += step) {
        for (uint64_t x = 0; x < width; x += step) {
            samples += sdf[y * width + x] > inside ? 1 : 0;
        }
    }
    // Each planar vertex is on both caps: 2N vertices at least.
    if (2 * samples >= kMaxVertices) {
        RK_LOGE(
            "ImageToMeshImpl Convert2D refused %{public}lu interior samples: the slab would hold 2^24 vertices "
            "or more.",
            static_cast<unsigned long>(samples));
        return false;
    }
    std::vector<float> sampleDistances;
    sampleDistances.reserve(samples);
    for (uint64_t y = 0; y < height; y += step) {
        for (uint64_t x = 0; x < width; x += step) {
            const float distance = sdf[y * width + x];
            if (!(distance > inside)) {
                continue;
            }
            const uint32_t index = FindPoint(static_cast<float>(x), static_cast<float>(y));
            // Distances run parallel to the planar vertices: one is stored only when the returned
            // index is the next free one, so a sample merged into an earlier point adds nothing.
            if (index == sampleDistances.size()) {
                sampleDistances.push_back(distance);
            }
        }
    }
    Triangulation2D(contours);
    SimplifyContours();
    // The samples were added before the contours, so their distances fill the front of the list.
    // The vertices after them keep 0, which gives them no bulge in Convert3D.
    planarDistances.assign(planarVertices.size(), 0.0f);
    std::copy(sampleDistances.begin(), sampleDistances.end(), planarDistances.begin());
    RefreshContours();
    return true;
}

}  // namespace kzo::mlw
