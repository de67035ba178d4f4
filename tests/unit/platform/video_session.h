// Drives one stand-in encoder the way a caller does: pictures pushed from the input callback, every
// output copied and freed at once, then waits for the end of the stream.
#ifndef TESTS_UNIT_PLATFORM_VIDEO_SESSION_H
#define TESTS_UNIT_PLATFORM_VIDEO_SESSION_H

#include <multimedia/player_framework/native_avcodec_videoencoder.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace videotest {

// A packet copied out of the codec's buffer, so it stays valid after that buffer is freed. The
// bytes start at the attribute's offset and are empty for a packet of size 0.
struct Output {
    OH_AVCodecBufferAttr attr{};
    std::vector<uint8_t> bytes;
};

// The picture for push number n (from 0), written into the codec's buffer of `capacity` bytes.
using PictureWriter = std::function<void(int n, uint8_t *buffer, int32_t capacity)>;

// Use it in this order: construct, check ready(), call Run once, then read the results. The
// counters and the finished flag are not reset, so a second stream needs a new session. Callbacks,
// Run and the getters share the state below under mutex_.
class EncodeSession {
public:
    EncodeSession(const char *mime, int32_t width, int32_t height, int32_t pixelFormat, int pictures,
                  PictureWriter writer)
        : pictures_(pictures), writer_(std::move(writer)) {
        codec_ = OH_VideoEncoder_CreateByMime(mime);
        OH_AVFormat *format = OH_AVFormat_Create();
        OH_AVFormat_SetIntValue(format, OH_MD_KEY_WIDTH, width);
        OH_AVFormat_SetIntValue(format, OH_MD_KEY_HEIGHT, height);
        OH_AVFormat_SetDoubleValue(format, OH_MD_KEY_FRAME_RATE, 60.0);
        OH_AVFormat_SetIntValue(format, OH_MD_KEY_PIXEL_FORMAT, pixelFormat);
        OH_AVFormat_SetIntValue(format, OH_MD_KEY_VIDEO_ENCODE_BITRATE_MODE, VBR);
        OH_AVFormat_SetLongValue(format, OH_MD_KEY_BITRATE, 4000000);
        OH_AVFormat_SetIntValue(format, OH_MD_KEY_PROFILE, 0);
        OH_AVFormat_SetIntValue(format, OH_MD_KEY_I_FRAME_INTERVAL, 0);
        // Setup results are stored, not thrown, so a test can build a session that is meant to
        // fail and ask ready() about it.
        configured_ = OH_VideoEncoder_Configure(codec_, format);
        OH_AVFormat_Destroy(format);
        OH_AVCodecCallback callback{OnError, nullptr, OnNeedInput, OnOutput};
        // The callbacks get this object's address, so it must stay in place until the codec is
        // destroyed.
        registered_ = OH_VideoEncoder_RegisterCallback(codec_, callback, this);
        prepared_ = OH_VideoEncoder_Prepare(codec_);
    }
    // The codec is destroyed in the destructor's body, before any member goes away, because
    // callbacks may use the mutex and vectors until then.
    ~EncodeSession() {
        if (codec_ != nullptr) {
            OH_VideoEncoder_Destroy(codec_);
        }
    }

    OH_AVCodec *codec() const { return codec_; }
    bool ready() const { return configured_ == AV_ERR_OK && registered_ == AV_ERR_OK && prepared_ == AV_ERR_OK; }

    // Starts and waits for end of stream or an error; false on a time-out.
    bool Run() {
        // Called without the lock, as callbacks that take it may begin at once.
        if (OH_VideoEncoder_Start(codec_) != AV_ERR_OK) {
            return false;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        // The condition is tested before waiting, so a stream that has already ended is not
        // missed.
        return ended_.wait_for(lock, std::chrono::seconds(60), [&] { return finished_ || error_ != 0; });
    }
    // Returns a copy made under the lock, so the caller can read it while callbacks go on.
    std::vector<Output> outputs() {
        std::lock_guard<std::mutex> lock(mutex_);
        return outputs_;
    }
    int32_t error() {
        std::lock_guard<std::mutex> lock(mutex_);
        return error_;
    }
    std::vector<uint32_t> offeredIndices() {
        std::lock_guard<std::mutex> lock(mutex_);
        return offered_;
    }

private:
    static void OnError(OH_AVCodec *, int32_t code, void *self) {
        auto *session = static_cast<EncodeSession *>(self);
        std::lock_guard<std::mutex> lock(session->mutex_);
        session->error_ = code;
        session->ended_.notify_all();
    }
    static void OnNeedInput(OH_AVCodec *codec, uint32_t index, OH_AVBuffer *buffer, void *self) {
        auto *session = static_cast<EncodeSession *>(self);
        int n = 0;
        {
            // The number is taken under the lock, which is released before the writer and the push
            // run. Holding it longer would block the output and error callbacks, and would
            // deadlock if the push called back on the same thread.
            std::lock_guard<std::mutex> lock(session->mutex_);
            session->offered_.push_back(index);
            n = session->pushed_++;
        }
        // The default is an empty end-of-stream push. With 12 pictures, pushes 0 to 11 carry
        // pictures and push 12 ends the stream; any later offer is answered the same way.
        OH_AVCodecBufferAttr attr{0, 0, 0, AVCODEC_BUFFER_FLAGS_EOS};
        if (n < session->pictures_) {
            session->writer_(n, OH_AVBuffer_GetAddr(buffer), OH_AVBuffer_GetCapacity(buffer));
            // A picture claims the whole capacity, padding included, since a partial size is
            // refused.
            attr = {0, OH_AVBuffer_GetCapacity(buffer), 0, AVCODEC_BUFFER_FLAGS_NONE};
        }
        OH_AVBuffer_SetBufferAttr(buffer, &attr);
        OH_VideoEncoder_PushInputBuffer(codec, index);
    }
    static void OnOutput(OH_AVCodec *codec, uint32_t index, OH_AVBuffer *buffer, void *self) {
        auto *session = static_cast<EncodeSession *>(self);
        Output output;
        OH_AVBuffer_GetBufferAttr(buffer, &output.attr);
        const uint8_t *bytes = OH_AVBuffer_GetAddr(buffer);
        if (output.attr.size > 0) {
            output.bytes.assign(bytes + output.attr.offset, bytes + output.attr.offset + output.attr.size);
        }
        // Freed only after the copy, because the address belongs to the codec's buffer. Freeing
        // before taking the lock keeps this call outside the mutex.
        OH_VideoEncoder_FreeOutputBuffer(codec, index);
        std::lock_guard<std::mutex> lock(session->mutex_);
        session->outputs_.push_back(std::move(output));
        // Looks at the stored element because the local one has just been moved from. The packet
        // is stored before the flag is set, so Run's caller finds it in outputs().
        if ((session->outputs_.back().attr.flags & AVCODEC_BUFFER_FLAGS_EOS) != 0) {
            session->finished_ = true;
            session->ended_.notify_all();
        }
    }

    int pictures_;
    PictureWriter writer_;
    OH_AVCodec *codec_ = nullptr;
    OH_AVErrCode configured_ = AV_ERR_UNKNOWN;
    OH_AVErrCode registered_ = AV_ERR_UNKNOWN;
    OH_AVErrCode prepared_ = AV_ERR_UNKNOWN;
    std::mutex mutex_;
    std::condition_variable ended_;
    std::vector<Output> outputs_;
    std::vector<uint32_t> offered_;
    int pushed_ = 0;
    bool finished_ = false;
    // Zero means no error, and Run's wait depends on that.
    int32_t error_ = 0;
};

}  // namespace videotest

#endif
