// Crop geometry: cover scale, centred crops, zoom rules, device states and the safe final crop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/js_data_convert.h"
#include "aesthetic/interface/records/composition_data.h"
#include "test_logs.h"

namespace {

// Checks the geometry that turns a screen, a photo and a subject rectangle into a crop, mostly
// through tables of cases with hand-worked results. This helper packs screen and photo into the
// input record the crop functions take, and expectRect compares whole rectangles. Where a scale or
// ratio is not returned, the tests read it from the log, so they clear the log before each call
// they examine. Further tests cover the edges: zero sizes, NaN, integer overflow and crops that
// lie partly or wholly outside the photo.
AestheticExtraData extra(Point screen, Point image, int32_t deviceType = 0, double heightRatio = 0.775) {
    return AestheticExtraData{screen, image, deviceType, heightRatio};
}

// Comparing the text forms checks the four fields at once and prints both rectangles in full on a
// failure.
void expectRect(const Rect &actual, const Rect &expected) { EXPECT_EQ(actual.toString(), expected.toString()); }

class RuleUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::Reset(); }
};

}  // namespace

TEST_F(RuleUtilsTest, DefaultCentreCropHasTheScreenAspect) {
    struct Case {
        Point screen;
        Point image;
        Rect expected;
    };
    // Row one: the cover scale is the larger of 1080 / 4000 = 0.27 and 2340 / 3000 = 0.78, so the
    // crop is 1080 / 0.78 = 1384 wide and starts at (4000 - 1384) / 2 = 1308. In the last row the
    // scale is 1 and y is (3000 - 1000) / 2 = 1000.
    const Case cases[] = {
        {{1080, 2340}, {4000, 3000}, {1308, 0, 1384, 3000}},
        {{1260, 2720}, {1260, 2720}, {0, 0, 1259, 2720}},  // float rounding leaves one column out
        {{1080, 2340}, {1080, 2340}, {0, 0, 1080, 2340}},
        {{1000, 1000}, {1000, 3000}, {0, 1000, 1000, 1000}},  // taller than the screen: vertically centred
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.toString());
        expectRect(AestheticRuleUtils::getCompositionResultWithDefaultCentre(extra(c.screen, c.image)), c.expected);
    }
}

// One zero side in either size is enough, and a negative side counts the same. All four crop
// functions answer with the zero rectangle, so callers can recognise the refusal by its empty
// width and height.
TEST_F(RuleUtilsTest, ZeroSizesAreRejectedWithTheZeroRectangle) {
    const Point sizes[][2] = {
        {{0, 2340}, {4000, 3000}}, {{1080, 0}, {4000, 3000}}, {{1080, 2340}, {0, 3000}}, {{1080, 2340}, {4000, -1}}};
    for (const auto &pair : sizes) {
        platform::testing::ClearLogs();
        const AestheticExtraData e = extra(pair[0], pair[1]);
        expectRect(AestheticRuleUtils::getCompositionResultWithDefaultCentre(e), Rect{});
        expectRect(AestheticRuleUtils::getCropRectWithRectCentre(e, Rect{1, 1, 10, 10}), Rect{});
        expectRect(AestheticRuleUtils::getCropRectWithRectCentreWithScale(e, Rect{1, 1, 10, 10}, 0.8f, 0.2f, 0.1f),
                   Rect{});
        expectRect(AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof(e, Rect{1, 1, 10, 10}), Rect{});
        EXPECT_TRUE(hasLogStartingWith("getCompositionResultWithDefaultCentre rejects size: screen"));
    }
}

TEST_F(RuleUtilsTest, CoverScale) {
    // The larger of the two side ratios wins, since the smaller one would leave part of the screen
    // uncovered: 0.78 over 0.27 here, and 1000 / 500 = 2 over 1 in the next line.
    EXPECT_FLOAT_EQ(AestheticRuleUtils::getScreenScale(Point{1080, 2340}, Point{4000, 3000}), 0.78f);
    EXPECT_FLOAT_EQ(AestheticRuleUtils::getScreenScale(Point{1000, 500}, Point{500, 500}), 2.0f);
    // 0 / 0 gives NaN, which would spread through every later calculation, so the scale falls back
    // to 1.
    EXPECT_EQ(AestheticRuleUtils::getScreenScale(Point{0, 100}, Point{0, 100}), 1.0f);     // NaN
    EXPECT_EQ(AestheticRuleUtils::getScreenScale(Point{-10, 100}, Point{10, 100}), 1.0f);  // not positive
}

TEST_F(RuleUtilsTest, RectangleCentredCropFollowsTheSubjectAndStopsAtTheEdges) {
    const AestheticExtraData e = extra(Point{1080, 2340}, Point{4000, 3000});  // crop width 1384
    // The subject's centre is at 50, and half the crop is 692, so x would be negative and is held
    // at 0. In the next line the centre 3950 asks for 3258, but 4000 - 1384 = 2616 is the last
    // start that fits. The third has room: 2000 - 692 = 1308.
    expectRect(AestheticRuleUtils::getCropRectWithRectCentre(e, Rect{0, 0, 100, 100}), Rect{0, 0, 1384, 3000});
    expectRect(AestheticRuleUtils::getCropRectWithRectCentre(e, Rect{3900, 0, 100, 100}), Rect{2616, 0, 1384, 3000});
    expectRect(AestheticRuleUtils::getCropRectWithRectCentre(e, Rect{1950, 0, 100, 100}), Rect{1308, 0, 1384, 3000});
}

// Here s is the cover scale and m the further zoom the subject asks for. The limits are strict: a
// value exactly on one keeps the product s x m, and only a value beyond it replaces the product
// with s x 1.1.
TEST_F(RuleUtilsTest, TheOnePointOneRuleNeedsMoreThanTwoOrMoreThanOnePointThree) {
    struct Case {
        const char *what;
        Point screen;
        Point image;
        Rect subject;
        const char *finalScaleLine;
    };
    // In the second row the subject becomes 654 x 1.5294 = 1000 wide, cut to a whole number, and
    // 1.5294 x 1.3 = 1.988. In the third it becomes 917, m is about 1.418, and the result is
    // 1.5294 x 1.1 = 1.682 instead of 2.168.
    const Case cases[] = {
        // s = 1, m = 2: s x m is exactly 2.0 and stays.
        {"exactly two",
         {1000, 1000},
         {1000, 1000},
         {0, 0, 500, 500},
         "AestheticRuleUtils::getCropRectWithRectCentreWithScale finalScale: 2.000000"},
        // s = 1.5294, m = 1300 / 1000 = 1.3 exactly: no 1.1 rule.
        {"m exactly 1.3",
         {1300, 2000},
         {850, 2000},
         {0, 0, 654, 100},
         "AestheticRuleUtils::getCropRectWithRectCentreWithScale finalScale: 1.988235"},
        // m = 1300 / 917 > 1.3 with s > 1.5: s x 1.1.
        {"m above 1.3",
         {1300, 2000},
         {850, 2000},
         {0, 0, 600, 100},
         "AestheticRuleUtils::getCropRectWithRectCentreWithScale finalScale: 1.682353"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::testing::ClearLogs();
        // The returned crop is ignored on purpose, because the rule shows most directly in the
        // logged final scale.
        AestheticRuleUtils::getCropRectWithRectCentreWithScale(extra(c.screen, c.image), c.subject, 1.0f, 0.2f, 0.1f);
        EXPECT_TRUE(hasLog(c.finalScaleLine));
    }
}

TEST_F(RuleUtilsTest, ScaledCropStaysInsideTheScaledPhoto) {
    const AestheticExtraData e = extra(Point{1080, 2340}, Point{4000, 3000});
    // The subjects run from the left edge to the right one, where 3900 + 100 touches the photo's
    // width, so the crop is pushed against both borders.
    for (int32_t x : {0, 500, 2000, 3500, 3900}) {
        SCOPED_TRACE(x);
        const Rect crop =
            AestheticRuleUtils::getCropRectWithRectCentreWithScale(e, Rect{x, 1200, 100, 150}, 0.5f, 0.2f, 0.1f);
        EXPECT_GE(crop.x, 0);
        EXPECT_GE(crop.y, 0);
        EXPECT_LE(crop.x + crop.width, 4000);
        EXPECT_GT(crop.width, 0);
    }
    const Rect left =
        AestheticRuleUtils::getCropRectWithRectCentreWithScale(e, Rect{0, 1200, 100, 150}, 0.5f, 0.2f, 0.1f);
    // A subject touching the left edge cannot be centred, so the crop has to start exactly at 0.
    EXPECT_EQ(left.x, 0);
}

// Two rules meet here. The zoom is kept under 4, but it may not fall below the cover scale, or the
// photo would no longer fill the screen, so the cover scale wins when it is 4 or more itself.
TEST_F(RuleUtilsTest, FinalScaleStaysBelowFourUnlessTheCoverScaleIsNot) {
    struct Case {
        Point screen;
        Point image;
        Rect heads;
    };
    const Case cases[] = {
        {{1080, 2340}, {4000, 3000}, {1800, 1200, 300, 300}},
        {{1080, 2340}, {4000, 3000}, {1800, 2990, 300, 10}},  // heads at the bottom: the height rule asks a lot
        {{1080, 2340}, {4000, 3000}, {1800, 5, 300, 10}},
        {{1080, 2340}, {200, 150}, {50, 50, 20, 20}},  // cover scale above 4
        {{1080, 2340}, {1080, 2340}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const AestheticExtraData e = extra(c.screen, c.image);
        const float cover = AestheticRuleUtils::getScreenScale(c.screen, c.image);
        const float scale = AestheticRuleUtils::calFinalScale(e, c.heads);
        SCOPED_TRACE(c.heads.toString());
        if (cover >= 4.0f) {
            // Only the 200 x 150 photo gets here: 2340 / 150 = 15.6 is returned as it is.
            EXPECT_EQ(scale, cover);
        } else {
            EXPECT_LT(scale, 4.0f);
            EXPECT_GE(scale, cover);
        }
    }
}

// The subject is 3800 wide, but the unzoomed crop spans only 1384, so zooming in would lose even
// more of it. The function must then give the same rectangle as the plain centred crop.
TEST_F(RuleUtilsTest, DepthOfFieldCropWithoutRoomIsTheRectangleCentredCrop) {
    const AestheticExtraData e = extra(Point{1080, 2340}, Point{4000, 3000});
    const Rect wide{100, 1000, 3800, 500};
    platform::testing::ClearLogs();
    expectRect(AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof(e, wide),
               AestheticRuleUtils::getCropRectWithRectCentre(e, wide));
    EXPECT_TRUE(hasLogStartingWith("AestheticRuleUtils getCropRectWithRectCentreWithScaleForDof, target: "));
}

// The two calls differ only in device type. Type 7 with a height ratio of 0.6 counts as external
// and uses 1 - 0.6 = 0.4; type 0 has the same 0.6 in its input but uses the fixed 0.233333.
TEST_F(RuleUtilsTest, DepthOfFieldCropTakesTheHeightRatioOnExternalScreens) {
    const Rect heads{1800, 1200, 200, 200};
    platform::testing::ClearLogs();
    AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof(extra(Point{1080, 2340}, Point{4000, 3000}, 7, 0.6),
                                                                 heads);
    EXPECT_TRUE(hasLog("AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof yRatio: 0.400000"));
    platform::testing::ClearLogs();
    AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof(extra(Point{1080, 2340}, Point{4000, 3000}, 0, 0.6),
                                                                 heads);
    EXPECT_TRUE(hasLog("AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof yRatio: 0.233333"));
}

// Each state needs its own device type and a value strictly below its limit, 0.7 for type 7 and
// 0.5 for type 8, so the limit itself is already outside. NaN gives false because every ordered
// comparison with it is false.
TEST_F(RuleUtilsTest, DeviceStates) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int32_t state;
        float value;
        bool external;
        bool laptopFold;
    };
    const Case cases[] = {{7, 0.69f, true, false}, {7, 0.7f, false, false}, {8, 0.49f, false, true},
                          {8, 0.5f, false, false}, {6, 0.1f, false, false}, {7, nan, false, false},
                          {8, nan, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(AestheticRuleUtils::isWendExternal(c.state, c.value), c.external);
        EXPECT_EQ(AestheticRuleUtils::isLapFState(c.state, c.value), c.laptopFold);
    }
}

TEST_F(RuleUtilsTest, SimilarAspectAllowsTwoHundredths) {
    EXPECT_TRUE(AestheticRuleUtils::isSimilarAspectRatio(Point{100, 200}, Point{1000, 2019}));    // 0.019
    EXPECT_TRUE(AestheticRuleUtils::isSimilarAspectRatio(Point{1000, 1000}, Point{1000, 1020}));  // 0.02 as float
    // This has to stay before the failing call below: the log is not cleared in between, and that
    // call writes the very line ruled out here.
    EXPECT_FALSE(hasLogStartingWith("isSimilarAspectRatio Error"));
    // The ratios are 1.0 and 1.021, and the difference of 0.021 is just past the limit.
    EXPECT_FALSE(AestheticRuleUtils::isSimilarAspectRatio(Point{1000, 1000}, Point{1000, 1021}));
    EXPECT_TRUE(hasLogStartingWith("isSimilarAspectRatio Error abs(deviceRatio - cropRatio): 0.02"));
}

// The first and third rows have an upper limit of 1 below a lower limit of 3, where the order of
// the steps decides: 2 is below 3 and gives 3, while 5 passes that step and gives 1. std::clamp is
// undefined for such limits, so it cannot stand in for this function.
TEST_F(RuleUtilsTest, ClampFollowsItsSteps) {
    struct Case {
        float value, upper, lower, expected;
    };
    // lower if value < lower, else upper if value > upper, else value.
    const Case cases[] = {{2, 1, 3, 3}, {5, 1, 3, 1}, {0.5f, 1, 0, 0.5f}, {-1, 1, 0, 0}, {2, 1, 0, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(AestheticRuleUtils::clamp(c.value, c.upper, c.lower), c.expected)
            << c.value << " " << c.upper << " " << c.lower;
    }
}

// The difference is 2147483647 + 2147483648 = 4294967295, which does not fit in 32 bits, so the
// coordinates must be widened before they are subtracted.
TEST_F(RuleUtilsTest, EuclideanDistanceDoesNotOverflow) {
    EXPECT_FLOAT_EQ(AestheticRuleUtils::calEuclideanDis(Point{0, 0}, Point{3, 4}), 5.0f);
    const int32_t big = std::numeric_limits<int32_t>::max();
    const int32_t small = std::numeric_limits<int32_t>::min();
    EXPECT_FLOAT_EQ(AestheticRuleUtils::calEuclideanDis(Point{big, 0}, Point{small, 0}), 4294967295.0f);
}

TEST_F(RuleUtilsTest, AnimalZoom) {
    auto data = std::make_unique<AestheticCompositionData>();
    data->deviceInfo = Point{1080, 2340};
    // Wide body (height / width < 1): the larger of the height and width rules.
    const float wide = AestheticRuleUtils::calScaleByAspectRatio(data.get(), Rect{0, 0, 400, 200}, Rect{0, 0, 50, 50},
                                                                 1.0f, Point{1080, 2340}, Point{4000, 3000});
    // The height rule gives 2340 / 3 / 200 = 3.9, which is the larger of the two here.
    EXPECT_FLOAT_EQ(wide, 2340 * 0.33333334f / 200);
    // A head wider than 0.8 of the screen at the zoom keeps the zoom at 1.
    const float wideHead = AestheticRuleUtils::calScaleByAspectRatio(
        data.get(), Rect{0, 2000, 200, 400}, Rect{0, 2000, 1000, 100}, 1.0f, Point{1080, 2340}, Point{4000, 3000});
    // The limit is 0.8 x 1080 = 864, and the head is already 1000 wide before any zoom.
    EXPECT_FLOAT_EQ(wideHead, 1.0f);
    // Zero body width: the integer aspect is 0, so the wide-body rule; an infinite zoom is not a crash.
    const float zero = AestheticRuleUtils::calScaleByAspectRatio(data.get(), Rect{0, 0, 0, 0}, Rect{}, 1.0f,
                                                                 Point{1080, 2340}, Point{4000, 3000});
    EXPECT_TRUE(std::isinf(zero));
}

// Casting a double outside the int32_t range is undefined behaviour in C++, so these helpers
// settle the outcome first. Finite values stop at the nearest limit, while NaN and infinity both
// become 0.
TEST_F(RuleUtilsTest, CheckedConversionSaturates) {
    EXPECT_EQ(toInt32Checked(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(toInt32Checked(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(toInt32Checked(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(toInt32Checked(-1e12), std::numeric_limits<int32_t>::min());
    // Negative input tells the three apart: flooring moves -0.5 down to -1, while truncation cuts
    // -1.9 towards zero, also to -1.
    EXPECT_EQ(floorToInt32(-0.5), -1);
    EXPECT_EQ(ceilToInt32(0.1), 1);
    EXPECT_EQ(truncToInt32(-1.9), -1);
}

// The crop is first moved and cut to lie inside the photo, then checked against the screen's
// aspect. In the third row 4000 - 3000 leaves a width of 1000, and 3000 / 1000 = 3 is far from
// 2340 / 1080 = 2.17, so the centred crop replaces it.
TEST_F(RuleUtilsTest, SafeCompositionRect) {
    const Point image{4000, 3000};
    const Point screen{1080, 2340};
    struct Case {
        const char *what;
        Rect crop;
        Rect expected;
    };
    const Case cases[] = {
        {"width 0: default centred crop", {10, 10, 0, 500}, {1308, 0, 1384, 3000}},
        {"x -5 moves to 0 and keeps its width", {-5, 0, 1384, 3000}, {0, 0, 1384, 3000}},
        {"wider than the image: clamped, then the aspect fixed", {3000, 0, 1384, 3000}, {1308, 0, 1384, 3000}},
        {"at the image edge: nothing left, default centred crop", {4000, 3000, 100, 100}, {1308, 0, 1384, 3000}},
        {"already safe", {100, 0, 1384, 3000}, {100, 0, 1384, 3000}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        expectRect(JsDataConvert::getSafeCompositionRect(c.crop, image, screen), c.expected);
    }
    platform::testing::ClearLogs();
    JsDataConvert::getSafeCompositionRect(Rect{10, 10, 0, 500}, image, screen);
    EXPECT_TRUE(hasLog("getSafeCompositionRect height: 500, width: 0", 6));
}

// Without a usable photo or screen size even the centred crop cannot be worked out, so the answer
// is the zero rectangle and not the usual fallback. Each pair spoils one of the two sizes.
TEST_F(RuleUtilsTest, SafeCompositionRectRejectsZeroSizes) {
    for (const auto &[image, screen] :
         {std::pair<Point, Point>{{0, 3000}, {1080, 2340}}, std::pair<Point, Point>{{4000, 3000}, {1080, 0}}}) {
        platform::testing::ClearLogs();
        expectRect(JsDataConvert::getSafeCompositionRect(Rect{0, 0, 100, 100}, image, screen), Rect{});
        EXPECT_TRUE(hasLogStartingWith("getSafeCompositionRect rejects image"));
    }
}
