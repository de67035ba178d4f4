/*
 * Holds the job's shared state and hands out the camera mover. The mover sits in an unnamed
 * namespace, so other code reaches it through CurrentMover and ReplaceMover. Both hold
 * g_moverMutex just long enough to copy or swap the pointer, never while the mover works.
 */
#include "dollyrig/module/dollyrig_globals.h"

#include <utility>

#include "dollyrig/core/files/dollyrig_files.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace NAPI_DOLLYRIG {

std::mutex g_apiMutex;
std::mutex g_windowMutex;
std::mutex g_readImgMutex;
std::queue<unsigned char *> g_readImgList;
std::atomic<bool> g_readImgStatus{true};
std::atomic<bool> g_dollyrigTerminate{false};
std::shared_ptr<OHOS::Media::Camera::DollyrigRectData> g_rectData;
std::shared_ptr<OHOS::Media::Camera::DepthPredictor> g_depthPredictor;
// Defined before g_meshInpainter, which is given this variable's address: static destruction runs
// in reverse, so the mesh inpainter goes first.
std::unique_ptr<OHOS::Media::Camera::RGBInpainter> g_rbgInpainter;
std::shared_ptr<OHOS::Media::Camera::MeshInpainter> g_meshInpainter;
std::shared_ptr<OHOS::Media::Camera::MeshRenderImpl> g_render;
std::shared_ptr<OHOS::Media::Camera::MeshRenderImpl> g_rdrOffscreen;
std::shared_ptr<OHOS::Media::Camera::MeshRenderImpl> g_render3;
std::shared_ptr<OHOS::Media::Camera::MeshRenderImpl> g_render4;
std::shared_ptr<DOLLYRIG_UTILS::DollyrigWindowManager> g_dollyrigWinManager;
OHNativeWindow *g_window = nullptr;
std::unique_ptr<OHOS::Media::Camera::Muxer> g_Muxer;
DOLLYRIG_UTILS::AestheticRect g_cropArea[3] = {};
_IplImage *g_srcImg = nullptr;
_IplImage *g_dstImg = nullptr;
OHOS::Media::Camera::Mat<unsigned char> g_inputImg;
int32_t g_videoWidth = 0;
int32_t g_videoHeight = 0;
int32_t g_videoWidthUnfold = 0;
int32_t g_videoHeightUnfold = 0;
int32_t g_videoWidthFold = 0;
int32_t g_videoHeightFold = 0;
int32_t g_videoWidthLand = 0;
int32_t g_videoHeightLand = 0;
int32_t g_imgRestExpandSize = 0;
float g_imgWHRatio = 1.0F;
float g_expandRatio = 0.1F;
float g_dollyScale = 1.0F;
float g_renderScaleRatio = 0.0F;
// While the type is -1 the encoder settings take the single-layout branch, and screen state -1
// selects no fixed image.
std::atomic<DollyrigDeviceType> g_deviceType{-1};
std::atomic<int32_t> g_screenState{-1};
std::atomic<bool> g_isFolded{false};
std::atomic<bool> g_isLand{false};
std::atomic<bool> g_foldPhoneImg{false};
int32_t g_outputFrameCount = 0;
const std::string g_filesDir = DOLLYRIG_UTILS::kFilesDir;
const std::string g_moduleName = "Dollyrig";

namespace {

std::mutex g_moverMutex;
std::shared_ptr<CameraMover> g_mover;

}  // namespace

std::shared_ptr<CameraMover> CurrentMover() {
    std::lock_guard<std::mutex> lock(g_moverMutex);
    return g_mover;
}

// Null clears the current mover. If another thread still holds a reference from CurrentMover, the
// old mover's destructor runs there, when that last reference goes.
void ReplaceMover(std::shared_ptr<CameraMover> mover) {
    std::shared_ptr<CameraMover> previous;
    {
        std::lock_guard<std::mutex> lock(g_moverMutex);
        previous = std::exchange(g_mover, std::move(mover));
    }
    // The old mover is released outside the lock; its destructor may take a while.
}

}  // namespace NAPI_DOLLYRIG
