/*
 * Builds native pixel maps from a script-side pixel map or from raw bytes, and reads the size of a
 * native one. For a script map, the pixels are accessed, described with their row stride,
 * compacted if the stride is not the minimal one, passed to the platform with size and format, and
 * then released from access. That path handles RGBA_8888, NV21 and NV12; another format is logged
 * and gets length 0. Buffer sizes are capped at the uint32 maximum, and the row copy checks its
 * ranges against them.
 */
#include "aesthetic/interface/effect_utils.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/pixel_map_handles.h"
#include "securec.h"

namespace {

constexpr uint32_t kRgbaBytesPerPixel = 4;
constexpr float kYuvRowFactor = 1.5f;

bool isYuv(PixelFormat format) { return format == PixelFormat::NV21 || format == PixelFormat::NV12; }

void logUnsupported(PixelFormat format) {
    AC_LOGE("format not support! format=%{public}d", static_cast<int32_t>(format));
}

// (uint32)(value x 1.5) in single precision, saturated.
uint32_t timesOneAndHalf(uint64_t value) {
    // The later cast drops a half: 1080 gives 1620, 1081 gives 1621.
    const float product = static_cast<float>(value) * kYuvRowFactor;
    // The bound is 2^32. Casting a float at or above it to uint32_t is undefined, so the test must
    // come before the cast.
    if (!(product < 4294967296.0f)) {
        return UINT32_MAX;
    }
    return static_cast<uint32_t>(product);
}

// Callers pass 32-bit values, so the 64-bit product cannot wrap before it is capped: 65536 x 65536
// gives 4294967295, not 0.
uint32_t saturatedProduct(uint64_t a, uint64_t b) {
    return static_cast<uint32_t>(std::min<uint64_t>(a * b, UINT32_MAX));
}

// Options with the size and both formats set; empty (logged) when the platform refuses.
InitOptionsHandle makeOptions(uint32_t width, uint32_t height, int32_t format, int32_t srcFormat) {
    OH_Pixelmap_InitializationOptions *raw = nullptr;
    const Image_ErrorCode code = OH_PixelmapInitializationOptions_Create(&raw);
    if (code != IMAGE_SUCCESS) {
        AC_LOGE("OH_PixelmapInitializationOptions_Create fail! errorCode=%{public}d", static_cast<int32_t>(code));
        return {};
    }
    InitOptionsHandle options = wrapInitOptions(raw);
    OH_PixelmapInitializationOptions_SetWidth(options.get(), width);
    OH_PixelmapInitializationOptions_SetHeight(options.get(), height);
    OH_PixelmapInitializationOptions_SetPixelFormat(options.get(), format);
    OH_PixelmapInitializationOptions_SetSrcPixelFormat(options.get(), srcFormat);
    return options;
}

OH_PixelmapNative *createFromOptions(uint8_t *data, size_t length, const InitOptionsHandle &options) {
    OH_PixelmapNative *pixelMap = nullptr;
    const Image_ErrorCode code = OH_PixelmapNative_CreatePixelmap(data, length, options.get(), &pixelMap);
    if (code != IMAGE_SUCCESS) {
        AC_LOGE("OH_PixelmapNative_CreatePixelmap fail! errorCode=%{public}d", static_cast<int32_t>(code));
        return nullptr;
    }
    AC_LOGI("CreatePixelMapNative: create pixel map native success!");
    return pixelMap;
}

}  // namespace

PixelMapNativeHandle EffectUtils::createOHPixelMapNativeFromJsPixelMap(NativePixelMap *jsPixelMap) {
    OhosPixelMapInfos infos{};
    if (OH_PixelMap_GetImageInfo(jsPixelMap, &infos) != IMAGE_RESULT_SUCCESS) {
        AC_LOGE("createOHPixelMapNativeFromJsPixelMap OH_PixelMap_GetImageInfo error");
        return {};
    }
    void *pixels = nullptr;
    if (OH_PixelMap_AccessPixels(jsPixelMap, &pixels) != IMAGE_RESULT_SUCCESS) {
        AC_LOGE("createOHPixelMapNativeFromJsPixelMap OH_PixelMap_AccessPixels error");
        return {};
    }
    PixelMapNativeHandle handle;
    // Access must be ended on every path. An exception while the map is built would skip the
    // normal call below, so it is ended here and the exception goes on to the caller.
    try {
        handle = wrapPixelMapNative(createPixelMapNative(infos, static_cast<uint8_t *>(pixels)));
    } catch (...) {
        OH_PixelMap_UnAccessPixels(jsPixelMap);
        throw;
    }
    if (OH_PixelMap_UnAccessPixels(jsPixelMap) != IMAGE_RESULT_SUCCESS) {
        AC_LOGE("createOHPixelMapNativeFromJsPixelMap OH_PixelMap_UnAccessPixels fail!");
    }
    return handle;
}

ImageInfo EffectUtils::getImageInfo(const OhosPixelMapInfos &infos, uint8_t *data) {
    ImageInfo info;
    info.data = data;
    info.width = infos.width;
    info.height = infos.height;
    info.format = static_cast<PixelFormat>(infos.pixelFormat);
    info.rowStride = infos.rowSize;
    // The length follows the real row stride, padding included: RGBA rows of 448 bytes and height
    // 50 give 22400, even if the picture is only 100 pixels wide.
    info.length = calculateBufferSize(info.format, infos.rowSize, infos.height);
    return info;
}

OH_PixelmapNative *EffectUtils::createPixelMapNative(const OhosPixelMapInfos &infos, uint8_t *data) {
    const ImageInfo source = getImageInfo(infos, data);
    ImageInfo destination;
    // Owns the compacted copy, if one is made. It must live until createFromOptions returns,
    // because destination.data then points into it.
    std::shared_ptr<uint8_t> buffer;
    GetPixelMapImageInfo(source, destination, buffer);
    const int32_t format = ConvertFormat(destination.format);
    InitOptionsHandle options = makeOptions(destination.width, destination.height, format, format);
    if (!options) {
        return nullptr;
    }
    return createFromOptions(destination.data, destination.length, options);
}

// Describes src with the smallest row stride. If src already has that stride, dst shares its
// pixels and buffer stays empty; otherwise buffer owns a compacted copy. A 100-pixel RGBA row
// stored in 448 bytes shrinks to 400.
void EffectUtils::GetPixelMapImageInfo(const ImageInfo &src, ImageInfo &dst, std::shared_ptr<uint8_t> &buffer) {
    dst.width = src.width;
    dst.height = src.height;
    dst.format = src.format;
    dst.rowStride = CalculateMinRowStride(src.width, src.format);
    dst.length = calculateBufferSize(src.format, dst.rowStride, src.height);
    if (dst.rowStride == src.rowStride) {
        dst.data = src.data;
        return;
    }
    // At least one byte is requested, because malloc(0) may return null, which would be taken for
    // a failed allocation.
    uint8_t *copy = static_cast<uint8_t *>(std::malloc(std::max<uint32_t>(dst.length, 1)));
    if (copy == nullptr) {
        AC_LOGE("GetPixelMapImageInfo cannot allocate %{public}u bytes", dst.length);
        dst.data = nullptr;
        dst.length = 0;
        return;
    }
    buffer.reset(copy, std::free);
    dst.data = copy;
    copyData(src, dst);
}

int32_t EffectUtils::ConvertFormat(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA_8888:
            return PIXEL_FORMAT_RGBA_8888;
        case PixelFormat::NV21:
            return PIXEL_FORMAT_NV21;
        case PixelFormat::NV12:
            return PIXEL_FORMAT_NV12;
        default:
            return PIXEL_FORMAT_UNKNOWN;
    }
}

// The RGBA stride is already in bytes, so no factor of 4 is applied. NV12 and NV21 add a
// half-height chroma plane: stride 640 and height 480 give 460800.
uint32_t EffectUtils::calculateBufferSize(PixelFormat format, uint32_t rowStride, uint32_t height) {
    if (format == PixelFormat::RGBA_8888) {
        return saturatedProduct(rowStride, height);
    }
    if (isYuv(format)) {
        return timesOneAndHalf(static_cast<uint64_t>(rowStride) * height);
    }
    logUnsupported(format);
    return 0;
}

// NV12 and NV21 hold one luma byte per pixel, so the width itself is the stride; an unsupported
// format gets the same value after the log.
uint32_t EffectUtils::CalculateMinRowStride(uint32_t width, PixelFormat format) {
    if (format == PixelFormat::RGBA_8888) {
        return saturatedProduct(width, kRgbaBytesPerPixel);
    }
    if (!isYuv(format)) {
        logUnsupported(format);
    }
    return width;
}

// Counts luma and chroma rows together: a YUV height of 480 gives 720 rows.
uint32_t EffectUtils::CalculateDataRowCount(uint32_t height, PixelFormat format) {
    if (format == PixelFormat::RGBA_8888) {
        return height;
    }
    if (isYuv(format)) {
        return timesOneAndHalf(height);
    }
    logUnsupported(format);
    return height;
}

void EffectUtils::copyData(const ImageInfo &src, ImageInfo &dst) {
    if (src.data == dst.data) {
        AC_LOGI("Buffer is same, not need copy.");
        return;
    }
    // Equal stride and length mean the same layout, so one block copy, padding included, is
    // enough.
    if (src.rowStride == dst.rowStride && src.length == dst.length) {
        if (src.length != 0 && src.data != nullptr && dst.data != nullptr) {
            memcpy_s(dst.data, dst.length, src.data, src.length);
        }
        return;
    }
    const uint64_t rows =
        std::min(CalculateDataRowCount(src.height, src.format), CalculateDataRowCount(dst.height, dst.format));
    // The products are 64-bit, so they cannot wrap. A length capped at the uint32 maximum is
    // smaller than the true product and fails this test, so nothing is copied.
    if (src.data == nullptr || dst.data == nullptr || dst.length < static_cast<uint64_t>(dst.rowStride) * rows ||
        src.length < static_cast<uint64_t>(src.rowStride) * rows) {
        AC_LOGE(
            "Out of buffer available range! Copy fail! srcH=%{public}d, srcFormat=%{public}d, srcStride=%{public}d, "
            "srcLen=%{public}d, dstH=%{public}d, dstFormat=%{public}d, dstStride=%{public}d, dstLen=%{public}d",
            src.height, static_cast<int32_t>(src.format), src.rowStride, src.length, dst.height,
            static_cast<int32_t>(dst.format), dst.rowStride, dst.length);
        return;
    }
    // The smaller stride limits each row, which drops the padding: strides 448 and 400 copy 400
    // bytes, while each pointer advances by its own stride.
    const uint32_t rowBytes = std::min(src.rowStride, dst.rowStride);
    for (uint64_t row = 0; row < rows; ++row) {
        memcpy_s(dst.data + row * dst.rowStride, rowBytes, src.data + row * src.rowStride, rowBytes);
    }
}

OH_PixelmapNative *EffectUtils::createPixelMapNativeFromData(uint32_t width, uint32_t height, int32_t srcFormat,
                                                             int32_t format, uint8_t *data) {
    // makeOptions takes the target format first and the source format second, the reverse of this
    // method's parameters; both are int32_t, so a swap would compile.
    InitOptionsHandle options = makeOptions(width, height, format, srcFormat);
    if (!options) {
        return nullptr;
    }
    // Four bytes per pixel are assumed whatever the formats, so data must hold width x height x 4
    // bytes.
    const size_t length = static_cast<size_t>(width) * static_cast<size_t>(height) * kRgbaBytesPerPixel;
    return createFromOptions(data, length, options);
}

bool EffectUtils::getOHPixelMapNativeSize(uint32_t &width, uint32_t &height, OH_PixelmapNative *pixelMap) {
    OH_Pixelmap_ImageInfo *info = nullptr;
    Image_ErrorCode code = OH_PixelmapImageInfo_Create(&info);
    if (code != IMAGE_SUCCESS) {
        AC_LOGE("getOHPixelMapNativeSize OH_PixelmapImageInfo_Create fail! errorCode=%{public}d",
                static_cast<int32_t>(code));
        return false;
    }
    bool read = false;
    code = OH_PixelmapNative_GetImageInfo(pixelMap, info);
    // The chain stops at the first failure but still reaches the release below. On false, width
    // may already have been overwritten, so callers must not use the outputs.
    if (code != IMAGE_SUCCESS) {
        AC_LOGE("getOHPixelMapNativeSize OH_PixelmapNative_GetImageInfo fail! errorCode=%{public}d",
                static_cast<int32_t>(code));
    } else if ((code = OH_PixelmapImageInfo_GetWidth(info, &width)) != IMAGE_SUCCESS) {
        AC_LOGE("getOHPixelMapNativeSize OH_PixelmapImageInfo_GetWidth fail! errorCode=%{public}d",
                static_cast<int32_t>(code));
    } else if ((code = OH_PixelmapImageInfo_GetHeight(info, &height)) != IMAGE_SUCCESS) {
        AC_LOGE("getOHPixelMapNativeSize OH_PixelmapImageInfo_GetHeight fail! errorCode=%{public}d",
                static_cast<int32_t>(code));
    } else {
        read = true;
    }
    code = OH_PixelmapImageInfo_Release(info);
    if (code != IMAGE_SUCCESS) {
        AC_LOGE("getOHPixelMapNativeSize OH_PixelmapImageInfo_Release fail! errorCode=%{public}d",
                static_cast<int32_t>(code));
        return false;
    }
    return read;
}

// Only logs. Values that could not be read appear as 0, and the format and length fields are fixed
// zeros.
void EffectUtils::getImageInfoTemp(OH_PixelmapNative *pixelMap) {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowStride = 0;
    OH_Pixelmap_ImageInfo *info = nullptr;
    if (OH_PixelmapImageInfo_Create(&info) == IMAGE_SUCCESS) {
        if (OH_PixelmapNative_GetImageInfo(pixelMap, info) == IMAGE_SUCCESS) {
            OH_PixelmapImageInfo_GetWidth(info, &width);
            OH_PixelmapImageInfo_GetHeight(info, &height);
            OH_PixelmapImageInfo_GetRowStride(info, &rowStride);
        }
        OH_PixelmapImageInfo_Release(info);
    }
    AC_LOGI("GetImageInfoTemp: w=%{public}d, h=%{public}d, format=%{public}d, rowStride=%{public}d, len=%{public}d",
            width, height, 0, rowStride, 0);
}
