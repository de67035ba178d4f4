#include "platform/device_path.h"

#include <hilog/log.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <vector>

#include "registry.h"

namespace platform {
namespace {

std::optional<std::string> Refuse(std::string_view fixedPath, const std::string &reason, std::string *whyNot) {
    LogPlatform(LOG_ERROR, "device path refused: %{public}s (%{public}s)", std::string(fixedPath).c_str(),
                reason.c_str());
    if (whyNot != nullptr) {
        *whyNot = reason;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ResolveDevicePath(std::string_view fixedPath, std::string *whyNot) {
    if (fixedPath.find('\0') != std::string_view::npos) {
        return Refuse(fixedPath, "the path holds a NUL byte", whyNot);
    }
    if (fixedPath.empty() || fixedPath.front() != '/') {
        return Refuse(fixedPath, "a device path must start with /", whyNot);
    }
    const char *rootSetting = std::getenv("DEVICE_ROOT");
    if (rootSetting == nullptr || rootSetting[0] == '\0') {
        return Refuse(fixedPath, "DEVICE_ROOT is not set", whyNot);
    }
    char rootBuffer[PATH_MAX];
    struct stat info {};
    if (realpath(rootSetting, rootBuffer) == nullptr || stat(rootBuffer, &info) != 0 || !S_ISDIR(info.st_mode)) {
        return Refuse(fixedPath, std::string("DEVICE_ROOT is not an existing directory: ") + rootSetting, whyNot);
    }

    std::string normalised;
    size_t start = 1;
    while (start <= fixedPath.size()) {
        size_t slash = fixedPath.find('/', start);
        if (slash == std::string_view::npos) {
            slash = fixedPath.size();
        }
        std::string_view part = fixedPath.substr(start, slash - start);
        if (part == "..") {
            return Refuse(fixedPath, "a device path may not contain ..", whyNot);
        }
        if (!part.empty() && part != ".") {
            normalised += '/';
            normalised += part;
        }
        start = slash + 1;
    }
    if (fixedPath.back() == '/') {
        normalised += '/';
    }
    std::string root(rootBuffer);
    if (root == "/") {
        root.clear();
    }
    return root + (normalised.empty() ? "/" : normalised);
}

}  // namespace platform
