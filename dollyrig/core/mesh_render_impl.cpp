/*
 * Renders a textured triangle mesh off screen with EGL and OpenGL ES 3 and leaves the frame as
 * bytes in renderData. Init builds a context, the program, the mesh buffers, the texture and two
 * framebuffers; setCamera then computes mvpMatrix from the sizes and mesh stored by Init; Process
 * draws with it. A frame goes from the multisampled framebuffer to a plain one and from there to
 * renderData. GL calls act on the context current on the calling thread, so Process and ReleaseAll
 * make their own current first. ReleaseAll undoes a full or a half-finished Init.
 */
#include "dollyrig/core/mesh_render_impl.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/images/image_resize.h"

namespace OHOS::Media::Render {

namespace {

// There is no #version line, so both shaders are GLSL ES 1.00, where attribute, varying and
// gl_FragColor are still valid inside an ES 3 context.
constexpr char kVertexShader[] =
    "\n"
    "        attribute vec4 aPosition;\n"
    "        attribute vec2 aTexCoord;\n"
    "        uniform mat4 uMVPMatrix;\n"
    "        varying vec2 vTexCoord;\n"
    "        \n"
    "        void main() {\n"
    "            gl_Position = uMVPMatrix * aPosition;\n"
    "            vTexCoord = vec2(aTexCoord.x, aTexCoord.y);\n"
    "        }\n"
    "        ";
constexpr char kFragmentShader[] =
    "\n"
    "        precision highp float;\n"
    "        uniform sampler2D uTexture;\n"
    "        varying vec2 vTexCoord;\n"
    "        \n"
    "        void main() {\n"
    "            gl_FragColor = texture2D(uTexture, vTexCoord);\n"
    "        }\n"
    "        ";
static_assert(sizeof(kVertexShader) == 289 + 1, "vertex shader text");
static_assert(sizeof(kFragmentShader) == 208 + 1, "fragment shader text");

constexpr int kMsaaSamples = 2;
constexpr int kRgbaBytes = 4;
constexpr float kFarPlane = 5452.2109375F;
constexpr float kTwiceFarPlane = -10904.421875F;
constexpr float kDegreesToRadians = 0.017453292F;
constexpr GLfloat kClearGrey = 0.5F;

// The surfaceless display has no window configs and EGL_SURFACE_TYPE defaults to EGL_WINDOW_BIT, so the
// surface type must be left open; the config's own buffers are never used.
constexpr EGLint kConfigAttributes[] = {EGL_SURFACE_TYPE,   EGL_DONT_CARE,      EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_ES3_BIT, EGL_SAMPLE_BUFFERS, 1,
                                        EGL_SAMPLES,        kMsaaSamples,       EGL_NONE};
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 3, EGL_NONE};

void SetLinearClampToEdge() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Deletes one GL object of a kind when it exists and forgets its name.
template <typename Deleter>
void DeleteName(Deleter deleter, GLuint &name) {
    if (name != 0) {
        deleter(1, &name);
        name = 0;
    }
}

}  // namespace

// In the [row][column] indexing used here, out is b times a. OpenGL reads the same memory column
// by column, which makes it a times b on column vectors: b acts on a vertex first, then a. The sum
// is built in a local array, so out may be the same matrix as a or b.
void MatrixMultiply(float a[4][4], float b[4][4], float out[4][4]) {
    float result[4][4];
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0F;
            for (int k = 0; k < 4; ++k) {
                sum += b[i][k] * a[k][j];
            }
            result[i][j] = sum;
        }
    }
    std::memcpy(out, result, sizeof(result));
}

float Radians(float degrees) { return degrees * kDegreesToRadians; }

MeshRenderImpl::MeshRenderImpl() : vertexShaderSource(kVertexShader), fragmentShaderSource(kFragmentShader) {}

MeshRenderImpl::~MeshRenderImpl() { Destroy(); }

// GL can hold several error flags at once, so the loop reads until none is left; otherwise an old
// error would be logged under a later label. Errors are only logged and do not change the flow.
void MeshRenderImpl::CheckGlError(const char *label) {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        REC_LOGE_AT("CheckGlError", "after %{public}s() glError (0x%{public}x)", label, error);
    }
}

int MeshRenderImpl::Init(Mesh *mesh, int frameWidth, int frameHeight, float aspect) {
    if (mesh == nullptr) {
        REC_LOGE_AT("Init", "mesh model is empty");
        return -1;
    }
    // The render threads initialise the same renderer once per long take.
    Destroy();
    // The mesh is borrowed, not owned: setCamera reads zNear and Process reads indexCount from it,
    // so it has to stay alive until Destroy or the next Init. The sizes are stored before the GL
    // setup because OpenGLFBOTexture allocates from them.
    meshModel = mesh;
    width = frameWidth;
    height = frameHeight;
    contentAspect = aspect;
    if (GetOpenGLContext() != 0) {
        // Destroy acts only on an initialised renderer, so each failure in here calls ReleaseAll
        // itself to drop what was built so far.
        ReleaseAll();
        return -1;
    }
    OpenGLCreateProgram(vertexShaderSource.c_str(), fragmentShaderSource.c_str());
    OpenGL3DVertexFragInit();
    if (OpenGLCreate3DTexture(mesh->texture) != 0) {
        ReleaseAll();
        return -1;
    }
    if (frameWidth > 0 && frameHeight > 0) {
        renderData = static_cast<unsigned char *>(
            std::calloc(static_cast<size_t>(frameWidth) * static_cast<size_t>(frameHeight), kRgbaBytes));
    }
    if (renderData == nullptr) {
        REC_LOGE_AT("Init", "malloc renderdata error");
        ReleaseAll();
        return -1;
    }
    initialised = true;
    return 0;
}

int MeshRenderImpl::GetOpenGLContext() {
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || eglGetError() != EGL_SUCCESS) {
        REC_LOGE_AT("GetOpenGLContext", "glHandle display failed!");
        return 1;
    }
    EGLint major = 0;
    EGLint minor = 0;
    const bool initialisedDisplay = eglInitialize(display, &major, &minor) == EGL_TRUE;
    // A successful eglInitialize is remembered even if a later step fails, so that ReleaseAll
    // calls eglTerminate only after one has succeeded.
    displayCounted_ = displayCounted_ || initialisedDisplay;
    if (!initialisedDisplay || eglGetError() != EGL_SUCCESS) {
        REC_LOGE_AT("GetOpenGLContext", "eglInitialize failed!");
        return -4;
    }
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (eglChooseConfig(display, kConfigAttributes, &config, 1, &configCount) != EGL_TRUE || configCount < 1) {
        REC_LOGE_AT("GetOpenGLContext", "eglChooseConfig error!");
        return -5;
    }
    context = eglCreateContext(display, config, EGL_NO_CONTEXT, kContextAttributes);
    if (context == EGL_NO_CONTEXT) {
        REC_LOGE_AT("GetOpenGLContext", "context fail!");
        return -3;
    }
    // No surface is attached, as drawing goes to framebuffer objects alone. The context stays
    // current on this thread, which the rest of Init's GL calls rely on.
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        REC_LOGE_AT("GetOpenGLContext", "eglMakeCurrent fail!");
        return -6;
    }
    return 0;
}

GLuint MeshRenderImpl::CompileShader(GLenum type, const char *source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    CheckGlError("glShaderSource");
    glCompileShader(shader);
    CheckGlError("glCompileShader");
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    CheckGlError("glGetShaderiv");
    return shader;
}

int MeshRenderImpl::OpenGLCreateProgram(const char *vertexSource, const char *fragmentSource) {
    program = 0;
    const GLuint vertexShader = CompileShader(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragmentShader = CompileShader(GL_FRAGMENT_SHADER, fragmentSource);
    program = glCreateProgram();
    CheckGlError("glCreateProgram");
    glAttachShader(program, vertexShader);
    CheckGlError("glAttachShader");
    glAttachShader(program, fragmentShader);
    CheckGlError("glAttachShader");
    glLinkProgram(program);
    CheckGlError("glLinkProgram");
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    return 0;
}

int MeshRenderImpl::OpenGL3DVertexFragInit() {
    // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at that moment, so each
    // pointer call must follow its own bind. No vertex array is generated, so the attribute setup
    // and the index buffer go into the default one. glBufferData copies the data: later changes to
    // the mesh's vertices show only after another Init. Four vertices upload 12 position floats,
    // 48 bytes, and 8 texture floats, 32 bytes.
    glGenBuffers(2, vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshModel->vertexFloats) * GLsizeiptr{sizeof(float)},
                 meshModel->vertices, GL_STATIC_DRAW);
    CheckGlError("pMeshModel->m_vertices");
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, vbo[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshModel->texCoordFloats) * GLsizeiptr{sizeof(float)},
                 meshModel->texCoords, GL_STATIC_DRAW);
    CheckGlError("pMeshModel->m_textureCoords");
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(meshModel->indexCount) * GLsizeiptr{sizeof(uint32_t)},
                 meshModel->triangles, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glBindVertexArray(0);
    return 0;
}

Mat<unsigned char> MeshRenderImpl::ResizeMeshSource(TextureImg const &texture, int limit) {
    const int64_t rows = texture.height;
    const int64_t cols = texture.width;
    Mat<unsigned char> resized;
    if (rows < 1 || cols < 1 || limit < 1) {
        return resized;
    }
    // The longer side becomes limit and the shorter follows, rounded down, in 64 bits so that the
    // products fit: 3000 rows by 8000 columns with a limit of 4096 give 1536 by 4096. The caller
    // comes here only for oversized images; a smaller one would be enlarged.
    const int64_t newRows = rows < cols ? rows * limit / cols : limit;
    const int64_t newCols = rows < cols ? limit : cols * limit / rows;
    Mat<unsigned char> source;
    if (source.Create(static_cast<int>(rows), static_cast<int>(cols), kRgbaBytes, Camera::FORMAT_BGRA, texture.data) !=
            0 ||
        resized.Create(static_cast<int>(newRows), static_cast<int>(newCols), kRgbaBytes, Camera::FORMAT_BGRA) != 0 ||
        Camera::ResizeArea(source, resized) != 0) {
        return Mat<unsigned char>();
    }
    return resized;
}

int MeshRenderImpl::OpenGLCreate3DTexture(TextureImg const &texture) {
    if (texture.data == nullptr) {
        REC_LOGE_AT("OpenGLCreate3DTexture", "Camera::MeshImg or image->data is nullptr ");
        return -1;
    }
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    CheckGlError("glBindTexture tex");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    SetLinearClampToEdge();
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (static_cast<int64_t>(texture.width) > limit || static_cast<int64_t>(texture.height) > limit) {
        REC_LOGW("texture size over limit:%d , need do resize", limit);
        const Mat<unsigned char> resized = ResizeMeshSource(texture, limit);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, resized.cols, resized.rows, 0, GL_RGBA, GL_UNSIGNED_BYTE, resized.data);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(texture.width),
                     static_cast<GLsizei>(texture.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.data);
    }
    glGenerateMipmap(GL_TEXTURE_2D);
    CheckGlError("glGenerateMipmap tex");
    glBindTexture(GL_TEXTURE_2D, 0);
    OpenGLFBOTexture();
    return 0;
}

int MeshRenderImpl::OpenGLFBOTexture() {
    // glReadPixels cannot read a multisampled framebuffer, so each frame is resolved into the
    // single-sample one built below. Size and format have to match the multisampled colour buffer
    // for the blit in ResolveMSAA to be valid.
    OpenGLMSAAFBO();
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenTextures(1, &fboTexture);
    glBindTexture(GL_TEXTURE_2D, fboTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetLinearClampToEdge();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fboTexture, 0);
    CheckGlError("glFboTexture");
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
}

int MeshRenderImpl::OpenGLMSAAFBO() {
    glGenFramebuffers(1, &msaaFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
    glGenRenderbuffers(1, &msaaRbo);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaRbo);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kMsaaSamples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaRbo);
    CheckGlError("glFramebufferRenderbuffer msaaRbo");
    glGenRenderbuffers(1, &msaaDbo);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDbo);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kMsaaSamples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDbo);
    CheckGlError("glFramebufferRenderbuffer msaaDbo");
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return 0;
}

int MeshRenderImpl::setCamera(float fovDegrees, float *position, float, bool) {
    float translation[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    if (position != nullptr) {
        translation[3][0] = position[0];
        translation[3][1] = position[1];
        translation[3][2] = position[2];
    }
    float flip[4][4] = {{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}};
    float view[4][4];
    // The offset sits in row 3 because OpenGL reads each row as a column. flip acts first and
    // negates y and z: with position (1, 2, 3) a vertex (x, y, z) lands at (x + 1, 2 - y, 3 - z).
    // Growing mesh z thereby runs away from the GL camera, which looks along -z.
    MatrixMultiply(translation, flip, view);

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    float fov = Radians(fovDegrees);
    // From here on fov is made vertical. For landscape content fovDegrees is taken across the
    // width, so it is converted; otherwise it already is the vertical angle. A frame wider than
    // the content then narrows it, so that the content's width fills the frame and top and bottom
    // are cut. With 90 degrees, content 1.5 and frame 2.0, the half-angle tangent goes from 1 to
    // 0.667 to 0.5, giving projection[1][1] = 2 and projection[0][0] = 1. A narrower frame keeps
    // the vertical angle and cuts the sides.
    if (contentAspect > 1.0F) {
        fov = 2.0F * std::atan(std::tan(fov / 2.0F) / contentAspect);
    }
    if (aspect > contentAspect) {
        fov = 2.0F * std::atan(contentAspect * std::tan(fov / 2.0F) / aspect);
    }
    const float t = std::tan(fov / 2.0F);
    const float n = meshModel != nullptr ? meshModel->zNear : 0.0F;
    float projection[4][4] = {};
    projection[0][0] = 1.0F / (aspect * t);
    projection[1][1] = 1.0F / t;
    // Maps view z = -n to depth -1 and z = -kFarPlane to +1 after the division by w, which
    // projection[2][3] sets to -z. zNear has to be above 0: at 0 each vertex would get depth 1,
    // which GL_LESS rejects against the cleared depth of 1.
    projection[2][2] = -(n + kFarPlane) / (kFarPlane - n);
    projection[2][3] = -1.0F;
    projection[3][2] = n * kTwiceFarPlane / (kFarPlane - n);
    float mvp[4][4];
    MatrixMultiply(projection, view, mvp);
    std::memcpy(mvpMatrix, mvp, sizeof(mvpMatrix));
    return 0;
}

// Clears the framebuffer that Process has bound, so the bind of msaaFbo must come first. The
// program is made current last, ready for HandleMVPMatrix, since glUniform calls write to the
// program in use.
void MeshRenderImpl::HandleProcessFBO() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CheckGlError("GL_DEPTH_BUFFER_BIT");
    // Set after the clear: a frame is cleared with the colour the previous frame left, so the first
    // frame of a fresh context is transparent black and later ones opaque grey.
    glClearColor(kClearGrey, kClearGrey, kClearGrey, 1.0F);
    glUseProgram(program);
    CheckGlError("glUseProgram");
}

void MeshRenderImpl::HandleMVPMatrix() {
    const GLint location = glGetUniformLocation(program, "uMVPMatrix");
    CheckGlError("glGetUniformLocation uMVPMatrix");
    glUniformMatrix4fv(location, 1, GL_FALSE, mvpMatrix);
    CheckGlError("glUniformMatrix4fv uMVPMatrix");
}

void MeshRenderImpl::ResolveMSAA() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo);
    CheckGlError("GL_READ_FRAMEBUFFER msaaFbo");
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    CheckGlError("GL_DRAW_FRAMEBUFFER fbo");
    // A multisampled source must be blitted between identical rectangles. Only colour is resolved;
    // depth has done its work in the draw.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    CheckGlError("glBlitFramebuffer");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MeshRenderImpl::ResolvePixelMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    GLint format = GL_RGBA;
    // The preferred format depends on the bound framebuffer, so it is asked for after the bind,
    // and it decides the channel order in renderData. The rows arrive bottom first, as GL counts
    // them.
    glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &format);
    glReadPixels(0, 0, width, height, static_cast<GLenum>(format), GL_UNSIGNED_BYTE, renderData);
    CheckGlError(" glReadPixels");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws with the mvpMatrix of the latest setCamera call and overwrites the previous frame in
// renderData. The result is 0 also when no frame was drawn; renderData then keeps its contents.
int MeshRenderImpl::Process() {
    // Without a context of its own every call below would reach whatever context the thread holds.
    if (!initialised) {
        return 0;
    }
    // The framebuffer binding below belongs to this context, so it is made current first; a context
    // still current on another thread cannot be, and then no frame is drawn.
    if (eglGetCurrentContext() != context &&
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        REC_LOGE_AT("Process", "eglMakeCurrent fail! (0x%{public}x)", eglGetError());
        return 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
    HandleProcessFBO();
    HandleMVPMatrix();
    glBindVertexArray(vao);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    glDrawElements(GL_TRIANGLES, meshModel->indexCount, GL_UNSIGNED_INT, nullptr);
    CheckGlError("glDrawElements");
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ResolveMSAA();
    ResolvePixelMap();
    glFinish();
    return 0;
}

void MeshRenderImpl::DeleteBuffers() {
    if (vbo[0] != 0 || vbo[1] != 0) {
        glDeleteBuffers(2, vbo);
        vbo[0] = 0;
        vbo[1] = 0;
    }
    DeleteName(glDeleteVertexArrays, vao);
    DeleteName(glDeleteBuffers, ebo);
    DeleteName(glDeleteFramebuffers, fbo);
    DeleteName(glDeleteFramebuffers, msaaFbo);
    DeleteName(glDeleteRenderbuffers, msaaRbo);
    DeleteName(glDeleteRenderbuffers, msaaDbo);
}

void MeshRenderImpl::DeleteTextures() {
    DeleteName(glDeleteTextures, fboTexture);
    DeleteName(glDeleteTextures, tex);
}

void MeshRenderImpl::ReleaseContext() {
    // Lets go of the context only on the thread that holds it. A context can be current on one
    // thread at a time, so Process on another thread can take it over only after this.
    if (context != EGL_NO_CONTEXT && eglGetCurrentContext() == context) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
}

void MeshRenderImpl::Destroy() {
    if (initialised) {
        ReleaseAll();
    }
}

void MeshRenderImpl::ReleaseAll() {
    if (context != EGL_NO_CONTEXT) {
        // GL names belong to this context: delete them only where it is current. A context still current
        // on another thread cannot be made current here; its objects go with the context.
        if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) == EGL_TRUE) {
            if (program != 0) {
                glDeleteProgram(program);
            }
            DeleteBuffers();
            DeleteTextures();
            eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        } else {
            REC_LOGE_AT("Destroy", "eglMakeCurrent fail! (0x%{public}x)", eglGetError());
        }
        eglDestroyContext(display, context);
        context = EGL_NO_CONTEXT;
    }
    // The names are cleared even when the objects could not be deleted here, so that the next Init
    // does not take them for objects of its new context.
    program = 0;
    vbo[0] = vbo[1] = 0;
    vao = ebo = fbo = msaaFbo = msaaRbo = msaaDbo = 0;
    fboTexture = tex = 0;
    if (displayCounted_) {
        eglTerminate(display);
        displayCounted_ = false;
    }
    display = EGL_NO_DISPLAY;
    std::free(renderData);
    renderData = nullptr;
    meshModel = nullptr;
    width = 0;
    height = 0;
    initialised = false;
}

}  // namespace OHOS::Media::Render
