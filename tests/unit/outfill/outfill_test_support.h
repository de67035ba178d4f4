// Pictures, pixel maps and log reading for the outfill engine tests.
#ifndef TESTS_UNIT_OUTFILL_OUTFILL_TEST_SUPPORT_H
#define TESTS_UNIT_OUTFILL_OUTFILL_TEST_SUPPORT_H

#include <multimedia/image_framework/image/pixelmap_native.h>
#include <platform/testing.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "outfill_records.h"
#include "pixel/pixel_store.h"

namespace outfill_test {

// A picture whose pixel (x, y) is (x, y, x + y, 255) modulo 256, tight RGBA rows.
inline std::vector<uint8_t> GradientRgba(uint32_t width, uint32_t height) {
    std::vector<uint8_t> bytes(size_t{width} * height * 4);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t *p = &bytes[(size_t{y} * width + x) * 4];
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = static_cast<uint8_t>(x + y);
            p[3] = 255;
        }
    }
    return bytes;
}

// A resource over a new RGBA map holding `bytes` (tight rows).
inline std::shared_ptr<PixelMapRes> MakePicture(uint32_t width, uint32_t height, std::vector<uint8_t> bytes) {
    OH_Pixelmap_InitializationOptions *options = nullptr;
    OH_PixelmapInitializationOptions_Create(&options);
    OH_PixelmapInitializationOptions_SetWidth(options, width);
    OH_PixelmapInitializationOptions_SetHeight(options, height);
    OH_PixelmapInitializationOptions_SetPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapInitializationOptions_SetSrcPixelFormat(options, PIXEL_FORMAT_RGBA_8888);
    OH_PixelmapNative *map = nullptr;
    OH_PixelmapNative_CreatePixelmap(bytes.data(), bytes.size(), options, &map);
    OH_PixelmapInitializationOptions_Release(options);
    auto res = std::make_shared<PixelMapRes>();
    res->pixelMap = map;
    res->width = width;
    res->height = height;
    res->rowStride = width * 4;
    res->pixelFormat = PIXEL_FORMAT_RGBA_8888;
    return res;
}

// A resource over a store built directly: any format, any stride.
inline std::shared_ptr<PixelMapRes> MakeStoreResource(platform::PixelStoreRef store) {
    auto res = std::make_shared<PixelMapRes>();
    res->width = static_cast<uint32_t>(store->width);
    res->height = static_cast<uint32_t>(store->height);
    res->rowStride = store->rowStride;
    res->pixelFormat = store->format;
    res->pixelMap = new OH_PixelmapNative{std::move(store)};
    return res;
}

inline platform::PixelStore &StoreOf(const PixelMapRes &res) { return *res.pixelMap->store; }

inline std::vector<std::string> OutfillLogTexts() {
    std::vector<std::string> texts;
    for (const auto &line : platform::testing::Logs()) {
        if (line.tag == "LOG_899211") {
            texts.push_back(line.text);
        }
    }
    return texts;
}

// True when a captured outfill line's message (after "[file:line] ") is exactly `message`.
inline bool HasOutfillLog(const std::string &message) {
    for (const std::string &text : OutfillLogTexts()) {
        const size_t start = text.find("] ");
        if (start != std::string::npos && text.compare(start + 2, std::string::npos, message + "\n") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace outfill_test

#endif
