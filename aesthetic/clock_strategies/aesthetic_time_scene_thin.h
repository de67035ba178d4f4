// Clock placement for scene photos on thin screens: the 15x styles first, then depth of field, overlap
// and the middle cell with the least whole-clock overlap.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_SCENE_THIN_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_SCENE_THIN_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/clock_strategies/thin_time_style_results.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeSceneThin : public ThinTimeStyleResults {
public:
    // The chosen plain clock of the thin layout; status 2 when every step fails.
    static AestheticTimeResult dealAestheticTime(AestheticCompositionData *data);
    // The chosen mesh-poster clock for the record's current device and time request.
    static AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data);

    // Cascade steps; each returns the default result (status -1) when it finds nothing.
    static AestheticTimeResult dealAestheticTimeFor15xStyle(AllClockPositionInfo table, AestheticCompositionData *data);
    // Cells with bodyIou up to 0.7, split by overlap below 0.8.
    static void dealAestheticTimeFilter15xFromAllPos(std::vector<EachClockAllPositionInfo> group,
                                                     std::vector<EachClockEachPositionInfo> &overlapIou,
                                                     std::vector<EachClockEachPositionInfo> &onlyOverlap);
    static AestheticTimeResult dealAestheticTimeFor15xSelectStyle(std::vector<EachClockEachPositionInfo> &overlapIou,
                                                                  std::vector<EachClockEachPositionInfo> &onlyOverlap,
                                                                  AestheticCompositionData *data);
    static AestheticTimeResult dealAestheticTimeForDof(AllClockPositionInfo table, AestheticCompositionData *data);
    static std::vector<EachClockEachPositionInfo> findClocksForSceneStyle(std::vector<EachClockAllPositionInfo> groups,
                                                                          bool midFirst);
    // Overlaps a little in the middle column, or its mirrored layout does (with midFlag: middle top cell).
    static bool isClockEligibleForSceneStyle(const EachClockEachPositionInfo &cell, bool midFlag,
                                             const EachClockAllPositionInfo &clock);
    static std::vector<EachClockEachPositionInfo> recheckClockForDof(
        std::vector<EachClockAllPositionInfo> &vertical, std::vector<EachClockAllPositionInfo> &landscapeLarge,
        std::vector<EachClockAllPositionInfo> &landscapeMid, bool midFlag);
    static void processClocksForDof(std::vector<EachClockAllPositionInfo> &groups, const char *groupName,
                                    std::vector<EachClockEachPositionInfo> &out, bool midFlag);
    static bool isClockEligibleForDof(const EachClockEachPositionInfo &cell, const EachClockAllPositionInfo &clock,
                                      bool midFlag);
    static AestheticTimeResult dealAestheticTimeForOverlap(AllClockPositionInfo table, AestheticCompositionData *data,
                                                           BalanceInfo &balance);
    static AestheticTimeResult dealOverlapForAllPosition(std::vector<EachClockAllPositionInfo> groups,
                                                         int32_t hashValue);
    static AestheticTimeResult dealOverlapForMidPosition(std::vector<EachClockAllPositionInfo> landscapeMid,
                                                         std::vector<EachClockAllPositionInfo> landscapeLarge,
                                                         int32_t hashValue);
    // The middle landscapeMid cell whose whole clock overlaps least; style 11 at (0, 0) without one.
    static AestheticTimeResult getMinOverlapClock(AllClockPositionInfo table, int32_t hashValue);

    // ---- Mesh-poster clocks (the protected cell moved to the centre column, or the linkage style) ----
    static AestheticTimeResult dealAestheticMeshPosterForProtection(AllClockPositionInfo table,
                                                                    AestheticCompositionData *data);
    static AestheticTimeResult getLinkageMeshPoster(AllClockPositionInfo table, AestheticCompositionData *data);
    static AestheticTimeResult getDefaultMeshPosterForTimeType(AllClockPositionInfo table, int32_t clockType,
                                                               int32_t hashValue);
    static AestheticTimeResult dealAestheticMeshPosterForTimeType(Point coord, int32_t clockType, int32_t hashValue);
    static int32_t forceChooseClockTypeWithLocation(AestheticCompositionData *data, std::vector<Clock> &clocks);
    // The current clock's cell with the style chosen by location; the default result for an empty list.
    static AestheticTimeResult dealMeshPosterForceChooseWiLocation(AestheticCompositionData *data);
    // ---- end of mesh-poster clocks ----
};

#endif
