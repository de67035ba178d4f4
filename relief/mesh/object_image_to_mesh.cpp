// imageTo3dThickenedModel: the pixel map and the model configuration in, the model's answer out.
#include "relief/mesh/object_image_to_mesh.h"

#include <multimedia/image_framework/image/pixelmap_native.h>

#include <cmath>

#include "common/napi/call_guard.h"
#include "relief/mesh/mesh_js_utils.h"
#include "relief/mesh/mesh_utils.h"
#include "relief/mesh/object_mesh_request.h"
#include "relief/mesh/pixel_map_arguments.h"
#include "relief/mesh/relief_log.h"

namespace ObjectImageToMesh {

namespace {

// Valid material types are 0 to 4.
constexpr uint32_t kMaterialTypeCount = 5;

}  // namespace

// Reads the arguments, parses the configuration, builds and saves the model, then packs the
// answer, stopping at the first step that fails. A failure returns nullptr, which JavaScript
// receives as undefined unless an exception is pending.
napi_value objectImageTo3dMesh(napi_env env, napi_callback_info info) {
    MeshUtils::OwnedPixelMap objectPixelMap;
    napi_value configArgument = nullptr;
    if (!MeshUtils::GetPixelMapArguments(env, info, "object", objectPixelMap, configArgument)) {
        return nullptr;
    }

    ObjectImageTo3dConfig config;
    if (!ParseObjectImageTo3dConfig(env, configArgument, config)) {
        RK_LOGE("ParseObjectImageTo3dConfig fail!");
        return nullptr;
    }
    ObjectImageTo3dResult result;
    const bool processed = ProcessInner(objectPixelMap.get(), config, result);
    // The pixels are not needed for the answer, which consists of a flag, a path and sizes, so the
    // map is given up on success and failure alike before the result is looked at.
    objectPixelMap.reset();
    if (!processed) {
        RK_LOGE("ProcessInner fail!");
        return nullptr;
    }
    napi_value answer = nullptr;
    if (!PackObjectImageTo3dResult(env, result, answer)) {
        RK_LOGE("PackObjectImageTo3dResult fail!");
        return nullptr;
    }
    return answer;
}

// The chain stops at the first property that cannot be set. `value` may then be an incomplete
// object, so the caller must not hand it on after false.
bool PackObjectImageTo3dResult(napi_env env, const ObjectImageTo3dResult &result, napi_value &value) {
    return MeshUtils::CreateObject(env, value) && MeshUtils::SetBoolProperty(env, value, "result", result.result) &&
           MeshUtils::SetStringProperty(env, value, "modelSavePath", result.modelSavePath) &&
           MeshUtils::SetDoubleProperty(env, value, "modelXSize", result.modelXSize) &&
           MeshUtils::SetDoubleProperty(env, value, "modelYSize", result.modelYSize) &&
           MeshUtils::SetDoubleProperty(env, value, "modelZSize", result.modelZSize);
}

// Material type, directory and file name are required and decide the return value; colour and
// material properties are optional. On false, `config` may be partly filled and must not be used.
bool ParseObjectImageTo3dConfig(napi_env env, napi_value value, ObjectImageTo3dConfig &config) {
    if (!MeshUtils::GetInt32Property(env, value, "materialType", config.materialType)) {
        return false;
    }
    // Compared unsigned, so negative types are out of range too.
    if (static_cast<uint32_t>(config.materialType) >= kMaterialTypeCount) {
        RK_LOGE("MaterialType invalid! type: %{public}d.", config.materialType);
        return false;
    }
    RK_LOGI("ParseObjectImageTo3dConfig materialType: %{public}d.", config.materialType);
    // Short-circuiting matters here: each string is checked only after it was read, and both must
    // pass before they can become part of an output path.
    if (!MeshUtils::GetStringProperty(env, value, "modelSaveDir", config.modelSaveDir) ||
        !MeshUtils::CheckFilePath(config.modelSaveDir) ||
        !MeshUtils::GetStringProperty(env, value, "modelFileName", config.modelFileName) ||
        !MeshUtils::CheckFileName(config.modelFileName, "modelFileName")) {
        return false;
    }
    ParseBaseColor(env, value, config);
    ParseMaterialProps(env, value, config);
    // Listing the names of a missing `materialProps` (or reading a throwing getter) leaves a JavaScript
    // exception pending; these two reads never fail the parse, so it must not fail the answer either.
    napi_common::ClearPendingException(env);
    return true;
}

// Two kinds of bad component differ in effect. [0.5, NaN, 0.2, 1] gives 0.5, 0, 0.2, 1, since a
// number that is not finite is skipped. [0.5, "x", 0.2, 1] gives 0.5, 0, 0, 0, since an element
// that is not a number ends the reading.
void ParseBaseColor(napi_env env, napi_value value, ObjectImageTo3dConfig &config) {
    // Cleared before the first early return, so every way out leaves defined components.
    config.baseColor.fill(0.0f);
    napi_value colors = nullptr;
    if (!MeshUtils::GetNamedProperty(env, value, "baseColor", colors)) {
        return;
    }
    uint32_t colorNum = 0;
    const napi_status status = napi_get_array_length(env, colors, &colorNum);
    // Anything but an array ends up here and keeps the zeros; it is logged as information because
    // the colour is optional.
    if (status != napi_ok) {
        RK_LOGI("ParseBaseColor napi_get_array_length fail! status: %{public}d.", static_cast<int>(status));
        return;
    }
    // Both limits are needed: a short array leaves the remaining components at 0, and a long one
    // must not write past baseColor.
    for (uint32_t i = 0; i < colorNum && i < config.baseColor.size(); ++i) {
        napi_value element = nullptr;
        double component = 0.0;
        const napi_status elementStatus = napi_get_element(env, colors, i, &element);
        if (elementStatus != napi_ok) {
            RK_LOGE("napi_get_element fail! status: %{public}d.", static_cast<int>(elementStatus));
            return;
        }
        const napi_status valueStatus = napi_get_value_double(env, element, &component);
        if (valueStatus != napi_ok) {
            RK_LOGE("napi_get_value_double fail! status: %{public}d.", static_cast<int>(valueStatus));
            return;
        }
        // The colour is written into the glTF as it stands, and NaN or a value beyond float has no JSON
        // text: such a component stays 0, as a missing one does, and the parse goes on.
        const float narrowed = static_cast<float>(component);
        // Tested after the narrowing, because 1e39 is finite as a double but infinite as a float.
        if (!std::isfinite(narrowed)) {
            RK_LOGE("ParseBaseColor baseColor[%{public}u] is not a finite float: %{public}f, 0 is used.", i, component);
            continue;
        }
        config.baseColor[i] = narrowed;
    }
    RK_LOGI("ParseObjectImageTo3dConfig ColorNum: %{public}d, Color: [%{public}f, %{public}f, %{public}f, %{public}f].",
            colorNum, config.baseColor[0], config.baseColor[1], config.baseColor[2], config.baseColor[3]);
}

// Copies each listed property into config.materialProps as text. The first failing call ends the
// loop and keeps the entries already stored, so the map may hold only part of the properties; the
// caller is not told.
void ParseMaterialProps(napi_env env, napi_value value, ObjectImageTo3dConfig &config) {
    napi_value props = nullptr;
    if (!MeshUtils::GetNamedProperty(env, value, "materialProps", props)) {
        return;
    }
    napi_value names = nullptr;
    // The names arrive as a JavaScript array, which is why they are fetched by length and index
    // below. Without a usable object the call fails and the map is left as it was.
    const napi_status status = napi_get_property_names(env, props, &names);
    if (status != napi_ok) {
        RK_LOGI("ParseMaterialProps napi_get_property_names fail! status: %{public}d.", static_cast<int>(status));
        return;
    }
    uint32_t nameNum = 0;
    const napi_status lengthStatus = napi_get_array_length(env, names, &nameNum);
    if (lengthStatus != napi_ok) {
        RK_LOGE("napi_get_array_length fail! status: %{public}d.", static_cast<int>(lengthStatus));
        return;
    }
    for (uint32_t i = 0; i < nameNum; ++i) {
        napi_value name = nullptr;
        const napi_status nameStatus = napi_get_element(env, names, i, &name);
        if (nameStatus != napi_ok) {
            RK_LOGE("napi_get_element fail! status: %{public}d.", static_cast<int>(nameStatus));
            return;
        }
        napi_value property = nullptr;
        const napi_status propertyStatus = napi_get_property(env, props, name, &property);
        if (propertyStatus != napi_ok) {
            RK_LOGE("napi_get_property fail! status: %{public}d.", static_cast<int>(propertyStatus));
            return;
        }
        const std::string key = MeshUtils::GetStringFromJs(env, name);
        std::string text = MeshUtils::GetStringFromJs(env, property);
        RK_LOGI("ParseObjectImageTo3dConfig keyStr: %{public}s, valueStr: %{public}s.", key.c_str(), text.c_str());
        // `text` is moved from, so it may be read only above this line. A key that is already
        // present has its value replaced.
        config.materialProps[key] = std::move(text);
    }
}

}  // namespace ObjectImageToMesh
