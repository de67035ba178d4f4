// The parameters of one video segment: which raw frame files feed the encoder, the rectangle cut out
// of each frame, the codec and its rate settings, the transition mode, the picture count and the MP4.
#ifndef DOLLYRIG_CORE_VIDEO_AVCODEC_INFO_H
#define DOLLYRIG_CORE_VIDEO_AVCODEC_INFO_H

#include <cstdint>
#include <string>

namespace OHOS::Media::Camera {

// The rectangle cut out of each raw frame.
struct CropInfo {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Pixel-format, bit-rate-mode and profile codes are the platform encoder's and pass through unchanged.
struct AvcodecInfo {
    std::string inputPath;   // first raw frame file
    std::string inputPath2;  // second raw frame file of the two-file transitions (modes 3 and 5)
    std::string outputPath;  // MP4 file of the muxer
    std::string codecMime;   // "video/avc" or "video/hevc"
    int32_t width = 0;       // encoded picture = cut-out rectangle
    int32_t height = 0;
    int32_t srcWidth = 0;  // one raw frame
    int32_t srcHeight = 0;
    int32_t cropX = 0;
    int32_t cropY = 0;
    double frameRate = 0;
    int32_t totalFrame = 0;                // pictures before end of stream
    int64_t bitrate = 10 * 1024 * 1024;    // bits per second
    int32_t pixelFormat = 1;               // 1 planar YUV 4:2:0, 5 RGBA
    int32_t yuvSource = 1;                 // the raw frame files hold I420 frames
    uint32_t bitrateMode = 1;              // variable bit rate
    int32_t mode = 0;                      // transition mode 1 to 6
    int32_t isHDRVivid = 0;                // not 0: the track carries the three colour codes below
    int32_t profile = 0;                   // baseline (H.264) or main (H.265)
    int32_t colorPrimaries = 9;            // BT.2020
    int32_t transferCharacteristics = 16;  // SMPTE ST 2084
    int32_t matrixCoefficients = 10;       // BT.2020 constant luminance
};

}  // namespace OHOS::Media::Camera

#endif
