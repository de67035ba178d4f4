// File helpers of the camera mover: the raw frame files, model files from the application's raw
// resources, and appending bytes to a file.
#ifndef DOLLYRIG_CORE_FILES_DOLLYRIG_FILES_H
#define DOLLYRIG_CORE_FILES_DOLLYRIG_FILES_H

#include <rawfile/raw_file_manager.h>

#include <cstddef>
#include <string>

namespace DOLLYRIG_UTILS {

// The application's files directory, which holds the raw frame files (a fixed device path).
inline constexpr const char *kFilesDir = "/data/storage/el2/base/files/";

// Removes "offScreenVideo.rgba" and "normalVideo.rgba" of the files directory, and with `all` also
// "offScreenVideo2.rgba" and "offScreenVideo3.rgba"; missing files are no failure.
void RemoveFileFunc(bool all);

// The whole raw file `name` in a malloc'ed buffer the caller owns (size in *size); null on failure.
void *ReadModelFile(NativeResourceManager *resourceManager, const std::string &name, size_t *size);
void DestroyModelBuffer(void **buffer);

// Appends `length` bytes to the file at `path` (a real path), creating it when missing.
bool SaveBinFile(std::string path, const char *data, unsigned length);

}  // namespace DOLLYRIG_UTILS

#endif
