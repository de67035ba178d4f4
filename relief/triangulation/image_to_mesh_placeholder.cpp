// Stand-in for the contour mesher until contour triangulation lands: the relief of any non-empty
// image is its rectangle, flat at z = 0, as two triangles facing +z.
#include <algorithm>
#include <utility>

#include "relief/mesh/relief_log.h"
#include "relief/triangulation/image_to_mesh.h"

namespace kzo::mlw {
namespace {

// Builds a flat rectangle the size of the image, without looking at the pixel values. Export3dMesh
// checks the image and the settings, lays out four corners in pixel coordinates, then appends them
// centred, scaled and with y flipped. The unscaled corners stay in meshVertices_, from which
// CalculateUV works, so before an export it appends nothing. BoundsOf serves both methods.
constexpr float kMinExtent = 1e-6f;

struct Bounds {
    Vector3 low;
    Vector3 high;
};

// The list must not be empty, since the bounds start from its first point. One caller has just
// filled the list with four corners and the other returns early when it is empty.
Bounds BoundsOf(const std::vector<Vector3> &points) {
    Bounds bounds{points.front(), points.front()};
    for (const Vector3 &p : points) {
        bounds.low = {std::min(bounds.low.x, p.x), std::min(bounds.low.y, p.y), std::min(bounds.low.z, p.z)};
        bounds.high = {std::max(bounds.high.x, p.x), std::max(bounds.high.y, p.y), std::max(bounds.high.z, p.z)};
    }
    return bounds;
}

}  // namespace

ImageToMeshImpl::ImageToMeshImpl(std::vector<uint8_t> bytes, uint32_t width, uint32_t height, uint32_t channels)
    : imageData_(std::move(bytes)), width_(width), height_(height), channels_(channels) {
    const uint32_t initialStep = std::max(width, height) > 1 ? 1 : 0;
    xyStep_ = initialStep;
    zStep_ = initialStep;
}

ImageToMeshImpl::~ImageToMeshImpl() = default;

void ImageToMeshImpl::SetXYStep(uint32_t step) { xyStep_ = step; }
void ImageToMeshImpl::SetZStep(uint32_t step) { zStep_ = step; }
void ImageToMeshImpl::SetThickness(float thickness) { thickness_ = thickness; }
void ImageToMeshImpl::SetExpand(float expand2d, float expand3dFace, float expand3dSide) {
    expand2d_ = expand2d;
    expand3dFace_ = expand3dFace;
    expand3dSide_ = expand3dSide;
}
void ImageToMeshImpl::SetSmoothStep(uint32_t step) { smoothStep_ = step; }

void ImageToMeshImpl::Export3dMesh(std::vector<float> &vertices, std::vector<float> &normals,
                                   std::vector<uint32_t> &indices, float meshSize, Vector3 &modelSize) {
    if (imageData_.empty() || width_ == 0 || height_ == 0) {
        RK_LOGE("ImageToMeshImpl Export3dMesh failed with empty imageData");
        return;
    }
    if (!SettingsUsable(meshSize)) {
        return;
    }
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    // The corners are assigned, not appended, so the member holds exactly one rectangle however
    // often the export runs.
    meshVertices_ = {{0.0f, 0.0f, 0.0f}, {w, 0.0f, 0.0f}, {w, h, 0.0f}, {0.0f, h, 0.0f}};
    const Bounds bounds = BoundsOf(meshVertices_);
    const Vector3 extent{bounds.high.x - bounds.low.x, bounds.high.y - bounds.low.y, bounds.high.z - bounds.low.z};
    const Vector3 centre{(bounds.high.x + bounds.low.x) / 2, (bounds.high.y + bounds.low.y) / 2,
                         (bounds.high.z + bounds.low.z) / 2};
    const float largest = std::max({extent.x, extent.y, extent.z});
    // SettingsUsable has already refused a negative or non-finite meshSize, so a plain comparison
    // is enough. A 400 x 200 image with meshSize 100 gets the scale 0.25: x runs from -50 to 50, y
    // from 25 down to -25, and modelSize is 100 x 50 x 0.
    const float scale = meshSize <= kMinExtent || largest <= kMinExtent ? 1.0f : meshSize / largest;
    // Counts the vertices already in the caller's list, so the new indices point past them. It
    // must be read before the loop appends. With 12 floats present it is 4, and the triangles are
    // 4, 7, 6 and 4, 6, 5.
    const auto first = static_cast<uint32_t>(vertices.size() / 3);
    for (const Vector3 &p : meshVertices_) {
        vertices.insert(vertices.end(),
                        {(p.x - centre.x) * scale, -(p.y - centre.y) * scale, (p.z - centre.z) * scale});
        normals.insert(normals.end(), {0.0f, 0.0f, 1.0f});
    }
    // Corners 0..3 run clockwise in image coordinates, so counter-clockwise once y points up.
    indices.insert(indices.end(), {first, first + 3, first + 2, first, first + 2, first + 1});
    modelSize = {extent.x * scale, extent.y * scale, extent.z * scale};
}

void ImageToMeshImpl::CalculateUV(std::vector<float> &uvs) {
    if (meshVertices_.empty()) {
        return;
    }
    const Bounds bounds = BoundsOf(meshVertices_);
    const float rangeX = bounds.high.x - bounds.low.x;
    const float rangeY = bounds.high.y - bounds.low.y;
    float longest = std::max(rangeX, rangeY);
    if (longest < kMinExtent) {
        longest = 1.0f;
    }
    // Half of the unused part of the unit square goes on either side of the shorter axis. For 400
    // x 200 offsetX is 0 and offsetY is (1 - 0.5) / 2 = 0.25, so v runs from 0.25 to 0.75.
    const float offsetX = (1.0f - rangeX / longest) / 2;
    const float offsetY = (1.0f - rangeY / longest) / 2;
    for (const Vector3 &p : meshVertices_) {
        // The stored corners still have y pointing down, so v grows from the image's top row to
        // its bottom row.
        uvs.push_back((p.x - bounds.low.x) / longest + offsetX);
        uvs.push_back((p.y - bounds.low.y) / longest + offsetY);
    }
}

}  // namespace kzo::mlw
