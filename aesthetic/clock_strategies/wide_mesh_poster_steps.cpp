// The mesh-poster cascade for people and animals on wide and square screens.
#include "aesthetic/clock_strategies/wide_mesh_poster_steps.h"

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_variable/aesthetic_time_poster_force_chose.h"
#include "aesthetic/clock_variable/aesthetic_time_poster_utils.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace wide_poster {

namespace {

// Chooses a poster clock's cell and style by a cascade that stops at the first step with an
// answer. A forced cell is settled before scoring; otherwise the picture is balanced and scored
// once, and the steps read that one score set by Overlap, BodyIou and Iou, then by the protected
// cell if the class asks for it. A step reports failure as a default result, which sends control
// on. What is left goes to the coverage choice under forceChoose, or else to the class's refined
// strategy.
const char *smallestName(mesh_poster::Measure measure) {
    switch (measure) {
        case mesh_poster::Measure::BodyIou:
            return "dealMeshPosterSmallestBodyIou";
        case mesh_poster::Measure::Iou:
            return "dealMeshPosterSmallestIou";
        case mesh_poster::Measure::Overlap:
        default:
            return "dealMeshPosterSmallestOverlap";
    }
}

}  // namespace

// Relies on a default AestheticTimeResult carrying status -1: otherwise the loop would not try its
// first measure. Null data comes back to the caller as that same failure.
AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data, const PosterClass &poster) {
    if (data == nullptr) {
        AC_LOGE("%{public}s, dealAestheticMeshPoster data is null", poster.name);
        return AestheticTimeResult();
    }
    AC_LOGI("%{public}s, dealAestheticMeshPoster", poster.name);
    AestheticTimeUtils::updateAestheticMeshPosterType(data);
    if (AestheticTimePosterForceChose::isSwitchStyleScene(data)) {
        return AestheticTimePosterForceChose::dealAestheticMeshPosterForceChose(data);
    }
    const BalanceInfo balance = mesh_poster::cropBalance(data, true);
    const ObjectDistribution where = distribution(data, &balance, poster);
    AllClockPositionInfo all = mesh_poster::scorePosters(data, balance);
    AestheticTimeResult result;
    // The order is the priority: an Overlap answer keeps BodyIou and Iou from being tried, as a
    // later measure runs only while status is still -1.
    for (mesh_poster::Measure measure :
         {mesh_poster::Measure::Overlap, mesh_poster::Measure::BodyIou, mesh_poster::Measure::Iou}) {
        if (result.status == -1) {
            result = measureStep(all, data, where, &balance, measure, poster);
        }
    }
    if (result.status == -1 && poster.protectionStep) {
        result = protection(all, data, poster.name);
    }
    if (result.status != -1) {
        return result;
    }
    // Each path through this block returns, so with forceChoose set neither restoreClocks nor
    // refined is reached.
    if (data->forceChoose) {
        AC_LOGI("dealAestheticMeshPosterForCoverageRatio");
        result = AestheticTimePosterUtils::tryChoseSmallestCoverageRatioClock(all, data);
        if (result.status != -1) {
            return result;
        }
        const std::vector<Clock> &clocks = data->timeInfo.clocks;
        if (clocks.empty()) {
            AC_LOGE("dealAestheticMeshPoster forceChoose default clock[0] without clocks");
            return result;
        }
        AC_LOGI("dealAestheticMeshPoster forceChoose default clock[0]");
        AestheticTimeResult fallback;
        fallback.status = 0;
        fallback.coordinate = Point{0, 0, 0.0};
        fallback.timeType = clocks.front().clockType.clockType;
        return fallback;
    }
    // Precedes refined, which therefore works on the data as the restore leaves it. It gets result
    // by reference with status still -1, and what it leaves there is returned as is.
    mesh_poster::restoreClocks(data);
    poster.refined(data, result);
    return result;
}

ObjectDistribution distribution(const AestheticCompositionData *data, const BalanceInfo *balance,
                                const PosterClass &poster) {
    AC_LOGI("%{public}s, filterAestheticMeshPosterForClockType", poster.name);
    const Rect &crop = data->compositionResult.cropRect;
    const Rect headInCrop = mesh_poster::headsInCrop(data, poster.name);
    // The product is taken in 64 bits, since two large 32-bit sides could overflow. An empty head
    // area answers {1, 0}, centred and not near the top, which weights() turns into one slot each
    // for 200, 220, 240 and 260.
    if (static_cast<int64_t>(headInCrop.width) * headInCrop.height <= 0) {
        AC_LOGE("%{public}s, filterAestheticMeshPosterForClockType NO %{public}s", poster.name, poster.subject);
        return ObjectDistribution{1, 0};
    }
    ObjectDistribution result;
    result.xDistribution = balance != nullptr ? balance->xPosition : BalanceInfo().xPosition;
    result.yDistribution = mesh_poster::headsNearTop(headInCrop, crop, poster.yLinePercent) ? 1 : 0;
    return result;
}

// Repeats are the weights: centred with heads near the top, 240 fills four of nine slots, 220 and
// 260 two each and 200 one. Off centre, 200 and 260 fill three and two of seven slots when y is 0,
// and two and three when y is 1.
std::vector<int32_t> weights(ObjectDistribution distribution) {
    const bool centred = distribution.xDistribution == 1;
    if (distribution.yDistribution == 0) {
        return centred ? std::vector<int32_t>{200, 220, 240, 260}
                       : std::vector<int32_t>{200, 200, 200, 220, 240, 260, 260};
    }
    if (distribution.yDistribution == 1) {
        return centred ? std::vector<int32_t>{200, 220, 220, 240, 240, 240, 240, 260, 260}
                       : std::vector<int32_t>{200, 200, 220, 240, 260, 260, 260};
    }
    return {200};
}

AestheticTimeResult measureStep(const AllClockPositionInfo &all, const AestheticCompositionData *data,
                                ObjectDistribution distribution, const BalanceInfo *balance,
                                mesh_poster::Measure measure, const PosterClass &poster) {
    const ClockStyleInfoMap map = mesh_poster::mapOf(all, measure);
    AC_LOGI(
        "%{public}s, %{public}s isCloseUp: %{public}d, xDistribution: %{public}d, yDistribution: %{public}d, "
        "%{public}s.size(): %{public}d",
        poster.name, mesh_poster::stepName(measure), data->isCloseUp ? 1 : 0, distribution.xDistribution,
        distribution.yDistribution, mesh_poster::mapName(measure), static_cast<int>(map.size()));
    // An empty map fails the step at once, without asking for the marked cell, and the cascade
    // goes on to the next measure.
    if (map.empty()) {
        return AestheticTimeResult();
    }
    const int32_t hash = data->metadata.hashValue;
    std::vector<int32_t> groups = weights(distribution);
    std::vector<EachClockEachPositionInfo> candidates = AestheticTimeUtils::getPreferablePositionInfoByBalance(
        BalanceALLClockEachPositionInfo(map), balance != nullptr ? *balance : BalanceInfo());
    AestheticTimeUtils::filterAestheticMeshPosterByWeights(groups, candidates, hash);
    if (!candidates.empty()) {
        return mesh_poster::pickByHash(candidates, hash, poster.name);
    }
    // The filters can leave no candidate though the map has entries; the marked cell then answers,
    // whatever its group or side.
    return smallest(all, hash, measure, poster.name);
}

AestheticTimeResult smallest(const AllClockPositionInfo &all, int32_t hashValue, mesh_poster::Measure measure,
                             const char *className) {
    const mesh_poster::MarkedCell best = mesh_poster::markOf(all.meshMark, measure);
    // Style 0 means no cell was marked for this measure; the default result lets the cascade go
    // on.
    if (best.style == 0) {
        return AestheticTimeResult();
    }
    AC_LOGI("%{public}s, %{public}s, clockType: %{public}d, coord x: %{public}dcoord y: %{public}d", className,
            smallestName(measure), best.style, best.coord.x, best.coord.y);
    return mesh_poster::posterResult(best.coord, best.style, hashValue);
}

// Does not depend on the measure maps: it takes the one cell recorded with the smallest protected
// overlap, and type 0 again stands for none recorded.
AestheticTimeResult protection(const AllClockPositionInfo &all, const AestheticCompositionData *data,
                               const char *className) {
    const ClockMarkInfo &mark = all.meshMark;
    if (mark.minProtectedOverlapType == 0) {
        return AestheticTimeResult();
    }
    AC_LOGI(
        "%{public}s, dealAestheticMeshPosterForProtection, clockType: %{public}d, coord x: %{public}d coord y: "
        "%{public}d",
        className, mark.minProtectedOverlapType, mark.minProtectedOverlapCoord.x, mark.minProtectedOverlapCoord.y);
    return mesh_poster::posterResult(mark.minProtectedOverlapCoord, mark.minProtectedOverlapType,
                                     data->metadata.hashValue);
}

}  // namespace wide_poster
