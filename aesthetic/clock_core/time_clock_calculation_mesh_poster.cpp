// Every mesh-poster style of a request scored once, then filtered by the poster thresholds and thinned by
// the balance.
#include "aesthetic/clock_core/time_clock_calculation_mesh_poster.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/each_clock_calculation.h"
#include "aesthetic/clock_core/each_clock_calculation_mesh_poster.h"
#include "aesthetic/clock_core/filtered_clock_info.h"
#include "aesthetic/clock_core/time_type_to_mesh_poster_type.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

// Selects another mesh iou limit in filterOverlapClockInfo; the iou and body filters below don't
// look at the device type.
constexpr int32_t kRelaxedDeviceType = 7;

// The filters' common walk: passing candidates appended and marked, the location lists taken over (top
// and bottom only for group 200), then the balance.
template <typename Passes>
void filterInto(int32_t clockType, const EachClockAllPositionInfo &in, EachClockAllPositionInfo &out,
                const BalanceInfo &balance, const char *balanceLine, Passes passes) {
    // Taken as a copy since `in` and `out` may be the same record, whose list is cleared just
    // below. A separate `out` keeps its earlier candidates and gets the new ones appended.
    const std::vector<EachClockEachPositionInfo> candidates = in.allPositionInfo;
    const bool inPlace = &in == &out;
    if (inPlace) {
        out.allPositionInfo.clear();
    }
    for (const EachClockEachPositionInfo &candidate : candidates) {
        if (passes(candidate)) {
            out.allPositionInfo.push_back(candidate);
            // Two marks are kept side by side: clockMark through the base calculation and meshMark
            // from the poster scores. Both take in a candidate before the balance has decided
            // whether its cell stays.
            EachClockCalculation::calEachClocMarkInfo(out, candidate);
            TimeClockCalculationMeshPoster::calEachMeshMarkInfo(out, candidate);
        }
    }
    if (!inPlace) {
        out.rightLocations = in.rightLocations;
        out.leftLocations = in.leftLocations;
        out.midLocations = in.midLocations;
        // For other groups a fresh `out` has empty top and bottom lists, so the balance can
        // exclude cells only sideways. A subject at the left top then removes left cells but no
        // top ones.
        if (TimeTypeToMeshPosterType::getMeshPosterType(clockType) == MESH_POSTER_200) {
            out.topLocations = in.topLocations;
            out.bottomLocations = in.bottomLocations;
        }
    }
    // Leaves before the style lookup below, which relies on `out` holding at least one candidate
    // when `in` has none.
    if (out.allPositionInfo.empty()) {
        return;
    }
    const int32_t style = candidates.empty() ? out.allPositionInfo.front().clockType : candidates.front().clockType;
    AC_LOGI(balanceLine, style);
    TimeClockCalculation::balanceClockInfo(balance, out);
}

// Value, cell and style change together, so a mark always names the cell its minimum came from.
// The comparison is strict: after 0.2 at (0,0), another 0.2 at (1,0) changes nothing.
void takeSmaller(float &held, Point &heldCoord, int32_t &heldType, float value, const Point &coord, int32_t type) {
    if (held > value) {
        held = value;
        heldCoord = coord;
        heldType = type;
    }
}

// Logs the unfiltered scores, so the log also shows the candidates that the filters go on to
// reject.
void summary(const EachClockAllPositionInfo &record) {
    for (const EachClockEachPositionInfo &candidate : record.allPositionInfo) {
        AC_LOGI(
            "---> Summary, clockType:%{public}d, [%{public}d %{public}d] overlap %{public}f, signOverlap: %{public}f, "
            "iou: %{public}f, bodyIou: %{public}f, meshIou: %{public}f, meshBodyIou: %{public}f, coverageRatio "
            "%{public}f",
            candidate.clockType, candidate.coord.x, candidate.coord.y, static_cast<double>(candidate.overlap),
            static_cast<double>(candidate.signOverlap), static_cast<double>(candidate.iou),
            static_cast<double>(candidate.bodyIou), static_cast<double>(candidate.meshIou),
            static_cast<double>(candidate.meshBodyIou), static_cast<double>(candidate.coverageRatio));
    }
}

}  // namespace

// The base class keeps its own size flag private, so hasGrid repeats the same four conditions. The
// two must stay in step: hasGrid set without the base having built the grids would let
// calClockInfo score on unset ones.
TimeClockCalculationMeshPoster::TimeClockCalculationMeshPoster(AestheticTimeInfo &info, Rect crop, Point deviceInfo,
                                                               Point pixelMapInfo)
    : TimeClockCalculation(info, crop, deviceInfo, pixelMapInfo),
      hasGrid(pixelMapInfo.x >= 1 && pixelMapInfo.y >= 1 && deviceInfo.x >= 1 && deviceInfo.y >= 1) {}

AllClockPositionInfo TimeClockCalculationMeshPoster::calAllClockInfo(const SegEffectResult &seg,
                                                                     const BalanceInfo &balance,
                                                                     const AestheticCompositionData *data) {
    AC_LOGI("calClockInfo: type: allClock");
    return calClockInfo(seg, balance, data);
}

AllClockPositionInfo TimeClockCalculationMeshPoster::calCurLocationAllClockInfo(const SegEffectResult &seg,
                                                                                const BalanceInfo &balance,
                                                                                const AestheticCompositionData *data,
                                                                                Point cell) {
    AC_LOGI("calClockInfo: type: curLocationAllClock");
    // The cell is added to the object's list, which calClockInfo reads to limit the walk. It stays
    // there after the call, so calls for (1,1) and then (2,3) on one object score both cells the
    // second time.
    locations.push_back(cell);
    return calClockInfo(seg, balance, data);
}

// Scores each clock and folds its marks first, then filters the kept record of each style three
// ways. Both public entries end here and differ only in whether they add a cell to `locations`.
AllClockPositionInfo TimeClockCalculationMeshPoster::calClockInfo(const SegEffectResult &seg,
                                                                  const BalanceInfo &balance,
                                                                  const AestheticCompositionData *data) {
    AllClockPositionInfo result;
    // The grids in maskParam and imageParam are unset in this case, so no clock may be scored.
    if (!hasGrid) {
        AC_LOGE("TimeClockCalculationMeshPoster, calClockInfo without a clock grid: no candidates");
        return result;
    }
    for (const Clock &clock : timeInfo->clocks) {
        // With no cells gathered, the calculation is built without a location list; otherwise it
        // receives all gathered cells.
        const EachClockCalculationMeshPoster calculation =
            locations.empty() ? EachClockCalculationMeshPoster(timeInfo->timeMeshInfo, clock, data)
                              : EachClockCalculationMeshPoster(timeInfo->timeMeshInfo, clock, data, locations);
        EachClockAllPositionInfo record;
        calculation.calEachClockAllPositionInfo(maskParam, imageParam, seg, record, data);
        // The first clock of a style is the one kept; every clock takes part in the marks.
        result.allInfo.emplace(clock.clockType.clockType, record);
        // Runs for a repeated style too, so a mark can name a cell of a clock whose record was not
        // kept.
        calAllClockMarkInfo(clock, record, result);
    }
    result.clockMark.print("calAllClockInfo: type: allClock");
    result.meshMark.print("calAllClockInfo: type: allMeshPoster");
    for (const auto &entry : result.allInfo) {
        summary(entry.second);
        // Each filter writes to its own empty record and reads the full one, so the three results
        // don't depend on the order of the calls.
        EachClockAllPositionInfo overlap;
        EachClockAllPositionInfo iou;
        EachClockAllPositionInfo body;
        filterOverlapClockInfo(entry.first, entry.second, overlap, balance, data);
        filterIouClockInfo(entry.first, entry.second, iou, balance, data);
        filterBodyIouClockInfo(entry.first, entry.second, body, balance, data);
        // `entry` still refers into result.allInfo here, so `keep` must not remove entries from
        // that map.
        filtered_clock_info::keep(result, entry.first, std::move(overlap), std::move(iou), std::move(body));
    }
    filtered_clock_info::logSizes(result);
    return result;
}

void TimeClockCalculationMeshPoster::filterOverlapClockInfo(int32_t clockType, const EachClockAllPositionInfo &in,
                                                            EachClockAllPositionInfo &out, const BalanceInfo &balance,
                                                            const AestheticCompositionData *data) {
    // Missing request data gives the ordinary limit, the same as any device type other than 7.
    const float meshLimit =
        data != nullptr && data->deviceType == kRelaxedDeviceType ? meshIouThresholdDevice7 : meshIouThreshold;
    filterInto(clockType, in, out, balance,
               "AestheticTimeClockCalculationPoster, balance overlap clockInfo, clockType: %{public}d",
               [meshLimit](const EachClockEachPositionInfo &candidate) {
                   // All four limits are inclusive and must hold together; there is no second test
                   // with flipped scores as in the base filter. The overlap limit is the base
                   // class's 0.4.
                   return candidate.iou <= iouThreshold && candidate.meshIou <= meshLimit &&
                          candidate.signOverlap <= signOverlapThreshold &&
                          candidate.overlap <= TimeClockCalculation::overlapThreshold;
               });
}

void TimeClockCalculationMeshPoster::filterIouClockInfo(int32_t clockType, const EachClockAllPositionInfo &in,
                                                        EachClockAllPositionInfo &out, const BalanceInfo &balance,
                                                        const AestheticCompositionData *) {
    // Judges by meshIou alone, so a candidate passes here whatever its plain iou, overlap or
    // signOverlap. The unnamed data parameter has no effect on the limit.
    filterInto(clockType, in, out, balance,
               "AestheticTimeClockCalculationPoster, balance iou clockInfo, clockType: %{public}d",
               [](const EachClockEachPositionInfo &candidate) { return candidate.meshIou <= meshIouThreshold; });
}

void TimeClockCalculationMeshPoster::filterBodyIouClockInfo(int32_t clockType, const EachClockAllPositionInfo &in,
                                                            EachClockAllPositionInfo &out, const BalanceInfo &balance,
                                                            const AestheticCompositionData *) {
    // Adds a body limit to the test of the iou filter, so before the balance its candidates are a
    // subset of that filter's.
    filterInto(clockType, in, out, balance,
               "AestheticTimeClockCalculationPoster, balance bodyIou clockInfo, clockType: %{public}d",
               [](const EachClockEachPositionInfo &candidate) {
                   return candidate.meshIou <= meshIouThreshold && candidate.meshBodyIou <= meshBodyIouThreshold;
               });
}

// Folds one clock's minima into those of the whole request. With style A at iou 0.1 and style B at
// 0.3 the mark stays with A, though B may still hold another minimum such as the overlap.
void TimeClockCalculationMeshPoster::calAllClockMarkInfo(const Clock &clock, const EachClockAllPositionInfo &record,
                                                         AllClockPositionInfo &all) {
    const int32_t style = clock.clockType.clockType;
    const ClockMarkInfo &own = record.clockMark;
    ClockMarkInfo &mark = all.clockMark;
    takeSmaller(mark.minIou, mark.minIouCoord, mark.minIouType, own.minIou, own.minIouCoord, style);
    takeSmaller(mark.minOverlap, mark.minOverlapCoord, mark.minOverlapType, own.minOverlap, own.minOverlapCoord, style);
    takeSmaller(mark.minBodyIou, mark.minBodyIouCoord, mark.minBodyIouType, own.minBodyIou, own.minBodyIouCoord, style);
    const ClockMarkInfo &ownMesh = record.meshMark;
    ClockMarkInfo &mesh = all.meshMark;
    takeSmaller(mesh.minIou, mesh.minIouCoord, mesh.minIouType, ownMesh.minIou, ownMesh.minIouCoord, style);
    takeSmaller(mesh.minOverlap, mesh.minOverlapCoord, mesh.minOverlapType, ownMesh.minOverlap, ownMesh.minOverlapCoord,
                style);
    takeSmaller(mesh.minBodyIou, mesh.minBodyIouCoord, mesh.minBodyIouType, ownMesh.minBodyIou, ownMesh.minBodyIouCoord,
                style);
    // These two measures take the style stored in the record's own mark, not `style`. The
    // protected minimum is filled only by candidates that meet a condition; if none did, the
    // starting value isn't smaller than the held one and nothing is taken over.
    takeSmaller(mesh.minProtectedOverlap, mesh.minProtectedOverlapCoord, mesh.minProtectedOverlapType,
                ownMesh.minProtectedOverlap, ownMesh.minProtectedOverlapCoord, ownMesh.minProtectedOverlapType);
    takeSmaller(mesh.minCoverage, mesh.minCoverageCoord, mesh.minCoverageType, ownMesh.minCoverage,
                ownMesh.minCoverageCoord, ownMesh.minCoverageType);
}

void TimeClockCalculationMeshPoster::calEachMeshMarkInfo(EachClockAllPositionInfo &all,
                                                         const EachClockEachPositionInfo &one) {
    ClockMarkInfo &mark = all.meshMark;
    // The mesh mark reuses the fields of the plain mark for other scores: minIou holds meshIou,
    // minOverlap holds signOverlap and minBodyIou holds meshBodyIou.
    takeSmaller(mark.minIou, mark.minIouCoord, mark.minIouType, one.meshIou, one.coord, one.clockType);
    takeSmaller(mark.minOverlap, mark.minOverlapCoord, mark.minOverlapType, one.signOverlap, one.coord, one.clockType);
    takeSmaller(mark.minBodyIou, mark.minBodyIouCoord, mark.minBodyIouType, one.meshBodyIou, one.coord, one.clockType);
    // The protected minimum counts signOverlap just for candidates whose plain iou is strictly
    // below the mesh limit; one exactly at the limit is left out.
    if (one.iou < meshIouThreshold) {
        takeSmaller(mark.minProtectedOverlap, mark.minProtectedOverlapCoord, mark.minProtectedOverlapType,
                    one.signOverlap, one.coord, one.clockType);
    }
    // Here a tie goes to the later candidate, unlike in takeSmaller: coverage 0.3 at (0,0) and
    // then at (1,0) ends with (1,0). Between clocks, calAllClockMarkInfo keeps the earlier one on
    // a tie.
    if (one.coverageRatio <= mark.minCoverage) {
        mark.minCoverage = one.coverageRatio;
        mark.minCoverageCoord = one.coord;
        mark.minCoverageType = one.clockType;
    }
}
