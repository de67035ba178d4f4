// Mesh-poster clock for scene photos on wide screens: no poster group is drawn; the first balance-preferred
// or centred cell clear of the subject, then of the heads, then the protected cell.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_wide.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/clock_strategies/scene_mesh_poster_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr const char *kName = "AestheticTimeSceneWide";
constexpr int32_t kSegmentedAnimal = 2;
constexpr int32_t kProtectedDeviceType = 7;
constexpr int32_t kCentreMargin = 3;

// (area width - 3) / 2, truncated toward zero.
int32_t centreColumn(const AestheticTimeInfo &timeInfo) {
    // Widening to 64 bits before the subtraction keeps a very small width from overflowing. Width
    // 7 gives column 2, width 6 gives 3 / 2 = 1, and width 2 gives -1 / 2 = 0.
    return static_cast<int32_t>((static_cast<int64_t>(timeInfo.areaRect.width) - kCentreMargin) / 2);
}

}  // namespace

// Runs the same centre search over two maps, overlapInfo and then iouInfo, before turning to the
// protected cell. Each stage runs only while the status is -1. A forced request ends with the
// poster fallback, while an unforced one has its clocks restored and goes to the refined wide
// strategy.
AestheticTimeResult AestheticTimeSceneWide::dealAestheticMeshPoster(AestheticCompositionData *data) {
    if (data == nullptr) {
        AC_LOGE("AestheticTimeSceneWide, dealAestheticMeshPoster data is null");
        return AestheticTimeResult();
    }
    if (data->metadata.segInfo.imageType.x == kSegmentedAnimal) {
        return AestheticTimeAnimalWide::dealAestheticMeshPoster(data);
    }
    AC_LOGI("AestheticTimeSceneWide, dealAestheticMeshPoster");
    AestheticTimeUtils::updateAestheticMeshPosterType(data);
    if (mesh_poster::isForcedCell(data)) {
        const AestheticTimeResult forced = scene_poster::forcedCell(data, kName);
        // A forced cell that does not reach status 0 is discarded, and scoring proceeds as for an
        // unforced request.
        if (forced.status == 0) {
            return forced;
        }
    }
    const BalanceInfo balance = mesh_poster::cropBalance(data, true);
    // Not const, because the centre search takes its map by non-const reference.
    AllClockPositionInfo all = mesh_poster::scorePosters(data, balance);
    AC_LOGI("dealAestheticMeshPosterForOverlapCenter");
    AestheticTimeResult result = dealAestheticMeshPosterForSceneCenter(all.overlapInfo, data, &balance);
    if (result.status == -1) {
        AC_LOGI("dealAestheticMeshPosterForIouCenter");
        result = dealAestheticMeshPosterForSceneCenter(all.iouInfo, data, &balance);
    }
    if (result.status == -1) {
        AC_LOGI("dealAestheticMeshPosterForProtection");
        result = dealAestheticMeshPosterForProtection(all, data);
    }
    if (result.status != -1) {
        return result;
    }
    if (data->forceChoose) {
        // Returned whatever its status, so a forced request never reaches the plain clock, and its
        // clock list is not restored here.
        return scene_poster::forcedFallback(all, data, Point{mesh_poster::protectionColumn(data->timeInfo), 0, 0.0});
    }
    // The record still carries the poster changes made by updateAestheticMeshPosterType, so they
    // have to be undone before the refined strategy reads it. result is handed over with status
    // -1.
    mesh_poster::restoreClocks(data);
    AestheticTimeSceneReFinedWide().dealAestheticTime(data, result);
    return result;
}

int32_t AestheticTimeSceneWide::forceChooseClockTypeWithLocation(AestheticCompositionData *data,
                                                                 std::vector<Clock> &clocks) {
    return mesh_poster::forcedStyle(data, clocks, kName);
}

// Balance outranks the centre: the first cell preferred by balance is taken whatever its column,
// and the centre column is searched only when balance prefers none. The hash does not choose the
// cell here; it is only passed on to the result.
AestheticTimeResult AestheticTimeSceneWide::dealAestheticMeshPosterForSceneCenter(ClockStyleInfoMap &map,
                                                                                  AestheticCompositionData *data,
                                                                                  const BalanceInfo *balance) {
    AC_LOGI(
        "AestheticTimeSceneWide, dealAestheticMeshPosterForSceneCenter isCloseUp: %{public}d, overlapInfo.size(): "
        "%{public}d",
        data->isCloseUp ? 1 : 0, static_cast<int>(map.size()));
    if (map.empty()) {
        return AestheticTimeResult();
    }
    const int32_t hash = data->metadata.hashValue;
    // A null balance is replaced by a default one, so the pointer is optional for callers.
    const std::vector<EachClockEachPositionInfo> preferred = AestheticTimeUtils::getPreferablePositionInfoByBalance(
        BalanceALLClockEachPositionInfo(map), balance != nullptr ? *balance : BalanceInfo());
    if (!preferred.empty()) {
        AC_LOGI("AestheticTimeSceneWide, dealAestheticMeshPosterForSceneCenter select after balance");
        return dealAestheticMeshPosterForTimeType(preferred.front().coord, preferred.front().clockType, hash);
    }
    const int32_t centre = centreColumn(data->timeInfo);
    // The first centred cell in map order wins, with no comparison of overlap between styles. With
    // cells at the centre for two styles, the one the map lists first is used.
    for (const auto &entry : map) {
        for (const EachClockEachPositionInfo &cell : entry.second.allPositionInfo) {
            if (cell.coord.x == centre) {
                AC_LOGI("AestheticTimeSceneWide, dealAestheticMeshPosterForSceneCenter direct select center");
                return dealAestheticMeshPosterForTimeType(cell.coord, cell.clockType, hash);
            }
        }
    }
    // Reached when the map has cells but none is preferred or centred. The -1 status sends the
    // caller on to the next map or to protection.
    return AestheticTimeResult();
}

// Passes along whether the device type is 7 and the protection column. That column comes from
// mesh_poster, not from centreColumn, so the two searches need not aim at the same column.
AestheticTimeResult AestheticTimeSceneWide::dealAestheticMeshPosterForProtection(AllClockPositionInfo all,
                                                                                 AestheticCompositionData *data) {
    return scene_poster::protection(all, data, kName, data->deviceType == kProtectedDeviceType,
                                    mesh_poster::protectionColumn(data->timeInfo));
}

AestheticTimeResult AestheticTimeSceneWide::dealAestheticMeshPosterForTimeType(Point cell, int32_t clockType,
                                                                               int32_t hashValue) {
    return mesh_poster::posterResult(cell, clockType, hashValue);
}
