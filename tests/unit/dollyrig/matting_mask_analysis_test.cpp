// Hole filling of subject masks and the soft-rim reject score.
#include "dollyrig/core/matting/matting_mask_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using namespace OHOS::Media::Camera;

// Uses EXPECT because GoogleTest's ASSERT macros need a function that returns void.
Mat<unsigned char> Mask(int rows, int cols, unsigned char value) {
    Mat<unsigned char> mask;
    EXPECT_EQ(mask.Create(rows, cols, 1, FORMAT_GRAY), 0);
    std::memset(mask.data, value, mask.ValueCount());
    return mask;
}

// Nothing is clipped, so the caller must keep the rectangle inside the mask. Row offsets assume
// one byte per pixel.
void Paint(Mat<unsigned char> &mask, int top, int left, int rows, int cols, unsigned char value) {
    for (int r = top; r < top + rows; ++r) {
        std::memset(mask.data + static_cast<size_t>(r) * mask.cols + left, value, static_cast<size_t>(cols));
    }
}

unsigned char At(const Mat<unsigned char> &mask, int r, int c) {
    return mask.data[static_cast<size_t>(r) * mask.cols + c];
}

// The view borrows the mask's buffer, so the mask has to outlive it.
RawMatHW<unsigned char> View(Mat<unsigned char> &mask) {
    return {mask.data, static_cast<uint32_t>(mask.rows), static_cast<uint32_t>(mask.cols)};
}

class MattingMaskTest : public ::testing::Test {
protected:
    // The reset runs before and after each test, so that a test neither inherits platform state
    // nor hands any on.
    void SetUp() override { pt::Reset(); }
    void TearDown() override { pt::Reset(); }
};

// 20 x 25 is 500 pixels, the smallest hole that must stay; painting one corner back leaves 499,
// which is filled.
TEST_F(MattingMaskTest, HolesUpTo499PixelsInsideTheSubjectAreFilled) {
    struct Case {
        const char *name;
        int holeRows;
        int holeCols;
        bool trimCorner;  // one hole pixel back to subject: 499 instead of 500
        bool filled;
    };
    const Case cases[] = {{"499", 20, 25, true, true}, {"500", 20, 25, false, false}, {"1", 1, 1, false, true}};
    for (const Case &c : cases) {
        Mat<unsigned char> src = Mask(100, 100, 255);
        Paint(src, 10, 10, c.holeRows, c.holeCols, 0);
        if (c.trimCorner) {
            Paint(src, 10, 10, 1, 1, 255);
        }
        // The 7 is neither subject nor hole, so a pixel that the call does not write stands out.
        Mat<unsigned char> dst = Mask(100, 100, 7);
        ASSERT_TRUE(FillMattingHoles(src, dst, 30)) << c.name;
        // Looks at the corner opposite the trimmed one, which is a hole pixel in all three cases.
        EXPECT_EQ(At(dst, 10 + c.holeRows - 1, 10 + c.holeCols - 1), c.filled ? 255 : 0) << c.name;
        EXPECT_EQ(At(dst, 50, 50), 255) << c.name;
    }
}

// Filled pixels become 255, not the 200 around them, while subject bytes such as 31 and 200 are
// copied unchanged. The two 3 x 3 regions are far below the size limit and stay only because they
// touch the border.
TEST_F(MattingMaskTest, ThresholdBytesCountAsHoleAndBorderRegionsStay) {
    Mat<unsigned char> src = Mask(40, 40, 200);
    Paint(src, 5, 5, 2, 2, 30);    // at the threshold: a hole
    Paint(src, 20, 20, 2, 2, 31);  // above it: subject
    Paint(src, 0, 30, 3, 3, 0);    // touches the top edge
    Paint(src, 37, 0, 3, 3, 0);    // touches the bottom-left corner
    Mat<unsigned char> dst = Mask(40, 40, 0);
    ASSERT_TRUE(FillMattingHoles(src, dst, 30));
    EXPECT_EQ(At(dst, 6, 6), 255);
    EXPECT_EQ(At(dst, 21, 21), 31);
    EXPECT_EQ(At(dst, 2, 32), 0);
    EXPECT_EQ(At(dst, 38, 1), 0);
    EXPECT_EQ(At(dst, 10, 10), 200);
}

TEST_F(MattingMaskTest, HoleFillingRefusesMismatchedAndEmptyMasks) {
    Mat<unsigned char> src = Mask(10, 10, 0);
    Mat<unsigned char> other = Mask(10, 11, 0);
    EXPECT_FALSE(FillMattingHoles(src, other, 30));
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "Error: src and dst matting mask sizes not match."));
    Mat<unsigned char> empty;
    Mat<unsigned char> emptyDst;
    // Two empty masks agree in size and so pass the first check; the refusal comes later, when a
    // status mask of size 0 cannot be created.
    EXPECT_FALSE(FillMattingHoles(empty, emptyDst, 30));
    EXPECT_TRUE(dollyrig_test::Logged("Dollyrig", "mat input error"));
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "Error: failed to create statusMask."));
}

// A subject (255) of rows x cols at (400, 400) of a 1024 x 1024 mask framed by a soft rim (64).
Mat<unsigned char> RimMask(int rows, int cols, int rim) {
    // The larger soft rectangle is painted first and the subject over it, which leaves a rim of
    // the given width; a rim of 0 gives a hard edge.
    Mat<unsigned char> mask = Mask(1024, 1024, 0);
    Paint(mask, 400 - rim, 400 - rim, rows + 2 * rim, cols + 2 * rim, 64);
    Paint(mask, 400, 400, rows, cols, 255);
    return mask;
}

// The verdict at the score itself and just above it pins the score exactly.
void ExpectScore(Mat<unsigned char> &mask, float score, const std::string &name) {
    // A mask is rejected when its score is at least the threshold. The expected scores are whole
    // numbers over 1024, which a float holds exactly, so the next float up must already turn the
    // verdict.
    bool reject = false;
    ASSERT_TRUE(RejectByMatting(View(mask), score, reject)) << name;
    EXPECT_TRUE(reject) << name << " at " << score;
    ASSERT_TRUE(RejectByMatting(View(mask), std::nextafter(score, std::numeric_limits<float>::infinity()), reject))
        << name;
    EXPECT_FALSE(reject) << name << " above " << score;
}

// Ring k around a 200 x 200 subject has 4 x (200 + 2k) - 4 pixels. Ring 4 has 828 and counts once,
// ring 5 has 836 and counts twice: 828 + 2 x 836 = 2500. The total is divided by 1024.
TEST_F(MattingMaskTest, RejectScoreCountsTheRingsBeyondTheThird) {
    struct Case {
        const char *name;
        int rows;
        int cols;
        int rim;
        float score;
        bool rejectedAtLimit;  // at 0.377
    };
    // 0.377 x 1024 is about 386.05, so the last two cases lie on either side of the limit: 386
    // passes and 388 is rejected.
    const Case cases[] = {
        {"hard edge", 200, 200, 0, 0.0f, false},
        {"rim 3", 200, 200, 3, 0.0f, false},
        {"rim 4", 200, 200, 4, 828.0f / 1024.0f, true},
        {"rim 5", 200, 200, 5, 2500.0f / 1024.0f, true},
        {"89 x 90 rim 4", 89, 90, 4, 386.0f / 1024.0f, false},
        {"90 x 90 rim 4", 90, 90, 4, 388.0f / 1024.0f, true},
    };
    for (const Case &c : cases) {
        Mat<unsigned char> mask = RimMask(c.rows, c.cols, c.rim);
        ExpectScore(mask, c.score, c.name);
        // Starts as the opposite of the expected verdict, so a call that leaves it unset fails the
        // check.
        bool reject = !c.rejectedAtLimit;
        ASSERT_TRUE(RejectByMatting(View(mask), 0.377f, reject));
        EXPECT_EQ(reject, c.rejectedAtLimit) << c.name;
    }
    Mat<unsigned char> mask = RimMask(200, 200, 4);
    bool reject = true;
    // The score is 828 / 1024 = 0.80859375, just under this threshold; the log shows it rounded to
    // six decimals.
    ASSERT_TRUE(RejectByMatting(View(mask), 0.8086f, reject));
    EXPECT_FALSE(reject);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "RejectByMatting score: 0.808594"));
}

// A mask with nothing in it is kept, while one with soft pixels but no subject is rejected.
TEST_F(MattingMaskTest, MasksWithoutSubjectOrSeeds) {
    bool reject = true;
    Mat<unsigned char> empty = Mask(1024, 1024, 0);
    ASSERT_TRUE(RejectByMatting(View(empty), 0.377f, reject));
    EXPECT_FALSE(reject);

    Mat<unsigned char> softOnly = Mask(1024, 1024, 0);
    Paint(softOnly, 100, 100, 50, 50, 127);
    reject = false;
    ASSERT_TRUE(RejectByMatting(View(softOnly), 0.377f, reject));
    EXPECT_TRUE(reject);

    // The image's edges are no background: a mask that is subject everywhere has no seed.
    Mat<unsigned char> full = Mask(1024, 1024, 255);
    reject = false;
    ASSERT_TRUE(RejectByMatting(View(full), 0.377f, reject));
    EXPECT_TRUE(reject);
    Paint(full, 0, 500, 1, 1, 0);  // one background byte in row 0 makes its neighbours seeds
    ASSERT_TRUE(RejectByMatting(View(full), 0.0f, reject));
    EXPECT_TRUE(reject);
    // With a seed present the score is exactly 0, so it is rejected at a threshold of 0 and kept
    // at the smallest normal float above it.
    ASSERT_TRUE(RejectByMatting(View(full), std::numeric_limits<float>::min(), reject));
    EXPECT_FALSE(reject);
}

// One side of 1024 is enough: 1024 x 1000 is measured and 1000 x 1000 refused. A negative
// threshold and a null buffer are refused as well.
TEST_F(MattingMaskTest, RejectNeedsASideOf1024AndAUsableThreshold) {
    Mat<unsigned char> tall = RimMask(200, 200, 4);
    Mat<unsigned char> measured = Mask(1024, 1000, 0);
    Paint(measured, 400, 400, 100, 100, 255);
    Mat<unsigned char> refused = Mask(1000, 1000, 0);
    Paint(refused, 400, 400, 100, 100, 255);
    bool reject = true;
    EXPECT_TRUE(RejectByMatting(View(measured), 0.377f, reject));
    EXPECT_FALSE(reject);
    reject = true;
    EXPECT_FALSE(RejectByMatting(View(refused), 0.377f, reject));
    EXPECT_FALSE(RejectByMatting(View(tall), -0.1f, reject));
    EXPECT_FALSE(RejectByMatting(RawMatHW<unsigned char>{nullptr, 1024, 1024}, 0.377f, reject));
    EXPECT_TRUE(reject);  // untouched by the refusals
}

TEST_F(MattingMaskTest, ScoreFailsWithoutItsSoftMap) {
    // Built before the fault is set, so that the fault cannot hit the mask's own allocation.
    Mat<unsigned char> mask = RimMask(200, 200, 4);
    pt::InjectFault(kAllocFaultPoint, pt::FaultSpec{});
    bool reject = false;
    EXPECT_FALSE(RejectByMatting(View(mask), 0.377f, reject));
    EXPECT_FALSE(reject);
    // Cleared before the second part, so that the refusal there comes from the empty view and not
    // from a failed allocation.
    pt::ClearFaults();
    RawMatHW<unsigned char> none{mask.data, 0, 0};
    BoxRect box{0, 0, 10, 10};
    std::vector<Point2D<unsigned short>> seeds{{1, 1}};
    // A score is not expected below 0, so -1 shows whether the refused call wrote to it.
    float score = -1;
    EXPECT_FALSE(GetMattingRejectScore(none, box, seeds, score));
    EXPECT_EQ(score, -1);
}

}  // namespace
