#include "dollyrig/core/inference/cache_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/device_path.h"

namespace OHOS::Media::Camera {

std::optional<std::string> PrepareCacheDir(const std::string &fixedDir, std::string *why) {
    auto resolved = platform::ResolveDevicePath(fixedDir, why);
    if (!resolved) {
        return std::nullopt;
    }
    struct stat status {};
    if (stat(resolved->c_str(), &status) != 0) {
        if (mkdir(resolved->c_str(), 0755) != 0 && errno != EEXIST) {
            *why = std::string("mkdir failed: ") + std::strerror(errno);
            return std::nullopt;
        }
    } else if (!S_ISDIR(status.st_mode)) {
        *why = "not a directory";
        return std::nullopt;
    }
    return resolved;
}

std::string ResolveModelPath(const std::string &fixedPath) {
    auto resolved = platform::ResolveDevicePath(fixedPath);
    return resolved ? *resolved : std::string();
}

}  // namespace OHOS::Media::Camera
