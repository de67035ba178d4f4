/*
 * Checks the Mat image record: which sizes and formats Create accepts, how many values a buffer
 * holds and who owns it. A Create that succeeds without a caller's buffer gives the record one of
 * its own, which copies duplicate and a later Create replaces. A Create that is handed a buffer
 * only points at it. Refusals are read from the -1 result, the null data pointer and, in two
 * tests, the log. Some checks on freeing and bounds show up only when the tests run under the
 * address and leak sanitizers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "dollyrig/core/image_types.h"
#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

using OHOS::Media::Camera::FORMAT_BGR;
using OHOS::Media::Camera::FORMAT_GRAY;
using OHOS::Media::Camera::FORMAT_YUV420;
using OHOS::Media::Camera::ImageFormat;
using OHOS::Media::Camera::Mat;

class ImageRecordTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

TEST_F(ImageRecordTest, BadSizesAreRefusedWithoutData) {
    struct Case {
        int rows, cols, channels;
    };
    // The product of the last case is about 1.4e19, more than a signed 64-bit integer holds, so
    // the size has to be refused before it is used for an allocation.
    const Case cases[] = {{0, 4, 3}, {4, 0, 3}, {4, 4, 0}, {-1, 4, 3}, {4, -5, 3}, {INT_MAX, INT_MAX, 3}};
    for (const Case &c : cases) {
        Mat<unsigned char> bytes;
        Mat<float> floats;
        EXPECT_EQ(bytes.Create(c.rows, c.cols, c.channels, FORMAT_BGR), -1) << c.rows << "x" << c.cols;
        EXPECT_EQ(floats.Create(c.rows, c.cols, c.channels, FORMAT_BGR), -1) << c.rows << "x" << c.cols;
        EXPECT_EQ(bytes.data, nullptr);
        EXPECT_EQ(floats.data, nullptr);
        EXPECT_FALSE(bytes.ownsData);
    }
    EXPECT_TRUE(dollyrig_test::Logged("Dollyrig", "mat input error"));
}

TEST_F(ImageRecordTest, FormatsRequireTheirChannelCounts) {
    // format -> accepted channel counts among 1, 3, 4
    const std::vector<std::pair<int, std::vector<int>>> table = {
        {0, {3}}, {1, {3}}, {4, {3}}, {2, {4}}, {3, {4}}, {5, {1, 3, 4}}, {6, {1}},
    };
    for (const auto &[format, accepted] : table) {
        for (int channels : {1, 3, 4}) {
            Mat<unsigned char> image;
            // The table decides the expected outcome, so each format is tried with accepted and
            // refused counts alike; only format 5 takes all three.
            const bool ok = std::find(accepted.begin(), accepted.end(), channels) != accepted.end();
            EXPECT_EQ(image.Create(2, 3, channels, static_cast<ImageFormat>(format)), ok ? 0 : -1)
                << "format " << format << " channels " << channels;
            EXPECT_EQ(image.data != nullptr, ok);
        }
    }
    EXPECT_TRUE(dollyrig_test::Logged("Dollyrig", "mat input format and channle not match"));
}

TEST_F(ImageRecordTest, YuvHoldsThreeHalvesOfThePixels) {
    Mat<unsigned char> yuv;
    ASSERT_EQ(yuv.Create(4, 6, 1, FORMAT_YUV420), 0);
    // 4 x 6 is 24 pixels, and 24 x 3 / 2 = 36 values.
    EXPECT_EQ(yuv.ValueCount(), 36u);
    yuv.data[35] = 9;  // the last value is inside the buffer (ASan checks)
    // A copy sized as rows x cols x channels would hold 24 values and lose the one at index 35.
    const Mat<unsigned char> copy = yuv;
    EXPECT_EQ(copy.ValueCount(), 36u);
    EXPECT_EQ(copy.data[35], 9);
}

TEST_F(ImageRecordTest, CopiesAreDeepAndEmptyCopiesStayEmpty) {
    Mat<unsigned char> empty;
    const Mat<unsigned char> emptyCopy = empty;
    EXPECT_EQ(emptyCopy.data, nullptr);
    EXPECT_EQ(emptyCopy.rows, 0);
    EXPECT_EQ(emptyCopy.channels, 0);

    Mat<unsigned char> image;
    ASSERT_EQ(image.Create(2, 2, 3, FORMAT_BGR), 0);
    for (int i = 0; i < 12; ++i) image.data[i] = static_cast<unsigned char>(i);
    std::vector<Mat<unsigned char>> images;
    images.push_back(image);
    images.push_back(image);  // growing the vector copies the first again
    // Changed after the copies were made; they must still hold 0 here.
    image.data[0] = 99;
    for (const auto &copy : images) {
        EXPECT_NE(copy.data, image.data);
        EXPECT_TRUE(copy.ownsData);
        EXPECT_EQ(copy.format, FORMAT_BGR);
        EXPECT_EQ(copy.data[0], 0);
        EXPECT_EQ(copy.data[11], 11);
    }
}

TEST_F(ImageRecordTest, WrappedDataIsNeverFreedAndKeepsTheFormat) {
    std::vector<float> pixels(12, 1.5f);
    {
        Mat<float> view;
        // Set before Create on purpose: the wrapping call leaves the format alone, so the view
        // stays FORMAT_GRAY although FORMAT_BGR is passed.
        view.format = FORMAT_GRAY;
        // 2 x 2 x 3 needs 12 floats, exactly what the vector holds.
        ASSERT_EQ(view.Create(2, 2, 3, FORMAT_BGR, pixels.data()), 0);
        EXPECT_FALSE(view.ownsData);
        EXPECT_EQ(view.format, FORMAT_GRAY);
        EXPECT_EQ(view.data, pixels.data());
        Mat<float> wrapped;
        // A null buffer is an error and does not fall back to allocating one.
        EXPECT_EQ(wrapped.Create(2, 2, 3, FORMAT_BGR, nullptr), -1);
    }  // the view's destructor must not free the vector's buffer (ASan would report it)
    EXPECT_EQ(pixels[11], 1.5f);
}

TEST_F(ImageRecordTest, CreateReplacesAnOwnedBuffer) {
    Mat<float> image;
    ASSERT_EQ(image.Create(2, 2, 1, FORMAT_GRAY), 0);
    ASSERT_EQ(image.Create(3, 3, 1, FORMAT_GRAY), 0);  // the first buffer is freed (LeakSanitizer checks)
    EXPECT_EQ(image.rows, 3);
    // Three channels do not fit FORMAT_GRAY. The refusal also drops the 3 x 3 buffer held until
    // now, so callers cannot count on the old pixels after a failed Create.
    EXPECT_EQ(image.Create(3, 3, 3, FORMAT_GRAY), -1);
    EXPECT_EQ(image.data, nullptr);
}

}  // namespace
