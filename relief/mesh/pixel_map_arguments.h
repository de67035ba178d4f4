// The (pixel map, configuration) arguments the mesh calls take, with an error line for each way
// reading them can fail.
#ifndef RELIEF_MESH_PIXEL_MAP_ARGUMENTS_H
#define RELIEF_MESH_PIXEL_MAP_ARGUMENTS_H

#include <multimedia/image_framework/image/pixelmap_native.h>
#include <napi/native_api.h>

#include <memory>

namespace MeshUtils {

struct PixelMapRelease {
    void operator()(OH_PixelmapNative *pixelMap) const { OH_PixelmapNative_Release(pixelMap); }
};

using OwnedPixelMap = std::unique_ptr<OH_PixelmapNative, PixelMapRelease>;

// The pixel map of the first argument and the second argument as it stands; `imageName` names the
// image in the error line of a failed conversion.
bool GetPixelMapArguments(napi_env env, napi_callback_info info, const char *imageName, OwnedPixelMap &pixelMap,
                          napi_value &config);

}  // namespace MeshUtils

#endif
