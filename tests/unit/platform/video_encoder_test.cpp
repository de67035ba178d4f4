/*
 * Exercises the video encoder's C interface, from creation and configuration to the packets and
 * errors it delivers. The streaming tests build an EncodeSession, which configures and prepares a
 * codec, then read the input layout, call Run and compare the collected outputs with the pictures
 * the encoder captured. Other tests call the codec, buffer and format functions directly to pin
 * down which values are refused. Encoder options, faults and captures live outside the codec, so
 * the fixture resets them around each test.
 */
#include <gtest/gtest.h>
#include <multimedia/player_framework/native_avcodec_videoencoder.h>

#include <cstring>
#include <vector>

#include "platform/testing.h"
#include "platform/testing_video.h"
#include "video_session.h"

namespace {

namespace pt = platform::testing;
using videotest::EncodeSession;
using videotest::Output;

class VideoEncoderTest : public ::testing::Test {
protected:
    void SetUp() override { pt::Reset(); }
    void TearDown() override { pt::Reset(); }
};

// Distance between rows and between planes in the codec's input buffer. It stays zero until
// InputLayout has filled it from a prepared codec.
struct Layout {
    int32_t stride = 0;
    int32_t slice = 0;
};

// The description is destroyed here, so the two numbers are copied out first. A missing key fails
// the test but does not stop it, and leaves that field at 0.
Layout InputLayout(OH_AVCodec *codec) {
    OH_AVFormat *description = OH_VideoEncoder_GetInputDescription(codec);
    Layout layout;
    EXPECT_TRUE(OH_AVFormat_GetIntValue(description, OH_MD_KEY_VIDEO_STRIDE, &layout.stride));
    EXPECT_TRUE(OH_AVFormat_GetIntValue(description, OH_MD_KEY_VIDEO_SLICE_HEIGHT, &layout.slice));
    OH_AVFormat_Destroy(description);
    return layout;
}

// Picture n: luma n * 20 + row, chroma 128, written with the codec's stride and slice height.
videotest::PictureWriter I420Writer(int32_t width, int32_t height, const Layout *layout) {
    // The closure copies the layout pointer, not the numbers behind it. A test can therefore build
    // the session first and fill the layout once the codec is prepared, but it must do so before
    // Run, and the Layout must outlive the session.
    return [=](int n, uint8_t *buffer, int32_t capacity) {
        // Zeroing the whole buffer gives the padding a known value that differs from the 128 used
        // for chroma, so an encoder that read padding as chroma would not match TightI420.
        std::memset(buffer, 0, static_cast<size_t>(capacity));
        for (int32_t row = 0; row < height; ++row) {
            std::memset(buffer + row * layout->stride, (n * 20 + row) & 0xff, static_cast<size_t>(width));
        }
        // The chroma planes start after the padded luma, not after the visible rows. With stride
        // 128 and slice height 192 the luma takes 24576 bytes, so the first chroma plane starts
        // there and the second at 24576 * 5 / 4 = 30720. Chroma rows are 64 bytes apart.
        const int32_t luma = layout->stride * layout->slice;
        for (int32_t row = 0; row < height / 2; ++row) {
            std::memset(buffer + luma + row * layout->stride / 2, 128, static_cast<size_t>(width / 2));
            std::memset(buffer + luma * 5 / 4 + row * layout->stride / 2, 128, static_cast<size_t>(width / 2));
        }
    };
}

// The same picture as I420Writer's but with no padding, which is the form the captures are
// compared in. For 96 by 160 that is 15360 luma bytes and 2 * 48 * 80 = 7680 chroma bytes. The
// luma formula must stay the same in both functions.
std::vector<uint8_t> TightI420(int n, int32_t width, int32_t height) {
    std::vector<uint8_t> tight;
    for (int32_t row = 0; row < height; ++row) {
        // The mask wraps tall or late pictures into a byte: picture 11, row 159 is 379, stored as
        // 123.
        tight.insert(tight.end(), static_cast<size_t>(width), static_cast<uint8_t>((n * 20 + row) & 0xff));
    }
    tight.insert(tight.end(), static_cast<size_t>(width / 2) * (height / 2) * 2, 128);
    return tight;
}

TEST_F(VideoEncoderTest, OnlyAvcAndHevcHaveEncoders) {
    for (const char *mime : {"video/mp4v-es", "audio/mp4a-latm", ""}) {
        EXPECT_EQ(OH_VideoEncoder_CreateByMime(mime), nullptr) << mime;
    }
    EXPECT_EQ(OH_VideoEncoder_CreateByMime(nullptr), nullptr);
}

// Each case changes one field of a format that is otherwise accepted (96 by 160, 60 frames a
// second, pixel format 1), so the refusal can be traced to that field.
TEST_F(VideoEncoderTest, ConfigureRefusesFormatsTheEncoderCannotTake) {
    struct Case {
        const char *name;
        int32_t width, height;
        double frameRate;
        int32_t pixelFormat;
    };
    const Case cases[] = {
        {"odd width", 95, 160, 60, 1},    {"odd height", 96, 161, 60, 1}, {"zero width", 0, 160, 60, 1},
        {"no frame rate", 96, 160, 0, 1}, {"NV12 input", 96, 160, 60, 2}, {"negative height", 96, -160, 60, 1},
    };
    for (const Case &c : cases) {
        OH_AVCodec *codec = OH_VideoEncoder_CreateByMime("video/avc");
        OH_AVFormat *format = OH_AVFormat_CreateVideoFormat("video/avc", c.width, c.height);
        OH_AVFormat_SetDoubleValue(format, OH_MD_KEY_FRAME_RATE, c.frameRate);
        OH_AVFormat_SetIntValue(format, OH_MD_KEY_PIXEL_FORMAT, c.pixelFormat);
        // Set with its proper type, since a missing or int bit rate would be refused on its own
        // and hide what the case is about.
        OH_AVFormat_SetLongValue(format, OH_MD_KEY_BITRATE, 1000000);
        EXPECT_EQ(OH_VideoEncoder_Configure(codec, format), AV_ERR_INVALID_VAL) << c.name;
        OH_AVFormat_Destroy(format);
        OH_VideoEncoder_Destroy(codec);
    }
}

// The rest of this format is valid, and the same one with a long bit rate is accepted in
// PushRefusesPartialPicturesAndBuffersNotOffered.
TEST_F(VideoEncoderTest, BitRateMustBeTheLongValue) {
    OH_AVCodec *codec = OH_VideoEncoder_CreateByMime("video/avc");
    OH_AVFormat *format = OH_AVFormat_CreateVideoFormat("video/avc", 96, 160);
    OH_AVFormat_SetDoubleValue(format, OH_MD_KEY_FRAME_RATE, 60.0);
    OH_AVFormat_SetIntValue(format, OH_MD_KEY_PIXEL_FORMAT, 1);
    OH_AVFormat_SetIntValue(format, OH_MD_KEY_BITRATE, 1000000);  // an int does not read as the 64-bit key
    EXPECT_EQ(OH_VideoEncoder_Configure(codec, format), AV_ERR_INVALID_VAL);
    OH_AVFormat_Destroy(format);
    OH_VideoEncoder_Destroy(codec);
}

TEST_F(VideoEncoderTest, InputLayoutFollowsTheAlignments) {
    struct Case {
        int32_t strideAlign, sliceAlign, width, height, pixelFormat;
        int32_t stride, slice;  // stride in pixels for I420, bytes for RGBA
    };
    // For I420 both sizes round up to the alignment: with 64, 96 becomes 128, 160 becomes 192 and
    // 1080 becomes 1088. For RGBA the width is rounded in pixels before it is turned into bytes,
    // so 96 gives 128 * 4 = 512, not 96 * 4 = 384, and the height stays at 160.
    const Case cases[] = {
        {32, 16, 96, 160, 1, 96, 160},
        {64, 64, 96, 160, 1, 128, 192},
        {64, 64, 96, 160, 5, 512, 160},
        {64, 64, 1080, 1080, 1, 1088, 1088},
    };
    for (const Case &c : cases) {
        pt::SetEncoderOptions({c.strideAlign, c.sliceAlign, false});
        Layout layout;
        // No pictures and no writer are needed because this session is only prepared and never
        // run.
        EncodeSession session("video/avc", c.width, c.height, c.pixelFormat, 0, nullptr);
        ASSERT_TRUE(session.ready());
        layout = InputLayout(session.codec());
        EXPECT_EQ(layout.stride, c.stride);
        EXPECT_EQ(layout.slice, c.slice);
    }
}

class VideoEncoderCodecTest : public VideoEncoderTest, public ::testing::WithParamInterface<const char *> {};

// Runs once for each codec. The 64 by 64 alignment pads a 96 by 160 picture on both axes, so the
// captures equal TightI420 only if the encoder honours the stride and slice height.
TEST_P(VideoEncoderCodecTest, ConfigurationThenOnePacketAPictureThenEndOfStream) {
    constexpr int kPictures = 12;
    constexpr int32_t kWidth = 96;
    constexpr int32_t kHeight = 160;
    pt::SetEncoderOptions({64, 64, true});
    Layout layout;
    EncodeSession session(GetParam(), kWidth, kHeight, 1, kPictures, I420Writer(kWidth, kHeight, &layout));
    ASSERT_TRUE(session.ready());
    // This must come after the constructor, which prepares the codec, and before Run, whose input
    // callbacks read the layout through the writer's pointer.
    layout = InputLayout(session.codec());
    ASSERT_TRUE(session.Run());
    EXPECT_EQ(session.error(), 0);

    const std::vector<Output> outputs = session.outputs();
    // One configuration packet, twelve pictures and one empty end-of-stream packet make 14.
    ASSERT_EQ(outputs.size(), static_cast<size_t>(kPictures + 2));
    EXPECT_EQ(outputs.front().attr.flags, static_cast<uint32_t>(AVCODEC_BUFFER_FLAGS_CODEC_DATA));
    EXPECT_EQ(outputs.front().attr.pts, 0);
    ASSERT_GE(outputs.front().bytes.size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(outputs.front().bytes.begin(), outputs.front().bytes.begin() + 4),
              (std::vector<uint8_t>{0, 0, 0, 1}));  // Annex B parameter sets
    // Output 0 is the configuration, so picture packets are numbered from 1 here, while the
    // captures below count from 0.
    for (int n = 1; n <= kPictures; ++n) {
        EXPECT_EQ(outputs[n].attr.flags, static_cast<uint32_t>(AVCODEC_BUFFER_FLAGS_SYNC_FRAME)) << n;
        // The first picture is stamped one frame period in, not at 0, and the fraction is dropped:
        // packet 1 has 16666 and packet 12 has 200000.
        EXPECT_EQ(outputs[n].attr.pts, static_cast<int64_t>(n * 1000000.0 / 60.0)) << n;
        EXPECT_GT(outputs[n].attr.size, 0) << n;
    }
    EXPECT_EQ(outputs.back().attr.flags, static_cast<uint32_t>(AVCODEC_BUFFER_FLAGS_EOS));
    EXPECT_EQ(outputs.back().attr.size, 0);

    const std::vector<pt::EncoderCapture> captures = pt::EncoderCaptures();
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].codec, GetParam());
    ASSERT_EQ(captures[0].pictures.size(), static_cast<size_t>(kPictures));
    for (int n = 0; n < kPictures; ++n) {
        EXPECT_EQ(captures[0].pictures[n], TightI420(n, kWidth, kHeight)) << n;
    }
    // Four buffers offered first in index order, then each again once it is consumed.
    const std::vector<uint32_t> offered = session.offeredIndices();
    // Only the first five offers have a fixed order that is checked; later ones may vary in
    // number.
    ASSERT_GE(offered.size(), 5u);
    EXPECT_EQ(std::vector<uint32_t>(offered.begin(), offered.begin() + 5), (std::vector<uint32_t>{0, 1, 2, 3, 0}));
}

INSTANTIATE_TEST_SUITE_P(BothCodecs, VideoEncoderCodecTest, ::testing::Values("video/avc", "video/hevc"));

// Uses pixel format 5 with four bytes a pixel. The capture holds the RGBA input, not the converted
// planes, hence the size of 64 * 48 * 4 = 12288 bytes.
TEST_F(VideoEncoderTest, RgbaPicturesAreConverted) {
    constexpr int32_t kWidth = 64;
    constexpr int32_t kHeight = 48;
    pt::SetEncoderOptions({32, 16, true});
    EncodeSession session("video/avc", kWidth, kHeight, 5, 3, [](int n, uint8_t *buffer, int32_t capacity) {
        // The bound stops before an incomplete last pixel, so no write goes past the capacity.
        for (int32_t i = 0; i + 3 < capacity; i += 4) {
            buffer[i] = static_cast<uint8_t>(n * 60);
            buffer[i + 1] = 200;
            buffer[i + 2] = 10;
            buffer[i + 3] = 255;
        }
    });
    ASSERT_TRUE(session.ready());
    ASSERT_TRUE(session.Run());
    EXPECT_EQ(session.outputs().size(), 5u);
    const auto captures = pt::EncoderCaptures();
    ASSERT_EQ(captures.size(), 1u);
    ASSERT_EQ(captures[0].pictures.size(), 3u);
    EXPECT_EQ(captures[0].pictures[2].size(), static_cast<size_t>(kWidth * kHeight * 4));
    // The third picture has n = 2, so its first byte is 2 * 60 = 120.
    EXPECT_EQ(captures[0].pictures[2][0], 120);
}

TEST_F(VideoEncoderTest, EncodeFaultReportsAnErrorAndStopsOutput) {
    // Two encodes pass and the third fails. With no code in the fault, the encoder reports its
    // own, AV_ERR_UNKNOWN.
    pt::InjectFault("encode", {2, 1, std::nullopt});
    Layout layout;
    EncodeSession session("video/avc", 96, 160, 1, 10, I420Writer(96, 160, &layout));
    ASSERT_TRUE(session.ready());
    layout = InputLayout(session.codec());
    // Run also returns true when an error ends the wait; false would mean that Start failed or
    // time ran out. The error itself is checked next.
    ASSERT_TRUE(session.Run());
    EXPECT_EQ(session.error(), AV_ERR_UNKNOWN);
    const std::vector<Output> outputs = session.outputs();
    ASSERT_EQ(outputs.size(), 3u);  // configuration and the two pictures before the failure
    // The last output is still a picture, which shows that no end-of-stream packet follows an
    // error.
    EXPECT_EQ(outputs.back().attr.flags, static_cast<uint32_t>(AVCODEC_BUFFER_FLAGS_SYNC_FRAME));
}

TEST_F(VideoEncoderTest, PushRefusesPartialPicturesAndBuffersNotOffered) {
    // This first codec is never configured or started, so index 0 has not been offered for input
    // or output and both calls must refuse it. Destroying it in that state still succeeds.
    OH_AVCodec *codec = OH_VideoEncoder_CreateByMime("video/avc");
    EXPECT_EQ(OH_VideoEncoder_PushInputBuffer(codec, 0), AV_ERR_INVALID_VAL);
    EXPECT_EQ(OH_VideoEncoder_FreeOutputBuffer(codec, 0), AV_ERR_INVALID_VAL);
    EXPECT_EQ(OH_VideoEncoder_Start(codec), AV_ERR_INVALID_STATE);  // not prepared
    EXPECT_EQ(OH_VideoEncoder_Destroy(codec), AV_ERR_OK);

    // Shared between the codec's callbacks and the test body, with every access after Start made
    // under the mutex. It must outlive the codec, which is destroyed before the end of the test.
    struct Probe {
        std::mutex mutex;
        std::condition_variable seen;
        std::vector<OH_AVErrCode> pushes;
        int offers = 0;
    } probe;
    OH_AVCodecCallback callback{
        nullptr, nullptr,
        [](OH_AVCodec *c, uint32_t index, OH_AVBuffer *buffer, void *data) {
            auto *p = static_cast<Probe *>(data);
            std::lock_guard<std::mutex> lock(p->mutex);
            // Only the first offer is pushed; the others are counted and kept. A full picture
            // needs at least 96 * 160 * 3 / 2 = 23040 bytes, so 100 is refused. The refusal leaves
            // the buffer with the callback, which is why the same index can be pushed again at
            // once.
            if (++p->offers == 1) {
                OH_AVCodecBufferAttr partial{0, 100, 0, 0};
                OH_AVBuffer_SetBufferAttr(buffer, &partial);
                // The mutex is held during the push, so this relies on the next offer not being
                // made from inside the push call: the mutex is not recursive and would deadlock.
                p->pushes.push_back(OH_VideoEncoder_PushInputBuffer(c, index));
                OH_AVCodecBufferAttr empty{0, 0, 0, 0};  // no picture: offered again
                OH_AVBuffer_SetBufferAttr(buffer, &empty);
                p->pushes.push_back(OH_VideoEncoder_PushInputBuffer(c, index));
            }
            p->seen.notify_all();
        },
        [](OH_AVCodec *c, uint32_t index, OH_AVBuffer *, void *) { OH_VideoEncoder_FreeOutputBuffer(c, index); }};
    codec = OH_VideoEncoder_CreateByMime("video/avc");
    OH_AVFormat *format = OH_AVFormat_CreateVideoFormat("video/avc", 96, 160);
    OH_AVFormat_SetDoubleValue(format, OH_MD_KEY_FRAME_RATE, 60.0);
    OH_AVFormat_SetIntValue(format, OH_MD_KEY_PIXEL_FORMAT, 1);
    OH_AVFormat_SetLongValue(format, OH_MD_KEY_BITRATE, 1000000);
    ASSERT_EQ(OH_VideoEncoder_Configure(codec, format), AV_ERR_OK);
    OH_AVFormat_Destroy(format);
    ASSERT_EQ(OH_VideoEncoder_RegisterCallback(codec, callback, &probe), AV_ERR_OK);
    ASSERT_EQ(OH_VideoEncoder_Prepare(codec), AV_ERR_OK);
    ASSERT_EQ(OH_VideoEncoder_Start(codec), AV_ERR_OK);
    {
        std::unique_lock<std::mutex> lock(probe.mutex);
        // buffer 0 comes back after its empty push: five offers in all
        ASSERT_TRUE(probe.seen.wait_for(lock, std::chrono::seconds(30), [&] { return probe.offers >= 5; }));
        // Read while the lock is still held, as callbacks may still be running.
        EXPECT_EQ(probe.pushes, (std::vector<OH_AVErrCode>{AV_ERR_INVALID_VAL, AV_ERR_OK}));
    }
    EXPECT_EQ(OH_VideoEncoder_Destroy(codec), AV_ERR_OK);  // joins with buffers still offered
}

// An empty fault spec fails one call, and each function answers in its own way: creation with a
// null handle, Prepare with the injected 77. The session keeps that code and ready() turns false,
// so Run is not called and the writer never reads the unfilled layout.
TEST_F(VideoEncoderTest, FaultedEntryPointsAnswerTheirFailure) {
    pt::InjectFault("OH_VideoEncoder_CreateByMime", {});
    EXPECT_EQ(OH_VideoEncoder_CreateByMime("video/avc"), nullptr);
    OH_AVCodec *second = OH_VideoEncoder_CreateByMime("video/avc");  // only the first call fails
    EXPECT_NE(second, nullptr);
    OH_VideoEncoder_Destroy(second);
    pt::InjectFault("OH_VideoEncoder_Prepare", {0, 1, 77});
    Layout layout;
    EncodeSession session("video/avc", 96, 160, 1, 1, I420Writer(96, 160, &layout));
    EXPECT_FALSE(session.ready());
}

TEST_F(VideoEncoderTest, BufferAttributesMustFitTheCapacity) {
    OH_AVBuffer *buffer = OH_AVBuffer_Create(100);
    struct Case {
        OH_AVCodecBufferAttr attr;
        OH_AVErrCode expected;
    };
    // The fields are time, size, offset and flags. Size plus offset may reach the capacity of 100
    // but not pass it, so 60 at 40 fits and 61 at 40 does not. In the last case the sum does not
    // fit in 32 bits and must not wrap round to a small or negative number that would pass.
    const Case cases[] = {
        {{0, 100, 0, 0}, AV_ERR_OK},          {{0, 60, 40, 0}, AV_ERR_OK},
        {{0, 61, 40, 0}, AV_ERR_INVALID_VAL}, {{0, 10, -1, 0}, AV_ERR_INVALID_VAL},
        {{0, -1, 0, 0}, AV_ERR_INVALID_VAL},  {{0, 0x7fffffff, 0x7fffffff, 0}, AV_ERR_INVALID_VAL},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(OH_AVBuffer_SetBufferAttr(buffer, &c.attr), c.expected) << c.attr.size << " at " << c.attr.offset;
    }
    OH_AVCodecBufferAttr read{};
    EXPECT_EQ(OH_AVBuffer_GetBufferAttr(buffer, &read), AV_ERR_OK);
    // The last accepted case was 60 at 40, so the four refused ones after it changed nothing.
    EXPECT_EQ(read.size, 60);
    EXPECT_EQ(OH_AVBuffer_Destroy(buffer), AV_ERR_OK);

    // Zero capacity is valid but has no address, so callers must check before copying into such a
    // buffer. A negative capacity gives no buffer at all.
    OH_AVBuffer *empty = OH_AVBuffer_Create(0);
    EXPECT_EQ(OH_AVBuffer_GetAddr(empty), nullptr);
    EXPECT_EQ(OH_AVBuffer_GetCapacity(empty), 0);
    OH_AVBuffer_Destroy(empty);
    EXPECT_EQ(OH_AVBuffer_Create(-1), nullptr);
}

TEST_F(VideoEncoderTest, FormatValuesReadOnlyAsTheirType) {
    OH_AVFormat *format = OH_AVFormat_CreateVideoFormat("video/hevc", 10, 20);
    int32_t width = 0;
    EXPECT_TRUE(OH_AVFormat_GetIntValue(format, OH_MD_KEY_WIDTH, &width));
    EXPECT_EQ(width, 10);
    const char *mime = nullptr;
    EXPECT_TRUE(OH_AVFormat_GetStringValue(format, OH_MD_KEY_CODEC_MIME, &mime));
    EXPECT_STREQ(mime, "video/hevc");
    OH_AVFormat_SetLongValue(format, OH_MD_KEY_BITRATE, 5);
    int32_t asInt = 0;
    // The key exists but holds a long, and a getter does not convert. A wrong type and an unknown
    // key look the same to the caller: both return false.
    EXPECT_FALSE(OH_AVFormat_GetIntValue(format, OH_MD_KEY_BITRATE, &asInt));
    EXPECT_FALSE(OH_AVFormat_GetStringValue(format, OH_MD_KEY_WIDTH, &mime));
    EXPECT_FALSE(OH_AVFormat_GetIntValue(format, "no such key", &asInt));
    OH_AVFormat_Destroy(format);
}

TEST_F(VideoEncoderTest, CallLogShowsFormatKeysInOrder) {
    pt::RecordCalls(true);
    OH_AVFormat *format = OH_AVFormat_Create();
    OH_AVFormat_SetIntValue(format, OH_MD_KEY_WIDTH, 96);
    OH_AVFormat_SetLongValue(format, OH_MD_KEY_BITRATE, 90000000);
    OH_AVFormat_Destroy(format);
    std::vector<std::string> seen;
    for (const pt::CallRecord &call : pt::Calls()) {
        // A call without arguments leaves a trailing space, as in the first expected entry.
        // Destroying the format adds no entry, so three are expected from four calls.
        seen.push_back(call.fn + " " + call.args);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"OH_AVFormat_Create ", "OH_AVFormat_SetIntValue width=96",
                                              "OH_AVFormat_SetLongValue bitrate=90000000"}));
}

}  // namespace
