// A pixel map of tight RGBA rows for the fuzz targets that hand a picture to the code under test.
#ifndef TESTS_FUZZ_FUZZ_PIXEL_MAP_H
#define TESTS_FUZZ_FUZZ_PIXEL_MAP_H

#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cstdint>
#include <vector>

namespace fuzz_input {

// Null when the platform refuses the picture.
inline OH_PixelmapNative *RgbaPixelMap(std::vector<uint8_t> &bytes, uint32_t width, uint32_t height) {
    OH_Pixelmap_InitializationOptions *options = nullptr;
    OH_PixelmapInitializationOptions_Create(&options);
    OH_PixelmapInitializationOptions_SetWidth(options, width);
    OH_PixelmapInitializationOptions_SetHeight(options, height);
    OH_PixelmapInitializationOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapInitializationOptions_SetSrcPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapNative *pixelMap = nullptr;
    OH_PixelmapNative_CreatePixelmap(bytes.data(), bytes.size(), options, &pixelMap);
    OH_PixelmapInitializationOptions_Release(options);
    return pixelMap;
}

}  // namespace fuzz_input

#endif
