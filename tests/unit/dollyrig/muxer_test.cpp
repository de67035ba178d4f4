// One segment written to an MP4 file, checked with ffprobe, and the muxer's failures.
#include "dollyrig/core/video/muxer.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include "../common/ffprobe_json.h"
#include "dollyrig/module/dollyrig_globals.h"
#include "dollyrig/module/encoder_params.h"
#include "platform/testing.h"
#include "video_test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace OHOS::Media::Camera;
using dollyrig_test::Logged;
using video_test::FilesPath;

// The entries of /proc/self/fd are this process's open descriptors. The iterator's own descriptor
// on that directory is counted as well, so a result means something only next to another one taken
// the same way.
size_t OpenDescriptors() {
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// The way the builds write a segment: the codec configuration at 0, picture n (from 1) at n / 60 s.
int WriteSegment(Muxer &muxer, const std::vector<OH_AVBuffer *> &outputs) {
    // A refused sample sets the result to -1 but does not end the loop, so the later outputs are
    // still offered to the muxer.
    int result = 0;
    int pictures = 0;
    for (OH_AVBuffer *buffer : outputs) {
        OH_AVCodecBufferAttr attr{};
        OH_AVBuffer_GetBufferAttr(buffer, &attr);
        if ((attr.flags & AVCODEC_BUFFER_FLAGS_EOS) != 0) {
            continue;
        }
        if ((attr.flags & AVCODEC_BUFFER_FLAGS_CODEC_DATA) == 0) {
            ++pictures;
        }
        // The picture count is raised first, so picture 1 gets 1000000 / 60 = 16666 us, cut from
        // 16666.67, and picture 42 gets 700000 us.
        attr.pts = (attr.flags & AVCODEC_BUFFER_FLAGS_CODEC_DATA) != 0 ? 0 : pictures * 1000000LL / 60;
        if (muxer.WriteSample(buffer, attr) != 0) {
            result = -1;
        }
    }
    return result;
}

class MuxerTest : public video_test::VideoTest {
protected:
    void SetUp() override {
        video_test::VideoTest::SetUp();
        NAPI_DOLLYRIG::g_videoWidth = NAPI_DOLLYRIG::g_videoWidthUnfold = video_test::kSrcWidth;
        NAPI_DOLLYRIG::g_videoHeight = NAPI_DOLLYRIG::g_videoHeightUnfold = video_test::kSrcHeight;
        NAPI_DOLLYRIG::g_cropArea[0] = {video_test::kCrop.x, video_test::kCrop.y, video_test::kCrop.width,
                                        video_test::kCrop.height};
        video_test::WriteRawFile(*root_, FilesPath("normalVideo.rgba"), 1, 60);
    }
    // The settings are process-wide globals and would otherwise carry over into tests that run
    // later in the same binary.
    void TearDown() override {
        NAPI_DOLLYRIG::g_deviceType = -1;
        NAPI_DOLLYRIG::g_cropArea[0] = {};
        NAPI_DOLLYRIG::g_videoWidth = NAPI_DOLLYRIG::g_videoWidthUnfold = 0;
        NAPI_DOLLYRIG::g_videoHeight = NAPI_DOLLYRIG::g_videoHeightUnfold = 0;
        video_test::VideoTest::TearDown();
    }
    // The Lock2Home segment of the declared device.
    AvcodecInfo Segment(int deviceType) {
        // SetEncoderParamers takes no device type, so the global must be set before the call. The
        // fields below are assigned after it and so stand whatever it writes; outputPath is left
        // to the caller.
        NAPI_DOLLYRIG::g_deviceType = deviceType;
        AvcodecInfo info;
        NAPI_DOLLYRIG::SetEncoderParamers(info);
        info.inputPath = FilesPath("normalVideo.rgba");
        info.pixelFormat = 1;
        info.mode = 2;
        info.totalFrame = 42;
        return info;
    }
};

struct FileCase {
    int deviceType;
    const char *codecName;
    const char *profile;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// the struct would be printed as raw bytes.
void PrintTo(const FileCase &c, std::ostream *os) { *os << "device type " << c.deviceType; }

class MuxerFileTest : public MuxerTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(MuxerFileTest, SegmentFilePassesFfprobeAndClosesItsDescriptor) {
    const FileCase &c = GetParam();
    AvcodecInfo info = Segment(c.deviceType);
    info.outputPath = root_->Path() + "/segment.mp4";
    video_test::RecorderRun run(info);
    // Counted after the recorder run and before the muxer exists, so descriptors held by the run
    // belong to the baseline.
    const size_t descriptors = OpenDescriptors();
    {
        Muxer muxer;
        ASSERT_EQ(muxer.Create(info), 0);
        ASSERT_EQ(muxer.Config(info), 0);
        ASSERT_EQ(muxer.Start(), 0);
        EXPECT_EQ(WriteSegment(muxer, run.Outputs()), 0);
        EXPECT_EQ(muxer.Release(), 0);
        // Checked while the muxer is still alive: Release itself has to close the file, not the
        // destructor at the end of the block.
        EXPECT_EQ(OpenDescriptors(), descriptors);
    }
    struct stat st {};
    ASSERT_EQ(::stat(info.outputPath.c_str(), &st), 0);
    // The mask can only be read by setting it, so it is set to 0 and put back at once. Under a
    // mask of 022 the file must have mode 0644, under 077 mode 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0644 & ~mask);

    int status = -1;
    const Json::Value probe = probe_test::Probe(info.outputPath, &status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(probe["streams"].size(), 1u);
    const Json::Value &stream = probe["streams"][0];
    EXPECT_EQ(stream["codec_name"].asString(), c.codecName);
    EXPECT_EQ(stream["profile"].asString(), c.profile);
    EXPECT_EQ(stream["width"].asInt(), 96);
    EXPECT_EQ(stream["height"].asInt(), 160);
    EXPECT_EQ(stream["pix_fmt"].asString(), "yuv420p");
    const Json::Value &packets = probe["packets"];
    ASSERT_EQ(packets.size(), 42u);
    for (unsigned i = 0; i < packets.size(); ++i) {
        EXPECT_EQ(packets[i]["flags"].asString().substr(0, 1), "K") << i;
        // Packet 0 is picture 1, hence i + 1. The tolerance of one microsecond covers the cut made
        // in WriteSegment, such as 16666 for 16666.67.
        EXPECT_NEAR(std::stod(packets[i]["pts_time"].asString()), (i + 1) / 60.0, 1e-6) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, MuxerFileTest,
                         ::testing::Values(FileCase{0, "hevc", "Main"}, FileCase{2, "hevc", "Main"},
                                           FileCase{1, "h264", "Constrained Baseline"}));

// The keys the track format was given, in order.
std::vector<std::string> TrackKeys(AvcodecInfo info) {
    // Earlier calls are dropped so that a second use in the same test does not return the first
    // one's keys too. Recording covers just Create and Config.
    platform::testing::ClearCalls();
    platform::testing::RecordCalls(true);
    Muxer muxer;
    EXPECT_EQ(muxer.Create(info), 0);
    EXPECT_EQ(muxer.Config(info), 0);
    platform::testing::RecordCalls(false);
    std::vector<std::string> keys;
    for (const auto &call : platform::testing::Calls()) {
        // rfind with position 0 is a prefix test, so the setters for all value types match. The
        // recorded arguments read key=value, and the part before the sign is kept.
        if (call.fn.rfind("OH_AVFormat_Set", 0) == 0) {
            keys.push_back(call.args.substr(0, call.args.find('=')));
        }
    }
    return keys;
}

TEST_F(MuxerTest, TrackCarriesTheHdrMarkingOnlyWhenAsked) {
    AvcodecInfo info = Segment(0);
    info.outputPath = FilesPath("track.mp4");
    const std::vector<std::string> plain{OH_MD_KEY_FRAME_RATE, OH_MD_KEY_WIDTH, OH_MD_KEY_HEIGHT, OH_MD_KEY_CODEC_MIME};
    EXPECT_EQ(TrackKeys(info), plain);
    info.isHDRVivid = 1;
    std::vector<std::string> marked = plain;
    marked.insert(marked.end(), {OH_MD_KEY_VIDEO_IS_HDR_VIVID, OH_MD_KEY_COLOR_PRIMARIES,
                                 OH_MD_KEY_TRANSFER_CHARACTERISTICS, OH_MD_KEY_MATRIX_COEFFICIENTS});
    EXPECT_EQ(TrackKeys(info), marked);
}

TEST_F(MuxerTest, FileThatCannotBeOpenedLeavesNoMuxer) {
    AvcodecInfo info = Segment(1);
    info.outputPath = root_->Path();  // an existing directory: refused even to root
    Muxer muxer;
    EXPECT_EQ(muxer.Create(info), -1);
    EXPECT_TRUE(Logged("Recorder", "Muxer open File Failure..."));
    // The lines logged by Create are dropped, so the count of two below stands for one line from
    // Start and one from Release.
    platform::testing::ClearLogs();
    EXPECT_EQ(muxer.Start(), -1);
    EXPECT_EQ(muxer.Release(), -1);
    EXPECT_EQ(dollyrig_test::LinesWith("Recorder", "Muxer m_muxer is null...").size(), 2u);
}

TEST_F(MuxerTest, RefusedTrackAndSampleAreReported) {
    AvcodecInfo info = Segment(1);
    info.outputPath = FilesPath("refused.mp4");
    video_test::RecorderRun run(info);
    // 42 pictures and the codec configuration make 43 buffers at least.
    ASSERT_GE(run.Outputs().size(), 43u);
    {
        Muxer muxer;
        ASSERT_EQ(muxer.Create(info), 0);
        platform::testing::InjectFault("OH_AVMuxer_AddTrack", {0, 1, 31});
        EXPECT_EQ(muxer.Config(info), -1);
        EXPECT_TRUE(Logged("Recorder", "Muxer Config failed, ret: 31"));
    }
    Muxer muxer;
    ASSERT_EQ(muxer.Create(info), 0);
    ASSERT_EQ(muxer.Config(info), 0);
    ASSERT_EQ(muxer.Start(), 0);
    platform::testing::InjectFault("OH_AVMuxer_WriteSampleBuffer", {3, 1, 32});
    // WriteSegment carries on past the refused sample and still reports it, and the muxer can be
    // released normally afterwards.
    EXPECT_EQ(WriteSegment(muxer, run.Outputs()), -1);
    EXPECT_TRUE(Logged("Recorder", "Muxer WriteMp4 failed, ret: 32"));
    EXPECT_EQ(muxer.Release(), 0);
}

}  // namespace
