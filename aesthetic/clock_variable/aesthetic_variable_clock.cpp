// The general variable clock entry of one screen. Kept alone in its file: the composition road's unit
// tests replace this entry with a double and still link the rest of the variable clock.
#include "aesthetic/clock_variable/aesthetic_variable_clock.h"

#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/clock_variable/variable_time_clock_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

AestheticTimeResult AestheticVariableClock::dealAestheticVariableClock(AestheticCompositionData *data) {
    AC_LOGI("AestheticVariableClock, dealAestheticVariableClock");
    if (data == nullptr) {
        return AestheticTimeResult{};
    }
    AestheticVariableTimeUtils::checkUpdateVariableTimeInfo(data);
    const std::vector<VariableClock> &clocks = data->variableTimeInfo.allVariableClockLayout;
    if (data->dealThinLinkageTime && !clocks.empty()) {
        AC_LOGI("AestheticVariableClock isThinTimeLinkage is true");
    }
    if (data->forceChoose && isSingleClockDofScene(data)) {
        AC_LOGI("AestheticVariableClock, Dof scene");
        return singleClockDofResult(data);
    }
    BalanceInfo balance = requestBalance(data);
    VariableTimeClockCalculation calculation(data->variableTimeInfo.areaRect, data->cropRect, data->deviceInfo,
                                             data->pixelMapInfo, data);
    AestheticTimeResult result = calculation.calClockInfo(balance);
    if (data->forceChoose && result.status != 0 && !clocks.empty()) {
        AC_LOGI("Thin forceChoose using current clock clockType=%{public}d", clocks.front().clockType);
        result = forcedCurrentClock(data);
    }
    return result;
}
