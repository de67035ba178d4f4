/*
 * Checks the run-time binding to OpenCV and the resizing built on it. loadOpencvFunc opens the
 * imgproc and core libraries and fills function slots, the open flag tells whether that worked,
 * and ResizeHW falls back to its own reduction when OpenCV cannot be used. Flag, handles and slots
 * are process-wide, so the fixture unloads them before and after each test. Tests that need a
 * library to be absent or different set up a ScratchDeviceRoot before they load. ShrinkRamp gives
 * different numbers on the two routes and so shows which one ran.
 */
#include "dollyrig/core/images/opencv_binding.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

using namespace OHOS::Media::Camera;
using dollyrig_test::Logged;

class OpencvBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also called when nothing is loaded, as before the first test, so unloading has to cope
        // with an empty binding.
        COLOR_CONVERT::unloadOpencvFunc();
        platform::testing::Reset();
    }
    void TearDown() override { COLOR_CONVERT::unloadOpencvFunc(); }
};

// 4 x 4 of 0, 10, ..., 150 resized to 2 x 2 through ResizeHW.
std::vector<unsigned char> ShrinkRamp() {
    std::vector<unsigned char> src(16);
    for (int i = 0; i < 16; ++i) src[i] = static_cast<unsigned char>(10 * i);
    std::vector<unsigned char> dst(4, 0);
    RawMatHW<unsigned char> in{src.data(), 4, 4};
    RawMatHW<unsigned char> out{dst.data(), 2, 2};
    EXPECT_TRUE(ResizeHW(in, out));
    return dst;
}

TEST_F(OpencvBindingTest, LoadedLibraryAveragesAreas) {
    COLOR_CONVERT::loadOpencvFunc();  // the repository's device/ holds the real libraries
    EXPECT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 1);
    EXPECT_TRUE(Logged("Recorder", "#dlsysm Load OpencvLib Success..."));
    EXPECT_TRUE(Logged("Recorder", "#dlsysm ok func:cvReleaseImageHeader"));
    // Each value is the mean of a 2 x 2 block: (0 + 10 + 40 + 50) / 4 = 25 for the first, (20 + 30
    // + 60 + 70) / 4 = 45 for the second.
    EXPECT_EQ(ShrinkRamp(), (std::vector<unsigned char>{25, 45, 105, 125}));
}

TEST_F(OpencvBindingTest, NoLibraryLeavesTheFlagAndFallsBack) {
    dollyrig_test::ScratchDeviceRoot root;
    COLOR_CONVERT::loadOpencvFunc();
    EXPECT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 0);
    EXPECT_EQ(COLOR_CONVERT::g_opencvImgLib, nullptr);
    EXPECT_TRUE(Logged("Recorder", "dlopen chipset-sdk failure"));
    EXPECT_TRUE(Logged("Recorder", "dlopen chipset-pub-sdk failure"));
    // Without OpenCV the results are the top left values of the four blocks, not their means.
    EXPECT_EQ(ShrinkRamp(), (std::vector<unsigned char>{0, 20, 80, 100}));
    EXPECT_TRUE(Logged("Dollyrig", "CvLibResize failed, use Mat area resize"));
    EXPECT_TRUE(Logged("Recorder", "CvLibResize failed. getOpencvOpenFlag() is 0"));
    EXPECT_EQ(COLOR_CONVERT::opencvCreateImageHeader({2, 2}, 8, 1), nullptr);
}

TEST_F(OpencvBindingTest, PublicSdkIsTheSecondChoice) {
    dollyrig_test::ScratchDeviceRoot root;
    dollyrig_test::PlaceOpencv(root, "chipset-pub-sdk");
    COLOR_CONVERT::loadOpencvFunc();
    EXPECT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 1);
    EXPECT_TRUE(Logged("Recorder", "dlopen chipset-sdk failure"));
    EXPECT_FALSE(Logged("Recorder", "dlopen chipset-pub-sdk failure"));
}

TEST_F(OpencvBindingTest, MissingCoreSymbolKeepsTheBindingWithAnEmptySlot) {
    dollyrig_test::ScratchDeviceRoot root;
    root.HardLink(dollyrig_test::RealOpencvLibrary("imgproc"), "/system/lib64/chipset-sdk/libopencv_imgproc.z.so");
    root.Copy(DOLLYRIG_FAKE_OPENCV_CORE, "/system/lib64/chipset-sdk/libopencv_core.z.so");
    COLOR_CONVERT::loadOpencvFunc();
    // A missing symbol does not fail the load, so a flag of 1 does not promise that each slot is
    // filled.
    EXPECT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 1);
    EXPECT_TRUE(Logged("Recorder", "#dlsysm index:4, err:"));
    EXPECT_EQ(COLOR_CONVERT::matCvReleaseImageHeader, nullptr);
    ASSERT_NE(COLOR_CONVERT::matCvCreateImageHeader, nullptr);

    _IplImage *header = COLOR_CONVERT::opencvCreateImageHeader({4, 4}, 8, 1);
    ASSERT_NE(header, nullptr);
    _IplImage *kept = header;
    COLOR_CONVERT::opencvReleaseImageHeader(&header);  // an empty slot: nothing happens
    EXPECT_EQ(header, kept);
    // The binding has no release function here, so the header is freed through the real core
    // library, opened separately for this one call.
    void *real = dlopen("libopencv_core.so.406", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(real, nullptr);
    reinterpret_cast<void (*)(_IplImage **)>(dlsym(real, "cvReleaseImageHeader"))(&header);
    dlclose(real);
}

TEST_F(OpencvBindingTest, UnloadThenLoadAgain) {
    COLOR_CONVERT::loadOpencvFunc();
    ASSERT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 1);
    COLOR_CONVERT::unloadOpencvFunc();
    EXPECT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 0);
    EXPECT_EQ(COLOR_CONVERT::matCvResize, nullptr);
    EXPECT_EQ(COLOR_CONVERT::g_opencvCoreLib, nullptr);
    EXPECT_TRUE(Logged("Recorder", "#dlsysm UnLoad OpencvLib Success..."));
    COLOR_CONVERT::loadOpencvFunc();
    EXPECT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 1);
    EXPECT_EQ(ShrinkRamp(), (std::vector<unsigned char>{25, 45, 105, 125}));
}

TEST_F(OpencvBindingTest, FailedLoadClosesWhatItOpened) {
    dollyrig_test::ScratchDeviceRoot root;
    root.HardLink(dollyrig_test::RealOpencvLibrary("imgproc"), "/system/lib64/chipset-sdk/libopencv_imgproc.z.so");
    COLOR_CONVERT::loadOpencvFunc();  // the core library is missing
    EXPECT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 0);
    // The imgproc library was there to be opened, yet its handle and its slots must be empty again
    // once the core library fails.
    EXPECT_EQ(COLOR_CONVERT::g_opencvImgLib, nullptr);
    EXPECT_EQ(COLOR_CONVERT::matCvCvtColor, nullptr);
}

TEST_F(OpencvBindingTest, OpencvErrorsBecomeFailures) {
    COLOR_CONVERT::loadOpencvFunc();
    ASSERT_EQ(COLOR_CONVERT::getOpencvOpenFlag(), 1);
    std::vector<unsigned char> a(16, 1), b(12, 0);
    _IplImage *one = COLOR_CONVERT::opencvCreateImageHeader({4, 4}, 8, 1);
    _IplImage *three = COLOR_CONVERT::opencvCreateImageHeader({2, 2}, 8, 3);
    // The last argument is the row length in bytes: 4 pixels of one channel, and below 2 pixels of
    // three channels, 6 bytes.
    ASSERT_TRUE(COLOR_CONVERT::opencvSetData(one, a.data(), 4));
    ASSERT_TRUE(COLOR_CONVERT::opencvSetData(three, b.data(), 6));
    EXPECT_FALSE(COLOR_CONVERT::opencvResize(one, three, 3));  // mismatched channels throw inside OpenCV
    // Only the headers are released; the pixels belong to the vectors.
    COLOR_CONVERT::opencvReleaseImageHeader(&one);
    COLOR_CONVERT::opencvReleaseImageHeader(&three);

    std::vector<unsigned char> src(16, 9), dst(4, 0);
    RawMatHW<unsigned char> in{src.data(), 4, 4};
    RawMatHW<unsigned char> out{dst.data(), 2, 2};
    // CvLibResize is called directly because ResizeHW would hide the failure behind its fallback.
    EXPECT_FALSE(CvLibResize(in, out, 8, 1, 99));  // an interpolation OpenCV does not know
}

TEST_F(OpencvBindingTest, EnlargingWithOpencvIsBilinear) {
    COLOR_CONVERT::loadOpencvFunc();
    std::vector<unsigned char> src = {0, 60, 120, 30, 90, 150, 60, 120, 180};
    std::vector<unsigned char> dst(25, 0);
    RawMatHW<unsigned char> in{src.data(), 3, 3};
    RawMatHW<unsigned char> out{dst.data(), 5, 5};
    ASSERT_TRUE(ResizeHW(in, out));
    // Pixel centres are mapped by (x + 0.5) x 3 / 5 - 0.5, giving -0.2, 0.4, 1, 1.6 and 2.2. The
    // outer two are held at the edge, and 0.4 between 0 and 60 gives 24. The right column, 120 to
    // 180, follows the same weights downwards.
    EXPECT_EQ(std::vector<unsigned char>(dst.begin(), dst.begin() + 5),
              (std::vector<unsigned char>{0, 24, 60, 96, 120}));
    EXPECT_EQ((std::vector<unsigned char>{dst[4], dst[9], dst[14], dst[19], dst[24]}),
              (std::vector<unsigned char>{120, 132, 150, 168, 180}));
}

}  // namespace
