// Mesh-poster clock for animal photos on thin screens: the twin of the human poster strategy, with the
// first remaining style on the forced cell and the first clock as the forced last resort; the plain
// animal clock when no poster can be placed and none is forced.
#include <cmath>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/clock_strategies/thin_mesh_poster_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Tries to place a poster clock through a fixed cascade, in which a status of -1 hands control to
// the next step and any other status ends the search. The entry method converts the record's clock
// list to poster types, filters it, scores the remaining clocks into one table and passes that
// table with the head distribution to the measuring steps. The clock list inside the record is
// shared state that changes on the way, so it is restored before the plain clock takes over. Most
// other methods only forward to the shared thin_poster and mesh_poster functions.
constexpr const char *kName = "AestheticTimeAnimalThin";
// One object carries the name, label and line percentage, so the filters and the measuring steps
// all work with the same values.
const thin_poster::Words kWords{kName, "ANIMAL", AestheticTimeAnimalThin::y_line_percent};

}  // namespace

AestheticTimeResult AestheticTimeAnimalThin::dealAestheticMeshPoster(AestheticCompositionData *data) {
    if (data == nullptr) {
        AC_LOGE("AestheticTimeAnimalThin, dealAestheticMeshPoster data is null");
        return AestheticTimeResult();
    }
    AC_LOGI("AestheticTimeAnimalThin, dealAestheticMeshPoster");
    // A reference to the record's own list: a clock the filter removes through it is also gone for
    // later steps that read data.
    std::vector<Clock> &clocks = data->timeInfo.clocks;
    int32_t group = 0;
    // Only the first clock is tested, and the empty check has to come before front(), which is
    // undefined on an empty vector. This exit lies ahead of the type update and the filter, so it
    // needs no restoreClocks. The value written to group is not used afterwards.
    if (data->dealThinLinkageTime && !clocks.empty() &&
        !AestheticTimeUtils::timeTypeToAestheticMeshPosterType(clocks.front().clockType.clockType, group)) {
        return dealAestheticTime(data);
    }
    AestheticTimeUtils::updateAestheticMeshPosterType(data);
    // The forced cell is tried before any filtering or scoring. Only status 0 is accepted here; an
    // empty clock list gives the default result and the normal cascade goes on.
    if (mesh_poster::isForcedCell(data)) {
        const AestheticTimeResult forced = dealMeshPosterForceChooseWiLocation(data);
        if (forced.status == 0) {
            return forced;
        }
    }
    // Has to precede scorePosters, which reads the same record: clocks dropped here should not
    // reach the table.
    const ObjectDistribution distribution = filterAestheticMeshPosterForClockType(clocks, data);
    // The balance is worked out only when aestheticMultiFlag is set; otherwise scoring gets a
    // default BalanceInfo.
    const BalanceInfo balance = data->aestheticMultiFlag ? mesh_poster::cropBalance(data, false) : BalanceInfo();
    const AllClockPositionInfo table = mesh_poster::scorePosters(data, balance);
    // Overlap comes first, then body IoU, then head IoU. If overlap returns -1 and body IoU
    // returns 0, the head step is skipped and the body result is final.
    AestheticTimeResult result = dealAestheticMeshPosterForOverlap(table, data, distribution);
    if (result.status == -1) {
        result = dealAestheticMeshPosterForBodyIou(table, data, distribution);
    }
    if (result.status == -1) {
        result = dealAestheticMeshPosterForIou(table, data, distribution);
    }
    // For a linkage request the style is already given, so this step looks for a cell for that
    // style once the three measures have failed.
    if (result.status == -1 && data->dealThinLinkageTime) {
        result = getDefaultMeshPosterForTimeType(table, mesh_poster::linkageStyle(data), data->metadata.hashValue);
    }
    // Last chance for a poster. It can still return -1 when the clock list is empty, and then the
    // plain clock below answers.
    if (result.status == -1 && data->forceChoose) {
        AC_LOGI("dealAestheticMeshPoster animal forcechoose default clocktype");
        result = dealMeshPosterForceChooseWiProtection(table, data);
    }
    if (result.status != -1) {
        return result;
    }
    AC_LOGI("dealAestheticMeshPoster animal switch to dealAestheticTime");
    // Must run before dealAestheticTime, since the type update and the filter have been working on
    // the clock list that the plain strategy will read.
    mesh_poster::restoreClocks(data);
    return dealAestheticTime(data);
}

// Besides returning the distribution it may shrink clocks. The caller passes the record's own
// list, so clocks and data then refer to the same vector.
ObjectDistribution AestheticTimeAnimalThin::filterAestheticMeshPosterForClockType(std::vector<Clock> &clocks,
                                                                                  AestheticCompositionData *data) {
    return thin_poster::distribution(clocks, data, kWords);
}

void AestheticTimeAnimalThin::filterClockTypeWithLocation(ObjectDistribution distribution, std::vector<Clock> &clocks) {
    thin_poster::filterClockTypeWithLocation(distribution, clocks, kWords);
}

void AestheticTimeAnimalThin::filterClockTypeCloseUp(std::vector<Clock> &clocks) {
    thin_poster::filterClockTypeCloseUp(clocks, kWords);
}

void AestheticTimeAnimalThin::filterClockInfoByType(ClockStyleInfoMap &map, int32_t clockType) {
    thin_poster::filterClockInfoByType(map, clockType);
}

// This step and the two after it differ only in the Measure they pass, so a change inside
// measureStep affects all three.
AestheticTimeResult AestheticTimeAnimalThin::dealAestheticMeshPosterForOverlap(AllClockPositionInfo table,
                                                                               AestheticCompositionData *data,
                                                                               ObjectDistribution distribution) {
    return thin_poster::measureStep(table, data, distribution, thin_poster::Measure::Overlap, kWords);
}

AestheticTimeResult AestheticTimeAnimalThin::dealAestheticMeshPosterForBodyIou(AllClockPositionInfo table,
                                                                               AestheticCompositionData *data,
                                                                               ObjectDistribution distribution) {
    return thin_poster::measureStep(table, data, distribution, thin_poster::Measure::BodyIou, kWords);
}

AestheticTimeResult AestheticTimeAnimalThin::dealAestheticMeshPosterForIou(AllClockPositionInfo table,
                                                                           AestheticCompositionData *data,
                                                                           ObjectDistribution distribution) {
    return thin_poster::measureStep(table, data, distribution, thin_poster::Measure::Iou, kWords);
}

// The close-up variants take no distribution; the choice rests on the table, the measure and the
// hash value.
AestheticTimeResult AestheticTimeAnimalThin::dealMeshPosterOverlapForCloseUp(AllClockPositionInfo table,
                                                                             int32_t hashValue) {
    return thin_poster::closeUp(table, hashValue, thin_poster::Measure::Overlap, kWords);
}

AestheticTimeResult AestheticTimeAnimalThin::dealMeshPosterBodyIouForCloseUp(AllClockPositionInfo table,
                                                                             int32_t hashValue) {
    return thin_poster::closeUp(table, hashValue, thin_poster::Measure::BodyIou, kWords);
}

AestheticTimeResult AestheticTimeAnimalThin::dealMeshPosterIouForCloseUp(AllClockPositionInfo table,
                                                                         int32_t hashValue) {
    return thin_poster::closeUp(table, hashValue, thin_poster::Measure::Iou, kWords);
}

std::vector<int32_t> AestheticTimeAnimalThin::getMeshPosterClockWeight(ObjectDistribution distribution) {
    return thin_poster::weights(distribution);
}

// The map is flattened into one list of cells first, so the hash picks among the cells of all
// styles together.
AestheticTimeResult AestheticTimeAnimalThin::dealAestheticMeshPosterForHashValue(ClockStyleInfoMap map,
                                                                                 int32_t hashValue) {
    return mesh_poster::pickByHash(mesh_poster::cellsOf(map), hashValue, kName);
}

AestheticTimeResult AestheticTimeAnimalThin::dealAestheticMeshPosterForTimeType(Point coord, int32_t clockType,
                                                                                int32_t hashValue) {
    return mesh_poster::posterResult(coord, clockType, hashValue);
}

AestheticTimeResult AestheticTimeAnimalThin::getDefaultMeshPosterForTimeType(AllClockPositionInfo table,
                                                                             int32_t clockType, int32_t hashValue) {
    return thin_poster::defaultForStyle(table, clockType, hashValue, kName, "\xEF\xBC\x9A ");
}

// Only the hash value is taken from the record, so data must not be null here.
AestheticTimeResult AestheticTimeAnimalThin::dealAestheticMeshPosterForProtection(AllClockPositionInfo table,
                                                                                  AestheticCompositionData *data) {
    return thin_poster::protection(table, data->metadata.hashValue, kName, " ");
}

// Works in two stages: a cell found by the protection step wins, and otherwise the first clock is
// placed at (0, 0) without looking at the table's scores.
AestheticTimeResult AestheticTimeAnimalThin::dealMeshPosterForceChooseWiProtection(AllClockPositionInfo table,
                                                                                   AestheticCompositionData *data) {
    AestheticTimeResult result = dealAestheticMeshPosterForProtection(table, data);
    if (result.status != -1) {
        return result;
    }
    const std::vector<Clock> &clocks = data->timeInfo.clocks;
    if (clocks.empty()) {
        // A poster request that offered only plain styles has nothing to force: the plain clock answers.
        AC_LOGE("AestheticTimeAnimalThin, dealMeshPosterForceChooseWiProtection no poster clock to force");
        return result;
    }
    // The result still holds the failed -1, which the caller would read as nothing found, so the
    // status has to be overwritten along with the cell and the style.
    result.status = 0;
    result.coordinate = Point{0, 0, 0.0};
    result.timeType = clocks.front().clockType.clockType;
    return result;
}

int32_t AestheticTimeAnimalThin::forceChooseClockTypeWithLocation(AestheticCompositionData *data,
                                                                  std::vector<Clock> &clocks) {
    return mesh_poster::forcedStyle(data, clocks, kName);
}

AestheticTimeResult AestheticTimeAnimalThin::dealMeshPosterForceChooseWiLocation(AestheticCompositionData *data) {
    return thin_poster::forcedLocationCell(data, kName);
}

// Compares horizontal centres only, so both rectangles must use the same coordinate system.
// Dividing by 2.0 keeps the half: x 0 with width 5 has its centre at 2.5.
int32_t AestheticTimeAnimalThin::calObjectLocation(Rect object, Rect crop) {
    const float objectCenter = static_cast<float>(object.x + object.width / 2.0);
    const float cropCenter = static_cast<float>(crop.x + crop.width / 2.0);
    const float cropWidth = static_cast<float>(crop.width);
    AC_LOGI("AestheticTimeAnimalThin, objectCenter: %{public}f, cropCenter: %{public}f, cropWidth: %{public}f",
            static_cast<double>(objectCenter), static_cast<double>(cropCenter), static_cast<double>(cropWidth));
    // The middle band reaches an eighth of the crop width to each side, limits included. For a
    // crop at x 0 with width 800 the centre is 400 and the band 300 to 500: an object centred at
    // 300 is MID, at 299 LEFT and at 501 RIGHT.
    if (std::fabs(objectCenter - cropCenter) <= cropWidth / center_percent) {
        return MID;
    }
    return objectCenter < cropCenter ? LEFT : RIGHT;
}
