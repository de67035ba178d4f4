// cameraMoverInit and cameraMoverUnInit: the networks, the mesh inpainter, the renderers and the
// system's image library of a job, created where missing and released at the end.
#include <rawfile/raw_file_manager.h>

#include <memory>
#include <mutex>
#include <string>

#include "dollyrig/core/depth/depth_predictor.h"
#include "dollyrig/core/images/color_convert.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"
#include "dollyrig/core/mesh_render_impl.h"
#include "dollyrig/module/dollyrig_call.h"
#include "dollyrig/module/dollyrig_functions.h"
#include "dollyrig/module/dollyrig_globals.h"
#include "dollyrig/module/recorder_clock.h"
#include "dollyrig/module/video_result_builders.h"

namespace NAPI_DOLLYRIG {

namespace {

using OHOS::Media::Camera::MeshInpainter;
using OHOS::Media::Camera::RGBInpainter;
using OHOS::Media::depth::DepthPredictor;
using OHOS::Media::Render::MeshRenderImpl;

// unique_ptr skips its deleter for a null pointer, so the release function is called just for a
// manager that was obtained.
struct ResourceManagerRelease {
    void operator()(NativeResourceManager *manager) const { OH_ResourceManager_ReleaseNativeResourceManager(manager); }
};
using ResourceManagerHandle = std::unique_ptr<NativeResourceManager, ResourceManagerRelease>;

// The depth model is read from its fixed device path; the manager is only handed over while it loads.
int32_t CreateDepthPredictor(ResourceManagerHandle manager, const std::string &directory) {
    // A predictor from an earlier init is kept; the manager, taken by value, is released in either
    // case.
    if (g_depthPredictor != nullptr) {
        return 0;
    }
    // Built in a local and published after Initialize succeeds, so a failed load leaves the global
    // null and the next init tries again.
    auto predictor = std::make_shared<DepthPredictor>();
    if (predictor->Initialize(manager.get(), directory) != 0) {
        return -1;
    }
    g_depthPredictor = std::move(predictor);
    return 0;
}

// Publishes on success like the depth predictor. The release steps below do not reset this global,
// so a later init can find it set and return 0 at once.
int32_t CreateRgbInpainter() {
    if (g_rbgInpainter != nullptr) {
        return 0;
    }
    auto inpainter = std::make_unique<RGBInpainter>();
    if (inpainter->Initialize() != 0) {
        return -1;
    }
    g_rbgInpainter = std::move(inpainter);
    return 0;
}

void CreateRenderer(std::shared_ptr<MeshRenderImpl> &renderer) {
    if (renderer == nullptr) {
        renderer = std::make_shared<MeshRenderImpl>();
    }
}

int32_t InitJob(napi_env env, napi_callback_info info) {
    // Taken before the lock, so the logged cost includes any wait for g_apiMutex.
    const uint64_t start = RealtimeMs();
    napi_value args[2];
    ReadArguments(env, info, args);
    REC_LOGI("init begin");
    std::lock_guard<std::mutex> lock(g_apiMutex);
    std::string directory = DOLLYRIG_UTILS::NapiChar2String(env, args[1]);
    REC_LOGI("%{public}s", directory.c_str());
    directory += "/";
    ResourceManagerHandle manager(OH_ResourceManager_InitNativeResourceManager(env, args[0]));
    // A failed depth predictor skips the RGB inpainter, and either failure skips the renderers and
    // the image library. What was already created stays in its global, so a repeated init goes on
    // from there.
    if (CreateDepthPredictor(std::move(manager), directory) != 0 || CreateRgbInpainter() != 0) {
        return -1;
    }
    if (g_meshInpainter == nullptr) {
        // Receives the address of the global owner, not the inpainter itself, so
        // CreateRgbInpainter must have filled it by now.
        g_meshInpainter = std::make_shared<MeshInpainter>(&g_rbgInpainter);
    }
    CreateRenderer(g_render);
    CreateRenderer(g_rdrOffscreen);
    // The second pair of renderers is for the two-layout devices. With the type still -1 they are
    // left out; an init after the device is declared adds them.
    const DollyrigDeviceType type = g_deviceType.load();
    if (type == 0 || type == 2) {
        CreateRenderer(g_render3);
        CreateRenderer(g_render4);
    }
    COLOR_CONVERT::loadOpencvFunc();
    REC_LOGE_AT("CameraMoverInit", "Recorder CameraMoverInit cost:%{public}lu ms...",
                static_cast<unsigned long>(RealtimeMs() - start));
    return 0;
}

// The stop request lasts exactly as long as the release, also when something throws.
struct TerminateRequest {
    TerminateRequest() { g_dollyrigTerminate.store(true); }
    ~TerminateRequest() { g_dollyrigTerminate.store(false); }
    TerminateRequest(const TerminateRequest &) = delete;
    TerminateRequest &operator=(const TerminateRequest &) = delete;
};

int32_t UnInitJob() {
    REC_LOGI("release camera mover source begin");
    // Raised before waiting for g_apiMutex, so that work holding the mutex can see the request.
    // Being declared ahead of the lock, it is destroyed after it, and the flag falls once the
    // mutex is free.
    const TerminateRequest terminate;
    if (const std::shared_ptr<CameraMover> mover = CurrentMover()) {
        mover->ProcessTerminate(true);  // work running under the lock sees it and returns
    }
    std::lock_guard<std::mutex> lock(g_apiMutex);
    ReleaseCameraMoverSource();
    {
        // Nested inside g_apiMutex, as the lock order demands. Clearing the pointer under the same
        // lock keeps a second release from destroying the window again.
        std::lock_guard<std::mutex> windowLock(g_windowMutex);
        if (g_window != nullptr) {
            OH_NativeWindow_DestroyNativeWindow(g_window);
            g_window = nullptr;
        }
    }
    // Asked for again because the mover may have been replaced during the wait for the lock. Its
    // stop request is withdrawn before the global lets go, since other threads may still hold a
    // reference.
    if (const std::shared_ptr<CameraMover> mover = CurrentMover()) {
        mover->ProcessTerminate(false);
        ReplaceMover(nullptr);
    }
    g_foldPhoneImg.store(false);
    // Both images must go before unloadOpencvFunc, while the library's release functions are still
    // loaded. For g_srcImg just the header is freed, not the pixels it points to; g_dstImg is
    // freed with its pixels.
    if (COLOR_CONVERT::getOpencvOpenFlag() != 0) {
        if (g_srcImg != nullptr) {
            COLOR_CONVERT::opencvReleaseImageHeader(&g_srcImg);
            g_srcImg = nullptr;
        }
        if (g_dstImg != nullptr) {
            COLOR_CONVERT::opencvReleaseImage(&g_dstImg);
            g_dstImg = nullptr;
        }
    }
    COLOR_CONVERT::unloadOpencvFunc();
    return 0;
}

}  // namespace

void ReleaseCameraMoverSource() {
    g_meshInpainter.reset();
    if (g_depthPredictor != nullptr) {
        g_depthPredictor->Destroy();
        g_depthPredictor.reset();
    }
    // Loops over the addresses of the globals, so reset empties the globals themselves and not
    // copies. g_render3 and g_render4 may be null on a single-layout device.
    for (std::shared_ptr<MeshRenderImpl> *renderer : {&g_render, &g_rdrOffscreen, &g_render3, &g_render4}) {
        if (*renderer != nullptr) {
            (*renderer)->Destroy();
            renderer->reset();
        }
    }
}

napi_value CameraMoverInit(napi_env env, napi_callback_info info) {
    return StatusCall(env, "CameraMoverInit", -1, [&] { return InitJob(env, info); });
}

napi_value CameraMoverUnInit(napi_env env, napi_callback_info) {
    // An exception here still answers 0 and shows up just in the log, whereas init answers -1.
    return StatusCall(env, "CameraMoverUnInit", 0, [&] { return UnInitJob(); });
}

}  // namespace NAPI_DOLLYRIG
