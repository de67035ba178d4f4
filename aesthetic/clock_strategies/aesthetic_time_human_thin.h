// Clock placement for human photos on thin screens: every style scored once, then a cascade of depth of
// field, overlap, body IoU, head IoU and the small clock.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_THIN_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_THIN_H

#include <cstdint>
#include <map>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/clock_strategies/thin_time_style_results.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticTimeHumanThin : public ThinTimeStyleResults {
public:
    // The chosen plain clock of the thin layout.
    static AestheticTimeResult dealAestheticTime(AestheticCompositionData *data);
    // The chosen mesh-poster clock for the record's current device and time request.
    static AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data);

    // Cascade steps; each returns the default result (status -1) when it finds nothing.
    static AestheticTimeResult dealAestheticTimeForDof(AllClockPositionInfo scores, AestheticCompositionData *data);
    static AestheticTimeResult dealAestheticTimeForOverlap(AllClockPositionInfo scores, AestheticCompositionData *data,
                                                           BalanceInfo &balance);
    static AestheticTimeResult dealAestheticTimeForIou(AllClockPositionInfo scores, AestheticCompositionData *data,
                                                       bool isBody);

    // Rounds over vertical, then landscapeLarge, then landscapeMid, each adding to the earlier rounds.
    static AestheticTimeResult recheckClockForDof(std::vector<EachClockAllPositionInfo> &vertical,
                                                  std::vector<EachClockAllPositionInfo> &landscapeLarge,
                                                  std::vector<EachClockAllPositionInfo> &landscapeMid,
                                                  AestheticCompositionData *data);
    static AestheticTimeResult selectClockFromOverlaps(std::vector<EachClockEachPositionInfo> mids,
                                                       std::vector<EachClockEachPositionInfo> all,
                                                       AestheticCompositionData *data);
    static AestheticTimeResult dealOverlapForAllPosition(std::vector<EachClockAllPositionInfo> records, int32_t hash,
                                                         bool isTopHead);
    static AestheticTimeResult dealOverlapForMidPosition(std::vector<EachClockAllPositionInfo> records, int32_t hash,
                                                         bool isTopHead);
    static void dealIouForMidPosition(std::vector<EachClockAllPositionInfo> records, bool isTopHead,
                                      std::vector<EachClockEachPositionInfo> &clockDetail);
    // With the largest head below 0.5 % of the picture, keeps the clocks in the thirds away from it.
    // Sorts `heads` by area, largest first.
    static void doFilterWithSmallHeads(AestheticCompositionData *data, std::vector<Rect> &heads,
                                       std::vector<EachClockEachPositionInfo> &clockDetail);
    // Style -> grid rows for the clock centre of the small-heads filter.
    static std::map<int32_t, int32_t> getGridSizeInfo(AestheticCompositionData *data);
    // Rectangle area over picture area; 0 for a picture without area.
    static float getHeadAreaWeight(AestheticCompositionData *data, const Rect &rect);

    // ---- Mesh-poster clocks (poster scoring on the clock grid, then overlap, body and head steps) ----
    static constexpr float y_line_percent = 3.0f;
    static constexpr float center_percent = 8.0f;
    static AestheticTimeResult doAestheticStrategySelect(AllClockPositionInfo table, ObjectDistribution distribution,
                                                         AestheticCompositionData *data);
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
    // Status 0 in every case but an empty clock list.
    static AestheticTimeResult dealAestheticMeshPosterForCoverageRatio(AllClockPositionInfo table,
                                                                       AestheticCompositionData *data);
    static AestheticTimeResult dealMeshPosterForceChooseWiProtection(AllClockPositionInfo table,
                                                                     AestheticCompositionData *data);
    // The current clock's cell with the style chosen by location; the default result for an empty list.
    static AestheticTimeResult dealMeshPosterForceChooseWiLocation(AestheticCompositionData *data);
    static int32_t forceChooseClockTypeWithLocation(AestheticCompositionData *data, std::vector<Clock> &clocks);
    static int32_t getClockTypeWithIou(AestheticCompositionData *data, BalanceInfo balance, std::vector<Clock> &clocks);
    // 0 LEFT, 1 MID, 2 RIGHT: where the object's centre lies against the crop's.
    static int32_t calObjectLocation(Rect object, Rect crop);
    // ---- end of mesh-poster clocks ----
};

#endif
