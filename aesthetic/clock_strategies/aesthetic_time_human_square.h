// Mesh-poster clock placement for human photos on square screens.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_SQUARE_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_SQUARE_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_strategies/mesh_poster_rules.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticTimeHumanSquare {
public:
    // The chosen mesh-poster clock for the record's current device and time request: the forced cell,
    // else the cells clear of the subject, the bodies and the heads, else the smallest coverage
    // (forced) or the refined plain clock on the caller's full clock list.
    static AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data);

    static constexpr float y_line_percent = 3.0f;
    static constexpr float center_percent = 8.0f;

    // Where the heads sit in the crop; the clock list is not read.
    static ObjectDistribution filterAestheticMeshPosterForClockType(std::vector<Clock> &clocks,
                                                                    AestheticCompositionData *data,
                                                                    const BalanceInfo *balance);
    static std::vector<int32_t> getMeshPosterClockWeight(ObjectDistribution distribution);
    // Each returns the default result (status -1) when it finds nothing.
    static AestheticTimeResult dealAestheticMeshPosterForOverlap(AllClockPositionInfo all,
                                                                 AestheticCompositionData *data,
                                                                 ObjectDistribution distribution,
                                                                 const BalanceInfo *balance);
    static AestheticTimeResult dealAestheticMeshPosterForBodyIou(AllClockPositionInfo all,
                                                                 AestheticCompositionData *data,
                                                                 ObjectDistribution distribution,
                                                                 const BalanceInfo *balance);
    static AestheticTimeResult dealAestheticMeshPosterForIou(AllClockPositionInfo all, AestheticCompositionData *data,
                                                             ObjectDistribution distribution,
                                                             const BalanceInfo *balance);
    static AestheticTimeResult dealMeshPosterSmallestOverlap(AllClockPositionInfo all, int32_t hashValue);
    static AestheticTimeResult dealMeshPosterSmallestBodyIou(AllClockPositionInfo all, int32_t hashValue);
    static AestheticTimeResult dealMeshPosterSmallestIou(AllClockPositionInfo all, int32_t hashValue);
    static AestheticTimeResult dealAestheticMeshPosterForProtection(AllClockPositionInfo all,
                                                                    AestheticCompositionData *data);
    static AestheticTimeResult dealAestheticMeshPosterForHashValue(std::vector<EachClockEachPositionInfo> candidates,
                                                                   int32_t hashValue);
    static AestheticTimeResult dealAestheticMeshPosterForTimeType(Point cell, int32_t clockType, int32_t hashValue);
};

#endif
