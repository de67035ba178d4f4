// The two entries of the linked-device variable clocks and their device type.
#include "aesthetic/clock_variable/aesthetic_variable_clock_multi.h"

#include <chrono>

#include "aesthetic/clock_variable/aesthetic_variable_clock.h"
#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Answers a linked-device request in one of two ways: a result for each listed device, worked out
// size group by size group, or a forced single clock taken from the first entries of the lists.
// Both paths settle the device type first and stop there when it is not a multi-device one. The
// per-device path appends default results, groups the devices and overwrites the defaults by input
// index, while one decision travels through each group in member order. The forced path fills the
// request's single-device fields before it tests for the layering case.
long long millisecondsSince(std::chrono::steady_clock::time_point start) {
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

// The switch lets only named enumerators reach the cast. A gap such as 3 or 5 gives nullopt, which
// leaves the choice of a fallback to the caller.
std::optional<DeviceType> AestheticVariableClockMulti::tryParseDeviceType(int32_t value) {
    switch (value) {
        case DEVICE_TYPE_MINUS_1:
        case DEVICE_TYPE_0:
        case DEVICE_TYPE_1:
        case DEVICE_TYPE_2:
        case DEVICE_TYPE_4:
        case DEVICE_TYPE_6:
        case DEVICE_TYPE_7:
            return static_cast<DeviceType>(value);
        default:
            AC_LOGW("{%{public}s():%{public}d} tryParseDeviceType: unknown deviceType=%{public}d", __func__, __LINE__,
                    value);
            return std::nullopt;
    }
}

// Metadata type 1 overrides the request and rewrites its deviceType to -1. Otherwise an unknown
// value becomes 0, which is then refused: 3 turns into 0 and returns false, 2 parses but is
// refused as well, 6 passes. `linkedDeviceType` is written even when the type is refused.
bool AestheticVariableClockMulti::updateDeviceType(AestheticCompositionData *data, DeviceType &type) {
    if (data->metadata.deviceType == 1) {
        data->deviceType = DEVICE_TYPE_MINUS_1;
        type = DEVICE_TYPE_MINUS_1;
    } else {
        type = tryParseDeviceType(data->deviceType).value_or(DEVICE_TYPE_0);
    }
    AC_LOGI("{%{public}s():%{public}d} parsed deviceType=%{public}d", __func__, __LINE__, type);
    data->linkedDeviceType = type;
    if (type == DEVICE_TYPE_0 || type == DEVICE_TYPE_2) {
        AC_LOGE("{%{public}s():%{public}d} dealAestheticVariableClockMulti device type is not multi-devices!", __func__,
                __LINE__);
        return false;
    }
    return true;
}

AestheticTimeResult AestheticVariableClockMulti::getDefaultTimeResult() {
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = TIME_TYPE_12;
    result.coordinate = Point{0, 0, 0.0};
    return result;
}

void AestheticVariableClockMulti::dealAestheticVariableMultiAll(AestheticCompositionData *data) {
    const auto start = std::chrono::steady_clock::now();
    AC_LOGI(
        "{%{public}s():%{public}d} dealAestheticVariableClockMulti: start, deviceList size=%{public}zu, "
        "deviceType=%{public}d, forceChoose=%{public}d",
        __func__, __LINE__, data->deviceInfos.size(), data->deviceType, data->forceChoose ? 1 : 0);
    DeviceType type = DEVICE_TYPE_0;
    if (!updateDeviceType(data, type)) {
        return;
    }
    // Results already in the list stay ahead of this request's devices.
    const size_t firstResult = data->timeResultList.size();
    std::vector<DeviceInfoPair> pairs;
    // Appends exactly one entry per device, so firstResult plus the input index is a valid slot.
    // With 2 older results and 3 devices, device 1 lands in slot 3.
    fillDefaultSortDeviceInfoPairs(data, pairs);
    const DeviceSizeGroups groups = groupDevicesBySize(pairs);
    AC_LOGI("{%{public}s():%{public}d} sizeGroups count=%{public}zu", __func__, __LINE__, groups.size());
    for (const auto &[key, members] : groups) {
        AC_LOGI("{%{public}s():%{public}d} === processing size group=%{public}s, device count=%{public}zu ===",
                __func__, __LINE__, key.c_str(), members.size());
        // Created anew for each size group and passed by reference to its members. It stays empty
        // until one of them succeeds, then binds those that follow.
        LinkageStyleDecision decision;
        for (size_t pairIndex : members) {
            const DeviceInfoPair &pair = pairs[pairIndex];
            // `pairIndex` counts in sorted order and `pair.first` in input order; the request's
            // lists and the results go by input order.
            const size_t deviceIndex = static_cast<size_t>(pair.first);
            AC_LOGI(
                "{%{public}s():%{public}d} --- device pairIndex=%{public}zu, deviceIndexRaw=%{public}zu, "
                "device=[%{public}d,%{public}d] ---",
                __func__, __LINE__, pairIndex, deviceIndex, pair.second.x, pair.second.y);
            data->timeResultList[firstResult + deviceIndex] =
                dealAestheticClockRecommendOnDevice(type, data, deviceIndex, decision);
        }
    }
    AC_LOGI("{%{public}s():%{public}d} dealAestheticVariableClockMulti: done, cost %{public}lld ms", __func__, __LINE__,
            millisecondsSince(start));
}

void AestheticVariableClockMulti::dealAestheticForceChose(AestheticCompositionData *data) {
    const auto start = std::chrono::steady_clock::now();
    AC_LOGI(
        "{%{public}s():%{public}d} dealAestheticVariableClockMulti force chose: start, deviceList "
        "size=%{public}zu, deviceType=%{public}d, forceChoose=%{public}d",
        __func__, __LINE__, data->deviceInfos.size(), data->deviceType, data->forceChoose ? 1 : 0);
    DeviceType type = DEVICE_TYPE_0;
    if (!updateDeviceType(data, type)) {
        return;
    }
    // Pushed ahead of the checks, so that the error exits below still leave a default entry in the
    // list.
    data->timeResultList.push_back(getDefaultTimeResult());
    // Without forceChoose, one list of size 1 is enough to go on: sizes 2, 1, 2 pass, 2, 2, 2 do
    // not. An empty list stops even a forced request, because front() on an empty vector is
    // undefined.
    const bool noneSingle =
        data->deviceInfos.size() != 1 && data->cropRects.size() != 1 && data->variableTimeInfos.size() != 1;
    const bool anyEmpty = data->deviceInfos.empty() || data->cropRects.empty() || data->variableTimeInfos.empty();
    if ((!data->forceChoose && noneSingle) || anyEmpty) {
        AC_LOGE("{%{public}s():%{public}d} AestheticVariableClockMulti, Dof scene error", __func__, __LINE__);
        return;
    }
    // The calls below receive only `data`, so the first device, crop and clock list must be in its
    // single-device fields before they run.
    data->deviceInfo = data->deviceInfos.front();
    data->cropRect = data->cropRects.front();
    data->variableTimeInfo = data->variableTimeInfos.front();
    data->hasVariableTimeInfo = true;
    AestheticVariableTimeUtils::checkUpdateVariableTimeInfo(data);
    if (AestheticVariableClock::isSingleClockDofScene(data)) {
        AC_LOGI("AestheticVariableClockMulti, Dof scene");
        data->timeResultList.front() = AestheticVariableClock::singleClockDofResult(data);
    } else {
        AC_LOGE("{%{public}s():%{public}d} AestheticVariableClockMulti, Dof scene error", __func__, __LINE__);
    }
    AC_LOGI("{%{public}s():%{public}d} dealAestheticVariableClockMulti: done, cost %{public}lld ms", __func__, __LINE__,
            millisecondsSince(start));
}
