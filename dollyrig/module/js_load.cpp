// cameraMoverLoad(ignored, pixelMap, directory, layout, layoutTypes): the photo prepared, the render
// sizes of every layout, and the camera mover of the photo with its per-layout parameters.
#include <memory>
#include <mutex>
#include <string>

#include "dollyrig/core/layout/layout_geometry.h"
#include "dollyrig/module/dollyrig_call.h"
#include "dollyrig/module/dollyrig_functions.h"
#include "dollyrig/module/dollyrig_globals.h"
#include "dollyrig/module/layout_readers.h"
#include "dollyrig/module/pixel_map_conversion.h"
#include "dollyrig/module/recorder_clock.h"
#include "dollyrig/module/video_result_builders.h"
#include "dollyrig/module/window_drawing.h"

namespace NAPI_DOLLYRIG {

namespace {

using DOLLYRIG_UTILS::DollyrigRectInfo;
using DOLLYRIG_UTILS::InputConfig;

// Longest directory, in bytes, that LoadJob hands to the mover; a longer string is cut to this
// length rather than refused.
constexpr size_t kDirectoryBytes = 511;

// Divides in double and narrows once, so column 300 of a photo 1200 wide gives 0.25. Nothing is
// clamped: a point outside the photo gives a value below 0 or above 1.
float Fraction(int32_t value, int32_t size) { return static_cast<float>(static_cast<double>(value) / size); }

// Render sizes of the base window and of the device's layouts; the window manager gets their slots.
void SetRenderSizes(DollyrigDeviceType type, InputConfig &config) {
    // The base window is done for every device type and uses slot 0. Types 0 and 2 pass slot 0
    // again for their primary layout further down, so this call has to stay ahead of those.
    SetRealWindow(config.windowWidth, config.windowHeight, g_videoWidth, g_videoHeight, 0);
    REC_LOGI("====realWindowWidth = %{public}d, realWindowHeight = %{public}d", g_videoWidth, g_videoHeight);
    if (type == 0) {
        // Works on the layout record in place. SetLayouts copies these records into the mover
        // afterwards, so the update has to happen before it.
        DOLLYRIG_UTILS::UpdateRectInfo(config.primary, g_expandRatio);
        DOLLYRIG_UTILS::UpdateRectInfo(config.landscape, g_expandRatio);
        SetRealWindow(config.primary.windowWidth, config.primary.windowHeight, g_videoWidthUnfold, g_videoHeightUnfold,
                      0);
        SetRealWindow(config.landscape.windowWidth, config.landscape.windowHeight, g_videoWidthLand, g_videoHeightLand,
                      2);
        REC_LOGI(
            "=pad=realWindowWidth = %{public}d, realWindowHeight = %{public}d,landw = %{public}d, "
            "landh = %{public}d",
            g_videoWidthUnfold, g_videoHeightUnfold, g_videoWidthLand, g_videoHeightLand);
    } else if (type == 2) {
        DOLLYRIG_UTILS::UpdateRectInfo(config.folded, g_expandRatio);
        DOLLYRIG_UTILS::UpdateRectInfo(config.primary, g_expandRatio);
        // The last argument follows the slot numbers that UpdateRect uses for g_cropArea: 0 for
        // the primary layout, 1 for the folded one and 2 for landscape.
        SetRealWindow(config.folded.windowWidth, config.folded.windowHeight, g_videoWidthFold, g_videoHeightFold, 1);
        SetRealWindow(config.primary.windowWidth, config.primary.windowHeight, g_videoWidthUnfold, g_videoHeightUnfold,
                      0);
    }
}

// Reads its sizes from globals, so it must run after LoadEachImage and SetRenderSizes. The first
// size is the primary layout's on types 0 and 2 and the base window's otherwise; the second is
// landscape on type 0 and the folded size on other types.
std::shared_ptr<CameraMover> CreateMover(DollyrigDeviceType type, const std::string &directory, int32_t layoutTypes) {
    const bool twoLayouts = type == 0 || type == 2;
    const int32_t width1 = twoLayouts ? g_videoWidthUnfold : g_videoWidth;
    const int32_t height1 = twoLayouts ? g_videoHeightUnfold : g_videoHeight;
    const int32_t width2 = type == 0 ? g_videoWidthLand : g_videoWidthFold;
    const int32_t height2 = type == 0 ? g_videoHeightLand : g_videoHeightFold;
    return std::make_shared<CameraMover>(g_depthPredictor, g_meshInpainter, g_render, g_rdrOffscreen, g_render3,
                                         g_render4, g_rectData, directory, g_imgRestExpandSize, width1, height1, width2,
                                         height2, type, g_imgWHRatio, layoutTypes);
}

// The first and second layouts' records, dolly centres, move types and aspect ratios.
void SetLayouts(CameraMover &mover, DollyrigDeviceType type, const InputConfig &config, int32_t layoutTypes) {
    const DollyrigRectInfo &first = config.primary;
    // The "second" layout depends on the device, so the mover's fold fields below carry the
    // landscape values on type 0 and the folded values on type 2.
    const DollyrigRectInfo &second = type == 0 ? config.landscape : config.folded;
    const int32_t cols = g_inputImg.cols;
    const int32_t rows = g_inputImg.rows;
    mover.m_firstRectInfo = first;
    mover.m_secondRectInfo = second;
    // The divisor is the size of g_inputImg, so the dolly points must already be in the
    // coordinates of the prepared photo and not of the picture the caller passed.
    mover.m_unfoldDollyCenterX = Fraction(first.dollyX, cols);
    mover.m_unfoldDollyCenterY = Fraction(first.dollyY, rows);
    mover.m_foldDollyCenterX = Fraction(second.dollyX, cols);
    mover.m_foldDollyCenterY = Fraction(second.dollyY, rows);
    // Two four-bit types share one integer, the first layout in the low bits: 0x21 gives type 1
    // for the first layout and type 2 for the second. Higher bits are ignored.
    mover.m_unfoldType = layoutTypes & 0xF;
    mover.m_foldType = (layoutTypes >> 4) & 0xF;
    mover.m_layoutRatio = static_cast<float>(first.expandWidth) / static_cast<float>(first.expandHeight);
    mover.m_layoutRatio1 = static_cast<float>(second.expandWidth) / static_cast<float>(second.expandHeight);
    if (type == 2) {
        REC_LOGD("fold type: %{public}d; unfold type: %{public}d.", mover.m_foldType, mover.m_unfoldType);
        REC_LOGD("===configTotal.windowWidth=%{public}d, %{public}d", config.windowWidth, first.windowWidth);
    } else {
        REC_LOGD("land type: %{public}d; unfold type: %{public}d.", mover.m_foldType, mover.m_unfoldType);
    }
}

// Returns 0 once the new mover is in place, -1 when needed objects are absent, or the loader's own
// status when the photo cannot be loaded. The first argument is not used.
int32_t LoadJob(napi_env env, napi_callback_info info) {
    const uint64_t start = RealtimeMs();
    napi_value args[5];
    ReadArguments(env, info, args);
    // Held to the end of the job, because the steps below replace a whole set of globals that
    // belong together: photo, render sizes, window manager and mover.
    std::lock_guard<std::mutex> lock(g_apiMutex);
    if (g_render == nullptr || g_depthPredictor == nullptr || g_meshInpainter == nullptr) {
        return -1;
    }
    // Read once, so that parsing, render sizes and mover in this function agree on one device type
    // even if the atomic changes meanwhile.
    const DollyrigDeviceType type = g_deviceType.load();
    const bool twoLayouts = type == 0 || type == 2;
    if (twoLayouts && (g_render3 == nullptr || g_render4 == nullptr)) {
        // cameraMoverInit creates them only for a device declared before it.
        REC_LOGE_AT("CameraMover_LoadImg",
                    "no renderers of the second layout for device type %{public}d: call cameraMoverInit after "
                    "cameraMoverSetDeviceInfo",
                    type);
        return -1;
    }
    std::string directory = DOLLYRIG_UTILS::NapiChar2String(env, args[2]);
    if (directory.size() > kDirectoryBytes) {
        directory.resize(kDirectoryBytes);
    }
    InputConfig config;
    DOLLYRIG_UTILS::GetInputConfig(env, args[3], config);
    DOLLYRIG_UTILS::GetInputTotalConfig(env, args[3], config, type);
    const int32_t layoutTypes = DOLLYRIG_UTILS::GetInputParam(env, args[4]);

    // A failure leaves before this function has replaced the window manager or the mover, and
    // before the subject rectangles are dropped.
    const int loaded = LoadEachImage(env, args[1], config, g_imgRestExpandSize, g_imgWHRatio, g_inputImg);
    if (loaded != 0) {
        REC_LOGE_AT("CameraMover_LoadImg", "ERROR:loadeach image ret%{public}d", loaded);
        return loaded;
    }
    // Must exist before SetRenderSizes, whose SetRealWindow calls give it the slots of this photo.
    g_dollyrigWinManager = std::make_shared<DOLLYRIG_UTILS::DollyrigWindowManager>();
    SetRenderSizes(type, config);
    const std::shared_ptr<CameraMover> mover = CreateMover(type, directory, layoutTypes);
    if (twoLayouts) {
        SetLayouts(*mover, type, config, layoutTypes);
    }
    // The rectangles serve one load only: the next photo has none until CameraMoverLoadRects is
    // called again. The reset has to stay after CreateMover, which passes g_rectData on.
    g_rectData.reset();  // the mover has its copy
    mover->m_dollyCenterX = Fraction(config.dollyX, g_inputImg.cols);
    mover->m_dollyCenterY = Fraction(config.dollyY, g_inputImg.rows);
    // Comes last, so the mover is published only when its layouts and dolly centre are set.
    ReplaceMover(mover);
    REC_LOGI("Recorder CameraMover_LoadImg cost: %{public}llu ms...",
             static_cast<unsigned long long>(RealtimeMs() - start));
    return 0;
}

}  // namespace

napi_value CameraMoverLoad(napi_env env, napi_callback_info info) {
    return StatusCall(env, "CameraMoverLoad", -1, [&] { return LoadJob(env, info); });
}

}  // namespace NAPI_DOLLYRIG
