// The iterative search of one variable clock attempt. The top phase keeps the clock's top and changes the
// digit height, then the gap between the rows, until the clock overlaps the subject just enough to be
// layered; the bottom phase keeps the digits' bottoms and accepts a layered clock only in the upper half.
#include <cstdint>

#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/clock_variable/variable_clock_steps_support.h"
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

using variable_steps::bottomOf;
using variable_steps::rightOf;
using variable_steps::saturate;

namespace {

// The guard against a geometry that oscillates or never reaches a limit.
constexpr int32_t kMaxIterations = 400;
// This floor and the threshold below bound the layering band. The top phase extends digits at or
// below the floor and compresses them above the threshold; the bottom phase counts both bounds as
// inside.
constexpr float kDofOverlapFloor = 0.07f;
constexpr float kOverlapThreshold = 0.4f;
// In the bottom phase, coverage below this value leads to a change of the gap; from this value on,
// the digits are compressed instead.
constexpr float kHeadThreshold = 0.05f;
// Serves both as the factor that averages top and bottom into a centre and as the highest
// centre-to-height ratio the bottom phase accepts.
constexpr float kHalfScreen = 0.5f;
constexpr float kFreeGapCoverage = 0.6666667f;
constexpr float kFreeGapMarginShare = 0.33333334f;

void logIterationStart(int32_t iteration, const VarClockEachPositionInfo &info) {
    AC_LOGI("---------- CURRENT COMPUTE ITER = %{public}d START ----------", iteration);
    VariableTimeClockCalculation::printCurrentInfo(info);
}

void logIterationEnd(int32_t iteration) {
    AC_LOGI("---------- CURRENT COMPUTE ITER = %{public}d END   ----------", iteration);
}

void logIterationCap() { AC_LOGE("---------- CURRENT COMPUTE ITER = unknown END   ----------"); }

}  // namespace

// These are the stacked types, the same three for which getClockSpaceRect and getClockCenterY have
// a formula. A type added here needs a branch in both.
bool isClockSupportBottomAlign(int32_t type) {
    return type == VAR_TIME_VERTICAL || type == VAR_TIME_LAYER_VERTICAL || type == VAR_TIME_LAYER_MIRROR;
}

// Padding needs a gap between two rows, so the set is the same. It keeps
// checkSwitchToChangePadding from measuring the empty rect of other types.
bool isClockSupportAdjustPadding(int32_t type) { return isClockSupportBottomAlign(type); }

void VariableTimeClockCalculation::printClockLayout(const char *name, const ClockLayout &layout) {
    AC_LOGI("%{public}-15s %{public}-5d %{public}-5d %{public}-5d %{public}-5d", name, layout.offset.x, layout.offset.y,
            layout.size.width, layout.size.height);
}

void VariableTimeClockCalculation::printCurrentInfo(const VarClockEachPositionInfo &info) {
    AC_LOGI("CURRENT CLOCK POSITION INFO:");
    printClockLayout("hour0", info.clock.hourConf0);
    printClockLayout("hour1", info.clock.hourConf1);
    printClockLayout("min0", info.clock.minuteConf0);
    printClockLayout("min1", info.clock.minuteConf1);
    printClockLayout("separatorConf", info.clock.separatorConf);
}

Rect VariableTimeClockCalculation::getClockSpaceRect(const VariableClock &clock) {
    const ClockLayout &h0 = clock.hourConf0;
    if (clock.type == VAR_TIME_VERTICAL || clock.type == VAR_TIME_LAYER_VERTICAL) {
        // The gap runs from the hour row's bottom to the minute row's top: hours at y 100 with
        // height 200 and minutes at y 340 give a rect at y 300, 40 high. The edges are computed
        // wide and saturated back to the rect's 32-bit fields.
        return Rect{h0.offset.x, saturate(bottomOf(h0)), saturate(rightOf(clock.hourConf1) - h0.offset.x),
                    saturate(clock.minuteConf1.offset.y - bottomOf(h0))};
    }
    if (clock.type == VAR_TIME_LAYER_MIRROR) {
        // Starts at the top of the minute row, as tall as the gap below it.
        const ClockLayout &m0 = clock.minuteConf0;
        return Rect{h0.offset.x, m0.offset.y, saturate(rightOf(clock.minuteConf1) - h0.offset.x),
                    saturate(h0.offset.y - bottomOf(m0))};
    }
    return Rect{};
}

// Picks the largest allowed row gap from how much of the present gap the subject covers. For
// digits 300 high, coverage 0.5 allows 100 and coverage 0.8 allows the full 300. A gap outside the
// mask is reported as coverage 1 and so also gets the full height.
int32_t VariableTimeClockCalculation::getMaxSpaceMarginByRule(const VariableClock &clock, float coverage) {
    const int32_t height = clock.hourConf0.size.height;
    if (coverage >= 0.0f && coverage <= kFreeGapCoverage) {
        return truncToInt32(static_cast<float>(height) * kFreeGapMarginShare);
    }
    return height;
}

// Averages the top of the upper row and the bottom of the lower one; a top at 400 and a bottom at
// 1000 give 700. The mirror type has its minutes above its hours, so the two rows swap roles.
int32_t VariableTimeClockCalculation::getClockCenterY(const VariableClock &clock) {
    const ClockLayout &h0 = clock.hourConf0;
    const ClockLayout &m0 = clock.minuteConf0;
    if (clock.type == VAR_TIME_VERTICAL || clock.type == VAR_TIME_LAYER_VERTICAL) {
        return truncToInt32(static_cast<float>(h0.offset.y + bottomOf(m0)) * kHalfScreen);
    }
    if (clock.type == VAR_TIME_LAYER_MIRROR) {
        return truncToInt32(static_cast<float>(m0.offset.y + bottomOf(h0)) * kHalfScreen);
    }
    AC_LOGE("getClockCenterY: the center position of the unknown clock is calculated.");
    return 0;
}

// Returns true when height changes are over, for either of two reasons: the height could not be
// changed, or the overlap needs no further step. Only the second sets isOverlapDof, and callers
// rely on that flag to tell them apart. The step reads source and writes its result to info.clock.
bool VariableTimeClockCalculation::adjustHeightUpdateMode(VarClockAlign align, const VariableClock &source,
                                                          VarClockHeightAdjustType &adjustType,
                                                          VarClockEachPositionInfo &info) {
    const float overlap = info.overlap;
    // The first step fixes the direction, since adjustType persists between iterations. If overlap
    // 0.03 leads to an extension and the next measurement is 0.45, compressing is barred and the
    // code falls through to the layering exit. This stops the height from swinging back and forth.
    if (overlap <= kDofOverlapFloor && adjustType != VAR_CLOCK_HEIGHT_ADJUST_COMPRESS) {
        adjustType = VAR_CLOCK_HEIGHT_ADJUST_EXTEND;
        AC_LOGI("tryAdjustHeightToAdaptOverlap: overlap=%{public}.3f <= %{public}.3f, extending height", overlap,
                kDofOverlapFloor);
        return !adjustClockHeight(align, true, source, info.clock);
    }
    if (overlap > kOverlapThreshold && adjustType != VAR_CLOCK_HEIGHT_ADJUST_EXTEND) {
        adjustType = VAR_CLOCK_HEIGHT_ADJUST_COMPRESS;
        AC_LOGI("tryAdjustHeightToAdaptOverlap: overlap=%{public}.3f > %{public}.3f, compressing height", overlap,
                kOverlapThreshold);
        return !adjustClockHeight(align, false, source, info.clock);
    }
    // Within the layering band, or the step would reverse the direction taken.
    info.isOverlapDof = true;
    return true;
}

// The return value keeps the meaning of adjustHeightUpdateMode, so the warning is also logged when
// the overlap has reached its band and the search moves on to the gap.
bool VariableTimeClockCalculation::handleTopAdjustHeight(const VariableClock &source,
                                                         VarClockHeightAdjustType &adjustType,
                                                         VarClockEachPositionInfo &info) {
    const bool stopped = adjustHeightUpdateMode(VAR_CLOCK_ALIGN_TOP, source, adjustType, info);
    if (stopped) {
        AC_LOGW("Top align height adjustment failed at iteration=%{public}d", info.iteration);
    } else {
        AC_LOGI("Top align height or mode adjustment succeeded");
    }
    return stopped;
}

bool VariableTimeClockCalculation::handleTopAdjustSpace(const VariableClock &source,
                                                        VarClockHeightAdjustType adjustType,
                                                        VarClockEachPositionInfo &info) {
    if (adjustClockSpace(VAR_CLOCK_ALIGN_TOP, source, info.clock)) {
        AC_LOGI("Top align space adjustment succeeded");
        return false;
    }
    // After compression the search ends here. After an extension, or when no height step was ever
    // taken, the limit flag is set instead, which makes runTopAlignmentPhase hand the clock to the
    // bottom phase.
    if (adjustType == VAR_CLOCK_HEIGHT_ADJUST_COMPRESS) {
        AC_LOGE("Top align space adjustment failed (compress mode) at iteration=%{public}d", info.iteration);
        return true;
    }
    info.isSpaceLimitReached = true;
    AC_LOGI("Top align space adjustment limit reached, will try bottom align");
    return true;
}

void VariableTimeClockCalculation::checkSwitchToChangePadding(const VariableClock &source, VarClockAdjustMode &mode,
                                                              VarClockEachPositionInfo &info) {
    AC_LOGI(
        "checkSwitchToChangePadding: overlap=%{public}.3f within [%{public}.3f, %{public}.3f], switching to "
        "others mode",
        info.overlap, kDofOverlapFloor, kOverlapThreshold);
    // Types without a row gap have nothing further to vary, so the finish mode ends the top phase.
    if (!isClockSupportAdjustPadding(source.type)) {
        mode = VAR_CLOCK_ADJUST_FINISH;
        AC_LOGI("checkSwitchToChangePadding: switch mode to Finish");
        return;
    }
    mode = VAR_CLOCK_ADJUST_PADDING;
    // The gap is measured on source, which still equals the current layout because the exit that
    // leads here changes no height.
    const Rect space = getClockSpaceRect(source);
    const Rect maskRect = rectParameter_.convertDeviceRectOnSmallMask(space);
    AC_LOGI(
        "checkSwitchToChangePadding: space rect(%{public}d %{public}d %{public}d %{public}d) on "
        "mask(%{public}d %{public}d %{public}d %{public}d)",
        space.x, space.y, space.width, space.height, maskRect.x, maskRect.y, maskRect.width, maskRect.height);
    const uint8_t *mask = data_ != nullptr ? data_->metadata.segInfo.smallMask.data() : nullptr;
    const float coverage = AestheticVariableTimeUtils::checkOverlapOnMask(mask, maskRect);
    // The limit goes into info.clock, not source. The next iteration copies info.clock into its
    // own source, which is how adjustClockSpace receives it.
    info.clock.spaceRule.max = getMaxSpaceMarginByRule(source, coverage);
    AC_LOGI("checkSwitchToChangePadding: coverage ratio %{public}f, max margin space %{public}d", coverage,
            info.clock.spaceRule.max);
    AC_LOGI("checkSwitchToChangePadding: switch mode to ChangePaddingSpace");
}

// Returns true only when the bottom phase should continue from the clock stored in result. False
// covers both success and failure, so the result itself has to be examined.
bool VariableTimeClockCalculation::runTopAlignmentPhase(const VariableClockCalculator &calculator,
                                                        const VariableClock &clock,
                                                        const std::vector<ZIndex> &candidates,
                                                        AestheticTimeResult &result) {
    // Set before the loop so that an exit without setSuccessResult leaves the attempt marked as
    // failed.
    result.status = -1;
    AC_LOGI("runTopAlignmentPhase started, clock type=%{public}d", clock.clockType);
    VarClockEachPositionInfo info(clock);
    VarClockHeightAdjustType adjustType = VAR_CLOCK_HEIGHT_ADJUST_NONE;
    VarClockAdjustMode mode = VAR_CLOCK_ADJUST_HEIGHT;
    for (int32_t iteration = 0; iteration < kMaxIterations; ++iteration) {
        logIterationStart(iteration, info);
        info.iteration = iteration;
        // Each round measures first and adjusts afterwards, so a changed clock is judged at the
        // start of the next round.
        calculator.calSingleClock(info.clock, candidates, info, false);
        AC_LOGI(
            "Top align info : iou=%{public}.3f, overlap=%{public}.3f, isDof=%{public}d, adjustMode=%{public}d, "
            "target zIndex=%{public}d",
            info.iou, info.overlap, info.isDof ? 1 : 0, mode, info.zIndex);
        if (info.isDof) {
            setSuccessResult(info, result);
            AC_LOGI("---------- CURRENT COMPUTE ITER = %{public}d SUCC ----------", iteration);
            return false;
        }
        // A copy is needed because the adjusting calls take the old layout as input while they
        // write the new one to info.clock.
        const VariableClock source = info.clock;
        bool finished = false;
        // When this branch switches to padding, the gap is left alone until the next iteration. A
        // successful height step makes the condition false, but the mode is still height, so the
        // padding branch is skipped too.
        if (mode == VAR_CLOCK_ADJUST_HEIGHT && handleTopAdjustHeight(source, adjustType, info)) {
            if (info.isOverlapDof) {
                checkSwitchToChangePadding(source, mode, info);
            }
            // The search goes on only if the overlap reached its band and the clock type supports
            // padding. A failed height step or the finish mode ends it.
            finished = !info.isOverlapDof || mode == VAR_CLOCK_ADJUST_FINISH;
        } else if (mode == VAR_CLOCK_ADJUST_PADDING && handleTopAdjustSpace(source, adjustType, info)) {
            if (info.isSpaceLimitReached) {
                AC_LOGW("---------- CURRENT COMPUTE ITER = %{public}d FINISH, TRY BOTTOM  ----------", info.iteration);
                // Hands over the clock as the top phase left it; the status remains -1 because no
                // layered result was found yet.
                result.variableClock = info.clock;
                return true;
            }
            finished = true;
        }
        if (finished) {
            AC_LOGW("---------- CURRENT COMPUTE ITER = %{public}d FINISH  ----------", info.iteration);
            return false;
        }
        logIterationEnd(iteration);
    }
    logIterationCap();
    return false;
}

// Success needs both a layered clock and a centre in the upper half. Except where the status is
// set to -1 explicitly, the failing exits leave result as it was passed in.
void VariableTimeClockCalculation::runBottomAlignmentPhase(const VariableClockCalculator &calculator,
                                                           const VariableClock &clock,
                                                           const std::vector<ZIndex> &candidates,
                                                           AestheticTimeResult &result) {
    AC_LOGI("runBottomAlignmentPhase started, clock type=%{public}d", clock.clockType);
    VarClockEachPositionInfo info(clock);
    for (int32_t iteration = 0; iteration < kMaxIterations; ++iteration) {
        logIterationStart(iteration, info);
        info.iteration = iteration;
        calculator.calSingleClock(info.clock, candidates, info, false);
        const VariableClock source = info.clock;
        const int32_t centerY = getClockCenterY(source);
        // On a screen 2000 high, a centre at 900 gives 0.45 and is accepted, while 1100 gives 0.55
        // and the search goes on. A height below 1 yields 0, which avoids the division.
        const float ratio = deviceInfo_.y >= 1 ? static_cast<float>(centerY) / static_cast<float>(deviceInfo_.y) : 0.0f;
        AC_LOGI(
            "Bottom align info : iou=%{public}.3f, overlap=%{public}.3f, isDof=%{public}d, "
            "centerY=%{public}.3f, centerYRatio=%{public}.3f, target zIndex=%{public}d",
            info.iou, info.overlap, info.isDof ? 1 : 0, static_cast<double>(centerY), ratio, info.zIndex);
        if (info.isDof && ratio <= kHalfScreen) {
            setSuccessResult(info, result);
            AC_LOGI("---------- CURRENT COMPUTE ITER = %{public}d SUCC ----------", iteration);
            return;
        }
        if (info.iou < kHeadThreshold) {
            // Reached only after the success test failed. The overlap is already suitable, so the
            // search stops instead of moving the rows out of the band.
            if (info.overlap >= kDofOverlapFloor && info.overlap <= kOverlapThreshold) {
                AC_LOGW(
                    "Bottom align: overlap in range [%{public}.3f, %{public}.3f] but position not ideal, giving "
                    "up",
                    kDofOverlapFloor, kOverlapThreshold);
                result.status = -1;
                return;
            }
            if (!adjustClockSpace(VAR_CLOCK_ALIGN_BOTTOM, source, info.clock)) {
                AC_LOGE("Bottom align space adjustment failed at iteration=%{public}d", iteration);
                return;
            }
            AC_LOGI("Bottom align space adjustment succeeded");
        } else {
            AC_LOGI("Bottom align: IOU=%{public}.3f >= %{public}.3f, compress height", info.iou, kHeadThreshold);
            // The order matters: compression rewrites info.clock, and the limit check must see the
            // new layout. It is skipped when compression fails.
            if (!adjustClockHeight(VAR_CLOCK_ALIGN_BOTTOM, false, source, info.clock) ||
                isClockReachSpaceMax(info.clock, 0)) {
                AC_LOGE("Bottom align height compression failed at iteration=%{public}d", iteration);
                return;
            }
            AC_LOGI("Bottom align height compression succeeded");
        }
        logIterationEnd(iteration);
    }
    logIterationCap();
}
