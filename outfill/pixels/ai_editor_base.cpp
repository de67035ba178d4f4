/*
 * Creates, copies and releases native pixel maps, and translates result codes into names.
 * CreatePixelMapRes is the base of both copy functions: it makes a map from given bytes, or from
 * zeros, and wraps it with its shape. CreatePixelMapResFromPixelMap first tries to build the copy
 * straight from the source's pixel memory, and otherwise makes a blank map and goes through a read
 * buffer. Either way the colour space is transferred last, and the copy is dropped if that fails.
 * CreatePixelMapResFromPixelMapForDecode asks the map itself for its shape and tolerates a missing
 * colour space.
 */
#include "pixels/ai_editor_base.h"

#include <cstring>
#include <new>
#include <vector>

#include "logging/kvt_log.h"

namespace {

bool IsFourByte(int32_t format) { return format == PIXEL_FORMAT_RGBA_8888 || format == PIXEL_FORMAT_BGRA_8888; }
bool IsYuv(int32_t format) { return format == PIXEL_FORMAT_NV21 || format == PIXEL_FORMAT_NV12; }

// height x row size, x 1.5 for YUV; 0 (logged) for a format the module does not handle.
size_t BufferSize(int32_t format, uint32_t height, uint32_t rowSize) {
    // Widened before multiplying, so the product is computed in size_t. Height 50 with row size
    // 448 gives 22400 bytes; NV21 with row size 128 gives 6400 * 3 / 2 = 9600, chroma rows
    // included.
    const size_t plane = size_t{height} * rowSize;
    if (IsFourByte(format)) {
        return plane;
    }
    if (IsYuv(format)) {
        return plane * 3 / 2;
    }
    KVT_LOGE("[AiEditorBase] format not support! format=%d", format);
    return 0;
}

// Bytes a blank map of the format needs: its real pixel size, so the platform never reads past the scratch.
size_t BlankSize(int32_t format, uint32_t width, uint32_t height) {
    if (IsYuv(format)) {
        return size_t{width} * height * 3 / 2;
    }
    // Formats not listed below count as 4 bytes per pixel. A 10 x 10 blank therefore takes 200
    // bytes in RGB_565, 300 in RGB_888 and 400 by default.
    size_t bytesPerPixel = 4;
    switch (format) {
        case 2:
            bytesPerPixel = 2;
            break;  // RGB_565
        case 5:
            bytesPerPixel = 3;
            break;  // RGB_888
        case 6:
            bytesPerPixel = 1;
            break;  // ALPHA_8
        default:
            break;
    }
    return size_t{width} * height * bytesPerPixel;
}

// Zeroed bytes for blank maps, kept per thread: the platform only reads them, and a fresh buffer for every
// copy would cost more than the copy itself.
const uint8_t *BlankPixels(size_t length) {
    thread_local std::vector<uint8_t> zeros;
    // The buffer only grows: after a request for 400 bytes, one for 100 returns the same memory. A
    // larger request may move it, so the pointer must be used before the next call on this thread.
    if (zeros.size() < length) {
        zeros.assign(length, 0);
    }
    return zeros.data();
}

struct ImageInfoDeleter {
    void operator()(OH_Pixelmap_ImageInfo *info) const { OH_PixelmapImageInfo_Release(info); }
};

// Fills `param` field by field, so after a false return it may be partly written and must not be
// used.
bool ReadInfo(OH_PixelmapNative *map, PixelOptParam *param) {
    OH_Pixelmap_ImageInfo *raw = nullptr;
    if (OH_PixelmapImageInfo_Create(&raw) != IMAGE_SUCCESS) {
        return false;
    }
    std::unique_ptr<OH_Pixelmap_ImageInfo, ImageInfoDeleter> info(raw);
    int32_t format = 0;
    if (OH_PixelmapNative_GetImageInfo(map, info.get()) != IMAGE_SUCCESS ||
        OH_PixelmapImageInfo_GetWidth(info.get(), &param->width) != IMAGE_SUCCESS ||
        OH_PixelmapImageInfo_GetHeight(info.get(), &param->height) != IMAGE_SUCCESS ||
        OH_PixelmapImageInfo_GetRowStride(info.get(), &param->rowSize) != IMAGE_SUCCESS ||
        OH_PixelmapImageInfo_GetPixelFormat(info.get(), &format) != IMAGE_SUCCESS) {
        return false;
    }
    // PixelOptParam stores the format unsigned; users cast it back to int32_t before comparing it
    // with the format constants.
    param->pixelFormat = static_cast<uint32_t>(format);
    return true;
}

// Copies the source's pixels into `copy`; rows are repacked when the two strides differ.
bool CopyPixelMap(const PixelMapRes &src, const PixelMapRes &copy) {
    // The shape comes from the record, not from the map, so the record's fields must match its
    // handle.
    const PixelOptParam param{src.width, src.height, static_cast<uint32_t>(src.pixelFormat), src.rowStride};
    std::unique_ptr<uint8_t[]> buffer;
    size_t length = 0;
    if (AiEditorBase::ReadBufferFromOhPixelMap(src.pixelMap, param, &buffer, &length) != 0) {
        return false;
    }
    // The tests for zero also protect the division below. With equal strides the bytes are written
    // as they were read.
    if (src.rowStride != copy.rowStride && src.rowStride > 0 && copy.rowStride > 0) {
        // Rows are counted from the bytes read, so YUV chroma rows are included. NV21 of 100 x 50
        // with stride 128 reads 9600 bytes, hence 75 rows; a copy with stride 100 then gets 7500
        // bytes.
        const size_t rows = length / src.rowStride;
        // The smaller stride bounds each row copy on both sides. If the copy's rows are wider,
        // their tails keep the zeros that the vector was filled with.
        const size_t rowBytes = std::min(src.rowStride, copy.rowStride);
        std::vector<uint8_t> repacked(rows * copy.rowStride, 0);
        for (size_t row = 0; row < rows; ++row) {
            std::memcpy(repacked.data() + row * copy.rowStride, buffer.get() + row * src.rowStride, rowBytes);
        }
        if (OH_PixelmapNative_WritePixels(copy.pixelMap, repacked.data(), repacked.size()) != IMAGE_SUCCESS) {
            return false;
        }
    } else if (OH_PixelmapNative_WritePixels(copy.pixelMap, buffer.get(), length) != IMAGE_SUCCESS) {
        return false;
    }
    // Pixels alone are not enough: without the colour space the copy counts as failed.
    return AiEditorBase::CopyColorSpace(src.pixelMap, copy.pixelMap);
}

// A new map made from the source's own bytes when they are tight rows of a supported format; null
// otherwise (the caller then makes a blank one).
std::shared_ptr<PixelMapRes> CreateFilledFrom(const PixelMapRes &src, bool *filled) {
    *filled = false;
    // CreatePixelMapRes assumes rows without padding, so only such a source can pass its bytes on
    // directly. A 100-wide RGBA map qualifies with stride 400 but not with 448.
    const bool tight = (IsFourByte(src.pixelFormat) && src.rowStride == src.width * 4) ||
                       (IsYuv(src.pixelFormat) && src.rowStride == src.width);
    if (!tight || src.pixelMap == nullptr) {
        return nullptr;
    }
    void *pixels = nullptr;
    if (OH_PixelmapNative_AccessPixels(src.pixelMap, &pixels) != IMAGE_SUCCESS || pixels == nullptr) {
        return nullptr;
    }
    // The format was checked above, so this is not the zero that BufferSize returns for
    // unsupported formats.
    const size_t size = BufferSize(src.pixelFormat, src.height, src.rowStride);
    std::shared_ptr<PixelMapRes> copy =
        AiEditorBase::CreatePixelMapRes(src.width, src.height, src.pixelFormat, static_cast<uint8_t *>(pixels), size);
    // Ends the access begun above. It must come after the creation, which reads from `pixels`, and
    // it runs whether or not a map was made.
    OH_PixelmapNative_UnaccessPixels(src.pixelMap);
    *filled = copy != nullptr;
    return copy;
}

}  // namespace

// A record without a handle is fine: the null test skips the release.
PixelMapRes::~PixelMapRes() {
    KVT_LOGD("[AiEditorBase] Enter ~pixelMapRes");
    if (pixelMap != nullptr) {
        KVT_LOGD("[AiEditorBase] Delete pixelMapRes pixelMap:%p", pixelMap);
        OH_PixelmapNative_Release(pixelMap);
        pixelMap = nullptr;
    }
}

// Looks the code up by linear search. Both -999 and -12 give ERR_NETWORK_DISCONNECT, so a name
// cannot be mapped back to a single code.
std::string GenerateExpandOutputTypeStr(int32_t code) {
    struct CodeName {
        int32_t code;
        const char *name;
    };
    // A constant table: jobs still running while the process exits may name codes.
    static constexpr CodeName kNames[] = {
        {0, "SUCCESS"},
        {10000, "ERR_OH_INNER_ERROR"},
        {10001, "ERR_NATIVE_INNER_ERROR"},
        {10002, "ERR_COMPOSE_DISCONNECT_ERROR"},
        {10003, "ERR_COMPOSE_RISK_ERROR"},
        {10004, "ERR_COMPOSE_SERVER_ERROR"},
        {10005, "ERR_COMPOSE_TIMEOUT_ERROR"},
        {-999, "ERR_NETWORK_DISCONNECT"},
        {-12, "ERR_NETWORK_DISCONNECT"},
        {-19, "ERR_REQUEST_TIMEOUT"},
        {-15, "ERR_ALG_MANAGER"},
        {-11, "ERR_RUN_TIMEOUT"},
        {-10, "ERR_RISK_MANAGER"},
        {-5, "ERR_PARAM_MISMATCH"},
        {-3, "ERR_INPUT_TYPE_MISMATCH"},
        {-2, "ERR_NOT_SUPPORT_BUSINESS"},
    };
    for (const CodeName &entry : kNames) {
        if (entry.code == code) {
            return entry.name;
        }
    }
    return "UNKNOWN_ERROR";
}

// Null `data` asks for a blank map, in which case the passed `length` is ignored and replaced by
// BlankSize.
std::shared_ptr<PixelMapRes> AiEditorBase::CreatePixelMapRes(uint32_t width, uint32_t height, int32_t format,
                                                             const uint8_t *data, size_t length) {
    KVT_LOGI("[AiEditorBase] CreatePixelMapRes begin");
    // Derived from the width, not read back from the created map: 400 for a 100-wide RGBA_8888
    // map, 100 for NV21. CreatePixelMapResFromPixelMap compares this value with the source's
    // stride.
    const uint32_t rowStride = IsFourByte(format) ? width * 4 : width;
    OH_Pixelmap_InitializationOptions *options = nullptr;
    Image_ErrorCode code = OH_PixelmapInitializationOptions_Create(&options);
    if (code != IMAGE_SUCCESS) {
        KVT_LOGE("[AiEditorBase] Failed to OH_PixelmapInitializationOptions_Create fail! errcode is %d", code);
        return nullptr;
    }
    OH_PixelmapInitializationOptions_SetWidth(options, width);
    OH_PixelmapInitializationOptions_SetHeight(options, height);
    // Source and target format are the same, so the bytes are taken as they are, without
    // conversion.
    OH_PixelmapInitializationOptions_SetPixelFormat(options, format);
    OH_PixelmapInitializationOptions_SetSrcPixelFormat(options, format);
    if (data == nullptr) {
        length = BlankSize(format, width, height);
        data = BlankPixels(length);
    }
    OH_PixelmapNative *pixelMap = nullptr;
    code = OH_PixelmapNative_CreatePixelmap(const_cast<uint8_t *>(data), length, options, &pixelMap);
    // Released before the result is checked, so success and failure both free the options.
    OH_PixelmapInitializationOptions_Release(options);
    if (code != IMAGE_SUCCESS) {
        KVT_LOGE("[AiEditorBase] Failed to OH_PixelmapNative_CreatePixelmap! errorCode=%d", code);
        return nullptr;
    }
    auto res = std::make_shared<PixelMapRes>();
    res->pixelMap = pixelMap;
    res->width = width;
    res->height = height;
    res->rowStride = rowStride;
    res->pixelFormat = format;
    KVT_LOGI("[AiEditorBase] CreatePixelMapResResult succeed[%p]", res.get());
    return res;
}

// Returns 0 on success. The two outputs are set only then, and the length is the one reported by
// the platform, not the computed size.
int32_t AiEditorBase::ReadBufferFromOhPixelMap(OH_PixelmapNative *pixelMap, const PixelOptParam &param,
                                               std::unique_ptr<uint8_t[]> *outBuffer, size_t *outLength) {
    const size_t size = BufferSize(static_cast<int32_t>(param.pixelFormat), param.height, param.rowSize);
    // One fifth of spare room: a computed size of 20000 allocates 24000 bytes.
    const size_t capacity = size + size / 5;
    // Allocation failure becomes an error code instead of an exception, and a capacity of zero
    // still allocates one byte.
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[capacity == 0 ? 1 : capacity]);
    KVT_LOGI("[AiEditorBase] ReadBufferFromOhPixelMap width = %d, height = %d, rowSize = %d, dataLen = %d", param.width,
             param.height, param.rowSize, static_cast<int32_t>(size));
    if (buffer == nullptr) {
        return kOutfillInnerFailure;
    }
    // Passed in as the capacity of the buffer, and taken after the call as the number of bytes
    // read.
    size_t length = capacity;
    const Image_ErrorCode code = OH_PixelmapNative_ReadPixels(pixelMap, buffer.get(), &length);
    if (code != IMAGE_SUCCESS) {
        KVT_LOGE("[AiEditorBase] Failed to OH_PixelmapNative_ReadPixels! errcode is %d", code);
        return kOutfillInnerFailure;
    }
    *outBuffer = std::move(buffer);
    *outLength = length;
    return 0;
}

std::shared_ptr<PixelMapRes> AiEditorBase::CreatePixelMapResFromPixelMap(const PixelMapRes &src) {
    // A source of tight rows fills the new map as it is made, so the equal-shape copy below has nothing
    // left to write: one pass over the pixels instead of a blank fill and a copy.
    bool filled = false;
    std::shared_ptr<PixelMapRes> copy = CreateFilledFrom(src, &filled);
    // Reached for padded rows and other formats, but also when the pixels could not be accessed or
    // the direct creation failed.
    if (copy == nullptr) {
        copy = CreatePixelMapRes(src.width, src.height, src.pixelFormat, nullptr, 0);
    }
    if (copy == nullptr) {
        KVT_LOGE("[AiEditorBase] Failed to CreatePixelMapRes");
        return nullptr;
    }
    KVT_LOGI("[AiEditorBase] CreatePixelMapResFromPixelMap succeed[%p]", copy.get());
    if (copy->width == src.width && copy->height == src.height && copy->rowStride == src.rowStride &&
        copy->pixelFormat == src.pixelFormat) {
        KVT_LOGI("[AiEditorBase] res == null is %d.", 1);
        // The pixels are already in place, so only the colour space is left to transfer.
        if (filled) {
            if (!CopyColorSpace(src.pixelMap, copy->pixelMap)) {
                KVT_LOGE("[AiEditorBase] Failed to CopyPixelMap! errcode is %d", kOutfillInnerFailure);
                return nullptr;
            }
            return copy;
        }
    } else {
        std::shared_ptr<PixelMapRes> other = CreatePixelMapRes(src.width, src.height, src.pixelFormat, nullptr, 0);
        if (other == nullptr) {
            KVT_LOGE("[AiEditorBase] CreatePixelMapResIfDiffInfo Function Failed to CreatePixelMapRes");
            return nullptr;
        }
        copy = std::move(other);
    }
    // Only blank maps get here: one of equal shape whose direct fill did not work, or one whose
    // stride differs, such as 400 against the source's 448, where CopyPixelMap repacks the rows.
    if (!CopyPixelMap(src, *copy)) {
        KVT_LOGE("[AiEditorBase] Failed to CopyPixelMap! errcode is %d", kOutfillInnerFailure);
        return nullptr;
    }
    return copy;
}

// Of `src` only the handle is used; width, height, stride and format are read from the map, so the
// record's own fields need not be filled in.
std::shared_ptr<PixelMapRes> AiEditorBase::CreatePixelMapResFromPixelMapForDecode(const PixelMapRes &src) {
    KVT_LOGI("[AiEditorBase] CreatePixelMapResFromPixelMap begin[%p]", &src);
    PixelOptParam param;
    if (!ReadInfo(src.pixelMap, &param)) {
        return nullptr;
    }
    KVT_LOGI("[AiEditorBase] CreatePixelMapResFromPixelMap[%d]", static_cast<int32_t>(param.pixelFormat));
    std::unique_ptr<uint8_t[]> buffer;
    size_t length = 0;
    if (ReadBufferFromOhPixelMap(src.pixelMap, param, &buffer, &length) != 0) {
        return nullptr;
    }
    std::shared_ptr<PixelMapRes> decoded =
        CreatePixelMapRes(param.width, param.height, static_cast<int32_t>(param.pixelFormat), buffer.get(), length);
    if (decoded == nullptr) {
        return nullptr;
    }
    KVT_LOGI("[AiEditorBase] CreatePixelMapResFromPixelMap succeed[%p]", decoded.get());
    // The result is ignored on purpose of flow: unlike in CreatePixelMapResFromPixelMap, a map
    // whose colour space could not be set is still returned.
    CopyColorSpace(src.pixelMap, decoded->pixelMap);
    return decoded;
}

bool AiEditorBase::CopyColorSpace(OH_PixelmapNative *src, OH_PixelmapNative *dst) {
    if (src == nullptr || dst == nullptr) {
        KVT_LOGE("CopyColorSpace failed, because src is nullptr or dst is nullptr");
        return false;
    }
    OH_NativeColorSpaceManager *colorSpace = nullptr;
    Image_ErrorCode code = OH_PixelmapNative_GetColorSpaceNative(src, &colorSpace);
    // A source that reports no colour space counts as a failure too, which makes
    // CreatePixelMapResFromPixelMap return null for it.
    if (code != IMAGE_SUCCESS || colorSpace == nullptr) {
        KVT_LOGE("CopyColorSpace OH_PixelmapNative_GetColorSpaceNative fail! errorCode=%d", code);
        return false;
    }
    code = OH_PixelmapNative_SetColorSpaceNative(dst, colorSpace);
    // The manager obtained above belongs to this function. Destroying it before the check frees it
    // on both outcomes.
    OH_NativeColorSpaceManager_Destroy(colorSpace);
    if (code != IMAGE_SUCCESS) {
        KVT_LOGE("CopyColorSpace OH_PixelmapNative_SetColorSpaceNative fail! errorCode=%d", code);
        return false;
    }
    KVT_LOGD("CopyColorSpace success.");
    return true;
}
