#include "dollyrig/core/inference/npu_setup.h"

#include <utility>

namespace OHOS::Media::Camera {

void AttachNpuDevice(OH_AI_ContextHandle context, OH_AI_DeviceInfoHandle deviceInfo, size_t deviceId) {
    OH_AI_DeviceInfoSetDeviceId(deviceInfo, deviceId);
    OH_AI_DeviceInfoSetPerformanceMode(deviceInfo, OH_AI_PERFORMANCE_HIGH);
    OH_AI_ContextAddDeviceInfo(context, deviceInfo);
}

const char *AddCacheExtensions(OH_AI_DeviceInfoHandle deviceInfo, const std::string &cachePath,
                               const std::string &cacheVersion, const std::string &modelName) {
    const std::pair<const char *, const std::string &> extensions[] = {
        {"CachePath", cachePath}, {"CacheVersion", cacheVersion}, {"ModelName", modelName}};
    for (const auto &[key, value] : extensions) {
        if (OH_AI_DeviceInfoAddExtension(deviceInfo, key, value.c_str(), value.size()) != OH_AI_STATUS_SUCCESS) {
            return key;
        }
    }
    return nullptr;
}

}  // namespace OHOS::Media::Camera
