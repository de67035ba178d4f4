/*
 * Checks the area resize on small images whose results can be worked out by hand, then on random
 * ones against a plain scalar loop. The fixture unloads OpenCV before each test, so the project's
 * own loops do the work. MakeImage builds sources and destinations, the resize fills the
 * destination, and Values copies it out for comparison. Whole-number shrinks copy pixels, other
 * shrinks weigh them by covered area, and enlarging interpolates; byte results are cut, not
 * rounded. The last tests compare for exact equality, so the order of the float sums in the scalar
 * loop matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

using namespace OHOS::Media::Camera;

template <typename T>
Mat<T> MakeImage(int rows, int cols, int channels, const std::vector<T> &values) {
    // The values are copied in as they come, so there must be no more than rows * cols * channels
    // of them. An empty list copies nothing and serves for destinations, which the resize fills.
    // Three channels are always created as BGR, whatever format was picked above.
    Mat<T> image;
    const ImageFormat format = channels == 1 ? FORMAT_GRAY : channels == 4 ? FORMAT_RGBA : FORMAT_YUV420;
    EXPECT_EQ(image.Create(rows, cols, channels, channels == 3 ? FORMAT_BGR : format), 0);
    std::copy(values.begin(), values.end(), image.data);
    return image;
}

template <typename T>
std::vector<T> Values(const Mat<T> &image) {
    // Reads the pixels as one block with no padding between rows. The cast comes first so that the
    // product is computed in size_t.
    return std::vector<T>(image.data, image.data + size_t(image.rows) * image.cols * image.channels);
}

// A 3 x 3 ramp that rises by 60 per column and 30 per row, so interpolated values are easy to work
// out.
const std::vector<unsigned char> kRamp = {0, 60, 120, 30, 90, 150, 60, 120, 180};

class ResizeAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        COLOR_CONVERT::unloadOpencvFunc();
        platform::testing::Reset();
    }
};

TEST_F(ResizeAreaTest, IntegralShrinkCopiesSourcePixels) {
    std::vector<unsigned char> values(16);
    for (int i = 0; i < 16; ++i) values[i] = static_cast<unsigned char>(10 * i);
    const Mat<unsigned char> src = MakeImage<unsigned char>(4, 4, 1, values);
    Mat<unsigned char> dst = MakeImage<unsigned char>(2, 2, 1, {});
    ASSERT_EQ(ResizeArea(src, dst), 0);
    // The results are the top left pixels of the 2 x 2 blocks, at indices 0, 2, 8 and 10. An
    // average would give 25 for the first block, (0 + 10 + 40 + 50) / 4.
    EXPECT_EQ(Values(dst), (std::vector<unsigned char>{0, 20, 80, 100}));
}

TEST_F(ResizeAreaTest, ThreeToTwoWeighsTwoThirdsAndOneThird) {
    const std::vector<float> values = {1, 10, 100, 1000, 10000, 100000, 1e6f, 1e7f, 1e8f};
    const Mat<float> src = MakeImage<float>(3, 3, 1, values);
    Mat<float> dst = MakeImage<float>(2, 2, 1, {});
    ASSERT_EQ(ResizeArea(src, dst), 0);
    // Each destination pixel spans 1.5 source pixels: one whole, 1 / 1.5 = 2/3, and half of the
    // middle one, 0.5 / 1.5 = 1/3. The powers of ten make a swapped source pixel show up clearly.
    const double a = 2.0 / 3, b = 1.0 / 3;
    auto at = [&](int r, int c) { return double(values[r * 3 + c]); };
    const double expected[4] = {
        a * a * at(0, 0) + a * b * (at(0, 1) + at(1, 0)) + b * b * at(1, 1),
        a * b * at(0, 1) + a * a * at(0, 2) + b * b * at(1, 1) + a * b * at(1, 2),
        a * b * at(1, 0) + b * b * at(1, 1) + a * a * at(2, 0) + a * b * at(2, 1),
        b * b * at(1, 1) + a * b * (at(1, 2) + at(2, 1)) + a * a * at(2, 2),
    };
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(dst.data[i], expected[i], std::abs(expected[i]) * 1e-5) << i;

    const Mat<unsigned char> ramp = MakeImage<unsigned char>(3, 3, 1, kRamp);
    Mat<unsigned char> small = MakeImage<unsigned char>(2, 2, 1, {});
    ASSERT_EQ(ResizeArea(ramp, small), 0);
    // The first value is 4/9 * 0 + 2/9 * (60 + 30) + 1/9 * 90 = 30.
    EXPECT_EQ(Values(small), (std::vector<unsigned char>{30, 110, 70, 150}));
}

TEST_F(ResizeAreaTest, ByteAveragesTruncate) {
    std::vector<unsigned char> row(301, 255);
    row[0] = 254;  // the first destination pixel averages 255 - 1 / 150.5 = 254.99
    const Mat<unsigned char> src = MakeImage<unsigned char>(1, 301, 1, row);
    Mat<unsigned char> dst = MakeImage<unsigned char>(1, 2, 1, {});
    ASSERT_EQ(ResizeArea(src, dst), 0);
    EXPECT_EQ(dst.data[0], 254);
}

TEST_F(ResizeAreaTest, EnlargingTruncatesBilinearSamples) {
    const Mat<unsigned char> src = MakeImage<unsigned char>(3, 3, 1, kRamp);
    Mat<unsigned char> dst = MakeImage<unsigned char>(5, 5, 1, {});
    ASSERT_EQ(ResizeArea(src, dst), 0);
    const std::vector<unsigned char> out = Values(dst);
    // The fourth value lies two thirds of the way from 60 to 120. That is 100 on paper, but it
    // lands just below in floating point and is cut to 99; 169 in the last column comes about the
    // same way from 170.
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 5),
              (std::vector<unsigned char>{0, 20, 60, 99, 120}));
    std::vector<unsigned char> lastColumn;
    for (int r = 0; r < 5; ++r) lastColumn.push_back(out[r * 5 + 4]);
    EXPECT_EQ(lastColumn, (std::vector<unsigned char>{120, 130, 150, 169, 180}));
}

TEST_F(ResizeAreaTest, SingleRowAndColumnSourcesEnlargeInside) {
    const Mat<unsigned char> row = MakeImage<unsigned char>(1, 3, 1, {10, 20, 30});
    Mat<unsigned char> tall = MakeImage<unsigned char>(4, 6, 1, {});
    ASSERT_EQ(ResizeArea(row, tall), 0);
    // With a single source row there is nothing to blend downwards, so the lower rows must repeat
    // the first.
    for (int r = 1; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) EXPECT_EQ(tall.data[r * 6 + c], tall.data[c]) << r << "," << c;
    }
    EXPECT_EQ(tall.data[0], 10);
    EXPECT_EQ(tall.data[5], 30);

    const Mat<float> column = MakeImage<float>(3, 1, 1, {1, 2, 3});
    Mat<float> wide = MakeImage<float>(5, 2, 1, {});
    ASSERT_EQ(ResizeArea(column, wide), 0);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(wide.data[r * 2], wide.data[r * 2 + 1]) << r;
    EXPECT_EQ(wide.data[0], 1);
    EXPECT_EQ(wide.data[8], 3);
}

TEST_F(ResizeAreaTest, TwoChannelShrinkGivesZerosAndOneLinePerVerticalEntry) {
    // Two channels fit only the YUV format, whose own buffers hold 3 / 2 values a pixel: wrap full ones.
    std::vector<unsigned char> values(18, 200);
    // The 7s show that the zeros were written by the resize and were not there before. Both
    // vectors must outlive the Mats that wrap them.
    std::vector<unsigned char> out(8, 7);
    Mat<unsigned char> src;
    ASSERT_EQ(src.Create(3, 3, 2, FORMAT_YUV420, values.data()), 0);
    Mat<unsigned char> dst;
    ASSERT_EQ(dst.Create(2, 2, 2, FORMAT_YUV420, out.data()), 0);
    platform::testing::ClearLogs();
    ASSERT_EQ(ResizeArea(src, dst), 0);
    EXPECT_EQ(out, std::vector<unsigned char>(8, 0));
    // Shrinking 3 rows to 2 takes two source rows for each destination row, so 2 * 2 = 4 entries
    // and as many lines.
    EXPECT_EQ(dollyrig_test::LinesWith("Dollyrig", "Channel number is not support, channel is 2").size(), 4u);
}

TEST_F(ResizeAreaTest, ChannelMismatchFailsBeforeAnyWrite) {
    const Mat<unsigned char> src = MakeImage<unsigned char>(3, 3, 1, kRamp);
    Mat<unsigned char> dst = MakeImage<unsigned char>(2, 2, 3, std::vector<unsigned char>(12, 7));
    EXPECT_EQ(ResizeArea(src, dst), -1);
    EXPECT_EQ(Values(dst), std::vector<unsigned char>(12, 7));
    Mat<unsigned char> big = MakeImage<unsigned char>(5, 5, 3, std::vector<unsigned char>(75, 7));
    // The scale is source over destination, 3 / 5 = 0.6. Calling the enlarging function directly
    // shows that it checks the channels itself.
    EXPECT_EQ(ResizeAreaZoomIn(src, big, 0.6, 0.6), -1);
    EXPECT_EQ(Values(big), std::vector<unsigned char>(75, 7));
    EXPECT_TRUE(
        dollyrig_test::Logged("Dollyrig", "Source image channel number height must be equal to dst image channel!"));
}

TEST_F(ResizeAreaTest, SameSizeCopiesAlsoForAliasedViews) {
    std::vector<unsigned char> pixels(kRamp);
    RawMatHW<unsigned char> view{pixels.data(), 3, 3};
    RawMatHW<unsigned char> same{pixels.data(), 3, 3};
    // Both views share one buffer, so the copy onto itself must leave the pixels as they were.
    EXPECT_TRUE(ResizeHW(view, same));
    EXPECT_EQ(pixels, kRamp);
    std::vector<unsigned char> out(9, 0);
    RawMatHW<unsigned char> target{out.data(), 3, 3};
    EXPECT_TRUE(ResizeHW(view, target));
    EXPECT_EQ(out, kRamp);
}

TEST_F(ResizeAreaTest, ViewsRefuseEmptyOrNonThreeChannelInput) {
    std::vector<float> pixels(27, 1);
    std::vector<float> out(12, 0);
    RawMatHWC<float> src{pixels.data(), 3, 3, 3};
    RawMatHWC<float> dst{out.data(), 2, 2, 3};
    RawMatHWC<float> empty{nullptr, 3, 3, 3};
    RawMatHWC<float> oneChannel{out.data(), 2, 2, 1};
    RawMatHWC<float> zero{out.data(), 0, 2, 3};
    EXPECT_FALSE(ResizeHWC3(empty, dst));
    EXPECT_FALSE(ResizeHWC3(src, oneChannel));
    EXPECT_FALSE(ResizeHWC3(src, zero));
    // The refused calls come first; this one then overwrites the zeros in out. A constant image
    // stays constant because the weights of each pixel add up to 1.
    EXPECT_TRUE(ResizeHWC3(src, dst));
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "CvLibResize failed, use Mat area resize"));
    for (float v : out) EXPECT_FLOAT_EQ(v, 1.0f);
}

// The general shrink written straight from its formulas, one value at a time.
template <typename T>
std::vector<T> ScalarAreaShrink(const Mat<T> &src, int dstRows, int dstCols) {
    // One source index s adds to destination index d with weight w. The same table serves columns
    // and rows.
    struct Entry {
        int s, d;
        float w;
    };
    // Lists the source pixels under each destination cell, in order of d. For 3 to 2, cell 0 spans
    // 0 to 1.5 and gives source 0 at 2/3 and source 1 at 1/3; cell 1 gives source 1 at 1/3 and
    // source 2 at 2/3.
    auto table = [](int n, int dsize, double scale) {
        std::vector<Entry> entries;
        for (int d = 0; d < dsize; ++d) {
            const double f1 = d * scale, f2 = f1 + scale, cell = std::min(scale, n - f1);
            int s1 = int(std::ceil(f1));
            // The cap at n - 1 keeps the last cell inside the image; its last pixel is then added
            // by the final branch as a partial one.
            const int s2 = std::min(int(std::floor(f2)), n - 1);
            s1 = std::min(s1, s2);
            // Overlaps of at most 0.001 are dropped, so rounding in d * scale adds no stray
            // neighbour.
            if (s1 - f1 > 1e-3) entries.push_back({s1 - 1, d, float((s1 - f1) / cell)});
            for (int i = s1; i < s2; ++i) entries.push_back({i, d, float(1.0 / cell)});
            if (f2 - s2 > 1e-3) entries.push_back({s2, d, float(std::min(std::min(f2 - s2, 1.0), cell) / cell)});
        }
        return entries;
    };
    const int cn = src.channels;
    const auto xs = table(src.cols, dstCols, double(src.cols) / dstCols);
    const auto ys = table(src.rows, dstRows, double(src.rows) / dstRows);
    std::vector<T> out(size_t(dstRows) * dstCols * cn);
    std::vector<float> sum(size_t(dstCols) * cn, 0), buf(size_t(dstCols) * cn);
    int previous = ys.front().d;
    auto flush = [&](int row) {
        for (size_t i = 0; i < sum.size(); ++i) {
            // Bytes are cut to int and then capped at 255, in case float sums run slightly over;
            // floats pass unchanged.
            out[size_t(row) * sum.size() + i] = std::is_same_v<T, float> ? T(sum[i]) : T(std::min(255, int(sum[i])));
        }
    };
    for (const Entry &y : ys) {
        std::fill(buf.begin(), buf.end(), 0.0f);
        for (const Entry &x : xs) {
            for (int c = 0; c < cn; ++c)
                buf[x.d * cn + c] += float(src.data[(size_t(y.s) * src.cols + x.s) * cn + c]) * x.w;
        }
        // A new destination row means that the previous one is complete. Its sum is written out
        // and then assigned afresh, so it needs no clearing.
        if (y.d != previous) {
            flush(previous);
            for (size_t i = 0; i < sum.size(); ++i) sum[i] = y.w * buf[i];
            previous = y.d;
        } else {
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += y.w * buf[i];
        }
    }
    // No later entry triggers the write of the last row, so it is done here.
    flush(previous);
    return out;
}

template <typename T>
void CompareWithScalarLoop(std::mt19937 &random) {
    std::uniform_int_distribution<int> side(2, 70);
    std::uniform_int_distribution<int> pick(0, 2);
    std::uniform_real_distribution<float> value(0, 255);
    for (int round = 0; round < 40; ++round) {
        const int channels = std::vector<int>{1, 3, 4}[pick(random)];
        const int rows = side(random), cols = side(random);
        // The lower bound of 1 matters for small sides: 2 columns with a pick of 0 would give 2 /
        // 2 + 0 - 1 = 0. Neither side comes out larger than its source, so these rounds never
        // enlarge.
        const int dstRows = std::max(1, rows * 2 / 3 - pick(random)),
                  dstCols = std::max(1, cols / 2 + pick(random) - 1);
        std::vector<T> values(size_t(rows) * cols * channels);
        for (T &v : values) v = T(value(random));
        const Mat<T> src = MakeImage<T>(rows, cols, channels, values);
        Mat<T> dst = MakeImage<T>(dstRows, dstCols, channels, {});
        // The scales go in with columns first. Whole-number ratios are expected to average here,
        // unlike in ResizeArea, because the scalar loop has no copying case.
        ASSERT_EQ(ResizeAreaZoomOut(src, dst, false, double(cols) / dstCols, double(rows) / dstRows), 0);
        EXPECT_EQ(Values(dst), ScalarAreaShrink(src, dstRows, dstCols))
            << rows << "x" << cols << "x" << channels << " -> " << dstRows << "x" << dstCols;
    }
}

TEST_F(ResizeAreaTest, BlockLoopsEqualTheScalarFormulas) {
    // The fixed seed makes a failing round repeatable. The float run carries on with the same
    // generator, so it draws its own sizes.
    std::mt19937 random(1234);
    CompareWithScalarLoop<unsigned char>(random);
    CompareWithScalarLoop<float>(random);
}

}  // namespace
