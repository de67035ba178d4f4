// Mesh-poster clock for scene photos on square screens: the forced cell, else the protected cell.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_square.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/clock_strategies/scene_mesh_poster_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Routes a square-screen request through forced cell, protected cell and fallback, stopping at the
// first that answers. The record's clock list is shared by these steps: it is turned into posters
// at the start and restored before the refined plain clock runs. Photos marked as a segmented
// animal leave for the animal strategy first, and the shared rules live in scene_poster and
// mesh_poster.
constexpr const char *kName = "AestheticTimeSceneSquare";
constexpr int32_t kSegmentedAnimal = 2;

}  // namespace

AestheticTimeResult AestheticTimeSceneSquare::dealAestheticMeshPoster(AestheticCompositionData *data) {
    if (data == nullptr) {
        AC_LOGE("AestheticTimeSceneSquare, dealAestheticMeshPoster data is null");
        return AestheticTimeResult();
    }
    // Sits ahead of the poster update, so the animal strategy receives the record before this
    // method has changed it.
    if (data->metadata.segInfo.imageType.x == kSegmentedAnimal) {
        return AestheticTimeAnimalSquare::dealAestheticMeshPoster(data);
    }
    AC_LOGI("AestheticTimeSceneSquare, dealAestheticMeshPoster");
    AestheticTimeUtils::updateAestheticMeshPosterType(data);
    // Only status 0 ends the search here; any other status falls through to scoring, which still
    // has to find a cell.
    if (mesh_poster::isForcedCell(data)) {
        const AestheticTimeResult forced = scene_poster::forcedCell(data, kName);
        if (forced.status == 0) {
            return forced;
        }
    }
    const BalanceInfo balance = mesh_poster::cropBalance(data, true);
    AllClockPositionInfo all = mesh_poster::scorePosters(data, balance);
    AestheticTimeResult result = dealAestheticMeshPosterForProtection(all, data);
    if (result.status != -1) {
        return result;
    }
    // A forced request must end in a poster, so it returns here with the origin as its fallback
    // point and never reaches the plain clock.
    if (data->forceChoose) {
        return scene_poster::forcedFallback(all, data, Point{0, 0, 0.0});
    }
    // The refined clock works on the caller's list, so the restore comes first. It then fills the
    // same result object, which enters the call with status -1.
    mesh_poster::restoreClocks(data);
    AestheticTimeSceneReFinedSquare().dealAestheticTime(data, result);
    return result;
}

int32_t AestheticTimeSceneSquare::forceChooseClockTypeWithLocation(AestheticCompositionData *data,
                                                                   std::vector<Clock> &clocks) {
    return mesh_poster::forcedStyle(data, clocks, kName);
}

// The table is taken by value, so the shared step cannot alter the copy that the entry method
// later gives to the forced fallback.
AestheticTimeResult AestheticTimeSceneSquare::dealAestheticMeshPosterForProtection(AllClockPositionInfo all,
                                                                                   AestheticCompositionData *data) {
    return scene_poster::protection(all, data, kName, false, 0);
}

AestheticTimeResult AestheticTimeSceneSquare::dealAestheticMeshPosterForTimeType(Point cell, int32_t clockType,
                                                                                 int32_t hashValue) {
    return mesh_poster::posterResult(cell, clockType, hashValue);
}
