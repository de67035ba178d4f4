// PNG decoding on memory buffers: every colour type and depth becomes 8-bit RGBA; damaged streams fail.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "codec/png_decode.h"
#include "codec_fixtures.h"

namespace {

using codec_fixtures::PngSpec;
using platform::codec::DecodedImage;
using platform::codec::DecodePng;

// One picture of a single row, with the RGBA bytes it must decode to. hasAlpha is expected to be
// true when the PNG has an alpha channel or a tRNS chunk, and false otherwise.
struct ExpansionCase {
    const char *name;
    PngSpec spec;
    std::vector<uint8_t> rgba;
    bool hasAlpha;
};

// The rows argument holds packed PNG samples, so with depths below 8 one byte covers several
// pixels.
PngSpec Spec(uint32_t width, int colorType, int bitDepth, std::vector<uint8_t> rows) {
    PngSpec spec;
    spec.width = width;
    spec.height = 1;
    spec.colorType = colorType;
    spec.bitDepth = bitDepth;
    spec.rows = std::move(rows);
    return spec;
}

std::vector<ExpansionCase> ExpansionCases() {
    std::vector<ExpansionCase> cases;

    // 0x1B is 00 01 10 11 in binary, which gives the four indices in order. Only two alpha entries
    // are set, so entries 2 and 3 must come out opaque.
    PngSpec palette = Spec(4, PNG_COLOR_TYPE_PALETTE, 2, {0x1B});  // indices 0, 1, 2, 3
    palette.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}};
    palette.paletteAlpha = {0, 128};
    cases.push_back(
        {"palette 2-bit with tRNS", palette, {255, 0, 0, 0, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 255}, true});

    PngSpec opaquePalette = Spec(2, PNG_COLOR_TYPE_PALETTE, 8, {1, 0});
    opaquePalette.palette = {{1, 2, 3}, {4, 5, 6}};
    cases.push_back({"palette 8-bit", opaquePalette, {4, 5, 6, 255, 1, 2, 3, 255}, false});

    // 0xA0 starts with the bits 1, 0, 1, so the pixels are white, black, white; the other five
    // bits only fill the byte. A 1-bit sample of 1 has to be scaled to 255.
    cases.push_back({"grey 1-bit",
                     Spec(3, PNG_COLOR_TYPE_GRAY, 1, {0xA0}),
                     {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255},
                     false});

    // For grey pictures the transparent key is given in transparentRed. The pixel with value 7
    // matches it and gets alpha 0, while 200 stays opaque.
    PngSpec greyKey = Spec(2, PNG_COLOR_TYPE_GRAY, 8, {7, 200});
    greyKey.hasTransparentColour = true;
    greyKey.transparentRed = 7;
    cases.push_back({"grey 8-bit with tRNS", greyKey, {7, 7, 7, 0, 200, 200, 200, 255}, true});

    cases.push_back({"grey and alpha 8-bit", Spec(1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {50, 60}), {50, 50, 50, 60}, true});

    // The 16-bit samples in these cases repeat the same byte, such as 0x4040. Dropping the low
    // byte and rescaling by 257 both give 64, so the result does not depend on which way the depth
    // is reduced.
    cases.push_back({"grey 16-bit", Spec(1, PNG_COLOR_TYPE_GRAY, 16, {0x40, 0x40}), {64, 64, 64, 255}, false});

    cases.push_back({"RGB 16-bit",
                     Spec(1, PNG_COLOR_TYPE_RGB, 16, {0xFF, 0xFF, 0x80, 0x80, 0x00, 0x00}),
                     {255, 128, 0, 255},
                     false});

    cases.push_back({"RGBA 16-bit",
                     Spec(1, PNG_COLOR_TYPE_RGB_ALPHA, 16, {0x40, 0x40, 0, 0, 0xFF, 0xFF, 0x80, 0x80}),
                     {64, 0, 255, 128},
                     true});

    // The second pixel differs from the key in blue alone and must stay opaque: a pixel is
    // transparent only when all three channels match.
    PngSpec rgbKey = Spec(2, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 1, 2, 4});
    rgbKey.hasTransparentColour = true;
    rgbKey.transparentRed = 1;
    rgbKey.transparentGreen = 2;
    rgbKey.transparentBlue = 3;
    cases.push_back({"RGB 8-bit with tRNS", rgbKey, {1, 2, 3, 0, 1, 2, 4, 255}, true});

    cases.push_back({"RGB 8-bit", Spec(1, PNG_COLOR_TYPE_RGB, 8, {9, 8, 7}), {9, 8, 7, 255}, false});
    return cases;
}

TEST(PngDecode, EveryColourTypeAndDepthBecomesRgba8) {
    for (const ExpansionCase &test : ExpansionCases()) {
        SCOPED_TRACE(test.name);
        const std::vector<uint8_t> png = codec_fixtures::WritePng(test.spec);
        DecodedImage image;
        std::string error;
        ASSERT_TRUE(DecodePng(png.data(), png.size(), image, error)) << error;
        EXPECT_EQ(image.width, static_cast<int32_t>(test.spec.width));
        EXPECT_EQ(image.height, 1);
        EXPECT_EQ(image.rgba, test.rgba);
        EXPECT_EQ(image.hasAlpha, test.hasAlpha);
    }
}

// The rows serve both as input for WritePng and as the expected picture, so tests can compare the
// decoded bytes with spec.rows directly.
PngSpec PatternSpec(uint32_t width, uint32_t height, bool interlaced) {
    PngSpec spec;
    spec.width = width;
    spec.height = height;
    spec.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    spec.interlaced = interlaced;
    spec.rows = codec_fixtures::PatternRgba(static_cast<int32_t>(width), static_cast<int32_t>(height));
    return spec;
}

// PNG interlacing spreads the pixels over seven passes on an 8 x 8 grid. At 11 x 9 the grid does
// not fit evenly, so some blocks are cut off at the edges. The decoded bytes must still equal the
// rows in plain order.
TEST(PngDecode, InterlacedRowsAreMergedIntoThePicture) {
    const PngSpec spec = PatternSpec(11, 9, true);
    const std::vector<uint8_t> png = codec_fixtures::WritePng(spec);
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(DecodePng(png.data(), png.size(), image, error)) << error;
    EXPECT_EQ(image.rgba, spec.rows);
}

TEST(PngDecode, CutStreamsFailWithLibpngsMessage) {
    const std::vector<uint8_t> png = codec_fixtures::WritePng(PatternSpec(32, 32, false));
    // The signature is 8 bytes and the IHDR chunk 25, so 7 and 20 cut inside them while 8 and 33
    // cut exactly behind them. Taking off 12 bytes removes the whole IEND chunk, and taking off 1
    // damages only its checksum. Both must fail even though the pixel data is complete.
    const size_t cuts[] = {0, 7, 8, 20, 33, png.size() / 2, png.size() - 12, png.size() - 1};
    for (size_t cut : cuts) {
        SCOPED_TRACE("cut at " + std::to_string(cut) + " of " + std::to_string(png.size()));
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(DecodePng(png.data(), cut, image, error));
        EXPECT_FALSE(error.empty());
        // A failed decode must not hand out a partly filled picture.
        EXPECT_TRUE(image.rgba.empty());
    }
}

TEST(PngDecode, DamagedChunksFail) {
    const std::vector<uint8_t> png = codec_fixtures::WritePng(PatternSpec(32, 32, false));
    struct Damage {
        const char *name;
        size_t offset;
    };
    // IHDR data takes bytes 16 to 28 and its checksum 29 to 32, so 18 hits the width and 30 the
    // checksum. The data of a chunk right behind IHDR starts at 41, which puts 60 well inside it.
    const Damage damages[] = {{"signature", 1}, {"IHDR data", 18}, {"IHDR CRC", 30}, {"IDAT data", 60}};
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.name);
        std::vector<uint8_t> broken = png;
        // XOR with a non-zero value is certain to change the byte, whatever it held before.
        broken[damage.offset] ^= 0x5A;
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(DecodePng(broken.data(), broken.size(), image, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(PngDecode, NullOrForeignDataFails) {
    DecodedImage image;
    std::string error;
    EXPECT_FALSE(DecodePng(nullptr, 100, image, error));
    const std::string text = "GIF89a this is not a PNG stream at all";
    // Emptied so that the check below sees a message from the second call and not one left by the
    // first.
    error.clear();
    EXPECT_FALSE(DecodePng(reinterpret_cast<const uint8_t *>(text.data()), text.size(), image, error));
    EXPECT_FALSE(error.empty());
}

TEST(PngDecode, HeaderGivesTheSizeWithoutThePixels) {
    const std::vector<uint8_t> header = codec_fixtures::PngWithoutImageData(300, 200);
    platform::codec::ImageHeader read;
    std::string error;
    ASSERT_TRUE(platform::codec::ReadPngHeader(header.data(), header.size(), read, error)) << error;
    EXPECT_EQ(read.width, 300);
    EXPECT_EQ(read.height, 200);
    // 20 bytes end in the middle of the IHDR data, after the width, so even the header alone
    // cannot be read.
    EXPECT_FALSE(platform::codec::ReadPngHeader(header.data(), 20, read, error));
    DecodedImage image;
    EXPECT_FALSE(DecodePng(header.data(), header.size(), image, error));  // no pixels behind the header
}

// A header alone may announce a picture no store can hold; decoding refuses before allocating for it.
TEST(PngDecode, PicturesNoStoreCanHoldAreRefusedFromTheHeader) {
    // The first two sizes break the limit of 32767 on one side. The third has sides within it, but
    // 400,000,000 pixels at 4 bytes each come to 1,600,000,000 bytes, so the total size must be
    // limited as well.
    const std::pair<uint32_t, uint32_t> sizes[] = {{32768, 1}, {1, 40000}, {20000, 20000}};
    for (const auto &[width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const std::vector<uint8_t> header = codec_fixtures::PngWithoutImageData(width, height);
        DecodedImage image;
        std::string error;
        EXPECT_FALSE(DecodePng(header.data(), header.size(), image, error));
        EXPECT_FALSE(error.empty());
        platform::codec::ImageHeader read;
        EXPECT_FALSE(platform::codec::ReadPngHeader(header.data(), header.size(), read, error));
    }
    // The longest side that is still accepted, one below the first refused size; together they pin
    // the limit exactly.
    const std::vector<uint8_t> largest = codec_fixtures::PngWithoutImageData(32767, 1);
    platform::codec::ImageHeader read;
    std::string error;
    EXPECT_TRUE(platform::codec::ReadPngHeader(largest.data(), largest.size(), read, error)) << error;
}

}  // namespace
