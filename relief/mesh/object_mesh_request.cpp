/*
 * Runs one request from pixel map to saved files: the image layout is checked, ObjectToMeshImpl
 * builds the model and saves it, and only then are the size and path recorded. A failing step
 * returns false before `result` is touched.
 */
#include "relief/mesh/object_mesh_request.h"

#include <cstdint>

#include "relief/mesh/mesh_utils.h"
#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace ObjectImageToMesh {

bool ProcessInner(OH_PixelmapNative *objectPixelMap, const ObjectImageTo3dConfig &config,
                  ObjectImageTo3dResult &result) {
    RK_LOGI("enter ProcessInner.");
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowStride = 0;
    int32_t pixelFormat = 0;
    // Should the zeros stay in place, format 0 is refused by the check below.
    MeshUtils::GetImageInfo(objectPixelMap, width, height, rowStride, pixelFormat);
    RK_LOGI("image width: %{public}d, height: %{public}d, stride: %{public}d.", width, height, rowStride);
    // The mesher reads four bytes a pixel in R, G, B, A order: any other layout would be read past its rows
    // or with its colours swapped.
    if (pixelFormat != PIXEL_FORMAT_RGBA_8888 || static_cast<uint64_t>(rowStride) < uint64_t{4} * width) {
        RK_LOGE(
            "the object image must be RGBA_8888 (format 3) with a row stride of at least 4 x width! format: "
            "%{public}d, stride: %{public}d, width: %{public}d.",
            pixelFormat, rowStride, width);
        return false;
    }
    ObjectToMeshImpl model;
    if (!model.GenerateMesh(objectPixelMap, width, height, rowStride)) {
        RK_LOGE("GenerateMesh is failed.");
        return false;
    }
    if (!model.SaveMesh2Gltf(config.modelSaveDir, config.modelFileName, config.materialType, config.baseColor,
                             config.materialProps)) {
        RK_LOGE("SaveMesh2Gltf is failed.");
        return false;
    }
    model.GetObjectSize(result.modelXSize, result.modelYSize, result.modelZSize);
    result.result = true;
    // No separator is inserted: "out/" and "cup" give "out/cup.gltf", so the directory has to
    // bring its own trailing slash.
    result.modelSavePath = config.modelSaveDir + config.modelFileName + ".gltf";
    return true;
}

}  // namespace ObjectImageToMesh
