// Pixel maps of the newer interface made from the camera mover's images.
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/segmentation/effect_seg.h"

namespace OHOS::Media::Camera {

std::shared_ptr<OH_PixelmapNative> EffectUtils::createOHPixelMapNativeFromMat(const Mat<unsigned char> &image) {
    // Sizes below 1 are refused before the casts to uint32_t, where a negative one would turn into
    // a huge width or height.
    if (image.data == nullptr || image.rows < 1 || image.cols < 1 || image.channels != 4) {
        DR_LOGE_AT(__func__, "image is not a four-channel picture");
        return nullptr;
    }
    OH_Pixelmap_InitializationOptions *options = nullptr;
    if (OH_PixelmapInitializationOptions_Create(&options) != IMAGE_SUCCESS) {
        DR_LOGE_AT(__func__, "OH_PixelmapInitializationOptions_Create failed");
        return nullptr;
    }
    OH_PixelmapInitializationOptions_SetWidth(options, static_cast<uint32_t>(image.cols));
    OH_PixelmapInitializationOptions_SetHeight(options, static_cast<uint32_t>(image.rows));
    OH_PixelmapInitializationOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapInitializationOptions_SetSrcPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapNative *pixelMap = nullptr;
    // Widening the rows first makes the whole product size_t: 3000 rows of 4000 pixels give
    // 48000000 bytes. The count leaves no room for row padding, so the image's rows must be
    // packed.
    const size_t length = static_cast<size_t>(image.rows) * image.cols * 4;
    const Image_ErrorCode code = OH_PixelmapNative_CreatePixelmap(image.data, length, options, &pixelMap);
    // The options have served once the call returns; releasing them before the check covers
    // success and failure alike.
    OH_PixelmapInitializationOptions_Release(options);
    if (code != IMAGE_SUCCESS || pixelMap == nullptr) {
        DR_LOGE_AT(__func__, "OH_PixelmapNative_CreatePixelmap failed: %{public}d", code);
        return nullptr;
    }
    // The last owner returns the map through the platform's own release call, not through delete.
    return std::shared_ptr<OH_PixelmapNative>(pixelMap, [](OH_PixelmapNative *map) { OH_PixelmapNative_Release(map); });
}

}  // namespace OHOS::Media::Camera
