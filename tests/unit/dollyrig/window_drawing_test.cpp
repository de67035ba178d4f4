// The preview window: drawing RGBA images into test surfaces, the first frame, layout switches, device
// reports and render sizes, on the module's state with a hand-made camera mover.
#include "dollyrig/module/window_drawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dollyrig/module/dollyrig_globals.h"
#include "dollyrig_test_support.h"
#include "platform/testing_window.h"

namespace {

using namespace NAPI_DOLLYRIG;
using OHOS::Media::Camera::FORMAT_RGBA;
using OHOS::Media::Camera::Mat;
namespace pt = platform::testing;

// An RGBA image whose every byte tells its position and `tag`.
Mat<unsigned char> Pattern(int width, int height, unsigned char tag) {
    Mat<unsigned char> image;
    // Create takes the rows first, so height goes before width.
    EXPECT_EQ(image.Create(height, width, 4, FORMAT_RGBA), 0);
    for (size_t i = 0; i < image.ValueCount(); ++i) {
        // The step of 7 wraps at 256 and repeats after 256 bytes, or 64 pixels. In a 30 pixel wide
        // image the next row starts 120 * 7 = 840, or 72 modulo 256, further on, so a row copied
        // from the wrong offset shows up. Two tags differ at every position.
        image.data[i] = static_cast<unsigned char>(tag + i * 7);
    }
    return image;
}

// The first `rows` rows of the first `columns` pixels of an image, as a surface frame holds them.
std::vector<uint8_t> Cut(const Mat<unsigned char> &image, int columns, int rows) {
    std::vector<uint8_t> bytes;
    for (int row = 0; row < rows; ++row) {
        // Rows are stepped by the image's own width, not by the cut's, so the result is tight even
        // when columns is smaller than cols. The caller keeps both limits within the image.
        const unsigned char *start = image.data + static_cast<size_t>(row) * image.cols * 4;
        bytes.insert(bytes.end(), start, start + columns * 4);
    }
    return bytes;
}

// The code under test works on module globals, so the fixture clears them before and after each
// test and gives each one a new surface. Tests that need images call InstallMover, which also
// publishes the window.
class WindowDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        pt::Reset();
        ClearState();
        surface_ = pt::CreateSurface();
        ASSERT_EQ(OH_NativeWindow_CreateNativeWindowFromSurfaceId(std::stoull(surface_), &window_), 0);
    }

    void TearDown() override {
        // The globals go first, so g_window no longer points at the window when that is destroyed.
        ClearState();
        OH_NativeWindow_DestroyNativeWindow(window_);
    }

    static void ClearState() {
        ReplaceMover(nullptr);
        g_window = nullptr;
        g_deviceType = -1;
        g_isFolded = false;
        g_isLand = false;
        g_screenState = -1;
        g_foldPhoneImg = false;
        g_renderScaleRatio = 0.85F;
        g_videoWidth = g_videoHeight = 0;
        g_videoWidthUnfold = g_videoHeightUnfold = 0;
        g_videoWidthFold = g_videoHeightFold = 0;
        g_videoWidthLand = g_videoHeightLand = 0;
        g_dollyrigWinManager.reset();
    }

    // A mover whose six drawn frames have the sizes of the globals and tags 1 to 6.
    std::shared_ptr<CameraMover> InstallMover() {
        // The four layouts differ in size, so the geometry set on the window tells which one was
        // chosen: 8 x 4 folded, 12 x 4 unfolded, 16 x 2 landscape and 4 x 4 single. The tags then
        // tell the lock image from the home image of the same size.
        g_videoWidthFold = 8;
        g_videoHeightFold = 4;
        g_videoWidthUnfold = 12;
        g_videoHeightUnfold = 4;
        g_videoWidthLand = 16;
        g_videoHeightLand = 2;
        g_videoWidth = 4;
        g_videoHeight = 4;
        auto mover = std::make_shared<CameraMover>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "/x",
                                                   0, 12, 4, 8, 4, 2, 1.0F, 3);
        mover->m_lockImgFold = Pattern(8, 4, 1);
        mover->m_homeImgFold = Pattern(8, 4, 2);
        mover->m_lockImg = Pattern(12, 4, 3);
        mover->m_homeImg = Pattern(12, 4, 4);
        mover->m_lockImgLand = Pattern(16, 2, 5);
        mover->m_homeImgLand = Pattern(16, 2, 6);
        // The images are in place before the mover is published, so drawing code that finds it
        // also finds them.
        ReplaceMover(mover);
        g_window = window_;
        return mover;
    }

    // Returns a copy, so a state kept by a test doesn't follow later drawing; a new call is needed
    // to see it.
    pt::SurfaceState State() const { return *pt::Surface(surface_); }

    // Gives the last geometry set by anyone, including a test's own HandleOpt call, and an empty
    // vector when none was set.
    std::vector<int64_t> LastGeometry() const {
        std::vector<int64_t> last;
        for (const pt::SurfaceOp &op : State().ops) {
            if (op.code == SET_BUFFER_GEOMETRY) {
                last = op.values;
            }
        }
        return last;
    }

    std::string surface_;
    OHNativeWindow *window_ = nullptr;
};

TEST_F(WindowDrawing, AnImageOfTheWindowSizeBecomesTheFrame) {
    // 30 pixels take 120 bytes while the surface's rows are 128 bytes apart. Copying the image as
    // one block would shift each row after the first by 8 more bytes, so this width shows whether
    // the drawing goes row by row.
    OH_NativeWindow_NativeWindowHandleOpt(window_, SET_BUFFER_GEOMETRY, 30, 5);
    Mat<unsigned char> image = Pattern(30, 5, 9);
    NotifyRender(window_, image.data, 30, 5);
    const pt::SurfaceState state = State();
    EXPECT_EQ(state.stride, 128);
    EXPECT_EQ(state.flushes, 1);
    EXPECT_EQ(state.frame, Cut(image, 30, 5));
}

TEST_F(WindowDrawing, AnImageLargerThanTheWindowIsCutToIt) {
    OH_NativeWindow_NativeWindowHandleOpt(window_, SET_BUFFER_GEOMETRY, 30, 5);
    Mat<unsigned char> image = Pattern(40, 7, 3);
    // Rows of 160 bytes: 128 fit the stride, of which the surface shows 120; 5 of the 7 rows fit.
    NotifyRender(window_, image.data, 40, 7);
    const pt::SurfaceState state = State();
    // This must stop the test on a wrong size, because the comparison below reads 600 bytes of the
    // frame.
    ASSERT_EQ(state.frame.size(), 30U * 4 * 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(0, std::memcmp(state.frame.data() + row * 120, image.data + row * 160, 120)) << row;
    }
}

TEST_F(WindowDrawing, FailuresEndTheDrawingWithTheirLine) {
    Mat<unsigned char> image = Pattern(30, 5, 1);
    // Calls are recorded so that the loop below can prove that a height of 0 ends the drawing
    // before a buffer is requested.
    pt::RecordCalls(true);
    NotifyRender(window_, image.data, 30, 0);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "NotifyRender : "));
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "   load image"));
    for (const pt::CallRecord &call : pt::Calls()) {
        EXPECT_NE(call.fn, "OH_NativeWindow_NativeWindowRequestBuffer");
    }
    NotifyRender(window_, image.data, 30, 5);  // no geometry yet
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "RequestBuffer failed, ret: "));

    OH_NativeWindow_NativeWindowHandleOpt(window_, SET_BUFFER_GEOMETRY, 30, 5);
    pt::InjectFault("OH_NativeWindow_GetBufferHandleFromNative", {});
    NotifyRender(window_, image.data, 30, 5);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "Get buffer handle failed, thread out"));
    // This step relies on the previous fault being used up by one call; otherwise the drawing
    // would end at the buffer handle again and not reach the flush.
    pt::InjectFault("OH_NativeWindow_NativeWindowFlushBuffer", {});
    NotifyRender(window_, image.data, 30, 5);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "Read frame failed, thread out"));
    EXPECT_EQ(State().flushes, 0);
}

TEST_F(WindowDrawing, LayoutSwitchSetsTheGeometryAndDrawsTheScreenStateImage) {
    auto mover = InstallMover();
    struct Case {
        DollyrigSwitchMode mode;
        int32_t state;
        bool toHome;
        int width, height;
        const Mat<unsigned char> *drawn;
    };
    // State 2 draws the lock image, states 0 and 3 the home image. The mode 3 row expects the home
    // image although its state is 2. State 7 draws nothing but still sets the geometry: the row
    // before left 16 x 2, so finding 12 x 4 proves the change.
    const Case cases[] = {
        {0, 2, false, 8, 4, &mover->m_lockImgFold},
        {0, 3, false, 8, 4, &mover->m_homeImgFold},
        {1, 2, false, 12, 4, &mover->m_lockImg},
        {3, 2, true, 12, 4, &mover->m_homeImg},
        {2, 2, false, 16, 2, &mover->m_lockImgLand},
        {2, 0, false, 16, 2, &mover->m_homeImgLand},
        {1, 7, false, 12, 4, nullptr},
    };
    for (const Case &c : cases) {
        g_screenState = c.state;
        // The surface counts flushes over the whole test, so each row compares with the count just
        // before its own switch.
        const int flushesBefore = State().flushes;
        HandleScreenStateChange(c.mode, c.toHome);
        EXPECT_EQ(LastGeometry(), (std::vector<int64_t>{c.width, c.height})) << "mode " << c.mode;
        if (c.drawn == nullptr) {
            EXPECT_EQ(State().flushes, flushesBefore) << "state " << c.state << " draws nothing";
        } else {
            EXPECT_EQ(State().frame, Cut(*c.drawn, c.width, c.height)) << "mode " << c.mode << " state " << c.state;
        }
    }
    const size_t opsBefore = State().ops.size();
    HandleScreenStateChange(9, false);  // an unknown mode changes nothing
    // Comparing the number of operations catches a repeated geometry too, which LastGeometry could
    // not tell from the old one.
    EXPECT_EQ(State().ops.size(), opsBefore);
}

TEST_F(WindowDrawing, FirstFrameIsTheLockImageOfTheCurrentLayout) {
    auto mover = InstallMover();
    g_deviceType = 0;
    g_isLand = true;
    OH_NativeWindow_NativeWindowHandleOpt(window_, SET_BUFFER_GEOMETRY, 16, 2);
    // The screen state is still -1 here, so the lock image is chosen without it; device type 0 and
    // the landscape flag pick the 16 x 2 layout.
    RenderFirstFrame();
    EXPECT_EQ(State().frame, Cut(mover->m_lockImgLand, 16, 2));
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "start to render first frame"));

    ReplaceMover(nullptr);
    RenderFirstFrame();
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "g_mover or g_window is nullptr"));
}

TEST_F(WindowDrawing, AnImageSmallerThanTheLayoutIsNotRead) {
    auto mover = InstallMover();
    // This image holds 3 * 2 * 4 = 24 bytes, while a 4 x 4 frame needs 64, so drawing it would
    // read past its end.
    mover->m_lockImg = Pattern(3, 2, 1);  // smaller than the 4 x 4 single layout
    g_deviceType = 1;
    OH_NativeWindow_NativeWindowHandleOpt(window_, SET_BUFFER_GEOMETRY, 4, 4);
    RenderFirstFrame();
    EXPECT_EQ(State().flushes, 0);
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "is smaller than"));
}

TEST_F(WindowDrawing, FoldingSwitchesOnlyWhenTheFoldedImagesAreReady) {
    InstallMover();
    OH_NativeWindow_NativeWindowHandleOpt(window_, SET_BUFFER_GEOMETRY, 12, 4);
    g_deviceType = 2;
    ApplyDeviceInfo(2, true, 3, false);  // folded images not ready
    EXPECT_EQ(LastGeometry(), (std::vector<int64_t>{12, 4}));

    // Puts the unfolded state back, so that the second report is again a change to folded, this
    // time with the images ready.
    g_isFolded = false;
    g_foldPhoneImg = true;
    ApplyDeviceInfo(2, true, 3, false);
    EXPECT_EQ(LastGeometry(), (std::vector<int64_t>{8, 4}));
    EXPECT_TRUE(
        dollyrig_test::Logged("Recorder", "device info:{g_deviceType:2, isFolded:1, g_screenState:3, g_isLand=0}"));
}

TEST_F(WindowDrawing, DeviceReportRedrawsTheHomeImageAtTheWindowSize) {
    auto mover = InstallMover();
    g_deviceType = 1;
    OH_NativeWindow_NativeWindowHandleOpt(window_, SET_BUFFER_GEOMETRY, 12, 4);
    // An empty optional stands for a fold or orientation value the report doesn't carry. The
    // window was set to 12 x 4, unlike the 4 x 4 single layout, so the match below shows that the
    // window's size is the one used.
    ApplyDeviceInfo(1, std::nullopt, 3, std::nullopt);
    EXPECT_EQ(State().frame, Cut(mover->m_homeImg, 12, 4));
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "SwitchHomeAndLock=>flag=3, cols=12, rows=4, w=12, h=4"));
    const int flushes = State().flushes;
    // State 5 selects neither image, so the flush count has to stay as it was.
    ApplyDeviceInfo(1, std::nullopt, 5, std::nullopt);
    EXPECT_EQ(State().flushes, flushes);
}

TEST_F(WindowDrawing, TurningAPhoneSwitchesToTheNewOrientation) {
    InstallMover();
    OH_NativeWindow_NativeWindowHandleOpt(window_, SET_BUFFER_GEOMETRY, 12, 4);
    // Landscape is false after ClearState, so this report is a real turn. The second report has to
    // set 12 x 4 anew, as the last geometry by then is 16 x 2.
    ApplyDeviceInfo(0, std::nullopt, 2, true);
    EXPECT_EQ(LastGeometry(), (std::vector<int64_t>{16, 2}));
    ApplyDeviceInfo(0, std::nullopt, 2, false);
    EXPECT_EQ(LastGeometry(), (std::vector<int64_t>{12, 4}));
}

struct RealWindowCase {
    DollyrigDeviceType type;
    float scale;
    int width, height, slot;
    int renderWidth, renderHeight;
    int storedWidth, storedHeight;
};

TEST_F(WindowDrawing, RenderSizeOfAWindowAndItsStoredUnscaledSize) {
    // In these rows the render size is the stored size times the scale, rounded up to a multiple
    // of 4: 1320 * 0.85 = 1122 becomes 1124, and 2640 * 0.85 = 2244 stays. At scale 1.0 the two
    // sizes are equal.
    const RealWindowCase cases[] = {
        {0, 0.85F, 1080, 2400, 2, 1124, 2244, 1320, 2640},
        {2, 0.85F, 2224, 2496, 0, 2336, 2336, 2748, 2748},
        {0, 0.85F, 96, 200, 0, 100, 188, 116, 220},
        {1, 1.0F, 96, 160, 0, 112, 176, 112, 176},
    };
    for (const RealWindowCase &c : cases) {
        g_deviceType = c.type;
        g_renderScaleRatio = c.scale;
        // A new manager for each row keeps a size stored by an earlier row in the same slot from
        // passing for this one's.
        g_dollyrigWinManager = std::make_shared<DOLLYRIG_UTILS::DollyrigWindowManager>();
        int renderWidth = 0;
        int renderHeight = 0;
        SetRealWindow(c.width, c.height, renderWidth, renderHeight, c.slot);
        EXPECT_EQ(renderWidth, c.renderWidth) << c.width << " x " << c.height;
        EXPECT_EQ(renderHeight, c.renderHeight) << c.width << " x " << c.height;
        int storedWidth = 0;
        int storedHeight = 0;
        // The lookup arguments follow from the slot, not from the row's device type: slot 2 is
        // read as type 0 in landscape, slot 1 as type 2 folded, and slot 0 as type 1 with neither
        // flag. The second row thus stores under device type 2 and reads with type 1.
        g_dollyrigWinManager->GetOriWinWH(c.slot == 2   ? 0
                                          : c.slot == 1 ? 2
                                                        : 1,
                                          c.slot == 1, c.slot == 2, storedWidth, storedHeight);
        EXPECT_EQ(storedWidth, c.storedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(storedHeight, c.storedHeight) << c.width << " x " << c.height;
    }
}

}  // namespace
