// Walks over candidate maps in ascending style, so that no choice depends on the hash map's order.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_CANDIDATE_MAPS_H
#define AESTHETIC_CLOCK_REFINED_REFINED_CANDIDATE_MAPS_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"

namespace refined_maps {

// The plain styles 10 to 17, and 10 to 18, ascending.
const std::vector<int32_t> &styles10To17();
const std::vector<int32_t> &styles10To18();

// Whether `map` holds at least one candidate of `style`.
bool holds(const CandidateMap &map, int32_t style);

// The styles of `map`, ascending.
std::vector<int32_t> sortedStyles(const CandidateMap &map);

// For each style of `overlap` that `iou` holds too, the clock core's combined list into `combined`.
void combineByStyle(const CandidateMap &overlap, const CandidateMap &iou, CandidateMap &combined);

}  // namespace refined_maps

#endif
