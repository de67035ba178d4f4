/*
 * Flattens the candidates that pass the caller's test into one list and lets the picture hash
 * choose a single entry to build the result from. The hash chooses among candidates, not styles,
 * so a style with more accepted candidates takes up more of the list. The two style lists are
 * fixed tables, built on first use and shared by reference.
 */
#include "aesthetic/clock_refined/refined_dof_pick.h"

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace refined_dof {

const std::vector<int32_t> &plainStyles() {
    static const std::vector<int32_t> styles = {TIME_TYPE_11, TIME_TYPE_12, TIME_TYPE_13,
                                                TIME_TYPE_14, TIME_TYPE_15, TIME_TYPE_16};
    return styles;
}

const std::vector<int32_t> &dofStyles() {
    static const std::vector<int32_t> styles = {TIME_TYPE_10, TIME_TYPE_11, TIME_TYPE_12, TIME_TYPE_13, TIME_TYPE_14};
    return styles;
}

bool pickBehindSubject(const CandidateMap &set, AestheticCompositionData *data, AestheticTimeResult &result,
                       const std::string &name, bool (*qualifies)(const ClockResult &)) {
    std::vector<ClockResult> collected;
    // The hash yields a position in `collected`, so the walk order decides which clock a given
    // hash means; changing it changes the pick for the same picture.
    for (const int32_t style : refined_maps::sortedStyles(set)) {
        for (const ClockResult &candidate : set.at(style)) {
            if (!qualifies(candidate)) {
                continue;
            }
            AC_LOGI(
                "processClockSet %{public}s: clockType:%{public}d, ratio:%{public}f, flipRatio:%{public}f, "
                "x:%{public}d, y:%{public}d",
                name.c_str(), style, static_cast<double>(candidate.ratio), static_cast<double>(candidate.ratioFlag),
                candidate.coordinate.x, candidate.coordinate.y);
            collected.push_back(candidate);
            // The style is known here only as the map key, so it is written into the copy for the
            // dispatch, which receives the candidate alone.
            collected.back().type = style;
        }
    }
    // An empty list has no valid index, so this return must come before the hash is mapped.
    if (collected.empty()) {
        return false;
    }
    AC_LOGI("processClockSet %{public}s, clockDetailWithOverlap.size():%{public}zu", name.c_str(), collected.size());
    const size_t index = AestheticTimeUtils::mapHashToRange(clock_number::widenHash(data->metadata.hashValue),
                                                            static_cast<int32_t>(collected.size()));
    AestheticTimeHumanReFinedSmallSquare().dealAestheticTimeForTimeType(data, collected[index], result);
    return true;
}

}  // namespace refined_dof
