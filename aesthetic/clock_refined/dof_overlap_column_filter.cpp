// The depth-of-field filter by the subject's column: candidates in the removed columns go, and removing
// the middle drops styles 12 and 13 whole.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// The reason a candidate goes, or KEPT if it stays. Every value but KEPT leads to the same
// removal; the distinction serves the log text.
enum class Removal { KEPT, LEFT, RIGHT, MIDDLE };

// Logged both for a style that arrives without candidates and for one whose candidates were all
// removed.
void logAllFiltered(int32_t style) {
    AC_LOGI("filterDofOverlapByBalance:时钟类型=%{public}d，所有结果都被过滤掉了", style);
}

// The tests run left, right, middle, and the first match names the reason. A style-12 candidate in
// column 0 goes as LEFT when `removeLeft` is set, but as MIDDLE when `removeMid` alone is set,
// because styles 12 and 13 fall with the middle whatever their column.
Removal removalOf(int32_t style, const ClockResult &candidate, bool removeLeft, bool removeRight, bool removeMid) {
    if (removeLeft && candidate.xPostion == 0) {
        return Removal::LEFT;
    }
    if (removeRight && candidate.xPostion == 2) {
        return Removal::RIGHT;
    }
    if (removeMid && (candidate.xPostion == 1 || style == TIME_TYPE_12 || style == TIME_TYPE_13)) {
        return Removal::MIDDLE;
    }
    return Removal::KEPT;
}

// The log texts name the removed side: left, right, middle.
void logRemoval(Removal removal, int32_t style, int32_t column) {
    if (removal == Removal::LEFT) {
        AC_LOGI("filterDofOverlapByBalance:移除时钟类型=%{public}d，位置x=%{public}d(左边)", style, column);
    } else if (removal == Removal::RIGHT) {
        AC_LOGI("filterDofOverlapByBalance:移除时钟类型=%{public}d，位置x=%{public}d(右边)", style, column);
    } else {
        AC_LOGI("filterDofOverlapByBalance:移除时钟类型=%{public}d，位置x=%{public}d(中间)", style, column);
    }
}

}  // namespace

// Writes an entry for each style that keeps at least one candidate. `filtered` is not cleared
// first, so an entry it already holds for a style without survivors stays as it was. `source` is a
// copy, so writing to `filtered` cannot disturb the loop.
void filterDofOverlapHelper(CandidateMap source, bool removeLeft, bool removeRight, bool removeMid,
                            CandidateMap &filtered) {
    for (const int32_t style : refined_maps::sortedStyles(source)) {
        const std::vector<ClockResult> &candidates = source.at(style);
        if (candidates.empty()) {
            logAllFiltered(style);
            continue;
        }
        std::vector<ClockResult> kept;
        for (const ClockResult &candidate : candidates) {
            const Removal removal = removalOf(style, candidate, removeLeft, removeRight, removeMid);
            if (removal == Removal::KEPT) {
                kept.push_back(candidate);
            } else {
                logRemoval(removal, style, candidate.xPostion);
            }
        }
        if (kept.empty()) {
            logAllFiltered(style);
            continue;
        }
        // Puts the smallest ratio first, as pickCandidate expects when it looks at the front of a
        // list. Equal ratios keep their incoming order.
        std::stable_sort(kept.begin(), kept.end(),
                         [](const ClockResult &a, const ClockResult &b) { return a.ratio < b.ratio; });
        AC_LOGI("filterDofOverlapByBalance:时钟类型=%{public}d，原始数量=%{public}lu，过滤后数量=%{public}lu", style,
                static_cast<unsigned long>(candidates.size()), static_cast<unsigned long>(kept.size()));
        // The move comes after the log line, which still needs the size of `kept`.
        filtered[style] = std::move(kept);
    }
}
