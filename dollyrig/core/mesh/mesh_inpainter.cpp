// The driver of the layered-mesh inpainter: argument checks, the working copies of the photo and the
// depth map, the stage order with its terminate checks, and the release of every buffer.
#include "dollyrig/core/mesh/mesh_inpainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/image_resize.h"

namespace OHOS::Media::Camera {
namespace {

// Longest side of the working photo; a larger one is shrunk, which also bounds the photo's share
// of the atlas.
constexpr int kMaxWorkingSide = 4096;
constexpr int kMinSide = 3;
constexpr int kMaxSide = UINT16_MAX;  // sizes, BaseInfo x / y and boxes are 16-bit

bool SideFits(int side) { return side >= kMinSide && side <= kMaxSide; }

}  // namespace

MeshInpainter::MeshInpainter(std::unique_ptr<RGBInpainter> *holder) : holder_(holder) {}

MeshInpainter::~MeshInpainter() { Release(); }

// The lock covers only the busy flag, not the work, so a second caller returns at once without
// touching the running call's buffers or its terminate flag. Release runs before busy_ is cleared,
// so the next call finds empty buffers.
uint32_t MeshInpainter::Process(MeshConfig &config, const Mat<unsigned char> &image, const Mat<float> &depth,
                                Mesh *mesh) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (busy_) {
            DR_LOGE_AT(__func__, "mesh inpainter busy");
            return MESH_BUSY;
        }
        busy_ = true;
    }
    const uint32_t code = ProcessWrapper(config, image, depth, mesh);
    Release();
    // Cleared only at the end, so a terminate request made before the call starts still stops it
    // in ProcessWrapper.
    terminate_.store(false);
    std::lock_guard<std::mutex> lock(mutex_);
    busy_ = false;
    return code;
}

uint32_t MeshInpainter::ProcessInputCheck(const Mat<unsigned char> &image, const Mat<float> &depth,
                                          const Mesh *mesh) const {
    if (image.data == nullptr || depth.data == nullptr) {
        DR_LOGE_AT(__func__, "image or depth data is null");
        return MESH_MISSING_INPUT;
    }
    // The photo is copied as 3 bytes a pixel and the depth as 1 float a pixel; other layouts would be read
    // past their buffers.
    if (image.channels != 3 || depth.channels != 1 || !SideFits(image.rows) || !SideFits(image.cols) ||
        !SideFits(depth.rows) || !SideFits(depth.cols)) {
        DR_LOGE_AT(__func__,
                   "bad size: image %{public}d x %{public}d x %{public}d, depth %{public}d x %{public}d x %{public}d",
                   image.rows, image.cols, image.channels, depth.rows, depth.cols, depth.channels);
        return MESH_BAD_SIZE;
    }
    // The holder and the network in it are checked separately, as an earlier run with
    // releaseInpainter set leaves the holder empty.
    if (mesh == nullptr || holder_ == nullptr || *holder_ == nullptr) {
        DR_LOGE_AT(__func__, "mesh or inpainting network missing");
        return MESH_MISSING_INPUT;
    }
    if (mesh->HoldsData()) {
        DR_LOGE_AT(__func__, "mesh already holds data");
        return MESH_NO_MEMORY;
    }
    return MESH_OK;
}

uint32_t MeshInpainter::ProcessWrapper(MeshConfig &config, const Mat<unsigned char> &image, const Mat<float> &depth,
                                       Mesh *mesh) {
    uint32_t code = ProcessInputCheck(image, depth, mesh);
    if (code != MESH_OK) {
        return code;
    }
    if (IsTerminated()) {
        return MESH_TERMINATED;
    }
    // Config() hands out a reference to config_, so a caller may pass the member itself; the copy
    // is then skipped.
    if (&config != &config_) {
        config_ = config;
    }
    mesh_ = mesh;
    code = ProcessInit(image, depth);
    if (code != MESH_OK) {
        return code;
    }
    code = ProcessEdges();
    return code != MESH_OK ? code : ProcessLayers();
}

// Keeps the source size for the intrinsics and shrinks only the pixels, in proportion: 8000 x 6000
// becomes 4096 x 3072, since 6000 * 4096 / 8000 = 3072. For a very thin photo the shorter side is
// held at kMinSide instead of rounding to 0.
uint32_t MeshInpainter::ProcessInit(const Mat<unsigned char> &image, const Mat<float> &depth) {
    srcRows_ = static_cast<uint16_t>(image.rows);
    srcCols_ = static_cast<uint16_t>(image.cols);
    const int longer = std::max(image.rows, image.cols);
    Mat<unsigned char> resized;
    const Mat<unsigned char> *working = &image;
    if (longer > kMaxWorkingSide) {
        const int shorter = std::min(image.rows, image.cols);
        const int scaled =
            std::max(kMinSide, static_cast<int>(std::lround(static_cast<double>(shorter) * kMaxWorkingSide / longer)));
        const int rows = image.rows >= image.cols ? kMaxWorkingSide : scaled;
        const int cols = image.rows >= image.cols ? scaled : kMaxWorkingSide;
        if (resized.Create(rows, cols, 3, FORMAT_BGR) != 0 || ResizeArea(image, resized) != 0) {
            Release();
            return MESH_NO_MEMORY;
        }
        working = &resized;
    }
    workRows_ = static_cast<uint16_t>(working->rows);
    workCols_ = static_cast<uint16_t>(working->cols);
    depthRows_ = static_cast<uint16_t>(depth.rows);
    depthCols_ = static_cast<uint16_t>(depth.cols);
    // The data is copied in this call, so `resized` may be destroyed on return.
    return ProcessInitData(working->data, depth.data);
}

// Buffers left from another run are refused, not reused. Any failure releases everything,
// including buffers created earlier in the same condition.
uint32_t MeshInpainter::ProcessInitData(const unsigned char *imageBytes, const float *depthFloats) {
    creator_ = IntrinsicsCreator{depthRows_, depthCols_, srcRows_, srcCols_};
    const bool empty = image_.data == nullptr && depth_.data == nullptr && base_.data == nullptr;
    if (workRows_ == 0 || workCols_ == 0 || depthRows_ == 0 || depthCols_ == 0 || !empty ||
        !image_.Create(workRows_, workCols_, 3) || !depth_.Create(depthRows_, depthCols_, 1) ||
        !base_.Create(depthRows_, depthCols_, 1)) {
        DR_LOGE_AT(__func__, "mesh buffers could not be allocated");
        Release();
        return MESH_NO_MEMORY;
    }
    std::memcpy(image_.data, imageBytes, image_.count);
    // `count` is in elements, so the float matrix needs the element size; for the photo an element
    // is one byte.
    std::memcpy(depth_.data, depthFloats, size_t{depth_.count} * sizeof(float));
    return MESH_OK;
}

uint32_t MeshInpainter::ProcessEdges() {
    uint32_t code = GetBaseInfoAndEdge();
    if (code != MESH_OK) {
        return code;
    }
    if (IsTerminated()) {
        return MESH_TERMINATED;
    }
    code = GroupEdges();
    if (code != MESH_OK) {
        return code;
    }
    return IsTerminated() ? MESH_TERMINATED : MESH_OK;
}

// Each stage works on what the previous ones left in the members, so the table's order is part of
// the logic. Termination is checked after each of them, but not inside LayersToMesh: once that
// starts, the mesh is built to the end.
uint32_t MeshInpainter::ProcessLayers() {
    using Stage = uint32_t (MeshInpainter::*)();
    constexpr Stage stages[] = {&MeshInpainter::RegionGrow, &MeshInpainter::MergeLayers, &MeshInpainter::DepthInpaint,
                                &MeshInpainter::GrowthLimit, &MeshInpainter::RgbInpaint};
    for (Stage stage : stages) {
        const uint32_t code = (this->*stage)();
        if (code != MESH_OK) {
            return code;
        }
        if (IsTerminated()) {
            return MESH_TERMINATED;
        }
    }
    // The network has done its work after RgbInpaint, so its memory can go before the atlas and
    // the mesh are allocated.
    if (config_.releaseInpainter != 0 && holder_ != nullptr) {
        holder_->reset();  // the camera mover creates a new network before its next use
    }
    return LayersToMesh();
}

// Must stay harmless when repeated: a failed init calls it, then Process does, and later the
// destructor. The edge lists hold raw BaseInfo pointers, so they are cleared along with base_. The
// mesh belongs to the caller and is only forgotten here, while config_ and the source size are
// kept.
void MeshInpainter::Release() {
    layers_.Free();
    edgeGroups_.clear();
    edges_.clear();
    base_.Free();
    disparity_.Free();
    depth_.Free();
    image_.Free();
    depthRows_ = depthCols_ = 0;
    workRows_ = workCols_ = 0;
    maxDepth_ = 0;
    mesh_ = nullptr;
}

}  // namespace OHOS::Media::Camera
