// Colour complexity of crop rectangles on half-size copies of older-interface pixel maps.
#include <gtest/gtest.h>
#include <platform/testing.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "aesthetic/interface/aesthetic_image_complexity.h"
#include "old_pixel_map.h"
#include "test_logs.h"

namespace {

class ImageComplexityTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
    void TearDown() override { platform::testing::Reset(); }
};

// A new object per call keeps the histograms of one measurement out of the next, and its
// destructor has run by the time the scores are back.
std::vector<float> measure(NativePixelMap *pixelMap, const std::vector<Rect> &rects) {
    AestheticImageComplexity complexity;
    return complexity.getCropComplexity(pixelMap, rects);
}

}  // namespace

// The length of the answer follows the rectangles alone: with none, even a null picture adds no
// infinity.
TEST_F(ImageComplexityTest, NoRectanglesGiveNoScoresWhateverThePicture) {
    auto red = makeSolidPixelMap(8, 8, {255, 0, 0, 255});
    EXPECT_TRUE(measure(red.get(), {}).empty());
    EXPECT_TRUE(measure(nullptr, {}).empty());
}

TEST_F(ImageComplexityTest, UnreadablePicturesGiveInfinityPerRectangle) {
    auto bgra = makeSolidPixelMap(8, 8, {0, 0, 255, 255}, platform::kFormatBgra8888);
    auto rgb565 = makeSolidPixelMap(8, 8, {0, 0, 0, 0}, platform::kFormatRgb565);
    for (NativePixelMap *pixelMap : {static_cast<NativePixelMap *>(nullptr), bgra.get(), rgb565.get()}) {
        // The three pictures expect the same line, so it is removed between passes to tie it to
        // the current one.
        platform::testing::ClearLogs();
        const std::vector<float> scores = measure(pixelMap, {Rect{0, 0, 100, 100}, Rect{0, 0, 8, 8}});
        ASSERT_EQ(scores.size(), 2u);
        EXPECT_TRUE(std::isinf(scores[0]) && scores[0] > 0);
        EXPECT_TRUE(std::isinf(scores[1]) && scores[1] > 0);
        EXPECT_TRUE(hasLog("getCropComplexity OH_PixelmapNative_Scale error", 6));
    }
}

TEST_F(ImageComplexityTest, EachFailingPlatformStepGivesItsLineAndDefaults) {
    struct Case {
        const char *point;
        const char *line;
    };
    // Creating the info object and filling it share one line, as do the width and stride getters,
    // so the log alone does not tell which of the two failed.
    const Case cases[] = {
        {"OH_PixelmapNative_Scale", "getCropComplexity OH_PixelmapNative_Scale error"},
        {"OH_PixelmapImageInfo_Create", "getCropComplexity pixelmapInfo error"},
        {"OH_PixelmapNative_GetImageInfo", "getCropComplexity pixelmapInfo error"},
        {"OH_PixelmapImageInfo_GetWidth", "getCropComplexity nativePixelMapInfo error"},
        {"OH_PixelmapImageInfo_GetRowStride", "getCropComplexity nativePixelMapInfo error"},
        {"OH_PixelmapNative_ReadPixels", "getCropComplexity OH_PixelmapNative_ReadPixels error"},
    };
    auto red = makeSolidPixelMap(64, 64, {255, 0, 0, 255});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.point);
        // The previous fault has to go first: Scale left failing would end the later passes at
        // that step, with its line instead of theirs.
        platform::testing::Reset();
        platform::testing::InjectFault(c.point, {});
        const std::vector<float> scores = measure(red.get(), {Rect{0, 0, 64, 64}});
        ASSERT_EQ(scores.size(), 1u);
        EXPECT_TRUE(std::isinf(scores[0]));
        EXPECT_TRUE(hasLog(c.line, 6));
    }
}

// In the table 40 x 36 / 4 = 360 is the smallest finite case, and 40 x 35 / 4 = 350 gives NaN. A
// rectangle 1 wide and 64 high counts 16 and is NaN too, while 2000 high counts 500: the
// expectation is no longer 0, nothing is visited, and the score is infinite. A row with finite and
// nan both false therefore stands for infinity.
TEST_F(ImageComplexityTest, OneColourRectangleScoresByItsNominalPixelCount) {
    struct Case {
        Rect rect;
        bool finite;
        bool nan;
    };
    // N = w x h / 4; below 360 the hue expectation is 0; narrower than 2 source pixels visits nothing.
    const Case cases[] = {
        {Rect{0, 0, 64, 64}, true, false},   {Rect{0, 0, 40, 36}, true, false}, {Rect{0, 0, 40, 35}, false, true},
        {Rect{0, 0, 30, 30}, false, true},   {Rect{0, 0, 1, 64}, false, true},  {Rect{0, 0, 1, 2000}, false, false},
        {Rect{0, 0, 2000, 1}, false, false},
    };
    auto red = makeSolidPixelMap(64, 64, {255, 0, 0, 255});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rect.toString());
        const std::vector<float> scores = measure(red.get(), {c.rect});
        ASSERT_EQ(scores.size(), 1u);
        EXPECT_EQ(std::isfinite(scores[0]), c.finite);
        EXPECT_EQ(std::isnan(scores[0]), c.nan);
    }
    EXPECT_NEAR(measure(red.get(), {Rect{0, 0, 64, 64}})[0], 510.703f, 0.001f);
}

TEST_F(ImageComplexityTest, MoreColoursScoreLower) {
    auto stripes = makeOldPixelMap(64, 64, platform::kFormatRgba8888, [](int x, int) {
        return std::array<uint8_t, 4>{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(255 - x * 2), 40, 255};
    });
    auto red = makeSolidPixelMap(64, 64, {255, 0, 0, 255});
    const float many = measure(stripes.get(), {Rect{0, 0, 64, 64}})[0];
    const float one = measure(red.get(), {Rect{0, 0, 64, 64}})[0];
    // Minus infinity would pass the comparison below, hence the check that the score is finite.
    ASSERT_TRUE(std::isfinite(many));
    EXPECT_LT(many, one);
}

TEST_F(ImageComplexityTest, ScoresFollowTheRectanglesInOrder) {
    auto halves = makeOldPixelMap(128, 64, platform::kFormatRgba8888, [](int x, int y) {
        return x < 64 ? std::array<uint8_t, 4>{255, 0, 0, 255}
                      : std::array<uint8_t, 4>{static_cast<uint8_t>(x), static_cast<uint8_t>(y * 3), 9, 255};
    });
    const std::vector<float> both = measure(halves.get(), {Rect{0, 0, 64, 64}, Rect{64, 0, 64, 64}});
    const std::vector<float> swapped = measure(halves.get(), {Rect{64, 0, 64, 64}, Rect{0, 0, 64, 64}});
    ASSERT_EQ(both.size(), 2u);
    // Exact equality needs the state cleared between rectangles; counts left from the first would
    // shift the second score and make it depend on the order.
    EXPECT_EQ(both[0], swapped[1]);
    EXPECT_EQ(both[1], swapped[0]);
    // The halves have to score differently, or the swapped order would prove nothing.
    EXPECT_NE(both[0], both[1]);
}

TEST_F(ImageComplexityTest, RectanglesOutsideThePictureAndOnePixelPicturesRunClean) {
    auto red = makeSolidPixelMap(64, 64, {255, 0, 0, 255});
    // Negative origins and sizes, a corner where x + width passes INT32_MAX and a rectangle
    // starting at INT32_MIN are mixed with partly covered ones. For this list only the number of
    // scores is fixed, one per rectangle, not their values.
    const std::vector<Rect> rects = {Rect{-50, -50, 400, 400}, Rect{60, 60, 100, 100},
                                     Rect{-1000, 0, 10, 10},   Rect{INT32_MAX - 10, INT32_MAX - 10, 100, 100},
                                     Rect{0, 0, -64, -64},     Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}};
    EXPECT_EQ(measure(red.get(), rects).size(), rects.size());
    // Rectangles only partly inside keep the nominal count: the score of the inside part is not the
    // score of the same pixels measured alone.
    EXPECT_NE(measure(red.get(), {Rect{0, 0, 128, 128}})[0], measure(red.get(), {Rect{0, 0, 64, 64}})[0]);

    // Half of a one-pixel width is less than a pixel, so these pictures try the smallest copies;
    // again only the count of scores matters.
    auto column = makeSolidPixelMap(1, 100, {0, 0, 255, 255});
    EXPECT_EQ(measure(column.get(), {Rect{0, 0, 4, 100}, Rect{0, 0, 1, 100}, Rect{0, 0, 200, 200}}).size(), 3u);
    auto dot = makeSolidPixelMap(1, 1, {0, 0, 255, 255});
    EXPECT_EQ(measure(dot.get(), {Rect{0, 0, 2, 2}, Rect{0, 0, 100, 100}}).size(), 2u);
}

// The padded stride is 196 bytes against 160. The count 40 x 40 / 4 = 400 is above the limit of
// 360, which matters because vectors holding NaN would not compare equal.
TEST_F(ImageComplexityTest, PaddedRowsAreReadLikeTightOnes) {
    const auto colour = [](int x, int y) {
        return std::array<uint8_t, 4>{static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 7), 3, 255};
    };
    auto tight = makeOldPixelMap(40, 40, platform::kFormatRgba8888, colour);
    auto padded = makeOldPixelMap(40, 40, platform::kFormatRgba8888, colour, 40 * 4 + 36);
    EXPECT_EQ(measure(tight.get(), {Rect{0, 0, 40, 40}}), measure(padded.get(), {Rect{0, 0, 40, 40}}));
}

// Hue is truncated: 255, 0, 1 gives 360 - 60 / 255 = 359.76 and lands in 359. For 3, 1, 1 the
// exact saturation is 2 / 3 of 255 = 170, but the expected bin is 169, so the test pins the
// rounding of the floating-point steps. Greys have hue and saturation 0.
TEST_F(ImageComplexityTest, PixelsFallIntoTheirHueSaturationAndValueBins) {
    struct Case {
        int r, g, b;
        int hue, saturation, value;
    };
    const Case cases[] = {
        {128, 128, 128, 0, 0, 128},  {255, 255, 255, 0, 0, 255},   {0, 0, 0, 0, 0, 0},   {255, 0, 0, 0, 255, 255},
        {0, 0, 255, 240, 255, 255},  {0, 255, 0, 120, 255, 255},   {3, 1, 1, 0, 169, 3}, {255, 0, 1, 359, 255, 255},
        {255, 255, 0, 60, 255, 255}, {0, 255, 255, 180, 255, 255},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        // A fresh object starts with empty bins, so a count of 1 belongs to this pixel.
        AestheticImageComplexity complexity;
        complexity.getHSVArrays(c.r, c.g, c.b);
        EXPECT_EQ(complexity.hueHistogram()[c.hue], 1);
        EXPECT_EQ(complexity.saturationHistogram()[c.saturation], 1);
        EXPECT_EQ(complexity.valueHistogram()[c.value], 1);
    }
}

TEST_F(ImageComplexityTest, GrayBinsCountEveryPixelAndAccumulate) {
    AestheticImageComplexity complexity;
    complexity.getHSVArrays(255, 255, 255);
    complexity.getHSVArrays(0, 0, 0);
    complexity.getHSVArrays(100, 50, 25);
    EXPECT_EQ(complexity.grayHistogram()[255], 1);
    EXPECT_EQ(complexity.grayHistogram()[0], 1);
    EXPECT_EQ(complexity.grayHistogram()[62], 1);  // 29.9 + 29.35 + 2.85
    complexity.getGrayComplexity();
    const float first = complexity.grayComplexity();
    // The second call runs on the same histogram without clearing what the first one summed: the
    // value under the root and the divisor both go from 3 to 6, so the score drops from 0.577 to
    // 0.408.
    complexity.getGrayComplexity();
    // Three non-empty bins of deviation 1 each (expectation 0): sqrt(3) / 3, then sqrt(6) / 6.
    EXPECT_NEAR(first, std::sqrt(3.0f) / 3.0f, 1e-6f);
    EXPECT_NEAR(complexity.grayComplexity(), std::sqrt(6.0f) / 6.0f, 1e-6f);
}

TEST_F(ImageComplexityTest, TracesEntryAndEndAndTheFreedCopy) {
    auto red = makeSolidPixelMap(16, 16, {255, 0, 0, 255});
    measure(red.get(), {Rect{0, 0, 16, 16}});
    for (const char *member : {"getCropComplexity", "calComplexity", "resetData", "clearArrayData", "setData",
                               "rgbToHsv", "getHComplexity", "getSComplexity", "getVComplexity", "getHSVComplexity"}) {
        SCOPED_TRACE(member);
        EXPECT_TRUE(hasLog(std::string("AestheticImageComplexity ") + member, 4));
        EXPECT_TRUE(hasLog(std::string("AestheticImageComplexity ") + member + " End", 4));
    }
    // This line comes from the destructor, so it can be found only after measure has returned and
    // dropped its object.
    EXPECT_TRUE(hasLog("~AestheticImageComplexity mDestination free", 6));
}
