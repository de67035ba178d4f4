// Depth breaks that smoothing reveals: pixels whose smoothed depth rose by more than 75 % of the depth
// range before smoothing. Too many of them make the camera mover render the photo flat.
#ifndef DOLLYRIG_CORE_MESH_PROCESSING_DEPTH_BREAKS_H
#define DOLLYRIG_CORE_MESH_PROCESSING_DEPTH_BREAKS_H

#include <cstddef>

namespace OHOS::Media::Camera {

// Share of breaks above which the photo is made flat.
constexpr double kDepthBreakLimit = 0.003;

// The share (count / pixels, in double) of pixels where filtered - unfiltered > 0.75 x (max - min) of
// the unfiltered depth; 0 for no pixels.
double DepthBreakShare(const float *unfiltered, const float *filtered, size_t pixels);

}  // namespace OHOS::Media::Camera

#endif
