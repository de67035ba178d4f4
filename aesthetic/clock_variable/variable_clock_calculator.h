// Scores one placement of one variable clock: mask overlap, head and body coverage, and the layer choice
// that decides whether the clock may be drawn partly behind the subject.
#ifndef AESTHETIC_CLOCK_VARIABLE_VARIABLE_CLOCK_CALCULATOR_H
#define AESTHETIC_CLOCK_VARIABLE_VARIABLE_CLOCK_CALCULATOR_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_variable/aesthetic_var_time_types.h"
#include "aesthetic/clock_variable/variable_time_rect_parameter.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"

// One scored clock; `clock` is the geometry being adjusted by the alignment phases.
struct VarClockEachPositionInfo {
    int32_t iteration = 0;
    bool isSpaceLimitReached = false;
    int32_t clockType = 0;
    int32_t zIndex = -1;  // ZIndex
    float iou = 1.0f;
    float bodyIou = 1.0f;
    float overlap = 1.0f;
    bool isIouOk = false;
    bool isOverlapDof = false;
    float reserved = 1.0f;  // kept for the record's layout; nothing reads it
    bool isDof = false;
    VarClockIouOverLapInfo iouOverlapInfo;
    VariableClock clock;

    VarClockEachPositionInfo() = default;
    explicit VarClockEachPositionInfo(const VariableClock &start) : clockType(start.clockType), clock(start) {}
};

class VariableClockCalculator {
public:
    VariableClockCalculator(const AestheticCompositionData *data, VariableTimeRectParameter param);

    bool calClockOverlap(const VariableClock &clock, VarClockEachPositionInfo &info, int32_t zIndex,
                         bool isMaxThrScene) const;
    bool calClockIou(const VariableClock &clock, VarClockEachPositionInfo &info, int32_t zIndex) const;
    // Body coverage of each digit over the whole crop; false (bodyIou 0) when the photo lists no body.
    bool calClockBodyIou(const VariableClock &clock, VarClockEachPositionInfo &info) const;
    // All four digits for every measure; without bodies the overlaps stand in for the body measures.
    bool calClockPosInfo(const VariableClock &clock, VarClockEachPositionInfo &info, bool isMaxThrScene) const;
    // The layer decision for `zIndex` on measures already taken.
    void calDofByZIndex(VarClockEachPositionInfo &info, ZIndex zIndex, bool isMaxThrScene, bool isSubjectIou) const;
    // Scores the clock, then takes the first allowed candidate layer that permits the layering, else the
    // allowed one with the smallest overlap (0 when none is allowed).
    void calSingleClock(const VariableClock &clock, const std::vector<ZIndex> &candidates,
                        VarClockEachPositionInfo &info, bool isMaxThrScene) const;

    const VariableTimeRectParameter &rectParameter() const { return param_; }

private:
    void measureAll(const VariableClock &clock, VarClockEachPositionInfo &info, bool isMaxThrScene) const;

    const AestheticCompositionData *data_;
    VariableTimeRectParameter param_;
};

// Status 0 with the info's clock, layer and depth-of-field flag; the coordinate is not written.
void setSuccessResult(const VarClockEachPositionInfo &info, AestheticTimeResult &result);

#endif
