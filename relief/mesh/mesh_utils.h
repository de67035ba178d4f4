// Path checks and pixel-map facts shared by the reliefkit requests.
#ifndef RELIEF_MESH_MESH_UTILS_H
#define RELIEF_MESH_MESH_UTILS_H

#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cstdint>
#include <string>

namespace MeshUtils {

// Resolves `path` to its canonical form followed by "/". False, the path unchanged, when it does not
// name an existing directory, holds a NUL or resolves to 4096 bytes or more.
bool CheckFilePath(std::string &path);

// False, with an error naming `field`, for a file name that would leave the directory: one holding
// "/" or NUL. An empty name is allowed: the files are then named by their endings alone.
bool CheckFileName(const std::string &name, const char *field);

// False, with an error naming `field`, for a path holding a NUL: the system would see only the text
// before it and open another file than the one named.
bool CheckNoNul(const std::string &path, const char *field);

// Width, height, row stride and pixel format of the pixel map; the values stay as they were when the
// pixel map reports none.
void GetImageInfo(OH_PixelmapNative *pixelMap, uint32_t &width, uint32_t &height, uint32_t &rowStride,
                  int32_t &pixelFormat);

}  // namespace MeshUtils

#endif
