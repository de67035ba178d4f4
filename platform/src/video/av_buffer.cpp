/*
 * Creates media buffers, exposes their bytes and copies their attributes in and out. The byte
 * vector's length is the capacity; nothing here resizes it after creation, so these calls leave an
 * address from OH_AVBuffer_GetAddr valid until the buffer is destroyed. The attributes say which
 * part of the bytes is in use, and the setter admits only a range that fits the capacity.
 */
#include "video/av_buffer.h"

#include <string>

#include "video/video_entry.h"

using platform::video::RunVideoEntry;
using platform::video::RunVideoFactory;

extern "C" {

PLATFORM_API OH_AVBuffer *OH_AVBuffer_Create(int32_t capacity) {
    return RunVideoFactory<OH_AVBuffer>("OH_AVBuffer_Create", [&](std::string &args) -> OH_AVBuffer * {
        args = std::to_string(capacity);
        // A negative capacity would turn into a huge size in the cast below.
        if (capacity < 0) {
            return nullptr;
        }
        auto *buffer = new OH_AVBuffer;
        buffer->bytes.resize(static_cast<size_t>(capacity));
        return buffer;
    });
}

PLATFORM_API uint8_t *OH_AVBuffer_GetAddr(OH_AVBuffer *buffer) {
    // A buffer of capacity 0 gives null just as a null buffer does; OH_AVBuffer_GetCapacity tells
    // them apart with 0 and -1.
    if (buffer == nullptr || buffer->bytes.empty()) {
        return nullptr;
    }
    return buffer->bytes.data();
}

PLATFORM_API int32_t OH_AVBuffer_GetCapacity(OH_AVBuffer *buffer) {
    return buffer == nullptr ? -1 : static_cast<int32_t>(buffer->bytes.size());
}

PLATFORM_API OH_AVErrCode OH_AVBuffer_GetBufferAttr(OH_AVBuffer *buffer, OH_AVCodecBufferAttr *attr) {
    return RunVideoEntry("OH_AVBuffer_GetBufferAttr", AV_ERR_INVALID_VAL, [&](std::string &) {
        if (buffer == nullptr || attr == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        *attr = buffer->attr;
        return AV_ERR_OK;
    });
}

PLATFORM_API OH_AVErrCode OH_AVBuffer_SetBufferAttr(OH_AVBuffer *buffer, const OH_AVCodecBufferAttr *attr) {
    return RunVideoEntry("OH_AVBuffer_SetBufferAttr", AV_ERR_INVALID_VAL, [&](std::string &args) {
        if (buffer == nullptr || attr == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        args = "size=" + std::to_string(attr->size) + " offset=" + std::to_string(attr->offset) +
               " flags=" + std::to_string(attr->flags);
        // Added in 64 bits so that a large offset plus size cannot wrap. With capacity 100, offset
        // 60 and size 40 end at 100 and are accepted; size 41 is refused.
        const int64_t end = static_cast<int64_t>(attr->offset) + attr->size;
        if (attr->offset < 0 || attr->size < 0 || end > static_cast<int64_t>(buffer->bytes.size())) {
            return AV_ERR_INVALID_VAL;
        }
        buffer->attr = *attr;
        return AV_ERR_OK;
    });
}

PLATFORM_API OH_AVErrCode OH_AVBuffer_Destroy(OH_AVBuffer *buffer) {
    return RunVideoEntry("OH_AVBuffer_Destroy", AV_ERR_INVALID_VAL, [&](std::string &) {
        if (buffer == nullptr) {
            return AV_ERR_INVALID_VAL;
        }
        // The refusal leaves the buffer intact, so the codec can go on using it.
        if (buffer->codecOwned) {
            return AV_ERR_OPERATE_NOT_PERMIT;
        }
        delete buffer;
        return AV_ERR_OK;
    });
}

}  // extern "C"
