// Candidate maps of the refined clock strategies: per clock style, the placements whose mask overlap or
// head coverage is acceptable, best first. A map is only added to; a style already present keeps its list.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_walk_grid.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

// Device kind whose overlap maps accept more of the subject.
constexpr int32_t kLenientOverlapDevice = 7;
// Replaces the caller's threshold on that device rather than acting as a minimum: a caller passing
// 0.35 gets 0.5 there, and so does one passing 0.6.
constexpr float kLenientOverlapThreshold = 0.5f;
// Only placements that cover no head at all enter the IoU maps.
constexpr float kIouMapThreshold = 0.0f;
// Heads above this share of the crop's height push a top-row clock to the last candidate.
constexpr float kUpperThirdShare = 0.33333334f;

bool contains(const std::vector<int32_t> &types, int32_t type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Log wording that lets one helper serve both the plain and the balanced entry point. The pointers
// are not owned; the callers below pass string literals.
struct MapTexts {
    const char *function;        // "getOverlapMap", "getIouMapWithBalance", ...
    const char *notFoundSuffix;  // ends the line of a style without any placement
};

// A style keeps its scored placements, balance-sorted when asked; without any it falls back to the smallest ones.
void storeCandidates(CandidateMap &map, int32_t type, std::vector<ClockResult> status,
                     std::vector<ClockResult> smallest, const BalanceInfo *balance, bool sortByBalance,
                     const MapTexts &texts) {
    // Only the scored list is sorted; the fallback list keeps the order it arrived in. Without
    // sorting, `balance` is not read and may be null.
    if (sortByBalance) {
        AestheticTimeUtils::sortByBalance(status, balance);
    }
    if (!status.empty()) {
        // The size is read before the move below empties the vector. The line is logged even when
        // the style is already in the map and emplace inserts nothing.
        AC_LOGI("AestheticTimeUtils %{public}s clock.type %{public}d, filterResults %{public}d", texts.function, type,
                static_cast<int32_t>(status.size()));
        map.emplace(type, std::move(status));
    } else if (!smallest.empty()) {
        // With both lists empty the style gets no entry at all. That can only happen when
        // isSquareTimeResultReused let an empty `smallest` through in the callers.
        AC_LOGI("AestheticTimeUtils %{public}s clock.type %{public}d, smallestResults %{public}d", texts.function, type,
                static_cast<int32_t>(smallest.size()));
        map.emplace(type, std::move(smallest));
    }
}

// Walks the requested clocks, not `types`, so a style listed in `types` without a clock adds
// nothing. If two clocks share a style, the first one that yields placements fills the entry.
// `data` is dereferenced unchecked; the entry points test it first.
void addOverlapMap(const AestheticCompositionData *data, const std::vector<int32_t> &types, CandidateMap &map,
                   float threshold, const BalanceInfo *balance, bool sortByBalance, const MapTexts &texts) {
    for (const Clock &clock : data->timeInfo.clocks) {
        const int32_t type = clock.clockType.clockType;
        if (!contains(types, type)) {
            continue;
        }
        std::vector<ClockResult> smallest = AestheticTimeUtils::getSmallestOverlapClocks(data, clock, threshold);
        // An empty `smallest` normally ends the style before the status walk. With
        // isSquareTimeResultReused set the walk still runs, and its result alone can fill the
        // entry.
        if (smallest.empty() && !data->isSquareTimeResultReused) {
            AC_LOGI("AestheticTimeUtils %{public}s clock.type %{public}d %{public}s", texts.function, type,
                    texts.notFoundSuffix);
            continue;
        }
        // On thin screens this list comes back filtered by `threshold` and sorted by ratio, so the
        // plain map is best first without a further sort.
        std::vector<ClockResult> status = AestheticTimeUtils::calEachClockOverlapStatus(data, clock, threshold);
        storeCandidates(map, type, std::move(status), std::move(smallest), balance, sortByBalance, texts);
    }
    // Counts the whole map, including styles that were in it before this call.
    AC_LOGI("AestheticTimeUtils %{public}s overlap.size:%{public}lu", texts.function,
            static_cast<unsigned long>(map.size()));
}

// Same flow as addOverlapMap, but scored against head rectangles instead of the subject mask. Both
// callers return early on empty `heads`, so at least one head is present here.
void addIouMap(const AestheticCompositionData *data, const std::vector<int32_t> &types, const std::vector<Rect> &heads,
               CandidateMap &map, const BalanceInfo *balance, bool sortByBalance, const MapTexts &texts) {
    for (const Clock &clock : data->timeInfo.clocks) {
        const int32_t type = clock.clockType.clockType;
        // Logged ahead of the type filter, so skipped styles show up too, unlike in addOverlapMap.
        AC_LOGI("AestheticTimeUtils %{public}s clock.type %{public}d", texts.function, type);
        if (!contains(types, type)) {
            continue;
        }
        std::vector<ClockResult> smallest =
            AestheticTimeUtils::getSmallestIouClocks(data, clock, heads, kIouMapThreshold);
        if (smallest.empty() && !data->isSquareTimeResultReused) {
            AC_LOGI("AestheticTimeUtils %{public}s clock.type %{public}d %{public}s", texts.function, type,
                    texts.notFoundSuffix);
            continue;
        }
        // Has to start empty: calEachClockIouStatus appends to it. The vector that call also
        // returns is a copy of the same list and is dropped. On thin screens a ratio of 0.0 passes
        // the threshold and 0.01 does not.
        std::vector<ClockResult> status;
        AestheticTimeUtils::calEachClockIouStatus(data, clock, heads, kIouMapThreshold, status, false);
        storeCandidates(map, type, std::move(status), std::move(smallest), balance, sortByBalance, texts);
    }
    AC_LOGI("AestheticTimeUtils %{public}s iou.size:%{public}lu", texts.function,
            static_cast<unsigned long>(map.size()));
}

// Runs in each map entry point before any member of `data` is read.
bool usable(const AestheticCompositionData *data, const char *function) {
    return clock_walk::hasData(data, clock_walk::kUtilsName, function);
}

}  // namespace

void AestheticTimeUtils::getOverlapMap(const AestheticCompositionData *data, const std::vector<int32_t> &types,
                                       CandidateMap &map, float threshold) {
    // Unusable data leaves `map` as it was, with no error returned to the caller.
    if (usable(data, "getOverlapMap")) {
        addOverlapMap(data, types, map, threshold, nullptr, false, MapTexts{"getOverlapMap", "not clock is 0.35"});
    }
}

void AestheticTimeUtils::getOverlapMapWithBalance(const AestheticCompositionData *data,
                                                  const std::vector<int32_t> &types, CandidateMap &map,
                                                  const BalanceInfo *info, float threshold) {
    // Has to come before the threshold choice, which already reads deviceType through `data`.
    if (!usable(data, "getOverlapMapWithBalance")) {
        return;
    }
    const float limit = data->deviceType == kLenientOverlapDevice ? kLenientOverlapThreshold : threshold;
    addOverlapMap(data, types, map, limit, info, true, MapTexts{"getOverlapMapWithBalance", "not clock is 0.35"});
}

void AestheticTimeUtils::getIouMap(const AestheticCompositionData *data, const std::vector<int32_t> &types,
                                   const std::vector<Rect> &heads, CandidateMap &map) {
    // Without heads the map stays unchanged, so a picture with no head gets no IoU candidates from
    // here rather than a list where every placement scores 0.
    if (usable(data, "getIouMap") && !heads.empty()) {
        addIouMap(data, types, heads, map, nullptr, false, MapTexts{"getIouMap", "not clock is 0.0"});
    }
}

void AestheticTimeUtils::getIouMapWithBalance(const AestheticCompositionData *data, const std::vector<int32_t> &types,
                                              const std::vector<Rect> &heads, CandidateMap &map,
                                              const BalanceInfo *info) {
    if (usable(data, "getIouMapWithBalance") && !heads.empty()) {
        addIouMap(data, types, heads, map, info, true, MapTexts{"getIouMapWithBalance", "0.0"});
    }
}

// Appends to `out` without clearing it and keeps the input order. The limit is inclusive: with
// 0.35, ratios 0.2 and 0.35 stay and 0.4 goes. `in` and `out` must be different vectors, since
// push_back would invalidate the loop.
void AestheticTimeUtils::getFilterClockResult(const std::vector<ClockResult> &in, std::vector<ClockResult> &out,
                                              float threshold) {
    for (const ClockResult &candidate : in) {
        if (candidate.ratio <= threshold) {
            out.push_back(candidate);
        }
    }
}

// Merges both lists of one style, in the order of the overlap list. Only overlap.first is used as
// the key and iou.first is never compared, so the caller must pair lists of the same style.
void AestheticTimeUtils::getCombineMap(const std::pair<int32_t, std::vector<ClockResult>> &overlap,
                                       const std::pair<int32_t, std::vector<ClockResult>> &iou, CandidateMap &out) {
    std::vector<ClockResult> combined;
    for (const ClockResult &candidate : overlap.second) {
        // A placement clear of the mask is taken without a head lookup. For example, cells A, B
        // and C with overlaps 0.0, 0.2 and 0.3, where only B is in the head list, give A with its
        // overlap score and B with its head score; C is dropped.
        if (candidate.ratio == 0.0f) {
            combined.push_back(candidate);
            continue;
        }
        // A placement touching the subject is kept only where it covers no head, with its head score.
        for (const ClockResult &headCandidate : iou.second) {
            // Cells are matched by column and row, so both lists must come from the same grid. The
            // loop does not stop at a match: a cell listed twice in `iou` is added twice.
            if (headCandidate.coordinate.x == candidate.coordinate.x &&
                headCandidate.coordinate.y == candidate.coordinate.y) {
                combined.push_back(headCandidate);
            }
        }
    }
    if (!combined.empty()) {
        out.emplace(overlap.first, std::move(combined));
    }
}

// Picks either the first or the last candidate, never one in between. An empty list gives -1,
// which the caller must test before indexing.
int32_t AestheticTimeUtils::getIouClockResultIndex(const std::vector<ClockResult> &results,
                                                   const AestheticCompositionData *data) {
    if (results.empty()) {
        return -1;
    }
    // The list is not empty here, so subtracting 1 cannot wrap. One result gives 0, three give 2.
    const int32_t last = static_cast<int32_t>(std::min<size_t>(results.size(), INT32_MAX) - 1);
    // Only the first candidate's row is looked at; when it lies below the top row, the last
    // candidate wins without any head check.
    if (results.front().coordinate.y != 0) {
        return last;
    }
    // The paths above do not need `data`, so it is tested only here. Unusable data keeps the
    // top-row clock, index 0.
    if (!usable(data, "getIouClockResultIndex")) {
        return 0;
    }
    std::vector<Rect> heads;
    getHeadsForCalTime(data, heads);
    const Rect &crop = data->compositionResult.cropRect;
    // For a crop with y 100 and height 900 the line lies at 400: a head whose top edge is at 399
    // counts, one at 401 does not. Without heads the answer is index 0.
    const float line = static_cast<float>(crop.y) + static_cast<float>(crop.height) * kUpperThirdShare;
    const bool headInUpperThird =
        std::any_of(heads.begin(), heads.end(), [line](const Rect &head) { return static_cast<float>(head.y) < line; });
    // A top-row clock stays first unless a head reaches into the upper third of the crop.
    return headInUpperThird ? last : 0;
}
