// Clock placement for human photos on thin screens.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_THIN_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_HUMAN_THIN_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/clock_strategies/thin_time_style_results.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeHumanThin : public ThinTimeStyleResults {
public:
    // The chosen plain clock of the thin layout.
    AestheticTimeResult dealAestheticTime(AestheticCompositionData *data);
    // The chosen mesh-poster clock for the record's current device and time request.
    AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data);
};

#endif
