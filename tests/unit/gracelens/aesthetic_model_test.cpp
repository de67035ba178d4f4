/*
 * Tests how candidate boxes for a picture become one crop per screen shape. A screen's height to
 * width ratio selects an aspect class, the class selects the candidate at that index, and the
 * candidate is clamped to the picture, fitted to the screen's shape and grown into the crop. Most
 * tests go through CropsFor, which sets the picture size and then runs the model on the same
 * thread, because that size is kept per thread.
 */
#include "aesthetic/interface/aesthetic_model.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// The three lists run parallel to the devices: the size of the clamped candidate, the box fitted
// inside it, and the final crop.
struct Crops {
    std::vector<Aspect> aspects;
    std::vector<AreaInfo> areas;
    std::vector<AestheticRect> results;
};

Crops CropsFor(int32_t imageWidth, int32_t imageHeight, const std::vector<AspectInfo> &devices,
               const std::vector<AestheticRect> &candidates) {
    // The picture size has to be set first and on this thread, since ModelResultToRect isn't given
    // it.
    AestheticModel::initImageInfo(imageWidth, imageHeight);
    Crops crops;
    AestheticModel::ModelResultToRect(devices, candidates, crops.aspects, crops.areas, crops.results);
    return crops;
}

void ExpectRect(const AestheticRect &actual, const AestheticRect &expected, const char *what) {
    EXPECT_EQ(actual.left, expected.left) << what;
    EXPECT_EQ(actual.top, expected.top) << what;
    EXPECT_EQ(actual.right, expected.right) << what;
    EXPECT_EQ(actual.bottom, expected.bottom) << what;
}

TEST(AestheticModelTest, DeviceShapesFallIntoTheirAspectClass) {
    struct Case {
        int32_t width;
        int32_t height;
        int32_t aspectClass;
    };
    // The class is the nearest of the ratios 2.16, 1.12, 0.625 and 1.6, in the order 0 to 3. 2340
    // / 1080 = 2.17 gives class 0, 1600 / 2560 = 0.625 class 2, and a square is nearer to 1.12
    // than to 0.625, so class 1.
    const Case cases[] = {{1080, 2340, 0}, {2224, 2496, 1}, {2560, 1600, 2}, {1600, 2560, 3}, {1000, 1000, 1}};
    for (const Case &c : cases) {
        EXPECT_EQ(AestheticModel::GetOutPutsByDevice(c.height, c.width), c.aspectClass) << c.width << "x" << c.height;
    }
}

TEST(AestheticModelTest, RatioHalfwayBetweenTwoClassesIsAtieForClassZero) {
    // In single precision 1.36 lies exactly between 1.12 and 1.6; in double precision it would be class 3.
    EXPECT_EQ(AestheticModel::GetFixIndex(1.36f), 0);
    // A class has to be strictly nearer than the other three. At the tie neither 1.12 nor 1.6
    // wins, and the result falls back to class 0 although 2.16 is further away.
    EXPECT_FALSE(AestheticModel::IsClosest(1.36f, 1.6f, 1.12f, 2.16f, 0.625f));
    EXPECT_EQ(AestheticModel::GetFixIndex(1.37f), 3);
}

TEST(AestheticModelTest, CropsFollowTheFitAndGrowthRules) {
    struct Case {
        const char *what;
        int32_t imageWidth;
        int32_t imageHeight;
        AspectInfo device;
        AestheticRect candidate;
        AreaInfo area;
        AestheticRect crop;
    };
    // In the H box row the candidate keeps its height of about 600 and becomes 600 * 1080 / 2340 =
    // 277 wide; the crop then grows to 901 high, about one and a half times. The W box row keeps
    // the width instead, 600 * 1600 / 2560 = 375 high. The centre box already fills the picture's
    // height, so its crop can't get taller.
    const Case cases[] = {
        {"centre box", 1000, 1000, {1080, 2340}, {0, 0, 1000, 1000}, {269, 0, 730, 1000}, {266, 0, 729, 1000}},
        {"H box", 2000, 1000, {1080, 2340}, {800, 200, 1200, 800}, {861, 199, 1138, 800}, {789, 47, 1206, 948}},
        {"W box", 1000, 2000, {2560, 1600}, {200, 800, 800, 1200}, {200, 812, 800, 1187}, {48, 716, 949, 1279}},
    };
    for (const Case &c : cases) {
        // Four equal candidates, one for each class, make the row independent of which class its
        // device falls into.
        const std::vector<AestheticRect> candidates(4, c.candidate);
        const Crops crops = CropsFor(c.imageWidth, c.imageHeight, {c.device}, candidates);
        ASSERT_EQ(crops.results.size(), 1u) << c.what;
        ExpectRect({crops.areas[0].left, crops.areas[0].top, crops.areas[0].right, crops.areas[0].bottom},
                   {c.area.left, c.area.top, c.area.right, c.area.bottom}, c.what);
        ExpectRect(crops.results[0], c.crop, c.what);
    }
}

TEST(AestheticModelTest, EachDeviceTakesTheCandidateOfItsClass) {
    const std::vector<AestheticRect> candidates = {
        {0, 0, 400, 900}, {10, 10, 500, 500}, {0, 100, 1000, 700}, {20, 20, 600, 980}};
    // 2160 / 1000 = 2.16 is class 0 and takes the 400 x 900 box; 1000 / 1600 = 0.625 is class 2
    // and takes the 1000 x 600 one.
    const Crops crops = CropsFor(1000, 1000, {{1000, 2160}, {1600, 1000}}, candidates);
    ASSERT_EQ(crops.aspects.size(), 2u);
    EXPECT_EQ(crops.aspects[0].height, 900);
    EXPECT_EQ(crops.aspects[0].width, 400);
    EXPECT_EQ(crops.aspects[1].height, 600);
    EXPECT_EQ(crops.aspects[1].width, 1000);
    EXPECT_EQ(crops.results.size(), 2u);
}

TEST(AestheticModelTest, CandidatesAreClampedToThePictureBeforeFitting) {
    const Crops outside = CropsFor(1000, 1000, {{1080, 2340}}, {{-100, -50, 1100, 1200}});
    EXPECT_EQ(outside.aspects[0].height, 1000);
    EXPECT_EQ(outside.aspects[0].width, 1000);
    // Clamping leaves the whole picture as the candidate, so the crop equals that of the centre
    // box row above.
    ExpectRect(outside.results[0], {266, 0, 729, 1000}, "clamped");
}

TEST(AestheticModelTest, UnusableDevicesGetTheDefaultCentredCropAndOthersAreUnaffected) {
    // 1000 x 2000 picture: the default crop of a 2560 x 1600 screen is the full width, 625 high, centred.
    struct Case {
        const char *what;
        std::vector<AestheticRect> candidates;
        AspectInfo device;
        AestheticRect expected;
    };
    const AestheticRect candidate{200, 800, 800, 1200};
    // The 2560 x 1600 screen is class 2, so it needs a third candidate. Its default crop starts at
    // (2000 - 625) / 2 = 687.5, cut to 687, and ends at 1312. A screen lacking a dimension has no
    // shape to fit and gets an all-zero crop instead.
    const Case cases[] = {
        {"no candidate for its class", {candidate}, {2560, 1600}, {0, 687, 1000, 1312}},
        {"candidate of zero area", {candidate, candidate, {300, 300, 300, 900}}, {2560, 1600}, {0, 687, 1000, 1312}},
        {"candidate outside the picture",
         {candidate, candidate, {1200, 0, 1500, 300}},
         {2560, 1600},
         {0, 687, 1000, 1312}},
        {"device without width", {candidate}, {0, 1600}, {0, 0, 0, 0}},
        {"device without height", {candidate}, {1080, 0}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        // The device under test sits between two ordinary ones, which shows that it keeps its
        // place in the results and doesn't disturb the crop before or after it.
        const Crops crops = CropsFor(1000, 2000, {{1080, 2340}, c.device, {1080, 2340}}, c.candidates);
        ASSERT_EQ(crops.results.size(), 3u) << c.what;
        ExpectRect(crops.results[1], c.expected, c.what);
        const Crops alone = CropsFor(1000, 2000, {{1080, 2340}}, c.candidates);
        ExpectRect(crops.results[0], alone.results[0], c.what);
        ExpectRect(crops.results[2], alone.results[0], c.what);
    }
}

TEST(AestheticModelTest, NoDevicesGiveNoCrops) {
    const Crops crops = CropsFor(1000, 1000, {}, {{0, 0, 10, 10}});
    EXPECT_TRUE(crops.results.empty());
}

TEST(AestheticModelTest, ImageSizeIsPerThread) {
    AestheticRect wide{};
    AestheticRect tall{};
    std::thread first([&] { wide = CropsFor(2000, 1000, {{1080, 2340}}, {{800, 200, 1200, 800}}).results.at(0); });
    std::thread second([&] { tall = CropsFor(1000, 2000, {{1080, 2340}}, {{0, 0, 1000, 2000}}).results.at(0); });
    // Each thread writes its own rectangle, and both are read only after the joins, so no lock is
    // needed.
    first.join();
    second.join();
    ExpectRect(wide, {789, 47, 1206, 948}, "wide picture");
    ExpectRect(tall, CropsFor(1000, 2000, {{1080, 2340}}, {{0, 0, 1000, 2000}}).results.at(0), "tall picture");
}

TEST(AestheticModelTest, BoxPlacementHelpersKeepBoxesInside) {
    int32_t start = -5;
    int32_t end = 40;
    // The box is moved inside 0 to 100 at the given length, and fractions are cut off: starting at
    // 0 it ends at 45.5, so 45. The second box ends at 100 and starts at 100 - 40.5 = 59.5, so 59.
    AestheticModel::FixBox(start, end, 45.5f, 100);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 45);
    start = 70;
    end = 110;
    AestheticModel::FixBox(start, end, 40.5f, 100);
    EXPECT_EQ(start, 59);
    EXPECT_EQ(end, 100);
    float width = 0.0f;
    float height = 0.0f;
    // Aspect lists the height first. The full height fits, and the width follows as 1000 * 1080 /
    // 2340 = 461.538.
    AestheticModel::FixWH(width, height, Aspect{1000, 1000}, Aspect{2340, 1080});
    EXPECT_FLOAT_EQ(height, 1000.0f);
    EXPECT_NEAR(width, 461.538f, 0.001f);
}

}  // namespace
