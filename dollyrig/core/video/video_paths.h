// Where the video files of a record live on this machine: paths in the application's files directory
// (a fixed device path) are resolved under DEVICE_ROOT when they are opened; any other path is the
// caller's own and is used as it stands.
#ifndef DOLLYRIG_CORE_VIDEO_VIDEO_PATHS_H
#define DOLLYRIG_CORE_VIDEO_VIDEO_PATHS_H

#include <optional>
#include <string>

namespace OHOS::Media::Camera {

// The path to open, or nullopt when a fixed path cannot be resolved.
std::optional<std::string> VideoFilePath(const std::string &path);

}  // namespace OHOS::Media::Camera

#endif
