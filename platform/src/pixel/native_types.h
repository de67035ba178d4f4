// The newer interface's option, info and colour-space records behind its opaque handles.
#ifndef PLATFORM_SRC_PIXEL_NATIVE_TYPES_H
#define PLATFORM_SRC_PIXEL_NATIVE_TYPES_H

#include <cstdint>

#include "pixel_store.h"

struct OH_Pixelmap_InitializationOptions {
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t pixelFormat = 0;
    int32_t srcPixelFormat = platform::kFormatBgra8888;
    int32_t alphaType = 0;
};

// A snapshot of a store's metadata.
struct OH_Pixelmap_ImageInfo {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowStride = 0;
    int32_t pixelFormat = 0;
    int32_t alphaType = 0;
};

struct OH_NativeColorSpaceManager {
    int32_t colorSpace = 0;
};

#endif
