// Refined clock placement for human photos on wide screens.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_WIDE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_WIDE_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeHumanReFinedWide {
public:
    // Writes the chosen clock into `result`.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
};

#endif
