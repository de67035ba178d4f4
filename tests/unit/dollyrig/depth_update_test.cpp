// The camera mover's depth update: photo scaling, the flat move type, prediction failures, disparity
// to depth with its blur, the dolly-centre sampling and the dolly zoom, and the subject flattening.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/depth/depth_predictor.h"
#include "dollyrig/core/depth_map/disparity_to_depth.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"
#include "dollyrig_test_support.h"
#include "platform/testing.h"
#include "prepared_photo.h"

namespace {

namespace pt = platform::testing;
using dollyrig_test::Logged;
using dollyrig_test::PreparedPhoto;
using namespace OHOS::Media::Camera;
using OHOS::Media::depth::DepthPredictor;

constexpr const char *kModelPath = "/system/resource/media/photos/story/edit/depth_detector_model.ms";

// The uniform map lets a test change only the cells it cares about.
Mat<float> Floats(int rows, int cols, float value) {
    Mat<float> map;
    EXPECT_EQ(map.Create(rows, cols, 1, FORMAT_GRAY), 0);
    for (size_t i = 0; i < map.ValueCount(); ++i) {
        map.data[i] = value;
    }
    return map;
}

// Row-major access for single-channel maps, without a range check. The cast makes the index
// arithmetic size_t rather than int.
float At(const Mat<float> &map, int r, int c) { return map.data[static_cast<size_t>(r) * map.cols + c]; }

Mat<unsigned char> Photo(int rows, int cols, unsigned char value) {
    Mat<unsigned char> photo;
    EXPECT_EQ(photo.Create(rows, cols, 3, FORMAT_BGR), 0);
    std::memset(photo.data, value, photo.ValueCount());
    return photo;
}

class DepthUpdateTest : public ::testing::Test {
protected:
    // The model is only put in place here; it is loaded when MakeMover is asked for an initialised
    // predictor.
    void SetUp() override {
        pt::Reset();
        root_.MakeDir("/data/storage/el2/base");
        root_.Copy(dollyrig_test::RepositoryDeviceRoot() + kModelPath, kModelPath);
    }
    void TearDown() override { pt::Reset(); }

    // A mover with every network present; the renderer is only tested for presence, so any non-null
    // pointer stands for it.
    std::unique_ptr<CameraMover> MakeMover(DollyrigDeviceType type, int32_t moveType, int32_t expandSize,
                                           bool initialised = true) {
        auto predictor = std::make_shared<DepthPredictor>();
        // Without initialisation the predictor is present but unusable, so a test that succeeds
        // with it shows that the network was not needed.
        if (initialised) {
            EXPECT_EQ(predictor->Initialize(nullptr, "./"), 0);
        }
        // holder_ is never filled in this fixture, so the inpainter is present but has no network
        // behind it.
        auto inpainter = std::make_shared<MeshInpainter>(&holder_);
        // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing,
        // so nothing is deleted at the end. It does not point at a real renderer and must not be
        // dereferenced.
        std::shared_ptr<MeshRenderImpl> renderer(std::shared_ptr<void>(), reinterpret_cast<MeshRenderImpl *>(&holder_));
        return std::make_unique<CameraMover>(predictor, inpainter, renderer, nullptr, nullptr, nullptr, nullptr,
                                             "/files", expandSize, 100, 100, 100, 100, type, 1.0f, moveType);
    }

    dollyrig_test::ScratchDeviceRoot root_;
    std::unique_ptr<RGBInpainter> holder_;
};

TEST_F(DepthUpdateTest, FlatMoveScalesThePhotoAndSkipsTheNetwork) {
    pt::RecordCalls(true);
    // Move type 3 is the flat one: depth is 1.0 everywhere, so the uninitialised predictor does no
    // harm.
    auto mover = MakeMover(5, 3, 100, false);
    ASSERT_EQ(mover->UpdateDepth(Photo(1536, 2048, 90)), 0);
    EXPECT_EQ(mover->m_img.cols, 1024);
    EXPECT_EQ(mover->m_img.rows, 768);
    EXPECT_EQ(mover->m_img.format, FORMAT_BGR);
    EXPECT_EQ(mover->m_img.data[0], 90);
    EXPECT_EQ(mover->m_depth.rows, 768);
    EXPECT_EQ(mover->m_depth.cols, 1024);
    EXPECT_FLOAT_EQ(At(mover->m_depth, 767, 1023), 1.0f);
    EXPECT_TRUE(Logged("Recorder", "srcImg srcWidth=2048, srcHeight=1536"));
    EXPECT_TRUE(Logged("Recorder", "depth newWidth=1024, newHeight=768"));
    // The border shrinks with the photo: 100 * 1024 / 2048 = 50.
    EXPECT_TRUE(Logged("Recorder", "m_expandSize=100, depthExpandSize=50"));
    for (const auto &call : pt::Calls()) {
        // Success alone would not show that the network was skipped; the recorded calls do.
        EXPECT_EQ(call.fn.find("OH_AI_ModelPredict"), std::string::npos);
    }
}

TEST_F(DepthUpdateTest, TwoLayoutDevicesTakeTheMoveTypeFromTheirLayouts) {
    auto mover = MakeMover(2, 0, 0, false);
    mover->m_foldType = 3;
    mover->m_unfoldType = 0;
    mover->m_unfoldDollyCenterX = 0.3f;
    ASSERT_EQ(mover->UpdateDepth(Photo(40, 50, 1)), 0);
    // The mover was built with move type 0. The 3 comes from the folded layout, while the centre
    // below comes from the unfolded one.
    EXPECT_EQ(mover->m_moveType, 3);
    EXPECT_FLOAT_EQ(mover->m_dollyCenterX, 0.3f);
    // The 50-pixel-wide photo is enlarged: 1024 is the target width, not just an upper limit.
    EXPECT_EQ(mover->m_depth.cols, 1024);
}

TEST_F(DepthUpdateTest, FailuresBeforeTheDepthIsConverted) {
    // With no components at all the update stops at its first check and logs exactly one line.
    auto missing = std::make_unique<CameraMover>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "/f", 0,
                                                 1, 1, 1, 1, 5, 1.0f, 0);
    EXPECT_EQ(missing->UpdateDepth(Photo(8, 8, 0)), -1);
    const auto lines = dollyrig_test::LinesWith("Recorder", "initialize first!");
    ASSERT_EQ(lines.size(), 1U);
    // A match at position 0 means the line begins with the error mark and the method name.
    EXPECT_EQ(lines[0].text.rfind("[E] UpdateDepth : ", 0), 0U);

    auto uninitialised = MakeMover(5, 0, 0, false);
    EXPECT_EQ(uninitialised->UpdateDepth(Photo(8, 8, 0)), -1);
    EXPECT_TRUE(Logged("Dollyrig", "Depth Predictor not Initialize"));
    // Both layers report: the predictor gives its reason and the mover logs that the step failed.
    EXPECT_TRUE(Logged("Recorder", "DepthPredictor Failed"));
}

TEST_F(DepthUpdateTest, APhotoThatScalesToNothingIsRefused) {
    auto mover = MakeMover(5, 3, 0, false);
    ASSERT_EQ(mover->UpdateDepth(Photo(16, 16, 5)), 0);
    // Remembers the accepted photo, to show that the two refusals below leave it in place.
    const Mat<unsigned char> before = mover->m_img;
    // One row scaled by 1024 / 3000 rounds down to zero rows.
    EXPECT_EQ(mover->UpdateDepth(Photo(1, 3000, 9)), -1);
    EXPECT_TRUE(Logged("Recorder", "photo of 3000 x 1 scales to 1024 x 0"));
    Mat<unsigned char> empty;
    EXPECT_EQ(mover->UpdateDepth(empty), -1);
    EXPECT_TRUE(Logged("Recorder", "photo of 0 x 0 scales to 0 x 0"));
    EXPECT_EQ(mover->m_img.rows, before.rows);
}

TEST_F(DepthUpdateTest, AMapNoLargerThanTwiceTheBorderFailsTheConversion) {
    auto mover = MakeMover(5, 0, 70);
    // The photo already has the target width, so the border stays 70, and 140 - 2 * 70 leaves no
    // rows inside it to measure.
    EXPECT_EQ(mover->UpdateDepth(Photo(140, 1024, 120)), -1);
    EXPECT_TRUE(Logged("Recorder", "m_expandSize=70, depthExpandSize=70"));
    EXPECT_TRUE(Logged("Recorder", "DisparityToDepth Failed"));
}

TEST_F(DepthUpdateTest, APredictedConstantPhotoIsMattedFlat) {
    // The stand-in network's disparity is the luminance: constant. The filter's default mask covers the
    // whole photo, which has no rim to measure, so the matting stops and the depth becomes all 1.0.
    auto mover = MakeMover(5, 0, 0);
    ASSERT_EQ(mover->UpdateDepth(Photo(300, 400, 120)), 0);
    // The mover was built with move type 0. When matting stops, the update switches to the flat
    // type, 3.
    EXPECT_EQ(mover->m_moveType, 3);
    EXPECT_FLOAT_EQ(At(mover->m_depth, 100, 100), 1.0f);
    EXPECT_TRUE(Logged("Recorder", "UpdateDisparityResult execution time: "));
}

TEST_F(DepthUpdateTest, ASmallSubjectIsMattedOnItsGrownRectangleAndFlattened) {
    pt::RecordCalls(true);
    pt::ScriptFilter("MattingEFilter", dollyrig_test::FullSmallMaskScript());
    auto mover = MakeMover(5, 2, 28);
    // The rectangle starts at column 154, row 114 and grows by 10 pixels on every side: columns
    // 154 - 10 = 144 to 254 + 10 = 264, rows 104 to 224, a 120 x 120 crop.
    mover->m_rects = {{154, 114, 100, 100, 0}};
    ASSERT_EQ(mover->UpdateDepth(PreparedPhoto()), 0);
    EXPECT_EQ(mover->m_moveType, 2);
    ASSERT_EQ(mover->m_depth.rows, 823);
    ASSERT_EQ(mover->m_depth.cols, 1024);
    EXPECT_TRUE(Logged("Recorder", "m_expandSize=28, depthExpandSize=70"));
    EXPECT_TRUE(Logged("Recorder", "Doing Small Matting, Matting class score is 0.900000"));
    EXPECT_TRUE(Logged("Recorder", "Replaced masked depth values with average: "));
    // The segmentation saw the grown union: rows 104-224 and columns 144-264 of the photo.
    bool cropSeen = false;
    for (const auto &call : pt::Calls()) {
        // The crop's size is the only trace of the grown rectangle in the platform calls, so it is
        // matched at the start of the arguments.
        cropSeen = cropSeen || (call.fn == "OH_PixelmapNative_CreatePixelmap" && call.args.rfind("120x120", 0) == 0);
    }
    EXPECT_TRUE(cropSeen);
    // That crop is rows 261-561 and columns 361-662 of the depth map; 3 pixels in, the blur sees only it.
    const float flat = At(mover->m_depth, 264, 364);
    for (int r = 264; r <= 558; ++r) {
        for (int c = 364; c <= 659; ++c) {
            // The fatal form stops at the first wrong pixel; the area holds 295 * 296 values.
            ASSERT_NEAR(At(mover->m_depth, r, c), flat, 1e-5) << r << ", " << c;
        }
    }
    // A point outside the crop must differ, otherwise a map flattened as a whole would pass too.
    EXPECT_GT(std::fabs(At(mover->m_depth, 200, 200) - flat), 1e-3);
}

TEST_F(DepthUpdateTest, DisparityBecomesDepthBetweenAThirdAndTwenty) {
    Mat<float> constant = Floats(20, 20, 0.4f);
    // Depth is 1 / max(n * 3.0, 0.05), with n the disparity normalised to 0..1. A constant map has
    // n = 0 everywhere, which gives 1 / 0.05 = 20.
    ASSERT_EQ(DisparityToDepth(constant, 2, 3.0f, 0.05f), 0);
    EXPECT_FLOAT_EQ(At(constant, 0, 0), 20.0f);
    EXPECT_FLOAT_EQ(At(constant, 10, 10), 20.0f);

    // Columns 0-9 at the least disparity, 10-19 at 1/100 of the range, 20-29 at the greatest.
    Mat<float> steps = Floats(30, 30, 2.0f);
    for (int r = 0; r < 30; ++r) {
        for (int c = 10; c < 30; ++c) {
            // 2.05 normalises to 0.05 / 5 = 0.01. Times 3 that is 0.03, under the floor of 0.05,
            // so it also ends at 20; 7.0 gives n = 1 and depth 1/3.
            steps.data[r * 30 + c] = c < 20 ? 2.05f : 7.0f;
        }
    }
    ASSERT_EQ(DisparityToDepth(steps, 0, 3.0f, 0.05f), 0);
    // The samples sit in the middle of their bands, where the blur does not mix in a neighbour.
    EXPECT_NEAR(At(steps, 15, 25), 1.0f / 3.0f, 1e-6);
    EXPECT_FLOAT_EQ(At(steps, 15, 15), 20.0f);
    EXPECT_FLOAT_EQ(At(steps, 15, 5), 20.0f);

    Mat<float> small = Floats(140, 200, 1.0f);
    EXPECT_EQ(DisparityToDepth(small, 70, 3.0f, 0.05f), -1);
    // A refused map is left as it was.
    EXPECT_FLOAT_EQ(At(small, 0, 0), 1.0f);
}

TEST_F(DepthUpdateTest, NormalisationAlwaysIncludesTheFirstValue) {
    // The border holds the largest value only at (0, 0): the range is 0..10, not 0..1.
    Mat<float> map = Floats(20, 20, 0.0f);
    for (int r = 4; r < 16; ++r) {
        for (int c = 4; c < 16; ++c) {
            map.data[r * 20 + c] = 1.0f;
        }
    }
    map.data[0] = 10.0f;
    map.data[19] = 50.0f;  // a border value elsewhere takes no part
    ASSERT_EQ(DisparityToDepth(map, 2, 3.0f, 0.05f), 0);
    // 1 out of 0..10 is 0.1, so the depth is about 3.33; a range of 0..1 would give 0.33. The
    // factor 1.0000001 is the rounding of the blur weights' sum.
    EXPECT_NEAR(At(map, 10, 10), 1.0f / (0.1f * 1.0000001f * 3.0f), 1e-4);
}

TEST_F(DepthUpdateTest, BlurSkipsSamplesOutsideTheImage) {
    Mat<float> ones = Floats(9, 9, 1.0f);
    Mat<float> blurred;
    manualBlur(ones, blurred, 5);
    ASSERT_EQ(blurred.rows, 9);
    EXPECT_EQ(blurred.format, FORMAT_GRAY);
    EXPECT_NEAR(At(blurred, 4, 4), 1.0000001f, 1e-6);
    // The weights are not renormalised at the border. At an edge 3 of 5 rows remain, 0.6; at a
    // corner 0.6 * 0.6 = 0.36; one pixel in, 0.8 * 0.8 = 0.64.
    EXPECT_NEAR(At(blurred, 0, 4), 0.6f, 1e-6);
    EXPECT_NEAR(At(blurred, 0, 0), 0.36f, 1e-6);
    EXPECT_NEAR(At(blurred, 1, 1), 0.64f, 1e-6);
    Mat<float> empty;
    manualBlur(empty, blurred, 5);
    EXPECT_EQ(blurred.rows, 9);  // keeps its buffer
}

TEST_F(DepthUpdateTest, DollyDepthSamplesBilinearlyAndClampsTheCentre) {
    auto mover = MakeMover(5, 0, 0, false);
    mover->m_depth = Floats(2, 2, 0.0f);
    const float values[] = {1.0f, 2.0f, 3.0f, 10.0f};
    std::memcpy(mover->m_depth.data, values, sizeof values);
    struct Case {
        float x;
        float y;
        float depth;
        bool warned;
    };
    // Centres run from 0 to 1 across the map. The middle averages all four values, 16 / 4 = 4.
    // (1.5, -2) is clamped to (1, 0), which holds 2. A NaN becomes 0.5, so on the bottom row (3 +
    // 10) / 2 = 6.5.
    const Case cases[] = {
        {1.0f, 1.0f, 10.0f, false}, {0.5f, 0.5f, 4.0f, false},         {0.0f, 0.0f, 1.0f, false},
        {1.5f, -2.0f, 2.0f, true},  {std::nanf(""), 1.0f, 6.5f, true},
    };
    for (const Case &c : cases) {
        // Each case is judged on its own log lines, so an earlier warning cannot count for a later
        // case.
        pt::ClearLogs();
        mover->getDollyDepth(c.x, c.y);
        EXPECT_FLOAT_EQ(mover->m_dollyDepth, c.depth) << c.x << ", " << c.y;
        EXPECT_EQ(Logged("Recorder", "lies outside the depth map"), c.warned) << c.x << ", " << c.y;
    }
    mover->getDollyDepth(1.0f, 1.0f);
    EXPECT_EQ(mover->m_dollyDepth, 10.0f);
    EXPECT_TRUE(Logged("Recorder", "m_dollyDepth = 10.000000"));
}

TEST_F(DepthUpdateTest, DollyZoomKeepsTheSubjectSize) {
    EXPECT_NEAR(CameraMover::getDollyFov(53.130104f, 1.0f, 0.0f), 53.130104f, 1e-4);
    // At distance 1 the half angle has tangent 0.5. Moving 0.5 closer halves the distance, so the
    // tangent must double to 1, which is 45 degrees, or 90 in full.
    EXPECT_NEAR(CameraMover::getDollyFov(53.130104f, 1.0f, 0.5f), 90.0f, 1e-4);
}

TEST_F(DepthUpdateTest, MaskedDepthTakesTheValueOrTheMeanOverTheFilledMask) {
    auto mover = MakeMover(5, 0, 0, false);
    mover->m_depth = Floats(20, 20, 2.0f);
    Mat<unsigned char> mask;
    ASSERT_EQ(mask.Create(20, 20, 1, FORMAT_GRAY), 0);
    std::memset(mask.data, 0, 400);
    // A value of 0 asks for the mean of the masked depths. With nothing masked there is no mean,
    // and the depth stays as it was.
    mover->ReplaceMaskedDepthWithAverage(mask, 0.0f, 30);
    EXPECT_TRUE(Logged("Recorder", "No pixels were masked."));
    EXPECT_FLOAT_EQ(At(mover->m_depth, 5, 5), 2.0f);

    for (int r = 4; r < 10; ++r) {
        std::memset(mask.data + r * 20 + 4, 255, 6);
        for (int c = 4; c < 10; ++c) {
            // Rows 4 to 9 hold their own row number, so the mean over the square is (4 + 9) / 2 =
            // 6.5.
            mover->m_depth.data[r * 20 + c] = static_cast<float>(r);
        }
    }
    // 30 equals the threshold and does not count as masked. The mean includes the filled hole:
    // without its 6 it would be 228 / 35 = 6.51.
    mask.data[6 * 20 + 6] = 30;  // a one-pixel hole: filled, so its depth is replaced too
    mover->ReplaceMaskedDepthWithAverage(mask, 0.0f, 30);
    EXPECT_FLOAT_EQ(At(mover->m_depth, 6, 6), 6.5f);
    EXPECT_FLOAT_EQ(At(mover->m_depth, 4, 4), 6.5f);
    EXPECT_FLOAT_EQ(At(mover->m_depth, 3, 4), 2.0f);
    EXPECT_TRUE(Logged("Recorder", "Replaced masked depth values with average: 6.500000"));

    // Any value other than 0 is written as it is, with no averaging.
    mover->ReplaceMaskedDepthWithAverage(mask, 0.25f, 30);
    EXPECT_FLOAT_EQ(At(mover->m_depth, 9, 9), 0.25f);

    Mat<unsigned char> other;
    ASSERT_EQ(other.Create(20, 21, 1, FORMAT_GRAY), 0);
    mover->ReplaceMaskedDepthWithAverage(other, 0.5f, 30);
    EXPECT_TRUE(Logged("Recorder", "Error: Depth image and mask dimensions do not match."));
    // Two empty maps agree in size and pass the dimension check, so the failure comes from the
    // next step, creating the matte.
    mover->m_depth = Mat<float>();
    mover->ReplaceMaskedDepthWithAverage(Mat<unsigned char>(), 0.5f, 30);
    EXPECT_TRUE(Logged("Recorder", "Error: failed to create mattingMask."));
}

TEST_F(DepthUpdateTest, FlatDepthFollowsTheResizedPhoto) {
    auto mover = MakeMover(5, 0, 0, false);
    // The flat map takes its size from m_img, so the photo has to be there before
    // CreateDepthWithOne.
    ASSERT_EQ(mover->m_img.Create(3, 4, 3, FORMAT_BGR), 0);
    mover->CreateDepthWithOne();
    EXPECT_EQ(mover->m_depth.rows, 3);
    EXPECT_FLOAT_EQ(At(mover->m_depth, 2, 3), 1.0f);
    mover->m_depth.data[0] = 5.0f;
    // The argument is a switch: 0 leaves the depth alone and 1 overwrites it with 1.0.
    mover->ReplaceDepthWithOne(0);
    EXPECT_FLOAT_EQ(mover->m_depth.data[0], 5.0f);
    mover->ReplaceDepthWithOne(1);
    EXPECT_FLOAT_EQ(mover->m_depth.data[0], 1.0f);
}

}  // namespace
