// The MP4 muxer: one video track written to a file descriptor the caller opened (and closes).
#ifndef PLATFORM_MULTIMEDIA_NATIVE_AVMUXER_H
#define PLATFORM_MULTIMEDIA_NATIVE_AVMUXER_H

#include <stdint.h>

#include "multimedia/player_framework/native_avcodec_base.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_AVMuxer OH_AVMuxer;

// Null unless `format` is AV_OUTPUT_FORMAT_MPEG_4 and `fd` is open for writing and seekable.
PLATFORM_API OH_AVMuxer *OH_AVMuxer_Create(int32_t fd, OH_AVOutputFormat format);
// One video track from the format's MIME type, width, height and frame rate.
PLATFORM_API OH_AVErrCode OH_AVMuxer_AddTrack(OH_AVMuxer *muxer, int32_t *trackIndex, OH_AVFormat *trackFormat);
PLATFORM_API OH_AVErrCode OH_AVMuxer_Start(OH_AVMuxer *muxer);
// A codec-data sample becomes the track's parameter sets; end-of-stream and empty samples are skipped.
PLATFORM_API OH_AVErrCode OH_AVMuxer_WriteSampleBuffer(OH_AVMuxer *muxer, uint32_t trackIndex,
                                                       const OH_AVBuffer *sample);
// Writes the end of the file.
PLATFORM_API OH_AVErrCode OH_AVMuxer_Stop(OH_AVMuxer *muxer);
// Also writes the end of the file when Stop was not called. The descriptor stays open.
PLATFORM_API OH_AVErrCode OH_AVMuxer_Destroy(OH_AVMuxer *muxer);

#ifdef __cplusplus
}
#endif

#endif
