// Mesh-poster clock for human photos on thin screens: the posters narrowed by where the heads sit, scored on
// the grid, chosen by overlap, body and head coverage within a poster group drawn by weighted hash; the
// plain human clock when no poster can be placed and none is forced.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/time_clock_calculation_mesh_poster.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/clock_strategies/thin_mesh_poster_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Works through a chain of attempts in which a result status of -1 means "no placement yet, try
// the next step". The entry method prepares the record, lets a forced cell answer first, then
// filters, scores and hands one score table to the selection steps. Shared state is the clock list
// inside the record: it is edited in place, so filtering has to precede scoring, and the list has
// to be restored before the plain strategy runs. Most methods are thin adapters that bind this
// class's words and measures to the thin_poster and mesh_poster helpers.
constexpr const char *kName = "AestheticTimeHumanThin";
// Carries the class name, a subject word and this class's line percentages into the shared filter,
// measure and close-up steps. The hash, default and protection steps take only kName, and the
// weight step takes neither.
const thin_poster::Words kWords{kName, "HUMAN", AestheticTimeHumanThin::y_line_percent};

}  // namespace

// Two status tests are in play: the forced cell ends the search only with status 0, while the
// later selection ends it with anything but -1. A null record gives a default-constructed result
// before any field is read.
AestheticTimeResult AestheticTimeHumanThin::dealAestheticMeshPoster(AestheticCompositionData *data) {
    if (data == nullptr) {
        AC_LOGE("AestheticTimeHumanThin, dealAestheticMeshPoster data is null");
        return AestheticTimeResult();
    }
    AC_LOGI("AestheticTimeHumanThin, dealAestheticMeshPoster");
    // A reference, not a copy: whatever the poster update and the filter change in the record's
    // list is seen through this name and by the scoring, which gets only the record.
    std::vector<Clock> &clocks = data->timeInfo.clocks;
    int32_t group = 0;
    // A linkage request whose first style has no mesh-poster counterpart goes straight to the
    // plain clock. This looks at the list as the caller sent it, so it has to stay ahead of the
    // poster update. The emptiness test guards front(); an empty linkage list carries on below.
    // The value written to group is not used afterwards.
    if (data->dealThinLinkageTime && !clocks.empty() &&
        !AestheticTimeUtils::timeTypeToAestheticMeshPosterType(clocks.front().clockType.clockType, group)) {
        return dealAestheticTime(data);
    }
    AestheticTimeUtils::updateAestheticMeshPosterType(data);
    if (mesh_poster::isForcedCell(data)) {
        const AestheticTimeResult forced = dealMeshPosterForceChooseWiLocation(data);
        if (forced.status == 0) {
            return forced;
        }
    }
    // Must run before scorePosters: it receives the list by mutable reference, and the scores are
    // then computed from the record holding that same list.
    const ObjectDistribution distribution = filterAestheticMeshPosterForClockType(clocks, data);
    // Without the multi flag the scoring gets a default-constructed balance, so no crop balance is
    // worked out on this path.
    const BalanceInfo balance = data->aestheticMultiFlag ? mesh_poster::cropBalance(data, false) : BalanceInfo();
    const AllClockPositionInfo table = mesh_poster::scorePosters(data, balance);
    const AestheticTimeResult result = doAestheticStrategySelect(table, distribution, data);
    if (result.status != -1) {
        return result;
    }
    AC_LOGI("dealAestheticMeshPoster human switch to dealAestheticTime");
    // Poster handling has changed the clock list by now; the plain strategy needs the list as it
    // was before, so the restore cannot move below the call.
    mesh_poster::restoreClocks(data);
    return dealAestheticTime(data);
}

// Each step runs only while the status is still -1, so the order of the blocks is the order of
// preference: overlap, body, then head measure. If overlap answers, the other two are never
// computed. The table and the distribution come by value, so the steps all work from the same
// scores.
AestheticTimeResult AestheticTimeHumanThin::doAestheticStrategySelect(AllClockPositionInfo table,
                                                                      ObjectDistribution distribution,
                                                                      AestheticCompositionData *data) {
    AestheticTimeResult result = dealAestheticMeshPosterForOverlap(table, data, distribution);
    if (result.status == -1) {
        result = dealAestheticMeshPosterForBodyIou(table, data, distribution);
    }
    if (result.status == -1) {
        result = dealAestheticMeshPosterForIou(table, data, distribution);
    }
    // Linkage requests get one more chance with the style they are linked to, before any forcing;
    // other requests skip this and stay at -1.
    if (result.status == -1 && data->dealThinLinkageTime) {
        result = getDefaultMeshPosterForTimeType(table, mesh_poster::linkageStyle(data), data->metadata.hashValue);
    }
    // Without forceChoose a -1 is left standing, and that is what sends the entry method to the
    // plain clock. With it, the protection cell is preferred and coverage is the last resort.
    if (result.status == -1 && data->forceChoose) {
        result = dealAestheticMeshPosterForProtection(table, data);
        if (result.status == -1) {
            AC_LOGI("dealAestheticMeshPosterForCoverageRatio");
            result = dealAestheticMeshPosterForCoverageRatio(table, data);
        }
    }
    return result;
}

// Returns where the subjects sit for the weighting in the measure steps, and takes the list by
// mutable reference so that posters can be dropped from it in place.
ObjectDistribution AestheticTimeHumanThin::filterAestheticMeshPosterForClockType(std::vector<Clock> &clocks,
                                                                                 AestheticCompositionData *data) {
    return thin_poster::distribution(clocks, data, kWords);
}

// Edits the given list in place from a distribution that is already known; the distribution itself
// is a copy.
void AestheticTimeHumanThin::filterClockTypeWithLocation(ObjectDistribution distribution, std::vector<Clock> &clocks) {
    thin_poster::filterClockTypeWithLocation(distribution, clocks, kWords);
}

void AestheticTimeHumanThin::filterClockTypeCloseUp(std::vector<Clock> &clocks) {
    thin_poster::filterClockTypeCloseUp(clocks, kWords);
}

// Works on the caller's score map rather than on the clock list, so it belongs after scoring,
// unlike the two filters above.
void AestheticTimeHumanThin::filterClockInfoByType(ClockStyleInfoMap &map, int32_t clockType) {
    thin_poster::filterClockInfoByType(map, clockType);
}

// First of three steps that differ only in the Measure they pass. A change to how a poster group
// is drawn belongs in thin_poster::measureStep, where it reaches all three.
AestheticTimeResult AestheticTimeHumanThin::dealAestheticMeshPosterForOverlap(AllClockPositionInfo table,
                                                                              AestheticCompositionData *data,
                                                                              ObjectDistribution distribution) {
    return thin_poster::measureStep(table, data, distribution, thin_poster::Measure::Overlap, kWords);
}

// Tried after overlap has answered -1, with the same table and distribution.
AestheticTimeResult AestheticTimeHumanThin::dealAestheticMeshPosterForBodyIou(AllClockPositionInfo table,
                                                                              AestheticCompositionData *data,
                                                                              ObjectDistribution distribution) {
    return thin_poster::measureStep(table, data, distribution, thin_poster::Measure::BodyIou, kWords);
}

// Last of the measured steps; a -1 from here opens the linkage and forced fallbacks.
AestheticTimeResult AestheticTimeHumanThin::dealAestheticMeshPosterForIou(AllClockPositionInfo table,
                                                                          AestheticCompositionData *data,
                                                                          ObjectDistribution distribution) {
    return thin_poster::measureStep(table, data, distribution, thin_poster::Measure::Iou, kWords);
}

// The close-up variants take no distribution, so the choice rests on the table, the measure and
// the hash alone.
AestheticTimeResult AestheticTimeHumanThin::dealMeshPosterOverlapForCloseUp(AllClockPositionInfo table,
                                                                            int32_t hashValue) {
    return thin_poster::closeUp(table, hashValue, thin_poster::Measure::Overlap, kWords);
}

AestheticTimeResult AestheticTimeHumanThin::dealMeshPosterBodyIouForCloseUp(AllClockPositionInfo table,
                                                                            int32_t hashValue) {
    return thin_poster::closeUp(table, hashValue, thin_poster::Measure::BodyIou, kWords);
}

AestheticTimeResult AestheticTimeHumanThin::dealMeshPosterIouForCloseUp(AllClockPositionInfo table, int32_t hashValue) {
    return thin_poster::closeUp(table, hashValue, thin_poster::Measure::Iou, kWords);
}

std::vector<int32_t> AestheticTimeHumanThin::getMeshPosterClockWeight(ObjectDistribution distribution) {
    return thin_poster::weights(distribution);
}

// Flattens the map from style to cells into one candidate list first, so the hash picks among
// cells of all the styles together and not style by style.
AestheticTimeResult AestheticTimeHumanThin::dealAestheticMeshPosterForHashValue(ClockStyleInfoMap map,
                                                                                int32_t hashValue) {
    return mesh_poster::pickByHash(mesh_poster::cellsOf(map), hashValue, kName);
}

AestheticTimeResult AestheticTimeHumanThin::dealAestheticMeshPosterForTimeType(Point coord, int32_t clockType,
                                                                               int32_t hashValue) {
    return mesh_poster::posterResult(coord, clockType, hashValue);
}

AestheticTimeResult AestheticTimeHumanThin::getDefaultMeshPosterForTimeType(AllClockPositionInfo table,
                                                                            int32_t clockType, int32_t hashValue) {
    return thin_poster::defaultForStyle(table, clockType, hashValue, kName, "\xEF\xBC\x9A ");
}

// Needs the record only for its hash value, but reads it without a null test; callers must pass a
// valid record.
AestheticTimeResult AestheticTimeHumanThin::dealAestheticMeshPosterForProtection(AllClockPositionInfo table,
                                                                                 AestheticCompositionData *data) {
    return thin_poster::protection(table, data->metadata.hashValue, kName, "");
}

// Takes the smallest-coverage cell noted in the table's mark. Failing that it answers with the
// first clock of the list, and gives a default result only if the list is empty too.
AestheticTimeResult AestheticTimeHumanThin::dealAestheticMeshPosterForCoverageRatio(AllClockPositionInfo table,
                                                                                    AestheticCompositionData *data) {
    const ClockMarkInfo &mark = table.meshMark;
    // Style 0 stands for "no smallest coverage recorded", so the coordinate beside it is used only
    // when the style is non-zero.
    if (mark.minCoverageType != 0) {
        AC_LOGI(
            "AestheticTimeHumanThin, dealAestheticMeshPosterForCoverageRatio, clockType: %{public}d,coord x: "
            "%{public}d coord y: %{public}d",
            mark.minCoverageType, mark.minCoverageCoord.x, mark.minCoverageCoord.y);
        return dealAestheticMeshPosterForTimeType(mark.minCoverageCoord, mark.minCoverageType,
                                                  data->metadata.hashValue);
    }
    const std::vector<Clock> &clocks = data->timeInfo.clocks;
    if (clocks.empty()) {
        // A poster request that offered only plain styles has nothing to force: the plain clock answers.
        AC_LOGE("dealAestheticMeshPoster human forcechoose default clocktype without clocks");
        return AestheticTimeResult();
    }
    AC_LOGI("dealAestheticMeshPoster human forcechoose default clocktype");
    // Built by hand with status 0, so the caller takes it as a placement: the first clock's own
    // style at the origin. The hash plays no part here, unlike in the branch above.
    AestheticTimeResult result;
    result.status = 0;
    result.coordinate = Point{0, 0, 0.0};
    result.timeType = clocks.front().clockType.clockType;
    return result;
}

AestheticTimeResult AestheticTimeHumanThin::dealMeshPosterForceChooseWiProtection(AllClockPositionInfo table,
                                                                                  AestheticCompositionData *data) {
    return dealAestheticMeshPosterForProtection(table, data);
}

// Keeps the cell the record already holds and chooses only the style for it. The choice shrinks
// the record's clock list as a side effect, because the list is passed on by reference.
AestheticTimeResult AestheticTimeHumanThin::dealMeshPosterForceChooseWiLocation(AestheticCompositionData *data) {
    std::vector<Clock> &clocks = data->timeInfo.clocks;
    if (clocks.empty()) {
        AC_LOGE("AestheticTimeHumanThin, dealMeshPosterForceChooseWiLocation no poster clock to force");
        return AestheticTimeResult();
    }
    AestheticTimeResult result;
    result.status = 0;
    result.coordinate = data->timeInfo.currentLockInfo.coordinate;
    result.timeType = forceChooseClockTypeWithLocation(data, clocks);
    return result;
}

// Narrows the list twice, by balance and then by free styles, and still answers with a style if
// either pass empties it. With styles 7 and 9, losing both to the balance gives 7; losing only 7
// leaves 9 to be scored, and 9 is the answer if it is free.
int32_t AestheticTimeHumanThin::forceChooseClockTypeWithLocation(AestheticCompositionData *data,
                                                                 std::vector<Clock> &clocks) {
    if (clocks.empty()) {
        AC_LOGE("AestheticTimeHumanThin, forceChooseClockTypeWithLocation without clocks");
        return kDefaultTimeType;
    }
    // Has to be read before removeByBalance, which may leave nothing in the list to read it from.
    const int32_t first = clocks.front().clockType.clockType;
    const BalanceInfo balance = mesh_poster::cropBalance(data, true);
    mesh_poster::removeByBalance(clocks, balance, kName);
    if (clocks.empty()) {
        return first;
    }
    return getClockTypeWithIou(data, balance, clocks);
}

// Scores the record afresh and keeps the clocks whose style appears in the chosen result map. With
// clocks 7, 9, 12 and a map holding 9 and 12, the list becomes 9, 12 and the answer is 9. If no
// style matches, the list ends empty and the answer is the style noted at the start.
int32_t AestheticTimeHumanThin::getClockTypeWithIou(AestheticCompositionData *data, BalanceInfo balance,
                                                    std::vector<Clock> &clocks) {
    const int32_t first = mesh_poster::firstStyle(clocks);
    AC_LOGI("AestheticTimeHumanThin, iou before clocktype: %{public}d", first);
    TimeClockCalculationMeshPoster calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                               data->pixelMapInfo);
    const AllClockPositionInfo scores = calculation.calAllClockInfo(data->metadata.segInfo, balance, data);
    // The choice is made for the whole map, not per style: one entry in the body map is enough for
    // the head map to be ignored, even for styles that only the head map holds.
    const ClockStyleInfoMap &free = !scores.bodyIouInfo.empty() ? scores.bodyIouInfo : scores.iouInfo;
    std::vector<Clock> kept;
    // Copies in list order, so the caller's preference among the surviving styles is kept and
    // front() is still the most preferred one.
    for (const Clock &clock : clocks) {
        if (free.count(clock.clockType.clockType) > 0) {
            kept.push_back(clock);
        }
    }
    // Replaces the caller's list, so it waits until scoring and the loop are done; on the forced
    // path this is the list inside the record.
    clocks = std::move(kept);
    const int32_t answer = clocks.empty() ? first : clocks.front().clockType.clockType;
    AC_LOGI("AestheticTimeHumanThin, iou after clocktype: %{public}d", answer);
    return answer;
}

// Compares horizontal centres only; y and height have no influence on the answer.
int32_t AestheticTimeHumanThin::calObjectLocation(Rect object, Rect crop) {
    // The factor 0.5 makes the sum a double, so odd widths keep their half: x 10 and width 5 give
    // 12.5, not 12.
    const float objectCenter = static_cast<float>(object.x + object.width * 0.5);
    const float cropCenter = static_cast<float>(crop.x + crop.width * 0.5);
    const float cropWidth = static_cast<float>(crop.width);
    AC_LOGI("AestheticTimeHumanThin, objectCenter: %{public}f, cropCenter: %{public}f, cropWidth: %{public}f",
            static_cast<double>(objectCenter), static_cast<double>(cropCenter), static_cast<double>(cropWidth));
    // The middle band includes its edges and reaches cropWidth / center_percent to each side of
    // the crop centre. For a crop at x 0 with width 1000 the centre is 500; an object centred at
    // 200 is 300 away and counts as LEFT once that quotient is below 300.
    if (std::fabs(objectCenter - cropCenter) <= cropWidth / center_percent) {
        return MID;
    }
    return objectCenter < cropCenter ? LEFT : RIGHT;
}
