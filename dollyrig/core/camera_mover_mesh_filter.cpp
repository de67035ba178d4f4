// The depth smoothing before the mesh build, with the flat fallback when smoothing reveals too many
// depth breaks.
#include <vector>

#include "dollyrig/core/camera_mover.h"
#include "dollyrig/core/dollyrig_log.h"
#include "dollyrig/core/mesh/sparse_bilateral_filter.h"
#include "dollyrig/core/mesh_processing/depth_breaks.h"

namespace OHOS::Media::Camera {

namespace {

constexpr int32_t kFlatMove = 3;

}  // namespace

// The view is passed by value but carries only a pointer to the pixels, so the filter is given the
// caller's own depth memory and not a copy.
bool SparseBilateralFiltering(RawMatHW<float> depth, MeshConfig &config) {
    SparseBilateralFilter filter(config.edgeThreshold, std::vector<unsigned char>(config.filterSizes));
    return filter.Process(&depth) == 0;
}

int32_t CameraMover::ApplySpareBilateralFiltering(int32_t moveType, MeshConfig config) {
    // A flat move leaves before the depth is looked at, so it succeeds even with an empty map.
    if (moveType == kFlatMove) {
        return 0;
    }
    if (m_depth.rows < 1 || m_depth.cols < 1 || m_depth.data == nullptr) {
        Mat<float> reported;
        reported.Create(m_depth.rows, m_depth.cols, 1, FORMAT_GRAY);
        REC_LOGE_AT(__func__, "oriDepthImg create failed");
        return -1;
    }
    const size_t pixels = static_cast<size_t>(m_depth.rows) * m_depth.cols;
    // The copy has to be taken before the filter runs, because the view below shares m_depth's
    // memory and the break share compares the values before and after.
    const std::vector<float> unfiltered(m_depth.data, m_depth.data + pixels);
    const RawMatHW<float> view{m_depth.data, static_cast<uint32_t>(m_depth.rows), static_cast<uint32_t>(m_depth.cols)};
    if (!SparseBilateralFiltering(view, config)) {
        REC_LOGE_AT(__func__, "SparseBilateralFiltering failed");
        return -1;
    }
    const double breakNumber = DepthBreakShare(unfiltered.data(), m_depth.data, pixels);
    REC_LOGI("breakNumber is %{public}f", breakNumber);
    // Too many breaks still count as success: the depth becomes a plane at 1 and m_moveType
    // changes, so a caller must read m_moveType afterwards and not rely on the moveType it passed.
    if (breakNumber > kDepthBreakLimit) {
        m_moveType = kFlatMove;
        for (size_t i = 0; i < pixels; ++i) {
            m_depth.data[i] = 1.0f;
        }
    }
    return 0;
}

}  // namespace OHOS::Media::Camera
