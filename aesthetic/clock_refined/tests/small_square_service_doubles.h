// Scripted doubles of the small-square services the small-square share calls: the candidate maps they
// return, what they were asked, and what the result builders were handed.
#ifndef AESTHETIC_CLOCK_REFINED_TESTS_SMALL_SQUARE_SERVICE_DOUBLES_H
#define AESTHETIC_CLOCK_REFINED_TESTS_SMALL_SQUARE_SERVICE_DOUBLES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"

namespace service_doubles {

struct Script {
    // Returned by the map builders and the depth-of-field filter.
    CandidateMap overlap;
    CandidateMap dofOverlap;
    CandidateMap iou;
    CandidateMap dofIou;
    CandidateMap filtered;
    // Returned by calEachClockIouStatus for the style of the clocks it is given.
    std::map<int32_t, std::vector<ClockResult>> faceScores;
    // Returned by findIOU0Result.
    bool zeroFound = false;
    int32_t zeroStyle = 0;
    ClockResult zeroPick;

    // What the doubles were called with, in call order: "<member> <limit>" for the map builders.
    std::vector<std::string> calls;
    std::vector<size_t> headCounts;  // heads handed to the head-map builders
    std::vector<ClockResult> built;  // candidates handed to dealAestheticTimeForTimeType
    CandidateMap choiceMap;          // the map handed to dealAestheticTimeForCombine or ...ForIou
};

Script &script();
void reset();

}  // namespace service_doubles

#endif
