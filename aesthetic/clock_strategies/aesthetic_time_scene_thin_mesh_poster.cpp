// Mesh-poster clock for scene photos on thin screens: the best protected-overlap poster moved to the centre
// column, or the linkage style's cell on linked devices; segmented animals go to the animal strategy and
// the plain scene clock answers when no poster can be placed and none is forced.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/clock_strategies/thin_mesh_poster_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr const char *kName = "AestheticTimeSceneThin";
constexpr int32_t kSegmentedAnimal = 2;

}  // namespace

// Tries a forced cell, then the best protected poster, then a forced default, and otherwise falls
// back to dealAestheticTime. The order matters because updateAestheticMeshPosterType changes the
// record: the early plain exit happens before that change, and the late one has to undo it.
AestheticTimeResult AestheticTimeSceneThin::dealAestheticMeshPoster(AestheticCompositionData *data) {
    if (data == nullptr) {
        AC_LOGE("AestheticTimeSceneThin, dealAestheticMeshPoster data is null");
        return AestheticTimeResult();
    }
    if (data->metadata.segInfo.imageType.x == kSegmentedAnimal) {
        return AestheticTimeAnimalThin::dealAestheticMeshPoster(data);
    }
    AC_LOGI("AestheticTimeSceneThin, dealAestheticMeshPoster");
    // A reference, not a copy, so the emptiness test and front() further down see the list as it
    // stands after updateAestheticMeshPosterType.
    std::vector<Clock> &clocks = data->timeInfo.clocks;
    int32_t group = 0;
    // A linked request whose first clock has no poster counterpart gets the plain clock at once.
    // The emptiness test must precede front(), and group only receives the converted value, which
    // is not used afterwards.
    if (data->dealThinLinkageTime && !clocks.empty() &&
        !AestheticTimeUtils::timeTypeToAestheticMeshPosterType(clocks.front().clockType.clockType, group)) {
        return dealAestheticTime(data);
    }
    AestheticTimeUtils::updateAestheticMeshPosterType(data);
    if (mesh_poster::isForcedCell(data)) {
        const AestheticTimeResult forced = dealMeshPosterForceChooseWiLocation(data);
        // Only status 0 is accepted from the forced cell. Any other status is dropped, and the
        // normal scoring still gets its chance.
        if (forced.status == 0) {
            return forced;
        }
    }
    // Without aestheticMultiFlag the posters are scored with a default balance, and no crop
    // balance is computed.
    const BalanceInfo balance = data->aestheticMultiFlag ? mesh_poster::cropBalance(data, false) : BalanceInfo();
    const AllClockPositionInfo table = mesh_poster::scorePosters(data, balance);
    AestheticTimeResult result = dealAestheticMeshPosterForProtection(table, data);
    if (result.status == -1 && data->forceChoose) {
        if (clocks.empty()) {
            // A poster request that offered only plain styles has nothing to force: the plain clock answers.
            AC_LOGE("dealAestheticMeshPoster scene forcechoose default clocktype without clocks");
        } else {
            AC_LOGI("dealAestheticMeshPoster scene forcechoose default clocktype");
            // The forced default ignores the scores: it takes the first offered style at row 0 of
            // the protection column. Setting the status to 0 is what stops the fall back to the
            // plain clock below.
            result.status = 0;
            result.coordinate = Point{mesh_poster::protectionColumn(data->timeInfo), 0, 0.0};
            result.timeType = clocks.front().clockType.clockType;
        }
    }
    if (result.status != -1) {
        return result;
    }
    AC_LOGI("dealAestheticMeshPoster scene switch to dealAestheticTime");
    // Must come before dealAestheticTime, which would otherwise score the clock list as changed
    // for posters.
    mesh_poster::restoreClocks(data);
    return dealAestheticTime(data);
}

AestheticTimeResult AestheticTimeSceneThin::dealAestheticMeshPosterForProtection(AllClockPositionInfo table,
                                                                                 AestheticCompositionData *data) {
    const ClockMarkInfo &mark = table.meshMark;
    // A style of 0 in the mark means no best protected poster was recorded. This test comes before
    // the linkage branch, so a linked request without such a poster gets the default result too.
    if (mark.minProtectedOverlapType == 0) {
        return AestheticTimeResult();
    }
    if (data->dealThinLinkageTime) {
        return getLinkageMeshPoster(table, data);
    }
    // A scene poster stands in the centre column, at the row where it is best protected.
    const Point cell{mesh_poster::protectionColumn(data->timeInfo), mark.minProtectedOverlapCoord.y, 0.0};
    AC_LOGI(
        "AestheticTimeSceneThin, dealAestheticMeshPosterForProtection, clockType: %{public}d, coord x: %{public}d "
        "coord y: %{public}d",
        mark.minProtectedOverlapType, cell.x, cell.y);
    return dealAestheticMeshPosterForTimeType(cell, mark.minProtectedOverlapType, data->metadata.hashValue);
}

// Uses the linkage style's own least-overlap cell unchanged, with no move to the centre column. A
// style missing from overlapInfo is not a failure yet, as the default for that style is then
// looked up in the same table.
AestheticTimeResult AestheticTimeSceneThin::getLinkageMeshPoster(AllClockPositionInfo table,
                                                                 AestheticCompositionData *data) {
    AC_LOGI("AestheticTimeSceneThin, getLinkageMeshPoster start");
    const int32_t style = mesh_poster::linkageStyle(data);
    const auto found = table.overlapInfo.find(style);
    if (found != table.overlapInfo.end()) {
        return dealAestheticMeshPosterForTimeType(found->second.clockMark.minOverlapCoord, style,
                                                  data->metadata.hashValue);
    }
    return getDefaultMeshPosterForTimeType(table, style, data->metadata.hashValue);
}

AestheticTimeResult AestheticTimeSceneThin::getDefaultMeshPosterForTimeType(AllClockPositionInfo table,
                                                                            int32_t clockType, int32_t hashValue) {
    return thin_poster::defaultForStyle(table, clockType, hashValue, kName, ":");
}

// Both the protection and the linkage path build their result here, so a change affects the two
// alike.
AestheticTimeResult AestheticTimeSceneThin::dealAestheticMeshPosterForTimeType(Point coord, int32_t clockType,
                                                                               int32_t hashValue) {
    return mesh_poster::posterResult(coord, clockType, hashValue);
}

int32_t AestheticTimeSceneThin::forceChooseClockTypeWithLocation(AestheticCompositionData *data,
                                                                 std::vector<Clock> &clocks) {
    return mesh_poster::forcedStyle(data, clocks, kName);
}

AestheticTimeResult AestheticTimeSceneThin::dealMeshPosterForceChooseWiLocation(AestheticCompositionData *data) {
    return thin_poster::forcedLocationCell(data, kName);
}
