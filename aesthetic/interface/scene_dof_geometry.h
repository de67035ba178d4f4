// Rectangles of the scene depth-of-field decision: integer regions into rectangles, screen rectangles
// into the picture, clamping, dilation, intersection, union areas and the share of the clock area that
// key areas cover. Stateless; inputs are borrowed.
#ifndef AESTHETIC_INTERFACE_SCENE_DOF_GEOMETRY_H
#define AESTHETIC_INTERFACE_SCENE_DOF_GEOMETRY_H

#include <cstdint>
#include <utility>
#include <vector>

// x range first, then y range; pixels x in [left, right), y in [top, bottom).
struct ClockRect {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};

inline bool operator==(const ClockRect &a, const ClockRect &b) {
    return a.left == b.left && a.right == b.right && a.top == b.top && a.bottom == b.bottom;
}

// A screen point (x, y) maps to (floor(x / scale + offsetX), floor(y / scale + offsetY)).
struct ImageTransformInfo {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int32_t imageWidth = 0;
    int32_t imageHeight = 0;
};

// A depth map (width values a row) and the rectangles to sample in it.
struct ImageContext {
    const float *depth = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    const std::vector<ClockRect> &rects;
};

using IntRegions = std::vector<std::vector<int32_t>>;
using YInterval = std::pair<int32_t, int32_t>;

// Alpha above this marks the subject in a mask.
constexpr uint8_t kSubjectAlphaThreshold = 150;

void NormalizeRect(ClockRect &rect);
bool IsValidRect(const ClockRect &rect);
// max(lo, min(hi - 1, v)).
int ClampInt(int v, int lo, int hi);
ClockRect ClampRectToImage(ClockRect rect, int width, int height);
ClockRect GetClampedRect(const ClockRect &rect, int width, int height);
bool IntersectRect(const ClockRect &a, const ClockRect &b, ClockRect &out);
bool IsValidDepth(float value);

// Regions [x1, y1, x2, y2] (further numbers ignored); short or empty regions are dropped.
std::vector<ClockRect> ConvertIntRegionsToClockRects(const IntRegions &regions);
// Screen rectangles into picture rectangles, one per valid input, each at least one pixel inside the picture.
std::vector<ClockRect> TransformClockRectsToImageLogic(const std::vector<ClockRect> &rects,
                                                       const ImageTransformInfo &info);
std::vector<ClockRect> DilateClockRects(const std::vector<ClockRect> &rects, int dilation, int width, int height);
// Length of the union of [start, end) intervals sorted by start, then end.
int64_t CalculateYUnionLength(const std::vector<YInterval> &intervals);
uint64_t CalcRectUnionArea(const std::vector<ClockRect> &rects);
float CalcClockOcclusionRatioByRegions(int width, int height, const std::vector<ClockRect> &clockRects,
                                       const std::vector<ClockRect> &keyRects);
// True when some pixel of the rectangle has mask alpha above 150; mask rows hold maskStride 4-byte pixels.
bool HasClockRectIntersection(int height, int maskStride, const uint8_t *mask, const ClockRect &rect);

#endif
