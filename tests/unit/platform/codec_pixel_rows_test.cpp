// Stored rows to encoder rows: channel order, un-premultiplying, padded strides.
#include <gtest/gtest.h>

#include <vector>

#include "codec/pixel_rows.h"

namespace {

using platform::codec::PixelView;
using platform::codec::PngRow;
using platform::codec::RgbRow;
using platform::codec::UnpremultiplyChannel;

// The expected value is channel * 255 / alpha, rounded to nearest and capped at 255. For 64 at
// alpha 128 that is 127.5, which rounds up to 128; for 200 at alpha 100 it is 510, which is
// capped. Alpha 0 is not in the table; the premultiplied row test below covers it.
TEST(PixelRows, UnpremultiplyRoundsToNearestAndClamps) {
    struct Case {
        uint8_t channel, alpha, expected;
    };
    const Case cases[] = {
        {0, 1, 0},     {1, 1, 255},     {255, 255, 255}, {128, 255, 128}, {64, 128, 128},
        {1, 2, 128},   {100, 200, 128}, {1, 3, 85},      {2, 3, 170},     {200, 100, 255},  // colour above alpha
        {255, 1, 255}, {127, 254, 128},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(UnpremultiplyChannel(test.channel, test.alpha), test.expected)
            << "c " << int(test.channel) << " a " << int(test.alpha);
    }
}

// The height follows from the byte count, so bytes must hold whole strides and stride must not be
// 0. The view only points into the vector, which has to outlive it.
PixelView View(int32_t width, int32_t format, int32_t alphaType, uint32_t stride, const std::vector<uint8_t> &bytes) {
    return PixelView{width, static_cast<int32_t>(bytes.size() / stride), format, alphaType, stride, bytes.data()};
}

// Alpha type 2 is the one whose colours are divided by alpha; 0 and 3 pass through unchanged. In
// the premultiplied case 32 at alpha 128 gives 63.75, stored as 64, and the pixel with alpha 0
// becomes four zeros whatever its colour bytes were. Three-byte pixels have no alpha, so type 2
// changes nothing for them.
TEST(PixelRows, PngRowsAreRgbaInEveryStoredOrder) {
    struct Case {
        const char *name;
        int32_t format;
        int32_t alphaType;
        std::vector<uint8_t> stored;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {"RGBA straight", 3, 3, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"RGBA unknown alpha counts as straight", 3, 0, {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"BGRA swapped", 4, 3, {1, 2, 3, 4}, {3, 2, 1, 4}},
        {"RGBA premultiplied", 3, 2, {64, 32, 0, 128, 9, 9, 9, 0}, {128, 64, 0, 128, 0, 0, 0, 0}},
        {"BGRA premultiplied", 4, 2, {0, 32, 64, 128}, {128, 64, 0, 128}},
        {"RGB copied", 5, 2, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        const int32_t bytesPerPixel = test.format == 5 ? 3 : 4;
        const int32_t width = static_cast<int32_t>(test.stored.size()) / bytesPerPixel;
        const PixelView view =
            View(width, test.format, test.alphaType, static_cast<uint32_t>(test.stored.size()), test.stored);
        // Prefilled with 0xEE so that a byte PngRow fails to write shows up in the comparison.
        std::vector<uint8_t> row(test.expected.size(), 0xEE);
        PngRow(view, 0, row.data());
        EXPECT_EQ(row, test.expected);
    }
}

// Unlike PngRow, RgbRow does not divide by alpha: the first pixel has alpha 0 and still comes out
// as 10, 20, 30. The second call reads the same bytes as format 4, so only red and blue change
// places.
TEST(PixelRows, RgbRowsDropAlphaAndKeepPremultipliedColour) {
    const std::vector<uint8_t> rgba = {10, 20, 30, 0, 40, 50, 60, 128};
    std::vector<uint8_t> row(6);
    RgbRow(View(2, 3, 2, 8, rgba), 0, row.data());
    EXPECT_EQ(row, (std::vector<uint8_t>{10, 20, 30, 40, 50, 60}));
    RgbRow(View(2, 4, 2, 8, rgba), 0, row.data());
    EXPECT_EQ(row, (std::vector<uint8_t>{30, 20, 10, 60, 50, 40}));
}

TEST(PixelRows, PaddedStridesAreSkipped) {
    // Two rows of one pixel, each padded to 8 bytes with marker bytes that must not appear.
    const std::vector<uint8_t> stored = {1, 2, 3, 4, 0xEE, 0xEE, 0xEE, 0xEE, 5, 6, 7, 8, 0xEE, 0xEE, 0xEE, 0xEE};
    const PixelView view = View(1, 3, 3, 8, stored);
    std::vector<uint8_t> row(4);
    // Row 1 must start at byte 8, one stride in. Computing it from the width would start at byte 4
    // and return the padding.
    PngRow(view, 1, row.data());
    EXPECT_EQ(row, (std::vector<uint8_t>{5, 6, 7, 8}));
    std::vector<uint8_t> rgb(3);
    RgbRow(view, 1, rgb.data());
    EXPECT_EQ(rgb, (std::vector<uint8_t>{5, 6, 7}));
}

TEST(PixelRows, OnlyByteFormatsWithThreeColoursAreEncodable) {
    for (int32_t format : {3, 4, 5}) {
        EXPECT_TRUE(platform::codec::IsEncodableFormat(format)) << format;
    }
    for (int32_t format : {0, 1, 2, 6, 7, 8, 9, 10}) {
        EXPECT_FALSE(platform::codec::IsEncodableFormat(format)) << format;
    }
}

}  // namespace
