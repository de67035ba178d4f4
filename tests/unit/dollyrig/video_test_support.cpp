/*
 * Builds the synthetic I420 input of the video tests and reads the pictures that come back.
 * RawFrame paints a barcode that Decode can still read after cropping, because both place the
 * blocks through BlockOrigin; WriteRawFile stores a run of such frames in a file. RecorderRun
 * takes one job, such as a SegmentInfo record, to its end and owns the buffers it leaves. The
 * fixture's SetUp has to come first, since it loads the image library and creates the directory
 * the files go into.
 */
#include "video_test_support.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "dollyrig/core/files/dollyrig_files.h"
#include "dollyrig/core/images/color_convert.h"
#include "platform/testing.h"
#include "platform/testing_video.h"

namespace video_test {

namespace {

constexpr int kBlock = 16;
constexpr int kFileBits = 4;
constexpr int kFrameBits = 8;
constexpr uint8_t kWhite = 235;
constexpr uint8_t kBlack = 16;
constexpr uint8_t kGrey = 128;

// Block i of the barcode, counted in rows of the crop's width.
std::pair<int, int> BlockOrigin(int index, int cropWidth) {
    // A crop 96 wide holds 6 blocks a row, so the 12 bits fill two rows and bit 7 lands at (16,
    // 16). A width below one block would make this zero and the division by it undefined.
    const int perRow = cropWidth / kBlock;
    return {kBlock * (index % perRow), kBlock * (index / perRow)};
}

}  // namespace

std::vector<uint8_t> RawFrame(int file, int frame, int width, int height) {
    std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 3 / 2, kGrey);
    std::fill(raw.begin(), raw.begin() + static_cast<long>(width) * height, kBlack);
    auto fill = [&](int x0, int y0, int size) {
        for (int y = y0; y < y0 + size; ++y) {
            for (int x = x0; x < x0 + size; ++x) {
                raw[static_cast<size_t>(y) * width + x] = kWhite;
            }
        }
    };
    const int cropWidth = std::min<int>(kCrop.width, width - kCrop.x);
    // The file number takes the low 4 bits and the frame number the next 8. File 2, frame 5 gives
    // 2 + 5 * 16 = 82, so bits 1, 4 and 6 are painted. Files stay unique up to 15 and frames up to
    // 255.
    const unsigned code = static_cast<unsigned>(file) | (static_cast<unsigned>(frame) << kFileBits);
    for (int bit = 0; bit < kFileBits + kFrameBits; ++bit) {
        if ((code >> bit) & 1U) {
            const auto [x, y] = BlockOrigin(bit, cropWidth);
            fill(kCrop.x + x, kCrop.y + y, kBlock);
        }
    }
    const int cropHeight = std::min<int>(kCrop.height, height - kCrop.y);
    // In the default crop the patch covers rows 128 to 159, well below the barcode's rows 0 to 31,
    // so it can't turn a 0 bit into a 1.
    fill(kCrop.x + cropWidth - kPatch, kCrop.y + cropHeight - kPatch, kPatch);
    return raw;
}

void WriteRawFile(const dollyrig_test::ScratchDeviceRoot &root, const std::string &fixedPath, int file, int frames,
                  int width, int height) {
    // Opening a stream creates no directories, so the target directory has to exist already.
    std::ofstream out(root.Path() + fixedPath, std::ios::binary | std::ios::trunc);
    for (int k = 0; k < frames; ++k) {
        const std::vector<uint8_t> raw = RawFrame(file, k, width, height);
        out.write(reinterpret_cast<const char *>(raw.data()), static_cast<std::streamsize>(raw.size()));
    }
}

std::vector<uint8_t> CropI420(const std::vector<uint8_t> &frame, int width, int height,
                              const OHOS::Media::Camera::CropInfo &crop) {
    std::vector<uint8_t> out;
    for (int y = 0; y < crop.height; ++y) {
        const uint8_t *row = frame.data() + static_cast<size_t>(crop.y + y) * width + crop.x;
        out.insert(out.end(), row, row + crop.width);
    }
    const size_t luma = static_cast<size_t>(width) * height;
    // Both chroma planes are a quarter of the luma size, and offsets and lengths in them are
    // halved. The crop's position and size must therefore be even, or the colour would be cut at a
    // different place than the luma.
    for (size_t plane : {luma, luma + luma / 4}) {
        for (int y = 0; y < crop.height / 2; ++y) {
            const uint8_t *row = frame.data() + plane + static_cast<size_t>(crop.y / 2 + y) * (width / 2) + crop.x / 2;
            out.insert(out.end(), row, row + crop.width / 2);
        }
    }
    return out;
}

Decoded Decode(const std::vector<uint8_t> &picture, int pixelFormat, int width, int height) {
    const bool rgba = pixelFormat == 5;
    auto value = [&](int x, int y) {
        return rgba ? picture[(static_cast<size_t>(y) * width + x) * 4] : picture[static_cast<size_t>(y) * width + x];
    };
    // The luma threshold is the midpoint, (235 + 16) / 2 = 125. For RGBA the red byte is read;
    // black with neutral chroma converts to 0 in limited range or 16 in full range, both below 40.
    const int threshold = rgba ? 40 : (kWhite + kBlack) / 2;
    unsigned code = 0;
    for (int bit = 0; bit < kFileBits + kFrameBits; ++bit) {
        const auto [x, y] = BlockOrigin(bit, width);
        // Sampling the middle of a block keeps clear of its edges, where lossy coding smears the
        // step between black and white.
        if (value(x + kBlock / 2, y + kBlock / 2) > threshold) {
            code |= 1U << bit;
        }
    }
    return {static_cast<int>(code & ((1U << kFileBits) - 1)), static_cast<int>(code >> kFileBits),
            value(width - kPatch / 2, height - kPatch / 2)};
}

std::string FilesPath(const std::string &name) { return std::string(DOLLYRIG_UTILS::kFilesDir) + name; }

OHOS::Media::Camera::AvcodecInfo SegmentInfo(int mode, int totalFrame, int pixelFormat, const std::string &codec) {
    OHOS::Media::Camera::AvcodecInfo info;
    info.inputPath = FilesPath("first.rgba");
    info.inputPath2 = FilesPath("second.rgba");
    info.outputPath = FilesPath("segment.mp4");
    info.codecMime = codec;
    info.width = kCrop.width;
    info.height = kCrop.height;
    info.srcWidth = kSrcWidth;
    info.srcHeight = kSrcHeight;
    info.cropX = kCrop.x;
    info.cropY = kCrop.y;
    info.frameRate = 60.0;
    info.totalFrame = totalFrame;
    info.bitrate = 4000000;
    info.pixelFormat = pixelFormat;
    info.mode = mode;
    return info;
}

RecorderRun::RecorderRun(const OHOS::Media::Camera::AvcodecInfo &info)
    : recorder_(std::make_unique<OHOS::Media::Camera::Recorder>(stop_)) {
    recorder_->RecorderInit(info);
    std::unique_ptr<std::thread> thread = recorder_->CreateRecorderProcess();
    // Once the constructor returns, the recorder's thread has ended, so Outputs() can be read
    // without a lock.
    thread->join();
}

RecorderRun::~RecorderRun() {
    // The body runs before the members are destroyed, so the list still exists here. Pointers
    // taken from Outputs() are invalid afterwards.
    for (OH_AVBuffer *buffer : recorder_->m_outputList) {
        EXPECT_EQ(OH_AVBuffer_Destroy(buffer), AV_ERR_OK);
    }
}

void VideoTest::SetUp() {
    platform::testing::Reset();
    // Always the repository's copy, which the test support keeps mapped: a library unloaded and
    // loaded again would leave its start-up allocations behind each time.
    if (COLOR_CONVERT::getOpencvOpenFlag() == 0) {
        const char *before = getenv("DEVICE_ROOT");
        // The value is copied because setenv may invalidate the pointer from getenv; the pointer
        // itself is later compared only with null, to tell an unset variable from an empty one.
        const std::string previous = before != nullptr ? before : "";
        setenv("DEVICE_ROOT", dollyrig_test::RepositoryDeviceRoot().c_str(), 1);
        COLOR_CONVERT::loadOpencvFunc();
        if (before != nullptr) {
            setenv("DEVICE_ROOT", previous.c_str(), 1);
        } else {
            unsetenv("DEVICE_ROOT");
        }
    }
    ASSERT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 1);
    root_ = std::make_unique<dollyrig_test::ScratchDeviceRoot>();
    root_->MakeDir(DOLLYRIG_UTILS::kFilesDir);
}

void VideoTest::TearDown() {
    root_.reset();
    platform::testing::Reset();
}

}  // namespace video_test
