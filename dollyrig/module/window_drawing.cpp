/*
 * Works out render sizes for the preview window and copies RGBA images into its buffers.
 * SetRealWindow computes the sizes and passes the unscaled ones to the window manager;
 * RenderFirstFrame and HandleScreenStateChange pick an image and size from the device type, fold
 * and turn state, then go through DrawImage to NotifyRender, which does the copying. The window,
 * sizes and state are module globals, while the images belong to the camera mover. Both drawing
 * functions take g_windowMutex first and the mover's m_imageMutex second, and new code must keep
 * that order to avoid a deadlock.
 */
#include "dollyrig/module/window_drawing.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/layout/layout_geometry.h"
#include "dollyrig/module/dollyrig_globals.h"

namespace NAPI_DOLLYRIG {

namespace {

using OHOS::Media::Camera::Mat;

constexpr int kRgbaBytes = 4;

// Draws a frame image at the given size when it holds at least that many pixels: a smaller image
// would be read past its end.
void DrawImage(const Mat<unsigned char> &image, int width, int height) {
    // An image not loaded yet is skipped without a log line.
    if (image.data == nullptr) {
        return;
    }
    // Compares pixel counts in 64 bits so that large sizes cannot overflow. The shape is not
    // compared: a 100 x 200 image passes for 200 x 100, and its pixels are then read as rows of
    // 200.
    if (static_cast<int64_t>(image.cols) * image.rows < static_cast<int64_t>(width) * height || image.channels != 4) {
        REC_LOGE_AT("NotifyRender", "image %{public}d x %{public}d is smaller than %{public}d x %{public}d", image.cols,
                    image.rows, width, height);
        return;
    }
    NotifyRender(g_window, image.data, width, height);
}

}  // namespace

void SetRealWindow(int windowWidth, int windowHeight, int &renderWidth, int &renderHeight, int slot) {
    const int longer = std::max(windowWidth, windowHeight);
    // One border, taken from the longer side, serves both axes. With a ratio of 0.1 and a longer
    // side of 2000 it is 0.1 x 2000 x 0.5 = 100 pixels.
    const int border = DOLLYRIG_UTILS::RoundHalfAway(g_expandRatio * static_cast<float>(longer) * 0.5F);
    if (slot == 0 && g_deviceType.load() == 2) {
        // The unfolded large foldable renders a square of its longer side.
        renderWidth = DOLLYRIG_UTILS::GetExtensionLength(longer, border, g_renderScaleRatio);
        renderHeight = renderWidth;
        if (g_dollyrigWinManager != nullptr) {
            g_dollyrigWinManager->SetRectangularOriWindowWH(longer, longer, border, 0);
        }
        return;
    }
    // Width and height are extended separately here, with the same border and scale, so the window
    // keeps its own shape.
    renderWidth = DOLLYRIG_UTILS::GetExtensionLength(windowWidth, border, g_renderScaleRatio);
    REC_LOGD("====windowWidth=%{public}d,realWindowWidth=%{public}d", windowWidth, renderWidth);
    renderHeight = DOLLYRIG_UTILS::GetExtensionLength(windowHeight, border, g_renderScaleRatio);
    REC_LOGD("====windowHeight=%{public}d,realWindowHeight=%{public}d", windowHeight, renderHeight);
    if (g_dollyrigWinManager != nullptr) {
        g_dollyrigWinManager->SetRectangularOriWindowWH(windowWidth, windowHeight, border, slot);
    }
}

void NotifyRender(OHNativeWindow *window, unsigned char *rgba, int width, int height) {
    if (width <= 0 || height <= 0) {
        REC_LOGE_AT("NotifyRender", "load image");
        return;
    }
    OHNativeWindowBuffer *buffer = nullptr;
    int fence = -1;
    // From here the buffer belongs to this call until the flush below hands it back to the window.
    const int32_t requested = OH_NativeWindow_NativeWindowRequestBuffer(window, &buffer, &fence);
    if (requested != 0) {
        REC_LOGE_AT("NotifyRender", "RequestBuffer failed, ret: %{public}d", requested);
        return;
    }
    BufferHandle *handle = OH_NativeWindow_GetBufferHandleFromNative(buffer);
    if (handle == nullptr) {
        REC_LOGE_AT("NotifyRender", "Get buffer handle failed, thread out");
        return;
    }
    void *mapping =
        mmap(handle->virAddr, static_cast<size_t>(handle->size), PROT_READ | PROT_WRITE, MAP_SHARED, handle->fd, 0);
    if (mapping == MAP_FAILED) {
        REC_LOGE_AT("NotifyRender", "Map native window buffer failed, thread out");
        return;
    }
    // An image larger than the window is cut to the buffer: no row past the stride, no row past the
    // buffer's height, nothing past the mapping.
    const int64_t stride = std::max<int64_t>(handle->stride, 0);
    // A stride of 0 gives no rows and avoids a division by zero. With a size of 3276800 and a
    // stride of 4096 the buffer holds 800 rows, so an image 1000 high loses its last 200.
    const int64_t rows = std::min<int64_t>(height, stride > 0 ? handle->size / stride : 0);
    // The shorter of image row and stride: 1000 pixels are 4000 bytes, and with a stride of 4096
    // the last 96 bytes of the row stay zero.
    const size_t rowBytes = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(width) * kRgbaBytes, stride));
    const size_t stagingBytes = static_cast<size_t>(stride * rows);
    // Zero-filled, so padding after short rows holds no stray memory. RealseRenderSource frees it
    // with delete[], so it has to come from new[].
    auto *staging = new unsigned char[stagingBytes > 0 ? stagingBytes : 1]();
    for (int64_t row = 0; row < rows; ++row) {
        // The source advances by the image's row length and the target by the stride; using one
        // step for both would slant the picture whenever they differ.
        std::memcpy(staging + row * stride, rgba + row * width * kRgbaBytes, rowBytes);
    }
    std::memcpy(mapping, staging, std::min<size_t>(stagingBytes, static_cast<size_t>(handle->size)));
    Region region{nullptr, 0};
    // The flush comes after the copy, since it hands the buffer on for display. Its failure is
    // logged, and the release below runs either way.
    if (OH_NativeWindow_NativeWindowFlushBuffer(window, buffer, fence, region) != 0) {
        REC_LOGE_AT("NotifyRender", "Read frame failed, thread out");
    }
    RealseRenderSource(mapping, handle->size, staging);
}

// Frees the staging memory even when unmapping fails; the -1 reports the unmapping alone.
int RealseRenderSource(void *mapping, int length, unsigned char *staging) {
    int result = 0;
    if (munmap(mapping, static_cast<size_t>(length)) != 0) {
        REC_LOGE_AT("RealseRenderSource", "Unmap buffer failed, thread out");
        result = -1;
    }
    delete[] staging;
    return result;
}

void RenderFirstFrame() {
    // The local shared_ptr keeps the mover and its images alive until drawing ends, even if the
    // global one is replaced meanwhile.
    const std::shared_ptr<CameraMover> mover = CurrentMover();
    if (mover == nullptr || g_window == nullptr) {
        REC_LOGE_AT("RenderFirstFrame", "g_mover or g_window is nullptr");
        return;
    }
    REC_LOGE_AT("RenderFirstFrame", "start to render first frame");
    std::lock_guard<std::mutex> windowLock(g_windowMutex);
    std::lock_guard<std::mutex> imageLock(mover->m_imageMutex);
    const DollyrigDeviceType type = g_deviceType.load();
    // Type 2 chooses by fold and type 0 by turn; other types use the general video size with the
    // unfolded lock image.
    if (type == 2 && g_isFolded.load()) {
        DrawImage(mover->m_lockImgFold, g_videoWidthFold, g_videoHeightFold);
    } else if (type == 2) {
        DrawImage(mover->m_lockImg, g_videoWidthUnfold, g_videoHeightUnfold);
    } else if (type == 0 && g_isLand.load()) {
        DrawImage(mover->m_lockImgLand, g_videoWidthLand, g_videoHeightLand);
    } else if (type == 0) {
        DrawImage(mover->m_lockImg, g_videoWidthUnfold, g_videoHeightUnfold);
    } else {
        DrawImage(mover->m_lockImg, g_videoWidth, g_videoHeight);
    }
}

void HandleScreenStateChange(DollyrigSwitchMode mode, bool toHome) {
    const std::shared_ptr<CameraMover> mover = CurrentMover();
    if (g_window == nullptr || mover == nullptr) {
        return;
    }
    // toHome overrides the screen state: slot 0 is the home image and slot 1 the lock image. For
    // other slots the window is resized but nothing is drawn.
    const int32_t slot = toHome ? 0 : DOLLYRIG_UTILS::DollyrigGetRenderImgId(g_screenState.load());
    std::lock_guard<std::mutex> windowLock(g_windowMutex);
    std::lock_guard<std::mutex> imageLock(mover->m_imageMutex);
    int width = 0;
    int height = 0;
    const Mat<unsigned char> *lock = nullptr;
    const Mat<unsigned char> *home = nullptr;
    switch (mode) {
        case 0:
            width = g_videoWidthFold;
            height = g_videoHeightFold;
            lock = &mover->m_lockImgFold;
            home = &mover->m_homeImgFold;
            break;
        case 1:
        case 3:
            width = g_videoWidthUnfold;
            height = g_videoHeightUnfold;
            lock = &mover->m_lockImg;
            home = &mover->m_homeImg;
            break;
        case 2:
            width = g_videoWidthLand;
            height = g_videoHeightLand;
            lock = &mover->m_lockImgLand;
            home = &mover->m_homeImgLand;
            break;
        // An unknown mode leaves before the window's geometry is touched.
        default:
            return;
    }
    // Must precede the drawing: the geometry applies to buffers requested afterwards, and
    // NotifyRender would otherwise cut the image to a buffer of the former size.
    OH_NativeWindow_NativeWindowHandleOpt(g_window, SET_BUFFER_GEOMETRY, width, height);
    const Mat<unsigned char> *image = slot == 1 ? lock : slot == 0 ? home : nullptr;
    if (image != nullptr) {
        DrawImage(*image, width, height);
    }
}

}  // namespace NAPI_DOLLYRIG
