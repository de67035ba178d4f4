// Records of the layered-mesh inpainter and its output mesh.
#ifndef DOLLYRIG_CORE_MESH_TYPES_H
#define DOLLYRIG_CORE_MESH_TYPES_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#include "dollyrig/core/image_types.h"

namespace OHOS::Media::Camera {

// Every large buffer of the mesh code comes from AllocateArray, so a test can fail the n-th allocation
// through the fault point "dollyrig.alloc". Null on failure; never throws.
constexpr const char *kAllocFaultPoint = "dollyrig.alloc";
bool AllocationRefused() noexcept;
template <typename T>
T *AllocateArray(size_t count) noexcept {
    if (count == 0 || count > SIZE_MAX / sizeof(T) || AllocationRefused()) {
        return nullptr;
    }
    return new (std::nothrow) T[count]();
}

// An owned row-major buffer; element (r, c) of one channel is data[c + cols * r].
template <typename T>
struct Matrix {
    T *data = nullptr;
    uint32_t rows = 0;
    uint32_t cols = 0;
    uint8_t channels = 0;
    uint32_t count = 0;

    Matrix() = default;
    Matrix(const Matrix &) = delete;
    Matrix &operator=(const Matrix &) = delete;
    Matrix(Matrix &&other) noexcept { *this = static_cast<Matrix &&>(other); }
    Matrix &operator=(Matrix &&other) noexcept {
        if (this != &other) {
            Free();
            data = other.data;
            rows = other.rows;
            cols = other.cols;
            channels = other.channels;
            count = other.count;
            other.data = nullptr;
            other.rows = other.cols = other.count = 0;
            other.channels = 0;
        }
        return *this;
    }
    ~Matrix() { Free(); }

    // False when an argument is 0, the count overflows, data exists, or allocation fails.
    bool Create(uint32_t newRows, uint32_t newCols, uint8_t newChannels) {
        if (newRows == 0 || newCols == 0 || newChannels == 0 || data != nullptr) {
            return false;
        }
        const uint64_t total = uint64_t{newRows} * newCols * newChannels;
        if (total > UINT32_MAX) {
            return false;
        }
        data = AllocateArray<T>(static_cast<size_t>(total));
        if (data == nullptr) {
            return false;
        }
        rows = newRows;
        cols = newCols;
        channels = newChannels;
        count = static_cast<uint32_t>(total);
        return true;
    }
    void Free() noexcept {
        delete[] data;
        data = nullptr;
        rows = cols = count = 0;
        channels = 0;
    }
    T &At(uint32_t r, uint32_t c) { return data[c + cols * r]; }
    const T &At(uint32_t r, uint32_t c) const { return data[c + cols * r]; }
};

// A Matrix with a window (bottom and right exclusive); window element (r, c) is data[c + cols * r].
template <typename T>
struct PartialMatrix : Matrix<T> {
    uint32_t top = 0;
    uint32_t left = 0;
    uint32_t bottom = 0;
    uint32_t right = 0;
};

// Rows [top, bottom), columns [left, right).
struct BoxRect {
    uint16_t top = 0;
    uint16_t left = 0;
    uint16_t bottom = 0;
    uint16_t right = 0;
    bool Valid() const { return bottom > top && right > left; }
};

// Status bits of BaseInfo.
constexpr uint8_t kBaseEdge = 1u << 0;        // far side of a depth edge, in the edge list
constexpr uint8_t kBaseNearEdge = 1u << 1;    // near side of a depth edge
constexpr uint8_t kBaseGrouped = 1u << 2;     // member of a kept edge group
constexpr uint8_t kBaseMidDisconn = 1u << 3;  // weak disconnection candidate

// One per depth pixel.
struct BaseInfo {
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t status = 0;
    uint8_t conn = 0xFF;    // bit k: connected to neighbour k (see the direction tables)
    uint8_t edgeFlags = 0;  // bit 0 top, 1 bottom, 2 left, 3 right neighbour is nearer
    uint8_t spare = 0;
};
static_assert(sizeof(BaseInfo) == 8, "BaseInfo is 8 bytes");

// Neighbour k = 0..7: top, bottom, left, right, top-left, top-right, bottom-left, bottom-right.
constexpr int kNbrRowOffsets[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
constexpr int kNbrColOffsets[8] = {0, 0, -1, 1, -1, 1, -1, 1};
constexpr int kNbrOpposite[8] = {1, 0, 3, 2, 7, 6, 5, 4};

// Status bits of RegionGrowNode.
constexpr uint8_t kNodeFree = 1u << 0;
constexpr uint8_t kNodeInpaint = 1u << 1;
constexpr uint8_t kNodeContext = 1u << 2;

#pragma pack(push, 1)
// One per pixel of a layer's box: absolute row and column, growth step (255 never reached), status.
struct RegionGrowNode {
    uint16_t y = 0;
    uint16_t x = 0;
    uint8_t growIdx = 255;
    uint8_t status = kNodeFree;
};
#pragma pack(pop)
static_assert(sizeof(RegionGrowNode) == 6, "RegionGrowNode is 6 bytes");

struct FloatRect {
    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;
};

// One per kept edge group: the hidden background behind a foreground edge.
struct RegionGrowLayer {
    BoxRect box;
    FloatRect srcRect;
    BoxRect patchBox;
    uint16_t patchHeight = 0;
    uint16_t patchWidth = 0;
    BoxRect texBox;
    uint16_t atlasY = 0;
    uint16_t atlasX = 0;
    FloatRect atlasRect;
    PartialMatrix<float> depth;
    PartialMatrix<unsigned char> rgb;
    BoxRect meshBox;
    uint32_t vertexCount = 0;
    Matrix<RegionGrowNode> nodes;
    uint16_t boxHeight = 0;
    uint16_t boxWidth = 0;

    // 2 for an empty box, 4 when nodes exist or allocation fails, else 0 with every node initial.
    uint32_t Create(uint16_t top, uint16_t left, uint16_t bottom, uint16_t right);
    // Moves box, depth, rgb, meshBox, vertexCount, nodes and the box size into an empty target
    // (4 when it owns nodes, rgb or depth); leaves this layer empty. 0 on success.
    uint32_t MoveTo(RegionGrowLayer &target);
    bool Empty() const { return nodes.data == nullptr; }
    RegionGrowNode &Node(uint32_t row, uint32_t col) { return nodes.At(row - box.top, col - box.left); }
};

// Filled by the camera mover; the inpainter's constructor uses the same defaults.
struct MeshConfig {
    uint16_t border = 0;
    float edgeThreshold = 0.12f;
    float reconnectThreshold = 0.36f;
    uint8_t growthLimitMinStep = 10;
    uint8_t growSteps = 100;
    uint8_t minEdgeLength = 20;
    uint8_t blendSteps = 5;
    uint8_t depthFilterSize = 31;
    std::vector<uint8_t> filterSizes = {7, 7, 5, 5, 5};
    float edgeShiftLimit = 0.45f;
    BoxRect cropBox;
    uint8_t releaseInpainter = 1;
};

// Field of view of the virtual camera in degrees, process-wide; the camera mover sets it.
extern std::atomic<float> g_cameraFovDegrees;
constexpr float kDefaultCameraFovDegrees = 53.130104f;

// Grid (x, y) at depth z maps to (z (x c + d), z (y a + b), z).
struct IntrinsicsInv {
    float a = 1;
    float b = 0;
    float c = 1;
    float d = 0;
};

struct IntrinsicsCreator {
    uint16_t depthRows = 0;
    uint16_t depthCols = 0;
    uint16_t srcRows = 0;
    uint16_t srcCols = 0;

    // The inverse intrinsics of the depth grid for a box of the source image. False, with its failure
    // line, for a box that is empty or leaves the source.
    bool GenIntrinsicsInv(BoxRect &box, IntrinsicsInv &inv) const;
};

// RGBA bytes, owned by the Mesh that holds it.
struct TextureImg {
    uint8_t *data = nullptr;
    uint32_t height = 0;
    uint32_t width = 0;

    // target := an independent copy (reallocated when the pixel count differs); an empty source
    // empties the target. False when the copy cannot be allocated.
    bool CopyTo(TextureImg &target) const;
};

// The textured mesh: 3 floats a vertex, 2 texture coordinates a vertex, 3 indices a triangle. Move-only.
struct Mesh {
    TextureImg texture;
    float *vertices = nullptr;
    float *texCoords = nullptr;
    uint32_t *triangles = nullptr;
    uint32_t vertexCapacity = 0;
    uint32_t triangleCapacity = 0;
    int32_t vertexFloats = 0;
    int32_t texCoordFloats = 0;
    int32_t indexCount = 0;
    float zNear = 0;
    IntrinsicsCreator creator;
    IntrinsicsInv inv;

    Mesh() = default;
    Mesh(const Mesh &) = delete;
    Mesh &operator=(const Mesh &) = delete;
    Mesh(Mesh &&other) noexcept;
    Mesh &operator=(Mesh &&other) noexcept;
    ~Mesh();

    // Allocates the three arrays for n vertices and t triangles. False, allocating nothing, when one
    // exists or an argument is 0; an allocation failure frees everything (texture too) and zeroes counts.
    bool Create(uint32_t vertexCount, uint32_t triangleCount);
    // Frees the texture and the arrays and zeroes every count.
    void Free() noexcept;
    // Moves the vertices, built for this mesh's region, to the camera of `region` of the same source
    // image: into `target` (with this mesh's z) when given, else in place. False, changing only the
    // target's z, when the region is empty or leaves the source.
    bool Reproject(BoxRect &region, Mesh *target);
    // clone := this mesh (texture copied) reprojected onto `region`. False for an incomplete mesh.
    bool ReprojectClone(BoxRect &region, Mesh &clone);
    bool HoldsData() const {
        return texture.data != nullptr || vertices != nullptr || texCoords != nullptr || triangles != nullptr;
    }
};

}  // namespace OHOS::Media::Camera

#endif
