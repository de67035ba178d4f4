// The object model from a cut-out: outline and holes, stroke rings, stroke and slab meshes, model size and
// texture, each stage timed.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <limits>

#include "relief/mesh/earcut.h"
#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

constexpr int kSizeTurns = 9;  // 0, 9, ... 72 degrees
// Radians. The turns stay below 90 degrees because a quarter turn merely swaps width and height.
constexpr float kSizeTurnStep = 0.15707964f;
constexpr float kSizeAllowance = 0.0648f;  // added to both sides: the stroke round the slab outline
constexpr float kModelDepth = 0.075f;
constexpr float kHoleWidening = 0.012f;  // of the texture's shorter side, round each hole's box

using Clock = std::chrono::steady_clock;

// The steady clock does not jump when the system time is set, so the difference is never negative.
int MillisecondsSince(Clock::time_point start) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

}  // namespace

ObjectToMeshImpl::ObjectToMeshImpl() { RK_LOGI("%{public}s constructor.", kLogName); }

ObjectToMeshImpl::~ObjectToMeshImpl() { RK_LOGI("%{public}s destructor.", kLogName); }

// The stages depend on each other through members: SetPixelMap must come first, as it sets the
// mask, `margin` and the texture that the rest work on. Outline and stroke rings are then found
// and aligned, the meshes built from them, the size measured on the finished slab and the texture
// processed last. Any failure returns false and may leave members half filled, so nothing should
// be saved after it.
bool ObjectToMeshImpl::GenerateMesh(OH_PixelmapNative *pixelMap, uint32_t width, uint32_t height, uint32_t stride) {
    RK_LOGI("%{public}s enter GenerateMesh.", kLogName);
    Clock::time_point start = Clock::now();
    const bool set = SetPixelMap(pixelMap, width, height, stride);
    RK_LOGI("%{public}s SetPixelMap cost: %{public}d ms.", kLogName, MillisecondsSince(start));
    if (!set) {
        RK_LOGE("%{public}s the foreground image does not contain an object.", kLogName);
        return false;
    }
    start = Clock::now();
    // Ring 0 is the outline and any further rings are holes, which is also how earcut reads the
    // list.
    std::vector<Polygon> polygons(1);
    if (!GetObjectPolygon(polygons)) {
        RK_LOGE("%{public}s GetObjectPolygon fail!", kLogName);
        return false;
    }
    std::vector<Polygon> stroke;
    if (!GetStrokePolygon(stroke, margin)) {
        RK_LOGE("%{public}s GetStrokePolygon fail!", kLogName);
        return false;
    }
    if (!AlignPolygons(stroke, margin)) {
        RK_LOGE("%{public}s AlignPolygons fail!", kLogName);
        return false;
    }
    BuildStrokeMesh(strokeMesh, stroke);
    // The slab outline is the stroke's innermost ring: the two meshes meet at the same points.
    polygons[0] = stroke.back();
    // The indices number the points of all rings in sequence, ring after ring. BuildObjectMesh
    // must therefore get the same `polygons`, with the outline already replaced.
    const std::vector<uint32_t> indices = relief::earcut<uint32_t>(polygons);
    // A degenerate outline, such as one with fewer than three points, yields no triangles;
    // stopping here avoids a model without a slab.
    if (indices.empty()) {
        RK_LOGE("%{public}s the object outline gives no triangle!", kLogName);
        return false;
    }
    BuildObjectMesh(objectMesh, polygons, indices);
    // Counted after the outline was exchanged, so the number matches the rings the indices refer
    // to.
    size_t pointCount = 0;
    for (const Polygon &ring : polygons) {
        pointCount += ring.size();
    }
    AddMeshAsFloor(objectMesh, strokeMesh, pointCount, indices.size());
    RK_LOGI("%{public}s BuildMesh cost: %{public}d ms.", kLogName, MillisecondsSince(start));
    // Passing the outline's point count limits the measurement to the first vertices of the slab.
    // Holes lie inside the outline and could not widen the box.
    CalObjectMeshOBB(objectMesh, polygons[0].size());
    start = Clock::now();
    ProcessTexture(polygons);
    RK_LOGI("%{public}s ProcessTexture cost: %{public}d ms.", kLogName, MillisecondsSince(start));
    return true;
}

// Turns the first `count` vertices in the XY plane and keeps the box of smallest area. A unit
// square standing on its corner measures about 1.414 x 1.414 unturned, area 2; turn 5, 45 degrees,
// finds 1 x 1, and the allowance makes it 1.0648 x 1.0648.
void ObjectToMeshImpl::CalObjectMeshOBB(const Mesh &mesh, size_t count) {
    const size_t n = std::min(count, mesh.vertices.size());
    float bestWidth = 0.0f;
    float bestHeight = 0.0f;
    float bestArea = std::numeric_limits<float>::max();
    for (int j = 0; j < kSizeTurns; ++j) {
        const float angle = static_cast<float>(j) * kSizeTurnStep;
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        float minX = std::numeric_limits<float>::max();
        float minY = std::numeric_limits<float>::max();
        float maxX = std::numeric_limits<float>::lowest();
        float maxY = std::numeric_limits<float>::lowest();
        for (size_t v = 0; v < n; ++v) {
            const float x = mesh.vertices[v][0];
            const float y = mesh.vertices[v][1];
            const float rx = x * c - y * s;
            const float ry = x * s + y * c;
            minX = std::min(minX, rx);
            maxX = std::max(maxX, rx);
            minY = std::min(minY, ry);
            maxY = std::max(maxY, ry);
        }
        // Without vertices the extremes are still at their starting values and their difference
        // would overflow; zero leaves just the allowance as the size.
        const float w = n > 0 ? maxX - minX : 0.0f;
        const float h = n > 0 ? maxY - minY : 0.0f;
        // The strict comparison lets the earliest turn win a tie, so an object that fits equally
        // well upright is measured upright.
        if (w * h < bestArea) {
            bestArea = w * h;
            bestWidth = w;
            bestHeight = h;
        }
    }
    bestWidth += kSizeAllowance;
    bestHeight += kSizeAllowance;
    // The longer side comes first, whichever axis it lies on: 0.8 x 1.2 is stored as 1.2648 and
    // 0.8648.
    modelSize = {std::max(bestWidth, bestHeight), std::min(bestWidth, bestHeight)};
    modelZSize = kModelDepth;
}

// With holes, a second image is made from the texture with the last argument true, and a block of
// it is pasted over the box of each hole. `wide` has to be computed before the first paste,
// because pasting changes the texture it is made from.
void ObjectToMeshImpl::ProcessTexture(const std::vector<Polygon> &polygons) {
    RK_LOGI("%{public}s enter ProcessTexture.", kLogName);
    if (polygons.size() <= 1) {
        imageProcessor.ProcessForeground(texture.data(), texture.data(), textureWidth, textureHeight, false);
        return;
    }
    std::vector<uint8_t> wide(texture.size(), 0);
    imageProcessor.ProcessForeground(texture.data(), wide.data(), textureWidth, textureHeight, true);
    // Ring points are (row, column) in the mask, where the picture starts 2 x margin in and loses
    // 4 x margin per side. A 150 x 150 texture has margin 12 and 348 mask rows, so the scale is
    // 150 / 300 = 0.5. A hole from row 124 to 164 maps to 50 to 70; widened by 1.8, rows 48 up to
    // but not including 72 are pasted.
    const float border = 2.0f * static_cast<float>(margin);
    const float rowScale = static_cast<float>(textureHeight) / static_cast<float>(meshHeight - 4 * margin);
    const float columnScale = static_cast<float>(textureWidth) / static_cast<float>(meshWidth - 4 * margin);
    const float widening = kHoleWidening * static_cast<float>(std::min(textureWidth, textureHeight));
    for (size_t r = 1; r < polygons.size(); ++r) {
        // An empty ring would leave the extremes below at their starting values, which are no
        // usable box.
        if (polygons[r].empty()) {
            continue;
        }
        float minRow = std::numeric_limits<float>::max();
        float minColumn = std::numeric_limits<float>::max();
        float maxRow = std::numeric_limits<float>::lowest();
        float maxColumn = std::numeric_limits<float>::lowest();
        for (const PolygonPoint &p : polygons[r]) {
            minRow = std::min(minRow, p.first);
            maxRow = std::max(maxRow, p.first);
            minColumn = std::min(minColumn, p.second);
            maxColumn = std::max(maxColumn, p.second);
        }
        // Clamping at 0 also makes the later cast to int round down, as truncation does for values
        // that are not negative.
        const float firstRow = std::max((minRow - border) * rowScale - widening, 0.0f);
        const float firstColumn = std::max((minColumn - border) * columnScale - widening, 0.0f);
        const float endRow = std::min((maxRow - border) * rowScale + widening, static_cast<float>(textureHeight));
        const float endColumn =
            std::min((maxColumn - border) * columnScale + widening, static_cast<float>(textureWidth));
        // The block takes every texture pixel the widened box touches.
        PasteHoleRegion(texture.data(), wide.data(), {static_cast<int>(firstRow), static_cast<int>(firstColumn)},
                        {static_cast<int>(std::ceil(endRow)), static_cast<int>(std::ceil(endColumn))});
    }
}

// Meaningful only after GenerateMesh has succeeded, since CalObjectMeshOBB sets these values.
// xSize is the longer side, not the extent along the image's columns.
void ObjectToMeshImpl::GetObjectSize(float &xSize, float &ySize, float &zSize) const {
    xSize = modelSize[0];
    ySize = modelSize[1];
    zSize = modelZSize;
}
