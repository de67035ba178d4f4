// Media buffers: a block of bytes with its sample attributes. Buffers a codec offers belong to it.
#ifndef PLATFORM_MULTIMEDIA_NATIVE_AVBUFFER_H
#define PLATFORM_MULTIMEDIA_NATIVE_AVBUFFER_H

#include <stdint.h>

#include "multimedia/player_framework/native_averrors.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_AVBuffer OH_AVBuffer;

typedef enum OH_AVCodecBufferFlags {
    AVCODEC_BUFFER_FLAGS_NONE = 0,
    AVCODEC_BUFFER_FLAGS_EOS = 1,         // end of stream; no data
    AVCODEC_BUFFER_FLAGS_SYNC_FRAME = 2,  // a key frame
    AVCODEC_BUFFER_FLAGS_CODEC_DATA = 8,  // the codec's parameter sets
} OH_AVCodecBufferFlags;

typedef struct OH_AVCodecBufferAttr {
    int64_t pts;  // presentation time in microseconds
    int32_t size;
    int32_t offset;
    uint32_t flags;
} OH_AVCodecBufferAttr;

// A buffer of `capacity` bytes (0 gives a buffer without storage); null for a negative capacity.
PLATFORM_API OH_AVBuffer *OH_AVBuffer_Create(int32_t capacity);
PLATFORM_API uint8_t *OH_AVBuffer_GetAddr(OH_AVBuffer *buffer);
PLATFORM_API int32_t OH_AVBuffer_GetCapacity(OH_AVBuffer *buffer);
PLATFORM_API OH_AVErrCode OH_AVBuffer_GetBufferAttr(OH_AVBuffer *buffer, OH_AVCodecBufferAttr *attr);
// AV_ERR_INVALID_VAL unless 0 <= offset, 0 <= size and offset + size <= capacity.
PLATFORM_API OH_AVErrCode OH_AVBuffer_SetBufferAttr(OH_AVBuffer *buffer, const OH_AVCodecBufferAttr *attr);
// Refused (AV_ERR_OPERATE_NOT_PERMIT) for a buffer a codec owns.
PLATFORM_API OH_AVErrCode OH_AVBuffer_Destroy(OH_AVBuffer *buffer);

#ifdef __cplusplus
}
#endif

#endif
