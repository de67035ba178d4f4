// One video segment on a thread of its own: create and start the encoder, wait until every picture of
// the segment is out, keep the encoded buffers, release the encoder.
#ifndef DOLLYRIG_CORE_VIDEO_RECORDER_H
#define DOLLYRIG_CORE_VIDEO_RECORDER_H

#include <multimedia/player_framework/native_avbuffer.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "dollyrig/core/video/avcodec_info.h"
#include "dollyrig/core/video/codec_user_data.h"
#include "dollyrig/core/video/video_encoder.h"

namespace OHOS::Media::Camera {

class Recorder {
public:
    // The wait ends early once `stopRequest` is raised (the job's stop request).
    explicit Recorder(const std::atomic<bool> &stopRequest);
    ~Recorder();
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    void RecorderInit(AvcodecInfo info);
    // The caller keeps and joins the thread.
    std::unique_ptr<std::thread> CreateRecorderProcess();
    int32_t EncProcessThread();
    int32_t Init();
    int32_t Start();
    int32_t Stop();
    void Release();

    // The segment's encoded buffers, in arrival order, after the thread ended; empty when it failed.
    // The recorder does not destroy them: whoever writes them does.
    std::vector<OH_AVBuffer *> m_outputList;

    // A segment with no new output for this long counts as failed.
    static constexpr std::chrono::seconds kOutputTimeout{5};

private:
    // Waits until the segment finished (true), or failed, was stopped or went silent (false).
    bool WaitForSegment();

    std::unique_ptr<VideoEncoder> m_encoder;
    std::mutex m_mutex;
    bool m_started = false;
    AvcodecInfo m_info;
    std::unique_ptr<CodecUserData> m_userData;
    size_t m_copiedOutputs = 0;  // the encoder's buffers that went into m_outputList
    const std::atomic<bool> &m_stopRequest;
};

}  // namespace OHOS::Media::Camera

#endif
