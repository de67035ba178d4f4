// JPEG encoding: baseline 4:2:0, quality clamped, stable bytes, the right size back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "codec/jpeg_decode.h"
#include "codec/jpeg_encode.h"
#include "codec_fixtures.h"

namespace {

using platform::codec::EncodeJpeg;
using platform::codec::PixelView;

// EXPECT_TRUE is used because gtest's ASSERT macros only work in functions returning void. A
// failed encode is therefore reported here, and the caller goes on with whatever bytes came back.
std::vector<uint8_t> Encode(const PixelView &view, uint32_t quality) {
    std::vector<uint8_t> jpeg;
    std::string error;
    EXPECT_TRUE(EncodeJpeg(view, quality, jpeg, error)) << error;
    return jpeg;
}

// The frame header: marker code and the sampling factors of each component.
struct Frame {
    uint8_t marker = 0;
    std::vector<uint8_t> sampling;
};

// Walks the JPEG segments until it meets a frame header. The start offset of 2 skips the two-byte
// start-of-image marker. A stream without such a header gives the default Frame, whose marker 0
// matches no expected value.
Frame FindFrame(const std::vector<uint8_t> &jpeg) {
    size_t offset = 2;
    while (offset + 4 <= jpeg.size() && jpeg[offset] == 0xFF) {
        const uint8_t marker = jpeg[offset + 1];
        const size_t length = size_t{jpeg[offset + 2]} << 8 | jpeg[offset + 3];
        // The range ends at 0xC2 because 0xC4 is the Huffman table marker, not a frame header.
        if (marker >= 0xC0 && marker <= 0xC2) {
            Frame frame{marker, {}};
            // Counted from the marker, the header holds two marker bytes, two length bytes,
            // precision, height and width, so the component count is at 9. Three bytes follow per
            // component (id, sampling, table), which puts the sampling bytes at 11, 14 and 17.
            const size_t components = jpeg[offset + 9];
            for (size_t c = 0; c < components; ++c) {
                frame.sampling.push_back(jpeg[offset + 11 + c * 3]);
            }
            return frame;
        }
        // The length field counts its own two bytes but not the two marker bytes, hence the extra
        // 2.
        offset += 2 + length;
    }
    return Frame{};
}

TEST(JpegEncode, QualityIsClampedToLibjpegsRange) {
    struct Case {
        uint32_t quality;
        int expected;
    };
    for (const Case &test :
         {Case{0, 1}, Case{1, 1}, Case{57, 57}, Case{100, 100}, Case{101, 100}, Case{UINT32_MAX, 100}}) {
        EXPECT_EQ(platform::codec::ClampJpegQuality(test.quality), test.expected) << test.quality;
    }
    const std::vector<uint8_t> pixels = codec_fixtures::PatternRgba(32, 32);
    const PixelView view{32, 32, 3, 0, 32 * 4, pixels.data()};
    EXPECT_EQ(Encode(view, 0), Encode(view, 1));
    EXPECT_EQ(Encode(view, 1000), Encode(view, 100));
    // Shows that the quality value really reaches the encoder; the two equalities above would also
    // hold if it were ignored.
    EXPECT_LT(Encode(view, 10).size(), Encode(view, 100).size());
}

TEST(JpegEncode, BaselineWithChromaHalvedBothWays) {
    const std::vector<uint8_t> pixels = codec_fixtures::PatternRgba(20, 10);
    const Frame frame = FindFrame(Encode(PixelView{20, 10, 3, 0, 80, pixels.data()}, 80));
    EXPECT_EQ(frame.marker, 0xC0);  // SOF0: baseline sequential
    // The high four bits are the horizontal factor and the low four the vertical one. Luma at 2x2
    // against chroma at 1x1 means one chroma sample for each 2x2 block of pixels.
    EXPECT_EQ(frame.sampling, (std::vector<uint8_t>{0x22, 0x11, 0x11}));
}

TEST(JpegEncode, DecodesToTheSizeAndColours) {
    struct Case {
        int32_t format;
        std::vector<uint8_t> pixel;
    };
    // Every case describes the same colour, 200, 40, 90, in its own byte order. The last one has
    // alpha 0 and must still keep its colour, since JPEG stores no alpha.
    for (const Case &test : {Case{3, {200, 40, 90, 255}}, Case{4, {90, 40, 200, 255}}, Case{5, {200, 40, 90}},
                             Case{3, {200, 40, 90, 0}}}) {
        SCOPED_TRACE(test.format);
        // 33 x 17 is one pixel more than a multiple of 16 both ways, so the 16 x 16 blocks of
        // 4:2:0 are only partly filled at the right and bottom edges.
        const int32_t width = 33;
        const int32_t height = 17;
        std::vector<uint8_t> pixels;
        for (int32_t i = 0; i < width * height; ++i) {
            pixels.insert(pixels.end(), test.pixel.begin(), test.pixel.end());
        }
        const uint32_t stride = static_cast<uint32_t>(width * static_cast<int32_t>(test.pixel.size()));
        const std::vector<uint8_t> jpeg = Encode(PixelView{width, height, test.format, 0, stride, pixels.data()}, 95);
        platform::codec::DecodedImage image;
        std::string error;
        ASSERT_TRUE(platform::codec::DecodeJpeg(jpeg.data(), jpeg.size(), image, error)) << error;
        EXPECT_EQ(image.width, width);
        EXPECT_EQ(image.height, height);
        // JPEG is lossy, so colours may be off by up to 4; the single flat colour keeps chroma
        // halving from blurring anything.
        EXPECT_NEAR(image.rgba[0], 200, 4);
        EXPECT_NEAR(image.rgba[1], 40, 4);
        EXPECT_NEAR(image.rgba[2], 90, 4);
        EXPECT_EQ(image.rgba[3], 255);
    }
}

TEST(JpegEncode, SamePixelsGiveTheSameBytes) {
    const std::vector<uint8_t> pixels = codec_fixtures::PatternRgba(300, 200);  // several output chunks
    const PixelView view{300, 200, 3, 0, 1200, pixels.data()};
    const std::vector<uint8_t> first = Encode(view, 100);
    // Keeps the comparison on a long stream: should the pattern ever compress to 65536 bytes or
    // less, this fails instead of quietly testing less.
    EXPECT_GT(first.size(), 64u * 1024u);
    EXPECT_EQ(first, Encode(view, 100));
}

TEST(JpegEncode, FormatsWithoutThreeByteColoursAreRefused) {
    const std::vector<uint8_t> pixels(64, 0);
    for (int32_t format : {2, 6, 8, 9}) {
        std::vector<uint8_t> jpeg;
        std::string error;
        EXPECT_FALSE(EncodeJpeg(PixelView{2, 2, format, 0, 8, pixels.data()}, 90, jpeg, error)) << format;
        EXPECT_TRUE(jpeg.empty());
    }
}

}  // namespace
