/*
 * Fills the exports with the image source functions, then the packer's.
 */
#include "codec_area.h"
#include "image_areas.h"

namespace image {

void DefineCodecApi(napi_env env, napi_value exports) {
    DefineImageSourceApi(env, exports);
    DefineImagePackerApi(env, exports);
}

}  // namespace image
