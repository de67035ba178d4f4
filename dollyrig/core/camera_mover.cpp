/*
 * Sets up and tears down the state of a camera move: shared processing objects, sizes, rectangles
 * and queues of frames waiting to be written. A stop request is stored here and passed on to the
 * inpainter. The move type and the dolly centre are derived from the unfold and fold types as they
 * stand at the time of the call, so the matching update method has to run again after either
 * changes.
 */
#include "dollyrig/core/camera_mover.h"

#include <cstdlib>
#include <utility>

#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {

// Empties the queue and frees each frame's buffer, which must therefore come from malloc or a
// relative; pop() alone would leak it.
void DiscardQueuedFrames(std::queue<WriteFileData> &queue) {
    while (!queue.empty()) {
        std::free(queue.front().data);
        queue.pop();
    }
}

CameraMover::CameraMover(std::shared_ptr<DepthPredictor> depthPredictor, std::shared_ptr<MeshInpainter> meshInpainter,
                         std::shared_ptr<MeshRenderImpl> renderer, std::shared_ptr<MeshRenderImpl> rendererOffScreen,
                         std::shared_ptr<MeshRenderImpl> rendererOffScreen3,
                         std::shared_ptr<MeshRenderImpl> rendererOffScreen4,
                         const std::shared_ptr<DollyrigRectData> &rectData, std::string filesDir, int32_t expandSize,
                         int32_t videoWidth, int32_t videoHeight, int32_t videoWidth1, int32_t videoHeight1,
                         DollyrigDeviceType deviceType, float imgWHRatio, int32_t moveType)
    : m_depthPredictor(std::move(depthPredictor)),
      m_meshInpainter(std::move(meshInpainter)),
      m_renderer(std::move(renderer)),
      m_rendererOffScreen(std::move(rendererOffScreen)),
      m_rendererOffScreen3(std::move(rendererOffScreen3)),
      m_rendererOffScreen4(std::move(rendererOffScreen4)),
      m_deviceType(deviceType),
      m_filesDir(std::move(filesDir) + "/"),
      m_expandSize(expandSize),
      m_videoWidth(videoWidth),
      m_videoHeight(videoHeight),
      m_videoWidth1(videoWidth1),
      m_videoHeight1(videoHeight1),
      m_imgWHRatio(imgWHRatio),
      m_moveType(moveType) {
    // Without rectangle data m_rects keeps its initial value.
    if (rectData != nullptr) {
        m_rects = rectData->rects;
    }
}

CameraMover::~CameraMover() {
    // Gives up this object's references; an object still shared elsewhere lives on.
    m_depthPredictor.reset();
    m_meshInpainter.reset();
    m_renderer.reset();
    m_rendererOffScreen.reset();
    // Frames still queued are dropped unwritten; their buffers are the queue's to free.
    DiscardQueuedFrames(m_writeQueue4);
    DiscardQueuedFrames(m_writeQueue3);
    DiscardQueuedFrames(m_writeQueue2);
    DiscardQueuedFrames(m_writeQueue);
}

void CameraMover::ProcessTerminate(bool terminate) {
    // The flag is set before the inpainter is told, and is stored even when there is no inpainter.
    // Passing false withdraws the request in both places.
    m_terminate.store(terminate);
    if (m_meshInpainter != nullptr) {
        m_meshInpainter->SetTerminate(terminate);
    }
}

void CameraMover::UpdateTypeForMatting() {
    // The order decides: a 3 on either side wins, so 3 with 0 gives 3, not 1. After that, two
    // zeros give 0, one zero gives 1, and 1 with 2 gives 2. The result replaces the move type
    // passed to the constructor.
    if (m_unfoldType == 3 || m_foldType == 3) {
        m_moveType = 3;
    } else if (m_unfoldType == 0 && m_foldType == 0) {
        m_moveType = 0;
    } else if (m_unfoldType == 0 || m_foldType == 0) {
        m_moveType = 1;
    } else {
        m_moveType = 2;
    }
}

void CameraMover::UpdateDollyCenter() {
    // Only the unfold type is consulted, so when both types are 0 the unfold centre is used.
    if (m_unfoldType == 0) {
        m_dollyCenterX = m_unfoldDollyCenterX;
        m_dollyCenterY = m_unfoldDollyCenterY;
    } else {
        m_dollyCenterX = m_foldDollyCenterX;
        m_dollyCenterY = m_foldDollyCenterY;
    }
}

}  // namespace OHOS::Media::Camera
