// Rectangles and depth statistics of the scene depth-of-field decision.
#include "aesthetic/interface/scene_dof_geometry.h"

#include <gtest/gtest.h>
#include <platform/testing.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "aesthetic/interface/scene_dof_depth_stats.h"
#include "aesthetic/interface/scene_dof_logic.h"
#include "scene_dof_inputs.h"
#include "test_logs.h"

namespace {

// Checks the rectangle geometry and depth statistics behind the depth-of-field choice by feeding
// small, hand-computable inputs to free functions. The tests go from rectangles (building,
// mapping, dilating, overlapping) to depths (layers, histogram, samples, quantiles) and end with
// the screen rectangle and its centre depth, which need both. A ClockRect is written {left, right,
// top, bottom}, with right and bottom exclusive except where pixels are collected inclusively.
// Display size, injected faults and logs live outside the fixture, so the platform is reset before
// and after each test.
class SceneDofGeometryTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
    void TearDown() override { platform::testing::Reset(); }
};

std::string text(const ClockRect &r) {
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.right) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.bottom) + "}";
}

// Order matters here: the same rectangles in another sequence fail. The ASSERT leaves only this
// helper, which keeps the loop from indexing past the shorter list, while the calling test carries
// on with its next check.
void expectRects(const std::vector<ClockRect> &actual, const std::vector<ClockRect> &expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "rect " << i << ": " << text(actual[i]) << " wanted " << text(expected[i]);
    }
}

}  // namespace

TEST_F(SceneDofGeometryTest, RegionsBecomeOrderedRectanglesAndBadOnesAreDropped) {
    // A region is two corners as x, y, x, y in either order, so {10, 20, 5, 8} becomes left 5,
    // right 10, top 8, bottom 20. Dropped are the region with three numbers, the empty one, and
    // those with no width (4 to 4) or no height (3 to 3). Numbers after the fourth are ignored, so
    // 77 and 88 leave no trace.
    const IntRegions regions = {{10, 20, 5, 8}, {1, 2, 3}, {4, 0, 4, 9}, {0, 3, 9, 3}, {}, {0, 0, 2, 2, 77, 88}};
    expectRects(ConvertIntRegionsToClockRects(regions), {{5, 10, 8, 20}, {0, 2, 0, 2}});
}

TEST_F(SceneDofGeometryTest, ScreenRectanglesMapIntoThePicture) {
    struct Case {
        const char *name;
        // The initialisers run scale, x offset, y offset, picture width, picture height. A screen
        // coordinate is divided by the scale and then shifted: with scale 2 and offset 10, screen
        // x 100 becomes 100 / 2 + 10 = 60.
        ImageTransformInfo info;
        std::vector<ClockRect> screen;
        std::vector<ClockRect> picture;
    };
    // Edges clamp to the last pixel index, so a bottom of 500 becomes 99, not 100. A rectangle
    // wholly outside would then be empty and is widened to one pixel instead, as 150 to 200
    // becomes 99 to 100. Fractions are floored after the offset: 10 / 3 + 0.5 = 3.83 gives 3. A
    // scale of 0.01 already counts as too small, and it yields an empty list just as a picture
    // without width does.
    const Case cases[] = {
        {"identity", {1.0f, 0.0f, 0.0f, 100, 100}, {{10, 20, 30, 40}}, {{10, 20, 30, 40}}},
        {"scale and offset", {2.0f, 10.0f, 20.0f, 100, 100}, {{0, 100, 0, 50}}, {{10, 60, 20, 45}}},
        {"fraction floors", {3.0f, 0.5f, 0.0f, 100, 100}, {{1, 10, 1, 10}}, {{0, 3, 0, 3}}},
        {"right of the picture", {1.0f, 0.0f, 0.0f, 100, 100}, {{150, 200, 10, 20}}, {{99, 100, 10, 11}}},
        {"below the picture", {1.0f, 0.0f, 0.0f, 100, 100}, {{5, 8, 300, 400}}, {{5, 6, 99, 100}}},
        {"clipped", {1.0f, 0.0f, 0.0f, 100, 100}, {{-20, 50, -10, 500}}, {{0, 50, 0, 99}}},
        {"invalid input skipped", {1.0f, 0.0f, 0.0f, 100, 100}, {{5, 5, 0, 9}, {1, 2, 3, 4}}, {{1, 2, 3, 4}}},
        {"unordered input ordered", {1.0f, 0.0f, 0.0f, 100, 100}, {{20, 10, 40, 30}}, {{10, 20, 30, 40}}},
        {"scale at the limit", {0.01f, 0.0f, 0.0f, 100, 100}, {{1, 2, 3, 4}}, {}},
        {"no picture", {1.0f, 0.0f, 0.0f, 0, 100}, {{1, 2, 3, 4}}, {}},
        {"NaN offset stays inside",
         {1.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f, 100, 100},
         {{1, 2, 3, 4}},
         {{0, 1, 3, 4}}},
        {"huge offset saturates", {1.0f, 1e30f, -1e30f, 100, 100}, {{1, 2, 3, 4}}, {{99, 100, 0, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectRects(TransformClockRectsToImageLogic(c.screen, c.info), c.picture);
    }
}

TEST_F(SceneDofGeometryTest, ClampingDilatingAndIntersecting) {
    EXPECT_EQ(ClampInt(5, 0, 10), 5);
    // The upper limit is exclusive, so the result can be used directly as an index: 10 in a range
    // of 10 becomes 9.
    EXPECT_EQ(ClampInt(10, 0, 10), 9);
    EXPECT_EQ(ClampInt(-3, 0, 10), 0);
    // Read as left 12, right -4, top 30, bottom 2, this rectangle has both pairs reversed. They
    // are put in order first, giving -4 to 12 and 2 to 30, and then clamped to the last column 9
    // and last row 19.
    EXPECT_EQ(ClampRectToImage({12, -4, 30, 2}, 10, 20), (ClockRect{0, 9, 2, 19}));
    EXPECT_EQ(GetClampedRect({12, -4, 30, 2}, 10, 20), (ClockRect{0, 9, 2, 19}));
    ClockRect both;
    EXPECT_TRUE(IntersectRect({0, 10, 0, 10}, {5, 15, 5, 15}, both));
    EXPECT_EQ(both, (ClockRect{5, 10, 5, 10}));
    // Rectangles that merely touch at x = 10 share no pixel, since the right edge is exclusive.
    EXPECT_FALSE(IntersectRect({0, 10, 0, 10}, {10, 20, 0, 10}, both));
    // Growing by 3 stops at 0 and at the last index 49. The rectangle without width is dropped
    // rather than grown into a real one, and the one spanning the whole int range shows that
    // adding the margin must not overflow.
    expectRects(
        DilateClockRects({{10, 20, 10, 20}, {0, 2, 0, 2}, {5, 5, 1, 2}, {INT32_MIN, INT32_MAX, 0, 1}}, 3, 50, 50),
        {{7, 23, 7, 23}, {0, 5, 0, 5}, {0, 49, 0, 4}});
    // A negative margin leaves the rectangle as it was; it does not shrink it.
    expectRects(DilateClockRects({{10, 20, 10, 20}}, -5, 50, 50), {{10, 20, 10, 20}});
    EXPECT_TRUE(DilateClockRects({{10, 20, 10, 20}}, 3, 0, 50).empty());
}

TEST_F(SceneDofGeometryTest, UnionAreasAndOcclusionRatios) {
    // The shared 5 x 5 square counts once: 100 + 100 - 25 = 175. The next lines cover touching
    // edges, a rectangle inside another, and one without width, which adds nothing despite its
    // height of 100.
    EXPECT_EQ(CalcRectUnionArea({{0, 10, 0, 10}, {5, 15, 5, 15}}), 175u);
    EXPECT_EQ(CalcRectUnionArea({{0, 10, 0, 10}, {10, 20, 0, 10}}), 200u);
    EXPECT_EQ(CalcRectUnionArea({{0, 10, 0, 10}, {2, 4, 2, 4}}), 100u);
    EXPECT_EQ(CalcRectUnionArea({{0, 10, 0, 10}, {3, 3, 0, 100}}), 100u);
    EXPECT_EQ(CalcRectUnionArea({}), 0u);
    EXPECT_EQ(CalculateYUnionLength({}), 0);
    // Intervals 0 to 5 and 5 to 8 join into 8, and 10 to 12 adds 2; the gap from 8 to 10 is not
    // counted.
    EXPECT_EQ(CalculateYUnionLength({{0, 5}, {5, 8}, {10, 12}}), 10);

    // The ratio is the covered part of the clock, not of the picture or of the key region. In the
    // 0.5 case the key region starts at x = 5 and so hides 50 of the clock's 100 pixels. A picture
    // without width gives 0 even though the two rectangles coincide.
    EXPECT_FLOAT_EQ(CalcClockOcclusionRatioByRegions(100, 100, {{10, 20, 10, 20}}, {{0, 50, 0, 50}}), 1.0f);
    EXPECT_FLOAT_EQ(CalcClockOcclusionRatioByRegions(100, 100, {{10, 20, 10, 20}}, {{60, 70, 60, 70}}), 0.0f);
    EXPECT_FLOAT_EQ(CalcClockOcclusionRatioByRegions(100, 100, {{0, 10, 0, 10}}, {{5, 50, 0, 50}}), 0.5f);
    EXPECT_FLOAT_EQ(CalcClockOcclusionRatioByRegions(100, 100, {{0, 10, 0, 10}}, {}), 0.0f);
    EXPECT_FLOAT_EQ(CalcClockOcclusionRatioByRegions(0, 100, {{0, 10, 0, 10}}, {{0, 10, 0, 10}}), 0.0f);
}

TEST_F(SceneDofGeometryTest, MaskIntersectionLooksAtAlphaAboveTheThreshold) {
    const int width = 8;
    const int height = 6;
    // Colour bytes are 255 throughout and alpha starts at 0, so a reader that looked at a colour
    // byte instead of the fourth one would report a hit in the first check.
    std::vector<uint8_t> mask(static_cast<size_t>(width) * height * 4, 255);
    for (size_t i = 3; i < mask.size(); i += 4) {
        mask[i] = 0;
    }
    const auto alphaAt = [&](int x, int y) -> uint8_t & { return mask[(static_cast<size_t>(y) * width + x) * 4 + 3]; };
    // 150 is still background and 151 is the first alpha that counts as subject, so the comparison
    // is strict.
    alphaAt(3, 2) = 150;
    EXPECT_FALSE(HasClockRectIntersection(height, width, mask.data(), {0, 8, 0, 6}));
    alphaAt(3, 2) = 151;
    EXPECT_TRUE(HasClockRectIntersection(height, width, mask.data(), {3, 4, 2, 3}));
    EXPECT_FALSE(HasClockRectIntersection(height, width, mask.data(), {4, 8, 0, 6}));
    platform::testing::ClearLogs();
    // Row 6 is one past the last row. Its first pixel has index 6 x 8 + 0 = 48, while the mask
    // holds indices 0 to 47, so the read is refused and the index is logged.
    EXPECT_FALSE(HasClockRectIntersection(height, width, mask.data(), {0, 1, 6, 7}));
    EXPECT_TRUE(hasLog("HasClockRectIntersection invalid maskIdx:48", 6));
}

TEST_F(SceneDofGeometryTest, LayersOfDepths) {
    const DepthLayers layers = {{0.0f, 1.0f}, {1.0f, 2.0f}};
    // A depth on a shared bound belongs to the nearer layer. Depths outside the layers go to the
    // closest end, and an empty list answers 0, so a caller must not index the layers with the
    // result before checking that there are some.
    EXPECT_EQ(FindLayerByDepth(layers, 1.0f), 0);
    EXPECT_EQ(FindLayerByDepth(layers, 1.5f), 1);
    EXPECT_EQ(FindLayerByDepth(layers, 5.0f), 1);
    EXPECT_EQ(FindLayerByDepth(layers, -3.0f), 0);
    EXPECT_EQ(FindLayerByDepth({}, 1.0f), 0);
    // The last argument is the fallback. It is returned for a negative layer index and when there
    // are fewer than two layers, whereas an index past the end gives the last far bound.
    EXPECT_FLOAT_EQ(GetBehindSubjectDepth(layers, 0, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(GetBehindSubjectDepth(layers, 7, 9.0f), 2.0f);
    EXPECT_FLOAT_EQ(GetBehindSubjectDepth(layers, -1, 9.0f), 9.0f);
    EXPECT_FLOAT_EQ(GetBehindSubjectDepth({{0.0f, 1.0f}}, 0, 9.0f), 9.0f);
}

TEST_F(SceneDofGeometryTest, HistogramOtsuAndDeviation) {
    std::vector<int> histogram(kDepthHistogramBins, 0);
    // The range 1 to 3 is spread over bins 0 to 255. Depth 2 lies halfway, and 0.5 x 255 = 127.5
    // is cut to bin 127; the maximum lands in the last bin, not past it.
    ComputeHistogram({1.0f, 1.0f, 2.0f, 3.0f}, 1.0f, 3.0f, histogram);
    EXPECT_EQ(histogram[0], 2);
    EXPECT_EQ(histogram[127], 1);
    EXPECT_EQ(histogram[255], 1);

    std::vector<int> oneBin(kDepthHistogramBins, 0);
    oneBin[40] = 12;
    // With a single filled bin no threshold separates two groups, so the answer stays 0 rather
    // than 40.
    EXPECT_EQ(SolveOtsuBestBin(oneBin, 12), 0);
    EXPECT_EQ(SolveOtsuBestBin({}, 0), 0);

    std::vector<int> twoBins(kDepthHistogramBins, 0);
    twoBins[10] = 5;
    twoBins[200] = 5;
    // Each split from bin 10 up to bin 199 separates the two groups equally well, and the lowest
    // one wins. That is why a threshold found this way sits on the near group.
    EXPECT_EQ(SolveOtsuBestBin(twoBins, 10), 10);
    // Bins 0 and 255 half each, bin width 1: the deviation is half the span.
    std::vector<int> ends(kDepthHistogramBins, 0);
    ends[0] = 4;
    ends[255] = 4;
    EXPECT_FLOAT_EQ(CalculateStandardDeviation(ends, 8, 0.0f, 255.0f), 127.5f);
    // An empty value range and a zero sample count both give 0, which avoids a meaningless spread
    // or a division by zero.
    EXPECT_FLOAT_EQ(CalculateStandardDeviation(ends, 8, 1.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(CalculateStandardDeviation(ends, 0, 0.0f, 1.0f), 0.0f);

    // Infinite and NaN samples land on an end bin instead of past the histogram.
    std::vector<int> hostile(kDepthHistogramBins, 0);
    ComputeHistogram({std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), -5.0f}, 0.0f,
                     std::numeric_limits<float>::infinity(), hostile);
    int counted = 0;
    for (int n : hostile) {
        counted += n;
    }
    // Each of the three samples must be counted exactly once, whichever end bin it falls into.
    EXPECT_EQ(counted, 3);
}

TEST_F(SceneDofGeometryTest, RoiSamplesArePositiveDepthsInsideInclusiveBounds) {
    SceneDofInputs inputs(6, 5, 1.0f);
    inputs.at(2, 1) = 3.0f;
    inputs.at(3, 2) = -1.0f;
    std::vector<float> values;
    // Both ends are inclusive here: columns 2 to 3 and rows 1 to 2 are read.
    CollectRectPixels(inputs.depth.data(), inputs.width, {2, 3, 1, 2}, values);
    EXPECT_EQ(values.size(), 3u);  // 2 x 2 pixels, one of them negative

    // The second rectangle is clamped to the picture, leaving row 4 with its 6 columns. Together
    // with the 3 positive samples of the first that makes 9, and the -1 never becomes the minimum.
    const std::vector<ClockRect> rects = {{2, 3, 1, 2}, {-10, 100, 4, 100}};
    const ImageContext context{inputs.depth.data(), inputs.width, inputs.height, rects};
    float min = 0.0f;
    float max = 0.0f;
    values.clear();
    EXPECT_TRUE(ExtractRoiData(context, values, min, max));
    EXPECT_EQ(values.size(), 3u + 6u);
    EXPECT_FLOAT_EQ(min, 1.0f);
    EXPECT_FLOAT_EQ(max, 3.0f);

    // Depth 0 is not a sample, so a picture of zeros has none and the call returns false.
    SceneDofInputs flat(6, 5, 0.0f);
    const ImageContext none{flat.depth.data(), flat.width, flat.height, rects};
    values.clear();
    EXPECT_FALSE(ExtractRoiData(none, values, min, max));
    EXPECT_TRUE(hasLog("CalSceneDofLogic FindOtsuThresholdWithROIs ExtractRoiData found no correct pixels", 6));
}

TEST_F(SceneDofGeometryTest, OverlapCountsMatchAPlainCount) {
    const int width = 53;
    const int height = 17;
    // The fixed seed gives the same picture on each run, so a mismatch can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(0.0f, 2.0f);
    std::vector<float> depth(static_cast<size_t>(width) * height);
    for (float &d : depth) {
        d = spread(random);
    }
    depth[5] = std::numeric_limits<float>::quiet_NaN();
    // Many starts and widths are tried against the plain loop, from zero width up to the right
    // edge of the picture, so that leftover columns at either end of a row are covered too.
    for (int left = 0; left < 12; ++left) {
        for (int right = left; right <= width; right += 3) {
            const ClockRect rect{left, right, 2, 15};
            int expected = 0;
            for (int y = rect.top; y < rect.bottom; ++y) {
                for (int x = rect.left; x < rect.right; ++x) {
                    expected += depth[static_cast<size_t>(y) * width + x] < 1.0f ? 1 : 0;
                }
            }
            EXPECT_EQ(GetOverlapCount(rect, depth.data(), width, 1.0f), expected) << text(rect);
        }
    }
    // Row 0 holds the NaN at index 5. NaN is not less than anything, even infinity, so 52 of its
    // 53 pixels count.
    EXPECT_EQ(GetOverlapCount({0, 53, 0, 1}, depth.data(), width, std::numeric_limits<float>::infinity()), 52);
    EXPECT_EQ(GetOverlapCount({0, 10, 5, 5}, depth.data(), width, 5.0f), 0);
    EXPECT_EQ(GetOverlapCount({10, 0, 0, 5}, depth.data(), width, 5.0f), 0);
}

TEST_F(SceneDofGeometryTest, QuantileRangeOfOneToTwenty) {
    std::vector<float> values;
    // Values are pushed in descending order, so the result cannot depend on sorted input.
    for (int i = 20; i >= 1; --i) {
        values.push_back(static_cast<float>(i));
    }
    float min = 0.0f;
    float max = 0.0f;
    FindDepthRangeQuantile(values, min, max);
    EXPECT_FLOAT_EQ(min, 1.0f);
    EXPECT_FLOAT_EQ(max, 20.0f);
    // The bounds match quantile values 2 and 20 widened by a tenth of their span: 2 - 1.8 = 0.2
    // and 20 + 1.8 = 21.8. The result is the smallest and largest value inside them, here 1 and
    // 20, not the bounds themselves.
    EXPECT_TRUE(
        hasLogStartingWith("CalSceneDofLogic: ExtractStableDepthRange lowerBound:0.200000, upperBound:21.800001"));

    // The span factor is 0.100000024: a value just below 0.2 is inside the range, as it would not be with 0.1.
    values.clear();
    for (int i = 20; i >= 2; --i) {
        values.push_back(static_cast<float>(i));
    }
    // The lower bound is 2 - 18 x 0.100000024, about 0.1999996, which is just below this value.
    // With a factor of exactly 0.1 the value would fall outside and the minimum would be 2.
    values.push_back(0.1999999f);
    FindDepthRangeQuantile(values, min, max);
    EXPECT_FLOAT_EQ(min, 0.1999999f);
}

TEST_F(SceneDofGeometryTest, QuantileRangeOfFewOrNoValues) {
    struct Case {
        std::vector<float> values;
        float min;
        float max;
    };
    // No values give the inverted range 100 to 0, so a caller cannot assume min <= max. Up to four
    // values simply give their own extremes.
    const Case cases[] = {
        {{}, 100.0f, 0.0f},
        {{0.5f}, 0.5f, 0.5f},
        {{0.5f, 0.4f, 0.6f}, 0.4f, 0.6f},
        {{3.0f, 1.0f, 2.0f, 9.0f}, 1.0f, 9.0f},
    };
    for (const Case &c : cases) {
        std::vector<float> values = c.values;
        // Starting both outputs at -1, a value that appears in no case, shows that they are
        // written even for the empty list.
        float min = -1.0f;
        float max = -1.0f;
        FindDepthRangeQuantile(values, min, max);
        EXPECT_FLOAT_EQ(min, c.min) << c.values.size() << " values";
        EXPECT_FLOAT_EQ(max, c.max) << c.values.size() << " values";
    }
}

TEST_F(SceneDofGeometryTest, ScreenRectFollowsTheDisplayAndTheTransform) {
    SceneDofInputs inputs(2000, 3000, 1.0f);
    EXPECT_EQ(GetScreenRect(inputs.paras()), (ClockRect{0, 1260, 0, 2720}));
    // Here the order is x offset, y offset, scale. With the display of 1260 x 2720 the right edge
    // is 100 + 1260 / 2 = 730 and the bottom is 50 + 2720 / 2 = 1410.
    inputs.imageTrans = {100.0f, 50.0f, 2.0f};
    EXPECT_EQ(GetScreenRect(inputs.paras()), (ClockRect{100, 730, 50, 1410}));
    platform::testing::SetDisplaySize(4000, 100);
    // 100 + 4000 / 2 = 2100 lies beyond the picture and is clamped to its last column, 1999.
    EXPECT_EQ(GetScreenRect(inputs.paras()), (ClockRect{100, 1999, 50, 100}));
    inputs.imageTrans = {0.0f, 0.0f, 0.01f};
    EXPECT_EQ(GetScreenRect(inputs.paras()), (ClockRect{0, 1200, 0, 2000}));
    // A failed display query leads to the same 1200 x 2000 rectangle as a scale that is too small.
    platform::testing::InjectFault("OH_NativeDisplayManager_GetDefaultDisplayWidth", {});
    inputs.imageTrans = {0.0f, 0.0f, 1.0f};
    EXPECT_EQ(GetScreenRect(inputs.paras()), (ClockRect{0, 1200, 0, 2000}));
}

TEST_F(SceneDofGeometryTest, ScreenCentreDepthTakesTheQuantileClampedIntoTheSamples) {
    SceneDofInputs inputs(10, 10, 0.0f);
    for (int i = 0; i < 100; ++i) {
        inputs.depth[i] = static_cast<float>(i);
    }
    // The screen covers columns and rows 0..8 of the picture: samples are x + 10 y for x, y < 9.
    struct Case {
        float percentage;
        float center;
    };
    // The 81 samples in sorted order put 45 at index 41 (four rows of nine, plus five) and 88 at
    // index 80. Percentages above 1 take the last sample, while negative ones and NaN take the
    // first.
    const Case cases[] = {{0.0f, 0.0f},  {0.5f, 45.0f}, {1.0f, 88.0f},
                          {1.5f, 88.0f}, {-2.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case &c : cases) {
        EXPECT_FLOAT_EQ(GetScreenRangeCenterDepth(inputs.paras(), c.percentage), c.center) << c.percentage;
    }
}

TEST_F(SceneDofGeometryTest, ScreenCentreDepthStaysInsideSmallPictures) {
    // A collapsed transform falls back to a 1200 x 2000 screen, far larger than the picture.
    SceneDofInputs inputs(5, 4, 0.25f);
    inputs.imageTrans = {0.0f, 0.0f, 0.005f};
    // The picture is flat, so any read inside it gives 0.25 whatever the quantile; a picture
    // without pixels gives 0.
    EXPECT_FLOAT_EQ(GetScreenRangeCenterDepth(inputs.paras(), 0.9f), 0.25f);
    SceneDofInputs empty(0, 0, 0.0f);
    EXPECT_FLOAT_EQ(GetScreenRangeCenterDepth(empty.paras(), 0.5f), 0.0f);
}
