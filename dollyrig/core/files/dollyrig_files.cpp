/*
 * Deletes raw frame files, loads a bundled model into heap memory and appends bytes to a file. The
 * helpers share no state; the one tie between them is that a buffer from ReadModelFile is released
 * through DestroyModelBuffer.
 */
#include "dollyrig/core/files/dollyrig_files.h"

#include <cstdio>
#include <cstdlib>

#include "dollyrig/core/dollyrig_log.h"
#include "platform/device_path.h"

namespace DOLLYRIG_UTILS {

void RemoveFileFunc(bool all) {
    static constexpr const char *kAlways[] = {"offScreenVideo.rgba", "normalVideo.rgba"};
    static constexpr const char *kSecondLayout[] = {"offScreenVideo2.rgba", "offScreenVideo3.rgba"};
    // A name that cannot be resolved to a path is skipped silently, and the result of the removal
    // is ignored.
    auto remove = [](const char *name) {
        if (const auto path = platform::ResolveDevicePath(std::string(kFilesDir) + name)) {
            (void)std::remove(path->c_str());
        }
    };
    for (const char *name : kAlways) {
        remove(name);
    }
    if (all) {
        for (const char *name : kSecondLayout) {
            remove(name);
        }
    }
    REC_LOGI("Recorder remove fileData...");
}

void *ReadModelFile(NativeResourceManager *resourceManager, const std::string &name, size_t *size) {
    RawFile *file = OH_ResourceManager_OpenRawFile(resourceManager, name.c_str());
    if (file == nullptr) {
        REC_LOGE_AT("ReadModelFile", "Open model file failed");
        return nullptr;
    }
    const long length = OH_ResourceManager_GetRawFileSize(file);
    // A size of zero or less skips malloc and so ends in the same failure branch as an allocation
    // that fails.
    void *buffer = length > 0 ? std::malloc(static_cast<size_t>(length)) : nullptr;
    if (buffer == nullptr) {
        REC_LOGE_AT("ReadModelFile", "Get model file size failed");
        OH_ResourceManager_CloseRawFile(file);
        return nullptr;
    }
    const int read = OH_ResourceManager_ReadRawFile(file, buffer, static_cast<size_t>(length));
    // Closing before the result is checked lets the success and failure paths share one close.
    OH_ResourceManager_CloseRawFile(file);
    if (read <= 0) {
        REC_LOGE_AT("ReadModelFile", "Read model file failed");
        std::free(buffer);
        return nullptr;
    }
    if (size != nullptr) {
        *size = static_cast<size_t>(length);
    }
    return buffer;
}

// Uses free to match the malloc in ReadModelFile. The caller's pointer is cleared, so a second
// call does nothing.
void DestroyModelBuffer(void **buffer) {
    if (buffer != nullptr) {
        std::free(*buffer);
        *buffer = nullptr;
    }
}

bool SaveBinFile(std::string path, const char *data, unsigned length) {
    if (data == nullptr) {
        REC_LOGE_AT("SaveBinFile", "buf is NULL");
        return false;
    }
    if (length == 0) {
        REC_LOGE_AT("SaveBinFile", "dataLen is 0");
        return false;
    }
    // Append mode means that repeated calls on one path add up; a caller who wants a fresh file
    // must remove the old one first.
    std::FILE *file = std::fopen(path.c_str(), "ab");
    if (file == nullptr) {
        REC_LOGE_AT("SaveBinFile", "Failed to open file: %{public}s", path.c_str());
        return false;
    }
    const size_t written = std::fwrite(data, 1, length, file);
    // The file is closed even after a short write. The result of fclose counts too, because
    // buffered bytes may reach the disk only then and fail there.
    const bool closed = std::fclose(file) == 0;
    return written == length && closed;
}

}  // namespace DOLLYRIG_UTILS
