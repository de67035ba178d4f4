// Crop geometry every crop rule shares: the cover scale, crops of the screen's aspect ratio centred on
// the photo or on a subject, and how far a subject may be zoomed. All arithmetic is single precision.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_UTILS_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_UTILS_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

struct AestheticCompositionData;

// Free space beside each important area, keyed by the area's Rect::toString(). Horizontal: x is the gap to
// the left (to the previous area, or to 0), y the gap to the right (to the next area, or to the image width).
// Vertical: x is the gap above, y the gap below.
using ImportAreaGapMap = std::unordered_map<std::string, Point>;
// (left, right) or (top, bottom): how far the first and last cut areas reach past the crop's edges.
using ImportAreaCut = std::pair<int32_t, int32_t>;
// The first and the last area the crop cuts.
using ImportAreaEnds = std::pair<Rect, Rect>;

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

    // Crop placement in screen pixels: crop keeps its size and is placed so that the anchors land at the
    // ratios of its width and height, inside `image` (the scaled image); then it is divided by para.scale.
    static void clipPixelMapWithAnchor(const ClipPara &para, const Rect &subject, const Point &image, Rect &crop);
    // The vertical half of the placement above, in screen pixels (no division by the scale).
    static void clipPixelMapOnYAxis(const ClipPara &para, const Rect &subject, const Point &image, Rect &crop);
    // Like clipPixelMapWithAnchor, but flush with the subject's right edge (isLeftClipBalance, location
    // LEFT) or left edge (location RIGHT); writes the request's location.
    static void clipPixelMapWithXBalance(AestheticCompositionData *data, const ClipPara &para, const Rect &subject,
                                         const Point &image, Rect &crop);

    // Boxes in input order without those whose overlap (inclusive corners) with a kept box is above 0.5.
    static std::vector<Rect> filterHeadBoxes(const std::vector<Rect> &boxes);
    // Moves the crop by whole pixels so that it does not cut through the faces, keeping it in the image.
    static void fixHumanFaceCrop(const std::vector<Face> &faces, Rect &crop, const Point &image);
    // The face correction above on animal head rectangles.
    static void fixAnimalHeadCrop(const std::vector<Rect> &heads, Rect &crop, const Point &image);
    // Moves the crop down so that the lower part of the first rectangle is inside.
    static void combineFaceFix(const std::vector<Rect> &rects, Rect &crop);

    // Areas sorted by x and not overlapping: shifts the crop horizontally when it cuts two or more of them.
    static void avoidCropImportArea(const std::vector<Rect> &areas, Rect &crop, const Point &image);
    // Areas sorted by y: the vertical counterpart.
    static void avoidCropImportVerticalArea(const std::vector<Rect> &areas, Rect &crop, const Point &image);
    // The first cut area starts inside the crop, the last reaches past its right edge.
    static void avoidCropImportAreaWithLeftSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                ImportAreaCut cut, const ImportAreaEnds &ends);
    // The first reaches past the left edge, the last ends inside: the left-side rule mirrored.
    static void avoidCropImportAreaWithRightSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                 ImportAreaCut cut, const ImportAreaEnds &ends);
    // Both ends reach past the crop: the smaller overhang is brought inside.
    static void avoidCropImportAreaWithBothSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                ImportAreaCut cut, const ImportAreaEnds &ends);
    // Vertical counterparts on the gaps above (x) and below (y): top side as the left side, bottom side as
    // the right side, bottom and top as both sides.
    static void avoidCropImportAreaWithTopSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                               ImportAreaCut cut, const ImportAreaEnds &ends);
    static void avoidCropImportAreaWithBottomSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                  ImportAreaCut cut, const ImportAreaEnds &ends);
    static void avoidCropImportAreaWithBottomAndTopSide(const ImportAreaGapMap &gaps, Rect &crop, const Point &image,
                                                        ImportAreaCut cut, const ImportAreaEnds &ends);
};

#endif
