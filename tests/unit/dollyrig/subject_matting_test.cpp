// Subject matting of the camera mover on the scripted "MattingEFilter": the class and reject checks,
// the crops of rematting and of small subjects, the dolly-centre checks and the move types a stop sets.
#include "dollyrig/core/matting/subject_matting.h"

#include <gtest/gtest.h>
#include <hilog/log.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using dollyrig_test::Logged;
using namespace OHOS::Media::Camera;

constexpr int kSide = 512;

// Builds a one-channel mask filled with one value. It uses EXPECT and not ASSERT because gtest's
// fatal assertions need a function that returns void.
Mat<unsigned char> Gray(int rows, int cols, unsigned char value) {
    Mat<unsigned char> mask;
    EXPECT_EQ(mask.Create(rows, cols, 1, FORMAT_GRAY), 0);
    std::memset(mask.data, value, mask.ValueCount());
    return mask;
}

Mat<unsigned char> Rgba(int rows, int cols) {
    Mat<unsigned char> image;
    EXPECT_EQ(image.Create(rows, cols, 4, FORMAT_BGRA), 0);
    std::memset(image.data, 255, image.ValueCount());
    return image;
}

// Fills a rectangle row by row. There is no clipping, so the rectangle has to lie inside the mask,
// and the row step of `cols` bytes fits one-channel masks only.
void Paint(Mat<unsigned char> &mask, int top, int left, int rows, int cols, unsigned char value) {
    for (int r = top; r < top + rows; ++r) {
        std::memset(mask.data + static_cast<size_t>(r) * mask.cols + left, value, static_cast<size_t>(cols));
    }
}

// Scripts the filter's class and, when given, its small mask.
void ScriptMatting(double accuracy, int classification = 0, const Mat<unsigned char> *smallMask = nullptr) {
    std::ostringstream script;
    script << "{\"classification\":" << classification << ",\"accuracy\":" << accuracy;
    if (smallMask != nullptr) {
        script << ",\"smallMask\":[";
        for (size_t i = 0; i < smallMask->ValueCount(); ++i) {
            script << (i == 0 ? "" : ",") << static_cast<int>(smallMask->data[i]);
        }
        script << "]";
    }
    script << "}";
    pt::ScriptFilter("MattingEFilter", script.str());
}

// A mover whose m_depth is `rows` x `cols`, its values the pixel index.
std::unique_ptr<CameraMover> MakeMover(DollyrigDeviceType type, int32_t moveType, int rows, int cols) {
    auto mover = std::make_unique<CameraMover>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "/files",
                                               0, 100, 100, 100, 100, type, 1.0f, moveType);
    EXPECT_EQ(mover->m_depth.Create(rows, cols, 1, FORMAT_GRAY), 0);
    for (size_t i = 0; i < mover->m_depth.ValueCount(); ++i) {
        mover->m_depth.data[i] = static_cast<float>(i);
    }
    return mover;
}

float Depth(const CameraMover &mover, int r, int c) {
    return mover.m_depth.data[static_cast<size_t>(r) * mover.m_depth.cols + c];
}

class SubjectMattingTest : public ::testing::Test {
protected:
    // Scripts, faults and logs live in platform::testing and not in the mover, so they are cleared
    // on both sides of a test to keep one test's script from reaching the next.
    void SetUp() override { pt::Reset(); }
    void TearDown() override { pt::Reset(); }
};

// The score has to be greater than 0.7. Both cases return 1, so only the log line shows which
// check stopped the matting.
TEST_F(SubjectMattingTest, ClassProbabilityOfExactly07Stops) {
    struct Case {
        double accuracy;
        const char *line;
    };
    const Case cases[] = {
        {0.7, "DollyOutMatting, Stop doing matting due to matting score 0.700000 is too low"},
        // Passes on to the reject test: a subject everywhere has no rim seeds and is rejected.
        {0.7001, "DollyOutMatting, Stop doing matting due to reject by matting."},
    };
    for (const Case &c : cases) {
        pt::ClearLogs();
        ScriptMatting(c.accuracy);
        auto mover = MakeMover(5, 0, 1024, 1024);
        EXPECT_EQ(mover->DollyOutMatting(Rgba(64, 64)), 1) << c.accuracy;
        EXPECT_TRUE(Logged("Recorder", c.line)) << c.accuracy;
    }
    // Only the second case's log is left here, because the loop clears the log before each case.
    EXPECT_TRUE(Logged("Recorder", "DollyOutMatting, Matting class score is 0.700100"));
}

TEST_F(SubjectMattingTest, MattingCheckFailsWithoutA1024Side) {
    auto mover = MakeMover(5, 0, 10, 10);
    Mat<unsigned char> mask = Gray(1000, 1000, 0);
    Paint(mask, 100, 100, 50, 50, 255);
    // A class score of 0.9 passes the class check, so the failure can only come from the reject
    // test, which needs a side of 1024 where this mask has 1000.
    Point classResult{0, 0.9};
    EXPECT_EQ(mover->MattingCheck(mask, classResult, "DollyOutMatting"), -1);
    const auto lines = dollyrig_test::LinesWith("Recorder", "DollyOutMatting, RejectByMatting failed!");
    ASSERT_EQ(lines.size(), 1U);
    // rfind with position 0 finds the text only at the very start, so this checks the level and
    // the function name that open the line.
    EXPECT_EQ(lines[0].text.rfind("[E] MattingCheck : ", 0), 0U) << lines[0].text;
    EXPECT_EQ(lines[0].level, LOG_ERROR);
}

TEST_F(SubjectMattingTest, DollyOutFlattensTheSubjectAtTheDollyDisparity) {
    Mat<unsigned char> small = Gray(kSide, kSide, 0);
    // The mask has half the size of the depth map, so rows and columns 128-383 stand for 256-767.
    // Rematting then applies the same mask to a crop around the subject, which makes the flattened
    // square smaller but keeps the centre (512, 512) in it.
    Paint(small, 128, 128, 256, 256, 255);
    ScriptMatting(0.9, 0, &small);
    auto mover = MakeMover(5, 0, 1024, 1024);
    // The subject takes this value and not the mean of its own cells, unlike the drone-in tests
    // below. Cell (10, 10) lies outside and keeps its index, 10250.
    mover->m_dollyDepth = 7.5f;
    EXPECT_EQ(mover->DollyOutMatting(Rgba(1024, 1024)), 0);
    EXPECT_FLOAT_EQ(Depth(*mover, 512, 512), 7.5f);
    EXPECT_FLOAT_EQ(Depth(*mover, 10, 10), 10.0f * 1024 + 10);
    EXPECT_TRUE(Logged("Recorder", "Replaced masked depth values with average: 7.500000"));
    EXPECT_TRUE(Logged("Recorder", "apply rematting"));
}

TEST_F(SubjectMattingTest, RemattingRangeAddsTheMarginAndWidensToTheAspectLimit) {
    Mat<unsigned char> small = Gray(kSide, kSide, 0);
    // In the photo, rows 100-199 become 200 to 400, and a margin of 20 gives 180 and 420, a height
    // of 240. Columns 200-249 become 400 to 500, centred on 450. The width is raised to 240 / 1.5
    // = 160, which gives 370 and 530.
    Paint(small, 100, 200, 100, 50, 255);
    BoxRect range;
    ASSERT_TRUE(GetRemattingRange(Rgba(1024, 1024), small, range));
    EXPECT_EQ(range.top, 180);
    EXPECT_EQ(range.bottom, 420);
    EXPECT_EQ(range.left, 370);
    EXPECT_EQ(range.right, 530);

    Mat<unsigned char> wide = Gray(kSide, kSide, 0);
    // The same subject shape turned on its side: now the height is raised to 160 around row 450,
    // so both directions of the aspect limit are covered.
    Paint(wide, 200, 100, 50, 100, 255);  // rows 200-249, columns 100-199
    ASSERT_TRUE(GetRemattingRange(Rgba(1024, 1024), wide, range));
    EXPECT_EQ(range.left, 180);
    EXPECT_EQ(range.right, 420);
    EXPECT_EQ(range.top, 370);
    EXPECT_EQ(range.bottom, 530);

    Mat<unsigned char> empty = Gray(kSide, kSide, 0);
    EXPECT_FALSE(GetRemattingRange(Rgba(1024, 1024), empty, range));
    EXPECT_TRUE(Logged("Recorder", "GetRemattingRange matting is empty"));
}

TEST_F(SubjectMattingTest, SmallRectMattingCropsTheGrownUnion) {
    ScriptMatting(0.9);  // every cell of the crop is subject
    auto mover = MakeMover(5, 2, 1024, 1024);
    // The rectangle starts at column 400 and row 300 and is 100 wide and 50 high. It grows by a
    // tenth of its size on each side, 10 columns and 5 rows, to columns 390-509 and rows 295-354.
    mover->m_rects = {{400, 300, 100, 50, 1}};
    EXPECT_EQ(mover->SmallRectMatting(Rgba(1024, 1024)), 0);
    // Two opposite corners and a middle cell have to share one value, and the four cells just
    // outside the crop have to keep their index. Together they fix all four edges to the cell.
    const float inside = Depth(*mover, 295, 390);
    EXPECT_FLOAT_EQ(Depth(*mover, 354, 509), inside);
    EXPECT_FLOAT_EQ(Depth(*mover, 325, 450), inside);
    EXPECT_FLOAT_EQ(Depth(*mover, 294, 390), 294.0f * 1024 + 390);
    EXPECT_FLOAT_EQ(Depth(*mover, 355, 390), 355.0f * 1024 + 390);
    EXPECT_FLOAT_EQ(Depth(*mover, 295, 389), 295.0f * 1024 + 389);
    EXPECT_FLOAT_EQ(Depth(*mover, 295, 510), 295.0f * 1024 + 510);
    // The mean of rows 295-354 and columns 390-509 of the index map.
    EXPECT_NEAR(inside, (295 + 354) / 2.0 * 1024 + (390 + 509) / 2.0, 1.0);
    EXPECT_TRUE(Logged("Recorder", "Doing Small Matting, Matting class score is 0.900000"));
}

TEST_F(SubjectMattingTest, SmallRectMattingWithoutARectangleInThePhotoStops) {
    ScriptMatting(0.9);
    auto mover = MakeMover(5, 2, 1024, 1024);
    // The rectangle starts at 2000 in a photo of 1024 x 1024, so nothing of it is left to crop,
    // and the stop is logged as an error.
    mover->m_rects = {{2000, 2000, 10, 10, 0}};
    EXPECT_EQ(mover->SmallRectMatting(Rgba(1024, 1024)), 1);
    const auto lines = dollyrig_test::LinesWith("Recorder", "Doing Small Matting, unionRect is not in image");
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].text.rfind("[E] SmallRectMatting : ", 0), 0U);
}

// No rectangle means no subject to flatten: the result is still 0, the filter is never started and
// the depth map keeps its index values.
TEST_F(SubjectMattingTest, DroneInWithoutRectanglesLeavesTheDisparity) {
    pt::RecordCalls(true);
    auto mover = MakeMover(5, 2, 64, 64);
    EXPECT_EQ(mover->DroneInMatting(Rgba(64, 64)), 0);
    EXPECT_FLOAT_EQ(Depth(*mover, 10, 10), 10.0f * 64 + 10);
    for (const auto &call : pt::Calls()) {
        EXPECT_NE(call.fn, "OH_ImageEffect_Start");
    }
}

TEST_F(SubjectMattingTest, DroneInWithALargeSubjectTakesItsMeanDisparity) {
    Mat<unsigned char> small = Gray(kSide, kSide, 0);
    // The rematting crop takes a margin of about 51 rows, which the photo's top edge cuts off, and
    // is then made taller to meet the aspect limit, which leads to the 623 rows named below.
    Paint(small, 0, 0, kSide / 2, kSide, 255);  // the top half, touching the photo's edges
    ScriptMatting(0.95, 3, &small);
    auto mover = MakeMover(5, 2, 1024, 1024);
    mover->m_rects = {{0, 0, 1024, 600, 0}};
    EXPECT_EQ(mover->DroneInMatting(Rgba(1024, 1024)), 0);
    // Rematted on rows 0-622: the subject is the top half of that crop.
    EXPECT_FLOAT_EQ(Depth(*mover, 0, 0), Depth(*mover, 300, 1023));
    EXPECT_FLOAT_EQ(Depth(*mover, 600, 0), 600.0f * 1024);
    EXPECT_TRUE(Logged("Recorder", "apply rematting"));
    EXPECT_TRUE(Logged("Recorder", "DroneInMatting, Matting class score is 0.950000"));
}

// Ten or more subject bytes on an edge of the crop mean that the crop cuts through the subject, so
// the rematting is refused. An edge that lies on the photo's own border is exempt, because no
// wider crop could show more.
TEST_F(SubjectMattingTest, RemattingBorderCountsOnlyInnerCropEdges) {
    struct Case {
        const char *name;
        int edge;  // 0 top row, 1 bottom row, 2 left column, 3 right column
        int bytes;
        BoxRect range;
        bool passes;
        const char *line;
    };
    // The order is top, left, bottom, right. In the photo of 300 x 300 this range touches no
    // border, so all four edges count.
    const BoxRect inner{100, 100, 200, 200};
    const Case cases[] = {
        {"top 9", 0, 9, inner, true, nullptr},
        {"top 10", 0, 10, inner, false, "CheckRematting not passed, minY borderNum: 10"},
        {"top at the photo's edge", 0, 10, {0, 100, 200, 200}, true, nullptr},
        {"bottom 10", 1, 10, inner, false, "CheckRematting not passed, maxY borderNum: 10"},
        {"bottom at the photo's edge", 1, 10, {100, 100, 300, 200}, true, nullptr},
        {"left 10", 2, 10, inner, false, "CheckRematting not passed, minX borderNum: 10"},
        {"right 10", 3, 10, inner, false, "CheckRematting not passed, maxX borderNum: 10"},
        {"right at the photo's edge", 3, 10, {100, 100, 200, 300}, true, nullptr},
    };
    const Mat<unsigned char> photo = Rgba(300, 300);
    for (const Case &c : cases) {
        pt::ClearLogs();
        Mat<unsigned char> mask = Gray(kSide, kSide, 0);
        // A block in the middle keeps the mask from being empty, which would be refused for a
        // different reason.
        Paint(mask, 200, 200, 50, 50, 255);
        for (int i = 0; i < c.bytes; ++i) {
            // The bytes are spread three cells apart from 100 on, at most up to 127, so they miss
            // the corners and none is counted for two edges.
            const int along = 100 + 3 * i;
            const int row = c.edge == 0 ? 0 : c.edge == 1 ? kSide - 1 : along;
            const int col = c.edge == 2 ? 0 : c.edge == 3 ? kSide - 1 : along;
            mask.data[row * kSide + col] = 200;
        }
        // For the top-edge cases this adds a byte of 199. If it were counted, "top 9" would reach
        // 10 and fail, so it fixes the level at 200.
        mask.data[0 * kSide + 5] = c.edge == 0 ? 199 : 0;  // below the level: never counted
        BoxRect range = c.range;
        EXPECT_EQ(CheckRematting(photo, mask, range), c.passes) << c.name;
        if (c.line != nullptr) {
            EXPECT_TRUE(Logged("Recorder", c.line)) << c.name;
        } else {
            EXPECT_TRUE(Logged("Recorder", "CheckRematting passed")) << c.name;
        }
    }
    Mat<unsigned char> empty = Gray(kSide, kSide, 0);
    BoxRect range = inner;
    EXPECT_FALSE(CheckRematting(photo, empty, range));
    EXPECT_TRUE(Logged("Recorder", "CheckRematting not passed, matting is empty"));
}

// Device types 0 and 2 have two layouts, each with its own type and centre, while type 5 has one.
// A centre has to be on the subject only where its layout's type is 0, dolly out; other types pass
// even when the centre is outside.
TEST_F(SubjectMattingTest, DollyCenterChecksFollowTheDeviceAndLayoutTypes) {
    struct Case {
        const char *name;
        DollyrigDeviceType device;
        int32_t moveType;
        int32_t foldType;
        int32_t unfoldType;
        float foldX;
        float unfoldX;
        MattingResult result;
        const char *line;
    };
    // The mask's subject is its left half: x 0.25 is inside, 0.75 outside.
    const Case cases[] = {
        {"two layouts, both moving as 1", 0, 2, 1, 1, 0.75f, 0.75f, 0, nullptr},
        {"two layouts, both 0, inside", 2, 0, 0, 0, 0.25f, 0.25f, 0, "dolly center fold:x 0.250000, y 0.500000 , "},
        {"two layouts, both 0, fold outside", 2, 0, 0, 0, 0.75f, 0.25f, 1,
         "Test, stop doing matting due to fold or unfold dolly center is not in mask."},
        {"fold 1, unfold 0, outside", 0, 1, 1, 0, 0.25f, 0.75f, 1,
         "Test, stop doing matting due to unfold dolly center is not in mask."},
        {"fold 1, unfold 0, inside", 0, 1, 1, 0, 0.75f, 0.25f, 0, nullptr},
        {"fold 0, unfold 2, outside", 2, 1, 0, 2, 0.75f, 0.25f, 1,
         "Test, stop doing matting due to fold dolly center is not in mask."},
        {"single layout, dolly out, outside", 5, 0, 3, 3, 0.75f, 0.75f, 1,
         "Test, stop doing matting due to dolly center is not in mask."},
        {"single layout, drone in", 5, 2, 3, 3, 0.75f, 0.75f, 0, nullptr},
    };
    Mat<unsigned char> mask = Gray(100, 100, 0);
    Paint(mask, 0, 0, 100, 50, 255);
    for (const Case &c : cases) {
        pt::ClearLogs();
        // The check works on the mask passed to it, so a depth map of one cell is enough.
        auto mover = MakeMover(c.device, c.moveType, 1, 1);
        mover->m_foldType = c.foldType;
        mover->m_unfoldType = c.unfoldType;
        mover->m_foldDollyCenterX = c.foldX;
        mover->m_unfoldDollyCenterX = c.unfoldX;
        // The single-layout rows are judged by this centre; the fold and unfold fields do not
        // count for them.
        mover->m_dollyCenterX = c.unfoldX;
        EXPECT_EQ(mover->DollyCenterCheck(mask, "Test"), c.result) << c.name;
        if (c.line != nullptr) {
            EXPECT_TRUE(Logged("Recorder", c.line)) << c.name;
        } else {
            EXPECT_FALSE(Logged("Recorder", "stop doing matting")) << c.name;
        }
    }
}

TEST_F(SubjectMattingTest, InMaskReadsTheByteUnderTheNormalisedPoint) {
    Mat<unsigned char> mask = Gray(11, 11, 0);
    // A point is scaled by the size less one: with 11 cells, 1.0 lands on index 10, the last cell,
    // and 0.5 on index 5.
    mask.data[10 * 11 + 10] = 1;
    mask.data[5 * 11 + 5] = 9;
    EXPECT_TRUE(isInMask(mask, 1.0f, 1.0f, 0));
    // The byte has to be greater than the level: 9 passes at level 8 and fails at level 9.
    EXPECT_TRUE(isInMask(mask, 0.5f, 0.5f, 8));
    EXPECT_FALSE(isInMask(mask, 0.5f, 0.5f, 9));
    // 1.01 * 10 would also end at index 10, a cell that passes at level 0, so the refusal has to
    // come from a range check on the point itself. NaN is refused as well; converting it to an
    // integer index would be undefined.
    EXPECT_FALSE(isInMask(mask, 1.01f, 1.0f, 0));
    EXPECT_FALSE(isInMask(mask, -0.01f, 0.5f, 0));
    EXPECT_FALSE(isInMask(mask, std::nanf(""), 0.5f, 0));
}

TEST_F(SubjectMattingTest, AStopOnATwoLayoutDeviceMakesEveryLayoutFlat) {
    // A score of 0.5 stops the matting at the class check, the simplest way to get result 1 from
    // UpdateDisparityResult.
    ScriptMatting(0.5);
    auto mover = MakeMover(0, 0, 1024, 1024);
    mover->m_foldType = 0;
    mover->m_unfoldType = 0;
    Mat<unsigned char> photo;
    ASSERT_EQ(photo.Create(32, 32, 3, FORMAT_BGR), 0);
    std::memset(photo.data, 40, photo.ValueCount());
    EXPECT_EQ(mover->UpdateDisparityResult(photo), 1);
    EXPECT_EQ(mover->m_moveType, 3);
    EXPECT_EQ(mover->m_foldType, 3);
    EXPECT_EQ(mover->m_unfoldType, 3);
    EXPECT_TRUE(Logged("Recorder", "Big fold reset camera mover type to 2D"));

    pt::ClearLogs();
    auto single = MakeMover(5, 0, 1024, 1024);
    single->m_foldType = 0;
    // Result -1, a failed check, leaves the move type alone; only 1 makes the mover flat. On a
    // single-layout device the fold type is not touched.
    single->HandleMattingResult(-1);
    EXPECT_EQ(single->m_moveType, 0);
    single->HandleMattingResult(1);
    EXPECT_EQ(single->m_moveType, 3);
    EXPECT_EQ(single->m_foldType, 0);
    EXPECT_FALSE(Logged("Recorder", "Big fold reset"));
}

TEST_F(SubjectMattingTest, FailingSegmentationStopsTheMatting) {
    // Three steps of one segmentation run: starting the effect, creating a pixel map and setting
    // the mask on the filter. A failure at any of them has to reach the caller as the same result,
    // 1, with the same log lines.
    const char *points[] = {"OH_ImageEffect_Start", "OH_PixelmapNative_CreatePixelmap",
                            "OH_EffectFilter_SetValue:FILTER_MASK"};
    for (const char *point : points) {
        pt::ClearLogs();
        pt::InjectFault(point, pt::FaultSpec{});
        auto mover = MakeMover(5, 0, 1024, 1024);
        EXPECT_EQ(mover->DollyOutMatting(Rgba(64, 64)), 1) << point;
        const auto lines = dollyrig_test::LinesWith("Recorder", "DollyOutMatting, failed to get matting result");
        ASSERT_EQ(lines.size(), 1U) << point;
        EXPECT_EQ(lines[0].text.rfind("[E] DollyOutMatting : ", 0), 0U);
        EXPECT_TRUE(Logged("Recorder", "MattingInference getSmallMaskWithModelInference failed")) << point;
        // Cleared so that the next round meets its own fault alone, and so that after the loop the
        // script is the only cause of failure.
        pt::ClearFaults();
    }
    pt::ScriptFilter("MattingEFilter", std::string("{\"processFlag\":1}"));
    auto mover = MakeMover(5, 0, 1024, 1024);
    EXPECT_EQ(mover->DollyOutMatting(Rgba(64, 64)), 1);
}

TEST_F(SubjectMattingTest, GetMattingRefusesBadInput) {
    Mat<unsigned char> mask = Gray(16, 16, 0);
    Point classResult;
    Mat<unsigned char> gray = Gray(16, 16, 0);
    EXPECT_FALSE(GetMatting(gray, mask, classResult, nullptr));
    // Row 17 is one past the end of a photo with 16 rows. The range after it has equal top and
    // bottom and so holds no rows. Together with the one-channel image this makes the three logged
    // errors.
    BoxRect outside{0, 0, 17, 16};
    Mat<unsigned char> rgba = Rgba(16, 16);
    EXPECT_FALSE(GetMatting(rgba, mask, classResult, &outside));
    BoxRect flat{4, 4, 4, 8};
    EXPECT_FALSE(GetMatting(rgba, mask, classResult, &flat));
    EXPECT_EQ(dollyrig_test::LinesWith("Recorder", "GetMatting input error").size(), 3U);
    Mat<unsigned char> crop;
    EXPECT_FALSE(CropMat(rgba, outside, crop));
    EXPECT_TRUE(Logged("Recorder", "CropMat input check failed"));
}

TEST_F(SubjectMattingTest, FillMattingMaskPlacesTheCropAtItsScaledRange) {
    const Mat<unsigned char> photo = Rgba(328, 408);
    // The full mask starts at 9, neither subject nor background, so a 0 outside the crop shows
    // that the cell was written and not just left alone.
    Mat<unsigned char> crop = Gray(kSide, kSide, 255);
    Mat<unsigned char> full = Gray(823, 1024, 9);
    // The photo is scaled by 1024 / 408, about 2.51. Rows 104 and 224 land near 261 and 562, and
    // columns 144 and 264 near 361.4 and 662.6. The crop therefore fills rows 261-561 and columns
    // 361-662, and the checks below sit on both sides of these edges.
    BoxRect range{104, 144, 224, 264};
    ASSERT_TRUE(FillMattingMask(photo, crop, &range, full));
    const auto at = [&full](int r, int c) { return full.data[static_cast<size_t>(r) * full.cols + c]; };
    EXPECT_EQ(at(261, 361), 255);
    EXPECT_EQ(at(561, 662), 255);
    EXPECT_EQ(at(260, 361), 0);
    EXPECT_EQ(at(562, 361), 0);
    EXPECT_EQ(at(261, 360), 0);
    EXPECT_EQ(at(261, 663), 0);
    Mat<unsigned char> whole = Gray(823, 1024, 9);
    // Without a range the crop stands for the whole photo, so even the first cell is subject.
    ASSERT_TRUE(FillMattingMask(photo, crop, nullptr, whole));
    EXPECT_EQ(whole.data[0], 255);
}

}  // namespace
