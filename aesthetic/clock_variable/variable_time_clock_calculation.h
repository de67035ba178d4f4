// The placement of a request's variable clocks: which clock to show and in which geometry, reached by
// height and spacing steps bounded by the clock's rules and the clock area.
#ifndef AESTHETIC_CLOCK_VARIABLE_VARIABLE_TIME_CLOCK_CALCULATION_H
#define AESTHETIC_CLOCK_VARIABLE_VARIABLE_TIME_CLOCK_CALCULATION_H

#include <cstdint>

#include "aesthetic/clock_variable/aesthetic_var_time_types.h"
#include "aesthetic/clock_variable/variable_time_rect_parameter.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

// Which edge a step keeps, or to which side a clock is moved.
enum VarClockAlign : int32_t {
    VAR_CLOCK_ALIGN_TOP = 0,
    VAR_CLOCK_ALIGN_BOTTOM = 1,
    VAR_CLOCK_ALIGN_NONE = 2,
    VAR_CLOCK_ALIGN_LEFT = 3,
    VAR_CLOCK_ALIGN_RIGHT = 4,
};

class VariableTimeClockCalculation {
public:
    VariableTimeClockCalculation(Rect areaRect, Rect cropRect, Point deviceInfo, Point pixelMapInfo,
                                 const AestheticCompositionData *data);

    // One height step (taller with `extend`, else shorter) from `source` into `target`; false when refused,
    // leaving `target` as it was.
    bool adjustClockHeight(VarClockAlign align, bool extend, const VariableClock &source, VariableClock &target);
    bool adjustVerticalHeight(VarClockAlign align, bool extend, const VariableClock &source, VariableClock &target);
    bool adjustLayerHeight(VarClockAlign align, bool extend, const VariableClock &source, VariableClock &target);
    bool adjustLayerMirrorHeight(VarClockAlign align, bool extend, const VariableClock &source, VariableClock &target);
    bool adjustHorizontalHeight(VarClockAlign align, bool extend, const VariableClock &source, VariableClock &target);
    // One spacing step: top alignment widens the gap between the rows, bottom narrows it, a side
    // alignment spreads a layered clock's pairs apart.
    bool adjustClockSpace(VarClockAlign align, const VariableClock &source, VariableClock &target);

    bool isClockReachSpaceMax(const VariableClock &clock, int32_t step);
    bool isClockReachSpaceMin(const VariableClock &clock, int32_t step);
    bool isClockReachSpaceMaxLandscape(const VariableClock &clock, int32_t step);
    // The lower row's first digit ends less than 4 pixels above the area bottom.
    bool isClockReachAreaRectBottom(const VariableClock &clock);

    void stepSpaceCommon(const VariableClock &source, VariableClock &target, bool moveHourRow);
    void stepSpaceCommonLandscape(const VariableClock &source, VariableClock &target, VarClockAlign align);
    void stretchClockHeight(const VariableClock &source, int32_t delta, VariableClock &target);
    void compressClockHeight(const VariableClock &source, int32_t delta, VariableClock &target);
    void stepClockOffsetY(int32_t delta, const VariableClock &source, VariableClock &target);

    // The digits resized so that the lower row ends exactly at the area bottom.
    void setVerticalClockToMaxSize(VariableClock &clock) const;
    void setLayerMirrorClockToMaxSize(VariableClock &clock) const;

private:
    bool adjustRowsHeight(VarClockAlign align, bool extend, const VariableClock &source, VariableClock &target,
                          bool mirror);
    int64_t areaBottom() const;

    Rect areaRect_;
    Rect cropRect_;
    Point deviceInfo_;
    Point pixelMapInfo_;
    const AestheticCompositionData *data_;
    VariableTimeRectParameter rectParameter_;
};

#endif
