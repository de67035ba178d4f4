/*
 * Gives candidate maps a fixed reading order by copying out their keys and sorting them.
 * combineByStyle walks that order to pair each overlap list with the head list of the same style.
 */
#include "aesthetic/clock_refined/refined_candidate_maps.h"

#include <algorithm>
#include <utility>

#include "aesthetic/clock_core/aesthetic_time_utils.h"

namespace refined_maps {

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<int32_t> &styles10To17() {
    static const std::vector<int32_t> styles = {TIME_TYPE_10, TIME_TYPE_11, TIME_TYPE_12, TIME_TYPE_13,
                                                TIME_TYPE_14, TIME_TYPE_15, TIME_TYPE_16, TIME_TYPE_17};
    return styles;
}

const std::vector<int32_t> &styles10To18() {
    static const std::vector<int32_t> styles = {TIME_TYPE_10, TIME_TYPE_11, TIME_TYPE_12, TIME_TYPE_13, TIME_TYPE_14,
                                                TIME_TYPE_15, TIME_TYPE_16, TIME_TYPE_17, TIME_TYPE_18};
    return styles;
}

// A key with an empty list counts as absent.
bool holds(const CandidateMap &map, int32_t style) {
    const auto found = map.find(style);
    return found != map.end() && !found->second.empty();
}

std::vector<int32_t> sortedStyles(const CandidateMap &map) {
    std::vector<int32_t> styles;
    styles.reserve(map.size());
    for (const auto &entry : map) {
        styles.push_back(entry.first);
    }
    std::sort(styles.begin(), styles.end());
    return styles;
}

void combineByStyle(const CandidateMap &overlap, const CandidateMap &iou, CandidateMap &combined) {
    for (const int32_t style : sortedStyles(overlap)) {
        const auto heads = iou.find(style);
        // A style without head candidates is skipped, so combined gains nothing for it.
        if (heads == iou.end()) {
            continue;
        }
        AestheticTimeUtils::getCombineMap(std::make_pair(style, overlap.at(style)), *heads, combined);
    }
}

}  // namespace refined_maps
