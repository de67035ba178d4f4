// The off-screen mesh renderer on Mesa's llvmpipe: the golden quad, the projection, renderers on several
// threads and their lifetime, EGL and texture failures, and the texture size limit.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl31.h>
#include <gtest/gtest.h>
#include <hilog/log.h>

#include <array>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../platform/mesa_driver_pin.h"
#include "dollyrig/core/mesh_render_impl.h"
#include "dollyrig_test_support.h"
#include "golden_quad.h"
#include "platform/testing.h"

namespace {

using dollyrig_test::LoggedAt;
using golden::PixelAt;
using OHOS::Media::Camera::Mat;
using OHOS::Media::Camera::Mesh;
using OHOS::Media::Camera::TextureImg;
using OHOS::Media::Render::MeshRenderImpl;

constexpr double kPi = 3.14159265358979323846;

// Whether the default display is still initialised in Mesa: once every user has terminated it, it is not.
bool DisplayInitialised() { return eglQueryString(eglGetDisplay(EGL_DEFAULT_DISPLAY), EGL_VENDOR) != nullptr; }

std::vector<platform::testing::LogLine> ErrorLines() {
    std::vector<platform::testing::LogLine> found;
    for (const auto &line : platform::testing::Logs()) {
        if (line.level == LOG_ERROR) {
            found.push_back(line);
        }
    }
    return found;
}

class MeshRender : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::Reset();
        PinMesaDriver();
        golden::FillQuad(mesh_);
    }
    void TearDown() override {
        platform::testing::Reset();
        eglReleaseThread();
    }

    // Init, the camera, one frame.
    const unsigned char *Render(MeshRenderImpl &renderer, float z, int frames = 1) {
        EXPECT_EQ(renderer.Init(&mesh_, golden::kWidth, golden::kHeight, golden::kContentAspect), 0);
        float position[3] = {0, 0, z};
        renderer.setCamera(golden::kFov, position, 0.0F, true);
        for (int i = 0; i < frames; ++i) {
            renderer.Process();
        }
        return renderer.renderData;
    }

    Mesh mesh_;
};

TEST_F(MeshRender, GoldenQuadHasItsQuadrantsTopRowFirstWithoutMirror) {
    MeshRenderImpl renderer;
    golden::ExpectFullFrameQuadrants(Render(renderer, 0.0F));
    renderer.Destroy();
    EXPECT_TRUE(ErrorLines().empty());
}

// Moved back by one depth unit the quad covers columns 28-83 and rows 44-131 (one pixel either way at the
// edges, where the samples mix); the rest is the clear colour: transparent black on the first frame of a
// fresh context, opaque grey on later ones.
TEST_F(MeshRender, BackgroundIsTransparentOnTheFirstFrameAndGreyLater) {
    MeshRenderImpl renderer;
    const unsigned char *frame = Render(renderer, -1.0F);
    ASSERT_NE(frame, nullptr);
    const std::vector<unsigned char> first = golden::CopyFrame(frame);
    renderer.Process();
    const struct {
        int row;
        int col;
        golden::Rgba inside;
    } quadrants[] = {
        {66, 42, golden::kRed}, {66, 70, golden::kGreen}, {110, 42, golden::kBlue}, {110, 70, golden::kWhite}};
    for (const auto &q : quadrants) {
        EXPECT_EQ(PixelAt(first.data(), golden::kWidth, q.row, q.col), q.inside) << q.row << ", " << q.col;
        EXPECT_EQ(PixelAt(frame, golden::kWidth, q.row, q.col), q.inside) << q.row << ", " << q.col;
    }
    // Just inside and just outside each edge of the quad, and the corners of the frame.
    const int insides[][2] = {{46, 30}, {46, 81}, {129, 30}, {129, 81}};
    const int outsides[][2] = {{42, 50}, {133, 50}, {80, 26}, {80, 85}, {0, 0}, {175, 111}};
    for (const auto &p : insides) {
        EXPECT_EQ(PixelAt(frame, golden::kWidth, p[0], p[1])[3], 255) << p[0] << ", " << p[1];
    }
    for (const auto &p : outsides) {
        EXPECT_EQ(PixelAt(first.data(), golden::kWidth, p[0], p[1]), golden::kClearBlack) << p[0] << ", " << p[1];
        EXPECT_EQ(PixelAt(frame, golden::kWidth, p[0], p[1]), golden::kGrey) << p[0] << ", " << p[1];
    }
}

// The projection as the MVP matrix shows it with the camera at the origin: the view flips y and z, so
// MVP[5] = -P[5], MVP[10] = -P[10] and MVP[14] = P[14].
TEST_F(MeshRender, ProjectionDepthTermsFollowTheNearPlane) {
    const struct {
        float zNear;
        double p10;
        double p14;
    } cases[] = {{0.465F, -1.0001706, -0.9300793}, {0.0075F, -1.0000028, -0.0150000}};
    for (const auto &c : cases) {
        MeshRenderImpl renderer;
        mesh_.zNear = c.zNear;
        renderer.meshModel = &mesh_;
        float origin[3] = {0, 0, 0};
        renderer.setCamera(golden::kFov, origin, 0.0F, true);
        EXPECT_NEAR(-renderer.mvpMatrix[10], c.p10, 1e-6) << c.zNear;
        EXPECT_NEAR(renderer.mvpMatrix[14], c.p14, 1e-6) << c.zNear;
        EXPECT_FLOAT_EQ(renderer.mvpMatrix[11], 1.0F);  // -1 of P, through the flipped z
    }
}

TEST_F(MeshRender, FieldOfViewNarrowsToTheContentAspect) {
    const struct {
        float contentAspect;
        int width;
        int height;
        float fov;
        double verticalFov;
    } cases[] = {
        {1.5F, 1080, 2400, 60.0F, 42.103},                          // wide content: the fov shrinks by the aspect
        {0.5F, 1024, 1024, 53.130104F, 28.072},                     // a frame wider than the content
        {golden::kContentAspect, 112, 176, 53.130104F, 53.130104},  // the frame of the content: unchanged
    };
    for (const auto &c : cases) {
        MeshRenderImpl renderer;
        renderer.meshModel = &mesh_;
        renderer.width = c.width;
        renderer.height = c.height;
        renderer.contentAspect = c.contentAspect;
        float origin[3] = {0, 0, 0};
        renderer.setCamera(c.fov, origin, 0.0F, false);
        const double p5 = -renderer.mvpMatrix[5];
        EXPECT_NEAR(2.0 * std::atan(1.0 / p5) * 180.0 / kPi, c.verticalFov, 2e-3) << c.width << " x " << c.height;
        EXPECT_NEAR(renderer.mvpMatrix[0] * static_cast<double>(c.width) / c.height, p5, 1e-4);
    }
}

TEST_F(MeshRender, MatrixMultiplyIsTheColumnMajorProduct) {
    float a[4][4] = {{1, 2, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {3, 4, 5, 1}};  // translation with a shear
    float b[4][4] = {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}};  // scale
    float out[4][4];
    OHOS::Media::Render::MatrixMultiply(a, b, out);
    // Column-major a x b: the scale applies first, so columns of a scale by 2, 3, 4.
    EXPECT_FLOAT_EQ(out[0][0], 2);
    EXPECT_FLOAT_EQ(out[0][1], 4);
    EXPECT_FLOAT_EQ(out[1][1], 3);
    EXPECT_FLOAT_EQ(out[3][0], 3);
    EXPECT_FLOAT_EQ(out[3][2], 5);
    EXPECT_NEAR(OHOS::Media::Render::Radians(180.0F), kPi, 1e-6);
}

// Four renderers on four threads at once, each releasing its context after its last frame; the main
// thread then destroys them all, and the display's last count goes with the last of them.
TEST_F(MeshRender, FourThreadsRenderTheGoldenAndTheMainThreadDestroysThem) {
    std::vector<std::unique_ptr<MeshRenderImpl>> renderers;
    std::vector<std::vector<unsigned char>> frames(4);
    std::vector<bool> releasedContext(4, false);
    for (int i = 0; i < 4; ++i) {
        renderers.push_back(std::make_unique<MeshRenderImpl>());
    }
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&, i] {
            MeshRenderImpl &renderer = *renderers[i];
            if (renderer.Init(&mesh_, golden::kWidth, golden::kHeight, golden::kContentAspect) != 0) {
                return;
            }
            float origin[3] = {0, 0, 0};
            for (int frame = 0; frame < 3; ++frame) {
                renderer.setCamera(golden::kFov, origin, 0.0F, true);
                renderer.Process();
            }
            frames[i] = golden::CopyFrame(renderer.renderData);
            renderer.ReleaseContext();
            releasedContext[i] = eglGetCurrentContext() == EGL_NO_CONTEXT;
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(frames[i].size(), static_cast<size_t>(golden::kWidth) * golden::kHeight * 4);
        golden::ExpectFullFrameQuadrants(frames[i].data());
        EXPECT_TRUE(releasedContext[i]);
    }
    for (auto &renderer : renderers) {
        renderer->Destroy();
        EXPECT_EQ(renderer->renderData, nullptr);
        EXPECT_EQ(renderer->context, EGL_NO_CONTEXT);
        EXPECT_FALSE(renderer->initialised);
    }
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front().text;
    EXPECT_FALSE(DisplayInitialised());
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    renderers[0]->Destroy();  // a second time: nothing
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(MeshRender, InitAgainAfterDestroyAndOnAnInitialisedRendererRendersTheGolden) {
    MeshRenderImpl renderer;
    golden::ExpectFullFrameQuadrants(Render(renderer, 0.0F));
    renderer.Destroy();
    EXPECT_FALSE(DisplayInitialised());
    golden::ExpectFullFrameQuadrants(Render(renderer, 0.0F));
    // A second long take initialises the same renderer again without a Destroy in between.
    golden::ExpectFullFrameQuadrants(Render(renderer, 0.0F));
    renderer.Destroy();
    EXPECT_FALSE(DisplayInitialised());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(MeshRender, NeverInitialisedRendererIgnoresProcessAndDestroy) {
    MeshRenderImpl renderer;
    EXPECT_EQ(renderer.width, 1024);
    EXPECT_FLOAT_EQ(renderer.contentAspect, 1.0F);
    EXPECT_EQ(renderer.Process(), 0);
    EXPECT_EQ(renderer.renderData, nullptr);
    renderer.Destroy();
    EXPECT_EQ(renderer.width, 1024);
    EXPECT_TRUE(platform::testing::Logs().empty());
}

// A relief pass keeps its own context current on another thread while a renderer is made and destroyed
// here: the renderer's terminate must not end it.
TEST_F(MeshRender, ReliefStyleContextOnAnotherThreadSurvivesDestroy) {
    std::mutex mutex;
    std::condition_variable changed;
    int step = 0;
    bool passReady = false;
    bool passAlive = false;
    std::thread pass([&] {
        EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
        EGLContext context = EGL_NO_CONTEXT;
        if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
            passReady = context != EGL_NO_CONTEXT &&
                        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE &&
                        glGetString(GL_VERSION) != nullptr;
        }
        {
            std::unique_lock<std::mutex> lock(mutex);
            step = 1;
            changed.notify_all();
            changed.wait(lock, [&] { return step == 2; });
        }
        glClearColor(1, 0, 0, 1);
        passAlive = passReady && eglGetCurrentContext() == context && glGetString(GL_VERSION) != nullptr &&
                    glGetError() == GL_NO_ERROR;
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context != EGL_NO_CONTEXT) {
            eglDestroyContext(display, context);
        }
        eglTerminate(display);
        eglReleaseThread();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return step == 1; });
    }
    MeshRenderImpl renderer;
    golden::ExpectFullFrameQuadrants(Render(renderer, 0.0F));
    renderer.Destroy();
    EXPECT_TRUE(DisplayInitialised());  // the pass still holds its count
    {
        std::lock_guard<std::mutex> lock(mutex);
        step = 2;
        changed.notify_all();
    }
    pass.join();
    EXPECT_TRUE(passReady);
    EXPECT_TRUE(passAlive);
    EXPECT_FALSE(DisplayInitialised());
}

TEST_F(MeshRender, FailedEglInitialiseFailsInit) {
    platform::testing::InjectFault("eglInitialize", {});
    MeshRenderImpl renderer;
    EXPECT_EQ(renderer.Init(&mesh_, golden::kWidth, golden::kHeight, golden::kContentAspect), -1);
    EXPECT_TRUE(LoggedAt("GetOpenGLContext", "eglInitialize failed!"));
    EXPECT_EQ(renderer.renderData, nullptr);
    EXPECT_FALSE(renderer.initialised);
    EXPECT_EQ(renderer.Process(), 0);
    // The next attempt succeeds and leaves no count behind the failed one.
    golden::ExpectFullFrameQuadrants(Render(renderer, 0.0F));
    renderer.Destroy();
    EXPECT_FALSE(DisplayInitialised());
}

TEST_F(MeshRender, NullMeshAndTextureWithoutPixelsFailInit) {
    MeshRenderImpl renderer;
    EXPECT_EQ(renderer.Init(nullptr, golden::kWidth, golden::kHeight, 1.0F), -1);
    EXPECT_TRUE(LoggedAt("Init", "mesh model is empty"));
    delete[] mesh_.texture.data;
    mesh_.texture.data = nullptr;
    EXPECT_EQ(renderer.Init(&mesh_, golden::kWidth, golden::kHeight, golden::kContentAspect), -1);
    EXPECT_TRUE(LoggedAt("OpenGLCreate3DTexture", "Camera::MeshImg or image->data is nullptr "));
    EXPECT_EQ(renderer.renderData, nullptr);
    EXPECT_FALSE(renderer.initialised);
    EXPECT_EQ(renderer.context, EGL_NO_CONTEXT);
    EXPECT_FALSE(DisplayInitialised());
}

TEST_F(MeshRender, TextureBeyondTheLimitIsShrunkToIt) {
    golden::SetQuadrantTexture(mesh_, 16400, 8);
    MeshRenderImpl renderer;
    golden::ExpectFullFrameQuadrants(Render(renderer, 0.0F));
    EXPECT_TRUE(dollyrig_test::Logged("Recorder", "texture size over limit:16384 , need do resize"));
    bool warned = false;
    for (const auto &line : platform::testing::Logs()) {
        warned = warned || (line.level == LOG_WARN && line.text == "texture size over limit:16384 , need do resize");
    }
    EXPECT_TRUE(warned);
    GLint width = 0;
    GLint height = 0;
    glBindTexture(GL_TEXTURE_2D, renderer.tex);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_EQ(width, 16384);
    EXPECT_EQ(height, 7);
    renderer.Destroy();
}

TEST_F(MeshRender, ResizedTextureKeepsItsProportionsTruncated) {
    const struct {
        uint32_t width;
        uint32_t height;
        int limit;
        int cols;
        int rows;
    } cases[] = {
        {600, 400, 409, 409, 272},  // 400 x 409 / 600 = 272.67
        {8, 16400, 16384, 7, 16384},
        {300, 300, 100, 100, 100},
    };
    MeshRenderImpl renderer;
    for (const auto &c : cases) {
        golden::SetQuadrantTexture(mesh_, c.width, c.height);
        const Mat<unsigned char> resized = renderer.ResizeMeshSource(mesh_.texture, c.limit);
        EXPECT_EQ(resized.cols, c.cols) << c.width << " x " << c.height;
        EXPECT_EQ(resized.rows, c.rows) << c.width << " x " << c.height;
        EXPECT_EQ(resized.channels, 4);
        EXPECT_EQ(resized.format, 3);
        EXPECT_TRUE(resized.ownsData);
        ASSERT_NE(resized.data, nullptr);
        // Area averaging over fractional areas truncates, so a flat 255 may come out as 254.
        const golden::Rgba corners[2][2] = {
            {PixelAt(resized.data, resized.cols, 0, 0), golden::kRed},
            {PixelAt(resized.data, resized.cols, resized.rows - 1, resized.cols - 1), golden::kWhite}};
        for (const auto &corner : corners) {
            for (int k = 0; k < 4; ++k) {
                EXPECT_NEAR(corner[0][k], corner[1][k], 1) << golden::Describe(corner[0]);
            }
        }
    }
}

}  // namespace
