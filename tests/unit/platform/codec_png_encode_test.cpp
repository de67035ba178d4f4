// PNG encoding: what the file holds (chunks, header fields) and that it decodes back to the pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/png_decode.h"
#include "codec/png_encode.h"
#include "codec_fixtures.h"

namespace {

using platform::codec::DecodedImage;
using platform::codec::EncodePng;
using platform::codec::PixelView;

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// Reads four bytes, so the caller must have that many. The first three are widened to uint32_t
// before the shift, as a byte of 0x80 or more shifted by 24 would not fit a signed int.
uint32_t BigEndian(const uint8_t *bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// Splits a PNG into its chunks, starting behind the 8-byte signature. Each chunk has 12 bytes
// around its data: length, type and checksum at 4 bytes each. The length counts the data only, so
// IHDR with 13 data bytes moves the offset by 25. Checksums are skipped, not verified.
std::vector<Chunk> Chunks(const std::vector<uint8_t> &png) {
    std::vector<Chunk> chunks;
    size_t offset = 8;
    while (offset + 12 <= png.size()) {
        const uint32_t length = BigEndian(png.data() + offset);
        const uint8_t *type = png.data() + offset + 4;
        chunks.push_back({std::string(type, type + 4), std::vector<uint8_t>(type + 4, type + 4 + length)});
        offset += 12 + length;
    }
    return chunks;
}

// Reports a failure without stopping the test, as ASSERT macros cannot be used in a function that
// returns a value.
std::vector<uint8_t> Encode(const PixelView &view) {
    std::vector<uint8_t> png;
    std::string error;
    EXPECT_TRUE(EncodePng(view, png, error)) << error;
    return png;
}

DecodedImage Decode(const std::vector<uint8_t> &png) {
    DecodedImage image;
    std::string error;
    EXPECT_TRUE(platform::codec::DecodePng(png.data(), png.size(), image, error)) << error;
    return image;
}

TEST(PngEncode, RgbaRoundTripsThroughTheDecoder) {
    const std::vector<uint8_t> pixels = codec_fixtures::PatternRgba(13, 7);
    // Alpha type 3 marks the pixels as straight, so they are stored as they are and can be
    // compared exactly. Premultiplied input would go through a rounding division first.
    const std::vector<uint8_t> png = Encode(PixelView{13, 7, 3, 3, 13 * 4, pixels.data()});
    const DecodedImage image = Decode(png);
    EXPECT_EQ(image.width, 13);
    EXPECT_EQ(image.height, 7);
    EXPECT_TRUE(image.hasAlpha);
    EXPECT_EQ(image.rgba, pixels);
}

TEST(PngEncode, BgraIsWrittenAsRgba) {
    const std::vector<uint8_t> bgra = {1, 2, 3, 4, 50, 60, 70, 80};
    const DecodedImage image = Decode(Encode(PixelView{2, 1, 4, 3, 8, bgra.data()}));
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{3, 2, 1, 4, 70, 60, 50, 80}));
}

// The decoder returns straight colours, so 64 at alpha 128 must read back as 128 (127.5 rounded
// up). The second pixel has alpha 0 and loses its colour, because there is nothing to divide by.
TEST(PngEncode, PremultipliedPixelsAreStoredStraight) {
    const std::vector<uint8_t> premultiplied = {64, 32, 0, 128, 200, 100, 50, 0};
    const DecodedImage image = Decode(Encode(PixelView{2, 1, 3, 2, 8, premultiplied.data()}));
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{128, 64, 0, 128, 0, 0, 0, 0}));
}

TEST(PngEncode, HeaderIsEightBitWithoutInterlaceAndNoOtherChunks) {
    struct Case {
        int32_t format;
        uint8_t colourType;
    };
    // PNG colour type 6 is RGB with alpha and 2 is RGB alone. Both four-byte formats must give 6,
    // and the three-byte one 2.
    for (const Case &test : {Case{3, 6}, Case{4, 6}, Case{5, 2}}) {
        SCOPED_TRACE(test.format);
        const std::vector<uint8_t> pixels(4 * 3 * 4, 0x80);
        // Four pixels take 12 bytes at three bytes each and 16 at four; the buffer is sized for
        // the larger case.
        const uint32_t stride = test.format == 5 ? 12 : 16;
        const std::vector<Chunk> chunks = Chunks(Encode(PixelView{4, 3, test.format, 0, stride, pixels.data()}));
        // Has to stop the test on failure: front() and back() below need a non-empty list. Three
        // is the minimum of IHDR, one IDAT and IEND.
        ASSERT_GE(chunks.size(), 3u);
        EXPECT_EQ(chunks.front().type, "IHDR");
        EXPECT_EQ(chunks.back().type, "IEND");
        for (size_t i = 1; i + 1 < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i].type, "IDAT");  // no tIME, tEXt or other metadata
        }
        // IHDR holds width in bytes 0 to 3, height in 4 to 7, then depth, colour type,
        // compression, filter and interlace at 8 to 12.
        const std::vector<uint8_t> &ihdr = chunks.front().data;
        EXPECT_EQ(BigEndian(ihdr.data()), 4u);
        EXPECT_EQ(BigEndian(ihdr.data() + 4), 3u);
        EXPECT_EQ(ihdr[8], 8);  // bit depth
        EXPECT_EQ(ihdr[9], test.colourType);
        EXPECT_EQ(ihdr[12], 0);  // no interlace
    }
}

TEST(PngEncode, RgbRowsRoundTripOpaque) {
    const std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const DecodedImage image = Decode(Encode(PixelView{2, 2, 5, 0, 6, rgb.data()}));
    // Three-byte pixels must not gain an alpha channel in the file; the 255 values below are
    // filled in on decoding.
    EXPECT_FALSE(image.hasAlpha);
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 255}));
}

TEST(PngEncode, SamePixelsGiveTheSameBytes) {
    const std::vector<uint8_t> pixels = codec_fixtures::PatternRgba(64, 48);
    const PixelView view{64, 48, 3, 3, 64 * 4, pixels.data()};
    EXPECT_EQ(Encode(view), Encode(view));
}

TEST(PngEncode, StridePaddingIsNotEncoded) {
    // Two pixels use 8 of the 12 bytes in a row, leaving 4 bytes of 0xEE. The pixels count from 0
    // to 15 across both rows, so a padding byte that slipped in would break the sequence.
    std::vector<uint8_t> padded(2 * 12, 0xEE);
    for (int y = 0; y < 2; ++y) {
        for (int i = 0; i < 8; ++i) {
            padded[static_cast<size_t>(y) * 12 + i] = static_cast<uint8_t>(y * 8 + i);
        }
    }
    const DecodedImage image = Decode(Encode(PixelView{2, 2, 3, 3, 12, padded.data()}));
    EXPECT_EQ(image.rgba, (std::vector<uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST(PngEncode, FormatsWithoutThreeByteColoursAreRefused) {
    const std::vector<uint8_t> pixels(64, 0);
    for (int32_t format : {2, 6, 8, 9}) {
        // Starts with a marker byte to show that a refused call leaves the caller's buffer
        // untouched, neither cleared nor partly written.
        std::vector<uint8_t> png = {0xAB};
        std::string error;
        EXPECT_FALSE(EncodePng(PixelView{2, 2, format, 0, 8, pixels.data()}, png, error)) << format;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(png, std::vector<uint8_t>{0xAB});
    }
}

}  // namespace
