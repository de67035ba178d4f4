// Refined clock placement for animal photos on wide screens: overlap, head and combined candidate maps
// ordered by the picture balance, then the column rules; the heads are the animals' or the top third of
// the segmented subject.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_WIDE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_WIDE_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeAnimalReFinedWide {
public:
    // Writes the chosen clock into `result`; with nothing found only its style becomes 11.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
    void dealAestheticTimeForCI(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);

    // Choice by the subject's column.
    void setAestheticTimeMidType(CandidateMap &map, std::vector<int32_t> &midTypes, std::vector<int32_t> &otherTypes);
    void setAestheticTimeLRType(CandidateMap &map, std::vector<int32_t> &sideTypes, std::vector<int32_t> &pairTypes,
                                std::vector<int32_t> &midTypes);
    void dealAestheticTimeMid(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    void dealAestheticTimeLR(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);

    // Per-style results: status 0, the style, the candidate's coordinate and grid position, a font by hash.
    void dealAestheticTimeForTimeType10(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType11(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType12(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType13(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType14(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType15(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType16(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType17(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType18(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
};

#endif
