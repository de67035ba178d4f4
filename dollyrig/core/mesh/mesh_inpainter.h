// The layered-mesh inpainter as the camera mover holds it. Only its stop request exists so far.
#ifndef DOLLYRIG_CORE_MESH_MESH_INPAINTER_H
#define DOLLYRIG_CORE_MESH_MESH_INPAINTER_H

#include <atomic>
#include <memory>

#include "dollyrig/core/inpainting/rgb_inpainter.h"

namespace OHOS::Media::Camera {

class MeshInpainter {
public:
    // Keeps the holder's address (not owned): the inpainter uses whatever object the holder owns.
    explicit MeshInpainter(std::unique_ptr<RGBInpainter> *holder);

    void SetTerminate(bool terminate);
    bool IsTerminated() const { return terminate_.load(); }

private:
    std::unique_ptr<RGBInpainter> *holder_ = nullptr;
    std::atomic<bool> terminate_{false};
};

}  // namespace OHOS::Media::Camera

#endif
