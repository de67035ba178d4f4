// The camera mover's frames: renderer set-up per screen, the field of view per frame, the frame images,
// the raw frame files with and without the system's image library, the writers' ends and the fixed images.
#include <gtest/gtest.h>
#include <platform/device_path.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../platform/mesa_driver_pin.h"
#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/files/dollyrig_files.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/images/image_resize.h"
#include "dollyrig/core/mesh_render_impl.h"
#include "dollyrig_test_support.h"
#include "golden_quad.h"
#include "platform/testing.h"

namespace {

using namespace OHOS::Media::Camera;
using dollyrig_test::Logged;
using dollyrig_test::LoggedAt;
using golden::PixelAt;
using golden::Rgba;

using Frame = std::vector<unsigned char>;

// File lengths are checked as multiples of these sizes, which also tells the two formats apart:
// the writer stores I420 when the image library is loaded and the rendered RGBA when it is not.
constexpr size_t kRgbaFrameBytes = static_cast<size_t>(golden::kWidth) * golden::kHeight * 4;      // 78,848
constexpr size_t kI420FrameBytes = static_cast<size_t>(golden::kWidth) * golden::kHeight * 3 / 2;  // 29,568
constexpr int kCodeI420ToRgba = 104;

// A mover of `type` whose layouts are both the golden quad at 112 x 176, scale 1, dolly depth 1. Without
// `withThird` the third renderer is missing, as when the module never created it.
std::unique_ptr<CameraMover> MakeMover(DollyrigDeviceType type, bool withThird = true) {
    // Each call makes a new renderer, so no two screens share a matrix or a frame buffer.
    auto renderer = [] { return std::make_shared<MeshRenderImpl>(); };
    auto mover = std::make_unique<CameraMover>(nullptr, nullptr, renderer(), renderer(),
                                               withThird ? renderer() : nullptr, renderer(), nullptr,
                                               "/data/storage/el2/base/files", 0, golden::kWidth, golden::kHeight,
                                               golden::kWidth, golden::kHeight, type, golden::kContentAspect, 3);
    golden::FillQuad(mover->m_mesh);
    golden::FillQuad(mover->m_mesh1);
    mover->m_dollyDepth = 1.0F;
    mover->m_layoutRatio = golden::kContentAspect;
    mover->m_layoutRatio1 = golden::kContentAspect;
    return mover;
}

// Screens count from 1, so `screen` must be 1 to 4. The result is null for screen 3 when the mover
// was made without its third renderer.
MeshRenderImpl *RendererOf(CameraMover &mover, int screen) {
    MeshRenderImpl *renderers[] = {mover.m_renderer.get(), mover.m_rendererOffScreen.get(),
                                   mover.m_rendererOffScreen3.get(), mover.m_rendererOffScreen4.get()};
    return renderers[screen - 1];
}

// Returns the mover's own result, 0 on success and -1 on failure. A number other than 1, 2 or 3
// falls through to screen 4.
int InitScreen(CameraMover &mover, int screen) {
    switch (screen) {
        case 1:
            return mover.InitRender();
        case 2:
            return mover.InitRenderOffScreen();
        case 3:
            return mover.InitRender_offscreen3();
        default:
            return mover.InitRender_offscreen4();
    }
}

// The caller must join the returned thread, because destroying a joinable std::thread terminates
// the program.
std::thread StartWriter(CameraMover &mover, int screen) {
    switch (screen) {
        case 1:
            return mover.WriteRGBAFileThread();
        case 2:
            return mover.WriteRGBAFileThread2();
        case 3:
            return mover.WriteRGBAFileThread3();
        default:
            return mover.WriteRGBAFileThread4();
    }
}

// An unresolved path becomes an empty string, so opening it fails and the caller's check reports
// it.
std::string FramePath(const std::string &name) {
    return platform::ResolveDevicePath(std::string(DOLLYRIG_UTILS::kFilesDir) + name).value_or("");
}

// A file that cannot be opened reads as empty, just like a file without frames.
std::vector<unsigned char> ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One screen's sequence as a render thread runs it: the file opened, the writer started, the renderer
// initialised, `frames` frames with the camera moving back by 0.01 a frame (so that no two frames are
// alike), then the render's end and the writer joined. Returns the rendered frames.
struct Sequence {
    // `results` and `frames` have one entry per requested frame, at the same index. A frame is
    // empty when the renderer or its buffer is missing.
    int init = 0;
    std::vector<int> results;
    std::vector<Frame> frames;
};
// With `stopAfter` set, the stop request is made just before that frame is processed and the
// remaining frames are still submitted. The default -1 matches no index, so no stop is requested.
Sequence RenderSequence(CameraMover &mover, int screen, const std::string &file, int frames, bool dollyZoom = false,
                        int stopAfter = -1) {
    Sequence sequence;
    std::FILE *out = std::fopen(FramePath(file).c_str(), "wb");
    // EXPECT is used because the fatal ASSERT macros need a function that returns void.
    EXPECT_NE(out, nullptr) << file;
    // The writer starts before the renderer is initialised, so a failed initialisation also
    // exercises how a waiting writer ends.
    std::thread writer = StartWriter(mover, screen);
    // The result is only recorded here, so tests of a failing set-up can still submit frames and
    // look at what comes back.
    sequence.init = InitScreen(mover, screen);
    const Mat<unsigned char> photo;
    for (int i = 0; i < frames; ++i) {
        if (i == stopAfter) {
            mover.ProcessTerminate(true);
        }
        sequence.results.push_back(mover.ProcessVideo(photo, -0.01 * i, dollyZoom, i, out, screen));
        const MeshRenderImpl *renderer = RendererOf(mover, screen);
        // The frame is copied right after its call, because the next call renders through the same
        // renderer.
        sequence.frames.push_back(
            renderer != nullptr && renderer->renderData != nullptr ? golden::CopyFrame(renderer->renderData) : Frame());
    }
    // The writer is told that the render is over before it is joined; after a short render it
    // would otherwise still be expecting frames. The file is closed only after the join because
    // the writer uses it until then.
    mover.FinishScreen(screen);
    writer.join();
    if (out != nullptr) {
        std::fclose(out);
    }
    return sequence;
}

// An image that was never filled has null data and gives an empty frame, so comparing it with a
// real frame fails without reading through the null pointer.
Frame ImageBytes(const Mat<unsigned char> &image) {
    return image.data == nullptr ? Frame() : Frame(image.data, image.data + image.ValueCount());
}

// The expected always-on image, worked out apart from the mover: colour bytes are scaled by 85 /
// 255 and rounded down, so 255 becomes 85 and 128 becomes 42. Each fourth byte, alpha, is kept.
Frame Dimmed(Frame frame) {
    for (size_t i = 0; i < frame.size(); ++i) {
        if (i % 4 != 3) {
            frame[i] = static_cast<unsigned char>(frame[i] * 85 / 255);
        }
    }
    return frame;
}

// The frames a writer reported when it ended ("… finish, <k>...").
std::vector<int> WriterFinishCounts() {
    std::vector<int> counts;
    for (const auto &line : dollyrig_test::LinesWith("Recorder", "Recorder WriteRGBAProess finish, ")) {
        // The number starts right after the prefix and stoi stops at the first character that is
        // not a digit, so the text behind it does no harm. Counts come in log order.
        counts.push_back(std::stoi(line.text.substr(std::string("Recorder WriteRGBAProess finish, ").size())));
    }
    return counts;
}

// Converts one frame back for colour checks; `i420` must hold kI420FrameBytes bytes. The library
// must be loaded, since the image headers and the conversion come from it.
Frame I420ToRgba(const unsigned char *i420) {
    Frame rgba(kRgbaFrameBytes, 0);
    // I420 is passed as a single-channel image with half as many rows again: 176 rows of luma and
    // 88 rows' worth of chroma make 264 rows of 112 bytes.
    _IplImage *source = COLOR_CONVERT::opencvCreateImageHeader({golden::kWidth, golden::kHeight * 3 / 2}, 8, 1);
    _IplImage *target = COLOR_CONVERT::opencvCreateImageHeader({golden::kWidth, golden::kHeight}, 8, 4);
    EXPECT_NE(source, nullptr);
    EXPECT_NE(target, nullptr);
    if (source != nullptr && target != nullptr) {
        // The headers only point at the caller's bytes and at `rgba`. The last argument is the
        // length of a row in bytes, 112 for I420 and 448 for RGBA.
        COLOR_CONVERT::opencvSetData(source, const_cast<unsigned char *>(i420), golden::kWidth);
        COLOR_CONVERT::opencvSetData(target, rgba.data(), golden::kWidth * 4);
        EXPECT_TRUE(COLOR_CONVERT::opencvCvtColor(source, target, kCodeI420ToRgba));
    }
    // Only the headers are released; the pixels belong to the caller and to the vector being
    // returned.
    COLOR_CONVERT::opencvReleaseImageHeader(&source);
    COLOR_CONVERT::opencvReleaseImageHeader(&target);
    return rgba;
}

// Alpha is compared along with the colours, and a tolerance of 0 asks for an exact match.
void ExpectNear(const Rgba &actual, const Rgba &expected, int tolerance, const std::string &where) {
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(actual[k], expected[k], tolerance) << where << " channel " << k << " " << golden::Describe(actual);
    }
}

class FrameRendering : public ::testing::Test {
protected:
    // Each test starts without the image library, and tests that need it call LoadImageLibrary.
    // The scratch root is already in place, since members are constructed before SetUp runs, so
    // the files folder can be made in it.
    void SetUp() override {
        COLOR_CONVERT::unloadOpencvFunc();
        platform::testing::Reset();
        PinMesaDriver();
        root_.MakeDir(DOLLYRIG_UTILS::kFilesDir);
    }
    void TearDown() override {
        COLOR_CONVERT::unloadOpencvFunc();
        platform::testing::Reset();
        // Rendering leaves EGL state bound to the test's thread; releasing it keeps one test's
        // context out of the next.
        eglReleaseThread();
    }
    // The libraries are put under the scratch root before loading, so that the loader finds them
    // there. A failed ASSERT leaves only this helper, not the test that called it.
    void LoadImageLibrary() {
        dollyrig_test::PlaceOpencv(root_, "chipset-sdk");
        COLOR_CONVERT::loadOpencvFunc();
        ASSERT_NE(COLOR_CONVERT::getOpencvOpenFlag(), 0);
    }

    // Destroyed after TearDown, so the library is unloaded before the folder that holds its files
    // is removed.
    dollyrig_test::ScratchDeviceRoot root_;
};

TEST_F(FrameRendering, WithTheImageLibraryFramesAreI420AndTheFrameImagesAreKept) {
    LoadImageLibrary();
    auto mover = MakeMover(1);
    // Screen 1 supplies the lock and home images, and screen 2 the always-on image.
    const Sequence first = RenderSequence(*mover, 1, "normalVideo.rgba", 60);
    const Sequence second = RenderSequence(*mover, 2, "offScreenVideo.rgba", 60);
    ASSERT_EQ(first.init, 0);
    ASSERT_EQ(second.init, 0);
    EXPECT_EQ(first.results, std::vector<int>(60, 0));
    EXPECT_TRUE(Logged("Recorder", "Recorder WriteRGBAProess begin, w:112, h:176..."));
    EXPECT_EQ(WriterFinishCounts(), (std::vector<int>{60, 60}));

    const std::vector<unsigned char> normal = ReadFile(FramePath("normalVideo.rgba"));
    EXPECT_EQ(normal.size(), 60 * kI420FrameBytes);
    EXPECT_EQ(ReadFile(FramePath("offScreenVideo.rgba")).size(), 60 * kI420FrameBytes);
    // The conversion below reads a whole frame, so a shorter file has to end the test here.
    ASSERT_GE(normal.size(), kI420FrameBytes);
    const Frame back = I420ToRgba(normal.data());
    // The samples are the centres of the four quadrants: rows 44 and 132 of 176, columns 28 and 84
    // of 112. The tolerance of 3 allows for rounding on the way to I420 and back.
    ExpectNear(PixelAt(back.data(), golden::kWidth, 44, 28), golden::kRed, 3, "red");
    ExpectNear(PixelAt(back.data(), golden::kWidth, 44, 84), golden::kGreen, 3, "green");
    ExpectNear(PixelAt(back.data(), golden::kWidth, 132, 28), golden::kBlue, 3, "blue");
    ExpectNear(PixelAt(back.data(), golden::kWidth, 132, 84), golden::kWhite, 3, "white");

    std::lock_guard<std::mutex> lock(mover->m_imageMutex);
    EXPECT_EQ(ImageBytes(mover->m_lockImg), first.frames[0]);
    EXPECT_EQ(ImageBytes(mover->m_homeImg), first.frames[59]);
    // If the first and last frames were alike, the two checks above could not tell the lock image
    // from the home image.
    EXPECT_NE(first.frames[0], first.frames[59]);
    EXPECT_EQ(mover->m_homeImg.rows, golden::kHeight);
    EXPECT_EQ(mover->m_homeImg.cols, golden::kWidth);
    EXPECT_EQ(mover->m_homeImg.channels, 4);
    EXPECT_EQ(ImageBytes(mover->m_aodImg), Dimmed(second.frames[0]));
    // Full red dimmed by 85 / 255 gives 85, with alpha still 255.
    EXPECT_EQ(PixelAt(mover->m_aodImg.data, golden::kWidth, 44, 28), (Rgba{85, 0, 0, 255}));
    EXPECT_TRUE(Logged("Recorder", "Get m_aodImg success and do AodDim"));
}

TEST_F(FrameRendering, WithoutTheImageLibraryFramesAreTheRenderedRgba) {
    auto mover = MakeMover(1);
    const Sequence sequence = RenderSequence(*mover, 1, "normalVideo.rgba", 60);
    ASSERT_EQ(sequence.init, 0);
    const std::vector<unsigned char> normal = ReadFile(FramePath("normalVideo.rgba"));
    ASSERT_EQ(normal.size(), 60 * kRgbaFrameBytes);
    EXPECT_EQ(Frame(normal.begin(), normal.begin() + kRgbaFrameBytes), sequence.frames[0]);
    // The last frame's worth of bytes must be frame 59, which shows the end of the file is in
    // order as well as the start.
    EXPECT_EQ(Frame(normal.end() - kRgbaFrameBytes, normal.end()), sequence.frames[59]);
    golden::ExpectFullFrameQuadrants(sequence.frames[0].data());
}

TEST_F(FrameRendering, TelevisionSequencesHaveNinetyFrames) {
    // On type 5 the home image is frame 89 instead of frame 59; the lock image is still frame 0.
    auto mover = MakeMover(5);
    const Sequence sequence = RenderSequence(*mover, 1, "normalVideo.rgba", 90);
    EXPECT_EQ(ReadFile(FramePath("normalVideo.rgba")).size(), 90 * kRgbaFrameBytes);
    std::lock_guard<std::mutex> lock(mover->m_imageMutex);
    EXPECT_EQ(ImageBytes(mover->m_homeImg), sequence.frames[89]);
    EXPECT_EQ(ImageBytes(mover->m_lockImg), sequence.frames[0]);
}

TEST_F(FrameRendering, SecondLayoutKeepsFrameFiftyNineAsHomeOnPhonesAndFoldables) {
    // Pointers to members let one loop check both sets of images: type 0 fills the Land images and
    // type 2 the Fold images.
    const struct {
        DollyrigDeviceType type;
        Mat<unsigned char> CameraMover::*lock;
        Mat<unsigned char> CameraMover::*home;
        Mat<unsigned char> CameraMover::*aod;
    } cases[] = {
        {0, &CameraMover::m_lockImgLand, &CameraMover::m_homeImgLand, &CameraMover::m_aodImgLand},
        {2, &CameraMover::m_lockImgFold, &CameraMover::m_homeImgFold, &CameraMover::m_aodImgFold},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // A new mover for each case starts with empty images, which the check on m_homeImg at the
        // end relies on.
        auto mover = MakeMover(c.type);
        const Sequence third = RenderSequence(*mover, 3, "offScreenVideo2.rgba", 60);
        const Sequence fourth = RenderSequence(*mover, 4, "offScreenVideo3.rgba", 60);
        ASSERT_EQ(third.init, 0);
        ASSERT_EQ(fourth.init, 0);
        EXPECT_EQ(ReadFile(FramePath("offScreenVideo2.rgba")).size(), 60 * kRgbaFrameBytes);
        EXPECT_EQ(ReadFile(FramePath("offScreenVideo3.rgba")).size(), 60 * kRgbaFrameBytes);
        std::lock_guard<std::mutex> lock(mover->m_imageMutex);
        // The roles match the first layout: the fourth screen gives the lock and home images, the
        // third the always-on image.
        EXPECT_EQ(ImageBytes((*mover).*c.lock), fourth.frames[0]);
        EXPECT_EQ(ImageBytes((*mover).*c.home), fourth.frames[59]);
        EXPECT_EQ(ImageBytes((*mover).*c.aod), Dimmed(third.frames[0]));
        EXPECT_EQ(mover->m_homeImg.data, nullptr);  // the first layout's images are not touched
    }
}

// The vertical field of view of a frame, from the renderer's matrix (the view flips y: MVP[5] = -P[5]);
// the content has the frame's aspect, so P[5] = 1 / tan(fov / 2).
double FovOfLastFrame(CameraMover &mover, int screen) {
    // Needs a frame already rendered on that screen. For MVP[5] = -2 this is 2 * atan(0.5), or
    // 53.130104 degrees.
    return 2.0 * std::atan(-1.0 / RendererOf(mover, screen)->mvpMatrix[5]) * 180.0 / 3.14159265358979323846;
}

TEST_F(FrameRendering, FieldOfViewPerFrame) {
    // Type 2 has a second layout, so all four screens can be initialised and compared.
    auto mover = MakeMover(2);
    const Mat<unsigned char> photo;
    for (int screen = 1; screen <= 4; ++screen) {
        ASSERT_EQ(InitScreen(*mover, screen), 0);
    }
    for (int screen = 1; screen <= 2; ++screen) {
        for (int frame = 0; frame < 60; ++frame) {
            // Without dolly zoom the camera's distance must not change the field of view: P[5]
            // stays 2, or 53.13 degrees, through all 60 frames. The file is null because only the
            // matrix is examined.
            ASSERT_EQ(mover->ProcessVideo(photo, -0.01 * frame, false, frame, nullptr, screen), 0);
            EXPECT_NEAR(-RendererOf(*mover, screen)->mvpMatrix[5], 2.0, 1e-5)
                << "screen " << screen << " frame " << frame;
        }
        // The frame after a whole sequence starts the next step of the move.
        ASSERT_EQ(mover->ProcessVideo(photo, 0.0, false, 60, nullptr, screen), 0);
        EXPECT_NEAR(FovOfLastFrame(*mover, screen), 52.0675, 1e-4) << "screen " << screen;
    }
    // Dolly zoom keeps the subject's size. At depth 1 half the view's height is tan(53.13 / 2) =
    // 0.5; moving 0.5 closer leaves depth 0.5, so the half angle is atan(0.5 / 0.5) = 45 degrees
    // and the field of view 90. At distance 0 the angle is unchanged.
    const struct {
        int screen;
        double distance;
        double fov;
    } dolly[] = {
        {1, 0.5, 90.0},      {2, 0.5, 90.0},      {1, 0.0, 53.130104},
        {2, 0.0, 53.130104}, {3, 0.0, 53.130104}, {4, 0.0, 53.130104},
    };
    for (const auto &c : dolly) {
        ASSERT_EQ(mover->ProcessVideo(photo, c.distance, true, 30, nullptr, c.screen), 0);
        EXPECT_NEAR(FovOfLastFrame(*mover, c.screen), c.fov, 1e-3) << "screen " << c.screen << " at " << c.distance;
    }
    // The camera moves along the view axis by the distance in the mesh's units: MVP[15] = -z.
    mover->m_coordScale = 2.0F;
    // The distance is divided by the scale: -1.0 / 2 puts the camera at z = -0.5, so MVP[15] is
    // 0.5.
    ASSERT_EQ(mover->ProcessVideo(photo, -1.0, false, 0, nullptr, 1), 0);
    EXPECT_FLOAT_EQ(mover->m_renderer->mvpMatrix[15], 0.5F);
}

TEST_F(FrameRendering, StopRequestEndsTheWriterWithTheFramesWritten) {
    auto mover = MakeMover(1);
    // The stop comes before frame 11, so only frames 0 to 10 were submitted ahead of it.
    const Sequence sequence = RenderSequence(*mover, 1, "normalVideo.rgba", 20, false, 11);
    ASSERT_EQ(sequence.init, 0);
    const std::vector<int> counts = WriterFinishCounts();
    ASSERT_EQ(counts.size(), 1U);
    // The writer runs on its own thread and may be behind when the stop arrives, so the count has
    // only an upper limit. The file must hold exactly the number of frames reported.
    EXPECT_LE(counts[0], 11);
    EXPECT_EQ(ReadFile(FramePath("normalVideo.rgba")).size(), static_cast<size_t>(counts[0]) * kRgbaFrameBytes);
}

TEST_F(FrameRendering, WriterEndsWhenAShortRenderHasBeenWritten) {
    auto mover = MakeMover(1);
    // Twenty frames are fewer than the 60 of a full sequence, so the writer has to end through
    // FinishScreen.
    RenderSequence(*mover, 1, "normalVideo.rgba", 20);
    EXPECT_EQ(WriterFinishCounts(), std::vector<int>{20});
    EXPECT_EQ(ReadFile(FramePath("normalVideo.rgba")).size(), 20 * kRgbaFrameBytes);
    // A new sequence on the same mover starts its writer afresh.
    RenderSequence(*mover, 1, "normalVideo.rgba", 60);
    EXPECT_EQ(WriterFinishCounts(), (std::vector<int>{20, 60}));
    // RenderSequence opens the file with "wb", which empties it, so 60 frames are expected and not
    // 80. The logs are not cleared, which is why both counts appear above.
    EXPECT_EQ(ReadFile(FramePath("normalVideo.rgba")).size(), 60 * kRgbaFrameBytes);
}

TEST_F(FrameRendering, FailedEglInitialiseQueuesNothingAndEndsTheWriter) {
    // The fault is set before any renderer is initialised, so the first attempt to get a context
    // meets it.
    platform::testing::InjectFault("eglInitialize", {});
    auto mover = MakeMover(1);
    // A lock image from before, whose data pointer must be the same afterwards: a failed render
    // may not replace it.
    mover->m_lockImg.Create(2, 2, 4, FORMAT_RGBA);
    const unsigned char *kept = mover->m_lockImg.data;
    const Sequence sequence = RenderSequence(*mover, 1, "normalVideo.rgba", 3);
    EXPECT_EQ(sequence.init, -1);
    EXPECT_TRUE(LoggedAt("GetOpenGLContext", "eglInitialize failed!"));
    EXPECT_TRUE(LoggedAt("InitRender", "render init failed"));
    EXPECT_EQ(sequence.results, (std::vector<int>{-1, -1, -1}));
    // The writer was already running when initialisation failed, and must still end, with a count
    // of zero.
    EXPECT_EQ(WriterFinishCounts(), std::vector<int>{0});
    EXPECT_TRUE(ReadFile(FramePath("normalVideo.rgba")).empty());
    EXPECT_EQ(mover->m_lockImg.data, kept);
    EXPECT_TRUE(mover->m_writeQueue.empty());
}

TEST_F(FrameRendering, MissingRenderersAndScreensQueueNothing) {
    // No writer thread runs in this test, so whatever is queued stays there to be counted.
    auto mover = MakeMover(0, false);
    const Mat<unsigned char> photo;
    std::FILE *out = std::fopen(FramePath("offScreenVideo2.rgba").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(mover->InitRender_offscreen3(), -1);
    EXPECT_TRUE(LoggedAt("InitRender_offscreen3", "m_rendererOffScreen3 or m_mesh.m_vertices is nullptr"));
    EXPECT_EQ(mover->ProcessVideo(photo, 0.0, false, 0, out, 3), -1);
    ASSERT_EQ(mover->InitRender(), 0);
    // A screen number outside 1 to 4 returns 0, unlike a missing renderer, which gives -1, and
    // adds nothing to a queue.
    EXPECT_EQ(mover->ProcessVideo(photo, 0.0, false, 0, out, 5), 0);
    // A frame of one screen asked for another screen's file is rendered but not queued.
    ASSERT_EQ(mover->InitRender_offscreen4(), 0);
    EXPECT_EQ(mover->ProcessVideo(photo, 0.0, false, 0, out, 4), 0);
    // Calls screen 4's function with screen number 3. The frame before it was queued normally, so
    // the fourth queue must still hold one entry.
    EXPECT_EQ(mover->ProcessVideo_Screen4(photo, 0.0, false, 1, out, 3, 53.130104F, 0.0F, 52.0675F), 0);
    EXPECT_TRUE(mover->m_writeQueue.empty());
    EXPECT_TRUE(mover->m_writeQueue3.empty());
    EXPECT_EQ(mover->m_writeQueue4.size(), 1U);
    std::fclose(out);

    auto single = MakeMover(1);
    EXPECT_EQ(single->InitRender_offscreen3(), 0);  // nothing to prepare on one layout
    EXPECT_EQ(single->InitRender_offscreen4(), 0);
    // Freeing the mesh leaves the renderer in place, so this failure comes from the missing
    // vertices alone.
    single->m_mesh.Free();
    EXPECT_EQ(single->InitRender(), -1);
    EXPECT_TRUE(LoggedAt("InitRender", "m_renderer or m_mesh.m_vertices is nullptr"));
    // With no renderers at all, even screen 1 must return an error and log it.
    auto none = std::make_unique<CameraMover>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "/d", 0,
                                              112, 176, 0, 0, 1, 1.0F, 3);
    EXPECT_EQ(none->ProcessVideo(photo, 0.0, false, 0, nullptr, 1), -1);
    EXPECT_TRUE(LoggedAt("ProcessVideo", "not initialize"));
}

TEST_F(FrameRendering, FixedImagesAreScaledOncePerSize) {
    LoadImageLibrary();
    auto mover = MakeMover(1);
    RenderSequence(*mover, 1, "normalVideo.rgba", 60);
    std::lock_guard<std::mutex> lock(mover->m_imageMutex);
    // Asking for the image's own size returns the stored image itself, as the equal addresses
    // show.
    EXPECT_EQ(&mover->GetHomeFixImg(golden::kWidth, golden::kHeight), &mover->m_homeImg);
    Mat<unsigned char> &lockImage = mover->GetLockFixImg(56, 88);
    EXPECT_EQ(&lockImage, &mover->m_lockFixImg);
    ASSERT_EQ(lockImage.rows, 88);
    ASSERT_EQ(lockImage.cols, 56);
    // At half size the quadrant centres halve too, to rows 22 and 66 and columns 14 and 42. They
    // lie well inside areas of one colour, so scaling must leave them exact.
    ExpectNear(PixelAt(lockImage.data, 56, 22, 14), golden::kRed, 0, "red");
    ExpectNear(PixelAt(lockImage.data, 56, 66, 42), golden::kWhite, 0, "white");
    const unsigned char *scaled = lockImage.data;
    EXPECT_EQ(mover->GetLockFixImg(56, 88).data, scaled);  // the same copy, not scaled again
}

TEST_F(FrameRendering, NewFramesReplaceTheirScaledCopies) {
    LoadImageLibrary();
    auto mover = MakeMover(1);
    RenderSequence(*mover, 1, "normalVideo.rgba", 60);
    {
        // The lock covers only this block and is released before the next sequence, which makes
        // the mover replace these images.
        std::lock_guard<std::mutex> lock(mover->m_imageMutex);
        ASSERT_EQ(mover->GetHomeFixImg(56, 88).rows, 88);
    }
    // Depth 4 together with dolly zoom changes the field of view over the move, so the new last
    // frame differs from the old one.
    mover->m_dollyDepth = 4.0F;
    RenderSequence(*mover, 1, "normalVideo.rgba", 60, true);  // another move: another last frame
    std::lock_guard<std::mutex> lock(mover->m_imageMutex);
    // The new home image must have dropped the old scaled copy. The next request builds another,
    // which is compared with scaling the new image directly.
    EXPECT_EQ(mover->m_homeFixImg.data, nullptr);
    Mat<unsigned char> expected;
    GetFixedSizeImg(mover->m_homeImg, expected, 56, 88);
    EXPECT_EQ(ImageBytes(mover->GetHomeFixImg(56, 88)), ImageBytes(expected));
}

TEST_F(FrameRendering, WithoutTheImageLibraryTheFrameIsServedUnscaled) {
    auto mover = MakeMover(1);
    // The image is created directly, with no rendering, because only its size matters here.
    mover->m_homeImg.Create(golden::kHeight, golden::kWidth, 4, FORMAT_RGBA);
    Mat<unsigned char> &home = mover->GetHomeFixImg(56, 88);
    EXPECT_EQ(home.rows, golden::kHeight);
    EXPECT_EQ(home.cols, golden::kWidth);
    EXPECT_TRUE(LoggedAt("GetFixedSizeImg", "GetFixedSizeImg ERROR getOpencvOpenFlag == 0"));
}

// Each colour byte becomes value * level / 255, rounded down. At level 85, 128 gives 42, 3 gives 1
// and 20 gives 6, while the alphas 200 and 40 stay. Level 255 changes nothing and level 0 blackens
// the colours.
TEST_F(FrameRendering, AodDimmingKeepsAlpha) {
    auto mover = MakeMover(1);
    const Frame pixels = {255, 128, 3, 200, 10, 20, 30, 40};
    const struct {
        unsigned char level;
        Frame expected;
    } cases[] = {
        {255, pixels},
        {0, {0, 0, 0, 200, 0, 0, 0, 40}},
        {85, {85, 42, 1, 200, 3, 6, 10, 40}},
    };
    for (const auto &c : cases) {
        Frame data = pixels;
        mover->AodDimRGBA(data.data(), static_cast<unsigned int>(data.size()), c.level);
        EXPECT_EQ(data, c.expected) << static_cast<int>(c.level);
    }
    Frame partial = {200, 200, 200, 200, 200, 200};  // a pixel cut short is left alone
    mover->AodDimRGBA(partial.data(), 6, 0);
    EXPECT_EQ(partial, (Frame{0, 0, 0, 200, 200, 200}));
}

}  // namespace
