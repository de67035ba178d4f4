// Fixtures of the texture and mesh-file writer tests: log checks and PNG files read back.
#ifndef TESTS_UNIT_RELIEF_WRITER_TEST_SUPPORT_H
#define TESTS_UNIT_RELIEF_WRITER_TEST_SUPPORT_H

#include <multimedia/image_framework/image/image_source_native.h>
#include <multimedia/image_framework/image/pixelmap_native.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/testing.h"

namespace relief_test {

// The whole text must be equal; a line that merely contains it does not count. Other properties of
// the line are ignored.
inline bool Logged(const std::string &text) {
    const auto lines = platform::testing::Logs();
    return std::any_of(lines.begin(), lines.end(), [&](const auto &line) { return line.text == text; });
}

// The flag turns true only when the pixels were read. After a failure it is false, even if width
// and height are already filled in, so check it before using the pixels.
struct DecodedPng {
    bool ok = false;
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, tight rows

    // No bounds check, and the pointer is valid only while rgba is unchanged. With width 3, pixel
    // (1, 2) starts at byte (2 × 3 + 1) × 4 = 28.
    const uint8_t *At(uint32_t x, uint32_t y) const { return rgba.data() + (size_t{y} * width + x) * 4; }
};

// Decodes a PNG file through the platform's image source, as RGBA 8888.
inline DecodedPng ReadPng(const std::string &path) {
    DecodedPng png;
    // A copy, because the call takes a pointer to non-const characters.
    std::string uri = path;
    OH_ImageSourceNative *source = nullptr;
    if (OH_ImageSourceNative_CreateFromUri(uri.data(), uri.size(), &source) != IMAGE_SUCCESS) {
        return png;
    }
    OH_DecodingOptions *options = nullptr;
    OH_DecodingOptions_Create(&options);
    OH_DecodingOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapNative *pixelMap = nullptr;
    if (OH_ImageSourceNative_CreatePixelmap(source, options, &pixelMap) == IMAGE_SUCCESS) {
        OH_Pixelmap_ImageInfo *info = nullptr;
        OH_PixelmapImageInfo_Create(&info);
        OH_PixelmapNative_GetImageInfo(pixelMap, info);
        OH_PixelmapImageInfo_GetWidth(info, &png.width);
        OH_PixelmapImageInfo_GetHeight(info, &png.height);
        OH_PixelmapImageInfo_Release(info);
        // Widened before multiplying, so large images do not overflow 32 bits.
        size_t size = size_t{png.width} * png.height * 4;
        png.rgba.resize(size);
        png.ok = OH_PixelmapNative_ReadPixels(pixelMap, png.rgba.data(), &size) == IMAGE_SUCCESS;
        OH_PixelmapNative_Release(pixelMap);
    }
    // Reached whether or not the pixel map was created, so both objects are released either way.
    OH_DecodingOptions_Release(options);
    OH_ImageSourceNative_Release(source);
    return png;
}

}  // namespace relief_test

#endif
