// depthImageTo3dMesh: parse the pixel map and configuration, run the request, pack the answer.
#include "relief/mesh/depth_image_to_mesh.h"

#include <multimedia/image_framework/image/pixelmap_native.h>

#include "relief/mesh/depth_mesh_request.h"
#include "relief/mesh/mesh_js_utils.h"
#include "relief/mesh/pixel_map_arguments.h"
#include "relief/mesh/relief_log.h"

namespace DepthImageToMesh {

// Runs parse, process and pack in that order, each step only after the one before succeeded. Every
// failure returns nullptr, which JavaScript receives as undefined.
napi_value DepthImageTo3dMesh(napi_env env, napi_callback_info info) {
    RK_LOGI("enter DepthImageTo3dMesh.");
    MeshUtils::OwnedPixelMap depthPixelMap;
    napi_value configArgument = nullptr;
    if (!MeshUtils::GetPixelMapArguments(env, info, "depth", depthPixelMap, configArgument)) {
        return nullptr;
    }

    DepthImageTo3dConfig config;
    if (!ParseDepthImageTo3dConfig(env, configArgument, config)) {
        RK_LOGE("ParseDepthImageTo3dConfig fail!");
        return nullptr;
    }
    DepthImageTo3dResult result;
    const bool processed = ProcessInner(depthPixelMap.get(), config, result);
    // Released before the outcome is tested, so the image is let go on success and failure alike
    // and is not held while the answer is packed.
    depthPixelMap.reset();
    if (!processed) {
        RK_LOGE("ProcessInner fail!");
        return nullptr;
    }
    napi_value answer = nullptr;
    if (!PackDepthImageTo3dResult(env, result, answer)) {
        RK_LOGE("PackDepthImageTo3dResult fail!");
        return nullptr;
    }
    return answer;
}

// Builds an object with "result" and the array "resultInfos". The return value tells only whether
// packing worked: a false result.result is still packed and reaches the script as an ordinary
// answer. On failure `value` may hold a half-built object, which DepthImageTo3dMesh does not
// return.
bool PackDepthImageTo3dResult(napi_env env, const DepthImageTo3dResult &result, napi_value &value) {
    napi_value infos = nullptr;
    if (!MeshUtils::CreateObject(env, value) || !MeshUtils::SetBoolProperty(env, value, "result", result.result) ||
        !MeshUtils::CreateArray(env, infos)) {
        return false;
    }
    // The array keeps the order of resultInfos, so a script can match answers to entries by index.
    for (size_t i = 0; i < result.resultInfos.size(); ++i) {
        const DepthImageTo3dResultInfo &entry = result.resultInfos[i];
        napi_value object = nullptr;
        napi_value rect = nullptr;
        napi_value boxes = nullptr;
        if (!MeshUtils::CreateObject(env, object)) {
            return false;
        }
        // The nested rectangle and path list are completed first and attached to the entry below,
        // so a failure in either leaves no incomplete entry in the array.
        if (!PackDepthImageRect(env, entry, rect)) {
            RK_LOGE("PackDepthImageRect fail!");
            return false;
        }
        if (!PackBoxObjPaths(env, entry, boxes)) {
            RK_LOGE("PackBoxObjPaths fail!");
            return false;
        }
        if (!MeshUtils::SetNamedValue(env, object, "depthImageRect", rect) ||
            !MeshUtils::SetStringProperty(env, object, "meshSavePath", entry.meshSavePath) ||
            !MeshUtils::SetNamedValue(env, object, "boxObjPaths", boxes) ||
            !MeshUtils::SetStringProperty(env, object, "bgModelPath", entry.bgModelPath) ||
            !MeshUtils::SetElement(env, infos, static_cast<uint32_t>(i), object)) {
            return false;
        }
    }
    // Attached last, once every entry is in place; a failure in the loop leaves the answer without
    // this property.
    return MeshUtils::SetNamedValue(env, value, "resultInfos", infos);
}

// The object must be created first in the chain, since each setter after it works on that handle.
bool PackDepthImageRect(napi_env env, const DepthImageTo3dResultInfo &info, napi_value &value) {
    return MeshUtils::CreateObject(env, value) && MeshUtils::SetInt32Property(env, value, "x", info.x) &&
           MeshUtils::SetInt32Property(env, value, "y", info.y) &&
           MeshUtils::SetInt32Property(env, value, "width", info.width) &&
           MeshUtils::SetInt32Property(env, value, "height", info.height);
}

// With no paths the script still gets an empty array, so it can loop over boxObjPaths without
// testing for its presence.
bool PackBoxObjPaths(napi_env env, const DepthImageTo3dResultInfo &info, napi_value &value) {
    if (!MeshUtils::CreateArray(env, value)) {
        return false;
    }
    for (size_t i = 0; i < info.boxObjPaths.size(); ++i) {
        napi_value path = nullptr;
        if (!MeshUtils::CreateString(env, info.boxObjPaths[i], path) ||
            !MeshUtils::SetElement(env, value, static_cast<uint32_t>(i), path)) {
            return false;
        }
    }
    return true;
}

}  // namespace DepthImageToMesh
