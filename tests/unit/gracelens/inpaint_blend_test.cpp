// Inpainting and blending buffers, and the pixel-map readers behind both JavaScript functions.
#include <gtest/gtest.h>
#include <platform/testing.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "aesthetic/interface/extend_pixel_reader.h"
#include "aesthetic/interface/image_blender.h"
#include "aesthetic/interface/image_inpainter.h"
#include "old_pixel_map.h"
#include "test_logs.h"

using ZEP_AESTHETIC_EXTEND::ImageBlender;
using ZEP_AESTHETIC_EXTEND::ImageInpainter;
using ZEP_AESTHETIC_EXTEND::PackedPixels;

namespace {

// Checks three things on buffers small enough to work out by hand: filling masked RGB pixels from
// their neighbours, laying a premultiplied RGBA foreground over a background, and reading pixel
// maps into tightly packed bytes. The filling tests build an RgbPicture, mark its mask and call
// process, which returns a new buffer so that the source stays available for comparison. The
// blending tests pass plain byte vectors straight to the blender. The reader tests also look at
// logs, injected faults and the pixel map's lock count, and the platform test state behind them is
// global, so the fixture resets it on both sides of each test.
class InpaintBlendTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
    void TearDown() override { platform::testing::Reset(); }
};

// An RGB picture whose red byte is `red(x, y)`, green 100 and blue 200.
struct RgbPicture {
    int width;
    int height;
    std::vector<uint8_t> bytes;
    // One byte per pixel, not three as in bytes. It starts at zero, which means known; a non-zero
    // byte asks for the pixel to be filled.
    std::vector<uint8_t> mask;

    RgbPicture(int w, int h)
        : width(w), height(h), bytes(static_cast<size_t>(w) * h * 3), mask(static_cast<size_t>(w) * h) {
        for (int i = 0; i < w * h; ++i) {
            // Red differs at every pixel as long as the picture has at most 251 of them, so a
            // value taken from the wrong place shows up. Green and blue are constant, so the mean
            // of any set of neighbours leaves them at 100 and 200.
            bytes[i * 3] = static_cast<uint8_t>(i % 251);
            bytes[i * 3 + 1] = 100;
            bytes[i * 3 + 2] = 200;
        }
    }
    // The index is widened to size_t before multiplying. In a picture 3 wide, (1, 1) gives (1 * 3
    // + 1) * 3 = 12, the pixel's red byte.
    uint8_t &red(int x, int y) { return bytes[(static_cast<size_t>(y) * width + x) * 3]; }
    uint8_t &masked(int x, int y) { return mask[static_cast<size_t>(y) * width + x]; }

    // Runs the inpainter into a zero-filled buffer, so a pixel it fails to write comes back with
    // green 0 instead of 100. The status is optional because most callers judge the pixels alone.
    std::vector<uint8_t> process(double ratio, int *status = nullptr) const {
        std::vector<uint8_t> out(bytes.size(), 0);
        const int code = ImageInpainter().Process(bytes.data(), mask.data(), width, height, ratio, 0, out.data());
        if (status != nullptr) {
            *status = code;
        }
        return out;
    }
};

uint8_t redOf(const std::vector<uint8_t> &rgb, int width, int x, int y) {
    return rgb[(static_cast<size_t>(y) * width + x) * 3];
}

// Repeats one four-byte pixel over the whole buffer. The step of 4 matches the buffer size, which
// is a multiple of 4, so the copy cannot run past the end.
std::vector<uint8_t> solidRgba(int width, int height, std::array<uint8_t, 4> rgba) {
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    for (size_t i = 0; i < bytes.size(); i += 4) {
        std::copy(rgba.begin(), rgba.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return bytes;
}

}  // namespace

TEST_F(InpaintBlendTest, ProcessRejectsBadArguments) {
    RgbPicture picture(4, 4);
    std::vector<uint8_t> out(picture.bytes.size());
    const ImageInpainter inpainter;
    struct Case {
        const char *name;
        const uint8_t *src;
        const uint8_t *mask;
        int width, height;
        double ratio;
        uint8_t *dst;
    };
    // Each case spoils one thing in an otherwise valid 4 x 4 call at ratio 0.5, so its name
    // identifies the check that failed. In the last one 3 * 2^15 * 2^15 is 3221225472, above the
    // int limit of 2147483647. Its buffers still hold only 4 x 4 pixels, so the size must be
    // refused before any pixel is touched.
    const Case cases[] = {
        {"null source", nullptr, picture.mask.data(), 4, 4, 0.5, out.data()},
        {"null mask", picture.bytes.data(), nullptr, 4, 4, 0.5, out.data()},
        {"null target", picture.bytes.data(), picture.mask.data(), 4, 4, 0.5, nullptr},
        {"zero width", picture.bytes.data(), picture.mask.data(), 0, 4, 0.5, out.data()},
        {"negative height", picture.bytes.data(), picture.mask.data(), 4, -1, 0.5, out.data()},
        {"ratio above 1", picture.bytes.data(), picture.mask.data(), 4, 4, 1.5, out.data()},
        {"ratio below 0", picture.bytes.data(), picture.mask.data(), 4, 4, -0.1, out.data()},
        {"3 x w x h from 2^31", picture.bytes.data(), picture.mask.data(), 1 << 15, 1 << 15, 0.5, out.data()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(inpainter.Process(c.src, c.mask, c.width, c.height, c.ratio, 0, c.dst), ImageInpainter::kBadArgument)
            << c.name;
    }
}

TEST_F(InpaintBlendTest, RatiosThatFillNoRowLeaveACopy) {
    RgbPicture picture(5, 5);
    std::fill(picture.mask.begin(), picture.mask.end(), uint8_t{1});
    // With 5 rows, ratio 0.1 covers half a row, which counts as none. NaN is accepted with kOk and
    // fills nothing, unlike 1.5 or -0.1, which are refused as bad arguments. The whole mask is
    // set, so a row filled by mistake would have pixels to change.
    for (double ratio : {0.0, 0.1, std::numeric_limits<double>::quiet_NaN()}) {
        int status = -1;
        EXPECT_EQ(picture.process(ratio, &status), picture.bytes) << ratio;
        EXPECT_EQ(status, ImageInpainter::kOk);
    }
}

TEST_F(InpaintBlendTest, TheCentreTakesTheRoundedMeanOfItsNeighbours) {
    RgbPicture picture(3, 3);
    // Only the four pixels sharing an edge with the centre count. Their sum is 101, and 103 / 4 in
    // integers is 25. The corners hold 0, 2, 6 and 8; counting them as well would pull the mean
    // down to about 15.
    picture.red(1, 0) = 10;
    picture.red(0, 1) = 20;
    picture.red(2, 1) = 30;
    picture.red(1, 2) = 41;
    picture.masked(1, 1) = 1;
    const std::vector<uint8_t> out = picture.process(1.0);
    EXPECT_EQ(redOf(out, 3, 1, 1), 25);  // (101 + 2) / 4
    EXPECT_EQ(out[(1 * 3 + 1) * 3 + 1], 100);
    EXPECT_EQ(out[(1 * 3 + 1) * 3 + 2], 200);
    // Index 4 is the masked centre of the 3 x 3 picture. The other eight pixels must come through
    // unchanged.
    for (int i = 0; i < 9; ++i) {
        if (i != 4) {
            EXPECT_EQ(out[i * 3], picture.bytes[i * 3]) << i;
        }
    }
}

TEST_F(InpaintBlendTest, ThreeKnownNeighboursRoundTheirMean) {
    RgbPicture picture(3, 2);
    // (1, 0) has neighbours (0, 0), (2, 0) and (1, 1).
    picture.red(0, 0) = 30;
    picture.red(2, 0) = 30;
    // The pixel lies in the top row, so there is no neighbour above it, and the divisor must be
    // the number of neighbours found. Dividing the sum of 100 by 4 would give 25 instead of 33.
    picture.red(1, 1) = 40;
    picture.masked(1, 0) = 1;
    EXPECT_EQ(redOf(picture.process(1.0), 3, 1, 0), 33);  // (100 + 1) / 3
}

TEST_F(InpaintBlendTest, OnlyTheTopRowsAreFilledAndLowerMaskedPixelsServeAsNeighbours) {
    RgbPicture picture(3, 7);
    for (int y = 0; y < 7; ++y) {
        picture.masked(1, y) = 1;
    }
    picture.red(1, 3) = 90;
    picture.red(0, 2) = 90;
    picture.red(2, 2) = 90;
    picture.red(0, 0) = 77;
    picture.red(2, 0) = 77;
    // Half of 7 rows is 3.5, cut to 3. Pixel (1, 2) averages three neighbours of 90. The fourth,
    // (1, 1), is itself still to be filled and must not count: its stored red of 4 would lower the
    // result to (274 + 2) / 4 = 69. For the same reason (1, 0) sees only the two 77s beside it.
    const std::vector<uint8_t> out = picture.process(0.5);  // rows 0-2
    // Rows 3 to 6 are masked too, but they lie below the filled part and keep their source values.
    for (int y = 3; y < 7; ++y) {
        EXPECT_EQ(redOf(out, 3, 1, y), picture.red(1, y)) << "row " << y;
    }
    // Row 2's masked pixel sees its row neighbours and the masked pixel below it, which counts as known.
    EXPECT_EQ(redOf(out, 3, 1, 2), 90);
    EXPECT_EQ(redOf(out, 3, 1, 0), 77);
}

TEST_F(InpaintBlendTest, ThickMasksAreFilledSixteenRingsDeep) {
    const int width = 41;
    RgbPicture picture(width, 40);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < width; ++x) {
            // The known border columns hold 50 and the masked inside 200, so each output pixel
            // tells whether the fill reached it. All rows are alike, so a ring moves one column
            // inward from each side and carries exactly 50 with it.
            picture.red(x, y) = x == 0 || x == width - 1 ? 50 : 200;
            picture.masked(x, y) = x == 0 || x == width - 1 ? 0 : 1;
        }
    }
    const std::vector<uint8_t> out = picture.process(1.0);
    for (int x = 1; x <= 16; ++x) {
        EXPECT_EQ(redOf(out, width, x, 20), 50) << x;
        EXPECT_EQ(redOf(out, width, width - 1 - x, 20), 50) << x;
    }
    // Of the 39 masked columns, sixteen rings fill 1 to 16 from the left and 24 to 39 from the
    // right. Columns 17 to 23 are out of reach and keep the source's 200. A narrower picture with
    // 32 masked columns or fewer would leave no such core to check.
    for (int x = 17; x < width - 17; ++x) {
        EXPECT_EQ(redOf(out, width, x, 20), 200) << x;
    }
}

TEST_F(InpaintBlendTest, BlendComposesPremultipliedForegrounds) {
    struct Case {
        std::array<uint8_t, 4> bg;
        std::array<uint8_t, 4> fg;
        std::array<uint8_t, 4> out;
    };
    // The foreground colour is added as it is, and the background is scaled by (255 - alpha) /
    // 255. In the first case 200 * 127 / 255 is 99.6, cut to 99, plus 100 gives 199. In the
    // fourth, 250 + 55 is capped at 255 while 100 + 55 stays 155. With alpha 0 the background
    // survives even though the foreground carries colour 250, which plain addition would have
    // capped at 255.
    const Case cases[] = {
        {{200, 200, 200, 255}, {100, 100, 100, 128}, {199, 199, 199, 255}},
        {{10, 20, 30, 40}, {250, 250, 250, 0}, {10, 20, 30, 40}},
        {{10, 20, 30, 40}, {1, 2, 3, 255}, {1, 2, 3, 255}},
        {{255, 255, 255, 255}, {250, 200, 100, 200}, {255, 255, 155, 255}},
        {{0, 0, 0, 0}, {60, 70, 80, 90}, {60, 70, 80, 90}},
    };
    for (const Case &c : cases) {
        std::vector<uint8_t> dst(4);
        ASSERT_EQ(ImageBlender().Blend(c.bg.data(), c.fg.data(), 1, 1, 0, 0, dst.data()), ImageBlender::kOk);
        EXPECT_EQ(dst, std::vector<uint8_t>(c.out.begin(), c.out.end()));
    }
}

TEST_F(InpaintBlendTest, BlendOffsetsMoveTheForeground) {
    const int width = 20;
    const int height = 12;
    const std::vector<uint8_t> background = solidRgba(width, height, {0, 0, 0, 255});
    std::vector<uint8_t> foreground(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = (static_cast<size_t>(y) * width + x) * 4;
            // Each foreground pixel stores its own column in red and its row in green, so a target
            // pixel reveals which source pixel landed there.
            foreground[i] = static_cast<uint8_t>(x);
            foreground[i + 1] = static_cast<uint8_t>(y);
            foreground[i + 3] = 255;
        }
    }
    std::vector<uint8_t> dst(background.size());
    ASSERT_EQ(ImageBlender().Blend(background.data(), foreground.data(), width, height, -10, 5, dst.data()),
              ImageBlender::kOk);
    const auto at = [&](int x, int y) { return &dst[(static_cast<size_t>(y) * width + x) * 4]; };
    // An offset of (-10, 5) means target (x, y) shows foreground (x + 10, y - 5). Target (0, 5)
    // therefore shows (10, 0), and target (9, 11) shows (19, 6).
    EXPECT_EQ(at(0, 5)[0], 10);
    EXPECT_EQ(at(0, 5)[1], 0);
    EXPECT_EQ(at(9, 11)[0], 19);
    EXPECT_EQ(at(9, 11)[1], 6);
    EXPECT_EQ(at(10, 5)[3], 255);
    EXPECT_EQ(at(10, 5)[0], 0);  // nothing lands right of column 9
    EXPECT_EQ(at(0, 4)[0], 0);   // nor above row 5

    // A shift by a full side in any direction leaves no overlap, so the result is the background
    // alone. The extreme offsets matter because adding or subtracting a coordinate in plain int
    // could overflow. dst still holds the previous blend, so equality also proves that the whole
    // target is written again.
    for (const auto &offset : std::vector<std::pair<int, int>>{
             {width, 0}, {0, height}, {-width, 0}, {0, -height}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}}) {
        ASSERT_EQ(ImageBlender().Blend(background.data(), foreground.data(), width, height, offset.first, offset.second,
                                       dst.data()),
                  ImageBlender::kOk);
        EXPECT_EQ(dst, background) << offset.first << ", " << offset.second;
    }
}

TEST_F(InpaintBlendTest, BlendRejectsMissingBuffersAndBadSizes) {
    std::vector<uint8_t> pixel(4);
    const ImageBlender blender;
    EXPECT_EQ(blender.Blend(nullptr, pixel.data(), 1, 1, 0, 0, pixel.data()), ImageBlender::kMissingInput);
    EXPECT_EQ(blender.Blend(pixel.data(), nullptr, 1, 1, 0, 0, pixel.data()), ImageBlender::kMissingInput);
    EXPECT_EQ(blender.Blend(pixel.data(), pixel.data(), 1, 1, 0, 0, nullptr), ImageBlender::kMissingInput);
    EXPECT_EQ(blender.Blend(pixel.data(), pixel.data(), 0, 1, 0, 0, pixel.data()), ImageBlender::kBadSize);
    // 2^15 * 2^14 * 4 is exactly 2^31 bytes, one more than an int can hold. The buffers have room
    // for a single pixel, so the refusal has to come before any access.
    EXPECT_EQ(blender.Blend(pixel.data(), pixel.data(), 1 << 15, 1 << 14, 0, 0, pixel.data()), ImageBlender::kBadSize);
}

TEST_F(InpaintBlendTest, ReadersTakeFourByteFormatsInRgbOrder) {
    struct Case {
        const char *name;
        int32_t format;
        bool read;
    };
    const Case cases[] = {
        {"RGBA", platform::kFormatRgba8888, true},   {"BGRA", platform::kFormatBgra8888, true},
        {"RGB_565", platform::kFormatRgb565, false}, {"RGB_888", platform::kFormatRgb888, false},
        {"ALPHA_8", platform::kFormatAlpha8, false}, {"NV21", platform::kFormatNv21, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both the RGB and the RGBA reader must log the refused format themselves; the word Blend
        // in the message tells them apart. Clearing the log keeps lines from earlier formats out
        // of the check.
        platform::testing::ClearLogs();
        // Stored bytes 10, 20, 30, 40: R, G, B, A for RGBA and B, G, R, A for BGRA.
        auto pixelMap = makeOldPixelMap(4, 2, c.format, [](int, int) {
            return std::array<uint8_t, 4>{10, 20, 30, 40};
        });
        ASSERT_NE(pixelMap, nullptr);
        PackedPixels rgb;
        PackedPixels rgba;
        EXPECT_EQ(ZEP_AESTHETIC_EXTEND::ReadRgbPixels(pixelMap.get(), rgb), c.read);
        EXPECT_EQ(ZEP_AESTHETIC_EXTEND::ReadPackedRgba(pixelMap.get(), rgba), c.read);
        // Whether the format was read or refused, no pixel lock may be left behind.
        EXPECT_EQ(pixelMap->store->lockCount, 0);
        if (!c.read) {
            const std::string format = std::to_string(c.format);
            EXPECT_TRUE(hasLogStartingWith("[ExtendNapi] unsupported pixel format=" + format));
            EXPECT_TRUE(hasLogStartingWith("[ExtendNapi] Blend unsupported pixel format=" + format));
            continue;
        }
        // The same stored bytes mean different colours. For BGRA, 10 is blue and 30 is red, so the
        // readers must return 30, 20, 10, with alpha 40 staying last.
        const bool bgra = c.format == platform::kFormatBgra8888;
        const std::vector<uint8_t> firstRgb(rgb.bytes.get(), rgb.bytes.get() + 3);
        const std::vector<uint8_t> firstRgba(rgba.bytes.get(), rgba.bytes.get() + 4);
        EXPECT_EQ(firstRgb, bgra ? std::vector<uint8_t>({30, 20, 10}) : std::vector<uint8_t>({10, 20, 30}));
        EXPECT_EQ(firstRgba, bgra ? std::vector<uint8_t>({30, 20, 10, 40}) : std::vector<uint8_t>({10, 20, 30, 40}));
        EXPECT_EQ(rgba.width, 4);
        EXPECT_EQ(rgba.height, 2);
    }
}

TEST_F(InpaintBlendTest, ReadersPackPaddedRows) {
    auto pixelMap = makeOldPixelMap(
        3, 2, platform::kFormatRgba8888,
        [](int x, int y) {
            return std::array<uint8_t, 4>{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255};
        },
        3 * 4 + 8);
    // Rows are 20 bytes apart in the pixel map but hold only 12 bytes of pixels. The readers must
    // drop the 8 padding bytes, so that the second row starts at byte 9 in RGB and at byte 12 in
    // RGBA.
    PackedPixels rgb;
    PackedPixels rgba;
    ASSERT_TRUE(ZEP_AESTHETIC_EXTEND::ReadRgbPixels(pixelMap.get(), rgb));
    ASSERT_TRUE(ZEP_AESTHETIC_EXTEND::ReadPackedRgba(pixelMap.get(), rgba));
    const std::vector<uint8_t> packedRgb(rgb.bytes.get(), rgb.bytes.get() + 18);
    EXPECT_EQ(packedRgb, std::vector<uint8_t>({0, 0, 7, 1, 0, 7, 2, 0, 7, 0, 1, 7, 1, 1, 7, 2, 1, 7}));
    // Byte 16 starts packed pixel 4, which is (1, 1), so its first two bytes are both 1. With the
    // padding kept, byte 16 would fall inside the gap after the first row.
    EXPECT_EQ(rgba.bytes[4 * 4], 1);
    EXPECT_EQ(rgba.bytes[4 * 4 + 1], 1);
}

TEST_F(InpaintBlendTest, ReadersReportEachFailingStep) {
    auto pixelMap = makeSolidPixelMap(2, 2, {1, 2, 3, 4});
    struct Case {
        const char *point;
        const char *rgbLine;
        const char *rgbaLine;
    };
    const Case cases[] = {
        {"OH_PixelMap_GetImageInfo", "[ExtendNapi] OH_PixelMap_GetImageInfo failed",
         "[ExtendNapi] Blend OH_PixelMap_GetImageInfo failed"},
        {"OH_PixelMap_AccessPixels", "[ExtendNapi] OH_PixelMap_AccessPixels failed",
         "[ExtendNapi] Blend OH_PixelMap_AccessPixels failed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.point);
        platform::testing::Reset();
        // The fault has to last beyond one call, because both readers run under it and each must
        // report the failing step in its own wording.
        platform::testing::InjectFault(c.point, {0, 0, std::nullopt});
        PackedPixels out;
        EXPECT_FALSE(ZEP_AESTHETIC_EXTEND::ReadRgbPixels(pixelMap.get(), out));
        EXPECT_FALSE(ZEP_AESTHETIC_EXTEND::ReadPackedRgba(pixelMap.get(), out));
        EXPECT_TRUE(hasLog(c.rgbLine, 6));
        EXPECT_TRUE(hasLog(c.rgbaLine, 6));
        EXPECT_EQ(pixelMap->store->lockCount, 0);
    }
    PackedPixels out;
    EXPECT_FALSE(ZEP_AESTHETIC_EXTEND::ReadRgbPixels(nullptr, out));
}
