// Readers of the layout object and the rectangle objects, and the writer of the surface rectangle.
// They never throw and never fail the JavaScript call: they log and leave fields unchanged.
#ifndef DOLLYRIG_MODULE_LAYOUT_READERS_H
#define DOLLYRIG_MODULE_LAYOUT_READERS_H

#include <napi/native_api.h>

#include <cstdint>

#include "dollyrig/module/dollyrig_records.h"

namespace OHOS::Media::Camera {

// Reads "x", "y", "width", "height" and "label" into `rect`; true only when all five were read.
bool ProcessArrayElement(napi_env env, napi_value value, DollyrigRect &rect);

}  // namespace OHOS::Media::Camera

namespace DOLLYRIG_UTILS {

// The value as a 32-bit integer; 0 for a value that is not a number.
int32_t GetInputParam(napi_env env, napi_value value);
// The eight base properties; a missing one or one that is not a number leaves its field as it was.
void GetInputConfig(napi_env env, napi_value object, InputConfig &config);
bool GetTsProperty(napi_env env, napi_value object, const char *name, napi_value &out);
bool GetBasicIntProperty(napi_env env, napi_value object, const char *name, int &out);
bool ParseDollyrigRectInfo(napi_env env, napi_value object, DollyrigRectInfo &info);
void GetPortraitLandConfig(napi_env env, napi_value object, InputConfig &config, DollyrigDeviceType type);
void GetInputTotalConfig(napi_env env, napi_value object, InputConfig &config, DollyrigDeviceType type);
// Sets "x", "y", "width", "height" from the rectangle and "label" 0 on the object.
void setViewRectToSurface(napi_env env, napi_value *object, AestheticRect rect);

}  // namespace DOLLYRIG_UTILS

#endif
