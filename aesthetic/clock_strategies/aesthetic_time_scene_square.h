// Mesh-poster clock placement for scene photos on square screens.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_SCENE_SQUARE_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_SCENE_SQUARE_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticTimeSceneSquare {
public:
    // The chosen mesh-poster clock for the record's current device and time request: the forced cell,
    // else the protected cell, else the smallest coverage (forced) or the refined plain clock on the
    // caller's full list.
    static AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data);

    // The styles aligned on the subject's side leave `clocks`; answers the first left, else the first
    // style before the removal.
    static int32_t forceChooseClockTypeWithLocation(AestheticCompositionData *data, std::vector<Clock> &clocks);
    static AestheticTimeResult dealAestheticMeshPosterForProtection(AllClockPositionInfo all,
                                                                    AestheticCompositionData *data);
    static AestheticTimeResult dealAestheticMeshPosterForTimeType(Point cell, int32_t clockType, int32_t hashValue);
};

#endif
