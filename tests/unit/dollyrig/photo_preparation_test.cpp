// The photo before depth prediction: the reduction of very large photos, the margin grown around the
// base rectangle and painted in by the RGB inpainter (the shipped stand-in paints mid grey), the crop of
// a base lying deep inside the photo, and the coordinates that follow every resize and shift.
#include "dollyrig/module/photo_preparation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dollyrig/core/inpainting/rgb_inpainter.h"
#include "dollyrig/module/dollyrig_globals.h"
#include "dollyrig_test_support.h"
#include "platform/testing.h"

namespace {

namespace pt = platform::testing;
using DOLLYRIG_UTILS::AestheticRect;
using DOLLYRIG_UTILS::DollyrigRectInfo;
using DOLLYRIG_UTILS::InputConfig;
using NAPI_DOLLYRIG::Mat;
using OHOS::Media::Camera::DollyrigRect;
using OHOS::Media::Camera::DollyrigRectData;
using OHOS::Media::Camera::RawMatHW;
using OHOS::Media::Camera::RawMatHWC;
using OHOS::Media::Camera::RGBInpainter;

constexpr const char *kInpaintModel = "/system/resource/media/effect/EffectResources/AIRemove/RemoveModel3";

// Counts the model runs recorded so far. A result of 0 shows that a photo was copied or cropped
// without any painting. Runs started by Inpainted are counted too.
int Predictions() {
    int count = 0;
    for (const auto &call : pt::Calls()) {
        count += call.fn == "OH_AI_ModelPredict" ? 1 : 0;
    }
    return count;
}

// A BGR photo whose every byte tells its position, so a shifted or cropped copy shows.
Mat<unsigned char> PatternPhoto(int rows, int cols) {
    Mat<unsigned char> photo;
    photo.Create(rows, cols, 3, OHOS::Media::Camera::FORMAT_BGR);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            unsigned char *p = photo.data + (static_cast<size_t>(r) * cols + c) * 3;
            // The values wrap at 256. One formula alone repeats itself: pixels (1, 0) and (0, 7)
            // both get 7 here, but the next byte is 1 for the one and 21 for the other.
            p[0] = static_cast<unsigned char>(r * 7 + c);
            p[1] = static_cast<unsigned char>(r + c * 3);
            p[2] = static_cast<unsigned char>(r ^ c);
        }
    }
    return photo;
}

// The photo of the module's first fixture: (200, 100, 50) with a centred 100 x 100 square of (20, 220, 120).
Mat<unsigned char> SquarePhoto() {
    Mat<unsigned char> photo;
    photo.Create(240, 320, 3, OHOS::Media::Camera::FORMAT_BGR);
    for (int r = 0; r < 240; ++r) {
        for (int c = 0; c < 320; ++c) {
            // The square is centred: rows 120 - 50 to 120 + 50 and columns 160 - 50 to 160 + 50,
            // upper ends excluded.
            const bool square = r >= 70 && r < 170 && c >= 110 && c < 210;
            unsigned char *p = photo.data + (static_cast<size_t>(r) * 320 + c) * 3;
            // Bytes are stored blue first, so the colour (20, 220, 120) is written as 120, 220,
            // 20.
            p[0] = square ? 120 : 50;
            p[1] = square ? 220 : 100;
            p[2] = square ? 20 : 200;
        }
    }
    return photo;
}

// Relies on rows stored without padding and checks no bounds, so the caller has to keep r and c
// inside the matrix.
const unsigned char *Pixel(const Mat<unsigned char> &m, int r, int c) {
    return m.data + (static_cast<size_t>(r) * m.cols + c) * m.channels;
}

// True when `inner` lies byte for byte in `outer` with its origin at (top, left).
bool HoldsAt(const Mat<unsigned char> &outer, const Mat<unsigned char> &inner, int top, int left) {
    // Compared row by row because the outer matrix may be wider. Both need three channels, and the
    // inner one must fit at (top, left), or the comparison reads past the outer rows.
    for (int r = 0; r < inner.rows; ++r) {
        if (std::memcmp(Pixel(outer, top + r, left), Pixel(inner, r, 0), static_cast<size_t>(inner.cols) * 3) != 0) {
            return false;
        }
    }
    return true;
}

// PreProceeInput's results for one base rectangle.
struct Grown {
    int status = 0;
    Mat<unsigned char> out;
    // Where the photo's origin lands on the canvas. Positive means a border was added on the left
    // or top, negative means that many columns or rows were cut off.
    int offsetX = 0;
    int offsetY = 0;
    // The width of an outer strip on each side of the canvas; ratio is the width over the height
    // of what remains inside it.
    int rest = 0;
    float ratio = 0.0F;
};

// Returns the status without asserting it, so the tests of refused and failing input can use this
// too.
Grown Grow(Mat<unsigned char> &photo, AestheticRect base) {
    Grown g;
    g.status = NAPI_DOLLYRIG::PreProceeInput(photo, base, g.out, g.offsetX, g.offsetY, g.rest, g.ratio);
    return g;
}

class PhotoPreparationTest : public ::testing::Test {
protected:
    void SetUp() override {
        pt::Reset();
        root_.MakeDir("/data/storage/el2/base");
        // The model keeps its path below the scratch root and is put there before the inpainter is
        // initialised.
        root_.Copy(dollyrig_test::RepositoryDeviceRoot() + kInpaintModel, kInpaintModel);
        NAPI_DOLLYRIG::g_rbgInpainter = std::make_unique<RGBInpainter>();
        ASSERT_EQ(NAPI_DOLLYRIG::g_rbgInpainter->Initialize(), 0);
        // Tests that do not call SetRects run with no rectangle record at all, which the
        // preparation has to accept.
        NAPI_DOLLYRIG::g_rectData.reset();
        NAPI_DOLLYRIG::g_deviceType.store(1);
        // Switched on last, so calls made while the inpainter initialises are not counted by
        // Predictions.
        pt::RecordCalls(true);
    }
    // The inpainter goes first, while the platform state and the scratch root it was set up with
    // still exist; root_ is a member and is destroyed only after this.
    void TearDown() override {
        NAPI_DOLLYRIG::g_rbgInpainter.reset();
        NAPI_DOLLYRIG::g_rectData.reset();
        NAPI_DOLLYRIG::g_deviceType.store(-1);
        pt::Reset();
    }

    // Replaces the whole record, so rectangles of an earlier call, such as the previous case of a
    // loop, are gone.
    static void SetRects(std::vector<DollyrigRect> rects) {
        NAPI_DOLLYRIG::g_rectData = std::make_shared<DollyrigRectData>();
        NAPI_DOLLYRIG::g_rectData->rects = std::move(rects);
    }

    // What the inpainter makes of the canvas: the photo at (top, left) with everything else masked.
    static Mat<unsigned char> Inpainted(const Mat<unsigned char> &photo, int rows, int cols, int top, int left) {
        // The canvas starts as zeros with a mask of 255 throughout. Pixels covered by the photo
        // then get mask 0, which marks them as known, and what keeps 255 is painted. The photo has
        // to fit at (top, left), since the index is not checked.
        std::vector<float> input(static_cast<size_t>(rows) * cols * 3, 0.0F);
        std::vector<unsigned char> mask(static_cast<size_t>(rows) * cols, 255);
        for (int r = 0; r < photo.rows; ++r) {
            for (int c = 0; c < photo.cols; ++c) {
                const size_t at = static_cast<size_t>(top + r) * cols + left + c;
                mask[at] = 0;
                for (int k = 0; k < 3; ++k) input[at * 3 + k] = Pixel(photo, r, c)[k] * (1.0F / 255.0F);
            }
        }
        std::vector<float> output(input.size());
        RawMatHWC<float> out{output.data(), static_cast<uint32_t>(rows), static_cast<uint32_t>(cols), 3};
        // Uses the inpainter held by the module, so the expected picture follows the same model as
        // the code under test and no painted bytes need to be written down here.
        EXPECT_EQ(NAPI_DOLLYRIG::g_rbgInpainter->ProcessFP32(
                      {input.data(), static_cast<uint32_t>(rows), static_cast<uint32_t>(cols), 3},
                      {mask.data(), static_cast<uint32_t>(rows), static_cast<uint32_t>(cols)}, out),
                  0);
        Mat<unsigned char> expected;
        expected.Create(rows, cols, 3, OHOS::Media::Camera::FORMAT_BGR);
        // The cast cuts the fraction off, so a mid grey of 0.5 gives 127.5 and is stored as 127.
        // The byte comparisons depend on this conversion.
        for (size_t i = 0; i < output.size(); ++i) expected.data[i] = static_cast<unsigned char>(output[i] * 255.0);
        return expected;
    }

    dollyrig_test::ScratchDeviceRoot root_;
};

TEST_F(PhotoPreparationTest, TheMarginIsPaintedInAroundThePhotoAndEveryCoordinateMoves) {
    Mat<unsigned char> photo = SquarePhoto();
    SetRects({{100, 80, 120, 90, 1}});
    InputConfig config;
    // The base is the whole photo, so the entire margin lies outside it and has to be painted.
    config.baseWidth = 320;
    config.baseHeight = 240;
    config.windowWidth = 96;
    config.windowHeight = 160;
    config.dollyX = 160;
    config.dollyY = 120;
    int rest = 0;
    float ratio = 0.0F;
    Mat<unsigned char> out;
    ASSERT_EQ(NAPI_DOLLYRIG::PrepareInputPhoto(photo, config, rest, ratio, out), 0);

    // The margin is 44 on each side along both axes, although the base is not square: 320 + 2 x 44
    // = 408 and 240 + 2 x 44 = 328.
    EXPECT_EQ(out.cols, 408);
    EXPECT_EQ(out.rows, 328);
    EXPECT_EQ(out.channels, 3);
    EXPECT_EQ(out.format, OHOS::Media::Camera::FORMAT_BGR);
    EXPECT_EQ(rest, 28);
    // The canvas without a strip of 28 on each side: 408 - 56 = 352 and 328 - 56 = 272.
    EXPECT_FLOAT_EQ(ratio, 352.0F / 272.0F);
    EXPECT_FLOAT_EQ(ratio, 1.2941177F);
    EXPECT_TRUE(HoldsAt(out, photo, 44, 44));  // 1/255 and back gives every byte again
    const Mat<unsigned char> expected = Inpainted(photo, 328, 408, 44, 44);
    EXPECT_EQ(std::memcmp(out.data, expected.data, out.ValueCount()), 0);
    // The four corners and one point in the top margin, all outside the photo that starts at (44,
    // 44).
    for (const auto &[r, c] : {std::pair{0, 0}, {0, 407}, {327, 0}, {327, 407}, {10, 200}}) {
        EXPECT_EQ(Pixel(out, r, c)[0], 127);
        EXPECT_EQ(Pixel(out, r, c)[1], 127);
        EXPECT_EQ(Pixel(out, r, c)[2], 127);
    }
    // The dolly point shifts with the photo: 160 + 44 and 120 + 44.
    EXPECT_EQ(config.dollyX, 204);
    EXPECT_EQ(config.dollyY, 164);
    ASSERT_EQ(NAPI_DOLLYRIG::g_rectData->rects.size(), 1U);
    const DollyrigRect moved = NAPI_DOLLYRIG::g_rectData->rects[0];
    // The origin moves by the same 44, from (100, 80) to (144, 124), while size and label stay.
    EXPECT_EQ(moved.x, 144);
    EXPECT_EQ(moved.y, 124);
    EXPECT_EQ(moved.width, 120);
    EXPECT_EQ(moved.height, 90);
    EXPECT_EQ(moved.label, 1);
    EXPECT_GE(Predictions(), 1);
}

TEST_F(PhotoPreparationTest, ASquareBaseCoveringThePhotoGrowsBy137OnEverySide) {
    Mat<unsigned char> photo = PatternPhoto(1000, 1000);
    SetRects({{10, 20, 30, 40, 2}});
    const Grown g = Grow(photo, {0, 0, 1000, 1000});
    ASSERT_EQ(g.status, 0);
    // 1000 + 2 x 137. Without the strip of 87 on each side, 1100 x 1100 remain, hence the ratio of
    // 1.
    EXPECT_EQ(g.out.cols, 1274);
    EXPECT_EQ(g.out.rows, 1274);
    EXPECT_EQ(g.offsetX, 137);
    EXPECT_EQ(g.offsetY, 137);
    EXPECT_EQ(g.rest, 87);
    EXPECT_FLOAT_EQ(g.ratio, 1.0F);
    EXPECT_TRUE(HoldsAt(g.out, photo, 137, 137));
    // Only the border is painted in: the result is what the inpainter makes of exactly that mask.
    const Mat<unsigned char> expected = Inpainted(photo, 1274, 1274, 137, 137);
    EXPECT_EQ(std::memcmp(g.out.data, expected.data, g.out.ValueCount()), 0);
    EXPECT_EQ(NAPI_DOLLYRIG::g_rectData->rects[0].x, 147);
    EXPECT_EQ(NAPI_DOLLYRIG::g_rectData->rects[0].y, 157);
}

TEST_F(PhotoPreparationTest, ACanvasOfThePhotosSizeIsAPlainCopy) {
    Mat<unsigned char> photo = PatternPhoto(328, 408);
    SetRects({{10, 20, 30, 40, 2}});
    // The margin for a 320 x 240 base is 44, so the canvas starts at 44 - 44 = 0 and is exactly
    // 408 x 328.
    const Grown g = Grow(photo, {44, 44, 320, 240});
    ASSERT_EQ(g.status, 0);
    EXPECT_EQ(g.out.cols, 408);
    EXPECT_EQ(g.out.rows, 328);
    EXPECT_EQ(g.offsetX, 0);
    EXPECT_EQ(g.offsetY, 0);
    EXPECT_EQ(g.rest, 28);
    EXPECT_TRUE(HoldsAt(g.out, photo, 0, 0));
    // The result must have its own pixels, so that neither matrix depends on the other's buffer.
    EXPECT_NE(g.out.data, photo.data);
    EXPECT_EQ(NAPI_DOLLYRIG::g_rectData->rects[0].x, 10);
    EXPECT_EQ(Predictions(), 0);
}

TEST_F(PhotoPreparationTest, ABaseDeepInsideThePhotoCropsItToTheCanvas) {
    Mat<unsigned char> photo = PatternPhoto(1000, 1000);
    SetRects({{300, 310, 50, 60, 4}});
    const Grown g = Grow(photo, {300, 300, 100, 100});
    ASSERT_EQ(g.status, 0);
    ASSERT_EQ(g.out.cols, 128);
    ASSERT_EQ(g.out.rows, 128);
    // The margin of a 100 x 100 base is 14, so the canvas begins at 300 - 14 = 286 and is 100 + 28
    // = 128 wide. The photo's origin lies that far outside it.
    EXPECT_EQ(g.offsetX, -286);
    EXPECT_EQ(g.offsetY, -286);
    for (int r = 0; r < 128; ++r) {
        ASSERT_EQ(std::memcmp(Pixel(g.out, r, 0), Pixel(photo, 286 + r, 286), 128 * 3), 0) << "row " << r;
    }
    // Rectangles follow the crop: 300 - 286 = 14 and 310 - 286 = 24.
    EXPECT_EQ(NAPI_DOLLYRIG::g_rectData->rects[0].x, 14);
    EXPECT_EQ(NAPI_DOLLYRIG::g_rectData->rects[0].y, 24);
    EXPECT_EQ(Predictions(), 0);
}

TEST_F(PhotoPreparationTest, ACanvasPartlyOutsideKeepsOnlyThePositiveBordersAndPaintsThem) {
    // Base at (10, 300) on a 1000 x 1000 photo, margin 14: 4 columns of border on the left, none elsewhere.
    Mat<unsigned char> photo = PatternPhoto(1000, 1000);
    const Grown g = Grow(photo, {10, 300, 100, 100});
    ASSERT_EQ(g.status, 0);
    ASSERT_EQ(g.out.cols, 128);
    ASSERT_EQ(g.out.rows, 128);
    // The canvas spans columns -4 to 123 and rows 286 to 413, so the horizontal offset is a border
    // and the vertical one a cut.
    EXPECT_EQ(g.offsetX, 4);
    EXPECT_EQ(g.offsetY, -286);
    for (int r = 0; r < 128; ++r) {
        // The 124 columns after the border come from the photo's column 0 on and must survive the
        // painting unchanged; the border itself is not compared.
        ASSERT_EQ(std::memcmp(Pixel(g.out, r, 4), Pixel(photo, 286 + r, 0), 124 * 3), 0) << "row " << r;
    }
    EXPECT_GE(Predictions(), 1);
}

TEST_F(PhotoPreparationTest, ACanvasMissingThePhotoIsRefused) {
    Mat<unsigned char> photo = PatternPhoto(100, 100);
    // The base begins at column 400 of a photo only 100 wide, and its margin is far too small to
    // reach back, so there is nothing to copy.
    const Grown g = Grow(photo, {400, 10, 50, 50});
    EXPECT_EQ(g.status, -1);
    EXPECT_EQ(g.out.data, nullptr);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "misses the 100 x 100 photo"));
}

TEST_F(PhotoPreparationTest, AFailingInpainterLeavesTheResultUntouched) {
    Mat<unsigned char> photo = PatternPhoto(100, 100);
    // The base covers the photo, so there is a margin to paint and the failing prediction is
    // certain to be reached.
    pt::InjectFault("OH_AI_ModelPredict", {});
    const Grown g = Grow(photo, {0, 0, 100, 100});
    EXPECT_EQ(g.status, -1);
    EXPECT_EQ(g.out.data, nullptr);
    const auto lines = dollyrig_test::LinesWith("Recorder", "outpaint error");
    ASSERT_EQ(lines.size(), 1U);
    // A prefix test: the line must be logged as an error and name the function.
    EXPECT_EQ(lines[0].text.rfind("[E] PreProceeInput : ", 0), 0U);
}

TEST_F(PhotoPreparationTest, ALargePhotoOnOneWindowShrinksToTheWindowWithItsRectangles) {
    Mat<unsigned char> photo = PatternPhoto(3000, 4000);
    SetRects({{1000, 500, 0, 250, 2}, {4, 7, 1, 1, 3}});
    InputConfig config;
    config.baseX = 1300;
    config.baseWidth = 1350;
    config.baseHeight = 3000;
    config.windowWidth = 1080;
    config.windowHeight = 2400;
    config.dollyX = 2000;
    config.dollyY = 1500;
    Mat<unsigned char> out;
    NAPI_DOLLYRIG::ReduceLargePhoto(photo, out, config);
    // The base shrinks to 1.2 times the window: 1.2 x 1080 = 1296 from 1350 and 1.2 x 2400 = 2880
    // from 3000, a ratio of 0.96. The whole photo and the coordinates are scaled by it, so 4000
    // columns become 3840.
    EXPECT_EQ(out.cols, 3840);
    EXPECT_EQ(out.rows, 2880);
    EXPECT_EQ(out.channels, 3);
    EXPECT_EQ(config.baseX, 1248);
    EXPECT_EQ(config.baseY, 0);
    EXPECT_EQ(config.baseWidth, 1296);
    EXPECT_EQ(config.baseHeight, 2880);
    EXPECT_EQ(config.dollyX, 1920);
    EXPECT_EQ(config.dollyY, 1440);
    const auto &rects = NAPI_DOLLYRIG::g_rectData->rects;
    ASSERT_EQ(rects.size(), 2U);
    EXPECT_EQ(rects[0].x, 960);
    EXPECT_EQ(rects[0].y, 480);
    EXPECT_EQ(rects[0].width, 1);  // never below 1
    EXPECT_EQ(rects[0].height, 240);
    EXPECT_EQ(rects[0].label, 2);
    // Scaled values are rounded, not cut: 4 x 0.96 = 3.84 gives 4, 7 x 0.96 = 6.72 gives 7, and a
    // side of 1 stays 1.
    EXPECT_EQ(rects[1].x, 4);
    EXPECT_EQ(rects[1].y, 7);
    EXPECT_EQ(rects[1].width, 1);
    EXPECT_EQ(rects[1].height, 1);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder",
                                      "Recorder resize rectW:1296, rectH:2880, rectX:1248,rectY:0, "
                                      "videoW:1080,videoY:2400, nW:3840, nH:2880, ratioWh:0.96"));
}

TEST_F(PhotoPreparationTest, PhotosThatNeedNoReductionAreCopied) {
    struct Case {
        const char *name;
        DollyrigDeviceType type;
        int rows, cols;
        InputConfig config;
    };
    InputConfig wideBase;  // 1296 x 2880 already covers 1000 x 2000
    wideBase.baseX = 1300;
    wideBase.baseWidth = 1000;
    wideBase.baseHeight = 2000;
    wideBase.windowWidth = 1080;
    wideBase.windowHeight = 2400;
    InputConfig smallWindow;  // would shrink, but 2000 x 2000 is below the threshold
    smallWindow.baseWidth = 2000;
    smallWindow.baseHeight = 2000;
    smallWindow.windowWidth = 100;
    smallWindow.windowHeight = 100;
    InputConfig phone = smallWindow;  // the portrait layout allows a reduction, the landscape one does not
    phone.baseWidth = 4000;
    phone.baseHeight = 3000;
    phone.primary = DollyrigRectInfo{0, 0, 2000, 3000, 0, 0, 1080, 2400, 1000, 1500, 0};
    // 1.2 x 2400 = 2880 columns are wanted for a rectangle of 1000, a ratio of 2.88. As it is not
    // below 1, the photo keeps its size, whatever the portrait layout would allow.
    phone.landscape = DollyrigRectInfo{0, 0, 1000, 600, 0, 0, 2400, 1080, 500, 300, 0};
    const Case cases[] = {
        {"base already covered by the window", 1, 3000, 4000, wideBase},
        {"below the threshold", 1, 2000, 2000, smallWindow},
        {"phone landscape ratio of 1 or more", 0, 3000, 4000, phone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NAPI_DOLLYRIG::g_deviceType.store(c.type);
        SetRects({{100, 200, 300, 400, 1}});
        Mat<unsigned char> photo = PatternPhoto(c.rows, c.cols);
        const Mat<unsigned char> original = photo;
        InputConfig config = c.config;
        Mat<unsigned char> out;
        NAPI_DOLLYRIG::ReduceLargePhoto(photo, out, config);
        ASSERT_EQ(out.cols, c.cols);
        ASSERT_EQ(out.rows, c.rows);
        EXPECT_EQ(std::memcmp(out.data, original.data, out.ValueCount()), 0);
        // When the photo is not reduced, the base, the layouts and the rectangles must stay as
        // they were too.
        EXPECT_EQ(config.baseWidth, c.config.baseWidth);
        EXPECT_EQ(config.primary.rectW, c.config.primary.rectW);
        EXPECT_EQ(NAPI_DOLLYRIG::g_rectData->rects[0].x, 100);
    }
}

TEST_F(PhotoPreparationTest, APhoneShrinksByTheLargerRatioOfItsTwoLayouts) {
    // Portrait: 1296 + 0.648 x 2000 = 2592 of 4000 (0.648); landscape: 2400 + 0.8 x 1000 = 3200 (0.8).
    NAPI_DOLLYRIG::g_deviceType.store(0);
    InputConfig config;
    // Odd values are chosen so that rounding shows: 101 x 0.8 = 80.8 gives 81, where cutting would
    // give 80.
    config.baseX = 101;
    config.baseY = 51;
    config.baseWidth = 4000;
    config.baseHeight = 3000;
    config.windowWidth = 1080;
    config.windowHeight = 2400;
    config.dollyX = 2001;
    config.dollyY = 1001;
    config.primary = DollyrigRectInfo{11, 21, 2000, 3000, 0, 0, 1080, 2400, 1001, 1501, 3};
    config.landscape = DollyrigRectInfo{31, 41, 3000, 2000, 0, 0, 2000, 1000, 1501, 1001, 2};
    unsigned width = 0;
    unsigned height = 0;
    // Called directly, with the photo's width and height as numbers, so no pixels are needed.
    ASSERT_TRUE(NAPI_DOLLYRIG::ResizeInputMultiRectsPic(config, width, height, 4000, 3000));
    EXPECT_EQ(width, 3200U);
    EXPECT_EQ(height, 2400U);
    // round(0.8f x v) with halves away from zero; base sizes truncated.
    EXPECT_EQ(config.baseX, 81);
    EXPECT_EQ(config.baseY, 41);
    EXPECT_EQ(config.baseWidth, 3200);
    EXPECT_EQ(config.baseHeight, 2400);
    EXPECT_EQ(config.dollyX, 1601);
    EXPECT_EQ(config.dollyY, 801);
    EXPECT_EQ(config.primary.rectX, 9);
    EXPECT_EQ(config.primary.rectY, 17);
    // The portrait rectangle is scaled by the common 0.8 as well: 2000 becomes 1600, not the 1296
    // its own ratio would give.
    EXPECT_EQ(config.primary.rectW, 1600);
    EXPECT_EQ(config.primary.dollyX, 801);
    EXPECT_EQ(config.primary.windowWidth, 1080);  // windows are not scaled
    EXPECT_EQ(config.landscape.rectX, 25);
    EXPECT_EQ(config.landscape.rectH, 1600);
    EXPECT_EQ(config.landscape.dollyY, 801);
    EXPECT_EQ(config.landscape.type, 2);
}

TEST_F(PhotoPreparationTest, TheFirstUnusableSizeIsNamed) {
    struct Case {
        const char *name;
        DollyrigDeviceType type;
        int field;  // index into the sizes set to 0 below
        const char *named;
    };
    InputConfig usable;
    usable.baseWidth = usable.baseHeight = usable.windowWidth = usable.windowHeight = 10;
    usable.primary = usable.folded = usable.landscape = DollyrigRectInfo{0, 0, 10, 10, 0, 0, 10, 10, 0, 0, 0};
    const auto zeroed = [&usable](int field) {
        InputConfig config = usable;
        // The pointers refer to the local copy, so usable stays intact for the next case. Their
        // order fixes the meaning of Case::field, and -1 leaves all sizes usable.
        int32_t *sizes[] = {
            &config.baseWidth,     &config.baseHeight,      &config.windowWidth,        &config.windowHeight,
            &config.primary.rectW, &config.landscape.rectH, &config.folded.windowWidth, &config.landscape.windowHeight};
        if (field >= 0) *sizes[field] = 0;
        return config;
    };
    // Only layouts the device type uses are looked at: a zero landscape height counts for type 0
    // but not for type 1. The same field can also have two names, as primary.rectW is
    // portraitComp.rectW for type 0 and unfoldWidth for type 2.
    const Case cases[] = {
        {"all usable", 1, -1, nullptr},
        {"base width", 1, 0, "baseWidth"},
        {"base height", 2, 1, "baseHeight"},
        {"window width", 0, 2, "windowWidth"},
        {"window height", 5, 3, "windowHeight"},
        {"portrait rectangle", 0, 4, "portraitComp.rectW"},
        {"unfolded rectangle", 2, 4, "unfoldWidth"},
        {"landscape rectangle", 0, 5, "landComp.rectH"},
        {"landscape of a single-layout device", 1, 5, nullptr},
        {"folded window", 2, 6, "foldWindowWidth"},
        {"folded window of a phone", 0, 6, nullptr},
        {"landscape window", 0, 7, "landComp.windowHeight"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at 99 so that the 0 expected below can only have been written by the call.
        int value = 99;
        const char *named = NAPI_DOLLYRIG::FirstUnusableSize(zeroed(c.field), c.type, value);
        if (c.named == nullptr) {
            EXPECT_EQ(named, nullptr);
        } else {
            ASSERT_NE(named, nullptr);
            EXPECT_STREQ(named, c.named);
            EXPECT_EQ(value, 0);
        }
    }
}

// Needs no fixture, since the record is passed in and no global is touched.
TEST(OutpaintRectData, MovesEveryRectangleAndIgnoresAMissingRecord) {
    auto data = std::make_shared<DollyrigRectData>();
    data->rects = {{1, 2, 3, 4, 5}, {-1, 0, 7, 8, 9}};
    NAPI_DOLLYRIG::OutpaintRectData(data, 10, -3);
    // Plain addition with no limit at 0: 2 - 3 leaves y at -1, and x goes from -1 to 9.
    EXPECT_EQ(data->rects[0].x, 11);
    EXPECT_EQ(data->rects[0].y, -1);
    EXPECT_EQ(data->rects[1].x, 9);
    EXPECT_EQ(data->rects[1].y, -3);
    EXPECT_EQ(data->rects[1].width, 7);
    // A null record has to be accepted without a crash; there is no result to check.
    NAPI_DOLLYRIG::OutpaintRectData(nullptr, 1, 1);
}

}  // namespace
