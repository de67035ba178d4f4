// Reads the pixels of an older-interface pixel map into packed buffers for inpainting (RGB) and blending
// (RGBA). Only 4-byte formats are read: RGBA as it is, BGRA with red and blue exchanged, so the buffers
// always hold R, G, B (, A). Failures are logged with the "[ExtendNapi]" prefix. No Node-API.
#ifndef AESTHETIC_INTERFACE_EXTEND_PIXEL_READER_H
#define AESTHETIC_INTERFACE_EXTEND_PIXEL_READER_H

#include <cstdint>
#include <memory>

#include "multimedia/image_framework/image_pixel_map_mdk.h"

namespace ZEP_AESTHETIC_EXTEND {

// width x height pixels, rows packed.
struct PackedPixels {
    std::unique_ptr<uint8_t[]> bytes;
    int32_t width = 0;
    int32_t height = 0;
};

// 3 bytes a pixel; 3 x width x height stays below 2^31.
bool ReadRgbPixels(const NativePixelMap *pixelMap, PackedPixels &out);
// 4 bytes a pixel; width x height stays below 2^29.
bool ReadPackedRgba(const NativePixelMap *pixelMap, PackedPixels &out);

}  // namespace ZEP_AESTHETIC_EXTEND

#endif
