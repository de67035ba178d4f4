// Clock placement for animal photos on thin screens, and the small-clock and headless fallbacks that the
// human strategy shares.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_ANIMAL_THIN_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_ANIMAL_THIN_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/clock_strategies/thin_time_style_results.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/subjects.h"

class AestheticTimeAnimalThin : public ThinTimeStyleResults {
public:
    // The chosen plain clock of the thin layout.
    static AestheticTimeResult dealAestheticTime(AestheticCompositionData *data);
    // The chosen mesh-poster clock for the record's current device and time request.
    static AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data);

    // Cascade steps; each returns the default result (status -1) when it finds nothing.
    static AestheticTimeResult dealAestheticTimeForDof(AllClockPositionInfo table, AestheticCompositionData *data);
    static AestheticTimeResult dealAestheticTimeForOverlap(AllClockPositionInfo table, AestheticCompositionData *data,
                                                           BalanceInfo &balance);
    static AestheticTimeResult dealAestheticTimeForIou(AllClockPositionInfo table, AestheticCompositionData *data,
                                                       bool isBody);
    // The bottom-centre landscapeMid cells of a photo without heads.
    static AestheticTimeResult dealAestheticTimeForIouWithoutHeads(AllClockPositionInfo table,
                                                                   AestheticCompositionData *data);
    // Style 12 in a left corner, on the side away from the eyes; always status 0.
    static AestheticTimeResult getSmallClockInfo(EyesPositionStatus eyeStatus, AllClockPositionInfo table,
                                                 int32_t hashValue, BalanceInfo &balance);

    static std::vector<EachClockEachPositionInfo> findClocksForAnimalStyle(std::vector<EachClockAllPositionInfo> groups,
                                                                           const TimeMeshInfo &timeMeshInfo);
    // Overlaps a little, or its mirrored layout does; with midFlag in the middle column (mirrored: top row).
    static bool isClockEligibleForAnimalStyle(const EachClockEachPositionInfo &cell, bool midFlag,
                                              const EachClockAllPositionInfo &clock);
    static std::vector<EachClockEachPositionInfo> recheckClockForDof(
        std::vector<EachClockAllPositionInfo> &vertical, std::vector<EachClockAllPositionInfo> &landscapeLarge,
        std::vector<EachClockAllPositionInfo> &landscapeMid, bool midFlag);
    static void dealIouForMidPosition(std::vector<EachClockAllPositionInfo> groups, bool skipTopRow,
                                      std::vector<EachClockEachPositionInfo> &out);
    static void dealIouForOtherPosition(std::vector<EachClockAllPositionInfo> groups, bool skipTopRow,
                                        std::vector<EachClockEachPositionInfo> &out);
    static AestheticTimeResult dealOverlapForAllPosition(std::vector<EachClockAllPositionInfo> groups,
                                                         int32_t hashValue);
    static AestheticTimeResult dealOverlapForMidPosition(std::vector<EachClockAllPositionInfo> groups,
                                                         int32_t hashValue);

    // ---- Mesh-poster clocks (poster scoring on the clock grid, then overlap, body and head steps) ----
    static constexpr float y_line_percent = 3.0f;
    static constexpr float center_percent = 8.0f;
    // May remove clocks from `clocks` by where the heads sit.
    static ObjectDistribution filterAestheticMeshPosterForClockType(std::vector<Clock> &clocks,
                                                                    AestheticCompositionData *data);
    static void filterClockTypeWithLocation(ObjectDistribution distribution, std::vector<Clock> &clocks);
    static void filterClockTypeCloseUp(std::vector<Clock> &clocks);
    static void filterClockInfoByType(ClockStyleInfoMap &map, int32_t clockType);
    static AestheticTimeResult dealAestheticMeshPosterForOverlap(AllClockPositionInfo table,
                                                                 AestheticCompositionData *data,
                                                                 ObjectDistribution distribution);
    static AestheticTimeResult dealAestheticMeshPosterForBodyIou(AllClockPositionInfo table,
                                                                 AestheticCompositionData *data,
                                                                 ObjectDistribution distribution);
    static AestheticTimeResult dealAestheticMeshPosterForIou(AllClockPositionInfo table, AestheticCompositionData *data,
                                                             ObjectDistribution distribution);
    static AestheticTimeResult dealMeshPosterOverlapForCloseUp(AllClockPositionInfo table, int32_t hashValue);
    static AestheticTimeResult dealMeshPosterBodyIouForCloseUp(AllClockPositionInfo table, int32_t hashValue);
    static AestheticTimeResult dealMeshPosterIouForCloseUp(AllClockPositionInfo table, int32_t hashValue);
    static std::vector<int32_t> getMeshPosterClockWeight(ObjectDistribution distribution);
    static AestheticTimeResult dealAestheticMeshPosterForHashValue(ClockStyleInfoMap map, int32_t hashValue);
    static AestheticTimeResult dealAestheticMeshPosterForTimeType(Point coord, int32_t clockType, int32_t hashValue);
    static AestheticTimeResult getDefaultMeshPosterForTimeType(AllClockPositionInfo table, int32_t clockType,
                                                               int32_t hashValue);
    static AestheticTimeResult dealAestheticMeshPosterForProtection(AllClockPositionInfo table,
                                                                    AestheticCompositionData *data);
    // The protected cell, else the first clock at (0, 0); the default result for an empty list.
    static AestheticTimeResult dealMeshPosterForceChooseWiProtection(AllClockPositionInfo table,
                                                                     AestheticCompositionData *data);
    static int32_t forceChooseClockTypeWithLocation(AestheticCompositionData *data, std::vector<Clock> &clocks);
    // The current clock's cell with the style chosen by location; the default result for an empty list.
    static AestheticTimeResult dealMeshPosterForceChooseWiLocation(AestheticCompositionData *data);
    // 0 LEFT, 1 MID, 2 RIGHT: where the object's centre lies against the crop's.
    static int32_t calObjectLocation(Rect object, Rect crop);
    // ---- end of mesh-poster clocks ----
};

#endif
