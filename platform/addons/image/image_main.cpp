// image.node: the JavaScript side of pixel maps, image sources and packers for tests and examples.
#include "image_areas.h"

NAPI_MODULE_INIT() {
    image::DefinePixelMapApi(env, exports);
    image::DefineCodecApi(env, exports);
    return exports;
}
