// Requests and answers of the four reliefkit functions, parsed from and packed into JavaScript values.
#ifndef RELIEF_MESH_RELIEF_RECORDS_H
#define RELIEF_MESH_RELIEF_RECORDS_H

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// One rectangle of a depth request. The directory ends with "/" once the parser resolved it.
struct DepthImageTo3dConfigInfo {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    float zNear = 0.0f;
    float zFar = 0.0f;
    float zPos = 0.0f;
    float verticalFov = 0.0f;  // radians
    std::string meshSaveDir;
    std::string meshFileName;
    int32_t meshTriangleNum = 0;
};

using DepthImageTo3dConfig = std::vector<DepthImageTo3dConfigInfo>;

constexpr int kBoxObjCount = 6;

// The rectangle as the caller gave it, before any scaling, and the files written for it.
struct DepthImageTo3dResultInfo {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::string meshSavePath;
    std::array<std::string, kBoxObjCount> boxObjPaths;
    std::string bgModelPath;
};

struct DepthImageTo3dResult {
    bool result = false;
    std::vector<DepthImageTo3dResultInfo> resultInfos;
};

struct ObjectImageTo3dConfig {
    int32_t materialType = 0;  // 0 to 4
    std::string modelSaveDir;
    std::string modelFileName;
    std::array<float, 4> baseColor{};
    std::unordered_map<std::string, std::string> materialProps;  // "texture", "textureN", "textureR"
};

struct ObjectImageTo3dResult {
    bool result = false;
    std::string modelSavePath;
    float modelXSize = 0.0f;
    float modelYSize = 0.0f;
    float modelZSize = 0.0f;
};

struct ImageToMeshConfig {
    std::string imagePath;
    std::string meshSaveDir;
    std::string meshFileName;
    uint32_t xyStep = 0;
    uint32_t zStep = 0;
    float thickness = 0.0f;
    float expand2d = 0.0f;
    float expand3dFace = 0.0f;
    float expand3dSide = 0.0f;
    uint32_t smoothStep = 0;
    float meshSize = 0.0f;
};

struct ImageToMeshResult {
    bool result = false;
    std::string gltfSavePath;
    std::string objSavePath;
    float modelSizeX = 0.0f;
    float modelSizeY = 0.0f;
    float modelSizeZ = 0.0f;
};

// The five numbers from fontWidth to fontSize are the texture generator's parameters, in that order.
struct FontToImageConfig {
    std::string imageSaveDir;
    std::string imageFileName;
    std::string ttfPath;
    std::string character;
    uint32_t fontWidth = 0;
    uint32_t fontHeight = 0;
    float fontPosX = 0.0f;
    float fontPosY = 0.0f;
    float fontSize = 0.0f;
};

struct FontToImageResult {
    bool result = false;
    std::string imageSavePath;
};

#endif
