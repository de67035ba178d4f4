// The photo in and the fixed images out: JavaScript pixel maps of the older interface to and from the
// module's matrices. The photo comes in as RGBA_8888 and becomes a BGR matrix (format 1); images go
// out as BGRA_8888 pixel maps cropped to the visible surface.
#ifndef DOLLYRIG_MODULE_PIXEL_MAP_CONVERSION_H
#define DOLLYRIG_MODULE_PIXEL_MAP_CONVERSION_H

#include <napi/native_api.h>

#include <map>
#include <string>

#include "dollyrig/core/image_types.h"
#include "dollyrig/module/dollyrig_records.h"

namespace NAPI_DOLLYRIG {

using OHOS::Media::Camera::Mat;

// Reads, reduces and grows the photo into `out` and moves the layout's coordinates with it. 0 or -1.
int LoadEachImage(napi_env env, napi_value pixelMap, DOLLYRIG_UTILS::InputConfig &config, int &restExpandSize,
                  float &ratio, Mat<unsigned char> &out);
// The photo as a BGR matrix, reduced when very large; `out` is filled whole or left untouched. 0 or -1.
int PixelMapToMat(napi_env env, napi_value pixelMap, Mat<unsigned char> &out, DOLLYRIG_UTILS::InputConfig &config);

// A four-channel image's crop as a new BGRA_8888 pixel map in *out. 0 or -1.
int MatToPixelMap(napi_env env, Mat<unsigned char> &image, napi_value *out, DOLLYRIG_UTILS::AestheticRect crop);
// Sets one pixel map per entry on `object`, in key order; stops at the first failure (-1).
int SetRgbaDataToNapi(napi_env env, napi_value object, std::map<std::string, Mat<unsigned char>> &images,
                      DOLLYRIG_UTILS::AestheticRect crop);

}  // namespace NAPI_DOLLYRIG

#endif
