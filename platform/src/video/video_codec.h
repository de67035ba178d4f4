// The encoder behind OH_AVCodec: four input and four output buffers and one thread that offers
// inputs, encodes what is pushed and hands out the results, calling back without holding its lock.
#ifndef PLATFORM_SRC_VIDEO_VIDEO_CODEC_H
#define PLATFORM_SRC_VIDEO_VIDEO_CODEC_H

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "multimedia/player_framework/native_avcodec_base.h"
#include "video/av_buffer.h"
#include "video/ffmpeg_encoder.h"

struct OH_AVCodec {
    static constexpr uint32_t kBuffers = 4;
    enum class Slot { kFree, kWithCaller, kPushed };

    struct Buffer {
        OH_AVBuffer buffer;
        Slot state = Slot::kFree;
    };

    std::string mime;
    bool hevc = false;

    std::mutex mutex;
    std::condition_variable wake;
    std::optional<OH_AVCodecCallback> callback;
    void *userData = nullptr;
    std::optional<platform::video::EncoderSettings> settings;
    std::unique_ptr<platform::video::FfmpegEncoder> encoder;
    int32_t stride = 0;        // input row length: pixels for I420, bytes for RGBA
    int32_t sliceHeight = 0;   // input rows per luma plane
    int32_t pictureBytes = 0;  // bytes of one input picture
    int64_t capture = -1;
    std::array<Buffer, kBuffers> inputs;
    std::array<Buffer, kBuffers> outputs;
    std::deque<uint32_t> pushed;
    bool started = false;
    bool inputEnded = false;  // an end of stream was pushed: no more input is offered
    bool done = false;        // end of stream delivered, or an error reported
    bool stopping = false;
    int64_t picturesOut = 0;
    std::thread worker;
};

namespace platform::video {

// The codec's thread: runs until Destroy sets `stopping`.
void RunCodec(OH_AVCodec *codec);

}  // namespace platform::video

#endif
