// Refined clock placement for animal photos on small square screens: depth-of-field clocks first, then
// combined, head and overlap candidates, then the small-square default.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_SMALL_SQUARE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_SMALL_SQUARE_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeAnimalReFinedSmallSquare {
public:
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
    std::vector<Rect> getHeadRects(const AestheticCompositionData *data);
    void getCombineMap(const std::pair<int32_t, std::vector<ClockResult>> &overlap,
                       const std::pair<int32_t, std::vector<ClockResult>> &iou, CandidateMap &combine);
    void dealAestheticTimeForDof(AestheticCompositionData *data, CandidateMap map, AestheticTimeResult &result);
    bool processClockSet(const CandidateMap &map, AestheticCompositionData *data, AestheticTimeResult &result,
                         const std::string &name);
};

#endif
