// image.node: the JavaScript side of pixel maps, image sources and packers for tests and examples.
#include <node_api.h>

NAPI_MODULE_INIT() {
    (void)env;
    return exports;
}
