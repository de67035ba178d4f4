// The camera mover's frame rendering: its four renderers prepared for their meshes, and one frame of one
// screen rendered, kept as a fixed image when it is the first or last, and queued for the screen's writer.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/mesh_render_impl.h"

namespace OHOS::Media::Camera {

namespace {

// Degrees: the start of the move (twice the angle whose tangent is 0.5), its end after one sequence, and
// the degrees per radian.
constexpr double kStartFov = 53.130104;
constexpr double kEndFov = 52.0675;
constexpr double kFovStep = -1.062603;
constexpr double kDegreesPerRadian = 57.29578;
constexpr int kRgbaChannels = 4;
constexpr int kSecondLayoutFrames = 60;
constexpr unsigned char kAodDimLevel = 85;

// What one screen renders with and where its frames go.
struct Screen {
    const char *name;  // the function that renders it, for log lines
    MeshRenderImpl *renderer;
    int32_t width;
    int32_t height;
    float coordScale;
    std::queue<WriteFileData> &queue;
    std::mutex &mutex;
};

// `frame` as an owned RGBA image of width x height.
Mat<unsigned char> CopyFrame(const unsigned char *frame, int32_t width, int32_t height) {
    Mat<unsigned char> image;
    if (image.Create(height, width, kRgbaChannels, FORMAT_RGBA) == 0) {
        std::memcpy(image.data, frame, image.ValueCount());
    }
    return image;
}

}  // namespace

namespace {

// The log lines of one renderer's preparation.
struct InitLines {
    const char *function;
    const char *missing;
    const char *singleLayoutFailure;  // unused by the second layout, which only two-layout devices have
    const char *twoLayoutFailure;
};

int32_t InitFirstLayoutRenderer(CameraMover &mover, MeshRenderImpl *renderer, const InitLines &lines) {
    if (renderer == nullptr || mover.m_mesh.vertices == nullptr) {
        REC_LOGE_AT(lines.function, "%{public}s", lines.missing);
        return -1;
    }
    const bool two = mover.IsTwoLayoutDevice();
    const int32_t result = renderer->Init(&mover.m_mesh, mover.m_videoWidth, mover.m_videoHeight,
                                          two ? mover.m_layoutRatio : mover.m_imgWHRatio);
    if (result != 0) {
        REC_LOGE_AT(lines.function, "%{public}s", two ? lines.twoLayoutFailure : lines.singleLayoutFailure);
    }
    return result;
}

int32_t InitSecondLayoutRenderer(CameraMover &mover, MeshRenderImpl *renderer, const InitLines &lines) {
    if (!mover.IsTwoLayoutDevice()) {
        return 0;
    }
    if (renderer == nullptr || mover.m_mesh.vertices == nullptr || mover.m_mesh1.vertices == nullptr) {
        REC_LOGE_AT(lines.function, "%{public}s", lines.missing);
        return -1;
    }
    const int32_t result =
        renderer->Init(&mover.m_mesh1, mover.m_videoWidth1, mover.m_videoHeight1, mover.m_layoutRatio1);
    if (result != 0) {
        REC_LOGE_AT(lines.function, "%{public}s", lines.twoLayoutFailure);
    }
    return result;
}

}  // namespace

int32_t CameraMover::InitRender() {
    return InitFirstLayoutRenderer(*this, m_renderer.get(),
                                   {"InitRender", "m_renderer or m_mesh.m_vertices is nullptr", "render init failed",
                                    "big fold unfold render init failed"});
}

int32_t CameraMover::InitRenderOffScreen() {
    return InitFirstLayoutRenderer(*this, m_rendererOffScreen.get(),
                                   {"InitRenderOffScreen", "m_rendererOffScreen or m_mesh.m_vertices is nullptr",
                                    "render offscreen0 init failed", "render offscreen init failed"});
}

int32_t CameraMover::InitRender_offscreen3() {
    return InitSecondLayoutRenderer(*this, m_rendererOffScreen3.get(),
                                    {"InitRender_offscreen3", "m_rendererOffScreen3 or m_mesh.m_vertices is nullptr",
                                     nullptr, "render offscreen3 init failed"});
}

int32_t CameraMover::InitRender_offscreen4() {
    return InitSecondLayoutRenderer(*this, m_rendererOffScreen4.get(),
                                    {"InitRender_offscreen4", "m_rendererOffScreen4 or m_mesh.m_vertices is nullptr",
                                     nullptr, "render offscreen4 init failed"});
}

namespace {

// Where a screen keeps its first frame (a plain copy with its scaled copy, or a dimmed one) and its last.
struct KeptFrames {
    Mat<unsigned char> *first = nullptr;
    Mat<unsigned char> *firstFixed = nullptr;
    bool dimFirst = false;
    bool logDimmed = false;
    Mat<unsigned char> *last = nullptr;
    Mat<unsigned char> *lastFixed = nullptr;
    int lastIndex = -1;
};

// Replaces a frame image under the image lock; its scaled copy belonged to the old frame.
void KeepFrameImage(CameraMover &mover, Mat<unsigned char> &image, Mat<unsigned char> *fixedCopy,
                    Mat<unsigned char> frame) {
    std::lock_guard<std::mutex> lock(mover.m_imageMutex);
    image = std::move(frame);
    if (fixedCopy != nullptr) {
        fixedCopy->Release();
    }
}

// Appends a malloc'ed copy of the frame to the screen's queue; false when the copy cannot be made.
bool QueueFrame(const Screen &screen, const unsigned char *frame, std::FILE *file) {
    const size_t bytes = static_cast<size_t>(screen.width) * static_cast<size_t>(screen.height) * kRgbaChannels;
    auto *copy = static_cast<unsigned char *>(std::malloc(bytes));
    if (copy == nullptr) {
        REC_LOGE_AT(screen.name, "malloc frame error");
        return false;
    }
    std::memcpy(copy, frame, bytes);
    std::lock_guard<std::mutex> lock(screen.mutex);
    screen.queue.push(WriteFileData{file, copy});
    return true;
}

// Renders frame `frameIndex` of `screen` with the camera at (0, 0, distance / scale), keeps it when it is
// the first or the last, and queues it when asked to. -1, with nothing drawn, kept or queued, when the
// screen has no renderer or its renderer holds no frame of the screen's size.
int32_t RenderScreenFrame(CameraMover &mover, const Screen &screen, const KeptFrames &kept, double fov, double distance,
                          bool dollyZoom, int frameIndex, std::FILE *queueTo) {
    if (screen.renderer == nullptr) {
        REC_LOGE_AT(screen.name, "not initialize");
        return -1;
    }
    MeshRenderImpl &renderer = *screen.renderer;
    if (renderer.renderData == nullptr || renderer.width != screen.width || renderer.height != screen.height) {
        REC_LOGE_AT(screen.name, "renderer holds no %{public}d x %{public}d frame", screen.width, screen.height);
        return -1;
    }
    float position[3] = {0.0F, 0.0F, static_cast<float>(distance / screen.coordScale)};
    renderer.setCamera(static_cast<float>(fov), position, 0.0F, !dollyZoom);
    renderer.Process();
    const unsigned char *frame = renderer.renderData;
    if (frameIndex == 0 && kept.first != nullptr) {
        Mat<unsigned char> image = CopyFrame(frame, screen.width, screen.height);
        if (kept.dimFirst) {
            mover.AodDimRGBA(image.data, static_cast<unsigned int>(image.ValueCount()), kAodDimLevel);
        }
        KeepFrameImage(mover, *kept.first, kept.firstFixed, std::move(image));
        if (kept.logDimmed) {
            REC_LOGI("Get m_aodImg success and do AodDim");
        }
    } else if (frameIndex == kept.lastIndex && kept.last != nullptr) {
        KeepFrameImage(mover, *kept.last, kept.lastFixed, CopyFrame(frame, screen.width, screen.height));
    }
    if (queueTo != nullptr && !QueueFrame(screen, frame, queueTo)) {
        return -1;
    }
    return 0;
}

// Without dolly zoom the field of view steps once per whole sequence of frames.
double ScreenFov(bool dollyZoom, double startFov, double endFov, double dollyDepth, double distance, int frameIndex,
                 int framesPerSequence) {
    if (dollyZoom) {
        return CameraMover::getDollyFov(static_cast<float>(startFov), static_cast<float>(dollyDepth),
                                        static_cast<float>(distance));
    }
    return startFov + (endFov - startFov) * (frameIndex / framesPerSequence);
}

}  // namespace

int32_t CameraMover::ProcessVideo(Mat<unsigned char> const &photo, double distance, bool dollyZoom, int frameIndex,
                                  std::FILE *file, int screen) {
    if (m_renderer == nullptr) {
        REC_LOGE_AT("ProcessVideo", "not initialize");
        return -1;
    }
    const auto startFov = static_cast<float>(kStartFov);
    const auto endFov = static_cast<float>(kEndFov);
    switch (screen) {
        case 1:
            break;
        case 2:
            return ProcessVideo_Screen2(photo, distance, dollyZoom, frameIndex, file, screen, startFov, 0.0F, endFov);
        case 3:
            return ProcessVideo_Screen3(photo, distance, dollyZoom, frameIndex, file, screen, startFov, 0.0F, endFov);
        case 4:
            return ProcessVideo_Screen4(photo, distance, dollyZoom, frameIndex, file, screen, startFov, 0.0F, endFov);
        default:
            return 0;
    }
    const int frames = FramesPerScreen();
    const double dollyDepth = m_dollyDepth;
    const double fov = dollyZoom ? 2.0 * std::atan(0.5 * dollyDepth / (dollyDepth - distance)) * kDegreesPerRadian
                                 : kStartFov + kFovStep * (frameIndex / frames);
    const Screen target{"ProcessVideo", m_renderer.get(), m_videoWidth, m_videoHeight,
                        m_coordScale,   m_writeQueue,     m_writeMutex};
    KeptFrames kept;
    kept.first = &m_lockImg;
    kept.firstFixed = &m_lockFixImg;
    kept.last = &m_homeImg;
    kept.lastFixed = &m_homeFixImg;
    kept.lastIndex = frames - 1;
    return RenderScreenFrame(*this, target, kept, fov, distance, dollyZoom, frameIndex, file);
}

int32_t CameraMover::ProcessVideo_Screen2(Mat<unsigned char> const &, double distance, bool dollyZoom, int frameIndex,
                                          std::FILE *file, int screen, float startFov, float, float endFov) {
    const Screen target{
        "ProcessVideo_Screen2", m_rendererOffScreen.get(), m_videoWidth, m_videoHeight, m_coordScale, m_writeQueue2,
        m_writeMutex2};
    KeptFrames kept;
    kept.first = &m_aodImg;
    kept.dimFirst = true;
    kept.logDimmed = true;
    const double fov = ScreenFov(dollyZoom, startFov, endFov, m_dollyDepth, distance, frameIndex, FramesPerScreen());
    return RenderScreenFrame(*this, target, kept, fov, distance, dollyZoom, frameIndex, screen == 2 ? file : nullptr);
}

int32_t CameraMover::ProcessVideo_Screen3(Mat<unsigned char> const &, double distance, bool dollyZoom, int frameIndex,
                                          std::FILE *file, int screen, float startFov, float, float endFov) {
    const Screen target{
        "ProcessVideo_Screen3", m_rendererOffScreen3.get(), m_videoWidth1, m_videoHeight1, m_coordScale1, m_writeQueue3,
        m_writeMutex3};
    KeptFrames kept;
    kept.first = m_deviceType != 0 ? &m_aodImgFold : &m_aodImgLand;
    kept.dimFirst = true;
    const double fov = ScreenFov(dollyZoom, startFov, endFov, m_dollyDepth, distance, frameIndex, kSecondLayoutFrames);
    return RenderScreenFrame(*this, target, kept, fov, distance, dollyZoom, frameIndex, screen == 3 ? file : nullptr);
}

int32_t CameraMover::ProcessVideo_Screen4(Mat<unsigned char> const &, double distance, bool dollyZoom, int frameIndex,
                                          std::FILE *file, int screen, float startFov, float, float endFov) {
    const Screen target{
        "ProcessVideo_Screen4", m_rendererOffScreen4.get(), m_videoWidth1, m_videoHeight1, m_coordScale1, m_writeQueue4,
        m_writeMutex4};
    const bool fold = m_deviceType != 0;
    KeptFrames kept;
    kept.first = fold ? &m_lockImgFold : &m_lockImgLand;
    kept.firstFixed = fold ? &m_lockFixImgFold : &m_lockFixImgLand;
    kept.last = fold ? &m_homeImgFold : &m_homeImgLand;
    kept.lastFixed = fold ? &m_homeFixImgFold : &m_homeFixImgLand;
    kept.lastIndex = kSecondLayoutFrames - 1;
    const double fov = ScreenFov(dollyZoom, startFov, endFov, m_dollyDepth, distance, frameIndex, kSecondLayoutFrames);
    return RenderScreenFrame(*this, target, kept, fov, distance, dollyZoom, frameIndex, screen == 4 ? file : nullptr);
}

void CameraMover::FinishScreen(int screen) {
    MeshRenderImpl *renderers[] = {m_renderer.get(), m_rendererOffScreen.get(), m_rendererOffScreen3.get(),
                                   m_rendererOffScreen4.get()};
    std::atomic<bool> *done[] = {&m_renderDone, &m_renderDone2, &m_renderDone3, &m_renderDone4};
    if (screen < 1 || screen > 4) {
        return;
    }
    if (renderers[screen - 1] != nullptr) {
        renderers[screen - 1]->ReleaseContext();
    }
    done[screen - 1]->store(true);
}

}  // namespace OHOS::Media::Camera
