// The depth request's configuration: configInfos, one entry per rectangle.
#include <limits>

#include "relief/mesh/depth_image_to_mesh.h"
#include "relief/mesh/mesh_js_utils.h"
#include "relief/mesh/mesh_utils.h"
#include "relief/mesh/relief_log.h"

namespace DepthImageToMesh {

namespace {

// The int32 reading of a number beyond int32 wraps round (2^31 reads as -2^31), so the number itself
// decides: below 1 there is no mesh to keep, and a target above int32 keeps every triangle as any
// target above the mesh's count does.
bool GetTriangleTarget(napi_env env, napi_value element, int32_t &target) {
    double number = 0.0;
    // The same property is read twice: the int32 becomes the target, while the double keeps the
    // true size for the two range tests below.
    if (!MeshUtils::GetInt32Property(env, element, "meshTriangleNum", target) ||
        !MeshUtils::GetDoubleProperty(env, element, "meshTriangleNum", number)) {
        return false;
    }
    // Written as a negated comparison so that NaN, for which every ordered comparison is false, is
    // refused along with 0, negatives and fractions such as 0.5.
    if (!(number >= 1.0)) {
        RK_LOGE("meshTriangleNum must be 1 or more: %{public}f.", number);
        return false;
    }
    // For 3000000000 the int32 reading is -1294967296; this replaces it with 2147483647. The int32
    // maximum is exact as a double, so the comparison has no rounding at the boundary.
    if (number > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        target = std::numeric_limits<int32_t>::max();
    }
    return true;
}

// Fills one entry or fails at the first bad property. On failure `info` may be partly filled,
// which does no harm because the caller drops it.
bool ParseDepthImageTo3dConfigInfo(napi_env env, napi_value element, DepthImageTo3dConfigInfo &info) {
    if (!ParseDepthImageRect(env, element, info)) {
        RK_LOGE("ParseDepthImageRect fail!");
        return false;
    }
    if (!ParseCameraInfo(env, element, info)) {
        RK_LOGE("ParseCameraInfo fail!");
        return false;
    }
    // The chain stops at the first false, so each string is checked straight after it is read and
    // the triangle target is looked at only once directory and file name have passed.
    return MeshUtils::GetStringProperty(env, element, "meshSaveDir", info.meshSaveDir) &&
           MeshUtils::CheckFilePath(info.meshSaveDir) &&
           MeshUtils::GetStringProperty(env, element, "meshFileName", info.meshFileName) &&
           MeshUtils::CheckFileName(info.meshFileName, "meshFileName") &&
           GetTriangleTarget(env, element, info.meshTriangleNum);
}

}  // namespace

// Appends one entry per array element, in array order. A bad element fails the whole request, yet
// the entries before it stay in `config`, so a caller must not use the list after false.
bool ParseDepthImageTo3dConfig(napi_env env, napi_value value, DepthImageTo3dConfig &config) {
    napi_value infos = nullptr;
    if (!MeshUtils::GetNamedProperty(env, value, "configInfos", infos)) {
        return false;
    }
    uint32_t infoNum = 0;
    // Also the type check: Node-API reports an error status here when configInfos is not an array.
    const napi_status status = napi_get_array_length(env, infos, &infoNum);
    if (status != napi_ok) {
        RK_LOGE("napi_get_array_length fail! status: %{public}d.", static_cast<int>(status));
        return false;
    }
    if (infoNum == 0) {
        RK_LOGE("ParseDepthImageTo3dConfig infoNum is null.");
        return false;
    }
    for (uint32_t i = 0; i < infoNum; ++i) {
        napi_value element = nullptr;
        const napi_status elementStatus = napi_get_element(env, infos, i, &element);
        if (elementStatus != napi_ok) {
            RK_LOGE("napi_get_element fail! status: %{public}d.", static_cast<int>(elementStatus));
            return false;
        }
        // Declared inside the loop so that no value of the previous rectangle carries over into
        // this one.
        DepthImageTo3dConfigInfo info;
        if (!ParseDepthImageTo3dConfigInfo(env, element, info)) {
            return false;
        }
        RK_LOGI(
            "parseDepthImageTo3dConfig depthImageRect: [%{public}d, %{public}d, %{public}d, %{public}d], "
            "meshSaveDir: %{public}s, meshFileName: %{public}s, meshTriangleNum: %{public}d, cameraInfo: "
            "[%{public}f, %{public}f, %{public}f, %{public}f].",
            info.x, info.y, info.width, info.height, info.meshSaveDir.c_str(), info.meshFileName.c_str(),
            info.meshTriangleNum, info.zNear, info.zFar, info.zPos, info.verticalFov);
        // Must follow the log call, which still reads the strings that the move takes away.
        config.push_back(std::move(info));
    }
    return true;
}

// Writes straight into `info`, so when "width" fails, x and y have already been replaced.
bool ParseDepthImageRect(napi_env env, napi_value value, DepthImageTo3dConfigInfo &info) {
    napi_value rect = nullptr;
    return MeshUtils::GetNamedProperty(env, value, "depthImageRect", rect) &&
           MeshUtils::GetInt32Property(env, rect, "x", info.x) && MeshUtils::GetInt32Property(env, rect, "y", info.y) &&
           MeshUtils::GetInt32Property(env, rect, "width", info.width) &&
           MeshUtils::GetInt32Property(env, rect, "height", info.height);
}

bool ParseCameraInfo(napi_env env, napi_value value, DepthImageTo3dConfigInfo &info) {
    napi_value camera = nullptr;
    if (!MeshUtils::GetNamedProperty(env, value, "cameraInfo", camera)) {
        return false;
    }
    // Read into locals first, so a missing property leaves all four camera fields of `info` as
    // they were.
    double zNear = 0.0;
    double zFar = 0.0;
    double zPos = 0.0;
    double verticalFov = 0.0;
    if (!MeshUtils::GetDoubleProperty(env, camera, "zNear", zNear) ||
        !MeshUtils::GetDoubleProperty(env, camera, "zFar", zFar) ||
        !MeshUtils::GetDoubleProperty(env, camera, "zPos", zPos) ||
        !MeshUtils::GetDoubleProperty(env, camera, "verticalFov", verticalFov)) {
        return false;
    }
    // The narrowing matters at the limits: 4.6 as a double is slightly above 4.6f, so
    // SetCameraInfo would refuse it as a near plane if it were compared unnarrowed.
    info.zNear = static_cast<float>(zNear);
    info.zFar = static_cast<float>(zFar);
    info.zPos = static_cast<float>(zPos);
    info.verticalFov = static_cast<float>(verticalFov);
    return true;
}

}  // namespace DepthImageToMesh
