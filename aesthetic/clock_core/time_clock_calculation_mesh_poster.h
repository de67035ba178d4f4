// All-clock calculation of the mesh-poster clocks: every poster style of the request scored on the grid,
// the best marks over all styles, and the cells that pass the poster thresholds, thinned by the balance.
#ifndef AESTHETIC_CLOCK_CORE_TIME_CLOCK_CALCULATION_MESH_POSTER_H
#define AESTHETIC_CLOCK_CORE_TIME_CLOCK_CALCULATION_MESH_POSTER_H

#include <cstdint>
#include <map>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_core/time_clock_calculation.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

struct AestheticCompositionData;

class TimeClockCalculationMeshPoster : public TimeClockCalculation {
public:
    // As the plain calculation; `timeInfo` must outlive the object.
    TimeClockCalculationMeshPoster(AestheticTimeInfo &timeInfo, Rect cropRect, Point deviceInfo, Point pixelMapInfo);

    // Every poster style at the cells its group and the screen prefer. Image or screen sizes below 1
    // give no candidates.
    AllClockPositionInfo calAllClockInfo(const SegEffectResult &seg, const BalanceInfo &balance,
                                         const AestheticCompositionData *data);
    // Every poster style at `cell` and the cells of earlier calls on this object.
    AllClockPositionInfo calCurLocationAllClockInfo(const SegEffectResult &seg, const BalanceInfo &balance,
                                                    const AestheticCompositionData *data, Point cell);
    AllClockPositionInfo calClockInfo(const SegEffectResult &seg, const BalanceInfo &balance,
                                      const AestheticCompositionData *data);

    // Each appends the passing candidates of `in` to `out`, folds them into its marks and thins them by
    // the balance; `in` and `out` may be the same record.
    static void filterOverlapClockInfo(int32_t clockType, const EachClockAllPositionInfo &in,
                                       EachClockAllPositionInfo &out, const BalanceInfo &balance,
                                       const AestheticCompositionData *data);
    static void filterIouClockInfo(int32_t clockType, const EachClockAllPositionInfo &in, EachClockAllPositionInfo &out,
                                   const BalanceInfo &balance, const AestheticCompositionData *data);
    static void filterBodyIouClockInfo(int32_t clockType, const EachClockAllPositionInfo &in,
                                       EachClockAllPositionInfo &out, const BalanceInfo &balance,
                                       const AestheticCompositionData *data);

    // One style's marks into the marks over all styles.
    static void calAllClockMarkInfo(const Clock &clock, const EachClockAllPositionInfo &record,
                                    AllClockPositionInfo &all);
    // One candidate into `all`'s meshMark; the later of two equal coverages wins.
    static void calEachMeshMarkInfo(EachClockAllPositionInfo &all, const EachClockEachPositionInfo &one);

    static constexpr float iouThreshold = 0.02f;
    static constexpr float meshIouThreshold = 0.1f;
    static constexpr float meshIouThresholdDevice7 = 0.4f;
    static constexpr float signOverlapThreshold = 0.5f;
    static constexpr float meshBodyIouThreshold = 0.3f;

    // Horizontal alignment of each mesh-poster style, built when the library loads. A group's first
    // style has no entry; readers take a missing style as MID.
    static const std::map<int32_t, LocationDistribution> meshPosterLocationMap;

    std::vector<Point> locations;  // only grows

private:
    bool hasGrid = false;  // image and screen sizes of at least 1
};

#endif
