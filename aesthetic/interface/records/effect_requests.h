// Request records of the module's functions other than composition: each holds its inputs, its result
// (status -1 until the work succeeds) and its pixel map.
#ifndef AESTHETIC_INTERFACE_RECORDS_EFFECT_REQUESTS_H
#define AESTHETIC_INTERFACE_RECORDS_EFFECT_REQUESTS_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

// Older interface, owned by its JavaScript object (image_pixel_map_mdk.h).
struct NativePixelMap_;
typedef struct NativePixelMap_ NativePixelMap;
// Newer interface, released with OH_PixelmapNative_Release.
struct OH_PixelmapNative;

using PixelMapNativeHandle = std::shared_ptr<OH_PixelmapNative>;

struct DetectEffectResult {
    int32_t status = -1;
    std::vector<Rect> humanRects;
    std::vector<Rect> dogRects;
    std::vector<Rect> catRects;
};

struct DOFImageResult {
    int32_t status = -1;
    std::vector<uint8_t> foreground;  // RGBA, width x height x 4 of the request's image size
};

struct DetectEffectRequest {
    DetectEffectResult result;
    PixelMapNativeHandle pixelMap;
    std::string effectName;
    std::string cachePath;
};

struct SegEffectRequest {
    Point imageSize;
    bool isDof = false;
    SegEffectResult result = SegEffectResult{-1, MakeMask(), Rect{}, Point{}};
    std::vector<uint8_t> foreground;  // RGBA, only with isDof
    PixelMapNativeHandle pixelMap;
    std::string effectName;
    std::string cachePath;
};

struct DofImageRequest {
    Point imageSize;
    Mask smallMask = MakeMask();
    DOFImageResult result;
    PixelMapNativeHandle pixelMap;
    Point originSize;
    Rect cropRect;
};

struct AestheticNetworkRequest {
    std::vector<Point> deviceInfos;         // x: device width, y: device height
    std::vector<Rect> aestheticInputRects;  // stored candidates, read only with isDBData
    PixelMapNativeHandle pixelMap;
    bool isDBData = false;
    Point imageSize;
    std::vector<Rect> rects;  // one crop per device once computed
    int32_t status = -1;
    std::string effectName;
    std::string cachePath;
    bool listRefused = false;  // a list of the request was too long to read: the request fails unrun
};

struct ImageComplexityRequest {
    std::vector<Rect> cropRects;
    NativePixelMap *pixelMap = nullptr;
    std::vector<float> results;  // one score per crop rectangle
};

// cal3DSceneDof: the chosen layer and depth, the centre depth and the clock areas' occlusion rate.
struct SceneDofResult {
    int32_t layer = 0;
    float depth = 0.0f;
    float center = 0.0f;
    float occlusionRate = 0.0f;
    std::vector<uint8_t> fgMask;  // never filled
};

// cal3DSceneDof's ten positional arguments. The pixel maps and the depth array belong to JavaScript
// objects that the task pins until completion.
struct SceneDofAsyncData {
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    int32_t imageStride = 0;  // row size in bytes / 4
    int32_t maskWidth = 0;    // 0 without a mask
    int32_t maskHeight = 0;
    int32_t maskStride = 0;
    NativePixelMap *pixelMap = nullptr;
    NativePixelMap *maskPixelMap = nullptr;  // null without a mask
    bool hasMask = false;
    const float *depthData = nullptr;             // imageWidth x imageHeight values, row by row
    std::vector<std::vector<float>> depthLayers;  // near to far; lo, hi first
    int32_t salientType = 0;
    std::vector<std::vector<int32_t>> clockAreas;  // [x1, y1, x2, y2], screen coordinates
    std::vector<std::vector<int32_t>> keyAreas;    // picture coordinates
    std::vector<float> imageTrans;                 // offsetX, offsetY, scale
    float clockThreshold = 0.0f;
    float dateThreshold = 0.0f;
    float artSignThreshold = 0.0f;
    float centerPercentage = 0.0f;
    SceneDofResult result;
};

struct SaliencyRequest {
    NativePixelMap *pixelMap = nullptr;
    float x = 0.0f;
    float y = 0.0f;
    int32_t status = -1;
};

struct HashRequest {
    int32_t status = 0;  // -1 after a failed read
    NativePixelMap *pixelMap = nullptr;
    uint64_t hash = 0;
};

struct DefaultTimeRequest {
    AestheticTimeInfo timeInfo;
    int32_t hash = 0;
    AestheticTimeResult result;
};

struct DofStatusRequest {
    AestheticTimeInfo timeInfo;
    Rect cropRect;
    Point deviceInfo;    // screen size
    Point pixelMapInfo;  // picture size
    Mask smallMask = MakeMask();
    bool isDof = false;
};

struct AestheticTimeData {
    AestheticTimeInfo timeInfo;
    AestheticTimeResult timeResult;
};

#endif
