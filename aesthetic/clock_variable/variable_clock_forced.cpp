// What both variable clock entries and the linked-device clocks share: the forced current clock, the
// single-clock layering case, the request's balance and the size guard of the subject measures.
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_variable/aesthetic_variable_clock.h"
#include "aesthetic/clock_variable/variable_clock_calculator.h"
#include "aesthetic/interface/aesthetic_log.h"

AestheticTimeResult AestheticVariableClock::forcedCurrentClock(const AestheticCompositionData *data) {
    AestheticTimeResult result;
    if (data == nullptr || data->variableTimeInfo.allVariableClockLayout.empty()) {
        return result;
    }
    VarClockEachPositionInfo info(data->variableTimeInfo.allVariableClockLayout.front());
    info.zIndex = Z_INDEX_NONE;
    info.isDof = false;
    setSuccessResult(info, result);
    return result;
}

bool AestheticVariableClock::isSingleClockDofScene(const AestheticCompositionData *data) {
    const std::vector<VariableClock> &clocks = data->variableTimeInfo.allVariableClockLayout;
    return clocks.size() == 1 && !clocks.front().heightRuleValid;
}

AestheticTimeResult AestheticVariableClock::singleClockDofResult(const AestheticCompositionData *data) {
    AestheticTimeResult result;
    if (data == nullptr || data->variableTimeInfo.allVariableClockLayout.empty()) {
        return result;
    }
    const VariableClock &clock = data->variableTimeInfo.allVariableClockLayout.front();
    const VariableClockCalculator calculator(
        data, VariableTimeRectParameter(data->cropRect, data->pixelMapInfo, data->deviceInfo));
    VarClockEachPositionInfo info(clock);
    calculator.calSingleClock(clock, {Z_INDEX_ALL}, info, true);
    if (!info.isDof) {
        info.zIndex = Z_INDEX_NONE;
    }
    setSuccessResult(info, result);
    return result;
}

BalanceInfo AestheticVariableClock::requestBalance(const AestheticCompositionData *data) {
    BalanceInfo balance;
    BalanceCompositionParams params;
    params.mask =
        data->metadata.segInfo.smallMask.size() == kMaskBytes ? data->metadata.segInfo.smallMask.data() : nullptr;
    params.cropRect = data->cropRect;
    params.pixelMapInfo = data->pixelMapInfo;
    params.subjectOnly = false;
    AestheticTimeUtilsEX::calCompositionBalance(params, &balance);
    return balance;
}

bool AestheticVariableClock::hasMeasurableSizes(const AestheticCompositionData *data, const char *caller) {
    const Rect &crop = data->cropRect;
    const Point &image = data->pixelMapInfo;
    const Point &device = data->deviceInfo;
    if (crop.width >= 1 && crop.height >= 1 && image.x >= 1 && image.y >= 1 && device.x >= 1 && device.y >= 1) {
        return true;
    }
    AC_LOGE(
        "{%{public}s():%{public}d} size below 1: crop %{public}d x %{public}d, image %{public}d x %{public}d, "
        "device %{public}d x %{public}d",
        caller, __LINE__, crop.width, crop.height, image.x, image.y, device.x, device.y);
    return false;
}
