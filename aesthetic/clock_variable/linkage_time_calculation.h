// The clock a thin layout shares with the wide layout of a linked device: the wide layout's style where a
// good cell exists for it, else another style of the request, then style 11, else the wide style at the
// origin.
#ifndef AESTHETIC_CLOCK_VARIABLE_LINKAGE_TIME_CALCULATION_H
#define AESTHETIC_CLOCK_VARIABLE_LINKAGE_TIME_CALCULATION_H

#include <cstdint>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

// The candidates of one style that pass the thresholds, and those of them in the preferred cells.
struct FilteredClockInfo {
    std::vector<EachClockEachPositionInfo> overlapInfo;
    std::vector<EachClockEachPositionInfo> overlapMidInfo;
    std::vector<EachClockEachPositionInfo> iouInfo;
    std::vector<EachClockEachPositionInfo> iouMidInfo;
    std::vector<EachClockEachPositionInfo> iouBodyInfo;
    std::vector<EachClockEachPositionInfo> iouBodyMidInfo;
    EachClockEachPositionInfo bottomEndClock;  // the first cell both at the bottom and in the middle column
    int32_t clockType = 0;                     // style of the last overlap candidate examined
};

// Which ratio a tie-break compares.
enum CandidateType : int32_t {
    CANDIDATE_OVERLAP = 0,
    CANDIDATE_BODY_IOU = 1,
    CANDIDATE_IOU = 2,
};

class LinkageTimeCalculation {
public:
    using Candidates = std::vector<EachClockEachPositionInfo>;

    // The shared choice: grid cell (column, row) and clock style. Never fails.
    static std::pair<Point, int32_t> dealLinkageTime(AestheticCompositionData *data);
    // Steps after the scoring: the wide style, every style of the map in ascending order, style 11, then
    // the wide style at the origin.
    static std::pair<Point, int32_t> chooseLinkageStyle(const ClockStyleInfoMap &styles,
                                                        AestheticCompositionData *data);
    // The cell for one style; `usable` is cleared when only a fallback cell was found.
    static Point dealThinLinkageTime(EachClockAllPositionInfo &styleInfo, AestheticCompositionData *data, bool &usable);
    static BalanceInfo calculateBalanceInfo(AestheticCompositionData *data);
    static bool isVerticalClock(int32_t timeType);

    static FilteredClockInfo filterAllClockInfo(EachClockAllPositionInfo &styleInfo, BalanceInfo &balance,
                                                ImageType imageType);
    static void processOverlapInfo(const Candidates &candidates, const EachClockAllPositionInfo &styleInfo,
                                   FilteredClockInfo &filtered);
    static void processIouInfo(const Candidates &candidates, const EachClockAllPositionInfo &styleInfo,
                               FilteredClockInfo &filtered);
    static void processBodyIouInfo(const Candidates &candidates, const EachClockAllPositionInfo &styleInfo,
                                   FilteredClockInfo &filtered);
    static void findBottomEndClock(const EachClockAllPositionInfo &styleInfo, FilteredClockInfo &filtered);
    // Appends the candidate to `preferred` when its cell is preferred for its style: the side lists for
    // styles 12 and 13, the middle column for the others. True when appended.
    static bool selectEachClockByPos(const EachClockEachPositionInfo &candidate, const std::vector<Point> &left,
                                     const std::vector<Point> &right, const std::vector<Point> &mid,
                                     Candidates &preferred);

    static Point selectBestCoordinate(FilteredClockInfo &filtered, EachClockAllPositionInfo &styleInfo,
                                      AestheticCompositionData *data, BalanceInfo *balance, bool &usable);
    static Point overlapChooseMiddle(Candidates &candidates, Candidates &preferred, AestheticCompositionData *data,
                                     BalanceInfo *balance);
    static Point chooseMiddleBodyInfo(Candidates &candidates, Candidates &preferred, AestheticCompositionData *data,
                                      BalanceInfo *balance);
    static Point chooseMiddleIouInfo(Candidates &candidates, Candidates &preferred, AestheticCompositionData *data,
                                     BalanceInfo *balance);

    // Index into `candidates`, or -1.
    static int32_t selectCandidatesWithBalance(uint32_t hash, Candidates &candidates, const BalanceInfo *balance,
                                               CandidateType type);
    static int32_t selectByBalanceThenRatio(uint32_t hash, const Candidates &candidates, const BalanceInfo &balance,
                                            CandidateType type);
    static std::vector<int32_t> findIndicesWithMaxX(const Candidates &candidates);
    static std::vector<int32_t> findIndicesWithMinX(const Candidates &candidates);
    static std::vector<int32_t> findIndicesWithMaxY(const Candidates &candidates);
    static std::vector<int32_t> findIndicesWithMinY(const Candidates &candidates);
    static std::vector<int32_t> findXCandidates(const Candidates &candidates, bool useMin);
    static std::vector<int32_t> findYCandidates(const Candidates &candidates, bool useMin);
    static std::vector<int32_t> findCornerCandidates(const Candidates &candidates, bool minX, bool minY);
    static std::vector<int32_t> findIntersection(const std::vector<int32_t> &a, const std::vector<int32_t> &b);
    static int32_t selectSmallestOverlapFromCandidates(uint32_t hash, const Candidates &candidates,
                                                       const std::vector<int32_t> &indices, CandidateType type);
    // The hash choice among the preferred candidates, or among all when none is preferred.
    static Point selectLinkageTimeCoord(const Candidates &candidates, const Candidates &preferred, int32_t hash);
};

#endif
