// The texts of the format keys and MIME types; callers use the names, never the texts.
#include "multimedia/player_framework/native_avcodec_base.h"

extern "C" {

// Exported pointer variables with C linkage. CreateByMime compares its argument with these two by
// content, so a caller's own string with the same text is accepted as well.
PLATFORM_API const char *OH_AVCODEC_MIMETYPE_VIDEO_AVC = "video/avc";
PLATFORM_API const char *OH_AVCODEC_MIMETYPE_VIDEO_HEVC = "video/hevc";

// ReadSettings looks up the size, rate, format and key-frame entries of the caller's format under
// these keys.
PLATFORM_API const char *OH_MD_KEY_CODEC_MIME = "codec_mime";
PLATFORM_API const char *OH_MD_KEY_WIDTH = "width";
PLATFORM_API const char *OH_MD_KEY_HEIGHT = "height";
PLATFORM_API const char *OH_MD_KEY_FRAME_RATE = "frame_rate";
PLATFORM_API const char *OH_MD_KEY_PIXEL_FORMAT = "pixel_format";
PLATFORM_API const char *OH_MD_KEY_VIDEO_ENCODE_BITRATE_MODE = "video_encode_bitrate_mode";
PLATFORM_API const char *OH_MD_KEY_BITRATE = "bitrate";
PLATFORM_API const char *OH_MD_KEY_PROFILE = "codec_profile";
PLATFORM_API const char *OH_MD_KEY_I_FRAME_INTERVAL = "i_frame_interval";
// This key and the slice height report the layout chosen in Prepare. GetInputDescription fills
// them in, and ReadSettings does not read them.
PLATFORM_API const char *OH_MD_KEY_VIDEO_STRIDE = "stride";
PLATFORM_API const char *OH_MD_KEY_VIDEO_SLICE_HEIGHT = "slice_height";
PLATFORM_API const char *OH_MD_KEY_VIDEO_IS_HDR_VIVID = "video_is_hdr_vivid";
PLATFORM_API const char *OH_MD_KEY_COLOR_PRIMARIES = "color_primaries";
PLATFORM_API const char *OH_MD_KEY_TRANSFER_CHARACTERISTICS = "transfer_characteristics";
PLATFORM_API const char *OH_MD_KEY_MATRIX_COEFFICIENTS = "matrix_coefficients";

}  // extern "C"
