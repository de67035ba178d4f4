// One libavcodec encoder (libx264 or libx265) with fixed, machine-independent settings: every picture
// in gives one packet out, in order.
#ifndef PLATFORM_SRC_VIDEO_FFMPEG_ENCODER_H
#define PLATFORM_SRC_VIDEO_FFMPEG_ENCODER_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::video {

struct EncoderSettings {
    bool hevc = false;
    int32_t width = 0;
    int32_t height = 0;
    double frameRate = 0;
    int32_t pixelFormat = 1;  // 1 planar YUV 4:2:0, 5 RGBA
    int32_t bitrateMode = 1;  // 0 constant, else average
    int64_t bitrate = 0;
    int32_t iFrameIntervalMs = 0;
};

struct EncodedPacket {
    std::vector<uint8_t> data;
    bool key = false;
};

// One input picture: I420 planes with the buffer's stride and slice height, or RGBA rows of `stride` bytes.
struct InputPicture {
    const uint8_t *data = nullptr;
    int32_t stride = 0;
    int32_t sliceHeight = 0;
};

class FfmpegEncoder {
public:
    // Null with the reason in `whyNot` when the codec refuses the settings.
    static std::unique_ptr<FfmpegEncoder> Open(const EncoderSettings &settings, std::string *whyNot);
    ~FfmpegEncoder();
    FfmpegEncoder(const FfmpegEncoder &) = delete;
    FfmpegEncoder &operator=(const FfmpegEncoder &) = delete;

    // The parameter sets (Annex B), empty when the codec gives none.
    const std::vector<uint8_t> &CodecConfig() const { return config_; }
    bool Encode(const InputPicture &picture, std::vector<EncodedPacket> *out);
    bool Flush(std::vector<EncodedPacket> *out);

private:
    struct Handles;
    explicit FfmpegEncoder(std::unique_ptr<Handles> handles);
    bool Drain(std::vector<EncodedPacket> *out);

    std::unique_ptr<Handles> handles_;
    std::vector<uint8_t> config_;
    int64_t nextPts_ = 0;
};

}  // namespace platform::video

#endif
