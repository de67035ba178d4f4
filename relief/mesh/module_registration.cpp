// Registers the "reliefkit" module with Node when the library is loaded.
#include <napi/native_api.h>

#include "relief/mesh/depth_image_to_mesh.h"
#include "relief/mesh/image_to_mesh.h"
#include "relief/mesh/object_image_to_mesh.h"
#include "relief/mesh/relief_call.h"
#include "relief/mesh/relief_log.h"

namespace {

// Called by the runtime with the module's exports object, which it fills and hands back. If
// defining the functions fails, the error is logged and exports is still returned.
napi_value Init(napi_env env, napi_value exports) {
    // Each row pairs a JavaScript name with a native callback, passed to Guarded as a template
    // argument. The two names can differ: imageTo3dThickenedModel runs objectImageTo3dMesh. The
    // count below is taken from the array size, so a new row needs no other change here.
    const napi_property_descriptor descriptors[] = {
        {"depthImageTo3dMesh", nullptr, ReliefCall::Guarded<DepthImageToMesh::DepthImageTo3dMesh>, nullptr, nullptr,
         nullptr, napi_default, nullptr},
        {"imageTo3dThickenedModel", nullptr, ReliefCall::Guarded<ObjectImageToMesh::objectImageTo3dMesh>, nullptr,
         nullptr, nullptr, napi_default, nullptr},
        {"imageTo3dMesh", nullptr, ReliefCall::Guarded<ImageToMesh::ImageTo3dMesh>, nullptr, nullptr, nullptr,
         napi_default, nullptr},
        {"fontToImage", nullptr, ReliefCall::Guarded<ImageToMesh::FontToImage>, nullptr, nullptr, nullptr, napi_default,
         nullptr},
    };
    const napi_status status =
        napi_define_properties(env, exports, sizeof(descriptors) / sizeof(descriptors[0]), descriptors);
    if (status != napi_ok) {
        RK_LOGE("napi_define_properties fail! status: %{public}d.", static_cast<int>(status));
    }
    return exports;
}

// Has static storage because the runtime reaches Init through this record after the registering
// call.
napi_module g_module = {
    .nm_version = 1,
    .nm_flags = 0,
    .nm_filename = nullptr,
    .nm_register_func = Init,
    .nm_modname = "reliefkit",
    .nm_priv = nullptr,
    .reserved = {nullptr},
};

}  // namespace

// The constructor attribute runs this while the library is being loaded, so nothing has to call it
// by name.
extern "C" __attribute__((constructor)) void RegisterEntryModule() { napi_module_register(&g_module); }
