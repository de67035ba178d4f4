// Refined clock placement for animal photos on square screens: overlap, head and combined candidate maps
// ordered by the picture balance, keeping the clock the request already holds when asked, the column
// rules, and a style-12 clock in the bottom corner away from the subject when nothing was scored.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_SQUARE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_SQUARE_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeAnimalReFinedSquare {
public:
    // Writes the chosen clock into `result`; untouched when the request has no clock to place.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
    void getHeadRects(AestheticCompositionData *data, std::vector<Rect> &heads);
    void dealAestheticTimeForCI(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);

    // Keeping the style and cell of the request's own time result.
    bool dealAestheticTimeByFlag(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    bool fixFirstFlag10(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    bool fixFirstFlag11(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    void getTimeResultByPostion(int32_t type, CandidateMap &map, AestheticCompositionData *data,
                                AestheticTimeResult &result);

    // Style 12 in the bottom corner away from the subject; untouched without a style-12 clock.
    void dealAestheticTimeForHeadWithCover(AestheticCompositionData *data, AestheticTimeResult &result);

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
};

#endif
