// The EGL context and colour program of a surface the XComponent plug-in is attached to.
#ifndef DOLLYRIG_MODULE_XCOMPONENT_EGL_CORE_H
#define DOLLYRIG_MODULE_XCOMPONENT_EGL_CORE_H

#include <EGL/egl.h>
#include <GLES3/gl3.h>

#include <cstdint>

namespace NativeXComponentSample {

// PluginRender makes one of these per component and drives it in a fixed order: EglContextInit
// when the surface appears, UpdateSize when it changes, Release before the object is deleted. No
// destructor is declared, so deletion alone runs no EGL clean-up.
class EGLCore {
public:
    bool EglContextInit(void *window, int width, int height);
    bool CreateEnvironment();
    GLuint CreateProgram(const char *vertexSource, const char *fragmentSource);
    GLuint LoadShader(GLenum type, const char *source);
    void UpdateSize(int width, int height);
    void Release();

private:
    // The handles start at their "none" values, so a new object holds no EGL resource until it is
    // initialised.
    EGLNativeWindowType eglWindow_ = 0;
    EGLDisplay eglDisplay_ = EGL_NO_DISPLAY;
    EGLConfig eglConfig_ = nullptr;
    EGLSurface eglSurface_ = EGL_NO_SURFACE;
    EGLContext eglContext_ = EGL_NO_CONTEXT;
    GLuint program_ = 0;
    bool flag_ = false;
    int32_t width_ = 0;
    int32_t height_ = 0;
    float widthPercent_ = 0.0F;
};

}  // namespace NativeXComponentSample

#endif
