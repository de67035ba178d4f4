// The video encoder in buffer mode: the codec offers input buffers through onNeedInputBuffer, the
// caller fills and pushes them; encoded data arrives through onNewOutputBuffer and is freed by index.
#ifndef PLATFORM_MULTIMEDIA_NATIVE_AVCODEC_VIDEOENCODER_H
#define PLATFORM_MULTIMEDIA_NATIVE_AVCODEC_VIDEOENCODER_H

#include <stdint.h>

#include "multimedia/player_framework/native_avcodec_base.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// "video/avc" or "video/hevc"; null for any other type.
PLATFORM_API OH_AVCodec *OH_VideoEncoder_CreateByMime(const char *mime);
// Stops and joins the codec's thread: no callback runs after it returns.
PLATFORM_API OH_AVErrCode OH_VideoEncoder_Destroy(OH_AVCodec *codec);
PLATFORM_API OH_AVErrCode OH_VideoEncoder_RegisterCallback(OH_AVCodec *codec, OH_AVCodecCallback callback,
                                                           void *userData);
PLATFORM_API OH_AVErrCode OH_VideoEncoder_Configure(OH_AVCodec *codec, OH_AVFormat *format);
PLATFORM_API OH_AVErrCode OH_VideoEncoder_Prepare(OH_AVCodec *codec);
PLATFORM_API OH_AVErrCode OH_VideoEncoder_Start(OH_AVCodec *codec);
// Width, height, pixel format, stride and slice height of the input buffers; the caller destroys it.
PLATFORM_API OH_AVFormat *OH_VideoEncoder_GetInputDescription(OH_AVCodec *codec);
PLATFORM_API OH_AVErrCode OH_VideoEncoder_PushInputBuffer(OH_AVCodec *codec, uint32_t index);
PLATFORM_API OH_AVErrCode OH_VideoEncoder_FreeOutputBuffer(OH_AVCodec *codec, uint32_t index);

#ifdef __cplusplus
}
#endif

#endif
