/*
 * Measures in two passes how much of a depth image rose sharply under smoothing: the first finds
 * the range of the unfiltered depth, the second counts rises beyond a share of it.
 */
#include "dollyrig/core/mesh_processing/depth_breaks.h"

#include <algorithm>
#include <limits>

#include "dollyrig/core/dollyrig_log.h"

namespace OHOS::Media::Camera {

namespace {

constexpr float kBreakShareOfRange = 0.75f;

}  // namespace

double DepthBreakShare(const float *unfiltered, const float *filtered, size_t pixels) {
    if (pixels == 0 || unfiltered == nullptr || filtered == nullptr) {
        return 0.0;
    }
    float depthMin = std::numeric_limits<float>::max();
    float depthMax = -std::numeric_limits<float>::max();
    for (size_t i = 0; i < pixels; ++i) {
        depthMin = std::min(depthMin, unfiltered[i]);
        depthMax = std::max(depthMax, unfiltered[i]);
    }
    REC_LOGI("depthMin: %{public}f, depthMax: %{public}f", depthMin, depthMax);
    // Only rises strictly above the limit count: depths from 1 to 5 give 3, so a pixel going from
    // 1 to 4.5 is a break.
    const float jump = kBreakShareOfRange * (depthMax - depthMin);
    size_t breaks = 0;
    for (size_t i = 0; i < pixels; ++i) {
        breaks += filtered[i] - unfiltered[i] > jump ? 1 : 0;
    }
    return static_cast<double>(breaks) / static_cast<double>(pixels);
}

}  // namespace OHOS::Media::Camera
