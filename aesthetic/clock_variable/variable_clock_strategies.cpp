// The order in which a request's variable clocks are attempted, by the subject's balance, size and position
// and the picture hash; the first attempt that succeeds is the request's clock.
#include <cstdint>

#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Chooses a request's clock by running ordered lists of candidates through tryClocksWithZIndex,
// which hands each one to doAestheticClockAdjust and stops at the first status 0. The strategies
// differ in which styles they list, in what order and on which side, and mostly try layered clocks
// before flat ones. calDefaultSubject and calSmallCenterSubject chain other strategies and use the
// subject's column only after the unaligned attempt failed. A failed result is passed along and
// overwritten by the next attempt, so status has to be checked before the clock in it is used.
const std::vector<ZIndex> kLayeredZIndex = {Z_INDEX_MINUTES, Z_INDEX_HOURS};
const std::vector<ZIndex> kFlatZIndex = {Z_INDEX_ALL};
constexpr uint32_t kHashBuckets = 10;
// Remainders 3 to 9 choose the horizontal style and 0 to 2 the vertical one, a split of seven to
// three.
constexpr uint32_t kHorizontalFromBucket = 3;

const char *alignName(std::optional<VarClockAlign> align) {
    if (!align.has_value()) {
        return "none";
    }
    // Serves the log only; a value other than LEFT prints as Right, which fits the two sides
    // sideAwayFromSubject can return.
    return *align == VAR_CLOCK_ALIGN_LEFT ? "Left" : "Right";
}

// The side of the clock area away from the subject, logged with the caller's name; none for a subject in
// the middle column.
std::optional<VarClockAlign> sideAwayFromSubject(const BalanceInfo &balance, const char *caller, int32_t line) {
    // Columns count from the left: 0, 1, 2. A value outside them gives no side, like the middle,
    // but without a log line.
    switch (balance.xPosition) {
        case 0:
            AC_LOGI("{%{public}s():%{public}d} xPosition=LEFT, align clock to Right", caller, line);
            return VAR_CLOCK_ALIGN_RIGHT;
        case 2:
            AC_LOGI("{%{public}s():%{public}d} xPosition=RIGHT, align clock to Left", caller, line);
            return VAR_CLOCK_ALIGN_LEFT;
        case 1:
            AC_LOGI("{%{public}s():%{public}d} xPosition=MID, no align", caller, line);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Runs the top phase, then the bottom phase only if the top one failed, asked for it, and the
// style supports it. Status 0 in the returned result is the sole sign of success; otherwise the
// result is what the last phase run left there.
AestheticTimeResult VariableTimeClockCalculation::doAestheticClockAdjust(const BalanceInfo &,
                                                                         const VariableClock &clock,
                                                                         const std::vector<ZIndex> &wanted) {
    AC_LOGI("VariableTimeClockCalculation doAestheticClockAdjust, clockType=%{public}d", clock.clockType);
    const VariableClockCalculator calculator(data_, rectParameter_);
    AestheticTimeResult result;
    AC_LOGI("Trying clock type=%{public}d (enum=%{public}d)", clock.clockType, clock.type);
    const bool tryBottom = runTopAlignmentPhase(calculator, clock, wanted, result);
    if (result.status == 0) {
        AC_LOGI("Clock adjustment succeeded with top align, clock type=%{public}d", clock.clockType);
        return result;
    }
    // Both conditions are needed: the phase's answer tells whether going on makes sense, the style
    // whether it can be bottom aligned at all.
    if (tryBottom && isClockSupportBottomAlign(clock.type)) {
        AC_LOGI("Top align failed or incomplete, trying bottom align for clock type=%{public}d", clock.clockType);
        // The top phase hands over the geometry it reached through the result.
        const VariableClock reached = result.variableClock;
        // The start clock is passed as a copy because the phase also receives the result as its
        // output; a reference into the result could change while the phase still reads it.
        runBottomAlignmentPhase(calculator, reached, wanted, result);
        if (result.status == 0) {
            AC_LOGI("Clock adjustment succeeded with bottom align, clock type=%{public}d", clock.clockType);
        } else {
            AC_LOGW("Bottom align also failed for clock type=%{public}d", clock.clockType);
        }
        return result;
    }
    AC_LOGW("Top align failed and no bottom align needed for clock type=%{public}d", clock.clockType);
    return result;
}

// The list order is the priority, and the clocks themselves are not changed by an attempt. Each
// attempt replaces the whole result, so a failure leaves the last clock's result there.
bool VariableTimeClockCalculation::tryClocksWithZIndex(std::vector<VariableClock> &clocks,
                                                       const std::vector<ZIndex> &wanted, const BalanceInfo &balance,
                                                       AestheticTimeResult &result) {
    for (const VariableClock &clock : clocks) {
        AC_LOGI("Attempting clock adjustment, clockType=%{public}d, clockTypeEnum=%{public}d", clock.clockType,
                clock.type);
        result = doAestheticClockAdjust(balance, clock, wanted);
        if (result.status == 0) {
            AC_LOGI("adjust succeeded with clockType=%{public}d, timeType=%{public}d, zIndex=%{public}d",
                    clock.clockType, result.timeType, result.zIndex);
            return true;
        }
        AC_LOGW("adjust failed for clockType=%{public}d, clockTypeEnum=%{public}d", clock.clockType, clock.type);
    }
    // An empty list also ends here, with the result exactly as the caller passed it in.
    return false;
}

// Tries the layered styles that suit the balance, then the flat ones. If the flat list is empty
// too, the result of the last layered attempt, if there was one, is returned.
AestheticTimeResult VariableTimeClockCalculation::calClockInfo(BalanceInfo &balance) {
    AC_LOGI("calClockInfo started, balanceInfo.position=%{public}d, forceChoose=%{public}d", balance.position,
            data_ != nullptr && data_->forceChoose ? 1 : 0);
    if (data_ != nullptr) {
        data_->metadata.printHeadBodyRect();
    }
    AestheticTimeResult result;
    std::vector<VariableClock> clocks;
    const bool layeredFound = fillClocksByZIndex(allClocks(), kLayeredZIndex, clocks);
    AC_LOGI("fill 3 layers clocks size %{public}ld", static_cast<long>(clocks.size()));
    // This can shorten the list after layeredFound was set. Should nothing remain, the attempt
    // below fails at once and the flat styles follow.
    selectZLayerMirrorStyleClock(clocks, balance);
    AC_LOGI("fill 3 layers clocks after balance size %{public}ld", static_cast<long>(clocks.size()));
    if (layeredFound && tryClocksWithZIndex(clocks, kLayeredZIndex, balance, result)) {
        AC_LOGI("calClockInfo: success with 3 layers z-index, zIndex=%{public}d, timeType=%{public}d", result.zIndex,
                result.timeType);
        return result;
    }
    // fillClocksByZIndex appends, so without the clear the rejected layered clocks would be tried
    // again with the flat z-index.
    clocks.clear();
    const bool flatFound = fillClocksByZIndex(allClocks(), kFlatZIndex, clocks);
    AC_LOGI("fill 2 layers clocks size %{public}ld", static_cast<long>(clocks.size()));
    if (tryClocksWithZIndex(clocks, kFlatZIndex, balance, result)) {
        AC_LOGI("calClockInfo: success with 2 layers z-index, zIndex=%{public}d, timeType=%{public}d", result.zIndex,
                result.timeType);
    } else if (!layeredFound && !flatFound) {
        AC_LOGE("calClockInfo: no clock style found, returning failure status=-1");
    }
    return result;
}

// Tries the layered vertical clock, then the layered mirror clock, then the flat horizontal one,
// all without a side. The balance does not influence this order, which lets calSmallCenterSubject
// use it before looking at the subject's column.
AestheticTimeResult VariableTimeClockCalculation::calClockInfoForMultiRule1(const BalanceInfo &balance) {
    AC_LOGI("{%{public}s():%{public}d} start", __func__, __LINE__);
    std::vector<VariableClock> clocks = firstClockMoved(VAR_TIME_LAYER_VERTICAL, VAR_CLOCK_ALIGN_NONE);
    // Appending after the vertical clock sets the priority: the mirror style gets its turn only
    // when the vertical one is absent or fails.
    for (VariableClock &mirror : firstClockMoved(VAR_TIME_LAYER_MIRROR, VAR_CLOCK_ALIGN_NONE)) {
        clocks.push_back(mirror);
    }
    AC_LOGI("{%{public}s():%{public}d} Phase1: Z_LAYER clocks size=%{public}zu", __func__, __LINE__, clocks.size());
    AestheticTimeResult result;
    if (tryClocksWithZIndex(clocks, kLayeredZIndex, balance, result)) {
        AC_LOGI("{%{public}s():%{public}d} Phase1 success, clockType=%{public}d, zIndex=%{public}d", __func__, __LINE__,
                result.variableClock.clockType, result.zIndex);
        return result;
    }
    AC_LOGI("{%{public}s():%{public}d} Phase1 failed, fallback to Phase2 HORIZONTAL", __func__, __LINE__);
    // Replaces the list rather than adding to it, since the layered clocks have already failed and
    // the horizontal one needs the flat z-index.
    clocks = firstClockMoved(VAR_TIME_HORIZONTAL, VAR_CLOCK_ALIGN_NONE);
    if (tryClocksWithZIndex(clocks, kFlatZIndex, balance, result)) {
        AC_LOGI("{%{public}s():%{public}d} Phase2 success, clockType=%{public}d, zIndex=%{public}d", __func__, __LINE__,
                result.variableClock.clockType, result.zIndex);
    } else {
        AC_LOGE("{%{public}s():%{public}d} all phases failed, status=%{public}d", __func__, __LINE__, result.status);
    }
    return result;
}

// Like the first rule, layered before flat, but every candidate is moved to the given side before
// it is tried, and the flat fallback is the vertical style instead of the horizontal one.
AestheticTimeResult VariableTimeClockCalculation::calClockInfoForMultiRule2(const BalanceInfo &balance,
                                                                            VarClockAlign align) {
    AC_LOGI("{%{public}s():%{public}d} start, horizontalAlign=%{public}d", __func__, __LINE__, align);
    std::vector<VariableClock> clocks;
    const bool layeredFound = fillClocksByZIndex(allClocks(), kLayeredZIndex, clocks);
    // Works on copies, so the request's own clocks keep their position for a later strategy or
    // another side.
    for (VariableClock &clock : clocks) {
        moveToSide(clock, align);
    }
    AC_LOGI("fill 3 layers clocks after balance size %{public}ld", static_cast<long>(clocks.size()));
    AestheticTimeResult result;
    if (layeredFound && tryClocksWithZIndex(clocks, kLayeredZIndex, balance, result)) {
        AC_LOGI("calClockInfo: success with 3 layers z-index, zIndex=%{public}d, timeType=%{public}d", result.zIndex,
                result.timeType);
        return result;
    }
    AC_LOGI("{%{public}s():%{public}d} Phase1 failed, fallback to Phase2 VERTICAL", __func__, __LINE__);
    // When the request has no vertical clock this list is empty, and the failed layered result is
    // what the caller receives.
    clocks = firstClockMoved(VAR_TIME_VERTICAL, align);
    if (tryClocksWithZIndex(clocks, kFlatZIndex, balance, result)) {
        AC_LOGI("{%{public}s():%{public}d} Phase2 success, clockType=%{public}d, zIndex=%{public}d", __func__, __LINE__,
                result.variableClock.clockType, result.zIndex);
    } else {
        AC_LOGE("{%{public}s():%{public}d} all phases failed, status=%{public}d", __func__, __LINE__, result.status);
    }
    return result;
}

// Tries a single style picked by the hash, without falling back to the other one. The same picture
// hash therefore picks the same style again: 47 leaves 7 and goes horizontal, 42 leaves 2 and goes
// vertical.
AestheticTimeResult VariableTimeClockCalculation::calBottomSubject(uint32_t hashValue, const BalanceInfo &balance) {
    AC_LOGI("{%{public}s():%{public}d} start, hashValue=%{public}u", __func__, __LINE__, hashValue);
    const uint32_t bucket = hashValue % kHashBuckets;
    std::vector<VariableClock> clocks;
    if (bucket >= kHorizontalFromBucket) {
        AC_LOGI("{%{public}s():%{public}d} hashValue%%10=%{public}u >= 3, try HORIZONTAL", __func__, __LINE__, bucket);
        clocks = firstClockMoved(VAR_TIME_HORIZONTAL, VAR_CLOCK_ALIGN_NONE);
    } else {
        AC_LOGI("{%{public}s():%{public}d} hashValue%%10=%{public}u < 3, try VERTICAL", __func__, __LINE__, bucket);
        clocks = firstClockMoved(VAR_TIME_VERTICAL, VAR_CLOCK_ALIGN_NONE);
    }
    AestheticTimeResult result;
    if (tryClocksWithZIndex(clocks, kFlatZIndex, balance, result)) {
        AC_LOGI("{%{public}s():%{public}d} success, clockType=%{public}d, zIndex=%{public}d", __func__, __LINE__,
                result.variableClock.clockType, result.zIndex);
    } else {
        AC_LOGE("{%{public}s():%{public}d} failed, status=%{public}d", __func__, __LINE__, result.status);
    }
    return result;
}

// Tries the unaligned rule first and the side away from the subject second.
AestheticTimeResult VariableTimeClockCalculation::calSmallCenterSubject(const BalanceInfo &balance) {
    AC_LOGI("{%{public}s():%{public}d} start", __func__, __LINE__);
    AestheticTimeResult result = calClockInfoForMultiRule1(balance);
    if (result.status == 0) {
        AC_LOGI("{%{public}s():%{public}d} Rule1 success, clockType=%{public}d", __func__, __LINE__,
                result.variableClock.clockType);
        return result;
    }
    AC_LOGI("{%{public}s():%{public}d} Rule1 failed, fallback to Rule2 with balance", __func__, __LINE__);
    // For a subject in the middle column there is no side to move to, so the failed result of the
    // first rule is returned unchanged.
    if (std::optional<VarClockAlign> side = sideAwayFromSubject(balance, __func__, __LINE__)) {
        result = calClockInfoForMultiRule2(balance, *side);
    }
    AC_LOGI("{%{public}s():%{public}d} end, status=%{public}d", __func__, __LINE__, result.status);
    return result;
}

// Runs the second rule on one side and falls back to the horizontal style on that same side. A
// missing side is passed on as NONE.
AestheticTimeResult VariableTimeClockCalculation::calDefaultSubjectWithAlign(const BalanceInfo &balance,
                                                                             std::optional<VarClockAlign> align) {
    AC_LOGI("{%{public}s():%{public}d} start, horizontalAlign=%{public}s", __func__, __LINE__, alignName(align));
    AestheticTimeResult result = calClockInfoForMultiRule2(balance, align.value_or(VAR_CLOCK_ALIGN_NONE));
    if (result.status == 0) {
        AC_LOGI("{%{public}s():%{public}d} rule2 success, clockType=%{public}d", __func__, __LINE__,
                result.variableClock.clockType);
        return result;
    }
    AC_LOGI("{%{public}s():%{public}d} rule2 failed, try to HORIZONTAL", __func__, __LINE__);
    std::vector<VariableClock> clocks = firstClockMoved(VAR_TIME_HORIZONTAL, align.value_or(VAR_CLOCK_ALIGN_NONE));
    if (tryClocksWithZIndex(clocks, kFlatZIndex, balance, result)) {
        AC_LOGI("{%{public}s():%{public}d} HORIZONTAL success, clockType=%{public}d, zIndex=%{public}d", __func__,
                __LINE__, result.variableClock.clockType, result.zIndex);
    } else {
        // Sets one failure status whatever the last attempt left; with an empty horizontal list,
        // that would be the second rule's result.
        result.status = -1;
        AC_LOGE("{%{public}s():%{public}d} all phases failed, status=%{public}d", __func__, __LINE__, result.status);
    }
    return result;
}

AestheticTimeResult VariableTimeClockCalculation::calDefaultSubject(const BalanceInfo &balance) {
    AC_LOGI("{%{public}s():%{public}d} calDefaultSubject start", __func__, __LINE__);
    // No side is given on the first pass, so a centred clock is preferred over one moved away from
    // the subject.
    AestheticTimeResult result = calDefaultSubjectWithAlign(balance, std::nullopt);
    if (result.status == 0) {
        AC_LOGI("{%{public}s():%{public}d} center align success, clockType=%{public}d", __func__, __LINE__,
                result.variableClock.clockType);
        return result;
    }
    AC_LOGW("{%{public}s():%{public}d} center align failed, fallback to balance align", __func__, __LINE__);
    // The second pass repeats both the second rule and the horizontal fallback with the side
    // applied, and its result replaces the centred failure. A middle subject skips it.
    if (std::optional<VarClockAlign> side = sideAwayFromSubject(balance, __func__, __LINE__)) {
        result = calDefaultSubjectWithAlign(balance, side);
    }
    AC_LOGI("{%{public}s():%{public}d} end, status=%{public}d", __func__, __LINE__, result.status);
    return result;
}

// Walks the groups in order and the styles within each group in order, trying one clock at a time,
// so an earlier style wins even if a later one would also fit.
AestheticTimeResult VariableTimeClockCalculation::calClockInfoByPriority(
    BalanceInfo &balance, const std::vector<std::vector<AestheticVarTimeClockType>> &groups,
    const std::vector<std::vector<ZIndex>> &layerGroups) {
    if (groups.size() != layerGroups.size()) {
        AC_LOGE("{%{public}s():%{public}d} clocks size is not equal zindex size", __func__, __LINE__);
    }
    AestheticTimeResult result;
    // Must come before the loops, since calling front() on an empty vector is undefined.
    if (layerGroups.empty()) {
        return result;
    }
    for (const std::vector<AestheticVarTimeClockType> &group : groups) {
        for (AestheticVarTimeClockType type : group) {
            std::vector<VariableClock> clocks = firstClockMoved(type, VAR_CLOCK_ALIGN_NONE);
            // A style the request lacks is skipped, which keeps the result of the previous
            // attempt.
            if (!clocks.empty() && tryClocksWithZIndex(clocks, layerGroups.front(), balance, result)) {
                return result;
            }
        }
    }
    return result;
}
