// The full status walk of one clock style: every cell on thin screens, the position-region walks on
// wide and square ones.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_walk_grid.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using clock_walk::ClockGrid;
using clock_walk::kUtilsName;

namespace {

bool usable(const AestheticCompositionData *data, const char *function) {
    return clock_walk::hasData(data, kUtilsName, function);
}

// Every cell of the image-pixel grid scored by head coverage, in column-major order.
void calThinEachClockIouStatus(const AestheticCompositionData &data, const Clock &clock, const std::vector<Rect> &heads,
                               std::vector<ClockResult> &out) {
    // The same flag feeds the span and the components rectangle; if they differed, the band would
    // not match the rows reserved for it.
    const bool hasComponents = data.timeInfo.hasComponents;
    // Heads are measured in image pixels, so this walk uses imageGrid, while the overlap walk uses
    // maskGrid to line up with the subject mask.
    const ClockGrid grid =
        clock_walk::imageGrid(data, clock_walk::coveredSpan(clock, hasComponents), "calEachClockIouStatus");
    if (!grid.valid) {
        return;
    }
    // Both bounds are inclusive: lastColumn 2 means three columns. Cells are appended as (0, 0),
    // (0, 1) and so on before column 1 starts.
    for (int32_t column = 0; column <= grid.lastColumn; ++column) {
        for (int32_t row = 0; row <= grid.lastRow; ++row) {
            const Rect clockRect = grid.clockRect(column, row);
            const float ratio = AestheticTimeUtils::calClockIou(heads, grid.partRects(clock, clockRect),
                                                                grid.componentsRect(hasComponents, clockRect));
            out.push_back(
                clock_walk::makeCandidate(ratio, column, row, grid.columnRegion(column), grid.rowRegion(row)));
        }
    }
}

}  // namespace

// Returns a new list, empty when the data is unusable or no cell passes. Thin screens are filtered
// and sorted here; otherwise calEachClockOverlapStatusEx receives the threshold and its result is
// returned as it stands.
std::vector<ClockResult> AestheticTimeUtils::calEachClockOverlapStatus(const AestheticCompositionData *data,
                                                                       Clock clock, float threshold) {
    std::vector<ClockResult> results;
    if (!usable(data, "calEachClockOverlapStatus")) {
        return results;
    }
    if (clock_walk::isThinScreen(data->deviceInfo)) {
        const bool hasComponents = data->timeInfo.hasComponents;
        std::vector<ClockResult> all;
        calThinEachClockOverlapStatus(all, data, clock_walk::coveredSpan(clock, hasComponents), hasComponents, clock);
        // The walk scores every cell regardless of the threshold, so the filter has to follow it.
        // The sort then puts the smallest ratio first, as CandidateMap expects.
        getFilterClockResult(all, results, threshold);
        clock_walk::sortByRatio(results);
        return results;
    }
    calEachClockOverlapStatusEx(data, clock, threshold, results);
    AC_LOGI("%{public}s calEachClockOverlapStatus to map clock type %{public}d, filter size %{public}d", kUtilsName,
            clock.clockType.clockType, static_cast<int32_t>(results.size()));
    return results;
}

// Appends a candidate for every cell, however large its overlap; thresholds are the caller's task.
// `span` must already contain the component rows when `hasComponents` is set.
void AestheticTimeUtils::calThinEachClockOverlapStatus(std::vector<ClockResult> &out,
                                                       const AestheticCompositionData *data, Point span,
                                                       bool hasComponents, Clock clock) {
    if (!usable(data, "calThinEachClockOverlapStatus")) {
        return;
    }
    AC_LOGI("AestheticTimeUtils calThinEachClockOverlapStatus clockType %{public}d", clock.clockType.clockType);
    const ClockGrid grid =
        clock_walk::maskGrid(*data, span, clock_walk::Rounding::kTruncate, "calThinEachClockOverlapStatus");
    // An invalid grid adds nothing, so the caller sees an empty list rather than an error.
    if (!grid.valid) {
        return;
    }
    // Borrowed from `data`; smallMask must not be resized during the walk.
    const uint8_t *mask = data->metadata.segInfo.smallMask.data();
    for (int32_t column = 0; column <= grid.lastColumn; ++column) {
        for (int32_t row = 0; row <= grid.lastRow; ++row) {
            const Rect clockRect = grid.clockRect(column, row);
            const float ratio =
                calClockOverlap(mask, grid.partRects(clock, clockRect), grid.componentsRect(hasComponents, clockRect));
            // The candidate carries its cell as well as the region of that cell, so later steps
            // can compare regions without rebuilding the grid.
            out.push_back(
                clock_walk::makeCandidate(ratio, column, row, grid.columnRegion(column), grid.rowRegion(row)));
        }
    }
}

// Results are appended to `out`, and the return value is a copy of all of `out`, including entries
// from before the call. Unusable data returns `out` unchanged.
std::vector<ClockResult> AestheticTimeUtils::calEachClockIouStatus(const AestheticCompositionData *data, Clock clock,
                                                                   const std::vector<Rect> &heads, float threshold,
                                                                   std::vector<ClockResult> &out, bool flag) {
    if (!usable(data, "calEachClockIouStatus")) {
        return out;
    }
    if (clock_walk::isThinScreen(data->deviceInfo)) {
        std::vector<ClockResult> all;
        calThinEachClockIouStatus(*data, clock, heads, all);
        // Unlike the overlap version, nothing is sorted here: with threshold 0.2, a 0.1 in column
        // 0 stays ahead of a 0.0 in column 1. Callers that need best first must sort.
        getFilterClockResult(all, out, threshold);
        return out;
    }
    // `flag` matters only on this path; the thin walk above ignores it.
    calEachClockIouStatusEx(data, clock, heads, out, threshold, flag);
    // The logged size counts all of `out`, so it matches this style alone only if the caller
    // passed an empty vector.
    AC_LOGI("%{public}s calEachClockIouStatus to map type %{public}d, filter size %{public}d", kUtilsName,
            clock.clockType.clockType, static_cast<int32_t>(out.size()));
    return out;
}
