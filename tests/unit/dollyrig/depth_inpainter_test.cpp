// Depth inpainting through the colour network (the stand-in fills masked pixels with 0.5 grey), the
// log-depth encoding, the mean filter, and the camera intrinsics of a source box.
#include "dollyrig/core/mesh/depth_inpainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using OHOS::Media::Camera::BoxRect;
using OHOS::Media::Camera::DepthInpainter;
using OHOS::Media::Camera::g_cameraFovDegrees;
using OHOS::Media::Camera::IntrinsicsCreator;
using OHOS::Media::Camera::IntrinsicsInv;
using OHOS::Media::Camera::Matrix;
using OHOS::Media::Camera::MeanFilter;
using OHOS::Media::Camera::PartialMatrix;
using OHOS::Media::Camera::RGBInpainter;

// One constant serves as both source and target: SetUp appends it to the repository's device root
// to find the file, and passes it alone as the device path to copy to.
constexpr const char *kModelPath = "/system/resource/media/effect/EffectResources/AIRemove/RemoveModel3";

// Edges are half-open, so (5, 7, 13, 19) gives 8 rows by 12 columns. The fatal assertion returns
// only from this helper; the calling test carries on.
template <typename T>
void MakeWindow(PartialMatrix<T> &m, uint32_t top, uint32_t left, uint32_t bottom, uint32_t right) {
    ASSERT_TRUE(m.Create(bottom - top, right - left, 1));
    m.top = top;
    m.left = left;
    m.bottom = bottom;
    m.right = right;
}

// A depth window of 1.0 in its left half and 4.0 in its right half, the left half masked.
struct Step {
    PartialMatrix<float> depth, out;
    PartialMatrix<bool> mask;
    Matrix<float> whole;

    // Fatal assertions do not compile in a constructor, so Create on `whole` is checked with
    // EXPECT_TRUE. The three windows share one offset because Process compares their edges, while
    // At counts from 0 inside the window.
    Step(uint32_t rows, uint32_t cols) {
        MakeWindow(depth, 5, 7, 5 + rows, 7 + cols);
        MakeWindow(out, 5, 7, 5 + rows, 7 + cols);
        MakeWindow(mask, 5, 7, 5 + rows, 7 + cols);
        EXPECT_TRUE(whole.Create(rows, cols, 1));
        for (uint32_t r = 0; r < rows; ++r) {
            for (uint32_t c = 0; c < cols; ++c) {
                const bool left = c < cols / 2;
                // `whole` gets the same values as the window, so a range measured on it (1.0 to
                // 4.0) also fits the depths that are inpainted.
                depth.At(r, c) = whole.At(r, c) = left ? 1.0f : 4.0f;
                mask.At(r, c) = left;
            }
        }
    }
};

class DepthInpainterTest : public ::testing::Test {
protected:
    // The model file must be in the scratch root before Initialize, which would otherwise have
    // nothing to load.
    void SetUp() override {
        pt::Reset();
        root_.MakeDir("/data/storage/el2/base");
        root_.Copy(dollyrig_test::RepositoryDeviceRoot() + kModelPath, kModelPath);
        holder_ = std::make_unique<RGBInpainter>();
        ASSERT_EQ(holder_->Initialize(), 0);
    }
    // The network is released before the platform state is reset, so its clean-up still runs
    // against the state it was created in.
    void TearDown() override {
        holder_.reset();
        pt::Reset();
    }

    dollyrig_test::ScratchDeviceRoot root_;
    std::unique_ptr<RGBInpainter> holder_;
};

TEST_F(DepthInpainterTest, MaskedPixelsDecodeToTheGeometricMeanOfTheRange) {
    Step s(8, 12);
    DepthInpainter inpainter(&holder_);
    ASSERT_EQ(inpainter.UpdataDepthParam(s.whole), 0u);
    // Encoding is scale * ln(depth) + offset, with 1.0 going to 0 and 4.0 to 1: scale = 1 / ln 4,
    // about 0.721, and offset = -ln 1 * scale = 0.
    EXPECT_FLOAT_EQ(inpainter.Scale(), 1.0f / std::log(4.0f));
    EXPECT_NEAR(inpainter.Offset(), 0.0f, 1e-7);
    ASSERT_EQ(inpainter.Inpaint(s.depth, s.mask, s.out), 0u);
    for (uint32_t r = 0; r < 8; ++r) {
        // The 0.5 fill decodes to exp(0.5 * ln 4) = 2, the geometric mean of 1 and 4. Unmasked
        // columns 6-11 keep their 4.0.
        for (uint32_t c = 0; c < 12; ++c) EXPECT_NEAR(s.out.At(r, c), c < 6 ? 2.0f : 4.0f, 2e-3f) << r << "," << c;
    }
}

TEST_F(DepthInpainterTest, ProcessSmoothsWithAnOddWindow) {
    Step s(8, 12);
    DepthInpainter inpainter(&holder_);
    ASSERT_EQ(inpainter.UpdataDepthParam(s.whole), 0u);
    // An even window has no centre pixel and is refused with 2.
    EXPECT_EQ(inpainter.Process(s.depth, s.mask, s.out, 30), 2u);
    ASSERT_EQ(inpainter.Process(s.depth, s.mask, s.out, 31), 0u);
    // A 31-wide mean over clamped borders: every row alike, rising from the masked side to the right.
    for (uint32_t c = 0; c < 12; ++c) {
        // Worked for column 0: offsets -15 to 15 take 21 samples of 2.0 and 10 of 4.0, a mean of
        // 82 / 31 = 2.65. Column 11 has 10 and 21, giving 3.35, so both limits are strict.
        EXPECT_GT(s.out.At(0, c), 2.0f);
        EXPECT_LT(s.out.At(0, c), 4.0f);
        if (c > 0) {
            EXPECT_GE(s.out.At(0, c), s.out.At(0, c - 1));
        }
        for (uint32_t r = 1; r < 8; ++r) EXPECT_NEAR(s.out.At(r, c), s.out.At(0, c), 1e-5f);
    }
}

TEST_F(DepthInpainterTest, ArgumentCodes) {
    Step s(4, 4);
    std::unique_ptr<RGBInpainter> empty;
    // Code 1 covers both ways of lacking a network: a holder that is empty and a null pointer to a
    // holder.
    EXPECT_EQ(DepthInpainter(&empty).Process(s.depth, s.mask, s.out, 3), 1u);
    EXPECT_EQ(DepthInpainter(nullptr).Process(s.depth, s.mask, s.out, 3), 1u);

    DepthInpainter inpainter(&holder_);
    // The windows must agree on every edge. One edge is moved at a time and put back afterwards,
    // so each call fails for a single reason.
    s.mask.left = 8;
    EXPECT_EQ(inpainter.Process(s.depth, s.mask, s.out, 3), 2u);
    s.mask.left = 7;
    s.out.bottom = 8;
    EXPECT_EQ(inpainter.Process(s.depth, s.mask, s.out, 3), 2u);
    s.out.bottom = 9;
    PartialMatrix<float> noData;
    // The edges match the 4 x 4 step window, so only the absent buffer is left to cause code 4.
    noData.top = 5, noData.left = 7, noData.bottom = 9, noData.right = 11;
    EXPECT_EQ(inpainter.Process(s.depth, s.mask, noData, 3), 4u);

    Matrix<float> nothing;
    EXPECT_EQ(inpainter.UpdataDepthParam(nothing), 2u);
}

TEST_F(DepthInpainterTest, NetworkFailureIsCode5) {
    Step s(6, 6);
    DepthInpainter inpainter(&holder_);
    ASSERT_EQ(inpainter.UpdataDepthParam(s.whole), 0u);
    // Arguments and depth range are valid by now, which leaves the prediction as the only step
    // that can fail.
    pt::InjectFault("OH_AI_ModelPredict", {0, 0, std::nullopt});
    EXPECT_EQ(inpainter.Process(s.depth, s.mask, s.out, 3), 5u);
}

TEST(DepthEncodingTest, ConstantDepthEncodesToZero) {
    Matrix<float> depth;
    ASSERT_TRUE(depth.Create(3, 5, 1));
    for (uint32_t i = 0; i < depth.count; ++i) depth.data[i] = 2.5f;
    DepthInpainter inpainter(nullptr);
    ASSERT_EQ(inpainter.UpdataDepthParam(depth), 0u);
    // Here ln(max) - ln(min) is 0 and cannot be inverted, so the scale falls back to 1 and the
    // offset alone moves 2.5 to 0.
    EXPECT_EQ(inpainter.Scale(), 1.0f);
    EXPECT_FLOAT_EQ(inpainter.Offset(), -std::log(2.5f));
    EXPECT_NEAR(inpainter.Encode(2.5f), 0.0f, 1e-7f);
}

TEST(DepthEncodingTest, TheFirstValueStartsBothMaximumAndMinimum) {
    // A falling scan: every later value is a new minimum, never a new maximum.
    Matrix<float> depth;
    ASSERT_TRUE(depth.Create(1, 4, 1));
    const float values[] = {8.0f, 4.0f, 2.0f, 1.0f};
    for (uint32_t i = 0; i < 4; ++i) depth.data[i] = values[i];
    DepthInpainter inpainter(nullptr);
    ASSERT_EQ(inpainter.UpdataDepthParam(depth), 0u);
    EXPECT_NEAR(inpainter.Encode(1.0f), 0.0f, 1e-6f);
    // The range 1 to 8 gives scale 1 / ln 8. This holds only if the first value, 8, was taken as
    // the maximum, since nothing later exceeds it.
    EXPECT_NEAR(inpainter.Encode(8.0f), 1.0f, 1e-6f);
}

TEST(MeanFilterTest, ClampedBordersAndRunningSums) {
    PartialMatrix<float> spot;
    MakeWindow(spot, 0, 0, 3, 3);
    // The expected means need the other eight cells to be zero, as Create leaves them.
    spot.At(1, 1) = 9.0f;
    ASSERT_EQ(MeanFilter(spot, 3), 0u);
    // With clamped borders each 3 x 3 window, even at a corner, holds the centre exactly once: 9 /
    // 9 = 1.
    for (uint32_t i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(spot.data[i], 1.0f);

    PartialMatrix<float> row;
    MakeWindow(row, 2, 3, 3, 6);
    row.At(0, 1) = 3.0f, row.At(0, 2) = 6.0f;
    ASSERT_EQ(MeanFilter(row, 3), 0u);
    // The row is 0, 3, 6 and its ends repeat: (0 + 0 + 3) / 3 = 1, then 3, then (3 + 6 + 6) / 3 =
    // 5. Clamping also repeats the single row vertically, which leaves the mean alone.
    EXPECT_FLOAT_EQ(row.At(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(row.At(0, 1), 3.0f);
    EXPECT_FLOAT_EQ(row.At(0, 2), 5.0f);

    PartialMatrix<float> empty;
    EXPECT_EQ(MeanFilter(empty, 3), 4u);
}

TEST(IntrinsicsTest, WholeSourceBoxAndTheFailureLine) {
    pt::Reset();
    // The field of view is a global shared by the whole process, so the test sets it itself. Half
    // of this angle has a tangent of 0.5, which makes the focal length 64 pixels for a 64-pixel
    // side.
    g_cameraFovDegrees.store(53.130104f);
    IntrinsicsCreator creator{64, 64, 64, 64};
    IntrinsicsInv inv;
    BoxRect whole{0, 0, 64, 64};
    ASSERT_TRUE(creator.GenIntrinsicsInv(whole, inv));
    // Pixel 0 lies 31.5 pixels before the centre: -31.5 / 64 = -0.4921875. Pixel 63 lies as far on
    // the other side, so the products below are 4.01 * 0.4921875 = 1.973672.
    EXPECT_NEAR(inv.d, -0.4921876f, 1e-6f);
    EXPECT_NEAR(inv.b, -0.4921876f, 1e-6f);
    EXPECT_NEAR(4.01f * (63 * inv.c + inv.d), 1.973672f, 1e-5f);
    EXPECT_NEAR(4.01f * (63 * inv.a + inv.b), 1.973672f, 1e-5f);

    // The fields run top, left, bottom, right: 65 is reported as maxY and is one row past the
    // 64-row source.
    BoxRect beyond{0, 0, 65, 64};
    EXPECT_FALSE(creator.GenIntrinsicsInv(beyond, inv));
    EXPECT_TRUE(dollyrig_test::Logged(
        "Dollyrig", "ReprojectClone GenIntrinsicsInv failure, minX:0, maxX:64, minY:0, maxY:65, w:64, h:64"));
    pt::Reset();
}

}  // namespace
