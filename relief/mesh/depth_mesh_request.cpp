/*
 * Turns the rectangles of a depth pixel map into mesh files, one configuration entry after the
 * other. The pixel map is checked, scaled down as a copy when its longer side is too large, and
 * locked once for the whole run; every entry then reads the same bytes. Each entry gets its answer
 * record first, then its rectangle is checked and moved into scaled coordinates, and last its
 * depth bytes are cut out and run through a mesher of their own. The first entry that fails ends
 * the run.
 */
#include "relief/mesh/depth_mesh_request.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief/mesh/mesh_utils.h"
#include "relief/mesh/relief_log.h"

namespace DepthImageToMesh {

namespace {

// Longest side, in pixels, that is meshed unscaled: 1280 itself is still used as it is.
constexpr uint32_t kMaxDepthSide = 1280;
constexpr int kBytesPerPixel = 4;
constexpr int kMinRectSide = 2;
// Exponent of the collapse threshold in SimplifyMesh: the first pass accepts errors up to 1e-7 ×
// 2^7 = 0.0000128, the second up to 1e-7 × 4^7 = 0.0016.
constexpr float kAggressiveness = 7.0f;
constexpr int kSmoothPasses = 4;

// Owns only the scaled copy; the caller's pixel map must never be put into this handle.
struct PixelMapRelease {
    void operator()(OH_PixelmapNative *pixelMap) const { OH_PixelmapNative_Release(pixelMap); }
};
using PixelMapHandle = std::unique_ptr<OH_PixelmapNative, PixelMapRelease>;

// Ends the pixel access on every way out of ProcessInner. Create it only after AccessPixels has
// succeeded, so that a failed access is not ended.
struct PixelAccess {
    OH_PixelmapNative *pixelMap = nullptr;
    ~PixelAccess() {
        if (pixelMap != nullptr) {
            OH_PixelmapNative_UnaccessPixels(pixelMap);
        }
    }
};

// x ≥ 0, y ≥ 0, at least 2 by 2 and inside width × height; in 64 bits, so no sum overflows.
bool RectInside(const DepthImageTo3dConfigInfo &info, uint32_t width, uint32_t height) {
    const int64_t right = static_cast<int64_t>(info.x) + info.width;
    const int64_t bottom = static_cast<int64_t>(info.y) + info.height;
    return info.x >= 0 && info.y >= 0 && info.width >= kMinRectSide && info.height >= kMinRectSide &&
           right <= static_cast<int64_t>(width) && bottom <= static_cast<int64_t>(height);
}

// The rectangle in the scaled picture: each value times the scale, truncated toward zero; the
// mesher's grid must still have two rows and two columns.
bool ScaleRect(DepthImageTo3dConfigInfo &info, float scale, uint32_t width, uint32_t height) {
    // With a picture 2560 wide the scale is 0.5: x = 101 becomes 50 and a width of 301 becomes
    // 150. A width of 3 becomes 1, which RectInside refuses below although the unscaled rectangle
    // passed.
    if (scale < 1.0f) {
        info.x = static_cast<int32_t>(static_cast<float>(info.x) * scale);
        info.y = static_cast<int32_t>(static_cast<float>(info.y) * scale);
        info.width = static_cast<int32_t>(static_cast<float>(info.width) * scale);
        info.height = static_cast<int32_t>(static_cast<float>(info.height) * scale);
    }
    const DepthToMeshImpl::GridSize grid = DepthToMeshImpl::GridSizeFor(info.width, info.height);
    return RectInside(info, width, height) && grid.width >= kMinRectSide && grid.height >= kMinRectSide;
}

}  // namespace

bool ProcessInner(OH_PixelmapNative *depthPixelMap, const DepthImageTo3dConfig &config, DepthImageTo3dResult &result) {
    RK_LOGI("enter ProcessInner.");
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowStride = 0;
    int32_t pixelFormat = 0;
    MeshUtils::GetImageInfo(depthPixelMap, width, height, rowStride, pixelFormat);
    RK_LOGI("depth width: %{public}d, height: %{public}d, stride: %{public}d.", width, height, rowStride);
    // The depth is byte 0 of four-byte pixels: any other layout would be read past its rows.
    if (pixelFormat != PIXEL_FORMAT_RGBA_8888 || static_cast<uint64_t>(rowStride) < uint64_t{4} * width) {
        RK_LOGE(
            "the depth must be RGBA_8888 with a row stride of at least 4 x width! format: %{public}d, stride: "
            "%{public}d, width: %{public}d.",
            pixelFormat, rowStride, width);
        return false;
    }

    // From here on `source` is the picture that is read: the caller's map, or the copy that
    // `scaled` owns.
    OH_PixelmapNative *source = depthPixelMap;
    PixelMapHandle scaled;
    float scale = 1.0f;
    const uint32_t longer = std::max(width, height);
    if (longer > kMaxDepthSide) {
        scale = static_cast<float>(kMaxDepthSide) / static_cast<float>(longer);
        OH_PixelmapNative *copy = nullptr;
        const Image_ErrorCode code = OH_PixelmapNative_CreateScaledPixelMap(depthPixelMap, &copy, scale, scale);
        if (code != IMAGE_SUCCESS || copy == nullptr) {
            RK_LOGE("scale the depth failed! errorCode: %{public}d.", code);
            return false;
        }
        // Ownership passes to the handle at once, so the later error returns release the copy.
        scaled.reset(copy);
        source = copy;
    }
    uint32_t scaledWidth = width;
    uint32_t scaledHeight = height;
    uint32_t scaledStride = rowStride;
    if (scaled != nullptr) {
        // The copy has its own size and row stride; stepping through it with the caller's stride
        // would land in the wrong rows.
        MeshUtils::GetImageInfo(source, scaledWidth, scaledHeight, scaledStride, pixelFormat);
        RK_LOGI("scale depth width: %{public}d, height: %{public}d, stride: %{public}d.", scaledWidth, scaledHeight,
                scaledStride);
    }

    void *address = nullptr;
    const Image_ErrorCode accessCode = OH_PixelmapNative_AccessPixels(source, &address);
    if (accessCode != IMAGE_SUCCESS || address == nullptr) {
        RK_LOGE("AccessPixels fail! errorCode: %{public}d.", accessCode);
        return false;
    }
    // Declared after `scaled`, hence destroyed before it: the access ends while the copy still
    // exists.
    PixelAccess access{source};
    const auto *pixels = static_cast<const uint8_t *>(address);

    bool processed = true;
    for (const DepthImageTo3dConfigInfo &info : config) {
        // Runs before the check, so the answer also names the entry that fails, as its last
        // record. Entries after that one get no record, and the files of earlier entries stay. An
        // empty configuration counts as success with no records.
        ConfigureResultInfo(info, result);
        DepthImageTo3dConfigInfo rect = info;
        // The given rectangle is tested against the unscaled size first; only one that passes is
        // scaled and tested again. `rect` is a copy, so the answer keeps the caller's numbers.
        if (!RectInside(info, width, height) || !ScaleRect(rect, scale, scaledWidth, scaledHeight)) {
            RK_LOGE("the rect of depth is illegal.");
            processed = false;
            break;
        }
        if (!ProcessMeshGeneration(rect, pixels, scaledStride)) {
            RK_LOGE("ProcessMeshGeneration fail!");
            processed = false;
            break;
        }
    }
    result.result = processed;
    return processed;
}

void ConfigureResultInfo(const DepthImageTo3dConfigInfo &info, DepthImageTo3dResult &result) {
    DepthImageTo3dResultInfo entry;
    entry.x = info.x;
    entry.y = info.y;
    entry.width = info.width;
    entry.height = info.height;
    // Directory and name are joined without a separator: "a/" and "b" give "a/b_mesh.obj",
    // "a/b_box0.obj" and "a/b.gltf", but "a" and "b" give "ab_mesh.obj". SaveMesh2Obj and
    // SaveBox2Obj build their paths on their own, so a change of naming must be made in both
    // places.
    const std::string stem = info.meshSaveDir + info.meshFileName;
    entry.meshSavePath = stem + "_mesh.obj";
    for (size_t i = 0; i < entry.boxObjPaths.size(); ++i) {
        entry.boxObjPaths[i] = stem + "_box" + std::to_string(i) + ".obj";
    }
    entry.bgModelPath = stem + ".gltf";
    result.resultInfos.push_back(std::move(entry));
}

bool ProcessMeshGeneration(const DepthImageTo3dConfigInfo &info, const uint8_t *pixels, uint32_t rowStride) {
    // Packed copy of the rectangle, one byte a pixel and no padding between rows. With x = 2, y =
    // 1 and a stride of 16, the first byte comes from offset 1 × 16 + 2 × 4 = 24.
    std::vector<uint8_t> depth(static_cast<size_t>(info.width) * static_cast<size_t>(info.height));
    for (int32_t i = 0; i < info.height; ++i) {
        const uint8_t *row =
            pixels + static_cast<size_t>(info.y + i) * rowStride + static_cast<size_t>(info.x) * kBytesPerPixel;
        uint8_t *target = depth.data() + static_cast<size_t>(i) * info.width;
        for (int32_t j = 0; j < info.width; ++j) {
            target[j] = row[static_cast<size_t>(j) * kBytesPerPixel];
        }
    }
    DepthToMeshImpl mesher;
    if (!mesher.SetCameraInfo(info.zNear, info.zFar, info.zPos, info.verticalFov)) {
        RK_LOGE("SetCameraInfo fail!");
        return false;
    }
    mesher.GenerateMesh(depth, info.width, info.height);
    // Must run even when nothing needs to be collapsed: it ends by dropping deleted triangles and
    // unused vertices, and the OBJ writer writes whatever the lists hold. A target at or above the
    // current triangle count collapses nothing.
    mesher.SimplifyMesh(info.meshTriangleNum, kAggressiveness);
    mesher.SmoothMesh(kSmoothPasses);
    mesher.AddFixedBorder();
    mesher.TransformMesh();
    // Writes the vertices as they stand, so every step that moves or adds them has to come before.
    if (!mesher.SaveMesh2Obj(info.meshSaveDir, info.meshFileName)) {
        RK_LOGE("SaveMesh2Obj fail!");
        return false;
    }
    return true;
}

}  // namespace DepthImageToMesh
