// The per-photo camera mover: networks and renderers it shares with the module, the prepared photo and
// its depth, the subject rectangles, the two meshes, the fixed frames of each layout, render sizes, dolly
// centres, move types and the queues through which rendered frames reach the frame-file writers.
#ifndef DOLLYRIG_CORE_CAMERA_MOVER_H
#define DOLLYRIG_CORE_CAMERA_MOVER_H

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

#include "dollyrig/core/image_types.h"
#include "dollyrig/core/mesh_types.h"
#include "dollyrig/module/dollyrig_records.h"

namespace OHOS::Media::depth {
class DepthPredictor;
}

namespace OHOS::Media::Render {
class MeshRenderImpl;
}

namespace OHOS::Media::Camera {

class MeshInpainter;
struct Point;
using depth::DepthPredictor;
using Render::MeshRenderImpl;

// One queued frame: the raw frame file it goes to and its malloc'ed bytes, owned until written.
struct WriteFileData {
    std::FILE *file = nullptr;
    unsigned char *data = nullptr;
};

// Move types: 0 dolly out, 1 drone in with one layout moving as type 0, 2 drone in, 3 flat.
class CameraMover {
public:
    CameraMover(std::shared_ptr<DepthPredictor> depthPredictor, std::shared_ptr<MeshInpainter> meshInpainter,
                std::shared_ptr<MeshRenderImpl> renderer, std::shared_ptr<MeshRenderImpl> rendererOffScreen,
                std::shared_ptr<MeshRenderImpl> rendererOffScreen3, std::shared_ptr<MeshRenderImpl> rendererOffScreen4,
                const std::shared_ptr<DollyrigRectData> &rectData, std::string filesDir, int32_t expandSize,
                int32_t videoWidth, int32_t videoHeight, int32_t videoWidth1, int32_t videoHeight1,
                DollyrigDeviceType deviceType, float imgWHRatio, int32_t moveType);
    ~CameraMover();
    CameraMover(const CameraMover &) = delete;
    CameraMover &operator=(const CameraMover &) = delete;

    // Raises or clears the stop request of frame writing and of a running mesh build.
    void ProcessTerminate(bool terminate);
    // The overall move type from the two layouts' types.
    void UpdateTypeForMatting();
    // The dolly centre of the layout that drives the move: unfold when its type is 0, else fold.
    void UpdateDollyCenter();

    // True on the devices that render two layouts (types 0 and 2).
    bool IsTwoLayoutDevice() const { return (m_deviceType | 2) == 2; }

    // Subject matting between depth prediction and depth conversion: the subject's disparity becomes
    // one value, or the photo is made flat when the segmentation cannot be trusted.
    MattingResult UpdateDisparityResult(Mat<unsigned char> const &photo);
    void HandleMattingResult(MattingResult result);
    MattingResult DollyOutMatting(Mat<unsigned char> const &rgba);
    MattingResult DroneInMatting(Mat<unsigned char> const &rgba);
    MattingResult SmallRectMatting(Mat<unsigned char> const &rgba);
    MattingResult MattingCheck(Mat<unsigned char> &mask, Point &classResult, std::string name);
    MattingResult DollyCenterCheck(Mat<unsigned char> const &mask, std::string name);

    // Depth of the prepared photo: m_img scaled to a long side of m_depthLongSide, m_depth its depth
    // (1/3 nearest to 20 farthest, or all 1.0 for a flat photo). 0, -1 or the depth network's code.
    int32_t UpdateDepth(Mat<unsigned char> const &photo);
    // m_dollyDepth := m_depth sampled bilinearly at (x, y) of 0..1 (clamped).
    void getDollyDepth(float x, float y);
    // The field of view (degrees) that keeps a subject at `depth` the same size after moving `distance`.
    static float getDollyFov(float fov, float depth, float distance);
    void CreateDepthWithOne();
    void ReplaceDepthWithOne(MattingResult result);
    // The m_depth values under the hole-filled mask (bytes > threshold) become `value`, or their mean
    // when `value` is below 1e-6.
    void ReplaceMaskedDepthWithAverage(Mat<unsigned char> const &mask, float value, unsigned char threshold);

    // The mesh build's parameters: the defaults with this device's border and first-layout box.
    MeshConfig MeshConfigForLayouts() const;

    // The photo's renderable geometry: depth, smoothing, the inpainted layered mesh of the first layout,
    // the second layout's clone on two-layout devices and the scaling. 0, UpdateDepth's code, or -1.
    int32_t ProcessMesh(Mat<unsigned char> const &photo);
    // Smooths m_depth with the sparse bilateral filter (not for move type 3); more than 0.3 % depth breaks
    // make the photo flat (move type 3, depth all 1.0). 0, or -1 without depth or when the filter fails.
    int32_t ApplySpareBilateralFiltering(int32_t moveType, MeshConfig config);
    // Scales m_mesh (and m_mesh1 on two-layout devices) into -1..1 with y up, keeping the scale in
    // m_coordScale (m_coordScale1), and sets each mesh's near plane.
    void PostProcessMesh();

    // Frames per screen of one sequence: 90 on a television, else 60.
    int FramesPerScreen() const { return m_deviceType == 5 ? 90 : 60; }

    // Prepare the renderer of screen 1, 2, 3 or 4 for its mesh and render size; 0 on success.
    int32_t InitRender();
    int32_t InitRenderOffScreen();
    int32_t InitRender_offscreen3();
    int32_t InitRender_offscreen4();

    // Renders frame `frameIndex` of `screen` (1 to 4; others do nothing) with the camera moved by
    // `distance` along the view axis, keeps the screen's first and last frames and, when `file` is
    // given, queues a copy for the screen's writer. 0, or -1 without a renderer or a frame of the
    // screen's size. The photo is not read.
    int32_t ProcessVideo(Mat<unsigned char> const &photo, double distance, bool dollyZoom, int frameIndex,
                         std::FILE *file, int screen);
    int32_t ProcessVideo_Screen2(Mat<unsigned char> const &photo, double distance, bool dollyZoom, int frameIndex,
                                 std::FILE *file, int screen, float startFov, float, float endFov);
    int32_t ProcessVideo_Screen3(Mat<unsigned char> const &photo, double distance, bool dollyZoom, int frameIndex,
                                 std::FILE *file, int screen, float startFov, float, float endFov);
    int32_t ProcessVideo_Screen4(Mat<unsigned char> const &photo, double distance, bool dollyZoom, int frameIndex,
                                 std::FILE *file, int screen, float startFov, float, float endFov);
    // Called by a screen's render thread after its last frame, or when it renders none: the screen's
    // renderer leaves the calling thread (so that it can be destroyed on another) and the screen's writer
    // ends once its queue is empty.
    void FinishScreen(int screen);

    // Start the writer of screen 1, 2, 3 or 4 on its queue (its render has not finished yet).
    std::thread WriteRGBAFileThread();
    std::thread WriteRGBAFileThread2();
    std::thread WriteRGBAFileThread3();
    std::thread WriteRGBAFileThread4();
    // Appends the queued frames to their files (I420 when the system's image library is loaded, else
    // RGBA) until a sequence is written, the stop request is raised, or the render is done and the
    // queue empty. Returns 0.
    int32_t WriteRGBAProcess(std::queue<WriteFileData> &queue, std::mutex &mutex, int width, int height,
                             std::atomic<bool> &renderDone);
    // Each colour byte of the RGBA pixels becomes byte x level / 255; alpha is kept.
    void AodDimRGBA(unsigned char *data, unsigned int size, unsigned char level);

    // A frame image at window size: the frame itself when it has that size, else its fixed-size copy,
    // scaled once per size. Callers hold m_imageMutex while they use the result.
    Mat<unsigned char> &GetHomeFixImg(int width, int height);
    Mat<unsigned char> &GetLockFixImg(int width, int height);
    Mat<unsigned char> &GetHomeFixImgFold(int width, int height);
    Mat<unsigned char> &GetLockFixImgFold(int width, int height);
    Mat<unsigned char> &GetHomeFixImgLand(int width, int height);
    Mat<unsigned char> &GetLockFixImgLand(int width, int height);

    std::shared_ptr<DepthPredictor> m_depthPredictor;
    std::shared_ptr<MeshInpainter> m_meshInpainter;
    std::shared_ptr<MeshRenderImpl> m_renderer;
    std::shared_ptr<MeshRenderImpl> m_rendererOffScreen;
    std::shared_ptr<MeshRenderImpl> m_rendererOffScreen3;
    std::shared_ptr<MeshRenderImpl> m_rendererOffScreen4;
    Mat<unsigned char> m_img;
    Mat<float> m_depth;
    Mat<unsigned char> m_homeImg;
    Mat<unsigned char> m_aodImg;
    Mat<unsigned char> m_lockImg;
    std::vector<DollyrigRect> m_rects;
    Mat<unsigned char> m_homeImgFold;
    Mat<unsigned char> m_aodImgFold;
    Mat<unsigned char> m_lockImgFold;
    Mat<unsigned char> m_homeImgLand;
    Mat<unsigned char> m_aodImgLand;
    Mat<unsigned char> m_lockImgLand;
    Mat<unsigned char> m_homeFixImg;
    Mat<unsigned char> m_lockFixImg;
    Mat<unsigned char> m_homeFixImgFold;
    Mat<unsigned char> m_lockFixImgFold;
    Mat<unsigned char> m_homeFixImgLand;
    Mat<unsigned char> m_lockFixImgLand;
    DOLLYRIG_UTILS::DollyrigRectInfo m_secondRectInfo;
    DOLLYRIG_UTILS::DollyrigRectInfo m_firstRectInfo;
    DollyrigDeviceType m_deviceType;
    Mesh m_mesh;
    Mesh m_mesh1;
    std::string m_filesDir;
    int32_t m_expandSize;
    float m_coordScale = 1.0F;
    float m_coordScale1 = 1.0F;
    int32_t m_videoWidth;
    int32_t m_videoHeight;
    int32_t m_videoWidth1;
    int32_t m_videoHeight1;
    float m_imgWHRatio;
    int32_t m_moveType;
    float m_dollyDepth = 0.0F;
    float m_depthLongSide = 1024.0F;
    float m_dollyCenterX = 0.5F;
    float m_dollyCenterY = 0.5F;
    float m_foldDollyCenterX = 0.5F;
    float m_foldDollyCenterY = 0.5F;
    float m_unfoldDollyCenterX = 0.5F;
    float m_unfoldDollyCenterY = 0.5F;
    int32_t m_foldType = 3;
    int32_t m_unfoldType = 3;
    std::queue<WriteFileData> m_writeQueue;
    std::queue<WriteFileData> m_writeQueue2;
    std::queue<WriteFileData> m_writeQueue3;
    std::queue<WriteFileData> m_writeQueue4;
    std::mutex m_writeMutex;
    std::mutex m_writeMutex2;
    std::mutex m_writeMutex3;
    std::mutex m_writeMutex4;
    float m_layoutRatio = 1.0F;
    float m_layoutRatio1 = 1.0F;
    std::atomic<bool> m_terminate{false};
    // Raised by each screen's render thread when it will queue no more frames.
    std::atomic<bool> m_renderDone{false};
    std::atomic<bool> m_renderDone2{false};
    std::atomic<bool> m_renderDone3{false};
    std::atomic<bool> m_renderDone4{false};
    // Guards the frame images and their fixed-size copies: render threads replace them while the
    // window and the image getters read them.
    std::mutex m_imageMutex;
};

// Frees the frames of a queue that will not be written.
void DiscardQueuedFrames(std::queue<WriteFileData> &queue);

// dst := src scaled to width x height (bilinear, through the system's image library; an unscaled copy
// when the library is not loaded).
void GetFixedSizeImg(Mat<unsigned char> src, Mat<unsigned char> &dst, int width, int height);

// Filters the depth view in place with the configuration's parameter and window sizes; true on success.
bool SparseBilateralFiltering(RawMatHW<float> depth, MeshConfig &config);

// A layout's rectangle as rows [rectY, rectY + expandHeight) and columns [rectX, rectX + expandWidth).
BoxRect LayoutBox(DOLLYRIG_UTILS::DollyrigRectInfo const &info);

// Scales every rectangle in place (halves away from zero); widths and heights stay at least 1.
void ResizedRectData(DollyrigRectData &data, double scaleX, double scaleY);
// Clips a rectangle to an image of width x height; the width or height is 0 or less when it lies outside.
DollyrigRect adjustRect(DollyrigRect const &rect, int width, int height);
// The clipped rectangles whose width and height are both above 0, in their order.
std::vector<DollyrigRect> adjustAllRects(DollyrigRectData const &data, int width, int height);

}  // namespace OHOS::Media::Camera

#endif
