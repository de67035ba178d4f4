// The one resolver for the fixed paths a device keeps (/system/..., /data/...).
#ifndef PLATFORM_DEVICE_PATH_H
#define PLATFORM_DEVICE_PATH_H

#include <optional>
#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// Maps a fixed device path under the directory named by DEVICE_ROOT (read at each call).
// Refuses, with a reason in *whyNot and a log line, a relative path, a ".." part, a NUL byte, a root
// that is unset or not an existing directory, a result of PATH_MAX bytes or more, and a path whose
// existing part leads out of the root through a link (or through a link to nothing). A trailing "/" is
// kept; the answer is the root joined with the normalised path.
PLATFORM_API std::optional<std::string> ResolveDevicePath(std::string_view fixedPath, std::string *whyNot = nullptr);

}  // namespace platform

#endif
