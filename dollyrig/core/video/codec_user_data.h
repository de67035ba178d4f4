// The state one segment's encoder callbacks share with the recorder thread that waits for them.
#ifndef DOLLYRIG_CORE_VIDEO_CODEC_USER_DATA_H
#define DOLLYRIG_CORE_VIDEO_CODEC_USER_DATA_H

#include <multimedia/player_framework/native_avbuffer.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <queue>

namespace OHOS::Media::Camera {

// One queue entry: the buffer as the codec handed it over, with the attributes it had then.
struct CodecBufferInfo {
    uint32_t bufferIndex = 0;
    OH_AVBuffer *buffer = nullptr;
    OH_AVCodecBufferAttr attr{};

    CodecBufferInfo(uint32_t index, OH_AVBuffer *codecBuffer);
};

// Input requests work under the input mutex, output buffers under the output mutex. The recorder
// waits on the output condition variable, which every output, a codec error and a picture that
// could not be prepared notify; `failed` (under the output mutex) says the segment cannot finish.
struct CodecUserData {
    std::mutex inputMutex;
    std::condition_variable inputCond;
    std::queue<CodecBufferInfo> inputBufferInfoQueue;

    std::mutex outputMutex;
    std::condition_variable outputCond;
    std::queue<CodecBufferInfo> outputBufferInfoQueue;
    bool failed = false;

    // Marks the segment failed and wakes the waiting recorder.
    void Fail();
};

}  // namespace OHOS::Media::Camera

#endif
