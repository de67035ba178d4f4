// Spacing steps of a variable clock: the gap between the hour and the minute rows grows or shrinks by the
// space rule's step; the layered styles may also spread their pairs sideways.
#include <cstdint>

#include "aesthetic/clock_variable/variable_clock_steps_support.h"
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

using variable_steps::bottomOf;
using variable_steps::rightOf;
using variable_steps::shifted;

namespace {

// Makes one spacing step for a clock: adjustClockSpace tests the source against its limits and
// writes shifted offsets into the target when there is room. Top and bottom alignment measure the
// row gap through gapLessStep and move one row; the side alignments measure the sideways gap and
// go through stepSpaceCommonLandscape. Sums run in 64 bits and are saturated when stored. Only the
// moved offsets are written, so everything else in the target stays as the caller set it.
constexpr int64_t kBottomMargin = 4;

bool isHoursAbove(int32_t type) { return type == VAR_TIME_VERTICAL || type == VAR_TIME_LAYER_VERTICAL; }

// The gap between the rows of a vertical style, less `step`; false for the other styles.
bool gapLessStep(const VariableClock &clock, int64_t step, int64_t &space) {
    if (isHoursAbove(clock.type)) {
        // With hours at y 100 and height 200, minutes at y 340 and step 4, this gives 340 - (300 +
        // 4) = 36. The value turns negative when the rows overlap or lie closer than the step.
        space = clock.minuteConf0.offset.y - (bottomOf(clock.hourConf0) + step);
        return true;
    }
    // The mirror style has its minutes on top, so the two rows swap roles in the subtraction.
    if (clock.type == VAR_TIME_LAYER_MIRROR) {
        space = clock.hourConf0.offset.y - (bottomOf(clock.minuteConf0) + step);
        return true;
    }
    return false;
}

}  // namespace

bool VariableTimeClockCalculation::isClockReachSpaceMax(const VariableClock &clock, int32_t step) {
    int64_t space = 0;
    // A style without stacked rows counts as already at the limit, which makes top alignment
    // refuse it.
    if (!gapLessStep(clock, step, space)) {
        AC_LOGW("unknown clock compute clock space");
        return true;
    }
    AC_LOGI("space size %{public}d , rule max %{public}d", variable_steps::saturate(space), clock.spaceRule.max);
    return space >= clock.spaceRule.max;
}

bool VariableTimeClockCalculation::isClockReachSpaceMin(const VariableClock &clock, int32_t step) {
    int64_t space = 0;
    if (!gapLessStep(clock, step, space)) {
        return true;
    }
    // The narrowed gap itself is tested, so it may equal the minimum: with min 16 and step 4, a
    // gap of 20 may shrink to 16, but a gap of 19 would give 15 and is refused.
    return space < clock.spaceRule.min;
}

bool VariableTimeClockCalculation::isClockReachSpaceMaxLandscape(const VariableClock &clock, int32_t step) {
    const int64_t space = clock.minuteConf0.offset.x - rightOf(clock.hourConf0) - step;
    // The limit comes from the digit widths, not from the space rule: two hour digits 100 wide
    // stop the spreading once the gap less the step reaches 200.
    const int64_t max = static_cast<int64_t>(clock.hourConf0.size.width) + clock.hourConf1.size.width;
    AC_LOGI("space size %{public}d , rule max %{public}d", variable_steps::saturate(space),
            variable_steps::saturate(max));
    return space >= max;
}

bool VariableTimeClockCalculation::isClockReachAreaRectBottom(const VariableClock &clock) {
    const int64_t bottom = static_cast<int64_t>(areaRect_.y) + areaRect_.height;
    if (isHoursAbove(clock.type)) {
        // The row is tested where it stands before the move. With the area bottom at 1000, a row
        // ending at 996 passes and one ending at 997 does not; a step of 4 then brings the first
        // exactly to 1000.
        return bottomOf(clock.minuteConf0) + kBottomMargin > bottom;
    }
    if (clock.type == VAR_TIME_LAYER_MIRROR) {
        return bottomOf(clock.hourConf0) + kBottomMargin > bottom;
    }
    return false;
}

// Returns false with the target untouched when a limit is reached. True does not prove a move: a
// flat style under a side alignment, or an unlisted alignment, passes without a change.
bool VariableTimeClockCalculation::adjustClockSpace(VarClockAlign align, const VariableClock &source,
                                                    VariableClock &target) {
    AC_LOGI("Do adjustClockSpace");
    const int32_t step = source.spaceRule.step;
    const bool mirror = source.type == VAR_TIME_LAYER_MIRROR;
    const bool vertical = isHoursAbove(source.type) || mirror;
    switch (align) {
        case VAR_CLOCK_ALIGN_TOP:
            if (isClockReachSpaceMax(source, step)) {
                AC_LOGW("Text Space is above the maximum allowed limit.");
                return false;
            }
            if (isClockReachAreaRectBottom(source)) {
                AC_LOGW("Text Space is above the maximum allowed limit of area rect.");
                return false;
            }
            if (vertical) {
                // The lower row moves down: the minutes, or the hours of the mirror style.
                stepSpaceCommon(source, target, mirror);
            }
            return true;
        case VAR_CLOCK_ALIGN_BOTTOM:
            if (isClockReachSpaceMin(source, step)) {
                AC_LOGI("Text Space is below the minimum allowed limit.");
                return false;
            }
            if (vertical) {
                // The upper row moves down: the hours, or the minutes of the mirror style.
                stepSpaceCommon(source, target, !mirror);
            }
            return true;
        case VAR_CLOCK_ALIGN_NONE:
        case VAR_CLOCK_ALIGN_LEFT:
        case VAR_CLOCK_ALIGN_RIGHT:
            if (isClockReachSpaceMaxLandscape(source, step)) {
                AC_LOGW("Text Space is above the maximum allowed limit.");
                return false;
            }
            // Only the layered styles spread sideways; the others keep their x offsets and still
            // answer true.
            if (source.type == VAR_TIME_LAYER_VERTICAL || mirror) {
                stepSpaceCommonLandscape(source, target, align);
            }
            return true;
        default:
            return true;
    }
}

// Both digits of the row shift by the same step from their own y, which keeps them level with each
// other. The other row is not written.
void VariableTimeClockCalculation::stepSpaceCommon(const VariableClock &source, VariableClock &target,
                                                   bool moveHourRow) {
    const int32_t step = source.spaceRule.step;
    if (moveHourRow) {
        target.hourConf0.offset.y = shifted(source.hourConf0.offset.y, step);
        target.hourConf1.offset.y = shifted(source.hourConf1.offset.y, step);
    } else {
        target.minuteConf0.offset.y = shifted(source.minuteConf0.offset.y, step);
        target.minuteConf1.offset.y = shifted(source.minuteConf1.offset.y, step);
    }
}

void VariableTimeClockCalculation::stepSpaceCommonLandscape(const VariableClock &source, VariableClock &target,
                                                            VarClockAlign align) {
    const int32_t step = source.spaceRule.step;
    // The named side is the edge that stays: RIGHT moves the hours, LEFT moves the minutes. NONE
    // moves both, so a step of 4 widens the gap by 8.
    const bool moveHours = align == VAR_CLOCK_ALIGN_RIGHT || align == VAR_CLOCK_ALIGN_NONE;
    const bool moveMinutes = align == VAR_CLOCK_ALIGN_LEFT || align == VAR_CLOCK_ALIGN_NONE;
    if (moveHours) {
        // The hours move left; the minutes stay on the right edge.
        target.hourConf0.offset.x = shifted(source.hourConf0.offset.x, -static_cast<int64_t>(step));
        // The step is widened before it is negated, because the lowest int32 value has no int32
        // negative.
        target.hourConf1.offset.x = shifted(source.hourConf1.offset.x, -static_cast<int64_t>(step));
    }
    if (moveMinutes) {
        target.minuteConf0.offset.x = shifted(source.minuteConf0.offset.x, step);
        target.minuteConf1.offset.x = shifted(source.minuteConf1.offset.x, step);
    }
}
