// JPEG decoding on memory buffers: RGBA with alpha 255; cut or damaged streams fail instead of grey rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/jpeg_decode.h"
#include "codec/jpeg_encode.h"
#include "codec_fixtures.h"

namespace {

using platform::codec::DecodedImage;
using platform::codec::DecodeJpeg;

// One flat colour survives lossy coding almost unchanged, which lets tests name the expected pixel
// values. Use PatternJpeg where the amount of compressed data matters.
std::vector<uint8_t> SolidJpeg(int32_t width, int32_t height, uint8_t red, uint8_t green, uint8_t blue) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = red;
        rgba[i + 1] = green;
        rgba[i + 2] = blue;
        rgba[i + 3] = 255;
    }
    // The stride is width * 4, as the rows built above have no padding.
    platform::codec::PixelView view{width, height, 3, 0, static_cast<uint32_t>(width) * 4, rgba.data()};
    std::vector<uint8_t> jpeg;
    std::string error;
    EXPECT_TRUE(platform::codec::EncodeJpeg(view, 95, jpeg, error)) << error;
    return jpeg;
}

// The varied pixels give a long compressed scan, so a cut or a changed byte near the middle lands
// in picture data rather than in the headers.
std::vector<uint8_t> PatternJpeg(int32_t width, int32_t height) {
    const std::vector<uint8_t> rgba = codec_fixtures::PatternRgba(width, height);
    platform::codec::PixelView view{width, height, 3, 0, static_cast<uint32_t>(width) * 4, rgba.data()};
    std::vector<uint8_t> jpeg;
    std::string error;
    EXPECT_TRUE(platform::codec::EncodeJpeg(view, 90, jpeg, error)) << error;
    return jpeg;
}

// Colours may be off by 3, since conversion to and from YCbCr and quantisation both round. Alpha
// is not stored in the JPEG, so it must be exactly 255.
void ExpectNear(const uint8_t *pixel, int red, int green, int blue) {
    EXPECT_NEAR(pixel[0], red, 3);
    EXPECT_NEAR(pixel[1], green, 3);
    EXPECT_NEAR(pixel[2], blue, 3);
    EXPECT_EQ(pixel[3], 255);
}

TEST(JpegDecode, ColourPicturesBecomeOpaqueRgba) {
    const std::vector<uint8_t> jpeg = SolidJpeg(37, 21, 200, 40, 90);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), image, error)) << error;
    EXPECT_EQ(image.width, 37);
    EXPECT_EQ(image.height, 21);
    EXPECT_FALSE(image.hasAlpha);
    ASSERT_EQ(image.rgba.size(), 37u * 21u * 4u);
    ExpectNear(image.rgba.data(), 200, 40, 90);
    // The last pixel begins at 3108 - 4 = 3104. Neither 37 nor 21 is a multiple of 8, so this
    // corner lies in a partly used block.
    ExpectNear(image.rgba.data() + image.rgba.size() - 4, 200, 40, 90);
}

TEST(JpegDecode, GreyPicturesBecomeRgbaWithEqualChannels) {
    const std::vector<uint8_t> jpeg = codec_fixtures::WriteGreyJpeg(16, 8, 77);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), image, error)) << error;
    EXPECT_EQ(image.width, 16);
    EXPECT_EQ(image.height, 8);
    // The single grey component has to be spread over red, green and blue.
    ExpectNear(image.rgba.data(), 77, 77, 77);
}

TEST(JpegDecode, CutStreamsFailWithLibjpegsMessage) {
    const std::vector<uint8_t> jpeg = PatternJpeg(64, 64);
    // The cuts run from an empty buffer to one missing byte. A JPEG ends with the two-byte marker
    // FF D9, so size - 2 drops just that marker and size - 1 splits it. libjpeg only warns about
    // an early end and carries on, so the decoder has to turn that warning into a failure.
    const size_t cuts[] = {0, 2, 20, 200, jpeg.size() / 2, jpeg.size() - 2, jpeg.size() - 1};
    for (size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(jpeg.size()));
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(DecodeJpeg(jpeg.data(), cut, image, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(JpegDecode, AMarkerInsideTheScanFails) {
    std::vector<uint8_t> jpeg = PatternJpeg(64, 64);
    const size_t middle = jpeg.size() / 2;
    // FF starts a marker in compressed data, so these two bytes end the picture halfway through
    // its rows.
    jpeg[middle] = 0xFF;
    jpeg[middle + 1] = 0xD9;  // end of image in the middle of the entropy-coded data
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(DecodeJpeg(jpeg.data(), jpeg.size(), image, error));
    EXPECT_NE(error.find("Corrupt JPEG data"), std::string::npos) << error;
}

TEST(JpegDecode, ForeignDataFails) {
    // The first three bytes match a real JPEG, so a check of the opening bytes alone would accept
    // this text.
    const std::string text = "\xFF\xD8\xFF this only starts like a JPEG";
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(DecodeJpeg(reinterpret_cast<const uint8_t *>(text.data()), text.size(), image, error));
    EXPECT_FALSE(error.empty());
}

TEST(JpegDecode, HeaderGivesTheSize) {
    const std::vector<uint8_t> jpeg = SolidJpeg(123, 45, 1, 2, 3);
    platform::codec::ImageHeader header;
    std::string error;
    // Reads the dimensions without producing pixels.
    ASSERT_TRUE(platform::codec::ReadJpegHeader(jpeg.data(), jpeg.size(), header, error)) << error;
    EXPECT_EQ(header.width, 123);
    EXPECT_EQ(header.height, 45);
}

// The demo photo shipped by Debian's plasma-workspace-wallpapers.
TEST(JpegDecode, DemoPhoto) {
    const char *path = "/usr/share/wallpapers/ColorfulCups/contents/images/2560x1600.jpg";
    const std::vector<uint8_t> jpeg = codec_fixtures::ReadFile(path);
    // An empty result counts as a missing photo and skips the test.
    if (jpeg.empty()) {
        GTEST_SKIP() << path << " is absent: install plasma-workspace-wallpapers (scripts/setup-debian.sh)";
    }
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), image, error)) << error;
    EXPECT_EQ(image.width, 2560);
    EXPECT_EQ(image.height, 1600);
}

}  // namespace
