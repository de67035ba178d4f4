// testkit.node: test controls of the platform stand-in. Never linked into a module.
#include "testkit_areas.h"

NAPI_MODULE_INIT() {
    testkit::DefineCoreTools(env, exports);
    testkit::DefinePixelMapTools(env, exports);
    testkit::DefineVideoTools(env, exports);
    testkit::DefineWindowTools(env, exports);
    testkit::DefineInferenceTools(env, exports);
    return exports;
}
