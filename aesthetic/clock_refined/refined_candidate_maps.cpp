#include "aesthetic/clock_refined/refined_candidate_maps.h"

#include <algorithm>
#include <utility>

#include "aesthetic/clock_core/aesthetic_time_utils.h"

namespace refined_maps {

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
        if (heads == iou.end()) {
            continue;
        }
        AestheticTimeUtils::getCombineMap(std::make_pair(style, overlap.at(style)), *heads, combined);
    }
}

}  // namespace refined_maps
