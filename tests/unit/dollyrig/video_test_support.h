// Shared helpers of the video segment tests: synthetic raw frame files whose frames say which file and
// frame they are, the decoding of captured pictures, and one recorder run.
#ifndef TESTS_UNIT_DOLLYRIG_VIDEO_TEST_SUPPORT_H
#define TESTS_UNIT_DOLLYRIG_VIDEO_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dollyrig/core/video/avcodec_info.h"
#include "dollyrig/core/video/recorder.h"
#include "dollyrig_test_support.h"

namespace video_test {

// The render size and first crop area of every test job.
constexpr int kSrcWidth = 112;
constexpr int kSrcHeight = 176;
constexpr OHOS::Media::Camera::CropInfo kCrop{8, 8, 96, 160};
constexpr int kPatch = 32;  // the white square in the crop's bottom-right corner

// Frame `frame` of file `file`: I420, black (Y 16, chroma 128), with (file, frame) as a barcode of
// 16 x 16 luma blocks (Y 235 for a 1 bit) inside the crop and the white patch.
std::vector<uint8_t> RawFrame(int file, int frame, int width = kSrcWidth, int height = kSrcHeight);
// Writes `frames` raw frames of `file` to the fixed path `fixedPath` under the root.
void WriteRawFile(const dollyrig_test::ScratchDeviceRoot &root, const std::string &fixedPath, int file, int frames,
                  int width = kSrcWidth, int height = kSrcHeight);
// The tight I420 crop of a raw frame, cut by the test itself.
std::vector<uint8_t> CropI420(const std::vector<uint8_t> &frame, int width, int height,
                              const OHOS::Media::Camera::CropInfo &crop);

struct Decoded {
    int file = -1;
    int frame = -1;
    int patch = -1;  // red (RGBA) or luma (I420) at the centre of the white patch
};
// The barcode of a captured crop-sized picture (pixel format 1 or 5).
Decoded Decode(const std::vector<uint8_t> &picture, int pixelFormat, int width = kCrop.width,
               int height = kCrop.height);

// The files directory under the root and a fixed path in it.
std::string FilesPath(const std::string &name);

// A segment record over the test crop, the way the builds set one up.
OHOS::Media::Camera::AvcodecInfo SegmentInfo(int mode, int totalFrame, int pixelFormat, const std::string &codec);

// Runs one recorder on its thread to the end; the output list is returned and destroyed with it.
class RecorderRun {
public:
    explicit RecorderRun(const OHOS::Media::Camera::AvcodecInfo &info);
    ~RecorderRun();
    RecorderRun(const RecorderRun &) = delete;
    RecorderRun &operator=(const RecorderRun &) = delete;
    const std::vector<OH_AVBuffer *> &Outputs() const { return recorder_->m_outputList; }

private:
    std::atomic<bool> stop_{false};
    std::unique_ptr<OHOS::Media::Camera::Recorder> recorder_;
};

// Every test here: a clean platform, the image library loaded (from the repository's device/), and a
// scratch root with the files directory.
class VideoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<dollyrig_test::ScratchDeviceRoot> root_;
};

}  // namespace video_test

#endif
