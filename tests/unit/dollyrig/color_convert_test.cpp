/*
 * Checks the colour conversion in two ways: small one-row images with hand-written results, and a
 * large random image compared byte for byte with OpenCV's output. The small cases go through
 * helpers that fill the destination with a known value before converting, so a conversion that
 * writes nothing is visible. The comparison needs the OpenCV functions loaded before any forwarder
 * is called and unloaded only after the last one.
 */
#include "dollyrig/core/images/color_convert.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

using OHOS::Media::Camera::FORMAT_BGR;
using OHOS::Media::Camera::FORMAT_RGBA;
using OHOS::Media::Camera::Mat;

// Builds a one-row image, so the values can be copied in one run without regard to row padding. A
// failed Create is reported with EXPECT because ASSERT cannot be used in a function that returns a
// value.
Mat<unsigned char> Pixels(int channels, const std::vector<unsigned char> &values) {
    Mat<unsigned char> image;
    const int n = static_cast<int>(values.size()) / channels;
    EXPECT_EQ(image.Create(1, n, channels, channels == 4 ? FORMAT_RGBA : FORMAT_BGR), 0);
    std::copy(values.begin(), values.end(), image.data);
    return image;
}

std::vector<unsigned char> Convert(const std::vector<unsigned char> &in, int inChannels, int outChannels, int code,
                                   int dcn = 0) {
    Mat<unsigned char> src = Pixels(inChannels, in);
    // The filler 7 shows up wherever the conversion leaves bytes alone. The size is divided before
    // it is multiplied to count whole pixels: 4 bytes of 4 channels are 1 pixel, or 3 bytes out.
    Mat<unsigned char> dst = Pixels(outChannels, std::vector<unsigned char>(in.size() / inChannels * outChannels, 7));
    COLOR_CONVERT::cvtColor(src, dst, code, dcn);
    return std::vector<unsigned char>(dst.data, dst.data + in.size() / inChannels * outChannels);
}

using Bytes = std::vector<unsigned char>;

TEST(ColorConvertTest, CodesOnKnownPixels) {
    struct Case {
        int code, inChannels, outChannels;
        Bytes in, out;
    };
    // Code 83 reads the first channel as red: 0.299 x 255 = 76.2 gives 76, and the last output
    // channel saturates at 255. Code 41 stores hue in halves of a degree, so green is 60 and blue
    // 120. In the last row the sevens are the filler, meaning that code 7 writes nothing here.
    const Case cases[] = {
        {5, 4, 4, {10, 20, 30, 40}, {30, 20, 10, 40}},
        {0, 3, 4, {10, 20, 30}, {10, 20, 30, 255}},
        {1, 4, 3, {10, 20, 30, 40}, {10, 20, 30}},
        {83, 3, 3, {255, 255, 255, 255, 0, 0}, {255, 128, 128, 76, 91, 255}},
        {41, 3, 3, {255, 0, 0, 0, 255, 0, 0, 0, 255}, {0, 255, 255, 60, 255, 255, 120, 255, 255}},
        {55, 3, 3, {0, 0, 77, 0, 255, 255}, {77, 77, 77, 255, 0, 0}},
        // Hue 7 of 180 is 0.2333 of a sector: green 0.2333 x 255 = 59.5 truncates to 59.
        {55, 3, 3, {7, 255, 255}, {255, 59, 0}},
        {7, 3, 3, {1, 2, 3}, {7, 7, 7}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Convert(c.in, c.inChannels, c.outChannels, c.code), c.out) << "code " << c.code;
    }
    EXPECT_EQ(Convert({7, 255, 255}, 3, 4, 55, 4), (Bytes{255, 59, 0, 255}));
}

TEST(ColorConvertTest, MismatchedDestinationIsLeftAlone) {
    Mat<unsigned char> src = Pixels(3, {1, 2, 3, 4, 5, 6});
    Mat<unsigned char> dst = Pixels(3, {7, 7, 7});  // one pixel where two are needed
    COLOR_CONVERT::cvtColor(src, dst, 83, 0);
    EXPECT_EQ(Bytes(dst.data, dst.data + 3), (Bytes{7, 7, 7}));
}

TEST(ColorConvertTest, HueWrapsIntoSixSectors) {
    for (auto [in, out] : std::vector<std::pair<float, float>>{{-1, 5}, {6, 0}, {13.5f, 1.5f}, {-12, 0}, {2, 2}}) {
        // The function changes its argument in place, so a copy keeps the input for the failure
        // message. Results lie in [0, 6): 13.5 loses two whole turns and becomes 1.5.
        float h = in;
        COLOR_CONVERT::processColor(h);
        EXPECT_FLOAT_EQ(h, out) << in;
    }
}

// The YUV formula equals Debian's OpenCV bit for bit; the binding's own forwarders drive OpenCV.
TEST(ColorConvertTest, YuvEqualsOpencv) {
    platform::testing::Reset();
    COLOR_CONVERT::loadOpencvFunc();
    ASSERT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 1);
    std::mt19937 random(83);
    std::uniform_int_distribution<int> byte(0, 255);
    constexpr int kRows = 400, kCols = 500;
    Mat<unsigned char> src;
    ASSERT_EQ(src.Create(kRows, kCols, 3, FORMAT_BGR), 0);
    for (int i = 0; i < kRows * kCols * 3; ++i) src.data[i] = static_cast<unsigned char>(byte(random));
    Mat<unsigned char> ours;
    ASSERT_EQ(ours.Create(kRows, kCols, 3, FORMAT_BGR), 0);
    COLOR_CONVERT::cvtColor(src, ours, 83, 0);

    std::vector<unsigned char> theirs(size_t(kRows) * kCols * 3);
    _IplImage *in = COLOR_CONVERT::opencvCreateImageHeader({kCols, kRows}, 8, 3);
    _IplImage *out = COLOR_CONVERT::opencvCreateImageHeader({kCols, kRows}, 8, 3);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    // The header only points at the caller's pixels, with 500 x 3 = 1500 bytes per row, so both
    // buffers must outlive the conversion.
    ASSERT_TRUE(COLOR_CONVERT::opencvSetData(in, src.data, kCols * 3));
    ASSERT_TRUE(COLOR_CONVERT::opencvSetData(out, theirs.data(), kCols * 3));
    ASSERT_TRUE(COLOR_CONVERT::opencvCvtColor(in, out, 83));
    // Releasing a header leaves the pixels in place, and it must come before the unload because it
    // is itself a forwarder into the library.
    COLOR_CONVERT::opencvReleaseImageHeader(&in);
    COLOR_CONVERT::opencvReleaseImageHeader(&out);
    COLOR_CONVERT::unloadOpencvFunc();
    EXPECT_TRUE(std::equal(theirs.begin(), theirs.end(), ours.data));
}

}  // namespace
