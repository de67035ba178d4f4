/*
 * Builds native pixel maps from raw pixel bytes, labels their memory, and reads a text value from
 * an effect filter. CreatePixelMapNativeWithInfo checks the input, fills in the creation options,
 * squeezes padding out of the rows if there is any, creates the map and finally names it through
 * SetPixelmapMemoryName. Two scope guards release the options and close the trace on each return
 * path. Nothing is kept between calls, and failures are logged and reported as null or an empty
 * string.
 */
#include "pixels/ai_edit_util.h"

#include <hitrace/trace.h>

#include <cstring>
#include <memory>
#include <vector>

#include "logging/kvt_log.h"

namespace {

constexpr char kMemoryName[] = "imageEditor--CreatePixelMapNativeWithInfo";

// In both formats a row takes one byte per pixel, which is what RowBytes and StoredRows build on.
bool IsYuv(int32_t format) { return format == PIXEL_FORMAT_NV21 || format == PIXEL_FORMAT_NV12; }

// Bytes of one row of `format` pixels: the Y row for YUV, 4 per pixel otherwise.
uint64_t RowBytes(int32_t format, uint32_t width) { return IsYuv(format) ? width : uint64_t{width} * 4; }

// Rows stored after the first: the interleaved chroma rows of YUV count as half the height again.
uint64_t StoredRows(int32_t format, uint32_t height) { return IsYuv(format) ? uint64_t{height} * 3 / 2 : height; }

struct OptionsDeleter {
    void operator()(OH_Pixelmap_InitializationOptions *options) const {
        KVT_LOGD("OH_PixelmapInitializationOptions_Release start.");
        OH_PixelmapInitializationOptions_Release(options);
    }
};

// Ties the end of a trace section to the end of a scope, so early returns close it too. Copying is
// deleted because a second destructor would finish a section that it never started.
class TraceSection {
public:
    explicit TraceSection(const char *name) { OH_HiTrace_StartTrace(name); }
    ~TraceSection() { OH_HiTrace_FinishTrace(); }
    TraceSection(const TraceSection &) = delete;
    TraceSection &operator=(const TraceSection &) = delete;
};

}  // namespace

OH_PixelmapNative *CreatePixelMapNativeWithInfo(const uint8_t *data, uint32_t width, uint32_t height,
                                                int32_t pixelFormat, int32_t srcPixelFormat, uint32_t rowStride) {
    // Declared first and therefore destroyed last, so the trace also covers the release of the
    // options.
    TraceSection trace("CreatePixelMapNativeWithInfo");
    const uint64_t rowBytes = RowBytes(srcPixelFormat, width);
    // A 100-pixel RGBA row needs 400 bytes, so a stride of 384 is refused. The row size is 64-bit:
    // a huge width times 4 cannot wrap to a small number and pass this test.
    if (data == nullptr || width == 0 || height == 0 || rowStride < rowBytes) {
        KVT_LOGE("CreatePixelMapNativeWithInfo refused: data %p, %u x %u, stride %u", data, width, height, rowStride);
        return nullptr;
    }
    OH_Pixelmap_InitializationOptions *rawOptions = nullptr;
    Image_ErrorCode code = OH_PixelmapInitializationOptions_Create(&rawOptions);
    if (code != IMAGE_SUCCESS) {
        KVT_LOGE("OH_PixelmapInitializationOptions_Create fail! errorCode=%d", code);
        return nullptr;
    }
    std::unique_ptr<OH_Pixelmap_InitializationOptions, OptionsDeleter> options(rawOptions);
    // With an NV21 source and RGBA_8888 requested, the result is an NV21 map, so a caller cannot
    // assume that it got the format it asked for.
    const int32_t targetFormat = IsYuv(srcPixelFormat) ? srcPixelFormat : pixelFormat;
    if ((code = OH_PixelmapInitializationOptions_SetWidth(options.get(), width)) != IMAGE_SUCCESS) {
        KVT_LOGE("OH_PixelmapInitializationOptions_SetWidth fail! errorCode=%d", code);
        return nullptr;
    }
    if ((code = OH_PixelmapInitializationOptions_SetHeight(options.get(), height)) != IMAGE_SUCCESS) {
        KVT_LOGE("OH_PixelmapInitializationOptions_SetHeight fail! errorCode=%d", code);
        return nullptr;
    }
    if ((code = OH_PixelmapInitializationOptions_SetPixelFormat(options.get(), targetFormat)) != IMAGE_SUCCESS) {
        KVT_LOGE("OH_PixelmapInitializationOptions_SetPixelFormat fail! errorCode=%d", code);
        return nullptr;
    }
    if ((code = OH_PixelmapInitializationOptions_SetSrcPixelFormat(options.get(), srcPixelFormat)) != IMAGE_SUCCESS) {
        KVT_LOGE("OH_PixelmapInitializationOptions_SetSrcPixelFormat fail! errorCode=%d", code);
        return nullptr;
    }
    // The creation reads tight rows: a wider stride is repacked first.
    const uint64_t rows = StoredRows(srcPixelFormat, height);
    // Declared outside the branch because `source` may point into it until the map has been
    // created.
    std::vector<uint8_t> tight;
    const uint8_t *source = data;
    if (rowStride != rowBytes) {
        // Example: 100 x 50 RGBA with stride 448 gives 50 rows of 400 bytes, 20000 in total, and
        // row 1 moves from offset 448 to 400. For NV21 with stride 128 it is 75 rows of 100 bytes.
        // `data` must hold all of these rows, chroma included.
        tight.resize(rowBytes * rows);
        for (uint64_t row = 0; row < rows; ++row) {
            std::memcpy(tight.data() + row * rowBytes, data + row * rowStride, rowBytes);
        }
        source = tight.data();
    }
    OH_PixelmapNative *pixelmap = nullptr;
    // The length counts tight rows only, without padding. The cast is needed because the platform
    // function takes a non-const pointer.
    code = OH_PixelmapNative_CreatePixelmap(const_cast<uint8_t *>(source), rowBytes * rows, options.get(), &pixelmap);
    if (code != IMAGE_SUCCESS) {
        KVT_LOGE("OH_PixelmapNative_CreatePixelmap fail! errorCode=%d", code);
        return nullptr;
    }
    // A failure to set the name is only logged; the map is returned either way.
    AiEditUtil::SetPixelmapMemoryName(pixelmap, kMemoryName, "");
    return pixelmap;
}

void AiEditUtil::SetPixelmapMemoryName(OH_PixelmapNative *pixelmap, const std::string &baseName,
                                       const std::string &suffix) {
    if (pixelmap == nullptr || baseName.empty()) {
        KVT_LOGE("[PixelmapUtil] SetPixelmapMemoryName failed: pixelmap or baseName is null or empty");
        return;
    }
    std::string name = suffix.empty() ? baseName : baseName + "--" + suffix;
    // The size includes the terminating zero, which std::string::data() guarantees.
    size_t size = name.size() + 1;
    const Image_ErrorCode result = OH_PixelmapNative_SetMemoryName(pixelmap, name.data(), &size);
    if (result == IMAGE_SUCCESS) {
        KVT_LOGI("[PixelmapUtil] SetPixelmapMemoryName succeeded for pixelmap: %p, name: %s, result: %d", pixelmap,
                 name.c_str(), result);
    } else {
        KVT_LOGE("[PixelmapUtil] SetPixelmapMemoryName failed for pixelmap: %p, name: %s, result: %d", pixelmap,
                 name.c_str(), result);
    }
}

// An empty result can mean a null filter, a failed read, a null text or a comment that really is
// empty; callers cannot tell these apart except in the log.
std::string AiEditUtil::getUserComment(OH_EffectFilter *filter) {
    if (filter == nullptr) {
        KVT_LOGE("[AiEditUtil]getUserComment failed, filter is null!");
        return "";
    }
    ImageEffect_Any value{};
    const ImageEffect_ErrorCode code = OH_EffectFilter_GetValue(filter, "UserComment", &value);
    if (code != EFFECT_SUCCESS) {
        KVT_LOGI("[AiEditUtil]getUserComment OH_EffectFilter_GetValue fail! errorCode = %d", code);
        return "";
    }
    const auto *text = static_cast<const char *>(value.dataValue.ptrValue);
    if (text == nullptr) {
        KVT_LOGE("[AiEditUtil]UserCommentJson is null!");
        return "";
    }
    // The conversion to std::string copies the characters up to the terminating zero, so the
    // result does not depend on the filter's memory.
    return text;
}
