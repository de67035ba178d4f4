// The camera mover's one road from the prepared photo to renderable geometry: the depth, its smoothing,
// the inpainted layered mesh of the first layout, the second layout's clone and the scaling.
#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/mesh/mesh_inpainter.h"

namespace OHOS::Media::Camera {

int32_t CameraMover::ProcessMesh(Mat<unsigned char> const &photo) {
    const int32_t updated = UpdateDepth(photo);
    if (updated != 0) {
        return updated;
    }
    // m_dollyDepth becomes a depth, in the units of the mesh before scaling.
    getDollyDepth(m_dollyCenterX, m_dollyCenterY);
    REC_LOGD("==m_dollyCenterX=%{public}f, m_dollyCenterY=%{public}f", m_dollyCenterX, m_dollyCenterY);
    m_mesh.Free();
    MeshConfig config = MeshConfigForLayouts();
    if (ApplySpareBilateralFiltering(m_moveType, config) != 0) {
        return -1;
    }
    const auto built = static_cast<int32_t>(m_meshInpainter->Process(config, photo, m_depth, &m_mesh));
    if (built != 0) {
        REC_LOGE_AT(__func__, "mesh error %{public}d", built);
        return -1;
    }
    REC_LOGI("mesh texture height=%{public}d, width=%{public}d", static_cast<int32_t>(m_mesh.texture.height),
             static_cast<int32_t>(m_mesh.texture.width));
    if (IsTwoLayoutDevice()) {
        m_mesh1.Free();
        BoxRect second = LayoutBox(m_secondRectInfo);
        if (!m_mesh.ReprojectClone(second, m_mesh1)) {
            REC_LOGE_AT(__func__, "big fold mesh1 error %{public}d", 0);
            return -1;
        }
    }
    PostProcessMesh();
    return 0;
}

}  // namespace OHOS::Media::Camera
