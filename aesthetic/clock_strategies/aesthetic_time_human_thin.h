// Clock placement for human photos on thin screens: every style scored once, then a cascade of depth of
// field, overlap, body IoU, head IoU and the small clock.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_THIN_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_THIN_H

#include <cstdint>
#include <map>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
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
};

#endif
