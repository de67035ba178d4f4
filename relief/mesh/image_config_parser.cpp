// The configurations of imageTo3dMesh and fontToImage.
#include "relief/mesh/image_to_mesh.h"
#include "relief/mesh/mesh_js_utils.h"
#include "relief/mesh/mesh_utils.h"
#include "relief/mesh/relief_log.h"

namespace ImageToMesh {

namespace {

// Reads a number as a double and narrows it to float, so 0.1 arrives as the nearest float. `value`
// is written after a successful read and keeps its old content otherwise.
bool GetFloatProperty(napi_env env, napi_value object, const char *name, float &value) {
    double number = 0.0;
    if (!MeshUtils::GetDoubleProperty(env, object, name, number)) {
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

}  // namespace

// Fills `config` from the properties of the JS object `value`. On false, the fields before the
// failing step may already be overwritten while later ones keep what they had, so the caller
// should drop the config.
bool ParseImageToMeshConfig(napi_env env, napi_value value, ImageToMeshConfig &config) {
    RK_LOGI("enter ParseImageToMeshConfig.");
    // The && chain stops at the first failure, so later properties are not read after one. Each
    // check must come right after the read of its string: placed before it, it would test the
    // field's earlier content.
    const bool parsed = MeshUtils::GetStringProperty(env, value, "imagePath", config.imagePath) &&
                        MeshUtils::CheckNoNul(config.imagePath, "imagePath") &&
                        MeshUtils::GetStringProperty(env, value, "meshSaveDir", config.meshSaveDir) &&
                        MeshUtils::CheckFilePath(config.meshSaveDir) &&
                        MeshUtils::GetStringProperty(env, value, "meshFileName", config.meshFileName) &&
                        MeshUtils::CheckFileName(config.meshFileName, "meshFileName") &&
                        MeshUtils::GetUint32Property(env, value, "xyStep", config.xyStep) &&
                        MeshUtils::GetUint32Property(env, value, "zStep", config.zStep) &&
                        GetFloatProperty(env, value, "thickness", config.thickness) &&
                        GetFloatProperty(env, value, "expand2d", config.expand2d) &&
                        GetFloatProperty(env, value, "expand3dFace", config.expand3dFace) &&
                        GetFloatProperty(env, value, "expand3dSide", config.expand3dSide) &&
                        MeshUtils::GetUint32Property(env, value, "smoothStep", config.smoothStep) &&
                        GetFloatProperty(env, value, "meshSize", config.meshSize);
    if (!parsed) {
        return false;
    }
    // Reached after the whole chain has passed. Placeholders and arguments pair up by position, so
    // a new field goes into both lists at the same place; c_str() is needed because %s takes a C
    // string. The labels expand2dFactor, expand3dFaceFactor and expand3dSideFactor stand for the
    // properties expand2d, expand3dFace and expand3dSide.
    RK_LOGI(
        "ParseImageToMeshConfig meshSaveDir: %{public}s, meshFileName: %{public}s, xyStep: %{public}d, zStep: "
        "%{public}d, thickness: %{public}f, expand2dFactor: %{public}f, expand3dFaceFactor: %{public}f, "
        "expand3dSideFactor: %{public}f, smoothStep: %{public}d, meshSize: %{public}f",
        config.meshSaveDir.c_str(), config.meshFileName.c_str(), config.xyStep, config.zStep, config.thickness,
        config.expand2d, config.expand3dFace, config.expand3dSide, config.smoothStep, config.meshSize);
    return true;
}

// Works like ParseImageToMeshConfig: reading stops at the first failing property, and a false
// result can leave `config` partly filled.
bool ParseFontToImageConfig(napi_env env, napi_value value, FontToImageConfig &config) {
    RK_LOGI("enter ParseFontToImageConfig.");
    // ttfPath goes through CheckNoNul, as imagePath does above, not through the CheckFilePath used
    // for the save directory.
    const bool parsed = MeshUtils::GetStringProperty(env, value, "imageSaveDir", config.imageSaveDir) &&
                        MeshUtils::CheckFilePath(config.imageSaveDir) &&
                        MeshUtils::GetStringProperty(env, value, "imageFileName", config.imageFileName) &&
                        MeshUtils::CheckFileName(config.imageFileName, "imageFileName") &&
                        MeshUtils::GetStringProperty(env, value, "ttfPath", config.ttfPath) &&
                        MeshUtils::CheckNoNul(config.ttfPath, "ttfPath") &&
                        MeshUtils::GetStringProperty(env, value, "character", config.character) &&
                        MeshUtils::GetUint32Property(env, value, "fontWidth", config.fontWidth) &&
                        MeshUtils::GetUint32Property(env, value, "fontHeight", config.fontHeight) &&
                        GetFloatProperty(env, value, "fontPosX", config.fontPosX) &&
                        GetFloatProperty(env, value, "fontPosY", config.fontPosY) &&
                        GetFloatProperty(env, value, "fontSize", config.fontSize);
    if (!parsed) {
        return false;
    }
    RK_LOGI(
        "ParseFontToImageConfig imageSaveDir: %{public}s, imageFileName: %{public}s, ttfPath: %{public}s, "
        "character: %{public}s, fontWidth: %{public}d, fontHeight: %{public}d, fontPosX: %{public}f, fontPosY: "
        "%{public}f, fontSize: %{public}f",
        config.imageSaveDir.c_str(), config.imageFileName.c_str(), config.ttfPath.c_str(), config.character.c_str(),
        config.fontWidth, config.fontHeight, config.fontPosX, config.fontPosY, config.fontSize);
    return true;
}

}  // namespace ImageToMesh
