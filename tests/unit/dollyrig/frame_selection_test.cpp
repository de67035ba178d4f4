// Which raw frames each transition encodes, and how they are darkened, read back from the pictures the
// encoder was given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "dollyrig/core/video/transition_tables.h"
#include "platform/testing.h"
#include "platform/testing_video.h"
#include "video_test_support.h"

namespace {

using namespace OHOS::Media::Camera;
using video_test::Decode;
using video_test::Decoded;
using video_test::FilesPath;

using FrameList = std::vector<std::pair<int, int>>;  // (file, frame) per picture

// Pairs each frame with one file number. The default is file 1, but the tables below also pass 2,
// so the result can belong to the second file.
FrameList FirstFile(const std::vector<int> &frames, int file = 1) {
    FrameList list;
    for (int frame : frames) {
        list.emplace_back(file, frame);
    }
    return list;
}

// Takes the first list by value, so it can be extended and returned while the caller's own list
// stays as it was.
FrameList Join(FrameList first, const FrameList &second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Both ends are included when the step lands on them: Range(48, 0, -4) gives 13 values, 48 down to
// 0. The sign of step picks the comparison, and step must not be 0, as the loop would then never
// reach its end.
std::vector<int> Range(int from, int to, int step) {
    std::vector<int> values;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step) {
        values.push_back(v);
    }
    return values;
}

// 42 of the frames 0 to 59: some are skipped up to 45, and from there on each one is taken. Two
// selection cases and the short file test share this list, so a change here moves all three.
const std::vector<int> kAod2LockFrames = {0,  1,  2,  4,  5,  7,  8,  10, 12, 14, 16, 18, 20, 22,
                                          24, 26, 28, 30, 31, 33, 34, 36, 37, 39, 40, 42, 43, 45,
                                          46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};

struct SelectionCase {
    const char *name;
    int mode;
    int totalFrame;
    int pixelFormat;
    int rawFrames;
    bool secondFile;
    // Must hold exactly totalFrame entries; the test stops at once if it does not.
    FrameList expected;
    const uint8_t *dims;  // null: no darkening
    // Pictures at or past this index are expected at full brightness, 255.
    int dimCount;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const SelectionCase &c, std::ostream *os) { *os << c.name; }

std::vector<SelectionCase> SelectionCases() {
    // 30 frames of the first file, then 8 + 21 of the second, make the 59 pictures of mode 3.
    const FrameList aod2home = Join(FirstFile({0,  2,  4,  7,  8,  10, 13, 15, 16, 19, 21, 22, 25, 27, 28,
                                               31, 32, 34, 36, 39, 40, 43, 44, 47, 48, 51, 52, 55, 56, 59}),
                                    Join(FirstFile({1, 3, 4, 7, 8, 11, 12, 15}, 2), FirstFile(Range(16, 56, 2), 2)));
    // Both files run backwards here: 4 + 13 frames of the first, then 13 + 4 of the second, 34 in
    // all.
    const FrameList home2aod = Join(Join(FirstFile({59, 57, 55, 52}), FirstFile(Range(48, 0, -4))),
                                    Join(FirstFile(Range(56, 8, -4), 2), FirstFile({7, 5, 3, 1}, 2)));
    return {
        {"Aod2Lock", 1, 42, 5, 60, false, FirstFile(kAod2LockFrames), DIM_AOD2LOCK, DIM_AOD2LOCK_LEN},
        {"Lock2Home", 2, 42, 1, 60, false, FirstFile(kAod2LockFrames), nullptr, 0},
        {"Aod2Home", 3, 59, 5, 60, true, aod2home, DIM_AOD2HOME, DIM_AOD2HOME_LEN},
        {"Lock2Aod", 4, 26, 5, 60, false,
         FirstFile({59, 57, 55, 52, 51, 48, 46, 44, 41, 38, 36, 33, 30, 27, 24, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1}),
         DIM_LOCK2AOD, DIM_LOCK2AOD_LEN},
        {"Home2Aod", 5, 34, 5, 60, true, home2aod, DIM_HOME2AOD, DIM_HOME2AOD_LEN},
        {"Television", 6, 90, 1, 90, false, FirstFile(Range(0, 89, 1)), nullptr, 0},
    };
}

class FrameSelectionTest : public video_test::VideoTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(FrameSelectionTest, PicturesAreTheTransitionsFramesDarkenedByItsTable) {
    const SelectionCase &c = GetParam();
    // Checks the table itself first, so that a miscounted list is not mistaken for a wrong choice
    // of frames.
    ASSERT_EQ(c.expected.size(), static_cast<size_t>(c.totalFrame));
    video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, c.rawFrames);
    if (c.secondFile) {
        video_test::WriteRawFile(*root_, FilesPath("second.rgba"), 2, c.rawFrames);
    }
    platform::testing::SetEncoderOptions({32, 16, true});
    {
        // The inner block ends the run's lifetime before the captures are read.
        video_test::RecorderRun run(video_test::SegmentInfo(c.mode, c.totalFrame, c.pixelFormat, "video/avc"));
        EXPECT_GE(run.Outputs().size(), static_cast<size_t>(c.totalFrame + 1));
    }
    const auto captures = platform::testing::EncoderCaptures();
    ASSERT_EQ(captures.size(), 1u);
    const auto &pictures = captures[0].pictures;
    ASSERT_EQ(pictures.size(), c.expected.size());
    for (size_t p = 0; p < pictures.size(); ++p) {
        const Decoded decoded = Decode(pictures[p], c.pixelFormat);
        EXPECT_EQ(std::make_pair(decoded.file, decoded.frame), c.expected[p]) << "picture " << p;
        if (c.dims != nullptr) {
            // The table holds one level per picture, indexed by picture and not by raw frame. The
            // patch may differ from it by 2, since it is read back from a converted picture.
            const int level = p < static_cast<size_t>(c.dimCount) ? c.dims[p] : 255;
            EXPECT_NEAR(decoded.patch, level, 2) << "picture " << p;
        } else {
            const auto [file, frame] = c.expected[p];
            const auto raw = video_test::RawFrame(file, frame);
            // Without a table the whole picture must match the cropped conversion of its raw frame
            // byte for byte, which also shows that nothing was darkened.
            EXPECT_EQ(pictures[p],
                      video_test::CropI420(raw, video_test::kSrcWidth, video_test::kSrcHeight, video_test::kCrop))
                << "picture " << p;
        }
    }
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, FrameSelectionTest, ::testing::ValuesIn(SelectionCases()),
                         [](const ::testing::TestParamInfo<SelectionCase> &info) { return info.param.name; });

class ShortFileTest : public video_test::VideoTest {};

TEST_F(ShortFileTest, FramesPastTheEndRepeatTheLastFrameRead) {
    // The file ends after frame 49 while the list goes on to 59, so the last ten pictures, 32 to
    // 41, ask for frames that are not there.
    video_test::WriteRawFile(*root_, FilesPath("first.rgba"), 1, 50);
    platform::testing::SetEncoderOptions({32, 16, true});
    {
        video_test::RecorderRun run(video_test::SegmentInfo(1, 42, 5, "video/avc"));
        EXPECT_GE(run.Outputs().size(), 43u);
    }
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "Encoder::ReadImgFromSdcard fread3 failure"));
    const auto captures = platform::testing::EncoderCaptures();
    ASSERT_EQ(captures.size(), 1u);
    ASSERT_EQ(captures[0].pictures.size(), 42u);
    for (size_t p = 0; p < kAod2LockFrames.size(); ++p) {
        // Entries up to 49 are expected unchanged; 50 to 59 all become 49.
        const int expected = std::min(kAod2LockFrames[p], 49);
        EXPECT_EQ(Decode(captures[0].pictures[p], 5).frame, expected) << "picture " << p;
    }
}

}  // namespace
