// Camera placement of the depth mesher.
#include <cmath>

#include "relief/mesh/depth_to_mesh_impl.h"
#include "relief/mesh/relief_log.h"

namespace {

// The frame of the model: near plate 4.6 and far plate 11.4 in front of the camera; the relief's
// centre plane at 9.4, so it spans 7.4 to 11.4. Float constants: the caller's 4.6 and 11.4 arrive
// narrowed to float and must compare equal.
constexpr float kNearLimit = 4.6f;
constexpr float kFarLimit = 11.4f;
constexpr float kModelDistance = 9.4f;
constexpr float kModelDepth = 4.0f;
constexpr float kHalfModelDepth = 2.0f;
constexpr float kPi = 3.14159265358979f;

}  // namespace

DepthToMeshImpl::DepthToMeshImpl() { RK_LOGI("%{public}s constructor.", kLogName); }

DepthToMeshImpl::~DepthToMeshImpl() { RK_LOGI("%{public}s destructor.", kLogName); }

bool DepthToMeshImpl::SetCameraInfo(float zNear, float zFar, float zPos, float verticalFov) {
    RK_LOGI("%{public}s enter SetCameraInfo.", kLogName);
    // NaN passes every ordered comparison, and a field of view of π or more turns the view upside
    // down: both would put "nan" or a negative size into the files.
    const bool finite =
        std::isfinite(zNear) && std::isfinite(zFar) && std::isfinite(zPos) && std::isfinite(verticalFov);
    if (!finite || zNear > kNearLimit || zFar < kFarLimit || verticalFov <= 0.0f || verticalFov >= kPi) {
        RK_LOGE("%{public}s CameraInfo is illegal.", kLogName);
        return false;
    }
    const float height = 2.0f * (std::tan(verticalFov * 0.5f) * kModelDistance);
    const float position = (zPos - kFarLimit) + kHalfModelDepth;
    // At very large zPos the 9.4 between camera and model rounds away and the transform divides by it.
    if (!std::isfinite(height) || !(zPos - position > 0.0f)) {
        RK_LOGE("%{public}s CameraInfo is illegal.", kLogName);
        return false;
    }
    cameraPos = zPos;
    modelDepth = kModelDepth;
    modelHeight = height;
    modelPos = position;
    RK_LOGI("%{public}s ModelHeight: %{public}f, ModelDepth: %{public}f, CameraPos: %{public}f, ModelPos: %{public}f.",
            kLogName, modelHeight, modelDepth, cameraPos, modelPos);
    return true;
}
