// The compiled-model cache folder of a network, at a fixed device path.
#ifndef DOLLYRIG_CORE_INFERENCE_CACHE_DIR_H
#define DOLLYRIG_CORE_INFERENCE_CACHE_DIR_H

#include <optional>
#include <string>

namespace OHOS::Media::Camera {

// Resolves `fixedDir` under DEVICE_ROOT and creates that one folder when it does not exist (no chain of
// parents). The resolved path, or nullopt with the reason in *why.
std::optional<std::string> PrepareCacheDir(const std::string &fixedDir, std::string *why);

// A fixed model path resolved under DEVICE_ROOT; empty when it cannot be resolved, so the build fails.
std::string ResolveModelPath(const std::string &fixedPath);

}  // namespace OHOS::Media::Camera

#endif
