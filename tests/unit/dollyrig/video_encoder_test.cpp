// The encoder's segment life, its input buffer layout and its crops.
#include "dollyrig/core/video/video_encoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/testing.h"
#include "platform/testing_video.h"
#include "video_test_support.h"

namespace {

using namespace OHOS::Media::Camera;
using dollyrig_test::LinesWith;
using dollyrig_test::Logged;
using video_test::FilesPath;

class SegmentLifeTest : public video_test::VideoTest {};

TEST_F(SegmentLifeTest, ConfigurationThenEveryPictureThenEndOfStreamOnEveryLaterRequest) {
    video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, 60);
    {
        // The run lives in its own block so that its end stops and releases the recorder; the stop
        // and release lines are looked for after that.
        video_test::RecorderRun run(video_test::SegmentInfo(1, 42, 5, "video/avc"));
        const auto &outputs = run.Outputs();
        // The configuration and 42 pictures make 43. The number of end-of-stream buffers after
        // them is not fixed, hence "at least".
        ASSERT_GE(outputs.size(), 43u);
        for (size_t i = 0; i < outputs.size(); ++i) {
            OH_AVCodecBufferAttr attr{};
            ASSERT_EQ(OH_AVBuffer_GetBufferAttr(outputs[i], &attr), AV_ERR_OK);
            // Output 0 carries the codec configuration, outputs 1-42 one picture each, and later
            // ones only the end-of-stream flag with no data. Each picture is a sync frame, so each
            // can be decoded on its own.
            const uint32_t expected = i == 0    ? AVCODEC_BUFFER_FLAGS_CODEC_DATA
                                      : i <= 42 ? AVCODEC_BUFFER_FLAGS_SYNC_FRAME
                                                : AVCODEC_BUFFER_FLAGS_EOS;
            EXPECT_EQ(attr.flags, expected) << i;
            EXPECT_EQ(attr.size > 0, i <= 42) << i;
        }
    }
    EXPECT_EQ(LinesWith("Recorder", "EOS m_encInFrame_count: 42, totalFrame: 42").size(), 1u);
    for (const char *line : {"Recorder Init mode:1 successed", "Recorder Start successed",
                             "Recorder Encoder finish vector Size:", "Recorder mode:1 stop.", "Recorder Release Out"}) {
        EXPECT_TRUE(Logged("Recorder", line)) << line;
    }
}

TEST_F(SegmentLifeTest, RequestsAfterTheLastPictureAllGetEndOfStream) {
    video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, 60);
    AvcodecInfo info = video_test::SegmentInfo(2, 3, 1, "video/avc");
    CodecUserData userData;
    VideoEncoder encoder;
    ASSERT_EQ(encoder.Create(info), 0);
    ASSERT_EQ(encoder.Config(info, &userData), 0);
    ASSERT_EQ(encoder.Start(), 0);
    {
        std::unique_lock<std::mutex> lock(userData.outputMutex);
        // The predicate is checked under outputMutex before and after each wake-up, so a finish
        // that comes before the wait is not missed.
        ASSERT_TRUE(userData.outputCond.wait_for(lock, std::chrono::seconds(30),
                                                 [&] { return encoder.IsEncodeFrameFinshed(); }));
    }
    OH_AVBuffer *extra = OH_AVBuffer_Create(64);
    for (int i = 0; i < 2; ++i) {
        // Calls the input callback directly, as the codec would for one more free buffer. The 64
        // bytes are enough because an end-of-stream buffer carries no data.
        VideoEncoder::OnNeedInputBuffer(encoder.m_encoder, 7, extra, &encoder.m_callbackData);
        OH_AVCodecBufferAttr attr{};
        ASSERT_EQ(OH_AVBuffer_GetBufferAttr(extra, &attr), AV_ERR_OK);
        EXPECT_EQ(attr.flags, static_cast<uint32_t>(AVCODEC_BUFFER_FLAGS_EOS));
        EXPECT_EQ(attr.size, 0);
    }
    // The late requests must not move the picture count. The end-of-stream line appears three
    // times: once for the encoder's own request and twice for the calls above.
    EXPECT_EQ(encoder.m_encInFrame_count, 3);
    EXPECT_EQ(LinesWith("Recorder", "EOS m_encInFrame_count: 3, totalFrame: 3").size(), 3u);
    // Released first, so the codec delivers no more outputs while the list is walked. The buffers
    // left in the list are then destroyed here.
    encoder.Release();
    for (OH_AVBuffer *buffer : encoder.m_outputList) {
        OH_AVBuffer_Destroy(buffer);
    }
    OH_AVBuffer_Destroy(extra);
}

// The codec's first output is its configuration, so 42 outputs hold only 41 pictures and the
// segment ends at the 43rd. A segment of zero pictures never counts as finished, even with one
// output.
TEST(SegmentFinishTest, FinishedWithTheOutputAfterTheLastPicture) {
    struct Case {
        int totalFrame;
        int outputs;
        bool finished;
    };
    for (const Case &c : {Case{42, 42, false}, Case{42, 43, true}, Case{26, 27, true}, Case{26, 26, false},
                          Case{1, 1, false}, Case{1, 2, true}, Case{0, 1, false}}) {
        // The check reads just the two counters, so the encoder needs neither Create nor Config.
        VideoEncoder encoder;
        encoder.m_info.totalFrame = c.totalFrame;
        encoder.m_encOutFrame_count = static_cast<uint8_t>(c.outputs);
        EXPECT_EQ(encoder.IsEncodeFrameFinshed(), c.finished) << c.totalFrame << " " << c.outputs;
    }
}

// Fills one input buffer of a configured encoder the way an input request does.
std::vector<uint8_t> OneInputBuffer(VideoEncoder &encoder, int32_t capacity, OH_AVCodecBufferAttr &attr) {
    OH_AVBuffer *buffer = OH_AVBuffer_Create(capacity);
    // The pattern 0xAA marks bytes that the encoder does not write, such as row padding. The bytes
    // are copied out before the buffer is destroyed.
    std::memset(OH_AVBuffer_GetAddr(buffer), 0xAA, static_cast<size_t>(capacity));
    attr = {};
    encoder.ReadSrcBuffer(buffer, attr, &encoder);
    const uint8_t *addr = OH_AVBuffer_GetAddr(buffer);
    std::vector<uint8_t> bytes(addr, addr + capacity);
    OH_AVBuffer_Destroy(buffer);
    return bytes;
}

class InputLayoutTest : public video_test::VideoTest {};

// A Lock2Home segment of one picture cut out of `srcWidth` x `srcHeight` frames.
AvcodecInfo OneFrameSegment(int srcWidth, int srcHeight, const CropInfo &crop) {
    AvcodecInfo info = video_test::SegmentInfo(2, 1, 1, "video/avc");
    info.srcWidth = srcWidth;
    info.srcHeight = srcHeight;
    info.cropX = crop.x;
    info.cropY = crop.y;
    info.width = crop.width;
    info.height = crop.height;
    return info;
}

TEST_F(InputLayoutTest, PlanesLieAtTheCodecsStrideAndSliceHeight) {
    struct Case {
        int srcWidth, srcHeight;
        CropInfo crop;
        int stride, uOffset, vOffset, size;
    };
    // In the first case the planes follow from a stride of 128 and a slice height of 192: U starts
    // at 128 * 192 = 24576, V a quarter of that later at 30720, and the end is at 36864. In the
    // second, 1080 is rounded up to 1088, the next multiple of 64, in both directions.
    for (const Case &c : {Case{112, 176, video_test::kCrop, 128, 24576, 30720, 36864},
                          Case{1080, 1080, CropInfo{0, 0, 1080, 1080}, 1088, 1088 * 1088, 1360 * 1088, 1775616}}) {
        SCOPED_TRACE(c.srcWidth);
        platform::testing::Reset();
        // Set after Reset and before the encoder is created, so that the codec reports its stride
        // and slice height with an alignment of 64.
        platform::testing::SetEncoderOptions({64, 64, false});
        video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, 1, c.srcWidth, c.srcHeight);
        AvcodecInfo info = OneFrameSegment(c.srcWidth, c.srcHeight, c.crop);
        CodecUserData userData;
        VideoEncoder encoder;
        ASSERT_EQ(encoder.Create(info), 0);
        ASSERT_EQ(encoder.Config(info, &userData), 0);
        OH_AVCodecBufferAttr attr{};
        // The encoder is configured but not started, so no request from the codec can take the
        // file's only picture first.
        const std::vector<uint8_t> bytes = OneInputBuffer(encoder, c.size, attr);
        EXPECT_EQ(attr.size, c.size);
        const auto crop =
            video_test::CropI420(video_test::RawFrame(1, 0, c.srcWidth, c.srcHeight), c.srcWidth, c.srcHeight, c.crop);
        const int w = c.crop.width;
        const int h = c.crop.height;
        // The expected crop is packed, with rows w bytes apart, while the buffer's rows are a
        // stride apart, so the planes are compared row by row. Chroma rows have half the width and
        // half the stride, and the packed V plane starts at w * h * 5 / 4.
        for (int r = 0; r < h; ++r) {
            ASSERT_EQ(std::memcmp(&bytes[static_cast<size_t>(r) * c.stride], &crop[static_cast<size_t>(r) * w], w), 0)
                << "Y row " << r;
        }
        for (int r = 0; r < h / 2; ++r) {
            const size_t from = static_cast<size_t>(r) * (w / 2);
            ASSERT_EQ(std::memcmp(&bytes[c.uOffset + r * (c.stride / 2)], &crop[w * h + from], w / 2), 0) << "U " << r;
            ASSERT_EQ(std::memcmp(&bytes[c.vOffset + r * (c.stride / 2)], &crop[w * h * 5 / 4 + from], w / 2), 0)
                << "V " << r;
        }
        EXPECT_EQ(encoder.m_encInFrame_count, 1);
    }
}

TEST_F(InputLayoutTest, RgbaRowsLieAtTheCodecsStride) {
    platform::testing::SetEncoderOptions({64, 64, false});
    video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, 60);
    AvcodecInfo info = video_test::SegmentInfo(1, 42, 5, "video/avc");
    CodecUserData userData;
    VideoEncoder encoder;
    ASSERT_EQ(encoder.Create(info), 0);
    ASSERT_EQ(encoder.Config(info, &userData), 0);
    OH_AVCodecBufferAttr attr{};
    // A row of 96 pixels takes 384 bytes and the codec's stride is 512, so 81920 bytes are 160
    // full rows.
    const std::vector<uint8_t> bytes = OneInputBuffer(encoder, 81920, attr);
    EXPECT_EQ(attr.size, 81920);
    for (int r = 0; r < info.height; ++r) {
        ASSERT_EQ(
            std::memcmp(&bytes[static_cast<size_t>(r) * 512], &encoder.m_rgbaBuffer[static_cast<size_t>(r) * 384], 384),
            0)
            << r;
    }
    EXPECT_EQ(bytes[384], 0xAA);  // the padding of each row is left alone
    // The encoder's own buffer still shows the first picture, frame 0, so the rows compared above
    // came from the right one.
    EXPECT_EQ(video_test::Decode(std::vector<uint8_t>(encoder.m_rgbaBuffer), 5).frame, 0);
}

TEST_F(InputLayoutTest, CapturedPicturesEqualTheCropAtEitherAlignment) {
    struct Case {
        int srcWidth, srcHeight;
        CropInfo crop;
    };
    for (const Case &c : {Case{112, 176, video_test::kCrop}, Case{1080, 1080, CropInfo{0, 0, 1080, 1080}}}) {
        platform::testing::Reset();
        platform::testing::SetEncoderOptions({64, 64, true});
        video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, 1, c.srcWidth, c.srcHeight);
        AvcodecInfo info = OneFrameSegment(c.srcWidth, c.srcHeight, c.crop);
        { video_test::RecorderRun run(info); }
        // Read after the run has ended, when the one picture is sure to have been taken in.
        const auto captures = platform::testing::EncoderCaptures();
        ASSERT_EQ(captures.size(), 1u);
        ASSERT_EQ(captures[0].pictures.size(), 1u);
        EXPECT_EQ(captures[0].pictures[0], video_test::CropI420(video_test::RawFrame(1, 0, c.srcWidth, c.srcHeight),
                                                                c.srcWidth, c.srcHeight, c.crop));
    }
}

// An 8 x 4 I420 frame whose bytes are their own offsets.
std::vector<uint8_t> CountingFrame() {
    // Y takes bytes 0-31, U 32-39 and V 40-47, so a cropped byte tells which plane, row and column
    // it came from.
    std::vector<uint8_t> frame(8 * 4 * 3 / 2);
    for (size_t i = 0; i < frame.size(); ++i) {
        frame[i] = static_cast<uint8_t>(i);
    }
    return frame;
}

TEST(VideoCropTest, YuvCropRefusesRectanglesOutsideTheFrame) {
    const std::vector<uint8_t> frame = CountingFrame();
    std::vector<uint8_t> dst(64, 0xEE);
    // One rectangle for each side: left of the frame, past the right edge (6 + 4 > 8), past the
    // bottom (3 + 2 > 4) and above the top.
    for (const CropInfo &crop :
         {CropInfo{-2, 0, 4, 2}, CropInfo{6, 0, 4, 2}, CropInfo{0, 3, 4, 2}, CropInfo{0, -2, 4, 2}}) {
        EXPECT_EQ(VideoEncoder::CropYUVImage(frame.data(), 8, 4, crop, dst.data()), -1) << crop.x << "," << crop.y;
    }
    // A height of zero is accepted and copies nothing. The comparison below covers the refused
    // crops as well: none of them may have written a byte.
    EXPECT_EQ(VideoEncoder::CropYUVImage(frame.data(), 8, 4, CropInfo{2, 2, 4, 0}, dst.data()), 0);
    EXPECT_EQ(dst, std::vector<uint8_t>(64, 0xEE));
}

TEST(VideoCropTest, YuvCropTakesOddColumnsChromaFromHalfTheColumn) {
    const std::vector<uint8_t> frame = CountingFrame();
    std::vector<uint8_t> dst(4 * 2 * 3 / 2, 0);
    // Y starts at 2 * 8 + 3 = 19. Column 3 is halved to 1 for chroma, so U starts at 32 + 4 + 1 =
    // 37 and V at 40 + 4 + 1 = 45.
    ASSERT_EQ(VideoEncoder::CropYUVImage(frame.data(), 8, 4, CropInfo{3, 2, 4, 2}, dst.data()), 0);
    // Y rows 2 and 3 from column 3; U and V row 1 from column 1 (planes at 32 and 40, rows of 4).
    EXPECT_EQ(dst, (std::vector<uint8_t>{19, 20, 21, 22, 27, 28, 29, 30, 37, 38, 45, 46}));
}

TEST(VideoCropTest, RgbaCropCopiesRowsAndRefusesOutsideRectangles) {
    std::vector<uint8_t> src(4 * 3 * 4);
    for (size_t i = 0; i < src.size(); ++i) {
        src[i] = static_cast<uint8_t>(i);
    }
    std::vector<uint8_t> dst(2 * 2 * 4, 0);
    // A row is 4 * 4 = 16 bytes, so the crop starts at 16 + 4 = 20 and its second row at 36.
    ASSERT_EQ(VideoEncoder::CropRGBAImage(src.data(), 4, 3, CropInfo{1, 1, 2, 2}, dst.data()), 0);
    EXPECT_EQ(dst, (std::vector<uint8_t>{20, 21, 22, 23, 24, 25, 26, 27, 36, 37, 38, 39, 40, 41, 42, 43}));
    for (const CropInfo &crop : {CropInfo{3, 0, 2, 2}, CropInfo{0, 2, 2, 2}, CropInfo{-1, 0, 2, 2}}) {
        EXPECT_EQ(VideoEncoder::CropRGBAImage(src.data(), 4, 3, crop, dst.data()), -1);
    }
}

TEST(VideoCropTest, DimmingScalesColourAndKeepsAlpha) {
    struct Case {
        uint8_t level;
        std::vector<uint8_t> expected;
    };
    // Each colour becomes value * level / 255, rounded down: at level 85, 200 gives 66 and 128
    // gives 42. The fourth byte of each pixel, alpha, stays at 7 and 9 even at level 0.
    for (const Case &c : {Case{255, {200, 100, 1, 7, 255, 0, 128, 9}}, Case{0, {0, 0, 0, 7, 0, 0, 0, 9}},
                          Case{85, {66, 33, 0, 7, 85, 0, 42, 9}}}) {
        std::vector<uint8_t> pixels{200, 100, 1, 7, 255, 0, 128, 9};
        // The length is given in bytes, 8 for these two pixels, not as a number of pixels.
        VideoEncoder::DimRGBA(pixels.data(), static_cast<uint32_t>(pixels.size()), c.level);
        EXPECT_EQ(pixels, c.expected) << static_cast<int>(c.level);
    }
}

}  // namespace
