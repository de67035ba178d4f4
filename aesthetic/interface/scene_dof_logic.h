// The focus depth of a layered 3D scene picture with respect to the lock-screen clock: a layer and depth
// at which the clock areas are not hidden by nearer scene content beyond their thresholds, the subject's
// (or the screen region's) centre depth and the clock areas' occlusion rate. Runs on a worker thread;
// no Node-API. Depth: smaller is nearer, layer 0 is the very front.
#ifndef AESTHETIC_INTERFACE_SCENE_DOF_LOGIC_H
#define AESTHETIC_INTERFACE_SCENE_DOF_LOGIC_H

#include <cstdint>
#include <vector>

#include "aesthetic/interface/records/effect_requests.h"
#include "aesthetic/interface/scene_dof_depth_stats.h"
#include "aesthetic/interface/scene_dof_geometry.h"

// The decision's input, borrowed from the request. The depth map holds imageWidth x imageHeight floats
// and every layer at least two numbers (the module boundary rejects anything else).
struct SceneDofLogicParas {
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    int32_t maskWidth = 0;
    int32_t maskHeight = 0;
    int32_t maskStride = 0;
    int32_t imageStride = 0;
    NativePixelMap *pixelMap = nullptr;
    NativePixelMap *maskPixelMap = nullptr;  // null when hasMask is false
    bool hasMask = false;
    const float *depth = nullptr;
    const DepthLayers &depthLayers;
    const IntRegions &clockAreas;
    const IntRegions &keyAreas;
    int32_t salientType = 0;
    const std::vector<float> &imageTrans;  // offsetX, offsetY, scale
    float clockThreshold = 0.0f;
    float dateThreshold = 0.0f;
    float artSignThreshold = 0.0f;
    float centerPercentage = 0.0f;
};

struct SalientSummary {
    bool hasOcl = false;  // the subject reaches into a clock area
    float salientDepthMin = 0.0f;
    float salientDepthMax = 0.0f;
    int32_t firstSalientLayer = 0;
    int32_t lastSalientLayer = 0;
};

struct DepthSearchParams {
    const float *depth = nullptr;
    const DepthLayers &depthLayers;
    const std::vector<ClockRect> &clockRects;  // picture coordinates
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    int32_t dateStartPos = 4;
    int32_t artSignStartPos = 7;
    float clockThreshold = 0.0f;
    float dateThreshold = 0.0f;
    float artSignThreshold = 0.0f;
    SceneDofResult &result;
    const SalientSummary &salient;
};

struct CheckHighVerticalDepthParas {
    float &targetDepth;
    float salientDepthMin = 0.0f;
    float salientDepthMax = 0.0f;
    const DepthLayers &depthLayers;
    int32_t salientType = 0;
    int32_t &firstSalientLayer;
    int32_t &lastSalientLayer;
};

struct ClockOcclusionDepthInput {
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
    const std::vector<ClockRect> &clockRects;
    const std::vector<ClockRect> &keyRects;
    float defaultDepth = 0.0f;
    float occludedDepth = 0.0f;
    float threshold = 0.0f;
    int32_t dilation = 0;
};

SceneDofResult calSceneDofLogic(const SceneDofLogicParas &paras);
SalientSummary ProcessSalientAndOcclusion(const SceneDofLogicParas &paras, SceneDofResult &result,
                                          const uint8_t *maskPixels, const std::vector<ClockRect> &clockRects,
                                          const std::vector<ClockRect> &keyRects);
// Depths under the subject (mask alpha above 150); nothing without mask pixels.
void SetSalientDepthValues(const SceneDofLogicParas &paras, const uint8_t *maskPixels, std::vector<float> &values);
// The depth that splits the clock areas' depths, or -1 for the very front.
float FindOtsuThresholdWithROIs(const SceneDofLogicParas &paras, const std::vector<ClockRect> &clockRects);
bool CheckHighVerticalDepth(const CheckHighVerticalDepthParas &paras);
float UpdateDepthByClockOcclusionLogic(const ClockOcclusionDepthInput &input);
void DepthSearch(const DepthSearchParams &params);
void CheckHasOverlap(const float *depth, int width, const std::vector<ClockRect> &clockRects, SceneDofResult &result);
bool HasClockSubjectIntersectionLogic(int width, int height, int maskStride, const uint8_t *maskPixels,
                                      const std::vector<ClockRect> &clockRects);
float GetBehindSubjectDepth(const DepthLayers &layers, int index, float defaultDepth);

// The screen in picture coordinates, {0, 1200, 0, 2000} when the transform yields none.
ClockRect GetScreenRect(const SceneDofLogicParas &paras);
// The depth at `percentage` among the screen region's depths (clamped into the samples; 0 without any).
float GetScreenRangeCenterDepth(const SceneDofLogicParas &paras, float percentage);

#endif
