// The common encoder settings of the job and the encoder format they become.
#include "dollyrig/module/encoder_params.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/video/video_encoder.h"
#include "dollyrig/module/dollyrig_globals.h"
#include "platform/testing.h"
#include "platform/testing_video.h"
#include "video_test_support.h"

namespace {

using namespace OHOS::Media::Camera;
using dollyrig_test::Logged;

// The tests here fill an AvcodecInfo from module-wide globals with SetEncoderParamers, then check
// the fields directly, through a recorder run, or through the lines Configure logs. The fixture
// sets those globals before each test, with different normal and unfolded source sizes so that a
// copied value shows which pair it came from. The crop, 96 x 160 at (8, 8), fits inside both
// sizes.
class EncoderParamsTest : public video_test::VideoTest {
protected:
    void SetUp() override {
        video_test::VideoTest::SetUp();
        NAPI_DOLLYRIG::g_videoWidth = 112;
        NAPI_DOLLYRIG::g_videoHeight = 176;
        NAPI_DOLLYRIG::g_videoWidthUnfold = 212;
        NAPI_DOLLYRIG::g_videoHeightUnfold = 276;
        NAPI_DOLLYRIG::g_cropArea[0] = {8, 8, 96, 160};
    }
    // The globals outlive a test, so the ones set by the fixture and the device type set by the
    // tests are put back here before the base fixture cleans up.
    void TearDown() override {
        NAPI_DOLLYRIG::g_deviceType = -1;
        NAPI_DOLLYRIG::g_cropArea[0] = {};
        NAPI_DOLLYRIG::g_videoWidth = NAPI_DOLLYRIG::g_videoHeight = 0;
        NAPI_DOLLYRIG::g_videoWidthUnfold = NAPI_DOLLYRIG::g_videoHeightUnfold = 0;
        video_test::VideoTest::TearDown();
    }
};

TEST_F(EncoderParamsTest, DeviceChoosesCodecRateAndSourceSize) {
    struct Case {
        int deviceType;
        const char *mime;
        int64_t bitrate;
        int srcWidth, srcHeight;
    };
    // Types 0 and 2 take HEVC and the unfolded size; 1, 5 and the unset type -1 take AVC and the
    // normal size.
    for (const Case &c : {Case{0, "video/hevc", 90000000, 212, 276}, Case{2, "video/hevc", 90000000, 212, 276},
                          Case{1, "video/avc", 100000000, 112, 176}, Case{5, "video/avc", 100000000, 112, 176},
                          Case{-1, "video/avc", 100000000, 112, 176}}) {
        NAPI_DOLLYRIG::g_deviceType = c.deviceType;
        AvcodecInfo info;
        // Set before the call so that the check further down can show the call leaves it alone.
        info.mode = 3;
        NAPI_DOLLYRIG::SetEncoderParamers(info);
        EXPECT_EQ(info.codecMime, c.mime) << c.deviceType;
        EXPECT_EQ(info.bitrate, c.bitrate) << c.deviceType;
        EXPECT_EQ(info.srcWidth, c.srcWidth) << c.deviceType;
        EXPECT_EQ(info.srcHeight, c.srcHeight) << c.deviceType;
        EXPECT_EQ(info.frameRate, 60.0);
        EXPECT_EQ(info.totalFrame, 15);
        EXPECT_EQ((std::vector<int>{info.cropX, info.cropY, info.width, info.height}),
                  (std::vector<int>{8, 8, 96, 160}));
        EXPECT_EQ(info.outputPath, "/data/storage/el2/base/files/outputVideo.mp4");
        EXPECT_EQ(info.inputPath, "/data/storage/el2/base/files/offScreenVideo.rgba");
        EXPECT_EQ(info.pixelFormat, 1);
        EXPECT_EQ(info.mode, 3);  // other fields keep their values
        EXPECT_EQ(info.isHDRVivid, 0);
    }
    // With OpenCV unloaded the pixel format changes from 1 to 5. The TV settings, applied to the
    // same info, put it back to 1 although the library is still unloaded.
    COLOR_CONVERT::unloadOpencvFunc();
    AvcodecInfo info;
    NAPI_DOLLYRIG::SetEncoderParamers(info);
    EXPECT_EQ(info.pixelFormat, 5);
    NAPI_DOLLYRIG::SetEncoderParamsForTv(info);
    EXPECT_EQ(info.pixelFormat, 1);
    EXPECT_EQ(info.mode, 6);
    EXPECT_EQ(info.totalFrame, 90);
}

TEST_F(EncoderParamsTest, CommonSettingsAloneEncodeFifteenFramesOfTheOffScreenFile) {
    NAPI_DOLLYRIG::g_deviceType = 1;
    video_test::WriteRawFile(*root_, video_test::FilesPath("offScreenVideo.rgba"), 1, 60);
    platform::testing::SetEncoderOptions({32, 16, true});
    // Recording must be on before the run, since the format keys are read back from the recorded
    // calls.
    platform::testing::RecordCalls(true);
    AvcodecInfo info;
    NAPI_DOLLYRIG::SetEncoderParamers(info);
    {
        // The run lives only in this block, so it is destroyed before the captures and calls are
        // examined.
        video_test::RecorderRun run(info);
        EXPECT_GE(run.Outputs().size(), 16u);
    }
    const auto captures = platform::testing::EncoderCaptures();
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].pictures.size(), 15u);
    EXPECT_EQ(captures[0].codec, "video/avc");
    std::vector<std::string> keys;
    for (const auto &call : platform::testing::Calls()) {
        // Keeps the setter calls only, and cuts each argument text at '=' to leave the key. The
        // comparison below covers order too, so an added, missing or moved key fails.
        if (call.fn.rfind("OH_AVFormat_Set", 0) == 0) {
            keys.push_back(call.args.substr(0, call.args.find('=')));
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{OH_MD_KEY_WIDTH, OH_MD_KEY_HEIGHT, OH_MD_KEY_FRAME_RATE,
                                              OH_MD_KEY_PIXEL_FORMAT, OH_MD_KEY_VIDEO_ENCODE_BITRATE_MODE,
                                              OH_MD_KEY_BITRATE, OH_MD_KEY_PROFILE, OH_MD_KEY_I_FRAME_INTERVAL}));
}

TEST_F(EncoderParamsTest, FormatLinesShowSizeRateAndKilobits) {
    struct Case {
        int deviceType;
        int64_t bitrate;  // 0: the device's own
        const char *rateLine;
    };
    // The logged rate is bits divided by 1024, rounded down: 90000000 / 1024 = 87890.6 gives
    // 87890, and 48000000 gives exactly 46875.
    for (const Case &c :
         {Case{0, 0, "BitRate Mode: 1, BitRate: 87890 kbps"}, Case{1, 0, "BitRate Mode: 1, BitRate: 97656 kbps"},
          Case{2, 48000000, "BitRate Mode: 1, BitRate: 46875 kbps"}}) {
        // The size line is the same in each case, so an old one would satisfy the check if the
        // logs were kept.
        platform::testing::ClearLogs();
        NAPI_DOLLYRIG::g_deviceType = c.deviceType;
        AvcodecInfo info;
        NAPI_DOLLYRIG::SetEncoderParamers(info);
        // The override has to follow SetEncoderParamers, which writes the bitrate itself.
        if (c.bitrate != 0) {
            info.bitrate = c.bitrate;
        }
        VideoEncoder encoder;
        encoder.m_encoder = OH_VideoEncoder_CreateByMime(info.codecMime.c_str());
        ASSERT_EQ(encoder.Configure(info), 0);
        EXPECT_TRUE(Logged("Recorder", "96*160, 60.0fps"));
        EXPECT_TRUE(Logged("Recorder", c.rateLine)) << c.rateLine;
    }
}

}  // namespace
