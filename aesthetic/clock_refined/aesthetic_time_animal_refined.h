// Refined clock placement for animal photos: the base the refined scene clock runs first when the
// segmentation shows an animal. Combined and head candidates in a fixed style order, the hash deciding
// between equals, else a style-12 clock in the bottom-left corner.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_H

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeAnimalReFined {
public:
    // Fills the request's own time result; untouched when nothing can be placed.
    void dealAestheticTime(AestheticCompositionData *data);
    void dealAestheticTimeForCombine(AestheticCompositionData *data, CandidateMap &map);
    void dealAestheticTimeForIou(AestheticCompositionData *data, CandidateMap &map);
    void dealAestheticTimeForIouWithHorizontalClock(AestheticCompositionData *data, CandidateMap map);
    void dealAestheticTimeForIouWithSmallClock(AestheticCompositionData *data, CandidateMap map);
    void dealAestheticTimeForHeadWithCover(AestheticCompositionData *data);

    // Per-style results: status 0, the style, the candidate's coordinate and grid position, a font by hash.
    void dealAestheticTimeForTimeType10(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType11(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType12(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType13(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType14(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType15(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType16(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType17(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
};

#endif
