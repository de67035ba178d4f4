// Every clock style of a thin-screen request scored on the grid, then sorted into the cells that keep
// clear of the subject and heads, of the heads, and of heads and bodies, each thinned by the picture
// balance.
#ifndef AESTHETIC_CLOCK_CORE_TIME_CLOCK_CALCULATION_H
#define AESTHETIC_CLOCK_CORE_TIME_CLOCK_CALCULATION_H

#include <atomic>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/each_clock_calculation.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

struct AestheticCompositionData;

class TimeClockCalculation {
public:
    // Writes the grid's working copy into `timeInfo.timeMeshInfo`; `timeInfo` must outlive the object.
    TimeClockCalculation(AestheticTimeInfo &timeInfo, Rect cropRect, Point deviceInfo, Point pixelMapInfo);

    // Scores every clock of the request and fills the three filtered maps. Image or screen sizes below 1
    // give no candidates.
    AllClockPositionInfo calAllClockInfo(const SegEffectResult &seg, const BalanceInfo &balance,
                                         const AestheticCompositionData *data);

    static void filterClockInfo(AllClockPositionInfo &info, const BalanceInfo &balance,
                                const AestheticCompositionData *data);
    // Each appends the passing candidates of `in` to `out`, folds them into its mark and thins them by
    // the balance; `in` and `out` may be the same record.
    static void filterOverlapClockInfo(const EachClockAllPositionInfo &in, EachClockAllPositionInfo &out,
                                       const BalanceInfo &balance, int32_t imageType, bool keepBottom);
    static void filterIouClockInfo(const EachClockAllPositionInfo &in, EachClockAllPositionInfo &out,
                                   const BalanceInfo &balance, int32_t imageType, bool keepBottom);
    static void filterBodyIouClockInfo(const EachClockAllPositionInfo &in, EachClockAllPositionInfo &out,
                                       const BalanceInfo &balance, int32_t imageType, bool keepBottom);
    static void summaryAllPositionInfo(const std::vector<EachClockEachPositionInfo> &candidates);
    // Drops the candidates on the subject's side, unless that would drop all of them.
    static void balanceClockInfo(const BalanceInfo &balance, EachClockAllPositionInfo &info);
    static std::vector<std::vector<Point>> getExcludePositionLists(const BalanceInfo &balance,
                                                                   const EachClockAllPositionInfo &info);
    // The cells of `list`, in order, that occur in none of `others`.
    static std::vector<Point> createCleanedPositionList(const std::vector<Point> &list,
                                                        const std::vector<std::vector<Point>> &others);

    static constexpr float overlapThreshold = 0.4f;
    // Shared by concurrent requests; a request of device type 7 lowers it to 0.3 for good.
    static std::atomic<float> overlapFlipThreshold;
    static constexpr float iouThreshold = 0.05f;
    static constexpr float iouFlipThreshold = 0.8f;
    static constexpr float bodyThreshold = 0.3f;

    int32_t maskSize = kMaskSide;
    Rect cropRect;
    Rect maskInnerRect;
    TimeRectParameter maskParam;
    TimeRectParameter imageParam;
    AestheticTimeInfo *timeInfo = nullptr;

private:
    bool hasSizes = false;  // image and screen sizes of at least 1
};

#endif
