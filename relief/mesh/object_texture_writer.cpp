// The object model's texture as a PNG file next to its glTF scene.
#include <multimedia/image_framework/image/image_packer_native.h>
#include <multimedia/image_framework/image/pixelmap_native.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "relief/mesh/object_to_mesh_impl.h"
#include "relief/mesh/output_file.h"
#include "relief/mesh/relief_log.h"

namespace {

// Encodes the texture member as a PNG through the platform's native image packer. SaveImage builds
// the packer, the options and a pixel map in turn, packs into a descriptor obtained from
// OutputName, and commits the name only after packing and closing have both succeeded.
// PackingHandles owns the native objects, so each early return releases just those created so far.
constexpr const char *kLogName = ObjectToMeshImpl::kLogName;

// The packer's handles, released on every path out of SaveImage.
struct PackingHandles {
    OH_ImagePackerNative *packer = nullptr;
    OH_Pixelmap_InitializationOptions *initOptions = nullptr;
    OH_PixelmapNative *pixelMap = nullptr;
    OH_PackingOptions *packingOptions = nullptr;

    PackingHandles() = default;
    // A copy would hold the same handles and release them a second time.
    PackingHandles(const PackingHandles &) = delete;
    PackingHandles &operator=(const PackingHandles &) = delete;
    // Releases in the reverse order of creation; a handle still null was never created and is
    // skipped.
    ~PackingHandles() {
        if (packingOptions != nullptr) {
            OH_PackingOptions_Release(packingOptions);
        }
        if (pixelMap != nullptr) {
            OH_PixelmapNative_Release(pixelMap);
        }
        if (initOptions != nullptr) {
            OH_PixelmapInitializationOptions_Release(initOptions);
        }
        if (packer != nullptr) {
            OH_ImagePackerNative_Release(packer);
        }
    }
};

}  // namespace

// The steps that can fail without a file come first, so until the descriptor is opened a plain
// return is enough. After that, no path leaves before close.
bool ObjectToMeshImpl::SaveImage(const std::string &path) {
    RK_LOGI("%{public}s enter SaveImage.", kLogName);
    PackingHandles handles;
    Image_ErrorCode code = OH_ImagePackerNative_Create(&handles.packer);
    if (code != IMAGE_SUCCESS) {
        RK_LOGE("%{public}s OH_ImagePackerNative_Create fail! errorCode: %{public}d.", kLogName, code);
        return false;
    }
    code = OH_PixelmapInitializationOptions_Create(&handles.initOptions);
    if (code != IMAGE_SUCCESS) {
        RK_LOGE("%{public}s OH_PixelmapInitializationOptions_Create fail! errorCode: %{public}d.", kLogName, code);
        return false;
    }
    OH_PixelmapInitializationOptions_SetWidth(handles.initOptions, static_cast<uint32_t>(textureWidth));
    OH_PixelmapInitializationOptions_SetHeight(handles.initOptions, static_cast<uint32_t>(textureHeight));
    OH_PixelmapInitializationOptions_SetPixelFormat(handles.initOptions, PIXEL_FORMAT_RGBA_8888);
    // The texture bytes are B, G, R, A: the default source order, so the picture keeps its colours.
    const size_t expected = textureWidth > 0 && textureHeight > 0
                                ? static_cast<size_t>(textureWidth) * static_cast<size_t>(textureHeight) * 4
                                : 0;
    // A texture shorter than its size announces is refused by the pixel map, never read past.
    const size_t length = std::min(expected, texture.size());
    code = OH_PixelmapNative_CreatePixelmap(texture.data(), length, handles.initOptions, &handles.pixelMap);
    if (code != IMAGE_SUCCESS) {
        RK_LOGE("%{public}s OH_PixelmapNative_CreatePixelmap fail!, errorCode: %{public}d.", kLogName, code);
        return false;
    }
    // Packed beside the target and put there only once complete.
    OutputName name;
    const int fd = name.create(path);
    if (fd < 0) {
        RK_LOGE("%{public}s open file failed.", kLogName);
        return false;
    }
    code = OH_PackingOptions_Create(&handles.packingOptions);
    // A failure to create the options does not return here: it falls through to the shared close
    // and error report below.
    if (code == IMAGE_SUCCESS) {
        std::string mimeType = "image/png";
        // Points into mimeType's own buffer, so the string has to outlive the call that reads
        // format.
        Image_MimeType format{mimeType.data(), mimeType.size()};
        OH_PackingOptions_SetMimeType(handles.packingOptions, &format);
        OH_PackingOptions_SetQuality(handles.packingOptions, 100);
        code =
            OH_ImagePackerNative_PackToFileFromPixelmap(handles.packer, handles.packingOptions, handles.pixelMap, fd);
    }
    // Runs whether or not packing worked, so the descriptor is not leaked. Its result counts as
    // well, since a write error may surface only on closing; the logged code is then still the
    // success value.
    const bool closed = close(fd) == 0;
    if (code != IMAGE_SUCCESS || !closed) {
        RK_LOGE("%{public}s PackToFileFromPixelmap fail! errorCode: %{public}d.", kLogName, code);
        return false;
    }
    // Reached only with the file complete and closed; a failed commit makes the whole save fail.
    return name.commit();
}
