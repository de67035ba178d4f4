// The state of the one camera-motion job, process-wide, in the module's namespace. Lock order:
// g_apiMutex before g_windowMutex; nothing takes g_apiMutex while holding g_windowMutex.
#ifndef DOLLYRIG_MODULE_DOLLYRIG_GLOBALS_H
#define DOLLYRIG_MODULE_DOLLYRIG_GLOBALS_H

#include <native_window/external_window.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <queue>
#include <string>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/image_types.h"
#include "dollyrig/core/inpainting/rgb_inpainter.h"
#include "dollyrig/core/layout/window_manager.h"
#include "dollyrig/core/video/muxer.h"
#include "dollyrig/module/dollyrig_records.h"

struct _IplImage;

namespace NAPI_DOLLYRIG {

using OHOS::Media::Camera::CameraMover;

extern std::mutex g_apiMutex;
extern std::mutex g_windowMutex;
extern std::mutex g_readImgMutex;
extern std::queue<unsigned char *> g_readImgList;
extern std::atomic<bool> g_readImgStatus;
extern std::atomic<bool> g_dollyrigTerminate;
extern std::shared_ptr<OHOS::Media::Camera::DollyrigRectData> g_rectData;
extern std::shared_ptr<OHOS::Media::Camera::DepthPredictor> g_depthPredictor;
extern std::unique_ptr<OHOS::Media::Camera::RGBInpainter> g_rbgInpainter;
extern std::shared_ptr<OHOS::Media::Camera::MeshInpainter> g_meshInpainter;
extern std::shared_ptr<OHOS::Media::Camera::MeshRenderImpl> g_render;
extern std::shared_ptr<OHOS::Media::Camera::MeshRenderImpl> g_rdrOffscreen;
extern std::shared_ptr<OHOS::Media::Camera::MeshRenderImpl> g_render3;
extern std::shared_ptr<OHOS::Media::Camera::MeshRenderImpl> g_render4;
extern std::shared_ptr<DOLLYRIG_UTILS::DollyrigWindowManager> g_dollyrigWinManager;
extern OHNativeWindow *g_window;
extern std::unique_ptr<OHOS::Media::Camera::Muxer> g_Muxer;
extern DOLLYRIG_UTILS::AestheticRect g_cropArea[3];
extern _IplImage *g_srcImg;
extern _IplImage *g_dstImg;
extern OHOS::Media::Camera::Mat<unsigned char> g_inputImg;
extern int32_t g_videoWidth;
extern int32_t g_videoHeight;
extern int32_t g_videoWidthUnfold;
extern int32_t g_videoHeightUnfold;
extern int32_t g_videoWidthFold;
extern int32_t g_videoHeightFold;
extern int32_t g_videoWidthLand;
extern int32_t g_videoHeightLand;
extern int32_t g_imgRestExpandSize;
extern float g_imgWHRatio;
extern float g_expandRatio;
extern float g_dollyScale;
extern float g_renderScaleRatio;
// The device flags are read by drawing and preview threads while the caller may report a change.
extern std::atomic<DollyrigDeviceType> g_deviceType;
extern std::atomic<int32_t> g_screenState;
extern std::atomic<bool> g_isFolded;
extern std::atomic<bool> g_isLand;
extern std::atomic<bool> g_foldPhoneImg;
extern int32_t g_outputFrameCount;
extern const std::string g_filesDir;
extern const std::string g_moduleName;

// The camera mover is replaced on the JavaScript thread while render and drawing threads use it:
// readers take their own reference under a small lock and work on that.
std::shared_ptr<CameraMover> CurrentMover();
void ReplaceMover(std::shared_ptr<CameraMover> mover);

}  // namespace NAPI_DOLLYRIG

#endif
