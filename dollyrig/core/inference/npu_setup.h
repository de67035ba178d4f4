// The steps both networks take to put a model on the NNRT device with a compiled-model cache.
#ifndef DOLLYRIG_CORE_INFERENCE_NPU_SETUP_H
#define DOLLYRIG_CORE_INFERENCE_NPU_SETUP_H

#include <mindspore/context.h>

#include <string>

namespace OHOS::Media::Camera {

// Sets the device id and the high performance mode on `deviceInfo`, then hands it to `context`, which
// owns it from then on (later extensions still count).
void AttachNpuDevice(OH_AI_ContextHandle context, OH_AI_DeviceInfoHandle deviceInfo, size_t deviceId);

// Adds "CachePath", "CacheVersion" and "ModelName" in this order; the key that could not be added, or
// null when all three were.
const char *AddCacheExtensions(OH_AI_DeviceInfoHandle deviceInfo, const std::string &cachePath,
                               const std::string &cacheVersion, const std::string &modelName);

}  // namespace OHOS::Media::Camera

#endif
