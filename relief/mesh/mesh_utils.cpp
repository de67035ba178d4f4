/*
 * Checks the directories and file names a request supplies and reads the layout of a pixel map.
 * The path checks return false after an error line, and only the directory check rewrites its
 * argument, into a form to which a file name can be appended directly. The layout reader has no
 * return value, so its caller must preset the outputs to values it can recognise as unset.
 */
#include "relief/mesh/mesh_utils.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstring>

#include "relief/mesh/relief_log.h"

namespace MeshUtils {

bool CheckFilePath(std::string &path) {
    RK_LOGI("enter CheckFilePath filepath[%{public}s].", path.c_str());
    // A NUL would cut the text the system sees: the directory checked would not be the one named.
    if (path.find('\0') != std::string::npos) {
        RK_LOGE("filepath: %{public}s does not exist", path.c_str());
        return false;
    }
    // realpath may write up to PATH_MAX bytes into a buffer supplied by the caller, so the array
    // must not be made smaller.
    char resolved[PATH_MAX + 1] = {0};
    // Resolves symbolic links and ".." and fails for a path that does not exist, so the directory
    // has to be there beforehand.
    if (realpath(path.c_str(), resolved) == nullptr) {
        RK_LOGE("filepath: %{public}s does not exist", path.c_str());
        return false;
    }
    if (std::strlen(resolved) >= PATH_MAX) {
        RK_LOGE("filepath: %{public}s is too long", resolved);
        return false;
    }
    struct stat status {};
    // A regular file also gets through realpath, so the kind is tested separately, on the resolved
    // path.
    if (stat(resolved, &status) != 0 || !S_ISDIR(status.st_mode)) {
        RK_LOGE("filepath: %{public}s is not a directory", resolved);
        return false;
    }
    // This is the only write to path, placed after every check so that a refusal leaves it as it
    // was. Without links, "/data/a/../b" becomes "/data/b/".
    path = std::string(resolved) + "/";
    RK_LOGI("exit CheckFilePath filepath[%{public}s].", path.c_str());
    return true;
}

bool CheckFileName(const std::string &name, const char *field) {
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        RK_LOGE("%{public}s must not contain \"/\" or NUL: %{public}s.", field, name.c_str());
        return false;
    }
    return true;
}

bool CheckNoNul(const std::string &path, const char *field) {
    if (path.find('\0') != std::string::npos) {
        RK_LOGE("%{public}s must not contain NUL: %{public}s.", field, path.c_str());
        return false;
    }
    return true;
}

void GetImageInfo(OH_PixelmapNative *pixelMap, uint32_t &width, uint32_t &height, uint32_t &rowStride,
                  int32_t &pixelFormat) {
    OH_Pixelmap_ImageInfo *info = nullptr;
    if (OH_PixelmapImageInfo_Create(&info) != IMAGE_SUCCESS || info == nullptr) {
        return;
    }
    if (OH_PixelmapNative_GetImageInfo(pixelMap, info) == IMAGE_SUCCESS) {
        OH_PixelmapImageInfo_GetWidth(info, &width);
        OH_PixelmapImageInfo_GetHeight(info, &height);
        OH_PixelmapImageInfo_GetRowStride(info, &rowStride);
        OH_PixelmapImageInfo_GetPixelFormat(info, &pixelFormat);
    }
    // Reached whether or not the query succeeded, so the info object created above is released on
    // both outcomes.
    OH_PixelmapImageInfo_Release(info);
}

}  // namespace MeshUtils
