// Cut-out pictures for the object model tests: RGBA_8888 pixel maps painted per pixel, discs with and
// without a hole, and log lookups.
#ifndef TESTS_UNIT_RELIEF_OBJECT_MODEL_SUPPORT_H
#define TESTS_UNIT_RELIEF_OBJECT_MODEL_SUPPORT_H

#include <gtest/gtest.h>
#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing.h"

namespace relief_test {

struct Rgba {
    uint8_t r, g, b, a;
};

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kRed{255, 0, 0, 255};

using PixelMapHolder = std::unique_ptr<OH_PixelmapNative, decltype(&OH_PixelmapNative_Release)>;

// An RGBA_8888 pixel map whose pixel (row, column) is paint(row, column).
inline PixelMapHolder PaintImage(uint32_t width, uint32_t height, const std::function<Rgba(int, int)> &paint) {
    std::vector<uint8_t> bytes(4 * static_cast<size_t>(width) * height);
    for (uint32_t row = 0; row < height; ++row) {
        for (uint32_t column = 0; column < width; ++column) {
            const Rgba p = paint(static_cast<int>(row), static_cast<int>(column));
            uint8_t *at = bytes.data() + 4 * (static_cast<size_t>(row) * width + column);
            at[0] = p.r;
            at[1] = p.g;
            at[2] = p.b;
            at[3] = p.a;
        }
    }
    OH_Pixelmap_InitializationOptions *options = nullptr;
    OH_PixelmapInitializationOptions_Create(&options);
    OH_PixelmapInitializationOptions_SetWidth(options, width);
    OH_PixelmapInitializationOptions_SetHeight(options, height);
    OH_PixelmapInitializationOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapInitializationOptions_SetSrcPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapNative *pixelMap = nullptr;
    EXPECT_EQ(OH_PixelmapNative_CreatePixelmap(bytes.data(), bytes.size(), options, &pixelMap), IMAGE_SUCCESS);
    OH_PixelmapInitializationOptions_Release(options);
    return PixelMapHolder(pixelMap, OH_PixelmapNative_Release);
}

// A red disc of `outer` radius round the image centre, holed at `inner` (0: no hole), on transparent.
inline std::function<Rgba(int, int)> Disc(int side, double outer, double inner = 0.0) {
    return [=](int row, int column) {
        const double r = std::hypot(row + 0.5 - side / 2.0, column + 0.5 - side / 2.0);
        return r < outer && r >= inner ? kRed : kClear;
    };
}

inline bool Logged(const std::string &text) {
    for (const platform::testing::LogLine &line : platform::testing::Logs()) {
        if (line.text == text) {
            return true;
        }
    }
    return false;
}

}  // namespace relief_test

#endif
