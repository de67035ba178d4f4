// What every variable clock computation shares: the request clean-up, the digit boxes in mask and image
// space, the mask and head measures, and the three acceptance checks of one placement.
#ifndef AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_TIME_UTILS_H
#define AESTHETIC_CLOCK_VARIABLE_AESTHETIC_VARIABLE_TIME_UTILS_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_variable/aesthetic_var_time_types.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticVariableTimeUtils {
public:
    // Drops unknown styles, sets each clock's style, height step (hour height / 10) and space step (4),
    // sorts by style (stable) and marks the request as a variable clock request.
    static void checkUpdateVariableTimeInfo(AestheticCompositionData *data);

    // Share of non-zero cells in `rect` of a row-major mask of size.x columns and size.y rows. Cells are
    // addressed by row * size.x + column without clipping; an index outside the mask gives 1.0.
    static float checkOverlap(const uint8_t *mask, Rect rect, Point size);
    // The same on the 512 x 512 mask, quotient in single precision.
    static float checkOverlapOnMask(const uint8_t *mask, const Rect &rect);

    // A digit's box at `origin` with the scales (position by fused multiply-add), truncated.
    static Rect toMaskRect(const ClockLayout &layout, Rect origin, float sx, float sy);
    // A digit's device box mapped into the image rectangle `area` and clipped to it; zero when empty.
    static Rect toOriginalRect(const ClockLayout &layout, const Rect &area, const Point &device);
    static Rect clockLayoutToRect(const ClockLayout &layout);
    // Largest share of a listed rectangle that `box` covers; 0 for an empty list.
    static float computeMaxIouForRect(Rect box, const std::vector<Rect> &list);

    // Largest measure of the digits the layer selects: 0 for no layer, 1.0 for an unknown one.
    static float getOverLapMax(const VarClockIouOverLapInfo &info, int32_t zIndex);
    static float getIouMax(const VarClockIouOverLapInfo &info, int32_t zIndex);
    static float getBodyIouMax(const VarClockIouOverLapInfo &info, int32_t zIndex);

    static bool isValidClockProxies(const VariableClock &clock);
    static bool isOverlapInputValid(const uint8_t *mask, const Point &device, const Rect &area, const Point &image,
                                    const VariableClock &clock);
    static bool isClockIouInputValid(Point device, Rect area, const AestheticCompositionData *data,
                                     const VariableClock &clock);

    // Every measured digit overlaps the subject by at most 0.4 (0.95 with isMaxThrScene).
    static bool isClockOverLapOk(VariableClock clock, const uint8_t *mask, Point device, Rect crop, Point image,
                                 int32_t zIndex, VarClockIouOverLapInfo &info, bool isMaxThrScene);
    // No head, or every measured digit covers at most 0.05 of any head.
    static bool isClockIouOk(VariableClock clock, Point device, Rect crop, int32_t zIndex,
                             const AestheticCompositionData *data, VarClockIouOverLapInfo &info);
    // Every digit overlaps the subject by at most 0.5.
    static bool isClockDofOk(VariableClock clock, const uint8_t *mask, Point device, Rect crop, Point image,
                             VarClockIouOverLapInfo &info);
};

#endif
