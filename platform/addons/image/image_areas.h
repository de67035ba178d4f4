// Each area of the image addon defines its functions and constants on the addon's exports.
#ifndef PLATFORM_ADDONS_IMAGE_IMAGE_AREAS_H
#define PLATFORM_ADDONS_IMAGE_IMAGE_AREAS_H

#include <node_api.h>

namespace image {

// PixelMapFormat, AlphaType, createPixelMap (image_pixelmap.cpp).
void DefinePixelMapApi(napi_env env, napi_value exports);

// createImageSource, createImagePacker (codec_api.cpp).
void DefineCodecApi(napi_env env, napi_value exports);

}  // namespace image

#endif
