// How a segment ends when something fails, and recorders side by side.
#include "dollyrig/core/video/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dollyrig/core/images/color_convert.h"
#include "platform/testing.h"
#include "platform/testing_video.h"
#include "video_test_support.h"

namespace {

using namespace OHOS::Media::Camera;
using dollyrig_test::Logged;
using video_test::FilesPath;

// The code injected into the codec calls; it comes back in the expected lines as "ret: 77".
constexpr int kCode = 77;

// The defaults describe a run of mode 1 with its first file present, no fault and a crop inside
// the frame, so a case sets only what makes it fail. A null faultPoint means that nothing is
// injected. The lines must each appear in the log, but their order is not checked.
struct FailureCase {
    std::string name;
    int mode = 1;
    bool firstFile = true;
    const char *faultPoint = nullptr;
    int faultSkip = 0;
    int cropX = video_test::kCrop.x;
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

FailureCase Missing(const std::string &name, int mode, bool firstFile, std::vector<std::string> lines) {
    FailureCase c;
    c.name = name;
    c.mode = mode;
    c.firstFile = firstFile;
    c.lines = std::move(lines);
    return c;
}

FailureCase Faulted(const std::string &name, const char *point, int skip, std::vector<std::string> lines) {
    FailureCase c;
    c.name = name;
    c.faultPoint = point;
    c.faultSkip = skip;
    c.lines = std::move(lines);
    return c;
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. Within a case the lines run from the innermost failure out to the recorder's own
// message, which shows that the error was passed up through each layer.
std::vector<FailureCase> FailureCases() {
    const std::string code = std::to_string(kCode);
    const std::string created = "Recorder Create Encoder failure";
    // Mode 2 with its file present; the crop is the one thing wrong, and it is set separately
    // because Missing takes no crop.
    FailureCase crop =
        Missing("CropPastTheFrame", 2, true, {"ReadSrcBuffer CropData Failure...", "Recorder mode:2 unfinished"});
    crop.cropX = video_test::kCrop.x + 9;  // one column past the frame
    return {
        Missing("MissingFirstFile", 1, false,
                {"Encoder:: ReadInputFile1 Failure...", "Recorder Encoder Create Failure...", created}),
        Missing("MissingForwardSecondFile", 3, true, {"Encoder:: ReadInputFile2 Failure...", created}),
        Missing("MissingBackwardSecondFile", 5, true, {"Encoder:: ReadInputFile3 Failure...", created}),
        Faulted("NoCodec", "OH_VideoEncoder_CreateByMime", 0, {"Encoder::Create Failure...", created}),
        Faulted("ConfigureRefused", "OH_VideoEncoder_Configure", 0,
                {"Config failed, ret: " + code, "Encoder::Config Failure...", "Recorder Encoder Configure Failure...",
                 created}),
        Faulted("CallbacksRefused", "OH_VideoEncoder_RegisterCallback", 0,
                {"Encoder:: Set callback failed, ret: " + code, "Encoder::SetCallback Failure...", created}),
        Faulted("PrepareRefused", "OH_VideoEncoder_Prepare", 0,
                {"Encoder::EncoderPrepare Failure, ret: " + code, created}),
        Faulted("StartRefused", "OH_VideoEncoder_Start", 0,
                {"Encoder::EncoderStart Failure, ret: " + code, "Recorder Encoder Start Failure...",
                 "Recorder Start Encoder failure"}),
        Faulted("EncodeFails", "encode", 5,
                {"On codec error, error code: " + std::to_string(AV_ERR_UNKNOWN), "Recorder mode:1 unfinished"}),
        crop,
    };
}

// WithParamInterface adds the parameter to a fixture that is already a test class; TestWithParam
// would bring in a second ::testing::Test base.
class RecorderFailureTest : public video_test::VideoTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RecorderFailureTest, EndsWithAnEmptyListAndItsLines) {
    const FailureCase &c = GetParam();
    // Leaving the file unwritten is the whole failure of MissingFirstFile. The other cases need
    // it, so that they get as far as their own failure.
    if (c.firstFile) {
        video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, 60);
    }
    if (c.faultPoint != nullptr) {
        platform::testing::FaultSpec fault;
        fault.skip = c.faultSkip;
        // The "encode" fault keeps its default code, since that case expects AV_ERR_UNKNOWN in the
        // log and not 77. The std::string makes this a comparison of text, not of pointers.
        if (std::string(c.faultPoint) != "encode") {
            fault.code = kCode;
        }
        platform::testing::InjectFault(c.faultPoint, fault);
    }
    AvcodecInfo info = video_test::SegmentInfo(c.mode, 42, c.mode == 2 ? 1 : 5, "video/avc");
    info.cropX = c.cropX;
    {
        // The block destroys the run before the logs are read, so lines written while it is torn
        // down count too.
        video_test::RecorderRun run(info);
        EXPECT_TRUE(run.Outputs().empty());
    }
    for (const std::string &line : c.lines) {
        EXPECT_TRUE(Logged("Recorder", line)) << line;
    }
    // The failure itself ends the wait, not the silence bound.
    EXPECT_FALSE(Logged("Recorder", "no output for"));
    EXPECT_TRUE(Logged("Recorder", "Recorder Release Out"));
}

// The lambda names each case after its failure, for example
// Failures/RecorderFailureTest.EndsWithAnEmptyListAndItsLines/NoCodec, where GoogleTest would
// otherwise use an index.
INSTANTIATE_TEST_SUITE_P(Failures, RecorderFailureTest, ::testing::ValuesIn(FailureCases()),
                         [](const ::testing::TestParamInfo<FailureCase> &info) { return info.param.name; });

class RecorderTest : public video_test::VideoTest {};

TEST_F(RecorderTest, ConvertingModesNeedTheImageLibrary) {
    video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, 60);
    // The input file exists, so the unloaded library is what stops modes 1 and 4.
    COLOR_CONVERT::unloadOpencvFunc();
    for (int mode : {1, 4}) {
        video_test::RecorderRun run(video_test::SegmentInfo(mode, 26, 5, "video/avc"));
        EXPECT_TRUE(run.Outputs().empty());
    }
    EXPECT_TRUE(Logged("Recorder", "Encoder::Config mode 1 needs the image-processing library"));
    EXPECT_TRUE(Logged("Recorder", "Recorder Encoder Configure Failure..."));
    // Cutting out needs no conversion.
    video_test::RecorderRun run(video_test::SegmentInfo(2, 42, 1, "video/avc"));
    // A finished segment leaves at least one buffer more than its frame total: 42 + 1 = 43.
    EXPECT_GE(run.Outputs().size(), 43u);
}

TEST_F(RecorderTest, StopRequestEndsTheWaitWithAnEmptyList) {
    video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, 60);
    // The flag is already set when the recorder starts, so the wait ends at once with the segment
    // unfinished.
    std::atomic<bool> stop{true};
    Recorder recorder(stop);
    recorder.RecorderInit(video_test::SegmentInfo(2, 42, 1, "video/avc"));
    // The join must come before m_outputList is read, and before the temporary thread object dies:
    // destroying a joinable std::thread terminates the program.
    recorder.CreateRecorderProcess()->join();
    EXPECT_TRUE(recorder.m_outputList.empty());
    EXPECT_TRUE(Logged("Recorder", "Recorder mode:2 unfinished"));
    EXPECT_FALSE(Logged("Recorder", "no output for"));
}

TEST_F(RecorderTest, ParallelRecordersKeepTheirOwnLists) {
    // modes and totals are read by the same index, so recorder 2 runs mode 4 with 26 frames.
    const int modes[] = {1, 2, 4, 1};
    const int totals[] = {42, 42, 26, 42};
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<Recorder>> recorders;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "file" + std::to_string(i) + ".rgba";
        // The number i + 1 is written into the frames and read back by Decode as file, which ties
        // each encoder's pictures to one input.
        video_test::WriteRawFile(*root_, FilesPath(name), i + 1, 60);
        AvcodecInfo info = video_test::SegmentInfo(modes[i], totals[i], modes[i] == 2 ? 1 : 5,
                                                   i % 2 == 0 ? "video/avc" : "video/hevc");
        info.inputPath = FilesPath(name);
        recorders.push_back(std::make_unique<Recorder>(stop));
        recorders.back()->RecorderInit(info);
    }
    // The options are set before the first thread starts, so the four encoders run under the same
    // ones.
    platform::testing::SetEncoderOptions({32, 16, true});
    std::vector<std::unique_ptr<std::thread>> threads;
    // The threads are started in one loop and joined in another; joining in the first loop would
    // run the recorders one after the other.
    for (auto &recorder : recorders) {
        threads.push_back(recorder->CreateRecorderProcess());
    }
    for (auto &thread : threads) {
        thread->join();
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(recorders[i]->m_outputList.size(), static_cast<size_t>(totals[i] + 1)) << i;
        // The test destroys the buffers left in the lists itself, after counting them.
        for (OH_AVBuffer *buffer : recorders[i]->m_outputList) {
            OH_AVBuffer_Destroy(buffer);
        }
    }
    // Each encoder saw only the frames of its own file.
    const auto captures = platform::testing::EncoderCaptures();
    ASSERT_EQ(captures.size(), 4u);
    std::vector<int> filesSeen;
    for (const auto &capture : captures) {
        ASSERT_FALSE(capture.pictures.empty());
        // The first picture sets the file number that the rest of the capture must share.
        const int file = video_test::Decode(capture.pictures[0], capture.pixelFormat).file;
        for (const auto &picture : capture.pictures) {
            EXPECT_EQ(video_test::Decode(picture, capture.pixelFormat).file, file);
        }
        filesSeen.push_back(file);
    }
    // The order of the captures depends on how the threads were scheduled, so the numbers are
    // sorted before the comparison. One to four, each once, means that no two encoders read the
    // same file.
    std::sort(filesSeen.begin(), filesSeen.end());
    EXPECT_EQ(filesSeen, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
