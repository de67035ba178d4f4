// The off-screen renderer of the camera mover's textured mesh: one EGL context made current without a
// surface, a 2-sample multisampled framebuffer resolved into a texture, and the frame read back into
// renderData (width x height RGBA, rows as OpenGL delivers them, bottom row first). One renderer is used
// by one thread at a time: Init makes its context current on the calling thread, Process makes it current
// again, and a render thread calls ReleaseContext after its last frame so that Destroy can run elsewhere.
#ifndef DOLLYRIG_CORE_MESH_RENDER_IMPL_H
#define DOLLYRIG_CORE_MESH_RENDER_IMPL_H

#include <EGL/egl.h>
#include <GLES3/gl31.h>

#include <cstdint>
#include <string>

#include "dollyrig/core/image_types.h"
#include "dollyrig/core/mesh_types.h"

namespace OHOS::Media::Render {

using Camera::Mat;
using Camera::Mesh;
using Camera::TextureImg;

class MeshRenderImpl {
public:
    MeshRenderImpl();
    ~MeshRenderImpl();
    MeshRenderImpl(const MeshRenderImpl &) = delete;
    MeshRenderImpl &operator=(const MeshRenderImpl &) = delete;

    // 0, or -1 for a null mesh, a failed EGL set-up, a texture without pixels or a failed allocation of
    // renderData (zero-filled). An initialised renderer releases its earlier state first.
    int Init(Mesh *mesh, int width, int height, float contentAspect);
    // Builds the MVP matrix for a camera at `position` (x, y, z) looking down the mesh's z axis with the
    // vertical field of view `fovDegrees`, narrowed to fit the content aspect. The last two arguments
    // do not influence it. Returns 0.
    int setCamera(float fovDegrees, float *position, float, bool);
    // Renders one frame into renderData; does nothing on a renderer that is not initialised. Returns 0.
    int Process();
    // Releases everything on the calling thread; a second call, or one before Init, does nothing.
    void Destroy();
    // Leaves the renderer's context no longer current on the calling thread (when it is current there).
    void ReleaseContext();

    int GetOpenGLContext();
    int OpenGLCreateProgram(const char *vertexSource, const char *fragmentSource);
    GLuint CompileShader(GLenum type, const char *source);
    int OpenGL3DVertexFragInit();
    int OpenGLCreate3DTexture(TextureImg const &texture);
    Mat<unsigned char> ResizeMeshSource(TextureImg const &texture, int limit);
    int OpenGLFBOTexture();
    int OpenGLMSAAFBO();
    void HandleProcessFBO();
    void HandleMVPMatrix();
    void ResolveMSAA();
    void ResolvePixelMap();
    void DeleteBuffers();
    void DeleteTextures();
    // Logs every pending GL error after the call named by `label`.
    void CheckGlError(const char *label);

    unsigned char *renderData = nullptr;
    Mesh *meshModel = nullptr;
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint program = 0;
    GLuint vao = 0;
    GLuint vbo[2] = {0, 0};  // positions, texture coordinates
    GLuint ebo = 0;
    GLuint msaaFbo = 0;
    GLuint msaaRbo = 0;
    GLuint msaaDbo = 0;
    GLuint fbo = 0;
    GLuint fboTexture = 0;
    GLuint tex = 0;
    int32_t width = 1024;
    int32_t height = 1024;
    float contentAspect = 1.0F;
    float mvpMatrix[16] = {};
    bool initialised = false;
    std::string vertexShaderSource;
    std::string fragmentShaderSource;

private:
    // Everything Init may have made, in Destroy's order; safe on a partly built renderer.
    void ReleaseAll();

    bool displayCounted_ = false;  // this renderer holds one count of the display's eglInitialize
};

// out = a x b for column-major 4 x 4 matrices (x[i][j] is element 4i + j).
void MatrixMultiply(float a[4][4], float b[4][4], float out[4][4]);
float Radians(float degrees);

}  // namespace OHOS::Media::Render

#endif
