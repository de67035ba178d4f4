// imageTo3dMesh and fontToImage: the configuration in, the answer out.
#include "relief/mesh/image_to_mesh.h"

#include "relief/mesh/image_to_mesh_steps.h"
#include "relief/mesh/mesh_js_utils.h"
#include "relief/mesh/relief_log.h"

namespace ImageToMesh {

namespace {

// Reads the one configuration argument; false after its error line.
bool ReadConfigArgument(napi_env env, napi_callback_info info, napi_value &config) {
    // On entry argc is the room in argv, and napi_get_cb_info overwrites it with the count the
    // caller really passed. A call with three arguments leaves argc at 3 and only the first in
    // argv, so surplus arguments are ignored rather than refused.
    size_t argc = 1;
    napi_value argv[1] = {nullptr};
    const napi_status status = napi_get_cb_info(env, info, &argc, argv, nullptr, nullptr);
    if (status != napi_ok) {
        RK_LOGE("napi_get_cb_info fail! status: %{public}d.", static_cast<int>(status));
        return false;
    }
    if (argc < 1) {
        RK_LOGE("napi_get_cb_info input error! argc: %{public}d.", static_cast<int>(argc));
        return false;
    }
    config = argv[0];
    return true;
}

}  // namespace

// Runs parse, decode, mesh and pack in that order, and the first step that fails ends the call
// with a null napi_value. Parsing comes before decoding, so a bad configuration is turned down
// before there is a pixel map to release.
napi_value ImageTo3dMesh(napi_env env, napi_callback_info info) {
    RK_LOGI("enter ImageTo3dMesh.");
    napi_value argument = nullptr;
    if (!ReadConfigArgument(env, info, argument)) {
        return nullptr;
    }
    ImageToMeshConfig config;
    if (!ParseImageToMeshConfig(env, argument, config)) {
        RK_LOGE("ParseImageToMeshConfig fail!");
        return nullptr;
    }
    OH_PixelmapNative *pixelMap = CreateOHPixelmapNative(config.imagePath);
    if (pixelMap == nullptr) {
        RK_LOGE("CreateOHPixelmapNative fail!");
        return nullptr;
    }
    ImageToMeshResult result;
    // The pixel map belongs to ImageToMeshProcessInner from here on, which releases it on failure
    // as well. Releasing it in this function too would free it twice.
    if (!ImageToMeshProcessInner(pixelMap, config, result)) {
        RK_LOGE("ImageToMeshProcessInner fail!");
        return nullptr;
    }
    napi_value answer = nullptr;
    if (!PackImageToMeshResult(env, result, answer)) {
        RK_LOGE("PackImageToMeshResult fail!");
        return nullptr;
    }
    return answer;
}

// Takes the same path as ImageTo3dMesh but without a decoding step, since the picture is drawn and
// not read.
napi_value FontToImage(napi_env env, napi_callback_info info) {
    RK_LOGI("enter fontToImage.");
    napi_value argument = nullptr;
    if (!ReadConfigArgument(env, info, argument)) {
        return nullptr;
    }
    FontToImageConfig config;
    if (!ParseFontToImageConfig(env, argument, config)) {
        RK_LOGE("ParseFontToImageConfig fail!");
        return nullptr;
    }
    // A failed rendering does not end the call: the caller gets an object with result false and an
    // empty imageSavePath. Only a failure to read the configuration or to build the answer gives
    // null.
    const FontToImageResult result = RenderFontToImage(config);
    napi_value answer = nullptr;
    if (!PackFontToImageResult(env, result, answer)) {
        RK_LOGE("PackFontToImageResult fail!");
        return nullptr;
    }
    return answer;
}

// The chain stops at the first failed call, so on false value may be null or an object with only
// some of its properties. ImageTo3dMesh drops it in that case and returns null.
bool PackImageToMeshResult(napi_env env, const ImageToMeshResult &result, napi_value &value) {
    RK_LOGI("enter PackImageToMeshResult.");
    return MeshUtils::CreateObject(env, value) && MeshUtils::SetBoolProperty(env, value, "result", result.result) &&
           MeshUtils::SetStringProperty(env, value, "gltfSavePath", result.gltfSavePath) &&
           MeshUtils::SetStringProperty(env, value, "objSavePath", result.objSavePath) &&
           MeshUtils::SetDoubleProperty(env, value, "modelSizeX", result.modelSizeX) &&
           MeshUtils::SetDoubleProperty(env, value, "modelSizeY", result.modelSizeY) &&
           MeshUtils::SetDoubleProperty(env, value, "modelSizeZ", result.modelSizeZ);
}

// Follows the same rule as PackImageToMeshResult: value is usable only when true is returned.
bool PackFontToImageResult(napi_env env, const FontToImageResult &result, napi_value &value) {
    RK_LOGI("enter PackFontToImageResult.");
    return MeshUtils::CreateObject(env, value) && MeshUtils::SetBoolProperty(env, value, "result", result.result) &&
           MeshUtils::SetStringProperty(env, value, "imageSavePath", result.imageSavePath);
}

}  // namespace ImageToMesh
