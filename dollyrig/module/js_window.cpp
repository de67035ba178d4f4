// cameraMoverWindow and cameraMoverUpdateRect: the preview window made from the caller's surface, and
// the visible surface rectangle of each layout in render pixels.
#include <cstdlib>
#include <mutex>

#include "common/napi/napi_read.h"
#include "dollyrig/core/layout/layout_geometry.h"
#include "dollyrig/module/dollyrig_call.h"
#include "dollyrig/module/dollyrig_functions.h"
#include "dollyrig/module/dollyrig_globals.h"
#include "dollyrig/module/layout_readers.h"
#include "dollyrig/module/video_result_builders.h"
#include "dollyrig/module/window_drawing.h"

namespace NAPI_DOLLYRIG {

using DOLLYRIG_UTILS::AestheticRect;
using OHOS::Media::Camera::DollyrigRect;

namespace {

// The buffer size of the layout on screen now.
void CurrentRenderSize(int32_t &width, int32_t &height) {
    // The sizes are those SetRenderSizes stored at the last photo load. The landscape flag matters
    // only on type 0 and the folded flag only on type 2; other types have the one base size.
    const DollyrigDeviceType type = g_deviceType.load();
    if (type == 0) {
        width = g_isLand.load() ? g_videoWidthLand : g_videoWidthUnfold;
        height = g_isLand.load() ? g_videoHeightLand : g_videoHeightUnfold;
    } else if (type == 2) {
        width = g_isFolded.load() ? g_videoWidthFold : g_videoWidthUnfold;
        height = g_isFolded.load() ? g_videoHeightFold : g_videoHeightUnfold;
    } else {
        width = g_videoWidth;
        height = g_videoHeight;
    }
}

int32_t SetWindow(napi_env env, napi_callback_info info) {
    napi_value args[1];
    ReadArguments(env, info, args);
    const std::string text = DOLLYRIG_UTILS::NapiChar2String(env, args[0]);
    // Refused before the lock is taken, so the present window stays in use.
    if (text.empty()) {
        return -1;
    }
    // Decimal digits after optional white space and sign; no digits is surface 0.
    const long long surfaceId = std::strtoll(text.c_str(), nullptr, 10);
    {
        // A window replaced by a new surface is destroyed first; drawing is never under way meanwhile.
        std::lock_guard<std::mutex> lock(g_windowMutex);
        if (g_window != nullptr) {
            OH_NativeWindow_DestroyNativeWindow(g_window);
            // Cleared before the new window is tried, so a failed creation leaves null here and
            // not a handle to a destroyed window.
            g_window = nullptr;
        }
        OHNativeWindow *window = nullptr;
        if (OH_NativeWindow_CreateNativeWindowFromSurfaceId(static_cast<uint64_t>(surfaceId), &window) != 0) {
            REC_LOGE_AT("CameraMoverSetWindow",
                        "OH_NativeWindow_CreateNativeWindowFromSurfaceId failed, surface id %ld",
                        static_cast<long>(surfaceId));
            return -1;
        }
        g_window = window;
        REC_LOGI("globle width = %{public}d, height = %{public}d", g_videoWidth, g_videoHeight);
        int32_t width = 0;
        int32_t height = 0;
        // The buffer takes the size of the layout shown at this moment, not always the base window
        // size in the log line above.
        CurrentRenderSize(width, height);
        OH_NativeWindow_NativeWindowHandleOpt(g_window, SET_BUFFER_GEOMETRY, width, height);
        // CPU read and write access goes with the four-byte RGBA format set below, so that the
        // pixels of a frame can be written from memory.
        OH_NativeWindow_NativeWindowHandleOpt(
            g_window, SET_USAGE,
            static_cast<uint64_t>(NATIVEBUFFER_USAGE_CPU_READ | NATIVEBUFFER_USAGE_CPU_WRITE |
                                  NATIVEBUFFER_USAGE_MEM_DMA));
        OH_NativeWindow_NativeWindowHandleOpt(g_window, SET_FORMAT,
                                              static_cast<int32_t>(NATIVEBUFFER_PIXEL_FMT_RGBA_8888));
    }
    // Stands outside the block that holds g_windowMutex. A std::mutex is not recursive, so drawing
    // code that takes it would block for good if called inside.
    RenderFirstFrame();
    return 0;
}

// Stores the scaled rectangle in the slot of the layout it belongs to, then writes the adjusted
// copy back into the same JavaScript object that brought it.
int32_t UpdateRect(napi_env env, napi_callback_info info) {
    napi_value args[2];
    ReadArguments(env, info, args);
    bool hidden = false;
    napi_common::ReadBool(env, args[1], &hidden);
    const DollyrigRect scaled = getSurfaceRect(env, args, hidden);
    const AestheticRect rect{scaled.x, scaled.y, scaled.width, scaled.height};
    // Two values are kept apart: g_cropArea gets the scaled rectangle as it is, while `out` is
    // what the coordinate helpers work on and what the caller receives.
    AestheticRect out = rect;
    const DollyrigDeviceType type = g_deviceType.load();
    if (type == 0) {
        // "Hidden" means the layout not on screen, so the flag inverts the choice. In landscape,
        // hidden false gives slot 2 and hidden true gives slot 0; in portrait it is the other way
        // round.
        const int slot = hidden != g_isLand.load() ? 2 : 0;
        g_cropArea[slot] = rect;
        DOLLYRIG_UTILS::UpdateStraightRectCoords(g_cropArea[slot], out);
    } else if (type == 2) {
        // The same inversion for the folded state: while folded, a visible rectangle goes to slot
        // 1 and a hidden one to slot 0.
        const int slot = hidden != g_isFolded.load() ? 1 : 0;
        g_cropArea[slot] = rect;
        // The primary layout of a type 2 device has its own conversion, which also needs the
        // render size; the folded layout is handled like the layouts of other devices.
        if (slot == 0) {
            DOLLYRIG_UTILS::UpdateSquareRectCoords(g_cropArea[0], out, g_videoWidthUnfold, g_videoHeightUnfold);
        } else {
            DOLLYRIG_UTILS::UpdateStraightRectCoords(g_cropArea[1], out);
        }
    } else {
        g_cropArea[0] = rect;
        DOLLYRIG_UTILS::UpdateStraightRectCoords(g_cropArea[0], out);
    }
    DOLLYRIG_UTILS::setViewRectToSurface(env, &args[0], out);
    for (int slot = 0; slot < 3; ++slot) {
        const AestheticRect &area = g_cropArea[slot];
        REC_LOGD("==update react(id=%{public}d): {x:%{public}d, y:%{public}d, w:%{public}d, h:%{public}d}", slot,
                 area.x, area.y, area.width, area.height);
    }
    return 0;
}

}  // namespace

// Reads the caller's rectangle and converts it to render pixels. A property that cannot be read
// does not stop the call: its field keeps the initial value and is scaled like the rest. `hidden`
// only changes the log text.
DollyrigRect getSurfaceRect(napi_env env, napi_value *args, bool hidden) {
    DollyrigRect rect;
    OHOS::Media::Camera::ProcessArrayElement(env, args[0], rect);
    const float scale = g_renderScaleRatio;
    rect.x = DOLLYRIG_UTILS::RoundHalfAway(scale * static_cast<float>(rect.x));
    rect.y = DOLLYRIG_UTILS::RoundHalfAway(scale * static_cast<float>(rect.y));
    // Clearing the lowest bit makes width and height even: 302 at a scale of 0.5 is 151 and
    // becomes 150. The position is not treated this way and may be odd.
    rect.width = DOLLYRIG_UTILS::RoundHalfAway(scale * static_cast<float>(rect.width)) & ~1;
    rect.height = DOLLYRIG_UTILS::RoundHalfAway(scale * static_cast<float>(rect.height)) & ~1;
    REC_LOGD("==get%{public}s surface rect:{x:%{public}d, y:%{public}d, w:%{public}d, h:%{public}d}",
             hidden ? " hidden" : "", rect.x, rect.y, rect.width, rect.height);
    return rect;
}

napi_value CameraMoverWindow(napi_env env, napi_callback_info info) {
    return StatusCall(env, "CameraMoverWindow", -1, [&] { return SetWindow(env, info); });
}

napi_value CameraMoverUpdateRect(napi_env env, napi_callback_info info) {
    return StatusCall(env, "CameraMoverUpdateRect", 0, [&] { return UpdateRect(env, info); });
}

}  // namespace NAPI_DOLLYRIG
