// The image-codec area of the image addon: createImageSource and createImagePacker.
#ifndef PLATFORM_ADDONS_IMAGE_CODEC_AREA_H
#define PLATFORM_ADDONS_IMAGE_CODEC_AREA_H

#include <node_api.h>

#include "codec_objects.h"

namespace image {

// createImageSource (codec_source.cpp).
void DefineImageSourceApi(napi_env env, napi_value exports);
// createImagePacker (codec_packer.cpp).
void DefineImagePackerApi(napi_env env, napi_value exports);

// The record of an ImageSource that was not released; nullptr for anything else.
ImageSourceRecord *LiveImageSource(napi_env env, napi_value value);

}  // namespace image

#endif
