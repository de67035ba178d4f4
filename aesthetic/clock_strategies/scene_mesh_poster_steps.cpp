// Steps shared by the scene mesh-poster strategies of wide and square screens.
#include "aesthetic/clock_strategies/scene_mesh_poster_steps.h"

#include <cstdint>
#include <vector>

#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/clock_variable/aesthetic_time_poster_utils.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace scene_poster {

// Supplies the forced, fallback and protected-cell steps of the scene poster cascades, where a
// result with status -1 means that the next step may try. The forced step filters the request's
// own clock list, so a forced fallback that follows sees the shortened list unless it was restored
// in between. Only the protected cell gets a poster font drawn by hash; the two forced results
// leave the font at its default.
AestheticTimeResult forcedCell(AestheticCompositionData *data, const char *className) {
    std::vector<Clock> &clocks = data->timeInfo.clocks;
    if (clocks.empty()) {
        // A poster request that offered only plain styles: no style to force, the cascade goes on.
        AC_LOGE("%{public}s, forced cell without a poster clock", className);
        return AestheticTimeResult();
    }
    AestheticTimeResult result;
    result.status = 0;
    result.coordinate = data->timeInfo.currentLockInfo.coordinate;
    result.timeType = mesh_poster::forcedStyle(data, clocks, className);
    return result;
}

AestheticTimeResult forcedFallback(AllClockPositionInfo &all, AestheticCompositionData *data, Point defaultCell) {
    if (!data->forceChoose) {
        return AestheticTimeResult();
    }
    AC_LOGI("dealAestheticMeshPosterForCoverageRatio");
    AestheticTimeResult result = AestheticTimePosterUtils::tryChoseSmallestCoverageRatioClock(all, data);
    // Any status other than -1 ends the search here, so the default cell is used only after a
    // miss.
    if (result.status != -1) {
        return result;
    }
    const std::vector<Clock> &clocks = data->timeInfo.clocks;
    // Reading the front of an empty vector is undefined. The failed result is passed on with its
    // status -1.
    if (clocks.empty()) {
        AC_LOGE("dealAestheticMeshPoster forceChoose default clock[0] without clocks");
        return result;
    }
    AC_LOGI("dealAestheticMeshPoster forceChoose default clock[0]");
    // Starts from a new result so that nothing set by the failed coverage try is carried along.
    AestheticTimeResult fallback;
    fallback.status = 0;
    fallback.coordinate = defaultCell;
    fallback.timeType = clocks.front().clockType.clockType;
    return fallback;
}

// A marked style of 0 means there is no protected cell. Moving replaces the column and keeps the
// row: a mark at (2, 5) with column 4 gives (4, 5).
AestheticTimeResult protection(const AllClockPositionInfo &all, const AestheticCompositionData *data,
                               const char *className, bool moveColumn, int32_t column) {
    const ClockMarkInfo &mark = all.meshMark;
    if (mark.minProtectedOverlapType == 0) {
        return AestheticTimeResult();
    }
    Point cell = mark.minProtectedOverlapCoord;
    if (moveColumn) {
        cell.x = column;
    }
    AC_LOGI(
        "%{public}s, dealAestheticMeshPosterForProtection, clockType: %{public}d, coord x: %{public}d coord y: "
        "%{public}d",
        className, mark.minProtectedOverlapType, cell.x, cell.y);
    return mesh_poster::posterResult(cell, mark.minProtectedOverlapType, data->metadata.hashValue);
}

}  // namespace scene_poster
