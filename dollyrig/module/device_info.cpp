// The declared device and its fold, orientation and screen-state changes, with the fixed image of the
// reported screen redrawn in the preview window.
#include <mutex>

#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/layout/layout_geometry.h"
#include "dollyrig/module/dollyrig_globals.h"
#include "dollyrig/module/window_drawing.h"

namespace NAPI_DOLLYRIG {

namespace {

using OHOS::Media::Camera::Mat;

// The lock (state 2) or home (state 3) image at the window's size for the current form.
Mat<unsigned char> *FixedImageFor(CameraMover &mover, int32_t state, int width, int height) {
    const bool folded = g_isFolded.load();
    const bool land = g_deviceType.load() == 0 && g_isLand.load();
    if (state == 2) {
        return folded ? &mover.GetLockFixImgFold(width, height)
               : land ? &mover.GetLockFixImgLand(width, height)
                      : &mover.GetLockFixImg(width, height);
    }
    if (state == 3) {
        return folded ? &mover.GetHomeFixImgFold(width, height)
               : land ? &mover.GetHomeFixImgLand(width, height)
                      : &mover.GetHomeFixImg(width, height);
    }
    return nullptr;
}

void RedrawFixedImage() {
    const std::shared_ptr<CameraMover> mover = CurrentMover();
    if (g_window == nullptr || mover == nullptr) {
        return;
    }
    // The window lock ends before a layout switch takes it again (it is not recursive).
    std::lock_guard<std::mutex> windowLock(g_windowMutex);
    int32_t height = 0;
    int32_t width = 0;
    OH_NativeWindow_NativeWindowHandleOpt(g_window, GET_BUFFER_GEOMETRY, &height, &width);
    std::lock_guard<std::mutex> imageLock(mover->m_imageMutex);
    const int32_t state = g_screenState.load();
    const Mat<unsigned char> *image = FixedImageFor(*mover, state, width, height);
    if (image == nullptr) {
        return;
    }
    REC_LOGD("SwitchHomeAndLock=>flag=%{public}d, cols=%{public}d, rows=%{public}d, w=%{public}d, h=%{public}d", state,
             image->cols, image->rows, width, height);
    if (image->data != nullptr) {
        NotifyRender(g_window, image->data, image->cols, image->rows);
    }
}

}  // namespace

void ApplyDeviceInfo(DollyrigDeviceType type, std::optional<bool> folded, int32_t state, std::optional<bool> land) {
    const bool wasFolded = g_isFolded.load();
    const bool wasLand = g_isLand.load();
    g_deviceType.store(type);
    DOLLYRIG_UTILS::DollyrigGetRenderScaleRatio(g_renderScaleRatio, type);
    const bool nowFolded = folded.value_or(wasFolded);
    g_isFolded.store(nowFolded);
    g_screenState.store(state);
    const bool nowLand = land.value_or(wasLand);
    g_isLand.store(nowLand);
    REC_LOGI(
        "device info:{g_deviceType:%{public}d, isFolded:%{public}d, g_screenState:%{public}d, g_isLand=%{public}d}",
        type, nowFolded ? 1 : 0, state, nowLand ? 1 : 0);

    RedrawFixedImage();
    if (type == 2 && nowFolded != wasFolded && g_foldPhoneImg.load()) {
        HandleScreenStateChange(nowFolded ? 0 : 1, false);
    }
    if (type == 0 && nowLand != wasLand) {
        HandleScreenStateChange(nowLand ? 2 : 3, false);
    }
}

}  // namespace NAPI_DOLLYRIG
