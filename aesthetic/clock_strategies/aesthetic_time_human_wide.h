// Clock placement for human photos on wide screens.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_WIDE_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_WIDE_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeHumanWide {
public:
    // The chosen mesh-poster clock for the record's current device and time request.
    AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data);
};

#endif
