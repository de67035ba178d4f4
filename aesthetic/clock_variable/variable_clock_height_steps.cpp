// Height steps of a variable clock: taller or shorter by the height rule's step, keeping the top of the
// upper row (top alignment) or every digit's bottom (bottom alignment).
#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "aesthetic/clock_variable/variable_clock_steps_support.h"
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

using variable_steps::bottomOf;
using variable_steps::saturate;
using variable_steps::shifted;

namespace {

// The room kept between the lower row and the area bottom.
constexpr int64_t kBottomMargin = 4;

// The layered mirror style reports its refusals at information level.
void logStep(bool quiet, const char *text) {
    if (quiet) {
        AC_LOGI("%{public}s", text);
    } else {
        AC_LOGW("%{public}s", text);
    }
}

void setDigitHeights(const VariableClock &source, int64_t delta, VariableClock &target) {
    target.hourConf0.size.height = shifted(source.hourConf0.size.height, delta);
    target.hourConf1.size.height = shifted(source.hourConf1.size.height, delta);
    target.minuteConf0.size.height = shifted(source.minuteConf0.size.height, delta);
    target.minuteConf1.size.height = shifted(source.minuteConf1.size.height, delta);
}

void moveRowY(const ClockLayout &first, const ClockLayout &second, int64_t delta, ClockLayout &firstTarget,
              ClockLayout &secondTarget) {
    firstTarget.offset.y = shifted(first.offset.y, delta);
    secondTarget.offset.y = shifted(second.offset.y, delta);
}

// Every digit as tall as lets the lower row end at `bottom`, the gap below the upper row kept.
void resizeRowsToBottom(ClockLayout &upper0, ClockLayout &upper1, ClockLayout &lower0, ClockLayout &lower1,
                        int64_t bottom) {
    const int64_t gap = std::max<int64_t>(lower0.offset.y - bottomOf(upper0), 0);
    const int64_t newHeight = (bottom - (upper0.offset.y + gap)) / 2;
    for (ClockLayout *layout : {&upper0, &upper1, &lower0, &lower1}) {
        layout->size.height = saturate(newHeight);
    }
    lower0.offset.y = saturate(upper0.offset.y + gap + newHeight);
    lower1.offset.y = saturate(upper1.offset.y + gap + newHeight);
}

}  // namespace

int64_t VariableTimeClockCalculation::areaBottom() const {
    return static_cast<int64_t>(areaRect_.y) + areaRect_.height;
}

bool VariableTimeClockCalculation::adjustClockHeight(VarClockAlign align, bool extend, const VariableClock &source,
                                                     VariableClock &target) {
    AC_LOGI("Do adjustClockHeight");
    switch (source.type) {
        case VAR_TIME_VERTICAL:
            return adjustVerticalHeight(align, extend, source, target);
        case VAR_TIME_LAYER_VERTICAL:
            return adjustLayerHeight(align, extend, source, target);
        case VAR_TIME_LAYER_MIRROR:
            return adjustLayerMirrorHeight(align, extend, source, target);
        case VAR_TIME_HORIZONTAL:
            return adjustHorizontalHeight(align, extend, source, target);
        default:
            return true;
    }
}

bool VariableTimeClockCalculation::adjustVerticalHeight(VarClockAlign align, bool extend, const VariableClock &source,
                                                        VariableClock &target) {
    AC_LOGI("Do adjustVerticalHeight");
    return adjustRowsHeight(align, extend, source, target, false);
}

bool VariableTimeClockCalculation::adjustLayerHeight(VarClockAlign align, bool extend, const VariableClock &source,
                                                     VariableClock &target) {
    AC_LOGI("Do adjustLayerHeight");
    return adjustVerticalHeight(align, extend, source, target);
}

bool VariableTimeClockCalculation::adjustLayerMirrorHeight(VarClockAlign align, bool extend,
                                                           const VariableClock &source, VariableClock &target) {
    return adjustRowsHeight(align, extend, source, target, true);
}

// The vertical styles: the upper row is the hours, or the minutes for the mirror style; heights are
// judged on h0 against the height rule.
bool VariableTimeClockCalculation::adjustRowsHeight(VarClockAlign align, bool extend, const VariableClock &source,
                                                    VariableClock &target, bool mirror) {
    const int64_t height = source.hourConf0.size.height;
    const VariableClockRule &rule = source.heightRule;
    int64_t delta = rule.step;
    const ClockLayout &lower0 = mirror ? source.hourConf0 : source.minuteConf0;
    const ClockLayout &lower1 = mirror ? source.hourConf1 : source.minuteConf1;
    ClockLayout &lowerTarget0 = mirror ? target.hourConf0 : target.minuteConf0;
    ClockLayout &lowerTarget1 = mirror ? target.hourConf1 : target.minuteConf1;
    int64_t newHeight = 0;
    if (extend) {
        if (height >= rule.max || isClockReachAreaRectBottom(source)) {
            logStep(mirror, "Text height is above the maximum allowed limit.");
            return false;
        }
        newHeight = height + delta;
        if (newHeight > rule.max) {
            logStep(mirror, "Text height finally adjust.");
            newHeight = rule.max;
            delta = rule.max - height;
        }
    } else {
        if (height <= rule.min) {
            logStep(mirror, "Text height is below the minimum allowed limit.");
            return false;
        }
        newHeight = height - delta;
        if (newHeight < rule.min) {
            logStep(mirror, "Text height finally adjust.");
            newHeight = rule.min;
            delta = height - rule.min;
        }
        delta = -delta;
    }
    setDigitHeights(source, delta, target);
    target.hourConf0.size.height = saturate(newHeight);
    if (align != VAR_CLOCK_ALIGN_TOP) {
        stepClockOffsetY(saturate(-delta), source, target);
    } else {
        moveRowY(lower0, lower1, delta, lowerTarget0, lowerTarget1);
    }
    if (extend && bottomOf(lowerTarget0) + kBottomMargin > areaBottom()) {
        AC_LOGW("Text height is above the maximum allowed limit of area rect, set to bottom.");
        if (mirror) {
            setLayerMirrorClockToMaxSize(target);
        } else {
            setVerticalClockToMaxSize(target);
        }
    }
    return true;
}

bool VariableTimeClockCalculation::adjustHorizontalHeight(VarClockAlign align, bool extend, const VariableClock &source,
                                                          VariableClock &target) {
    AC_LOGI("Do adjustHorizontalHeight");
    if (align != VAR_CLOCK_ALIGN_TOP) {
        return true;
    }
    const int64_t height = source.hourConf0.size.height;
    const VariableClockRule &rule = source.heightRule;
    const int64_t step = rule.step;
    const bool canMove = extend ? height < rule.max : height > rule.min;
    if (!canMove) {
        if (extend) {
            AC_LOGI("Text height is above the maximum allowed limit.");
        }
        return false;
    }
    const int64_t bound = extend ? rule.max : rule.min;
    const bool passesBound = extend ? height + step > rule.max : height - step < rule.min;
    if (passesBound) {
        AC_LOGI("Text height finally adjust.");
        setDigitHeights(source, bound - height, target);
        target.hourConf0.size.height = saturate(bound);
        target.separatorConf.size.height = saturate(bound);
        return true;
    }
    const int64_t delta = extend ? step : -step;
    setDigitHeights(source, delta, target);
    target.separatorConf.size.height = shifted(source.separatorConf.size.height, delta);
    return true;
}

void VariableTimeClockCalculation::stretchClockHeight(const VariableClock &source, int32_t delta,
                                                      VariableClock &target) {
    setDigitHeights(source, delta, target);
}

void VariableTimeClockCalculation::compressClockHeight(const VariableClock &source, int32_t delta,
                                                       VariableClock &target) {
    setDigitHeights(source, -static_cast<int64_t>(delta), target);
}

void VariableTimeClockCalculation::stepClockOffsetY(int32_t delta, const VariableClock &source, VariableClock &target) {
    moveRowY(source.hourConf0, source.hourConf1, delta, target.hourConf0, target.hourConf1);
    moveRowY(source.minuteConf0, source.minuteConf1, delta, target.minuteConf0, target.minuteConf1);
}

void VariableTimeClockCalculation::setVerticalClockToMaxSize(VariableClock &clock) const {
    resizeRowsToBottom(clock.hourConf0, clock.hourConf1, clock.minuteConf0, clock.minuteConf1, areaBottom());
}

void VariableTimeClockCalculation::setLayerMirrorClockToMaxSize(VariableClock &clock) const {
    resizeRowsToBottom(clock.minuteConf0, clock.minuteConf1, clock.hourConf0, clock.hourConf1, areaBottom());
}
