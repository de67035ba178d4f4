// The largest clock grid any walk is allowed to visit. The walks score every candidate position of every
// clock style, so an area or unit from the caller that makes the grid huge would hold the thread (the
// JavaScript thread for a synchronous call) for minutes; such a request is refused before any walk.
#ifndef AESTHETIC_CLOCK_CORE_CLOCK_WALK_BOUND_H
#define AESTHETIC_CLOCK_CORE_CLOCK_WALK_BOUND_H

#include <cstdint>
#include <vector>

#include "aesthetic/interface/records/clock_request.h"

namespace clock_walk {

// 128 x 128 positions: a real screen's grid (unit 105 on 1260 x 2720: 12 x 25) is far below it.
constexpr int64_t kMaxCandidatePositions = 128 * 128;

// Candidate top-left positions of a clock spanning `span` cells on the grid of `timeInfo`, in 64 bits: a
// span below 1 cell (as a negative size from the caller reads) widens the walk, never narrows it.
int64_t candidatePositions(const AestheticTimeInfo &timeInfo, Point span);

// True when the time area has no negative side, both units are at least 1, and no clock of `timeInfo` or
// of `backupClocks` has more than kMaxCandidatePositions positions. Otherwise one error line under
// `caller` names the field and its values, and false.
bool walkWithinBound(const AestheticTimeInfo &timeInfo, const std::vector<Clock> &backupClocks, const char *caller);

}  // namespace clock_walk

#endif
