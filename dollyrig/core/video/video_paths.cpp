/*
 * Sends a path that begins with kFilesDir through ResolveDevicePath and passes on an empty answer;
 * the test is a plain text prefix match.
 */
#include "dollyrig/core/video/video_paths.h"

#include <string_view>

#include "dollyrig/core/files/dollyrig_files.h"
#include "platform/device_path.h"

namespace OHOS::Media::Camera {

std::optional<std::string> VideoFilePath(const std::string &path) {
    if (std::string_view(path).substr(0, std::string_view(DOLLYRIG_UTILS::kFilesDir).size()) ==
        DOLLYRIG_UTILS::kFilesDir) {
        return platform::ResolveDevicePath(path);
    }
    return path;
}

}  // namespace OHOS::Media::Camera
