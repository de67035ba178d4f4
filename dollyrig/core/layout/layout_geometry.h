// Integer geometry of layout and surface rectangles: margins, alignment to multiples of 4, squaring,
// render side lengths and the photo scale that fits a layout to its window. Free functions, no state.
#ifndef DOLLYRIG_CORE_LAYOUT_LAYOUT_GEOMETRY_H
#define DOLLYRIG_CORE_LAYOUT_LAYOUT_GEOMETRY_H

#include <cstdint>

#include "dollyrig/module/dollyrig_records.h"

namespace DOLLYRIG_UTILS {

// Round to nearest, halves away from zero, of a single-precision value.
int32_t RoundHalfAway(float value);

// Grows the layout rectangle by min(A, B) on each end (A from the 110-per-804 margin, B from `ratio`),
// makes the grown sides even, stores them as expandWidth/expandHeight and moves the origin back (not
// below 0). A zero rectangle stays as it is, with expand sizes 0.
void UpdateRectInfo(DollyrigRectInfo &info, float ratio);
void ModifyRectCoords(DollyrigRectInfo &info, int dx, int dy);

// The photo scale that fits the layout to its window (width only, or the window's longer side for both
// directions); true when the photo is larger than needed. A zero rectangle width, window or image size
// answers false with an error line naming it.
bool GetRectangularResize(DollyrigRectInfo &info, int imageWidth, int imageHeight, double &ratio);
bool GetSquaresResize(DollyrigRectInfo &info, int imageWidth, int imageHeight, double &ratio);

// Shrinks `side` toward zero to a multiple of 4 and moves a non-negative origin by half the cut.
void UpdateSupportedSide(int &side, int &origin);
void UpdateStraightRectCoords(AestheticRect &rect, AestheticRect &out);
// Makes `rect` the square of its longer (aligned) side, kept inside maxWidth x maxHeight; `pad` gets the
// shift of the shorter side in x and y (its width and height are left alone).
void UpdateSquareRectCoords(AestheticRect &rect, AestheticRect &pad, int maxWidth, int maxHeight);

// round((side + 2 margin) x scale), raised to a multiple of 4.
int32_t GetExtensionLength(int side, int margin, float scale);

// Fixes the render scale on first use: 0.85 for phones and large foldables, 1.0 otherwise.
void DollyrigGetRenderScaleRatio(float &ratio, DollyrigDeviceType type);
// 0 home image (states 0 and 3), 1 lock image (states 1 and 2), -1 none.
int32_t DollyrigGetRenderImgId(DollyrigScreenStatus state);

}  // namespace DOLLYRIG_UTILS

#endif
