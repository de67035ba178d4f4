/*
 * Checks the MP4 muxer with real encoder output. EncodePictures runs a session and returns its
 * packets, AsBuffer turns each back into a codec buffer, and WriteMp4 feeds them to a muxer on a
 * file in the fixture's own directory. The finished files are read back with ffprobe, so the
 * checks cover what a reader of the file sees as well as the return codes. Other tests call the
 * muxer directly to fix its rules on descriptors, call order and sample times.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <multimedia/player_framework/native_avmuxer.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../common/ffprobe_json.h"
#include "platform/testing.h"
#include "video_session.h"

namespace {

namespace pt = platform::testing;
namespace fs = std::filesystem;
using videotest::EncodeSession;
using videotest::Output;

class VideoMuxerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pt::Reset();
        // The process id keeps test processes that run at the same time out of each other's
        // directory, which TearDown deletes whole.
        dir_ = fs::temp_directory_path() / ("video_muxer_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        pt::Reset();
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

// Returns pictures + 2 packets: the configuration, one for each picture and an empty end of
// stream. Pixel format 5 has no separate planes, so the writer can fill the whole buffer without
// knowing the layout. The n * 13 term makes successive pictures differ.
std::vector<Output> EncodePictures(const char *mime, int pictures) {
    EncodeSession session(mime, 96, 160, 5, pictures, [](int n, uint8_t *buffer, int32_t capacity) {
        for (int32_t i = 0; i < capacity; ++i) {
            buffer[i] = static_cast<uint8_t>(i * 7 + n * 13);
        }
    });
    EXPECT_TRUE(session.ready());
    EXPECT_TRUE(session.Run());
    return session.outputs();
}

// The caller owns the result and must destroy it. Its capacity is exactly the packet's size.
OH_AVBuffer *AsBuffer(const Output &output) {
    OH_AVBuffer *buffer = OH_AVBuffer_Create(static_cast<int32_t>(output.bytes.size()));
    // The end-of-stream packet has no bytes, and a buffer of zero capacity has a null address, so
    // there is nothing to copy to.
    if (!output.bytes.empty()) {
        std::copy(output.bytes.begin(), output.bytes.end(), OH_AVBuffer_GetAddr(buffer));
    }
    OH_AVBuffer_SetBufferAttr(buffer, &output.attr);
    return buffer;
}

// Writes the encoder's outputs the way the camera mover does: configuration at 0, picture n at n / 60 s.
bool WriteMp4(const fs::path &path, const char *mime, const std::vector<Output> &outputs, bool stop) {
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_RDWR, 0644);
    OH_AVMuxer *muxer = OH_AVMuxer_Create(fd, AV_OUTPUT_FORMAT_MPEG_4);
    if (muxer == nullptr) {
        ::close(fd);
        return false;
    }
    OH_AVFormat *track = OH_AVFormat_CreateVideoFormat(mime, 96, 160);
    OH_AVFormat_SetDoubleValue(track, OH_MD_KEY_FRAME_RATE, 60.0);
    int32_t trackIndex = -1;
    // From here on ok gathers the results. After the first failure the && skips the remaining
    // muxer calls, while buffers, muxer and descriptor are still released.
    bool ok = OH_AVMuxer_AddTrack(muxer, &trackIndex, track) == AV_ERR_OK;
    OH_AVFormat_Destroy(track);
    ok = ok && OH_AVMuxer_Start(muxer) == AV_ERR_OK;
    int picture = 0;
    for (const Output &output : outputs) {
        OH_AVBuffer *buffer = AsBuffer(output);
        OH_AVCodecBufferAttr attr = output.attr;
        // Times are recomputed from the picture number: 16666 for the first, 700000 for the 42nd.
        // Multiplying before dividing keeps rounding errors from adding up. The end-of-stream
        // packet gets a time too, but the muxer skips it.
        attr.pts = (attr.flags & AVCODEC_BUFFER_FLAGS_CODEC_DATA) != 0 ? 0 : ++picture * 1000000LL / 60;
        OH_AVBuffer_SetBufferAttr(buffer, &attr);
        ok = ok && OH_AVMuxer_WriteSampleBuffer(muxer, static_cast<uint32_t>(trackIndex), buffer) == AV_ERR_OK;
        OH_AVBuffer_Destroy(buffer);
    }
    // Without Stop, finishing the file is left to Destroy; the codec cases cover both ways and
    // expect the same file.
    if (stop) {
        ok = ok && OH_AVMuxer_Stop(muxer) == AV_ERR_OK;
    }
    // Destroy stands on the left of && so that it runs even after an earlier failure. The
    // descriptor is closed only after it, because the muxer may still write until then.
    ok = OH_AVMuxer_Destroy(muxer) == AV_ERR_OK && ok;
    ::close(fd);
    return ok;
}

struct CodecCase {
    const char *mime;
    const char *codecName;
    const char *profile;
    bool stop;
};

class VideoMuxerCodecTest : public VideoMuxerTest, public ::testing::WithParamInterface<CodecCase> {};

TEST_P(VideoMuxerCodecTest, FilePassesFfprobeWithEveryPictureAKeyFrameAtItsTime) {
    constexpr int kPictures = 42;
    const CodecCase &c = GetParam();
    const std::vector<Output> outputs = EncodePictures(c.mime, kPictures);
    ASSERT_EQ(outputs.size(), static_cast<size_t>(kPictures + 2));
    const fs::path path = dir_ / "segment.mp4";
    ASSERT_TRUE(WriteMp4(path, c.mime, outputs, c.stop));

    int status = -1;
    const Json::Value probe = probe_test::Probe(path.string(), &status);
    // Stops here if ffprobe failed, since the JSON below would then mean nothing.
    ASSERT_EQ(status, 0);
    ASSERT_EQ(probe["streams"].size(), 1u);
    const Json::Value &stream = probe["streams"][0];
    EXPECT_EQ(stream["codec_name"].asString(), c.codecName);
    EXPECT_EQ(stream["profile"].asString(), c.profile);
    EXPECT_EQ(stream["width"].asInt(), 96);
    EXPECT_EQ(stream["height"].asInt(), 160);
    EXPECT_EQ(stream["pix_fmt"].asString(), "yuv420p");
    // Compared as text because ffprobe gives this count as a string in its JSON.
    EXPECT_EQ(stream["nb_read_packets"].asString(), std::to_string(kPictures));
    const Json::Value &packets = probe["packets"];
    ASSERT_EQ(packets.size(), static_cast<unsigned>(kPictures));
    for (unsigned i = 0; i < packets.size(); ++i) {
        // Only the first letter marks a key frame; the remaining flag characters are left out of
        // the comparison.
        EXPECT_EQ(packets[i]["flags"].asString().substr(0, 1), "K") << i;
        // Packet 0 belongs at 1/60 s. The tolerance covers the dropped fraction of a microsecond,
        // for example 16666 against 16666.67.
        EXPECT_NEAR(std::stod(packets[i]["pts_time"].asString()), (i + 1) / 60.0, 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(BothCodecs, VideoMuxerCodecTest,
                         ::testing::Values(CodecCase{"video/hevc", "hevc", "Main", false},
                                           CodecCase{"video/avc", "h264", "Constrained Baseline", false},
                                           CodecCase{"video/avc", "h264", "Constrained Baseline", true}));

TEST_F(VideoMuxerTest, CreateNeedsMp4AndAWritableSeekableDescriptor) {
    const fs::path path = dir_ / "x.mp4";
    // Opened first because it creates the file that the read-only descriptor then opens.
    const int writable = ::open(path.c_str(), O_CREAT | O_RDWR, 0644);
    EXPECT_EQ(OH_AVMuxer_Create(writable, AV_OUTPUT_FORMAT_M4A), nullptr);
    const int readOnly = ::open(path.c_str(), O_RDONLY);
    EXPECT_EQ(OH_AVMuxer_Create(readOnly, AV_OUTPUT_FORMAT_MPEG_4), nullptr);
    // A pipe's write end can be written but not seeked, so it tests that condition alone.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    EXPECT_EQ(OH_AVMuxer_Create(pipeEnds[1], AV_OUTPUT_FORMAT_MPEG_4), nullptr);
    EXPECT_EQ(OH_AVMuxer_Create(-1, AV_OUTPUT_FORMAT_MPEG_4), nullptr);
    OH_AVMuxer *muxer = OH_AVMuxer_Create(writable, AV_OUTPUT_FORMAT_MPEG_4);
    EXPECT_NE(muxer, nullptr);
    OH_AVMuxer_Destroy(muxer);
    EXPECT_NE(::fcntl(writable, F_GETFD), -1);  // the caller's descriptor stays open
    for (int fd : {writable, readOnly, pipeEnds[0], pipeEnds[1]}) {
        ::close(fd);
    }
}

TEST_F(VideoMuxerTest, SamplesMustMoveForwardAndParameterSetsComeFirst) {
    // Three pictures give five packets: 0 is the configuration, 1 to 3 are pictures and 4 is the
    // end of stream.
    const std::vector<Output> outputs = EncodePictures("video/avc", 3);
    ASSERT_EQ(outputs.size(), 5u);
    const fs::path path = dir_ / "order.mp4";
    const int fd = ::open(path.c_str(), O_CREAT | O_TRUNC | O_RDWR, 0644);
    OH_AVMuxer *muxer = OH_AVMuxer_Create(fd, AV_OUTPUT_FORMAT_MPEG_4);
    ASSERT_NE(muxer, nullptr);
    OH_AVFormat *track = OH_AVFormat_CreateVideoFormat("video/avc", 96, 160);
    OH_AVFormat_SetDoubleValue(track, OH_MD_KEY_FRAME_RATE, 60.0);
    int32_t index = -1;
    ASSERT_EQ(OH_AVMuxer_AddTrack(muxer, &index, track), AV_ERR_OK);
    // The muxer takes one track, and the refused call must leave the first usable for the writes
    // below.
    EXPECT_EQ(OH_AVMuxer_AddTrack(muxer, &index, track), AV_ERR_OPERATE_NOT_PERMIT);
    OH_AVFormat_Destroy(track);
    OH_AVBuffer *config = AsBuffer(outputs[0]);
    EXPECT_EQ(OH_AVMuxer_WriteSampleBuffer(muxer, 0, config), AV_ERR_INVALID_STATE);  // before Start
    ASSERT_EQ(OH_AVMuxer_Start(muxer), AV_ERR_OK);
    EXPECT_EQ(OH_AVMuxer_WriteSampleBuffer(muxer, 1, config), AV_ERR_INVALID_VAL);  // no such track
    EXPECT_EQ(OH_AVMuxer_WriteSampleBuffer(muxer, 0, config), AV_ERR_OK);
    OH_AVBuffer *picture = AsBuffer(outputs[1]);
    OH_AVCodecBufferAttr attr = outputs[1].attr;
    attr.pts = 16666;
    OH_AVBuffer_SetBufferAttr(picture, &attr);
    EXPECT_EQ(OH_AVMuxer_WriteSampleBuffer(muxer, 0, picture), AV_ERR_OK);
    // An equal time is refused as well as an earlier one: times must strictly increase.
    EXPECT_EQ(OH_AVMuxer_WriteSampleBuffer(muxer, 0, picture), AV_ERR_INVALID_VAL);   // same time again
    EXPECT_EQ(OH_AVMuxer_WriteSampleBuffer(muxer, 0, config), AV_ERR_INVALID_STATE);  // header is out
    OH_AVBuffer *endOfStream = AsBuffer(outputs[4]);
    EXPECT_EQ(OH_AVMuxer_WriteSampleBuffer(muxer, 0, endOfStream), AV_ERR_OK);  // skipped
    EXPECT_EQ(OH_AVMuxer_Destroy(muxer), AV_ERR_OK);
    for (OH_AVBuffer *buffer : {config, picture, endOfStream}) {
        OH_AVBuffer_Destroy(buffer);
    }
    ::close(fd);
    int status = -1;
    const Json::Value probe = probe_test::Probe(path.string(), &status);
    EXPECT_EQ(status, 0);
    // Of the six writes above, only one stored a picture; the refused ones and the end of stream
    // left no packet in the file.
    EXPECT_EQ(probe["packets"].size(), 1u);
}

TEST_F(VideoMuxerTest, FaultedWriteIsReported) {
    const std::vector<Output> outputs = EncodePictures("video/avc", 2);
    // Set after encoding, just before the writes it counts. The configuration write passes and the
    // first picture fails, so WriteMp4 must return false even though destroying the muxer can
    // still succeed.
    pt::InjectFault("OH_AVMuxer_WriteSampleBuffer", {1, 1, std::nullopt});
    EXPECT_FALSE(WriteMp4(dir_ / "fault.mp4", "video/avc", outputs, false));
}

}  // namespace
