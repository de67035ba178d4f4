/*
 * Sets up EGL on a native window and builds the shader program that draws coloured vertices.
 * EglContextInit stores the window and size, opens the display and chooses a configuration, then
 * CreateEnvironment makes the surface and context and compiles the program. The handles live in
 * members, and a failed step returns false without undoing the earlier ones, so cleaning up is
 * left to Release. GL calls work only once the context is current, which fixes the order of the
 * steps.
 */
#include "dollyrig/module/xcomponent/egl_core.h"

#include <cstddef>
#include <vector>

#include "dollyrig/module/xcomponent/plugin_log.h"

namespace NativeXComponentSample {

namespace {

constexpr const char *kTag = "EGLCore";

// Positions pass through untransformed, so vertices must be given in clip space, where the visible
// range is -1 to 1. Locations 0 and 1 are fixed here, and the code that supplies vertices must use
// the same numbers.
constexpr char kVertexShader[] =
    "#version 300 es\n"
    "layout(location = 0) in vec4 a_position;\n"
    "layout(location = 1) in vec4 a_color;   \n"
    "out vec4 v_color;                       \n"
    "void main()                             \n"
    "{                                       \n"
    "   gl_Position = a_position;            \n"
    "   v_color = a_color;                   \n"
    "}                                       \n";

// v_color must match the vertex shader's output in name and type, or linking fails. Its value is
// interpolated between the vertices.
constexpr char kFragmentShader[] =
    "#version 300 es\n"
    "precision mediump float;                  \n"
    "in vec4 v_color;                          \n"
    "out vec4 fragColor;                       \n"
    "void main()                               \n"
    "{                                         \n"
    "   fragColor = v_color;                   \n"
    "}                                         \n";

// Name and value pairs ended by EGL_NONE; without that end mark EGL would read past the array.
constexpr EGLint kConfigAttributes[] = {
    EGL_SURFACE_TYPE,    EGL_WINDOW_BIT,     EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
    EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_NONE};
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

// Reads (and drops) an info log longer than one byte, as the compile and link checks do.
template <typename GetLength, typename GetLog>
void DiscardInfoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in this length, so 1 means an empty log and 0 no log.
    if (length > 1) {
        std::vector<char> log(static_cast<size_t>(length));
        getLog(object, length, nullptr, log.data());
    }
}

}  // namespace

bool EGLCore::EglContextInit(void *window, int width, int height) {
    PLUGIN_LOGI(kTag, "EglContextInit execute");
    // Rejected before a member changes, so a bad call leaves an earlier setup as it was.
    if (window == nullptr || width < 1 || height < 1) {
        PLUGIN_LOGE(kTag, "EglContextInit: param error");
        return false;
    }
    UpdateSize(width, height);
    eglWindow_ = reinterpret_cast<EGLNativeWindowType>(window);
    eglDisplay_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (eglDisplay_ == EGL_NO_DISPLAY) {
        PLUGIN_LOGE(kTag, "eglGetDisplay: unable to get EGL display");
        return false;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (eglInitialize(eglDisplay_, &major, &minor) != EGL_TRUE) {
        PLUGIN_LOGE(kTag, "eglInitialize: unable to get initialize EGL display");
        // Reset so that Release skips its EGL calls for a display that was never initialized.
        // Failures further on keep the display, which Release can then terminate.
        eglDisplay_ = EGL_NO_DISPLAY;
        return false;
    }
    EGLint count = 0;
    // No window configuration (a surfaceless display) is a failure to choose as well.
    if (eglChooseConfig(eglDisplay_, kConfigAttributes, &eglConfig_, 1, &count) != EGL_TRUE || count == 0) {
        PLUGIN_LOGE(kTag, "eglChooseConfig: unable to choose configs");
        return false;
    }
    return CreateEnvironment();
}

bool EGLCore::CreateEnvironment() {
    if (eglWindow_ == 0) {
        PLUGIN_LOGE(kTag, "eglWindow_ is null");
        return false;
    }
    eglSurface_ = eglCreateWindowSurface(eglDisplay_, eglConfig_, eglWindow_, nullptr);
    if (eglSurface_ == EGL_NO_SURFACE) {
        PLUGIN_LOGE(kTag, "eglCreateWindowSurface: unable to create surface");
        return false;
    }
    eglContext_ = eglCreateContext(eglDisplay_, eglConfig_, EGL_NO_CONTEXT, kContextAttributes);
    // Also catches a failed eglCreateContext: making a surface current without a context is an
    // error in EGL. On success the context is bound to the calling thread alone, so drawing has to
    // happen on that thread.
    if (eglMakeCurrent(eglDisplay_, eglSurface_, eglSurface_, eglContext_) != EGL_TRUE) {
        PLUGIN_LOGE(kTag, "eglMakeCurrent failed");
        return false;
    }
    // Needs the context made current above; without one, glCreateShader cannot return a shader.
    program_ = CreateProgram(kVertexShader, kFragmentShader);
    if (program_ == 0) {
        PLUGIN_LOGE(kTag, "CreateProgram: unable to create program");
        return false;
    }
    return true;
}

// Returns a linked program the caller owns, or 0. Each failure path deletes what was created
// before it, so nothing is left behind.
GLuint EGLCore::CreateProgram(const char *vertexSource, const char *fragmentSource) {
    if (vertexSource == nullptr || fragmentSource == nullptr) {
        PLUGIN_LOGE(kTag, "createProgram: vertexShader or fragShader is null");
        return 0;
    }
    const GLuint vertex = LoadShader(GL_VERTEX_SHADER, vertexSource);
    if (vertex == 0) {
        PLUGIN_LOGE(kTag, "createProgram vertex error");
        return 0;
    }
    const GLuint fragment = LoadShader(GL_FRAGMENT_SHADER, fragmentSource);
    if (fragment == 0) {
        PLUGIN_LOGE(kTag, "createProgram fragment error");
        glDeleteShader(vertex);
        return 0;
    }
    const GLuint program = glCreateProgram();
    if (program == 0) {
        PLUGIN_LOGE(kTag, "createProgram program error");
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Deleted before the link result is checked, so both outcomes are covered. GL only marks an
    // attached shader for deletion and frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (linked == GL_FALSE) {
        PLUGIN_LOGE(kTag, "createProgram linked error");
        DiscardInfoLog(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

GLuint EGLCore::LoadShader(GLenum type, const char *source) {
    if (type == 0 || source == nullptr) {
        PLUGIN_LOGE(kTag, "glCreateShader type or shaderSrc error");
        return 0;
    }
    const GLuint shader = glCreateShader(type);
    if (shader == 0) {
        PLUGIN_LOGE(kTag, "glCreateShader unable to load shader");
        return 0;
    }
    // The null length array tells GL that the source ends with a null character.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        DiscardInfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        // The caller receives just 0 and could not delete the failed shader itself.
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void EGLCore::UpdateSize(int width, int height) {
    width_ = width;
    height_ = height;
    if (width_ > 0) {
        // Half the height-to-width ratio: 200 x 100 gives 0.5 x 100 / 200 = 0.25. A width of 0 or
        // less keeps the previous value and avoids dividing by zero.
        widthPercent_ = 0.5F * static_cast<float>(height_) / static_cast<float>(width_);
    }
}

// Surface and context go before the display, since destroying them needs it initialized. A failed
// or skipped step is logged and the next still runs, so this also works after a setup that stopped
// halfway.
void EGLCore::Release() {
    if (eglDisplay_ == EGL_NO_DISPLAY || eglSurface_ == EGL_NO_SURFACE ||
        eglDestroySurface(eglDisplay_, eglSurface_) != EGL_TRUE) {
        PLUGIN_LOGE(kTag, "Release eglDestroySurface failed");
    }
    if (eglDisplay_ == EGL_NO_DISPLAY || eglContext_ == EGL_NO_CONTEXT ||
        eglDestroyContext(eglDisplay_, eglContext_) != EGL_TRUE) {
        PLUGIN_LOGE(kTag, "Release eglDestroyContext failed");
    }
    if (eglDisplay_ == EGL_NO_DISPLAY || eglTerminate(eglDisplay_) != EGL_TRUE) {
        PLUGIN_LOGE(kTag, "Release eglTerminate failed");
    }
    // Cleared whatever the outcome, so a second Release makes no EGL calls and merely logs its
    // three errors.
    eglSurface_ = EGL_NO_SURFACE;
    eglContext_ = EGL_NO_CONTEXT;
    eglDisplay_ = EGL_NO_DISPLAY;
}

}  // namespace NativeXComponentSample
