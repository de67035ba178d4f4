// The depth clean-up filter before meshing: median replacement around holes and depth breaks, the
// median index in single precision, border padding and its refusals, and the argument codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "dollyrig/core/mesh/sparse_bilateral_filter.h"

namespace {

using OHOS::Media::Camera::BoxRect;
using OHOS::Media::Camera::EdgePadC1;
using OHOS::Media::Camera::GetAccumulateHalfIdx;
using OHOS::Media::Camera::Matrix;
using OHOS::Media::Camera::RawMatHW;
using OHOS::Media::Camera::SparseBilateralFilter;

// 10 + column, with a zero-depth hole at (4, 4).
std::vector<float> RampWithHole() {
    std::vector<float> depth(81);
    for (uint32_t r = 0; r < 9; ++r) {
        for (uint32_t c = 0; c < 9; ++c) depth[r * 9 + c] = 10.0f + static_cast<float>(c);
    }
    // The hole also invalidates its four direct neighbours, because their disparity differs from
    // its own by far more than 0.12. Between ordinary columns the largest difference is 1/10 -
    // 1/11 = 0.009, so the rest of the ramp stays valid.
    depth[4 * 9 + 4] = 0.0f;
    return depth;
}

TEST(SparseBilateralFilterTest, ConstantMapPassesUnchanged) {
    std::vector<float> depth(12 * 10, 2.5f);
    RawMatHW<float> view{depth.data(), 12, 10};
    SparseBilateralFilter filter(0.12f, {7, 7, 5, 5, 5});
    ASSERT_EQ(filter.Process(&view), 0u);
    // Exact comparison holds because a median picks an existing sample and does no arithmetic on
    // it.
    for (float v : depth) EXPECT_EQ(v, 2.5f);
}

TEST(SparseBilateralFilterTest, HoleTakesTheMedianAndTheOuterRingItsInnerNeighbour) {
    std::vector<float> depth = RampWithHole();
    RawMatHW<float> view{depth.data(), 9, 9};
    SparseBilateralFilter filter(0.12f, {3});
    ASSERT_EQ(filter.Process(&view), 0u);
    // At the hole only the four diagonal cells are valid: 13, 13, 15, 15, and index 2 of 4 picks
    // 15. One column to the left, the valid cells are 12, 12, 12, 13, 13, which gives 12. The
    // first and last columns repeat the values next to them, 11 and 17.
    const std::vector<float> hole = {11, 11, 12, 12, 15, 16, 16, 17, 17};
    const std::vector<float> beside = {11, 11, 12, 13, 14, 16, 16, 17, 17};
    const std::vector<float> other = {11, 11, 12, 13, 14, 15, 16, 17, 17};
    for (uint32_t r = 0; r < 9; ++r) {
        const std::vector<float> &want = r == 4 ? hole : (r == 3 || r == 5 ? beside : other);
        for (uint32_t c = 0; c < 9; ++c) EXPECT_EQ(depth[r * 9 + c], want[c]) << "row " << r << " col " << c;
    }
}

// Away from the outer ring, one pass is the median of the valid window depths, valid meaning non-zero
// and without a disparity jump to a 4-neighbour; checked on random holes and steps for every window.
TEST(SparseBilateralFilterTest, InteriorPixelsTakeTheMedianOfTheirValidWindow) {
    constexpr uint32_t kRows = 23, kCols = 31;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> pick(0, 19);
    std::vector<float> source(kRows * kCols);
    for (uint32_t r = 0; r < kRows; ++r) {
        for (uint32_t c = 0; c < kCols; ++c) {
            const int p = pick(random);
            // One pixel in twenty on average is a hole; the others are 2.01 to 2.19 up to column
            // 15 and 4.01 to 4.19 beyond it. Across the step the disparities differ by at least
            // 1/2.19 - 1/4.01 = 0.207, above the 0.12 limit, while within a side they differ by at
            // most 0.041.
            source[r * kCols + c] = p == 0 ? 0.0f : (c > 15 ? 4.0f : 2.0f) + 0.01f * static_cast<float>(p);
        }
    }
    // The lower bound avoids dividing by zero and gives a hole a disparity of about 100000, so
    // every pixel beside a hole counts as a jump.
    const auto disparity = [&](uint32_t r, uint32_t c) { return 1.0f / std::max(source[r * kCols + c], 0.00001f); };
    std::vector<bool> valid(kRows * kCols);
    for (uint32_t r = 0; r < kRows; ++r) {
        for (uint32_t c = 0; c < kCols; ++c) {
            bool ok = source[r * kCols + c] != 0.0f;
            const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
            for (int k = 0; k < 4; ++k) {
                const int rr = static_cast<int>(r) + dr[k], cc = static_cast<int>(c) + dc[k];
                // Neighbours outside the image are skipped, so a border pixel is not invalid
                // merely for lying on the border. The signed copies let -1 be tested.
                if (rr >= 0 && cc >= 0 && rr < static_cast<int>(kRows) && cc < static_cast<int>(kCols) &&
                    std::fabs(disparity(r, c) - disparity(rr, cc)) > 0.12f) {
                    ok = false;
                }
            }
            valid[r * kCols + c] = ok;
        }
    }
    for (unsigned char size : {3, 5, 7}) {
        std::vector<float> depth = source;
        RawMatHW<float> view{depth.data(), kRows, kCols};
        ASSERT_EQ(SparseBilateralFilter(0.12f, {size}).Process(&view), 0u);
        const uint32_t radius = size / 2;
        // The margin of radius + 1 leaves out the outer ring, which follows another rule, and
        // keeps r - radius from wrapping below zero. For size 7 the radius is 3 and rows 4 to 18
        // are checked.
        for (uint32_t r = radius + 1; r + radius + 1 < kRows; ++r) {
            for (uint32_t c = radius + 1; c + radius + 1 < kCols; ++c) {
                std::vector<float> values;
                bool anyInvalid = false;
                for (uint32_t wr = r - radius; wr <= r + radius; ++wr) {
                    for (uint32_t wc = c - radius; wc <= c + radius; ++wc) {
                        if (valid[wr * kCols + wc]) {
                            values.push_back(source[wr * kCols + wc]);
                        } else {
                            anyInvalid = true;
                        }
                    }
                }
                // A pixel keeps its depth when its whole window is valid, so clean areas are not
                // smoothed, and also when nothing in the window is valid, since there is no median
                // to take.
                float want = source[r * kCols + c];
                if (anyInvalid && !values.empty()) {
                    std::sort(values.begin(), values.end());
                    want = values[GetAccumulateHalfIdx(static_cast<uint32_t>(values.size()))];
                }
                // The size is widened to int because a stream would print an unsigned char as a
                // character.
                ASSERT_EQ(depth[r * kCols + c], want) << "size " << int{size} << " at " << r << "," << c;
            }
        }
    }
}

TEST(SparseBilateralFilterTest, ArgumentCodes) {
    std::vector<float> depth = RampWithHole();
    const std::vector<float> before = depth;
    RawMatHW<float> view{depth.data(), 9, 9};
    // With no window sizes there is no pass to run, which counts as success.
    EXPECT_EQ(SparseBilateralFilter(0.12f, {}).Process(&view), 0u);
    EXPECT_EQ(depth, before);

    SparseBilateralFilter filter(0.12f, {3});
    EXPECT_EQ(filter.Process(nullptr), 1u);
    RawMatHW<float> noData{nullptr, 9, 9};
    EXPECT_EQ(filter.Process(&noData), 1u);
    RawMatHW<float> noRows{depth.data(), 0, 9};
    RawMatHW<float> noCols{depth.data(), 9, 0};
    EXPECT_EQ(filter.Process(&noRows), 2u);
    EXPECT_EQ(filter.Process(&noCols), 2u);
    // Two rows are fewer than the window of 3 and get the same code as an empty side.
    RawMatHW<float> thin{depth.data(), 2, 9};
    EXPECT_EQ(filter.Process(&thin), 2u);
    // None of the refused calls may have written to the map.
    EXPECT_EQ(depth, before);
}

TEST(SparseBilateralFilterTest, PaddedSideBeyondSixteenBitsIsRefused) {
    std::vector<float> depth(65534, 1.0f);
    RawMatHW<float> tall{depth.data(), 65534, 1};
    // A window of 5 pads 2 on each side, and 65534 + 4 = 65538 exceeds 65535. The other side is
    // only 1, yet the expected code is 3 and not the 2 given to the thin map.
    EXPECT_EQ(SparseBilateralFilter(0.12f, {5}).Process(&tall), 3u);
    RawMatHW<float> wide{depth.data(), 1, 65534};
    EXPECT_EQ(SparseBilateralFilter(0.12f, {5}).Process(&wide), 3u);
}

TEST(SparseBilateralFilterTest, MedianIndexUsesSinglePrecisionSums) {
    const struct {
        // The index is not simply n / 2: 20 gives 9 and 28 gives 13, one below the half, while 30
        // gives 15. The interior test takes its index from the same function, so only this table
        // would notice a change in the rounding.
        uint32_t n, index;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 2}, {5, 2}, {20, 9}, {28, 13}, {30, 15}, {48, 23}, {49, 24}};
    for (const auto &c : cases) EXPECT_EQ(GetAccumulateHalfIdx(c.n), c.index) << "n " << c.n;
}

Matrix<float> Numbered(uint32_t rows, uint32_t cols) {
    Matrix<float> m;
    EXPECT_TRUE(m.Create(rows, cols, 1));
    // Each cell holds its own linear index, so a copied value tells which cell it came from.
    for (uint32_t i = 0; i < m.count; ++i) m.data[i] = static_cast<float>(i);
    return m;
}

TEST(EdgePadTest, ReplicatesTheBoxBorderOutwards) {
    Matrix<float> m = Numbered(6, 7);
    // Bottom and right are exclusive, and a pad of 2 around this box covers the 6 x 7 matrix
    // exactly. Cell (0, 6), for example, takes box cell (2, 4), which is 2 x 7 + 4 = 18.
    ASSERT_TRUE(EdgePadC1(m, BoxRect{2, 2, 4, 5}, 2));
    // Box rows 2..3, columns 2..4: each padded value copies the nearest box value.
    for (uint32_t r = 0; r < 6; ++r) {
        for (uint32_t c = 0; c < 7; ++c) {
            const uint32_t br = std::min(std::max(r, 2u), 3u);
            const uint32_t bc = std::min(std::max(c, 2u), 4u);
            EXPECT_EQ(m.At(r, c), static_cast<float>(br * 7 + bc)) << r << "," << c;
        }
    }
    Matrix<bool> mask;
    ASSERT_TRUE(mask.Create(5, 5, 1));
    // A single true cell is the whole box, so padding by 2 must spread it over all 25 cells.
    mask.At(2, 2) = true;
    ASSERT_TRUE(EdgePadC1(mask, BoxRect{2, 2, 3, 3}, 2));
    for (uint32_t i = 0; i < mask.count; ++i) EXPECT_TRUE(mask.data[i]);
    EXPECT_TRUE(EdgePadC1(mask, BoxRect{0, 0, 0, 0}, 0));
}

TEST(EdgePadTest, RefusesEveryBoxThatWouldLeaveTheMatrix) {
    // With pad 2 in a 6 x 7 matrix, top and left must be at least 2, bottom at most 4 and right at
    // most 5, and the box must not be empty.
    const BoxRect bad[] = {
        {1, 2, 4, 5},  // top above the pad
        {2, 1, 4, 5},  // left of the pad
        {3, 2, 3, 5},  // no rows
        {2, 3, 4, 3},  // no columns
        {2, 2, 7, 5},  // bottom past the rows
        {2, 2, 4, 8},  // right past the columns
        {2, 2, 5, 5},  // bottom pad past the rows
        {2, 2, 4, 6},  // right pad past the columns
    };
    for (const BoxRect &box : bad) {
        Matrix<float> m = Numbered(6, 7);
        EXPECT_FALSE(EdgePadC1(m, box, 2)) << box.top << " " << box.left << " " << box.bottom << " " << box.right;
        // A refused box leaves every cell as it was, so the checks have to come before the first
        // write.
        for (uint32_t i = 0; i < m.count; ++i) ASSERT_EQ(m.data[i], static_cast<float>(i));
    }
}

}  // namespace
