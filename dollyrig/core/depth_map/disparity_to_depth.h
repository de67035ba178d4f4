// Disparity to depth for the camera mover: normalisation over the photo without its added border, a
// 5 x 5 box blur, and the fixed depth range 1/3 .. 20.
#ifndef DOLLYRIG_CORE_DEPTH_MAP_DISPARITY_TO_DEPTH_H
#define DOLLYRIG_CORE_DEPTH_MAP_DISPARITY_TO_DEPTH_H

#include "dollyrig/core/image_types.h"

namespace OHOS::Media::Camera {

// map := 1 / max(min(blurred normalised disparity, 1) * scale, minValue). -1 when the map is not larger
// than twice the border in both directions.
int DisparityToDepth(Mat<float> &map, unsigned short border, float scale, float minValue);

// dst := the size x size box blur of src's channel 0; samples outside the image are skipped (not
// renormalised), so the border darkens.
template <typename T>
void manualBlur(Mat<T> const &src, Mat<T> &dst, int size);

}  // namespace OHOS::Media::Camera

#endif
