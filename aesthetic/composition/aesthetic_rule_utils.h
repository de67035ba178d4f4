// Crop geometry every crop rule shares: the cover scale, crops of the screen's aspect ratio centred on
// the photo or on a subject, and how far a subject may be zoomed. All arithmetic is single precision.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_UTILS_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_UTILS_H

#include <cstdint>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/geometry.h"

struct AestheticCompositionData;

class AestheticRuleUtils {
public:
    // Factor by which the image must be scaled to cover the screen; 1 when not positive or NaN.
    static float getScreenScale(const Point &screen, const Point &image);
    // Centred crop of the screen's aspect ratio; the zero rectangle when a size is below 1.
    static Rect getCompositionResultWithDefaultCentre(const AestheticExtraData &extra);
    // As above, but centred horizontally on `subject` when the photo is wider than the screen.
    static Rect getCropRectWithRectCentre(const AestheticExtraData &extra, const Rect &subject);
    static Rect getCropRectWithRectCentreWithScale(const AestheticExtraData &extra, const Rect &subject,
                                                   float widthScale, float topClockRatio, float topNoClockRatio);
    // Zoom for a head group; below 4 unless the cover scale itself is 4 or more.
    static float calFinalScale(const AestheticExtraData &extra, const Rect &subject);
    static Rect getCropRectWithRectCentreWithScaleForDof(const AestheticExtraData &extra, const Rect &subject);
    // External-screen state: state 7 and an aspect below 0.7.
    static bool isWendExternal(const int32_t &state, const float &value);
    // Laptop-fold state: state 8 and an aspect below 0.5.
    static bool isLapFState(const int32_t &state, const float &value);
    // Height-to-width ratios differ by at most 0.02.
    static bool isSimilarAspectRatio(const Point &screen, const Point &image);
    // lower if value < lower, else upper if value > upper, else value: lower wins when lower > upper.
    static float clamp(float value, float upper, float lower);
    static float calEuclideanDis(const Point &a, const Point &b);
    // Zoom for one animal from its body and head rectangles.
    static float calScaleByAspectRatio(const AestheticCompositionData *data, const Rect &body, const Rect &head,
                                       float scale, const Point &screen, const Point &image);
};

#endif
