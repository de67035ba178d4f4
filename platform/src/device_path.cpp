/*
 * Maps an absolute device path to a host path under the directory named by DEVICE_ROOT.
 * ResolveDevicePath cleans the path as text first, joins it to the resolved root, and then lets
 * StaysUnder follow the links on disk. The target itself need not exist, since only the existing
 * part of the path is resolved. Every rejection passes through Refuse, which logs the reason and
 * copies it to `whyNot` when that is given.
 */
#include "platform/device_path.h"

#include <hilog/log.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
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

// The longest prefix of `path` (an absolute path) that exists, ending before a '/' or at the end.
std::string LongestExistingPrefix(const std::string &path) {
    std::string prefix = "/";
    size_t start = 1;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) {
            slash = path.size();
        }
        const std::string next = path.substr(0, slash);
        struct stat info {};
        // lstat does not follow links, so a dangling link counts as existing. StaysUnder then
        // fails to resolve it and refuses the path, instead of taking the link for a name yet to
        // be created.
        if (lstat(next.c_str(), &info) != 0) {
            break;
        }
        prefix = next;
        start = slash + 1;
    }
    return prefix;
}

// Whether `joined` (the root followed by the device path) still lies under `root` once every link of its
// existing part is followed: a link inside the root may point anywhere.
bool StaysUnder(const std::string &root, const std::string &joined, std::string &reason) {
    const std::string existing = LongestExistingPrefix(joined);
    char resolved[PATH_MAX];
    if (realpath(existing.c_str(), resolved) == nullptr) {
        reason = "the path passes a link that leads nowhere: " + existing;
        return false;
    }
    const std::string real(resolved);
    // The added slash makes the match end at a whole name: with root /data/dev, /data/dev/a is
    // inside but /data/device is not. An empty root stands for / and contains everything.
    const bool inside = root.empty() || real == root || real.compare(0, root.size() + 1, root + "/") == 0;
    if (!inside) {
        reason = "the path leads out of DEVICE_ROOT through a link: " + existing + " is " + real;
        return false;
    }
    return true;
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
    // The root is stored with its own links resolved, because StaysUnder compares it with realpath
    // results.
    if (realpath(rootSetting, rootBuffer) == nullptr || stat(rootBuffer, &info) != 0 || !S_ISDIR(info.st_mode)) {
        return Refuse(fixedPath, std::string("DEVICE_ROOT is not an existing directory: ") + rootSetting, whyNot);
    }

    std::string normalised;
    size_t start = 1;
    // Empty and "." parts are dropped, so /a//./b becomes /a/b. When start equals the size, the
    // last part is empty and adds nothing.
    while (start <= fixedPath.size()) {
        size_t slash = fixedPath.find('/', start);
        if (slash == std::string_view::npos) {
            slash = fixedPath.size();
        }
        std::string_view part = fixedPath.substr(start, slash - start);
        // Refused rather than folded away: if a is a link, a/.. need not be the directory that
        // holds a.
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
    // Clearing the root keeps the joined path from starting with two slashes.
    if (root == "/") {
        root.clear();
    }
    // The path "/." leaves nothing after cleaning and so maps to the root followed by a slash.
    std::string joined = root + (normalised.empty() ? "/" : normalised);
    // PATH_MAX counts the terminating NUL, so a length equal to it is already too long.
    if (joined.size() >= PATH_MAX) {
        return Refuse(fixedPath, "the path is longer than PATH_MAX under DEVICE_ROOT", whyNot);
    }
    std::string reason;
    if (!StaysUnder(root, joined, reason)) {
        return Refuse(fixedPath, reason, whyNot);
    }
    return joined;
}

}  // namespace platform
