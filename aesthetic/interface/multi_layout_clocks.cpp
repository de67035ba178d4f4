// The clock half of the multi-layout request: one time result per device.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/clock_walk_bound.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_wide.h"
#include "aesthetic/clock_variable/aesthetic_variable_clock_multi.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/composition_input_checks.h"
#include "aesthetic/interface/composition_layout.h"
#include "aesthetic/interface/interface_utils.h"
#include "aesthetic/interface/layout_clock.h"
#include "aesthetic/interface/multi_layout_steps.h"

namespace {

// This value of timeDesignType takes the poster path in placeDeviceClock; other values go to
// dealAestheticClockForAll.
constexpr int32_t kPosterDesign = 1;
constexpr int32_t kSmallFirstDeviceType = 1;
// Poster styles from this number on stand at the top on the screens below.
constexpr int32_t kGuardedStyleFrom = 211;
// The width bound is inclusive and the height bound below is exclusive: 2201 x 3101 passes
// guardClockPosition's size test, 2201 x 3100 does not.
constexpr int32_t kTripleFolderMinWidth = 2201;
constexpr int32_t kTripleFolderHeightAbove = 3100;
constexpr int32_t kWendDeviceType = 7;

// The first clock of the first variable time request carries its height rule.
bool firstVariableClockMarked(const AestheticCompositionData &data) {
    // front() needs a non-empty variableTimeInfos. The caller tests that earlier in the same &&
    // chain, so that order must stay.
    const std::vector<VariableClock> &clocks = data.variableTimeInfos.front().allVariableClockLayout;
    return !clocks.empty() && clocks.front().heightRuleValid;
}

// Takes the three strategies of one subject as template arguments, so the choice by layout is
// written once for humans, animals and scenes. Both square layouts break out to the shared return
// at the end, which also gives a value the switch does not name a result.
template <class Thin, class Wide, class Square>
AestheticTimeResult posterOfLayout(CompositionLayout layout, AestheticCompositionData *data) {
    switch (layout) {
        case CompositionLayout::Thin:
            return Thin().dealAestheticMeshPoster(data);
        case CompositionLayout::Wide:
            return Wide().dealAestheticMeshPoster(data);
        case CompositionLayout::SmallSquare:
        case CompositionLayout::Square:
            break;
    }
    return Square().dealAestheticMeshPoster(data);
}

// Log texts of one layout. start and end are format strings that take one integer, while unknown
// is plain text printed through a string placeholder. The pointers refer to string literals, so
// the struct can be returned by value without owning anything.
struct PosterLines {
    const char *start;
    const char *unknown;
    const char *end;
};

PosterLines posterLines(CompositionLayout layout) {
    switch (layout) {
        case CompositionLayout::Thin:
            return {"doAestheticMeshPosterForThinRect start imageType: %d",
                    "doAestheticMeshPosterForThinRect imageType unkown",
                    "doAestheticMeshPosterForThinRect end timeResult: %d"};
        case CompositionLayout::Wide:
            return {"doAestheticMeshPosterForWideRect start imageType: %d",
                    "doAestheticMeshPosterForWideRect imageType unkown",
                    "doAestheticMeshPosterForWideRect end timeResult: %d"};
        case CompositionLayout::SmallSquare:
        case CompositionLayout::Square:
            break;
    }
    return {"doAestheticMeshPosterForSquareRect start imageType: %d",
            "doAestheticMeshPosterForSquareRect imageType unkown",
            "doAestheticMeshPosterForSquareRect end timeResult: %d"};
}

// The poster clock of the device's layout and the photo's subject; a photo of no known subject keeps
// the result it had.
void dealMeshPosterOfDevice(CompositionLayout layout, AestheticCompositionData *data, AestheticTimeResult &result) {
    const PosterLines lines = posterLines(layout);
    AC_LOGI(lines.start, data->metadata.imageType);
    switch (clockSubjectOf(data->metadata)) {
        case ClockSubject::Human:
            result =
                posterOfLayout<AestheticTimeHumanThin, AestheticTimeHumanWide, AestheticTimeHumanSquare>(layout, data);
            break;
        case ClockSubject::Animal:
            result = posterOfLayout<AestheticTimeAnimalThin, AestheticTimeAnimalWide, AestheticTimeAnimalSquare>(layout,
                                                                                                                 data);
            break;
        case ClockSubject::Scene:
            result =
                posterOfLayout<AestheticTimeSceneThin, AestheticTimeSceneWide, AestheticTimeSceneSquare>(layout, data);
            break;
        // On this path the result kept is the defaultClockResult() that placeFixedClocks stored
        // for the device.
        case ClockSubject::None:
            AC_LOGI("%{public}s", lines.unknown);
            break;
    }
    AC_LOGI(lines.end, result.status);
}

// Tall poster styles are moved to the top row on the large folding screen and on the external screen.
void guardClockPosition(const AestheticCompositionData &data, const Point &device, AestheticTimeResult &result) {
    // Changes y alone and leaves x as the strategy placed it. With timeType 211 on a 2300 x 3200
    // device y becomes 0; with timeType 210 the method returns here and the position stands. The
    // two tests below are independent, so the device type forces y to 0 at any screen size.
    if (result.timeType < kGuardedStyleFrom) {
        return;
    }
    if (device.x >= kTripleFolderMinWidth && device.y > kTripleFolderHeightAbove) {
        result.coordinate.y = 0;
        AC_LOGI("TripleFolder G-V protection force set y = 0");
    }
    if (data.metadata.deviceType == kWendDeviceType) {
        result.coordinate.y = 0;
        AC_LOGI("Wend Device V protection force set y = 0");
    }
}

// Turns a list indexed by device into one in computing order. With pair indices 2, 0, 1 the new
// list holds the old entries 2, 0 and 1, so entry k belongs to the k-th device whose clock is
// computed.
void reorderBackupLayouts(AestheticCompositionData &data, const std::vector<std::pair<int32_t, Point>> &pairs) {
    if (data.backupAllClockLayouts.empty()) {
        return;
    }
    // The indices in pairs run from 0 to pairs.size() - 1, so equal sizes are what keeps the
    // lookup below in range. On a mismatch the list stays untouched and the clocks are still
    // computed.
    if (data.backupAllClockLayouts.size() != pairs.size()) {
        AC_LOGE(
            "dealAestheticTimeForAll: backupAllClockLayouts size %{public}lu is not the device count %{public}lu, "
            "order kept",
            static_cast<unsigned long>(data.backupAllClockLayouts.size()), static_cast<unsigned long>(pairs.size()));
        return;
    }
    // A second vector is needed because writing in place would overwrite entries that a later pair
    // still has to read.
    std::vector<std::vector<Clock>> reordered;
    reordered.reserve(pairs.size());
    for (const auto &pair : pairs) {
        reordered.push_back(data.backupAllClockLayouts[static_cast<size_t>(pair.first)]);
    }
    data.backupAllClockLayouts = std::move(reordered);
    AC_LOGI("dealAestheticTimeForAll: backupAllClockLayouts reordered by resolution");
}

// The strategies are handed the whole data record and no device argument, so this method first
// loads the device's size, clock request, crop and subject position into the single-device fields.
// Those fields stay set afterwards, so they describe the last device placed until something loads
// them again. index is the device's place in deviceInfos, not its turn in the resolution order.
void placeDeviceClock(AestheticCompositionData &data, size_t index, const Point &device) {
    // The reference points into the list, which placeFixedClocks has already filled to its full
    // size; growing the list while the reference is in use could leave it dangling.
    AestheticTimeResult &result = data.timeResultList[index];
    data.deviceInfo = device;
    data.timeInfo = data.timeInfos[index];
    // The clock keeps clear of the subjects in this device's own crop.
    if (index < data.compositionResultList.size()) {
        data.compositionResult = data.compositionResultList[index];
    }
    if (index < data.locationList.size()) {
        data.location = data.locationList[index];
    }
    const float aspectRatio = screenAspectRatio(device);
    AC_LOGI("dealAestheticTimeForAll deviceList[%{public}d] x %{public}d, y  %{public}d, aspectRatio %{public}f",
            static_cast<int>(index), device.x, device.y, static_cast<double>(aspectRatio));
    data.timeInfo.print("dealAestheticTimeForAll");
    // A grid too large to walk leaves this device's clock at its default.
    if (!clock_walk::walkWithinBound(data.timeInfo, data.backupAllClockLayout, "dealAestheticTimeForAll")) {
        return;
    }
    if (data.timeInfo.timeDesignType == kPosterDesign) {
        // A non-zero check is logged and the strategy is not run, so the result stays at its
        // default. Control still reaches guardClockPosition below.
        if (InterfaceUtils::meshPosterParamsSafetyCheck(&data) != 0) {
            AC_LOGE("doAestheticTimeForThinRec error safety check fail");
        } else {
            AC_LOGI("dealAestheticMeshPosterForAll aspectRatio %{public}f", static_cast<double>(aspectRatio));
            dealMeshPosterOfDevice(layoutForAspectRatio(aspectRatio), &data, result);
        }
    } else {
        dealAestheticClockForAll(&data, result);
    }
    // The two square-result flags are logged and left as they are, so their values carry over to
    // the next device in resolution order.
    AC_LOGI("dealAestheticTimeForAll current flag info : %{public}d %{public}d", data.isSquareTimeResultReused,
            data.hasSquareTimeResult);
    AC_LOGI("dealAestheticTimeForAll don't need to clean the flag");
    guardClockPosition(data, device, result);
}

// Computes the clocks in resolution order but stores them by device index. It needs timeInfos to
// be as long as deviceInfos, which placeEveryDeviceClock checks, and timeResultList to be empty on
// entry, so that entry i belongs to device i.
void placeFixedClocks(AestheticCompositionData &data) {
    AC_LOGI("dealAestheticTime start deviceType: %{public}d", data.metadata.deviceType);
    for (size_t i = 0; i < data.deviceInfos.size(); ++i) {
        AC_LOGI("dealAestheticTimeForAll deviceList[%{public}d] x %{public}d, y  %{public}d", static_cast<int>(i),
                data.deviceInfos[i].x, data.deviceInfos[i].y);
        // The defaults go in before any clock is computed: devices are visited out of index order,
        // and a device that is skipped or refused must still have its entry.
        data.timeResultList.push_back(defaultClockResult());
    }
    AC_LOGI("aestheticData->metadata.deviceType  %{public}d", data.metadata.deviceType);
    const auto pairs = devicesByResolution(data.deviceInfos, data.metadata.deviceType);
    for (const auto &pair : pairs) {
        AC_LOGI("pair:deviceInfosPairs  %{public}d %{public}d %{public}d", pair.first, pair.second.x, pair.second.y);
    }
    reorderBackupLayouts(data, pairs);
    for (const auto &pair : pairs) {
        const size_t index = static_cast<size_t>(pair.first);
        // A device whose crop could not be composed gets no clock either.
        if (isCompositionInputRejected(data, pair.second)) {
            continue;
        }
        placeDeviceClock(data, index, pair.second);
    }
}

// A second pass, in device order, once the clocks have their positions. It does nothing unless the
// request is for a lock screen and segInfo.status is 0.
void checkDepthOfField(AestheticCompositionData &data) {
    if (data.metadata.segInfo.status != 0 || !data.isLockScreen) {
        return;
    }
    for (size_t i = 0; i < data.deviceInfos.size(); ++i) {
        // Devices that got no clock are left out by the same test as in placeFixedClocks; the size
        // test keeps the crop lookup below in range.
        if (isCompositionInputRejected(data, data.deviceInfos[i]) || i >= data.compositionResultList.size()) {
            continue;
        }
        // The single-device fields still hold the last device of the resolution order, so they are
        // loaded again before calDof gets the record.
        data.deviceInfo = data.deviceInfos[i];
        data.timeInfo = data.timeInfos[i];
        data.compositionResult = data.compositionResultList[i];
        // Writes the computed position into the working copy, so that calDof finds where the clock
        // ended up. The request in timeInfos[i] is not changed.
        data.timeInfo.currentLockInfo.coordinate = data.timeResultList[i].coordinate;
        InterfaceUtils::calDof(&data, data.timeResultList[i]);
    }
}

}  // namespace

// Stores the device index beside its size before sorting, so callers can still reach the
// per-device lists. For 1080 x 2400, 2200 x 2480 and 2400 x 1080 the indices come out as 1, 0, 2,
// or as 0, 2, 1 when deviceType is 1.
std::vector<std::pair<int32_t, Point>> devicesByResolution(const std::vector<Point> &devices, int32_t deviceType) {
    std::vector<std::pair<int32_t, Point>> pairs;
    pairs.reserve(devices.size());
    for (size_t i = 0; i < devices.size(); ++i) {
        pairs.emplace_back(static_cast<int32_t>(i), devices[i]);
    }
    // The cast comes before the multiplication: 50000 x 50000 is 2500000000, more than a 32-bit
    // signed integer holds.
    const auto pixels = [](const Point &size) { return static_cast<int64_t>(size.x) * size.y; };
    if (deviceType == kSmallFirstDeviceType) {
        std::stable_sort(pairs.begin(), pairs.end(),
                         [&](const auto &a, const auto &b) { return pixels(a.second) < pixels(b.second); });
    } else {
        std::stable_sort(pairs.begin(), pairs.end(),
                         [&](const auto &a, const auto &b) { return pixels(a.second) > pixels(b.second); });
    }
    return pairs;
}

void placeEveryDeviceClock(AestheticCompositionData &data) {
    // Tested ahead of the plain variable-clock branch, which would otherwise take this request
    // too, since hasVariableTimeInfo is true in both.
    if (data.timeInfos.empty() && !data.variableTimeInfos.empty() && data.hasVariableTimeInfo && data.forceChoose &&
        !firstVariableClockMarked(data)) {
        AC_LOGI("dealAestheticVariableClockMulti for forceChose");
        AestheticVariableClockMulti().dealAestheticForceChose(&data);
        return;
    }
    if (data.hasVariableTimeInfo) {
        AC_LOGI("variable timeInfo found, dealAestheticVariableClockMulti");
        AestheticVariableClockMulti().dealAestheticVariableMultiAll(&data);
        AC_LOGI("dealAestheticVariableClockMulti finish");
        return;
    }
    // The fixed path reads timeInfos by device index, so the sizes must agree. On a mismatch no
    // clock is added here, and completeMultiLayoutResultLists later supplies defaults.
    if (data.timeInfos.size() != data.deviceInfos.size()) {
        AC_LOGE("device list size is not equal to timeInfolist");
        return;
    }
    placeFixedClocks(data);
    // Must follow placeFixedClocks, because it reads timeResultList by device index.
    checkDepthOfField(data);
}
