// One device of a linked-device variable clock request: its own request record, the full recommendation of
// a size group's first device, and the devices bound by that decision.
#include <algorithm>
#include <cstdio>

#include "aesthetic/clock_variable/aesthetic_var_time_types.h"
#include "aesthetic/clock_variable/aesthetic_variable_clock.h"
#include "aesthetic/clock_variable/aesthetic_variable_clock_multi.h"
#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/layout_clock.h"

namespace {

// Works out the clock of one device in a linked request and keeps devices of the same size in
// step. Devices are sorted and grouped by their two side lengths, and each one gets its own
// request record filled from the caller's lists. While a group has no decision, a member tries the
// variable clock and then the ordinary one, and a success is stored in the shared decision. Later
// members either repeat the variable clock type or carry the ordinary result in their linkage
// fields. The variable clock search is chosen by the device's shape and then by its linked type.
constexpr float kThinBelow = 0.71f;
// With kThinBelow this splits the shapes by width over height in dealVarClockForAll: below 0.71 is
// thin, above 1.2 is wide, and both bounds themselves count as square.
constexpr float kWideAbove = 1.2f;
// Small-subject bound for the one route that asks for a custom ratio, type 4 on a thin device: a
// subject narrower than 0.7 of the screen width counts as small there.
constexpr float kThinDeviceSubjectRatio = 0.7f;

bool hasSides(const Point &size) { return size.x >= 1 && size.y >= 1; }

// Needs a height of at least 1, so callers test hasSides first. A 0 by 0 size would give NaN,
// which has no place in the sort's ordering.
float widthOverHeight(const Point &size) { return static_cast<float>(size.x) / static_cast<float>(size.y); }

// Ignores orientation: 1080 by 2400 and 2400 by 1080 both give "1080x2400", so the two positions
// of one screen fall into the same group and share a decision.
std::string sizeKey(const Point &size) {
    const int32_t shorter = std::min(size.x, size.y);
    const int32_t longer = std::max(size.x, size.y);
    return std::to_string(shorter) + "x" + std::to_string(longer);
}

// Without a custom ratio the bound is passed as 0 and the flag is off; flag and value are set
// together so that they cannot disagree.
void bySubject(AestheticCompositionData *device, AestheticTimeResult &result, bool customRatio) {
    VarClockRecommendExtendParam param;
    param.useCustomRatio = customRatio;
    param.subjectRatio = customRatio ? kThinDeviceSubjectRatio : 0.0f;
    result = AestheticVariableClock().dealAestheticVarClockBySubject(device, param);
}

void general(AestheticCompositionData *device, AestheticTimeResult &result) {
    result = AestheticVariableClock().dealAestheticVariableClock(device);
}

}  // namespace

// Results are appended in input order, pairs only for usable sizes, so the two lists can differ in
// length. For 1080x2400, 0x500 and 2400x1080 the statuses are 0, -1, 0, and the pairs hold input
// index 2 (ratio 2.22) ahead of 0 (ratio 0.45). The input index kept in each pair is what leads
// back to the right result after sorting.
void AestheticVariableClockMulti::fillDefaultSortDeviceInfoPairs(AestheticCompositionData *data,
                                                                 std::vector<DeviceInfoPair> &pairs) {
    for (size_t i = 0; i < data->deviceInfos.size(); ++i) {
        const Point &size = data->deviceInfos[i];
        AC_LOGI("makeDeviceInfoPairs input deviceList %{public}d [%{public}d,%{public}d]", static_cast<int32_t>(i),
                size.x, size.y);
        AestheticTimeResult result = getDefaultTimeResult();
        // A side below 1 has no ratio to sort or group by.
        if (!hasSides(size)) {
            AC_LOGE("makeDeviceInfoPairs device %{public}d has a side below 1: [%{public}d,%{public}d]",
                    static_cast<int32_t>(i), size.x, size.y);
            result.status = -1;
        } else {
            pairs.emplace_back(static_cast<int32_t>(i), size);
        }
        data->timeResultList.push_back(result);
    }
    // Stable, so devices of equal ratio keep their input order, and with it their turn in the
    // group.
    std::stable_sort(pairs.begin(), pairs.end(), [](const DeviceInfoPair &a, const DeviceInfoPair &b) {
        return widthOverHeight(a.second) > widthOverHeight(b.second);
    });
    for (size_t i = 0; i < pairs.size(); ++i) {
        AC_LOGI("pair:deviceInfosPairs sortIndex=%{public}ld inputIndex=%{public}d [%{public}d,%{public}d]",
                static_cast<long>(i), pairs[i].first, pairs[i].second.x, pairs[i].second.y);
    }
}

// The order of members decides who leads, since the first one to succeed binds the rest. Pairs
// arrive widest first, so 2400x1080 leads 1080x2400. The indices stored are positions in `pairs`,
// not input indices.
DeviceSizeGroups AestheticVariableClockMulti::groupDevicesBySize(const std::vector<DeviceInfoPair> &pairs) {
    DeviceSizeGroups groups;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const Point &size = pairs[i].second;
        const std::string key = sizeKey(size);
        std::vector<size_t> &members = groups[key];
        const float ratio = hasSides(size) ? widthOverHeight(size) : 0.0f;
        // A squarish device goes to the front and overtakes wider ones. For 1300x1000 (1.3) and
        // 1000x1300 (0.77) the sort puts the wide one first, yet the second is inserted ahead of
        // it and leads the group. Two squarish members of one group end up in reverse sorted order
        // for the same reason.
        if (ratio > kThinBelow && ratio < kWideAbove) {
            members.insert(members.begin(), i);
        } else {
            members.push_back(i);
        }
        AC_LOGI("{%{public}s():%{public}d} iterIndex=%{public}zu, device=[%{public}d,%{public}d], key=%{public}s",
                __func__, __LINE__, i, size.x, size.y, key.c_str());
    }
    AC_LOGI("{%{public}s():%{public}d} total groups=%{public}zu", __func__, __LINE__, groups.size());
    return groups;
}

// Fields common to the request are set first, then the entries of this device. On false the
// per-device fields are unfilled and the record must not be used; the caller drops it.
bool AestheticVariableClockMulti::copyDeviceAestheticData(const AestheticCompositionData *source, unsigned long index,
                                                          std::shared_ptr<AestheticCompositionData> device) {
    device->aestheticMultiFlag = true;
    device->pixelMapInfo = source->pixelMapInfo;
    device->metadata = source->metadata;
    device->isLockScreen = source->isLockScreen;
    device->lockScreenRatio = source->lockScreenRatio;
    device->pixelMap = source->pixelMap;  // shared with the caller, not duplicated
    device->deviceType = source->deviceType;
    device->forceChoose = source->forceChoose;
    device->hasTimeInfo = true;
    device->hasVariableTimeInfo = true;
    const size_t i = static_cast<size_t>(index);
    // Tests each list before the first one is indexed, since operator[] does no range check. A
    // forced request may come without timeInfos, which is why that list is neither required nor
    // read then.
    const bool listed = i < source->deviceInfos.size() && i < source->cropRects.size() &&
                        (source->forceChoose || i < source->timeInfos.size()) && i < source->variableTimeInfos.size() &&
                        i < source->compositionResultList.size() && i < source->locationList.size();
    if (!listed) {
        AC_LOGE("{%{public}s():%{public}d} device %{public}lu is missing from a device list", __func__, __LINE__,
                index);
        return false;
    }
    device->deviceInfo = source->deviceInfos[i];
    device->cropRect = source->cropRects[i];
    if (!source->forceChoose) {
        device->timeInfo = source->timeInfos[i];
    }
    device->variableTimeInfo = source->variableTimeInfos[i];
    device->compositionResult = source->compositionResultList[i];
    device->location = source->locationList[i];
    return true;
}

// Three routes, picked by the group's decision: none yet means a full recommendation that may set
// it, a variable clock means the same clock type is placed again on this device, and another kind
// means an ordinary clock run with the linkage fields set.
AestheticTimeResult AestheticVariableClockMulti::dealAestheticClockRecommendOnDevice(DeviceType type,
                                                                                     AestheticCompositionData *data,
                                                                                     unsigned long deviceIndex,
                                                                                     LinkageStyleDecision &decision) {
    // A fresh record per device (large: three metadata with their masks), released on return.
    std::shared_ptr<AestheticCompositionData> device = std::make_unique<AestheticCompositionData>();
    // The shape handlers switch on this field, and copyDeviceAestheticData fills only the raw
    // deviceType, so the parsed type has to be set here.
    device->linkedDeviceType = type;
    AestheticTimeResult result;
    // Leaves the decision untouched, so a device missing from a list does not keep the next member
    // of its group from leading.
    if (!copyDeviceAestheticData(data, deviceIndex, device)) {
        result.status = -1;
        return result;
    }
    // Has to come before the routes below: the by-subject placement expects its caller to have
    // cleaned the request, and the linked route searches this clock list for the decided type.
    AestheticVariableTimeUtils::checkUpdateVariableTimeInfo(device.get());
    const Rect &crop = device->cropRect;
    AC_LOGI(
        "{%{public}s():%{public}d} dealAestheticVariableMultiAll: cropRect=[%{public}d,%{public}d,%{public}d,"
        "%{public}d], variableClocks count=%{public}zu, compositionResult.status=%{public}d",
        __func__, __LINE__, crop.x, crop.y, crop.width, crop.height,
        device->variableTimeInfo.allVariableClockLayout.size(), device->compositionResult.status);
    if (!decision.hasDecision) {
        AC_LOGI("{%{public}s():%{public}d} dealAestheticVariableMultiAll: first device in group, do full recommend",
                __func__, __LINE__);
        result = fullRecommendForFirstDevice(device.get(), decision);
        AC_LOGI(
            "{%{public}s():%{public}d} dealAestheticVariableMultiAll: full recommend done, "
            "decision.hasDecision=%{public}d, decision.designType=%{public}d",
            __func__, __LINE__, decision.hasDecision ? 1 : 0, decision.designType);
    } else if (decision.designType == kResultKindVariableClock) {
        AC_LOGI(
            "{%{public}s():%{public}d} dealAestheticVariableMultiAll: linkage device, adapt variable clock, "
            "varClockType=%{public}d",
            __func__, __LINE__, decision.varClockType);
        result = adaptVariableClockWithDecision(device.get(), decision);
    } else {
        AC_LOGI(
            "{%{public}s():%{public}d} dealAestheticVariableMultiAll: linkage device, adapt mesh clock, "
            "linkedTimeType=%{public}d",
            __func__, __LINE__, decision.meshTimeResult.timeType);
        applyLinkageDecisionToFlags(device.get(), decision);
        dealAestheticClockForAll(device.get(), result);
    }
    AC_LOGI(
        "{%{public}s():%{public}d} dealAestheticVariableMultiAll: device result, status=%{public}d, "
        "timeType=%{public}d, timeDesignType=%{public}d, isDof=%{public}d, coord=[%{public}d,%{public}d]",
        __func__, __LINE__, result.status, result.timeType, result.resultKind, result.isDof ? 1 : 0,
        result.coordinate.x, result.coordinate.y);
    return result;
}

// Writes the decision only on success. If both the variable and the ordinary clock fail,
// hasDecision stays false and the next device of the group runs this full recommendation in its
// turn.
AestheticTimeResult AestheticVariableClockMulti::fullRecommendForFirstDevice(AestheticCompositionData *device,
                                                                             LinkageStyleDecision &decision) {
    AC_LOGI(
        "{%{public}s():%{public}d} fullRecommendForFirstDevice: device=[%{public}d,%{public}d], "
        "deviceType=%{public}d",
        __func__, __LINE__, device->deviceInfo.x, device->deviceInfo.y, device->linkedDeviceType);
    AestheticTimeResult varResult;
    dealVarClockForAll(device, varResult);
    // Both conditions count: a result with status 0 but of another kind also moves on to the
    // ordinary clock, because the variable clock type stored below would mean nothing for it.
    if (varResult.status == 0 && varResult.resultKind == kResultKindVariableClock) {
        decision.hasDecision = true;
        decision.designType = kResultKindVariableClock;
        decision.varClockType = varResult.variableClock.type;
        AC_LOGI(
            "{%{public}s():%{public}d} fullRecommendForFirstDevice: variable clock success, "
            "varClockType=%{public}d, zIndex=%{public}d, isDof=%{public}d",
            __func__, __LINE__, decision.varClockType, varResult.zIndex, varResult.isDof ? 1 : 0);
        return varResult;
    }
    AC_LOGI(
        "{%{public}s():%{public}d} fullRecommendForFirstDevice: variable clock failed(status=%{public}d, "
        "timeDesignType=%{public}d), fallback to mesh clock",
        __func__, __LINE__, varResult.status, varResult.resultKind);
    // A new result rather than varResult, so that nothing from the failed attempt carries over
    // into the ordinary clock.
    AestheticTimeResult result;
    dealAestheticClockForAll(device, result);
    if (result.status != 0) {
        AC_LOGE("{%{public}s():%{public}d} fullRecommendForFirstDevice: mesh clock also failed, status=%{public}d",
                __func__, __LINE__, result.status);
        return result;
    }
    decision.hasDecision = true;
    decision.designType = result.resultKind;
    // The whole result is kept, not just its type, because applyLinkageDecisionToFlags hands it on
    // to the later devices as their square or wide result.
    decision.meshTimeResult = result;
    AC_LOGI(
        "{%{public}s():%{public}d} fullRecommendForFirstDevice: mesh clock success, timeType=%{public}d, "
        "timeDesignType=%{public}d, coord=[%{public}d,%{public}d]",
        __func__, __LINE__, result.timeType, result.resultKind, result.coordinate.x, result.coordinate.y);
    return result;
}

// Cuts the device's clock list down to the decided type and runs the usual shape dispatch on it,
// so position and layering are still worked out for this device. Without a clock of that type it
// returns status -1, and the decision stays in force for the members after it.
AestheticTimeResult AestheticVariableClockMulti::adaptVariableClockWithDecision(AestheticCompositionData *device,
                                                                                const LinkageStyleDecision &decision) {
    std::vector<VariableClock> &clocks = device->variableTimeInfo.allVariableClockLayout;
    AC_LOGI(
        "{%{public}s():%{public}d} adaptVariableClockWithDecision: target varClockType=%{public}d, input clocks "
        "count=%{public}zu, device=[%{public}d,%{public}d]",
        __func__, __LINE__, decision.varClockType, clocks.size(), device->deviceInfo.x, device->deviceInfo.y);
    AestheticTimeResult result;
    const auto match = std::find_if(clocks.begin(), clocks.end(),
                                    [&decision](const VariableClock &c) { return c.type == decision.varClockType; });
    if (match == clocks.end()) {
        AC_LOGE(
            "{%{public}s():%{public}d} adaptVariableClockWithDecision: no matching clock for "
            "varClockType=%{public}d, use resolvedClock as fallback",
            __func__, __LINE__, decision.varClockType);
        result.status = -1;
        return result;
    }
    // Must be a copy: assign replaces the elements of the very vector that `match` points into,
    // and the clock is needed again if the placement fails.
    const VariableClock resolved = *match;
    clocks.assign(1, resolved);
    AC_LOGI(
        "{%{public}s():%{public}d} adaptVariableClockWithDecision: constrained clocks to single type=%{public}d, "
        "calling dealVarClockForAll",
        __func__, __LINE__, decision.varClockType);
    dealVarClockForAll(device, result);
    if (result.status == 0) {
        AC_LOGI(
            "{%{public}s():%{public}d} adaptVariableClockWithDecision: success, zIndex=%{public}d, "
            "isDof=%{public}d, coord=[%{public}d,%{public}d]",
            __func__, __LINE__, result.zIndex, result.isDof ? 1 : 0, result.coordinate.x, result.coordinate.y);
        return result;
    }
    // From here on, a failed placement still ends in status 0, so the device keeps the group's
    // style. If the leader chose type 3 and no place is found here, the result is this device's
    // own type 3 clock with its given layout, marked as a variable clock because the failed run
    // may not have set the kind.
    AC_LOGW(
        "{%{public}s():%{public}d} adaptVariableClockWithDecision: recommend failed(status=%{public}d), use "
        "resolvedClock default size, isDof=false",
        __func__, __LINE__, result.status);
    // The resolved clock as given, not layered.
    result.status = 0;
    result.resultKind = kResultKindVariableClock;
    result.variableClock = resolved;
    result.timeType = varTimeTypeToTimeType(decision.varClockType);
    result.zIndex = Z_INDEX_NONE;
    result.fontType = 20;
    result.isDof = false;
    return result;
}

// Prepares the record for dealAestheticClockForAll, which takes the leader's result from these
// fields. The test uses height over width, the inverse of the ratio in dealVarClockForAll:
// 1080x2400 gives 2.22 and takes the thin branch.
void AestheticVariableClockMulti::applyLinkageDecisionToFlags(AestheticCompositionData *device,
                                                              const LinkageStyleDecision &decision) {
    const Point &size = device->deviceInfo;
    // A width below 1 gives 0 instead of a division by zero and so ends in the last branch, where
    // no field is set.
    const float reverse = size.x >= 1 ? static_cast<float>(size.y) / static_cast<float>(size.x) : 0.0f;
    AC_LOGI(
        "{%{public}s():%{public}d} device=[%{public}d,%{public}d], aspectRatioReverse=%{public}f, "
        "linkedTimeType=%{public}d",
        __func__, __LINE__, size.x, size.y, reverse, decision.meshTimeResult.timeType);
    if (reverse >= kThinBelow && reverse <= kWideAbove) {
        // A square result already in the record wins; the decision's one is not written over it.
        if (device->hasSquareTimeResult) {
            AC_LOGI("{%{public}s():%{public}d} square rect, already init, skip", __func__, __LINE__);
            return;
        }
        device->squareTimeResult = decision.meshTimeResult;
        device->hasSquareTimeResult = true;
        AC_LOGI("{%{public}s():%{public}d} square rect, first init timeResultFlagF, timeType=%{public}d", __func__,
                __LINE__, device->squareTimeResult.timeType);
    } else if (reverse > kWideAbove) {
        // Typical case: 2400x1080 led the group and 1080x2400 follows. The flag goes with the
        // leader's result, which is stored as the wide one whatever shape the leader had.
        device->dealThinLinkageTime = true;
        device->wideTimeResult = decision.meshTimeResult;
        AC_LOGI(
            "{%{public}s():%{public}d} thin/wide rect, set isThinTimeLinkage=true, wideTimeResult.timeType=%{public}d",
            __func__, __LINE__, device->wideTimeResult.timeType);
    } else {
        // Reached by wide devices, such as 2400x1080 with 0.45. Nothing is set here, and the
        // caller still runs the ordinary clock on the record.
        AC_LOGE("{%{public}s():%{public}d} unknown device type to apply linkage", __func__, __LINE__);
    }
}

// Used both by a group's leader with its full clock list and by later devices with a list cut to
// one clock. Failure is reported through result.status alone: the leader then tries the ordinary
// clock, while a later device falls back to the decided clock as given.
void AestheticVariableClockMulti::dealVarClockForAll(AestheticCompositionData *device, AestheticTimeResult &result) {
    const Point &size = device->deviceInfo;
    AC_LOGI("{%{public}s():%{public}d} device=[%{public}d,%{public}d]", __func__, __LINE__, size.x, size.y);
    if (!hasSides(size)) {
        AC_LOGE("{%{public}s():%{public}d} device has a side below 1", __func__, __LINE__);
        result.status = -1;
        return;
    }
    const float ratio = widthOverHeight(size);
    AC_LOGI("{%{public}s():%{public}d} aspectRatio=%{public}f", __func__, __LINE__, ratio);
    // The comparisons are strict, so 852x1200 (0.71) and 1200x1000 (1.2) both go to the square
    // handler.
    if (ratio < kThinBelow) {
        AC_LOGI("{%{public}s():%{public}d} dispatch to ThinRect", __func__, __LINE__);
        doVarClockForThinRect(device, result);
    } else if (ratio > kWideAbove) {
        AC_LOGI("{%{public}s():%{public}d} dispatch to WideRect", __func__, __LINE__);
        doVarClockForWideRect(device, result);
    } else {
        AC_LOGI("{%{public}s():%{public}d} dispatch to SquareRect", __func__, __LINE__);
        doVarClockForSquareRect(device, result);
    }
    AC_LOGI("{%{public}s():%{public}d} result status=%{public}d, timeDesignType=%{public}d", __func__, __LINE__,
            result.status, result.resultKind);
}

void AestheticVariableClockMulti::doVarClockForThinRect(AestheticCompositionData *device, AestheticTimeResult &result) {
    switch (device->linkedDeviceType) {
        case DEVICE_TYPE_MINUS_1:
        case DEVICE_TYPE_1:
        case DEVICE_TYPE_6:
        case DEVICE_TYPE_7:
            general(device, result);
            return;
        case DEVICE_TYPE_4:
            bySubject(device, result, true);
            return;
        case DEVICE_TYPE_0:
            AC_LOGE("{%{public}s():%{public}d} device is normal , not supported!", __func__, __LINE__);
            break;
        default:
            AC_LOGE("{%{public}s():%{public}d} unknown device in thin rect device info[ %{public}d,%{public}d ]",
                    __func__, __LINE__, device->deviceInfo.x, device->deviceInfo.y);
            break;
    }
    // Shared exit of the refused types. The accepted cases return early, since falling through to
    // here would overwrite their status.
    result.status = -1;
}

// Types -1, 6 and 7 are placed by subject without a custom ratio. Type 1, accepted for the thin
// and square shapes, is refused here, so a wide leader of type 1 ends up with the ordinary clock.
void AestheticVariableClockMulti::doVarClockForWideRect(AestheticCompositionData *device, AestheticTimeResult &result) {
    switch (device->linkedDeviceType) {
        case DEVICE_TYPE_MINUS_1:
        case DEVICE_TYPE_6:
        case DEVICE_TYPE_7:
            bySubject(device, result, false);
            return;
        case DEVICE_TYPE_0:
            AC_LOGE("{%{public}s():%{public}d} device is normal , not supported!", __func__, __LINE__);
            break;
        case DEVICE_TYPE_1:
        case DEVICE_TYPE_2:
        case DEVICE_TYPE_4:
            AC_LOGE("{%{public}s():%{public}d} device is not wide type", __func__, __LINE__);
            break;
        default:
            AC_LOGE("{%{public}s():%{public}d} unknown device in wide rect device info[ %{public}d,%{public}d ]",
                    __func__, __LINE__, device->deviceInfo.x, device->deviceInfo.y);
            break;
    }
    result.status = -1;
}

// Only types 1 and 6 have a square shape; 6 is the one type accepted by all three handlers. A type
// 4 device of 1000x1000 gets status -1 here, which sends a leader to the ordinary clock.
void AestheticVariableClockMulti::doVarClockForSquareRect(AestheticCompositionData *device,
                                                          AestheticTimeResult &result) {
    switch (device->linkedDeviceType) {
        case DEVICE_TYPE_1:
        case DEVICE_TYPE_6:
            AC_LOGI("{%{public}s():%{public}d} device is square type", __func__, __LINE__);
            bySubject(device, result, false);
            return;
        case DEVICE_TYPE_0:
            AC_LOGE("{%{public}s():%{public}d} device is normal , not supported!", __func__, __LINE__);
            break;
        case DEVICE_TYPE_MINUS_1:
        case DEVICE_TYPE_4:
        case DEVICE_TYPE_7:
            AC_LOGE("{%{public}s():%{public}d} device is not square type", __func__, __LINE__);
            break;
        default:
            AC_LOGE("{%{public}s():%{public}d} unknown device in square rect device info[ %{public}d,%{public}d ]",
                    __func__, __LINE__, device->deviceInfo.x, device->deviceInfo.y);
            break;
    }
    result.status = -1;
}
