// Common types of the video codec and muxer: the codec handle, its callbacks, format keys and codes.
#ifndef PLATFORM_MULTIMEDIA_NATIVE_AVCODEC_BASE_H
#define PLATFORM_MULTIMEDIA_NATIVE_AVCODEC_BASE_H

#include <stdint.h>

#include "multimedia/player_framework/native_avbuffer.h"
#include "multimedia/player_framework/native_averrors.h"
#include "multimedia/player_framework/native_avformat.h"
#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OH_AVCodec OH_AVCodec;

typedef void (*OH_AVCodecOnError)(OH_AVCodec *codec, int32_t errorCode, void *userData);
typedef void (*OH_AVCodecOnStreamChanged)(OH_AVCodec *codec, OH_AVFormat *format, void *userData);
typedef void (*OH_AVCodecOnNeedInputBuffer)(OH_AVCodec *codec, uint32_t index, OH_AVBuffer *buffer, void *userData);
typedef void (*OH_AVCodecOnNewOutputBuffer)(OH_AVCodec *codec, uint32_t index, OH_AVBuffer *buffer, void *userData);

// Called on the codec's own thread, never under a lock of the platform: a callback may push or free.
typedef struct OH_AVCodecCallback {
    OH_AVCodecOnError onError;
    OH_AVCodecOnStreamChanged onStreamChanged;
    OH_AVCodecOnNeedInputBuffer onNeedInputBuffer;
    OH_AVCodecOnNewOutputBuffer onNewOutputBuffer;
} OH_AVCodecCallback;

typedef enum OH_AVPixelFormat {
    AV_PIXEL_FORMAT_YUVI420 = 1,
    AV_PIXEL_FORMAT_NV12 = 2,
    AV_PIXEL_FORMAT_NV21 = 3,
    AV_PIXEL_FORMAT_SURFACE_FORMAT = 4,
    AV_PIXEL_FORMAT_RGBA = 5,
} OH_AVPixelFormat;

typedef enum OH_VideoEncodeBitrateMode {
    CBR = 0,
    VBR = 1,
    CQ = 2,
} OH_VideoEncodeBitrateMode;

typedef enum OH_AVCProfile {
    AVC_PROFILE_BASELINE = 0,
    AVC_PROFILE_HIGH = 4,
    AVC_PROFILE_MAIN = 8,
} OH_AVCProfile;

typedef enum OH_HEVCProfile {
    HEVC_PROFILE_MAIN = 0,
    HEVC_PROFILE_MAIN_10 = 1,
} OH_HEVCProfile;

typedef enum OH_AVOutputFormat {
    AV_OUTPUT_FORMAT_DEFAULT = 0,
    AV_OUTPUT_FORMAT_MPEG_4 = 2,
    AV_OUTPUT_FORMAT_M4A = 6,
} OH_AVOutputFormat;

PLATFORM_API extern const char *OH_AVCODEC_MIMETYPE_VIDEO_AVC;
PLATFORM_API extern const char *OH_AVCODEC_MIMETYPE_VIDEO_HEVC;

PLATFORM_API extern const char *OH_MD_KEY_CODEC_MIME;
PLATFORM_API extern const char *OH_MD_KEY_WIDTH;
PLATFORM_API extern const char *OH_MD_KEY_HEIGHT;
PLATFORM_API extern const char *OH_MD_KEY_FRAME_RATE;  // double
PLATFORM_API extern const char *OH_MD_KEY_PIXEL_FORMAT;
PLATFORM_API extern const char *OH_MD_KEY_VIDEO_ENCODE_BITRATE_MODE;
PLATFORM_API extern const char *OH_MD_KEY_BITRATE;  // int64, bits per second
PLATFORM_API extern const char *OH_MD_KEY_PROFILE;
PLATFORM_API extern const char *OH_MD_KEY_I_FRAME_INTERVAL;  // milliseconds; 0: every picture a key frame
PLATFORM_API extern const char *OH_MD_KEY_VIDEO_STRIDE;
PLATFORM_API extern const char *OH_MD_KEY_VIDEO_SLICE_HEIGHT;
// Accepted on tracks, not written: the files of this stand-in carry no HDR marking.
PLATFORM_API extern const char *OH_MD_KEY_VIDEO_IS_HDR_VIVID;
PLATFORM_API extern const char *OH_MD_KEY_COLOR_PRIMARIES;
PLATFORM_API extern const char *OH_MD_KEY_TRANSFER_CHARACTERISTICS;
PLATFORM_API extern const char *OH_MD_KEY_MATRIX_COEFFICIENTS;

#ifdef __cplusplus
}
#endif

#endif
