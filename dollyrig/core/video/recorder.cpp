#include "dollyrig/core/video/recorder.h"

#include <utility>

#include "dollyrig/core/dollyrig_log.h"

namespace OHOS::Media::Camera {

namespace {

// How often a waiting recorder looks at the stop request.
constexpr std::chrono::milliseconds kStopPoll{50};

}  // namespace

Recorder::Recorder(const std::atomic<bool> &stopRequest) : m_stopRequest(stopRequest) {}

Recorder::~Recorder() {
    if (m_started) {
        Release();
    }
}

void Recorder::RecorderInit(AvcodecInfo info) { m_info = std::move(info); }

std::unique_ptr<std::thread> Recorder::CreateRecorderProcess() {
    return std::make_unique<std::thread>([this] { (void)EncProcessThread(); });
}

int32_t Recorder::Init() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_encoder = std::make_unique<VideoEncoder>();
    if (m_encoder->Create(m_info) != 0) {
        REC_LOGI("Recorder Encoder Create Failure...");
        return -1;
    }
    m_userData = std::make_unique<CodecUserData>();
    if (m_encoder->Config(m_info, m_userData.get()) != 0) {
        REC_LOGE("Recorder Encoder Configure Failure...");
        return -1;
    }
    REC_LOGI("Recorder Init mode:%{public}d successed", m_info.mode);
    return 0;
}

int32_t Recorder::Start() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_encoder == nullptr || m_encoder->Start() != 0) {
        REC_LOGE("Recorder Encoder Start Failure...");
        return -1;
    }
    m_started = true;
    REC_LOGI("Recorder Start successed");
    return 0;
}

bool Recorder::WaitForSegment() {
    std::unique_lock<std::mutex> lock(m_userData->outputMutex);
    uint8_t outputs = m_encoder->m_encOutFrame_count;
    auto deadline = std::chrono::steady_clock::now() + kOutputTimeout;
    while (true) {
        if (m_userData->failed || m_stopRequest.load()) {
            return false;
        }
        if (m_encoder->IsEncodeFrameFinshed()) {
            return true;
        }
        if (m_encoder->m_encOutFrame_count != outputs) {
            outputs = m_encoder->m_encOutFrame_count;
            deadline = std::chrono::steady_clock::now() + kOutputTimeout;
        } else if (std::chrono::steady_clock::now() >= deadline) {
            REC_LOGE("Recorder mode:%{public}d no output for %{public}d s", m_info.mode,
                     static_cast<int>(kOutputTimeout.count()));
            return false;
        }
        m_userData->outputCond.wait_for(lock, kStopPoll);
    }
}

int32_t Recorder::EncProcessThread() {
    if (Init() != 0) {
        REC_LOGE("Recorder Create Encoder failure");
        Release();
        return -1;
    }
    if (Start() != 0) {
        REC_LOGE("Recorder Start Encoder failure");
        Release();
        return -1;
    }
    const bool finished = WaitForSegment();
    {
        std::lock_guard<std::mutex> lock(m_userData->outputMutex);
        if (finished) {
            m_outputList = m_encoder->m_outputList;
            m_copiedOutputs = m_outputList.size();
        } else {
            REC_LOGE("Recorder mode:%{public}d unfinished after %{public}d outputs", m_info.mode,
                     m_encoder->m_encOutFrame_count);
            m_outputList.clear();
        }
    }
    if (!finished) {
        // The codec goes first, so that no callback appends to the list being freed.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_encoder->Release();
        for (OH_AVBuffer *buffer : m_encoder->m_outputList) {
            (void)OH_AVBuffer_Destroy(buffer);
        }
        m_encoder->m_outputList.clear();
    }
    REC_LOGI("Recorder Encoder finish vector Size:%{public}d..", static_cast<int32_t>(m_outputList.size()));
    REC_LOGI("Recorder mode:%{public}d stop.", m_info.mode);
    Release();
    return finished ? 0 : -1;
}

int32_t Recorder::Stop() {
    REC_LOGI("Recorder mode:%{public}d stop.", m_info.mode);
    Release();
    return 0;
}

void Recorder::Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_started = false;
    if (m_encoder != nullptr) {
        m_encoder->Release();
        // Buffers that came after the copy (the end of stream, usually) belong to no one else.
        for (size_t i = m_copiedOutputs; i < m_encoder->m_outputList.size(); ++i) {
            (void)OH_AVBuffer_Destroy(m_encoder->m_outputList[i]);
        }
        m_copiedOutputs = 0;
        (void)m_encoder->Stop();
        m_encoder.reset();
    }
    m_userData.reset();
    REC_LOGI("Recorder Release Out");
}

}  // namespace OHOS::Media::Camera
