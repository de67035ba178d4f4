/*
 * Blurs masks and fills see-through pixels of RGBA images with OpenGL ES, off screen, and falls
 * back to ImageBlurReference when a GPU step fails. ProcessMask and ProcessForeground check their
 * arguments and store the size that the texture, transfer and draw steps read from width_ and
 * height_. A GPU run then makes the context current, compiles one fragment shader, creates three
 * textures and two framebuffers, uploads, draws two passes and reads the second framebuffer back.
 * Textures, framebuffers and program are deleted after the run, while the EGL context stays for
 * the next call until the destructor releases it.
 */
#include "relief/mesh/image_processor.h"

#include <EGL/eglext.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "relief/mesh/image_blur_reference.h"
#include "relief/mesh/relief_log.h"

namespace {

// A radius r reads 2r - 1 samples a pass: 39 for the mask, 7 and 29 for the two colour fills. The
// CPU fallback is given the same constants, so both paths blur equally wide.
constexpr int kMaskRadius = 20;
constexpr int kRimRadius = 4;
constexpr int kHoleRimRadius = 15;

constexpr const char *kVertexShader = R"(#version 310 es
in vec4 vtxPos;
in vec2 texPos;
out vec2 varyTexPos;
void main() {
    varyTexPos = texPos;
    gl_Position = vtxPos;
}
)";

// Medium precision is the default; the coordinates, sums and outputs are declared high, because a driver
// that computes medium floats in 16 bits would move bytes of the blur away from those of the CPU passes.
constexpr const char *kMaskBlurShader = R"(#version 310 es
precision mediump float;
precision highp sampler2D;
uniform sampler2D srcTex;
uniform highp float heightStep;
uniform highp float widthStep;
uniform int radius;
in highp vec2 varyTexPos;
out highp vec4 fragColor;
highp float BlurAlpha() {
    highp vec2 step = vec2(widthStep, heightStep);
    highp float sum = texture(srcTex, varyTexPos).r;
    for (int i = 1; i < radius; ++i) {
        sum += texture(srcTex, varyTexPos + float(i) * step).r;
        sum += texture(srcTex, varyTexPos - float(i) * step).r;
    }
    return sum / float(2 * radius - 1);
}
void main() {
    fragColor = vec4(BlurAlpha(), 0.0, 0.0, 0.0);
}
)";

// The thresholds 0.95, 0.6 and 0.5 have byte counterparts in ImageBlurReference; changing one side
// alone makes GPU and CPU results differ. The last test looks at the summed alpha, not the mean: a
// clear pixel with one neighbour of alpha 0.8 has a sum of 0.8 and is filled with a mean alpha of
// 0.4.
constexpr const char *kColorFillShader = R"(#version 310 es
precision mediump float;
precision highp sampler2D;
uniform sampler2D srcTex;
uniform highp float heightStep;
uniform highp float widthStep;
uniform int radius;
in highp vec2 varyTexPos;
out highp vec4 fragColor;
highp vec4 BlurColor(highp vec4 own) {
    highp vec2 step = vec2(widthStep, heightStep);
    highp vec4 sum = own;
    highp float count = 1.0;
    for (int i = 1; i < radius; ++i) {
        highp vec4 next = texture(srcTex, varyTexPos + float(i) * step);
        if (next.a > 0.6) {
            sum += next;
            count += 1.0;
        }
        highp vec4 previous = texture(srcTex, varyTexPos - float(i) * step);
        if (previous.a > 0.6) {
            sum += previous;
            count += 1.0;
        }
    }
    return sum.a > 0.5 ? sum / count : vec4(0.0);
}
highp vec4 BlurImage() {
    highp vec4 own = texture(srcTex, varyTexPos);
    return own.a > 0.95 ? own : BlurColor(own);
}
void main() {
    fragColor = BlurImage();
}
)";

// One quad as a 4-vertex strip over the whole target.
constexpr GLfloat kQuadPositions[] = {-1.0f, -1.0f, 1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
// Same corner order as the positions. Texture (0, 0) lies on the lower left corner of the
// viewport, so texel (x, y) is drawn to pixel (x, y) and rows are read back in the order in which
// they were uploaded.
constexpr GLfloat kQuadTexCoords[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};

// Key and value pairs closed by EGL_NONE. The shaders need ES 3.1; if the context obtained cannot
// compile them, CompileShader fails and the CPU takes over.
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};

}  // namespace

ImageProcessor::ImageProcessor() { RK_LOGI("%{public}s constructor.", kLogName); }

ImageProcessor::~ImageProcessor() {
    RK_LOGI("%{public}s destructor.", kLogName);
    ReleaseEGLEnv();
}

// Creates the context once and makes it current on the calling thread. The members are set after
// the last step has succeeded, so a failed attempt leaves initialised_ false and the next call
// starts over.
bool ImageProcessor::SetupEGLEnv() {
    if (initialised_) {
        // Another user on this thread may have made its own context current since.
        if (eglGetCurrentContext() != context_ &&
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_) != EGL_TRUE) {
            RK_LOGE("%{public}s eglMakeCurrent fail!", kLogName);
            return false;
        }
        return true;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY) {
        RK_LOGE("%{public}s eglGetDisplay fail!", kLogName);
        return false;
    }
    if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
        RK_LOGE("%{public}s eglInitialize fail!", kLogName);
        return false;
    }
    // No config and, below, no surface are needed because drawing goes to framebuffer objects; a
    // driver without these EGL extensions fails here or at eglMakeCurrent.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kContextAttributes);
    if (context == EGL_NO_CONTEXT) {
        RK_LOGE("%{public}s eglCreateContext fail!", kLogName);
        eglTerminate(display);
        return false;
    }
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        RK_LOGE("%{public}s eglMakeCurrent fail!", kLogName);
        eglDestroyContext(display, context);
        eglTerminate(display);
        return false;
    }
    display_ = display;
    context_ = context;
    initialised_ = true;
    return true;
}

void ImageProcessor::ReleaseEGLEnv() {
    if (!initialised_) {
        return;
    }
    // Unbinds the context if it is current on this thread; another context that is current here is
    // left alone.
    if (eglGetCurrentContext() == context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    eglDestroyContext(display_, context_);
    eglTerminate(display_);
    context_ = EGL_NO_CONTEXT;
    display_ = EGL_NO_DISPLAY;
    initialised_ = false;
}

GLuint ImageProcessor::LoadShader(GLenum type, const char *source) {
    GLuint shader = glCreateShader(type);
    if (shader == 0) {
        RK_LOGE("%{public}s create shader failed! type: %{public}d.", kLogName, static_cast<int>(type));
        return 0;
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        RK_LOGE("%{public}s compiling shader failed!", kLogName);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint ImageProcessor::CreateProgram(const char *vertexSource, const char *fragmentSource) {
    GLuint vertex = LoadShader(GL_VERTEX_SHADER, vertexSource);
    if (vertex == 0) {
        RK_LOGE("%{public}s load vertex shader failed!", kLogName);
        return 0;
    }
    GLuint fragment = LoadShader(GL_FRAGMENT_SHADER, fragmentSource);
    if (fragment == 0) {
        RK_LOGE("%{public}s load fragment shader failed!", kLogName);
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    if (program == 0) {
        RK_LOGE("%{public}s create program failed!", kLogName);
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return 0;
    }
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Deleting an attached shader just marks it; it lives on until the program is deleted, so the
    // later exits have one object to free.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        RK_LOGE("%{public}s link program failed!", kLogName);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

bool ImageProcessor::CompileShader(const char *fragmentSource) {
    RK_LOGI("%{public}s enter CompileShader.", kLogName);
    program_ = CreateProgram(kVertexShader, fragmentSource);
    if (program_ == 0) {
        RK_LOGE("%{public}s blur program compiles failed!", kLogName);
        return false;
    }
    vtxPosLocation_ = glGetAttribLocation(program_, "vtxPos");
    texPosLocation_ = glGetAttribLocation(program_, "texPos");
    srcTexLocation_ = glGetUniformLocation(program_, "srcTex");
    heightStepLocation_ = glGetUniformLocation(program_, "heightStep");
    widthStepLocation_ = glGetUniformLocation(program_, "widthStep");
    radiusLocation_ = glGetUniformLocation(program_, "radius");
    // A location is -1 for a name the linker did not keep, so a fragment shader must really use
    // srcTex, both steps and radius; one that ignores heightStep, say, would be rejected here.
    if (vtxPosLocation_ == -1 || texPosLocation_ == -1 || srcTexLocation_ == -1 || heightStepLocation_ == -1 ||
        widthStepLocation_ == -1 || radiusLocation_ == -1) {
        RK_LOGE("%{public}s get handler failed!", kLogName);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

void ImageProcessor::CreateGLTex(GLuint &texture, GLenum format) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Immutable storage with one level: size and format cannot change later, so a new image size
    // needs new textures, and uploads go through glTexSubImage2D.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width_, height_);
    // Nearest filtering returns single texels unmixed, and clamping repeats the edge; Sample in
    // the CPU passes does the same.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool ImageProcessor::CreateGLFbo(GLuint &framebuffer, GLuint &texture, GLenum format) {
    CreateGLTex(texture, format);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // The texture and framebuffer names are stored even when this is false, so DeleteGLComponents
    // can free them.
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool ImageProcessor::CreateGLComponents(GLenum format) {
    CreateGLTex(inputTexture_, format);
    const bool first = CreateGLFbo(firstFramebuffer_, firstTexture_, format);
    const bool second = CreateGLFbo(secondFramebuffer_, secondTexture_, format);
    if (!first || !second) {
        RK_LOGE("%{public}s framebuffer incomplete! width: %{public}d, height: %{public}d.", kLogName, width_, height_);
        return false;
    }
    return true;
}

void ImageProcessor::ConvertImg2Tex(const uint8_t *bytes, GLuint texture, GLenum pixelFormat) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed; with the default alignment of 4, a one-channel row of 5 bytes would be
    // taken as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, pixelFormat, GL_UNSIGNED_BYTE, bytes);
}

void ImageProcessor::ConvertTex2Img(GLuint framebuffer, uint8_t *bytes, GLenum pixelFormat) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // ES guarantees GL_RGBA byte readback but not GL_RED; a driver that refuses it raises a GL
    // error, which RunMaskOnGpu turns into the CPU fallback.
    glReadPixels(0, 0, width_, height_, pixelFormat, GL_UNSIGNED_BYTE, bytes);
}

// Runs the current program twice: inputTexture_ along the rows into firstTexture_, then that along
// the columns into secondTexture_. The input is not written here, so a second run with another
// radius starts from the uploaded image.
void ImageProcessor::ProcessInner(int radius) {
    glViewport(0, 0, width_, height_);
    glUseProgram(program_);
    // With a buffer bound, the pointers below would be read as offsets into it instead of
    // addresses of the quad arrays.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(static_cast<GLuint>(vtxPosLocation_), 3, GL_FLOAT, GL_FALSE, 0, kQuadPositions);
    glEnableVertexAttribArray(static_cast<GLuint>(vtxPosLocation_));
    glVertexAttribPointer(static_cast<GLuint>(texPosLocation_), 2, GL_FLOAT, GL_FALSE, 0, kQuadTexCoords);
    glEnableVertexAttribArray(static_cast<GLuint>(texPosLocation_));
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(srcTexLocation_, 0);
    glUniform1i(radiusLocation_, radius);

    // Step of one texel along x: a width of 200 gives 0.005, and the zero height step keeps the
    // samples in the row.
    glUniform1f(heightStepLocation_, 0.0f);
    glUniform1f(widthStepLocation_, 1.0f / static_cast<float>(width_));
    glBindTexture(GL_TEXTURE_2D, inputTexture_);
    glBindFramebuffer(GL_FRAMEBUFFER, firstFramebuffer_);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMemoryBarrier(GL_TEXTURE_FETCH_BARRIER_BIT | GL_FRAMEBUFFER_BARRIER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    glUniform1f(heightStepLocation_, 1.0f / static_cast<float>(height_));
    glUniform1f(widthStepLocation_, 0.0f);
    glBindTexture(GL_TEXTURE_2D, firstTexture_);
    glBindFramebuffer(GL_FRAMEBUFFER, secondFramebuffer_);
    glClear(GL_COLOR_BUFFER_BIT);
    glMemoryBarrier(GL_TEXTURE_FETCH_BARRIER_BIT | GL_FRAMEBUFFER_BARRIER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void ImageProcessor::ProcessAlpha() { ProcessInner(kMaskRadius); }

void ImageProcessor::ProcessRGBA1() { ProcessInner(kRimRadius); }

void ImageProcessor::ProcessRGBA2() { ProcessInner(kHoleRimRadius); }

// Works after a partly failed setup too, since GL ignores the name 0. Resetting the members keeps
// stale names out of the next run.
void ImageProcessor::DeleteGLComponents() {
    const GLuint textures[] = {inputTexture_, firstTexture_, secondTexture_};
    glDeleteTextures(3, textures);
    const GLuint framebuffers[] = {firstFramebuffer_, secondFramebuffer_};
    glDeleteFramebuffers(2, framebuffers);
    glDeleteProgram(program_);
    inputTexture_ = firstTexture_ = secondTexture_ = 0;
    firstFramebuffer_ = secondFramebuffer_ = 0;
    program_ = 0;
}

// A fresh context with no stale errors, running `fragmentSource`; `shaderName` names it in the log.
bool ImageProcessor::StartGpuPass(const char *fragmentSource, const char *shaderName) {
    if (!SetupEGLEnv()) {
        RK_LOGE("%{public}s SetupEGLEnv fail!", kLogName);
        return false;
    }
    // glGetError returns one recorded error a call, so it is drained here; otherwise an old error
    // would make the check at the end of the run fail.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (!CompileShader(fragmentSource)) {
        RK_LOGE("%{public}s %{public}s fail!", kLogName, shaderName);
        return false;
    }
    return true;
}

bool ImageProcessor::RunMaskOnGpu(const uint8_t *src, uint8_t *dst) {
    if (!StartGpuPass(kMaskBlurShader, "CompileShader1")) {
        return false;
    }
    const bool ready = CreateGLComponents(GL_R8);
    if (ready) {
        ConvertImg2Tex(src, inputTexture_, GL_RED);
        ProcessAlpha();
        ConvertTex2Img(secondFramebuffer_, dst, GL_RED);
    }
    DeleteGLComponents();
    // One check at the end covers upload, drawing, readback and deletion, because GL keeps an
    // error recorded until it is read.
    return ready && glGetError() == GL_NO_ERROR;
}

bool ImageProcessor::RunForegroundOnGpu(uint8_t *image, uint8_t *second, bool both) {
    if (!StartGpuPass(kColorFillShader, "CompileShader2")) {
        return false;
    }
    const bool ready = CreateGLComponents(GL_RGBA8);
    if (ready) {
        ConvertImg2Tex(image, inputTexture_, GL_RGBA);
        ProcessRGBA1();
        ConvertTex2Img(secondFramebuffer_, image, GL_RGBA);
        if (both) {
            // Reuses secondTexture_, so the first result has to be read back before this. It
            // starts from inputTexture_, the original upload, not from the radius 4 result.
            ProcessRGBA2();
            ConvertTex2Img(secondFramebuffer_, second, GL_RGBA);
        }
    }
    DeleteGLComponents();
    return ready && glGetError() == GL_NO_ERROR;
}

// False means bad arguments; a GPU failure still ends in true, with the CPU result in `dst`.
bool ImageProcessor::ProcessMask(const uint8_t *src, uint8_t *dst, int width, int height) {
    RK_LOGI("%{public}s enter ProcessMask.", kLogName);
    if (src == nullptr || dst == nullptr || width < 1 || height < 1) {
        RK_LOGE("%{public}s invalid mask! width: %{public}d, height: %{public}d.", kLogName, width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    const size_t size = static_cast<size_t>(width) * height;
    // The GPU may fail half way; the source must survive for the CPU pass (src and dst may be one buffer).
    const std::vector<uint8_t> input(src, src + size);
    if (!RunMaskOnGpu(input.data(), dst)) {
        ImageBlurReference::BlurMask(input.data(), dst, width, height, kMaskRadius);
    }
    return true;
}

bool ImageProcessor::ProcessForeground(uint8_t *image, uint8_t *second, int width, int height, bool both) {
    RK_LOGI("%{public}s enter ProcessForeground.", kLogName);
    if (image == nullptr || (both && second == nullptr) || width < 1 || height < 1) {
        RK_LOGE("%{public}s invalid image! width: %{public}d, height: %{public}d.", kLogName, width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    const size_t size = 4 * static_cast<size_t>(width) * height;
    const std::vector<uint8_t> input(image, image + size);
    // Two copies: the readback overwrites `upload`, even if a later step fails, and `input` keeps
    // the source for the CPU fills.
    std::vector<uint8_t> upload = input;
    if (!RunForegroundOnGpu(upload.data(), second, both)) {
        ImageBlurReference::FillColor(input.data(), image, width, height, kRimRadius);
        if (both) {
            ImageBlurReference::FillColor(input.data(), second, width, height, kHoleRimRadius);
        }
        return true;
    }
    // On the GPU path `image` changes here, after the whole run has succeeded.
    std::copy(upload.begin(), upload.end(), image);
    return true;
}
