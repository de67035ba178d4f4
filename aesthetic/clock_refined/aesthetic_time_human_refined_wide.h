// Refined clock placement for human photos on wide screens: overlap, head and combined candidate maps
// ordered by the picture balance, the column rules, and a face-driven fallback when nothing is scored.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_WIDE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_WIDE_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeHumanReFinedWide {
public:
    // Writes the chosen clock into `result`; untouched when the request has no clock to place.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
    void calClockResult(AestheticCompositionData *data, BalanceInfo balance, CandidateMap &overlapMap,
                        CandidateMap &iouMap, CandidateMap &combineMap);
    void printSummaryInfo(const AestheticCompositionData *data, const std::vector<Rect> &heads,
                          const CandidateMap &overlapMap, const CandidateMap &iouMap);
    void dealAestheticTimeForCI(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);

    // The face-driven fallback.
    void dealAestheticTimeForFace(AestheticCompositionData *data, AestheticTimeResult &result);
    void getFaceIouArray(AestheticCompositionData *data, std::vector<ClockResult> &iou12,
                         std::vector<ClockResult> &iou13, std::vector<ClockResult> &iou10);
    void dealAestheticTimeForFaceResults(const std::vector<ClockResult> &candidates, std::vector<ClockResult> &passing,
                                         ClockResult &best, int32_t &bestType, int32_t type);
    void getDefAestheticTimeForFace(AestheticCompositionData *data, AestheticTimeResult &result, ClockResult &best,
                                    size_t index);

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
