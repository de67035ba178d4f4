/*
 * Gives the region layers and the mesh their allocate, move and release rules, and turns an image
 * box into the coefficients of a pixel-to-ray mapping. A layer gets its nodes, and a mesh its
 * geometry arrays, through Create, which refuses while the object still holds them. Handing over
 * passes the buffers on and leaves the source without them, so each buffer keeps one owner. The
 * ray coefficients depend on the field of view in a shared atomic, which is read anew for each
 * box.
 */
#include "dollyrig/core/mesh_types.h"

#include <cmath>

#include "dollyrig/core/dollyrig_log.h"
#include "platform/fault_point.h"

namespace OHOS::Media::Camera {

std::atomic<float> g_cameraFovDegrees{kDefaultCameraFovDegrees};

bool AllocationRefused() noexcept { return platform::ShouldFail(kAllocFaultPoint); }

// The box is half-open: an empty one gives 2, while a layer that already has nodes or a failed
// allocation gives 4. Nodes are stored relative to the box but carry absolute positions: with top
// 10 and bottom 13 there are 3 rows, and the node in row 2 has y = 12.
uint32_t RegionGrowLayer::Create(uint16_t top, uint16_t left, uint16_t bottom, uint16_t right) {
    if (bottom <= top || right <= left) {
        return 2;
    }
    if (nodes.data != nullptr) {
        return 4;
    }
    const uint16_t height = static_cast<uint16_t>(bottom - top);
    const uint16_t width = static_cast<uint16_t>(right - left);
    if (!nodes.Create(height, width, 1)) {
        return 4;
    }
    for (uint32_t r = 0; r < height; ++r) {
        for (uint32_t c = 0; c < width; ++c) {
            RegionGrowNode &node = nodes.At(r, c);
            node = RegionGrowNode{};
            node.y = static_cast<uint16_t>(top + r);
            node.x = static_cast<uint16_t>(left + c);
        }
    }
    box = BoxRect{top, left, bottom, right};
    boxHeight = height;
    boxWidth = width;
    return 0;
}

uint32_t RegionGrowLayer::MoveTo(RegionGrowLayer &target) {
    // The target must hold no buffers at all; otherwise nothing is moved and this layer stays as
    // it was.
    if (target.nodes.data != nullptr || target.rgb.data != nullptr || target.depth.data != nullptr) {
        return 4;
    }
    target.box = box;
    target.depth = static_cast<PartialMatrix<float> &&>(depth);
    target.rgb = static_cast<PartialMatrix<unsigned char> &&>(rgb);
    target.meshBox = meshBox;
    target.vertexCount = vertexCount;
    target.nodes = static_cast<Matrix<RegionGrowNode> &&>(nodes);
    target.boxHeight = boxHeight;
    target.boxWidth = boxWidth;
    box = BoxRect{};
    meshBox = BoxRect{};
    vertexCount = 0;
    boxHeight = boxWidth = 0;
    return 0;
}

bool IntrinsicsCreator::GenIntrinsicsInv(BoxRect &box, IntrinsicsInv &inv) const {
    if (box.bottom <= box.top || box.right <= box.left || box.bottom > srcRows || box.right > srcCols) {
        DR_LOGE(
            "ReprojectClone GenIntrinsicsInv failure, minX:%{public}d, maxX:%{public}d, minY:%{public}d, "
            "maxY:%{public}d, w:%{public}d, h:%{public}d",
            box.left, box.right, box.top, box.bottom, srcCols, srcRows);
        return false;
    }
    const float rows = srcRows;
    const float cols = srcCols;
    // Box edges are scaled to the depth grid and shifted by half a pixel, so that whole numbers
    // fall on pixel centres. With 100 source rows and 50 depth rows, the edges 0 and 100 become
    // -0.5 and 49.5.
    const float y0 = std::fma(box.top / rows, static_cast<float>(depthRows), -0.5f);
    const float y1 = std::fma(box.bottom / rows, static_cast<float>(depthRows), -0.5f);
    const float x0 = std::fma(box.left / cols, static_cast<float>(depthCols), -0.5f);
    const float x1 = std::fma(box.right / cols, static_cast<float>(depthCols), -0.5f);
    const float q = static_cast<float>(box.bottom - box.top) / static_cast<float>(box.right - box.left);
    const float fov = g_cameraFovDegrees.load();
    float vertical;
    float horizontal;
    if (q <= 1) {
        vertical = 2 * std::atan(q / 2) * 57.29578f;
        horizontal = fov;
    } else {
        vertical = fov;
        horizontal = 2 * std::atan(1 / (2 * q)) * 57.29578f;
    }
    const float tY = std::tan(vertical * 0.017453292f / 2);
    const float tX = std::tan(horizontal * 0.017453292f / 2);
    // Each pair of coefficients is a line through two points: inv.a * y + inv.b gives -tY at y0
    // and tY at y1, and x works the same way.
    inv.a = 2 * tY / (y1 - y0);
    inv.b = tY - y1 * inv.a;
    inv.c = 2 * tX / (x1 - x0);
    inv.d = tX - x1 * inv.c;
    return true;
}

// Assignment frees the current buffers first, so the pointers must already be null here from their
// in-class initialisers.
Mesh::Mesh(Mesh &&other) noexcept { *this = static_cast<Mesh &&>(other); }

Mesh &Mesh::operator=(Mesh &&other) noexcept {
    // Without this check Free() would delete the very arrays that are about to be taken over.
    if (this == &other) {
        return *this;
    }
    Free();
    texture = other.texture;
    vertices = other.vertices;
    texCoords = other.texCoords;
    triangles = other.triangles;
    vertexCapacity = other.vertexCapacity;
    triangleCapacity = other.triangleCapacity;
    vertexFloats = other.vertexFloats;
    texCoordFloats = other.texCoordFloats;
    indexCount = other.indexCount;
    zNear = other.zNear;
    creator = other.creator;
    inv = other.inv;
    other.texture = TextureImg{};
    other.vertices = other.texCoords = nullptr;
    other.triangles = nullptr;
    other.vertexCapacity = other.triangleCapacity = 0;
    other.vertexFloats = other.texCoordFloats = other.indexCount = 0;
    return *this;
}

Mesh::~Mesh() { Free(); }

// Can be called repeatedly, since the pointers are nulled and delete[] ignores null. zNear,
// creator and inv keep their values.
void Mesh::Free() noexcept {
    delete[] texture.data;
    texture = TextureImg{};
    delete[] vertices;
    delete[] texCoords;
    delete[] triangles;
    vertices = texCoords = nullptr;
    triangles = nullptr;
    vertexCapacity = triangleCapacity = 0;
    vertexFloats = texCoordFloats = indexCount = 0;
}

bool Mesh::Create(uint32_t vertexCount, uint32_t triangleCount) {
    if (vertices != nullptr || texCoords != nullptr || triangles != nullptr || vertexCount == 0 || triangleCount == 0) {
        return false;
    }
    // Each allocation is tried only if the one before it succeeded, so a null `triangles` stands
    // for a failure of any of the three. For 4 vertices and 2 triangles the arrays hold 12 floats,
    // 8 floats and 6 indices.
    vertices = AllocateArray<float>(size_t{vertexCount} * 3);
    texCoords = vertices == nullptr ? nullptr : AllocateArray<float>(size_t{vertexCount} * 2);
    triangles = texCoords == nullptr ? nullptr : AllocateArray<uint32_t>(size_t{triangleCount} * 3);
    if (triangles == nullptr) {
        // Free() also releases the texture, so a failed Create leaves the mesh without one.
        Free();
        return false;
    }
    vertexCapacity = vertexCount;
    triangleCapacity = triangleCount;
    return true;
}

}  // namespace OHOS::Media::Camera
