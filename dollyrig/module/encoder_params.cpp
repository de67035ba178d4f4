/*
 * Fills an AvcodecInfo from the device type, the render sizes and g_cropArea[0]. Types 0 and 2 get
 * HEVC and the unfolded source size, all others AVC and the plain size. The television variant
 * runs the common step and then overrides three fields.
 */
#include "dollyrig/module/encoder_params.h"

#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/module/dollyrig_globals.h"

namespace NAPI_DOLLYRIG {

namespace {

constexpr int64_t kHevcBitrate = 90000000;
constexpr int64_t kAvcBitrate = 100000000;
constexpr double kVideoFrameRate = 60.0;
constexpr int32_t kDefaultTotalFrame = 15;  // every build replaces it
constexpr int32_t kTvMode = 6;
constexpr int32_t kTvTotalFrame = 90;

}  // namespace

void SetEncoderParamers(OHOS::Media::Camera::AvcodecInfo &info) {
    // Read once, so that codec, bitrate and source size agree even if another thread reports a new
    // device meanwhile.
    const DollyrigDeviceType deviceType = g_deviceType.load();
    const bool twoLayouts = deviceType == 0 || deviceType == 2;
    info.codecMime = twoLayouts ? "video/hevc" : "video/avc";
    info.bitrate = twoLayouts ? kHevcBitrate : kAvcBitrate;
    info.frameRate = kVideoFrameRate;
    info.totalFrame = kDefaultTotalFrame;
    info.srcWidth = twoLayouts ? g_videoWidthUnfold : g_videoWidth;
    info.srcHeight = twoLayouts ? g_videoHeightUnfold : g_videoHeight;
    info.cropX = g_cropArea[0].x;
    info.cropY = g_cropArea[0].y;
    info.width = g_cropArea[0].width;
    info.height = g_cropArea[0].height;
    // Joined without a separator, so g_filesDir must end in a slash.
    info.outputPath = g_filesDir + "outputVideo.mp4";
    info.pixelFormat = COLOR_CONVERT::getOpencvOpenFlag() == 0 ? 5 : 1;
    info.inputPath = g_filesDir + "offScreenVideo.rgba";
    info.yuvSource = 1;
}

void SetEncoderParamsForTv(OHOS::Media::Camera::AvcodecInfo &info) {
    // Has to come first: run last, it would set totalFrame back from 90 to 15.
    SetEncoderParamers(info);
    info.pixelFormat = 1;
    info.mode = kTvMode;
    info.totalFrame = kTvTotalFrame;
}

}  // namespace NAPI_DOLLYRIG
