// The frame writers: one thread per screen appends the frames its render thread queues to the screen's raw
// frame file, as planar YUV 4:2:0 when the system's image library is loaded and as RGBA otherwise.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/images/image_resize.h"

namespace OHOS::Media::Camera {

namespace {

constexpr int kRgbaChannels = 4;
constexpr int kCodeRgbaToI420 = 129;
constexpr auto kEmptyQueuePoll = std::chrono::microseconds(2);

// The RGBA-to-I420 conversion of one frame: the RGBA header points at each queued frame in turn, the
// one-channel picture of width x (height x 3 / 2) holds the result with rows padded to 4 bytes as the
// library pads its own images.
class I420Converter {
public:
    I420Converter(int width, int height) : width_(width) {
        const int rows = height * 3 / 2;
        const int step = (width + 3) / 4 * 4;
        if (width < 1 || rows < 1) {
            return;
        }
        picture_.assign(static_cast<size_t>(step) * static_cast<size_t>(rows), 0);
        rgba_ =
            COLOR_CONVERT::opencvCreateImageHeader(COLOR_CONVERT::CvSize{width, height}, CV_DEPTH_8U, kRgbaChannels);
        i420_ = COLOR_CONVERT::opencvCreateImageHeader(COLOR_CONVERT::CvSize{width, rows}, CV_DEPTH_8U, 1);
        if (i420_ != nullptr) {
            COLOR_CONVERT::opencvSetData(i420_, picture_.data(), step);
        }
    }
    ~I420Converter() {
        if (rgba_ != nullptr) {
            COLOR_CONVERT::opencvReleaseImageHeader(&rgba_);
        }
        if (i420_ != nullptr) {
            COLOR_CONVERT::opencvReleaseImageHeader(&i420_);
        }
    }
    I420Converter(const I420Converter &) = delete;
    I420Converter &operator=(const I420Converter &) = delete;

    // The converted frame; its first width x height x 3 / 2 bytes are what the file receives.
    const unsigned char *Convert(unsigned char *frame) {
        if (rgba_ != nullptr && i420_ != nullptr) {
            COLOR_CONVERT::opencvSetData(rgba_, frame, width_ * kRgbaChannels);
            COLOR_CONVERT::opencvCvtColor(rgba_, i420_, kCodeRgbaToI420);
        }
        return picture_.data();
    }

private:
    int width_;
    std::vector<unsigned char> picture_;
    _IplImage *rgba_ = nullptr;
    _IplImage *i420_ = nullptr;
};

size_t FrameBytes(int width, int height, bool i420) {
    if (width < 1 || height < 1) {
        return 0;
    }
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    return i420 ? pixels * 3 / 2 : pixels * kRgbaChannels;
}

std::thread StartWriter(CameraMover &mover, std::queue<WriteFileData> &queue, std::mutex &mutex,
                        std::atomic<bool> &renderDone, int width, int height) {
    {
        // Frames left by a sequence that was stopped belong to a file that is closed by now.
        std::lock_guard<std::mutex> lock(mutex);
        DiscardQueuedFrames(queue);
    }
    renderDone.store(false);
    return std::thread([&mover, &queue, &mutex, &renderDone, width, height] {
        mover.WriteRGBAProcess(queue, mutex, width, height, renderDone);
    });
}

}  // namespace

std::thread CameraMover::WriteRGBAFileThread() {
    return StartWriter(*this, m_writeQueue, m_writeMutex, m_renderDone, m_videoWidth, m_videoHeight);
}

std::thread CameraMover::WriteRGBAFileThread2() {
    return StartWriter(*this, m_writeQueue2, m_writeMutex2, m_renderDone2, m_videoWidth, m_videoHeight);
}

std::thread CameraMover::WriteRGBAFileThread3() {
    return StartWriter(*this, m_writeQueue3, m_writeMutex3, m_renderDone3, m_videoWidth1, m_videoHeight1);
}

std::thread CameraMover::WriteRGBAFileThread4() {
    return StartWriter(*this, m_writeQueue4, m_writeMutex4, m_renderDone4, m_videoWidth1, m_videoHeight1);
}

int32_t CameraMover::WriteRGBAProcess(std::queue<WriteFileData> &queue, std::mutex &mutex, int width, int height,
                                      std::atomic<bool> &renderDone) {
    const bool i420 = COLOR_CONVERT::getOpencvOpenFlag() != 0;
    std::unique_ptr<I420Converter> converter;
    if (i420) {
        converter = std::make_unique<I420Converter>(width, height);
    }
    REC_LOGI("Recorder WriteRGBAProess begin, w:%{public}d, h:%{public}d...", width, height);
    const size_t frameBytes = FrameBytes(width, height, i420);
    const int frames = FramesPerScreen();
    int written = 0;
    while (written < frames && !m_terminate.load()) {
        // Read before looking at the queue: once raised, every frame of the render is already queued.
        const bool done = renderDone.load();
        WriteFileData entry;
        bool taken = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!queue.empty()) {
                entry = queue.front();
                queue.pop();
                taken = true;
            }
        }
        if (!taken) {
            if (done) {
                break;
            }
            std::this_thread::sleep_for(kEmptyQueuePoll);
            continue;
        }
        const unsigned char *bytes = i420 ? converter->Convert(entry.data) : entry.data;
        if (entry.file != nullptr) {
            std::fwrite(bytes, 1, frameBytes, entry.file);
        }
        std::free(entry.data);
        ++written;
    }
    converter.reset();
    REC_LOGI("Recorder WriteRGBAProess finish, %{public}d...", written);
    return 0;
}

void CameraMover::AodDimRGBA(unsigned char *data, unsigned int size, unsigned char level) {
    if (data == nullptr) {
        return;
    }
    for (unsigned int pixel = 0; pixel + 2 < size; pixel += kRgbaChannels) {
        for (unsigned int channel = pixel; channel < pixel + 3; ++channel) {
            data[channel] = static_cast<unsigned char>(data[channel] * level / 255);
        }
    }
}

}  // namespace OHOS::Media::Camera
