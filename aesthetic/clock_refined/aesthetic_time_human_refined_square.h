// Refined clock placement for human photos on square screens: overlap, head and combined candidate maps
// chosen by subject location, with a face fallback when no style passes.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_SQUARE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_SQUARE_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeHumanReFinedSquare {
public:
    // Writes the chosen clock into `result`; untouched when the request has no clock to place.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
    void dealAestheticTimeForCI(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);

    // Keeping the style and position already in the request's time result.
    bool dealAestheticTimeByFlag(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    bool fixFirstFlag10(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    bool fixFirstFlag11(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    void getTimeResultByPostion(int32_t style, CandidateMap &map, AestheticCompositionData *data,
                                AestheticTimeResult &result);

    // Choice by subject location.
    void setAestheticTimeMidType(CandidateMap &map, std::vector<int32_t> &midList, std::vector<int32_t> &otherList);
    void setAestheticTimeLRType(CandidateMap &map, std::vector<int32_t> &sideList, std::vector<int32_t> &pairList,
                                std::vector<int32_t> &midList);
    void dealAestheticTimeMid(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    void dealAestheticTimeLR(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);

    // The face fallback; `defaultStyle` is 10 or 11.
    void dealAestheticTimeForFace(AestheticCompositionData *data, AestheticTimeResult &result, int32_t defaultStyle);
    void getFaceIouArray(AestheticCompositionData *data, std::vector<ClockResult> &results12,
                         std::vector<ClockResult> &results13, std::vector<ClockResult> &resultsDef,
                         int32_t defaultStyle);
    void dealAestheticTimeForFaceResults(const std::vector<ClockResult> &results, std::vector<ClockResult> &zeroResults,
                                         ClockResult &minResult, int32_t &minStyle, int32_t style);
    void updateTypeIndex(std::vector<int32_t> &styleList, int32_t style, std::vector<ClockResult> &zeroResults,
                         const std::vector<ClockResult> &results);
    AestheticTimeResult searchClockResult(AestheticCompositionData *data, const std::vector<int32_t> &styleList,
                                          const std::vector<ClockResult> &zero12,
                                          const std::vector<ClockResult> &zero13,
                                          const std::vector<ClockResult> &zeroDef);
    void getDefAestheticTimeForFace(AestheticCompositionData *data, AestheticTimeResult &result,
                                    ClockResult &clockResult, size_t index);
    void getDefAestheticTime11(AestheticCompositionData *data, AestheticTimeResult &result, ClockResult &clockResult,
                               const std::vector<Rect> &rects);

    // Per-style results: status 0, the style, the candidate's coordinate and grid position, a font by hash.
    void dealAestheticTimeForTimeType10(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType11(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType12(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType13(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType14(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType15(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType16(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType17(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);

    // One line per entry of each map, in ascending style.
    void logInfo(const CandidateMap &overlapMap, const CandidateMap &iouMap, const CandidateMap &combineMap);
};

#endif
