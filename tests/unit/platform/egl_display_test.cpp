// The counted EGL display: several users initialise and terminate the one default display on their own.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "mesa_driver_pin.h"
#include "platform/testing.h"

namespace {

// Asks for an ES 3 context; EGL_NONE ends the list.
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};
constexpr unsigned kGlVersion = 0x1F02;  // GL_VERSION, looked up through EGL so the test needs no GLES link

using GetStringFn = const unsigned char *(*)(unsigned);

// Whether the display is still initialised in Mesa (a terminated one answers EGL_NOT_INITIALIZED).
bool Initialised(EGLDisplay dpy) { return eglQueryString(dpy, EGL_VENDOR) != nullptr; }

// The context must be current on the calling thread, because glGetString answers for the current
// context and not for ctx.
bool ContextWorks(EGLDisplay dpy, EGLContext ctx) {
    EGLint version = 0;
    if (eglQueryContext(dpy, ctx, EGL_CONTEXT_CLIENT_VERSION, &version) != EGL_TRUE || version != 3) {
        return false;
    }
    auto getString = reinterpret_cast<GetStringFn>(eglGetProcAddress("glGetString"));
    return getString != nullptr && getString(kGlVersion) != nullptr;
}

// The test kit is reset on both sides of a test, so an armed fault cannot reach the next one.
class EglDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        platform::testing::Reset();
        // The first call in the process initialises and terminates the display itself, so it has
        // to run before a test starts counting its own users.
        PinMesaDriver();
        dpy_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        ASSERT_NE(dpy_, EGL_NO_DISPLAY);
    }
    void TearDown() override { platform::testing::Reset(); }

    EGLDisplay dpy_ = EGL_NO_DISPLAY;
};

// Mesa reads EGL_PLATFORM to pick the platform of the default display; surfaceless needs no window
// system.
TEST_F(EglDisplay, SurfacelessPlatformIsChosenAtLoad) {
    const char *chosen = std::getenv("EGL_PLATFORM");
    ASSERT_NE(chosen, nullptr);
    EXPECT_STREQ(chosen, "surfaceless");
}

TEST_F(EglDisplay, OnlyTheLastTerminateReachesMesa) {
    EGLint major = 0;
    EGLint minor = 0;
    ASSERT_EQ(eglInitialize(dpy_, &major, &minor), EGL_TRUE);
    // Folds the version into one number: EGL 1.4 gives 14 and 1.5 gives 15.
    EXPECT_GE(major * 10 + minor, 14);
    EGLint again = 0;
    // The second user must still be told the version, and may leave out either number.
    ASSERT_EQ(eglInitialize(dpy_, &again, nullptr), EGL_TRUE);
    EXPECT_EQ(again, major);
    EXPECT_EQ(eglTerminate(dpy_), EGL_TRUE);
    // Two initialises and one terminate leave one user, so the display has to stay up.
    EXPECT_TRUE(Initialised(dpy_));
    EXPECT_EQ(eglTerminate(dpy_), EGL_TRUE);
    EXPECT_FALSE(Initialised(dpy_));
    // Reads the error left by the eglQueryString inside Initialised, so no other EGL call may come
    // between the two.
    EXPECT_EQ(eglGetError(), EGL_NOT_INITIALIZED);
}

TEST_F(EglDisplay, InjectedFaultFailsOneInitialise) {
    platform::testing::InjectFault("eglInitialize", {});
    EXPECT_EQ(eglInitialize(dpy_, nullptr, nullptr), EGL_FALSE);
    EXPECT_FALSE(Initialised(dpy_));
    ASSERT_EQ(eglInitialize(dpy_, nullptr, nullptr), EGL_TRUE);
    EXPECT_TRUE(Initialised(dpy_));
    // One terminate is enough to bring the display down, which shows that the failed initialise
    // was not counted.
    EXPECT_EQ(eglTerminate(dpy_), EGL_TRUE);
    EXPECT_FALSE(Initialised(dpy_));
}

// A relief pass initialises, draws and terminates on this thread while a renderer's context stays current on
// another; the renderer's context must outlive that terminate.
TEST_F(EglDisplay, TerminateLeavesAnotherThreadsContextAlive) {
    std::mutex mutex;
    std::condition_variable changed;
    // 0 at the start, 1 once the renderer has finished its setup, 2 once this thread's pass has
    // terminated. The mutex guards it.
    int step = 0;
    bool rendererAlive = false;
    bool rendererReady = false;
    std::thread renderer([&] {
        EGLContext ctx = EGL_NO_CONTEXT;
        if (eglInitialize(dpy_, nullptr, nullptr) == EGL_TRUE) {
            ctx = eglCreateContext(dpy_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kContextAttributes);
            // A failure is kept in a flag and not asserted here, because the thread must still
            // reach step 1 or the main thread would wait for ever.
            rendererReady = ctx != EGL_NO_CONTEXT &&
                            eglMakeCurrent(dpy_, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx) == EGL_TRUE &&
                            ContextWorks(dpy_, ctx);
        }
        {
            std::unique_lock<std::mutex> lock(mutex);
            step = 1;
            changed.notify_all();
            changed.wait(lock, [&] { return step == 2; });
        }
        // Checks that the context is still current, still answers queries, and can be made current
        // again, which a display that was really terminated would refuse.
        rendererAlive = rendererReady && eglGetCurrentContext() == ctx && ContextWorks(dpy_, ctx) &&
                        eglMakeCurrent(dpy_, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx) == EGL_TRUE;
        // Unbinds first, since EGL puts off destroying a context while it is current.
        eglMakeCurrent(dpy_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (ctx != EGL_NO_CONTEXT) {
            eglDestroyContext(dpy_, ctx);
        }
        eglTerminate(dpy_);
        eglReleaseThread();
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return step == 1; });
    }
    // The renderer already holds the display, so this makes two users.
    ASSERT_EQ(eglInitialize(dpy_, nullptr, nullptr), EGL_TRUE);
    EGLContext pass = eglCreateContext(dpy_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kContextAttributes);
    ASSERT_NE(pass, EGL_NO_CONTEXT);
    ASSERT_EQ(eglMakeCurrent(dpy_, EGL_NO_SURFACE, EGL_NO_SURFACE, pass), EGL_TRUE);
    EXPECT_TRUE(ContextWorks(dpy_, pass));
    EXPECT_EQ(eglMakeCurrent(dpy_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT), EGL_TRUE);
    EXPECT_EQ(eglDestroyContext(dpy_, pass), EGL_TRUE);
    // Takes the count from two to one. If this reached Mesa, the renderer's checks after step 2
    // would fail.
    EXPECT_EQ(eglTerminate(dpy_), EGL_TRUE);
    {
        std::lock_guard<std::mutex> lock(mutex);
        step = 2;
        changed.notify_all();
    }
    renderer.join();
    // The join orders the renderer's writes before these reads, so the plain bools need no lock.
    EXPECT_TRUE(rendererReady);
    EXPECT_TRUE(rendererAlive);
    EXPECT_FALSE(Initialised(dpy_));
    eglReleaseThread();
}

}  // namespace
