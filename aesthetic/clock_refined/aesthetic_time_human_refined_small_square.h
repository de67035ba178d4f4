// Refined clock placement for human photos on the small square screen of a small foldable, with the
// depth-of-field styles (30, 31, 34, 35) whose clock may stand partly behind the subject. Its candidate
// maps, filters and fillers are the shared machinery of the small-square strategies.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_SMALL_SQUARE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_SMALL_SQUARE_H

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

// Where the subject's pixels lie in the crop: column bounds, then row bounds (mask cells).
struct DistributionBoundaries {
    int32_t middleLeftBound = 0;
    int32_t middleRightBound = 0;
    int32_t middleTopBound = 0;
    int32_t middleBottomBound = 0;
};

struct PixelStatistics {
    int32_t total = 0;
    int32_t left = 0;
    int32_t middle = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t center = 0;
    int32_t bottom = 0;
};

struct RegionRatios {
    float leftRatio = 0.0f;
    float middleRatio = 0.0f;
    float rightRatio = 0.0f;
    float topRatio = 0.0f;
    float centerRatio = 0.0f;
    float bottomRatio = 0.0f;
};

// Counts one subject pixel into its column and row region.
void calPixelStatistics(int32_t x, int32_t y, const DistributionBoundaries &boundaries, unsigned char pixel,
                        PixelStatistics &statistics);

// Keeps the candidates outside the removed columns; removing the middle drops every 12 and 13.
void filterDofOverlapHelper(CandidateMap source, bool removeLeft, bool removeRight, bool removeMid,
                            CandidateMap &filtered);

class AestheticTimeHumanReFinedSmallSquare {
public:
    enum LandscapeCategory : int32_t { LARGE = 0, MID = 1, SMALL = 2 };
    using ClockFilter = std::function<void(std::vector<ClockResult> &, CandidateMap &)>;

    // Built by static initialisation, only read afterwards.
    static const std::unordered_map<int32_t, LandscapeCategory> CLOCK_CATEGORY_MAPPING;
    static const std::unordered_map<int32_t, CandidateMap *> CATEGORY_MAP_PTRS;
    static const std::unordered_map<int32_t, ClockFilter> CLOCK_FILTER_FUNCS;

    // The entry: depth-of-field styles first, then combined, head, face and overlap candidates.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
    void dealAestheticTimeForDof(AestheticCompositionData *data, CandidateMap &filteredMap,
                                 AestheticTimeResult &result);
    void dealAestheticTimeForNormal(AestheticCompositionData *data, CandidateMap &combineMap, CandidateMap &iouMap,
                                    CandidateMap &overlapMap, AestheticTimeResult &result);
    // A hash pick among the depth-of-field candidates that may stand behind the subject.
    bool processClockSet(const CandidateMap &set, AestheticCompositionData *data, AestheticTimeResult &result,
                         const std::string &name);

    // Candidate maps, each list ascending by ratio. `limit` is the largest measure kept.
    void getOverlapMap(const AestheticCompositionData *data, const std::vector<int32_t> &styles, CandidateMap &map,
                       float limit);
    void getDofOverlapMap(const AestheticCompositionData *data, const std::vector<int32_t> &styles, CandidateMap &map,
                          float limit);
    void getIouMap(const AestheticCompositionData *data, const std::vector<int32_t> &styles,
                   const std::vector<Rect> &heads, CandidateMap &map, float limit);
    void getDofIouMap(const AestheticCompositionData *data, const std::vector<int32_t> &styles,
                      const std::vector<Rect> &heads, CandidateMap &map, float limit);
    void getCombineMap(const std::pair<int32_t, std::vector<ClockResult>> &overlap,
                       const std::pair<int32_t, std::vector<ClockResult>> &iou, CandidateMap &map);
    // The depth-of-field overlap candidates that also clear the heads, thinned by the subject's column.
    CandidateMap filterDofOverlap(AestheticCompositionData *data, const CandidateMap &dofOverlapMap,
                                  const CandidateMap &dofIouMap);
    CandidateMap filterDofOverlapByBalance(AestheticCompositionData *data, const CandidateMap &map);
    BalanceInfo calculateMaskDistributionFromSegInfo(const AestheticCompositionData *data);
    std::vector<ClockResult> calEachClockIouStatus(AestheticCompositionData *data, const std::vector<Clock> &clocks,
                                                   const std::vector<Rect> &rects, float threshold);
    std::vector<Clock> getClocksFromType(const std::vector<Clock> &clocks, int32_t style);

    // Per-style filters: the candidates at positions the style allows, ascending, into `target`.
    void filterDofClockType10(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType11(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType12(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType13(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType14(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType15(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType16(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType17(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType30(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType31(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType34(std::vector<ClockResult> candidates, CandidateMap &target);
    void filterDofClockType35(std::vector<ClockResult> candidates, CandidateMap &target);

    // The choice.
    void dealAestheticTimeForCombine(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    void dealAestheticTimeForIou(AestheticCompositionData *data, CandidateMap &map, AestheticTimeResult &result);
    bool dealAestheticTimeForFace(AestheticCompositionData *data, AestheticTimeResult &result);
    void applyDefaultClock(AestheticCompositionData *data, AestheticTimeResult &result);
    // A ratio-0 candidate by the column priorities; false when there is none.
    bool findIOU0Result(AestheticCompositionData *data, const CandidateMap &map, int32_t &style, ClockResult &chosen);
    // The style with the smallest first ratio (the lower style on ties); false for an empty map.
    bool pickCandidate(const CandidateMap &map, int32_t &style, ClockResult &chosen);
    // Whether some candidate of `map` has ratio 0.
    bool findOverlapInIou(const CandidateMap &map);
    void dealAestheticTimeForTimeType(AestheticCompositionData *data, ClockResult &clockResult,
                                      AestheticTimeResult &result);
    void dealAestheticTimeForTimeType15(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType16(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType30(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType31(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType34(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);
    void dealAestheticTimeForTimeType35(AestheticTimeResult &result, ClockResult &clockResult, int32_t hashValue);

    // Small services.
    static bool canTimeClockFlip(int32_t style);
    static bool validPosition(int32_t style, int32_t x, int32_t y);
    static ClockResult fillClockResult(float ratio, Point coordinate, Point position, int32_t style, float flipRatio);
    float calFlipOverlapRatio(int32_t style, const std::vector<Rect> &rects, const std::vector<Rect> &clockRects,
                              Rect extraRect);

    // Category split of the depth-of-field candidates.
    void getSpecifyTypeSet(CandidateMap &source, CandidateMap &landscapeLarge, CandidateMap &landscapeMid,
                           CandidateMap &landscapeSmall);

    // Mask distribution of the subject inside the crop (mask cells).
    bool validateMaskDistributionParams(const Rect &rect, BalanceInfo &info);
    void calculateDistributionBoundaries(const Rect &rect, DistributionBoundaries &boundaries);
    void countMaskPixelsInRegions(const unsigned char *mask, const Rect &rect, const DistributionBoundaries &boundaries,
                                  int32_t width, int32_t height, PixelStatistics &statistics);
    bool hasValidMaskPixels(const PixelStatistics &statistics, BalanceInfo &info);
    void calculateRegionRatios(const PixelStatistics &statistics, RegionRatios &ratios);
    int32_t determineHorizontalPosition(const RegionRatios &ratios);
    int32_t determineVerticalPosition(const RegionRatios &ratios);
    void setPositionEnum(int32_t xPosition, int32_t yPosition, Position &position);
    void calculateMaskDistribution(const unsigned char *mask, const Rect &rect, DistributionBoundaries boundaries,
                                   BalanceInfo &info);

    // Face completion: styles 11, 12 and 13 scored against the faces, and the clock that keeps them whole.
    void getFaceIouArray(AestheticCompositionData *data, std::vector<Rect> faceRects,
                         std::vector<ClockResult> &results11, std::vector<ClockResult> &results12,
                         std::vector<ClockResult> &results13);
    bool dealAestheticTimeForFaceComplete(AestheticCompositionData *data, AestheticTimeResult &result,
                                          std::vector<ClockResult> results11, std::vector<ClockResult> results12,
                                          std::vector<ClockResult> results13);
    // Strict: a ranks before b by the column priority of the style's map.
    bool compareClocks(int32_t style, ClockResult &a, ClockResult &b,
                       std::unordered_map<int32_t, int32_t> centredPriority,
                       std::unordered_map<int32_t, int32_t> otherPriority);
};

#endif
