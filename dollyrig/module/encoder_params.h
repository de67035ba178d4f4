// The common encoder settings of every video of the job, from the declared device, the render sizes
// and the first crop area.
#ifndef DOLLYRIG_MODULE_ENCODER_PARAMS_H
#define DOLLYRIG_MODULE_ENCODER_PARAMS_H

#include "dollyrig/core/video/avcodec_info.h"

namespace NAPI_DOLLYRIG {

void SetEncoderParamers(OHOS::Media::Camera::AvcodecInfo &info);
// The television videos: the common settings, I420 input, the television transition of 90 frames.
void SetEncoderParamsForTv(OHOS::Media::Camera::AvcodecInfo &info);

}  // namespace NAPI_DOLLYRIG

#endif
