// The forced poster choice at the current clock's cell.
#include "aesthetic/clock_variable/aesthetic_time_poster_force_chose.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/each_clock_calculation_mesh_poster.h"
#include "aesthetic/clock_core/time_clock_calculation_mesh_poster.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Picks a poster style for a cell that is already fixed, the current clock's. If every requested
// style is a mirror style, or none is requested, the styles are scored at that cell and those
// outside the score map drop out; otherwise styles aligned on the subject's side drop out. Both
// roads edit the request's own clock list and answer with the first clock left, so they save a
// fallback style before filtering. The mirror bounds differ: 200, 210 and 260 are outside, 272 is
// inside.
bool isMirrorStyle(int32_t style) {
    return (style > TIME_TYPE_200 && style < TIME_TYPE_210) || (style > TIME_TYPE_260 && style <= TIME_TYPE_272);
}

int32_t firstStyle(const std::vector<Clock> &clocks) {
    return clocks.empty() ? kDefaultTimeType : clocks.front().clockType.clockType;
}

// The mask goes in as a raw pointer into data's smallMask, so that buffer must not be resized or
// released while the balance is calculated.
BalanceInfo subjectBalance(const AestheticCompositionData *data) {
    BalanceCompositionParams params;
    params.mask = data->metadata.segInfo.smallMask.data();
    params.cropRect = data->compositionResult.cropRect;
    params.pixelMapInfo = data->pixelMapInfo;
    params.subjectOnly = true;
    BalanceInfo balance;
    AestheticTimeUtilsEX::calCompositionBalance(params, &balance);
    return balance;
}

// remove_if keeps the order of what stays, so front() afterwards is the earliest surviving clock:
// of 201, 205 and 207 with 201 dropped, 205 answers.
template <typename Keep>
void keepClocks(std::vector<Clock> &clocks, Keep keep) {
    clocks.erase(std::remove_if(clocks.begin(), clocks.end(), [&](const Clock &clock) { return !keep(clock); }),
                 clocks.end());
}

}  // namespace

// Column and row 0 count as a real cell, so (0, 0) can be forced, while a negative value in
// either, as in (-1, 2), cannot.
bool AestheticTimePosterForceChose::isSwitchStyleScene(const AestheticCompositionData *data) {
    if (data == nullptr) {
        return false;
    }
    const Point &cell = data->timeInfo.currentLockInfo.coordinate;
    return data->forceChoose && cell.x >= 0 && cell.y >= 0;
}

bool AestheticTimePosterForceChose::isAllStyleInMirrorStyle(const AestheticCompositionData *data) {
    if (data == nullptr) {
        return true;
    }
    const std::vector<Clock> &clocks = data->timeInfo.clocks;
    return std::all_of(clocks.begin(), clocks.end(),
                       [](const Clock &clock) { return isMirrorStyle(clock.clockType.clockType); });
}

int32_t AestheticTimePosterForceChose::forceChooseClockTypeInMirrorStyle(AestheticCompositionData *data,
                                                                         Point coordinate, std::vector<Clock> &clocks) {
    AC_LOGI("AestheticTimePosterForceChose, forceChooseClockTypeInMirrorStyle before filter clocks size %{public}zu",
            clocks.size());
    const int32_t fallback = firstStyle(clocks);
    const BalanceInfo balance = subjectBalance(data);
    TimeClockCalculationMeshPoster calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                               data->pixelMapInfo);
    AllClockPositionInfo scores =
        calculation.calCurLocationAllClockInfo(data->metadata.segInfo, balance, data, coordinate);
    // One map decides alone: iouInfo is used only when bodyIouInfo is empty. A style found just in
    // iouInfo is dropped while bodyIouInfo has other entries.
    const ClockStyleInfoMap &free = !scores.bodyIouInfo.empty() ? scores.bodyIouInfo : scores.iouInfo;
    keepClocks(clocks, [&](const Clock &clock) { return free.count(clock.clockType.clockType) > 0; });
    AC_LOGI("AestheticTimePosterForceChose, after remove clock , size = %{public}zu", clocks.size());
    if (!clocks.empty()) {
        return clocks.front().clockType.clockType;
    }
    // The list is empty by now, so the answer is the style the scoring marked for least coverage,
    // or the saved first style if type 0 says none was recorded.
    const int32_t style = scores.meshMark.minCoverageType != 0 ? scores.meshMark.minCoverageType : fallback;
    AC_LOGI("AestheticTimePosterForceChose , select coverage smallest %{public}d", style);
    return style;
}

int32_t AestheticTimePosterForceChose::forceChooseClockTypeWithLocation(AestheticCompositionData *data,
                                                                        std::vector<Clock> &clocks) {
    AC_LOGI("AestheticTimePosterForceChose, forceChooseClockTypeWithLocation before filter clocks size %{public}d",
            static_cast<int>(clocks.size()));
    const int32_t fallback = firstStyle(clocks);
    const BalanceInfo balance = subjectBalance(data);
    // The clock leaves the subject's side free: no style that hugs that side.
    if (balance.xPosition == RIGHT || balance.xPosition == LEFT) {
        // The balance side is compared as a LocationDistribution. For LEFT, the clocks aligned
        // LEFT go; a balance on neither side removes nothing.
        const LocationDistribution side = static_cast<LocationDistribution>(balance.xPosition);
        keepClocks(clocks, [&](const Clock &clock) {
            return EachClockCalculationMeshPoster::calHorizontalAlign(clock) != side;
        });
    }
    AC_LOGI("AestheticTimePosterForceChose, forceChooseClockTypeWithLocation after filter clocks size %{public}d",
            static_cast<int>(clocks.size()));
    // If all clocks hugged that side, the style that stood first is answered anyway and the list
    // stays empty.
    return clocks.empty() ? fallback : clocks.front().clockType.clockType;
}

AestheticTimeResult AestheticTimePosterForceChose::dealAestheticMeshPosterForceChose(AestheticCompositionData *data) {
    AestheticTimeResult result;
    if (data == nullptr) {
        AC_LOGE("AestheticTimePosterForceChose, dealAestheticMeshPosterForceChose data is null");
        return result;
    }
    result.status = 0;
    result.coordinate = data->timeInfo.currentLockInfo.coordinate;
    result.timeType = kDefaultTimeType;
    result.fontType = 0;
    std::vector<Clock> &clocks = data->timeInfo.clocks;
    // The coordinate must be set by now, as the mirror road scores at it. Only the style is chosen
    // here: the font stays 0 and is not drawn by hash.
    result.timeType = isAllStyleInMirrorStyle(data) ? forceChooseClockTypeInMirrorStyle(data, result.coordinate, clocks)
                                                    : forceChooseClockTypeWithLocation(data, clocks);
    AC_LOGI("AestheticTimePosterForceChose, dealAestheticMeshPosterForceChose coordinate x: %{public}d, y: %{public}d",
            result.coordinate.x, result.coordinate.y);
    return result;
}
