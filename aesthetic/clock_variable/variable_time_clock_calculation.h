// The placement of a request's variable clocks: which clock to show and in which geometry, reached by
// height and spacing steps bounded by the clock's rules and the clock area.
#ifndef AESTHETIC_CLOCK_VARIABLE_VARIABLE_TIME_CLOCK_CALCULATION_H
#define AESTHETIC_CLOCK_VARIABLE_VARIABLE_TIME_CLOCK_CALCULATION_H

#include <cstdint>
#include <optional>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_variable/aesthetic_var_time_types.h"
#include "aesthetic/clock_variable/variable_clock_calculator.h"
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

// The direction of the height changes of one top phase; the first one taken is never reversed.
enum VarClockHeightAdjustType : int32_t {
    VAR_CLOCK_HEIGHT_ADJUST_NONE = 0,
    VAR_CLOCK_HEIGHT_ADJUST_COMPRESS = 1,
    VAR_CLOCK_HEIGHT_ADJUST_EXTEND = 2,
};

// What the top phase changes in its next iteration.
enum VarClockAdjustMode : int32_t {
    VAR_CLOCK_ADJUST_HEIGHT = 0,
    VAR_CLOCK_ADJUST_PADDING = 1,
    VAR_CLOCK_ADJUST_FINISH = 2,
};

bool isClockSupportBottomAlign(int32_t type);
bool isClockSupportAdjustPadding(int32_t type);

class VariableTimeClockCalculation {
public:
    VariableTimeClockCalculation(Rect areaRect, Rect cropRect, Point deviceInfo, Point pixelMapInfo,
                                 const AestheticCompositionData *data);

    // Selection; every list holds copies of the request's clocks.
    static std::optional<VariableClock> getSpecifiedVariableClock(const std::vector<VariableClock> &clocks,
                                                                  AestheticVarTimeClockType type);
    // The first layered clock that suits a subject balanced at the left (470) or right (471) middle.
    static std::optional<VariableClock> getZLayerVariableClock(std::vector<VariableClock> &clocks,
                                                               BalanceInfo &balance);
    // Drops the layered style that faces the subject's side.
    static void selectZLayerMirrorStyleClock(std::vector<VariableClock> &clocks, BalanceInfo &balance);
    // Appends the first clock of each style allowing one of `wanted`; true when one was appended.
    static bool fillClocksByZIndex(const std::vector<VariableClock> &all, const std::vector<ZIndex> &wanted,
                                   std::vector<VariableClock> &out);
    void moveClockToAreaRectLeft(VariableClock &clock) const;
    void moveClockToAreaRectRight(VariableClock &clock) const;

    // One clock through the top and, for the vertical styles, the bottom alignment phase.
    AestheticTimeResult doAestheticClockAdjust(const BalanceInfo &balance, const VariableClock &clock,
                                               const std::vector<ZIndex> &wanted);
    // The clocks in order until one succeeds; `result` then holds it, else the last attempt.
    bool tryClocksWithZIndex(std::vector<VariableClock> &clocks, const std::vector<ZIndex> &wanted,
                             const BalanceInfo &balance, AestheticTimeResult &result);

    // Strategies; each answers status 0 with the clock found, else -1.
    AestheticTimeResult calClockInfo(BalanceInfo &balance);
    AestheticTimeResult calClockInfoForMultiRule1(const BalanceInfo &balance);
    AestheticTimeResult calClockInfoForMultiRule2(const BalanceInfo &balance, VarClockAlign align);
    AestheticTimeResult calBottomSubject(uint32_t hashValue, const BalanceInfo &balance);
    AestheticTimeResult calSmallCenterSubject(const BalanceInfo &balance);
    AestheticTimeResult calDefaultSubjectWithAlign(const BalanceInfo &balance, std::optional<VarClockAlign> align);
    AestheticTimeResult calDefaultSubject(const BalanceInfo &balance);
    AestheticTimeResult calClockInfoByPriority(BalanceInfo &balance,
                                               const std::vector<std::vector<AestheticVarTimeClockType>> &groups,
                                               const std::vector<std::vector<ZIndex>> &layerGroups);

    // Alignment phases. The top phase answers true when the bottom phase should be tried; the geometry it
    // reached is then the result's variable clock.
    bool runTopAlignmentPhase(const VariableClockCalculator &calculator, const VariableClock &clock,
                              const std::vector<ZIndex> &candidates, AestheticTimeResult &result);
    void runBottomAlignmentPhase(const VariableClockCalculator &calculator, const VariableClock &clock,
                                 const std::vector<ZIndex> &candidates, AestheticTimeResult &result);
    // One height step chosen from the overlap; true when the height search cannot go on.
    bool adjustHeightUpdateMode(VarClockAlign align, const VariableClock &source, VarClockHeightAdjustType &adjustType,
                                VarClockEachPositionInfo &info);
    bool handleTopAdjustHeight(const VariableClock &source, VarClockHeightAdjustType &adjustType,
                               VarClockEachPositionInfo &info);
    bool handleTopAdjustSpace(const VariableClock &source, VarClockHeightAdjustType adjustType,
                              VarClockEachPositionInfo &info);
    // Finishes the phase, or goes on with the spacing bounded by how much of the gap the subject covers.
    void checkSwitchToChangePadding(const VariableClock &source, VarClockAdjustMode &mode,
                                    VarClockEachPositionInfo &info);
    // The gap between the upper and the lower digit row, device space.
    static Rect getClockSpaceRect(const VariableClock &clock);
    static int32_t getMaxSpaceMarginByRule(const VariableClock &clock, float coverage);
    static int32_t getClockCenterY(const VariableClock &clock);
    static void printCurrentInfo(const VarClockEachPositionInfo &info);
    static void printClockLayout(const char *name, const ClockLayout &layout);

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
    const std::vector<VariableClock> &allClocks() const;
    // The first clock of `type`, moved to the side `align` names (3 left, 4 right); empty when absent.
    std::vector<VariableClock> firstClockMoved(AestheticVarTimeClockType type, VarClockAlign align) const;
    void moveToSide(VariableClock &clock, VarClockAlign align) const;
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
