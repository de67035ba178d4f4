// The two separable blurs of the object mesher on the GPU (OpenGL ES 3.1 on a surfaceless EGL context):
// a box blur of a one-channel mask and a colour fill of an RGBA texture's semi-transparent rim. When no
// GPU context can be had (EGL, compiling or linking fails, or a framebuffer is incomplete) the same pixels
// come from ImageBlurReference. One context per object, made current on the calling thread and kept until
// the object is destroyed; programs, textures and framebuffers live for one call.
#ifndef RELIEF_MESH_IMAGE_PROCESSOR_H
#define RELIEF_MESH_IMAGE_PROCESSOR_H

#include <EGL/egl.h>
#include <GLES3/gl31.h>

#include <cstdint>

class ImageProcessor {
public:
    static constexpr const char *kLogName = "ImageProcessor";

    ImageProcessor();
    ~ImageProcessor();
    ImageProcessor(const ImageProcessor &) = delete;
    ImageProcessor &operator=(const ImageProcessor &) = delete;

    // `src` and `dst` hold width * height bytes (they may be the same): a 39-tap box blur along the rows,
    // then along the columns. False only for a null buffer or a size below 1.
    bool ProcessMask(const uint8_t *src, uint8_t *dst, int width, int height);
    // `image` (RGBA, width * height * 4 bytes) gets the radius-4 colour fill; with `both`, `second` gets the
    // radius-15 fill of the same input. False only for a null buffer or a size below 1.
    bool ProcessForeground(uint8_t *image, uint8_t *second, int width, int height, bool both);

    bool SetupEGLEnv();
    void ReleaseEGLEnv();
    bool CompileShader(const char *fragmentSource);
    GLuint CreateProgram(const char *vertexSource, const char *fragmentSource);
    GLuint LoadShader(GLenum type, const char *source);
    bool CreateGLComponents(GLenum format);
    void CreateGLTex(GLuint &texture, GLenum format);
    bool CreateGLFbo(GLuint &framebuffer, GLuint &texture, GLenum format);
    void ConvertImg2Tex(const uint8_t *bytes, GLuint texture, GLenum pixelFormat);
    void ConvertTex2Img(GLuint framebuffer, uint8_t *bytes, GLenum pixelFormat);
    void ProcessInner(int radius);
    void ProcessAlpha();
    void ProcessRGBA1();
    void ProcessRGBA2();
    void DeleteGLComponents();

private:
    bool StartGpuPass(const char *fragmentSource, const char *shaderName);
    bool RunMaskOnGpu(const uint8_t *src, uint8_t *dst);
    bool RunForegroundOnGpu(uint8_t *image, uint8_t *second, bool both);

    bool initialised_ = false;
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLDisplay display_ = EGL_NO_DISPLAY;
    GLuint program_ = 0;
    GLint vtxPosLocation_ = -1;
    GLint texPosLocation_ = -1;
    GLint srcTexLocation_ = -1;
    GLint heightStepLocation_ = -1;
    GLint widthStepLocation_ = -1;
    GLint radiusLocation_ = -1;
    GLuint inputTexture_ = 0;
    GLuint firstTexture_ = 0;
    GLuint secondTexture_ = 0;
    GLuint firstFramebuffer_ = 0;
    GLuint secondFramebuffer_ = 0;
    int width_ = 0;
    int height_ = 0;
};

#endif
