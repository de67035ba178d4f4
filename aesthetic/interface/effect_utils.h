// Pictures between the two pixel-map interfaces: the image-effect filters take only newer-interface maps,
// so every filter run copies the JavaScript-side map into a new one. Also buffer sizes and row strides per
// pixel format, and row copies between buffers of different strides. Stateless; any thread.
#ifndef AESTHETIC_INTERFACE_EFFECT_UTILS_H
#define AESTHETIC_INTERFACE_EFFECT_UTILS_H

#include <cstdint>
#include <memory>

#include "aesthetic/interface/records/effect_requests.h"
#include "multimedia/image_framework/image/pixelmap_native.h"
#include "multimedia/image_framework/image_pixel_map_mdk.h"

// The pixel formats the utilities handle; any other value is unsupported.
enum class PixelFormat : int32_t {
    UNKNOWN = 0,
    RGBA_8888 = 3,  // 4 bytes a pixel
    NV21 = 8,       // full-size luma plane, then a half-size chroma plane: 1.5 bytes a pixel
    NV12 = 9,
};

// A pixel buffer: rows of rowStride bytes, length bytes in all.
struct ImageInfo {
    uint8_t *data = nullptr;
    uint32_t width = 0;
    uint32_t height = 0;
    PixelFormat format = PixelFormat::UNKNOWN;
    uint32_t rowStride = 0;
    uint32_t length = 0;
};

class EffectUtils {
public:
    // A new native map with the pixels of a JavaScript-side map; empty when it cannot be read.
    static PixelMapNativeHandle createOHPixelMapNativeFromJsPixelMap(NativePixelMap *jsPixelMap);
    // A new native map (the caller releases it) from the described bytes, or null.
    static OH_PixelmapNative *createPixelMapNative(const OhosPixelMapInfos &infos, uint8_t *data);
    static ImageInfo getImageInfo(const OhosPixelMapInfos &infos, uint8_t *data);
    // `dst` describes `src` with tight rows; when the strides differ the pixels are copied into a new
    // buffer that `buffer` owns.
    static void GetPixelMapImageInfo(const ImageInfo &src, ImageInfo &dst, std::shared_ptr<uint8_t> &buffer);
    // The newer interface's pixel format of `format`: 3, 8 and 9 map to themselves, everything else to 0.
    static int32_t ConvertFormat(PixelFormat format);
    static uint32_t calculateBufferSize(PixelFormat format, uint32_t rowStride, uint32_t height);
    static uint32_t CalculateMinRowStride(uint32_t width, PixelFormat format);
    static uint32_t CalculateDataRowCount(uint32_t height, PixelFormat format);
    // Copies the rows both buffers hold; copies nothing when either is too short for them.
    static void copyData(const ImageInfo &src, ImageInfo &dst);
    // A new native map (the caller releases it) from width x height x 4 bytes, or null.
    static OH_PixelmapNative *createPixelMapNativeFromData(uint32_t width, uint32_t height, int32_t srcFormat,
                                                           int32_t format, uint8_t *data);
    static bool getOHPixelMapNativeSize(uint32_t &width, uint32_t &height, OH_PixelmapNative *pixelMap);
    static void getImageInfoTemp(OH_PixelmapNative *pixelMap);
};

#endif
