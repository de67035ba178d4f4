// Depth statistics of the scene depth-of-field decision: samples inside rectangles, a histogram with
// Otsu's threshold and a standard deviation, the layer of a depth, a stable depth range and occlusion
// counts. Depth maps hold width x height floats, row-major; smaller is nearer. Stateless.
#ifndef AESTHETIC_INTERFACE_SCENE_DOF_DEPTH_STATS_H
#define AESTHETIC_INTERFACE_SCENE_DOF_DEPTH_STATS_H

#include <cstdint>
#include <vector>

#include "aesthetic/interface/scene_dof_geometry.h"

// Each layer's first two numbers are its near bound lo and far bound hi; layers run near to far.
using DepthLayers = std::vector<std::vector<float>>;

constexpr int kDepthHistogramBins = 256;

// Appends the positive depths of the rectangle, both bounds included.
void CollectRectPixels(const float *depth, int width, const ClockRect &rect, std::vector<float> &values);
// Samples of all rectangles (clamped to the picture) and their range; true when the range is wider than 0.01.
bool ExtractRoiData(const ImageContext &context, std::vector<float> &values, float &min, float &max);
void ComputeHistogram(const std::vector<float> &values, float min, float max, std::vector<int> &histogram);
int SolveOtsuBestBin(const std::vector<int> &histogram, int total);
float CalculateStandardDeviation(const std::vector<int> &histogram, int total, float min, float max);
int FindLayerByDepth(const DepthLayers &layers, float depth);
// Pixels of the rectangle whose depth is below the threshold.
int GetOverlapCount(const ClockRect &rect, const float *depth, int width, float threshold);
// The values' range without their outer 5 % on each side, widened by a span; reorders the values.
void FindDepthRangeQuantile(std::vector<float> &values, float &min, float &max);

#endif
