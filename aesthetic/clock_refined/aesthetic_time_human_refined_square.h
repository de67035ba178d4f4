// Refined clock placement for human photos on square screens.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_SQUARE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_HUMAN_REFINED_SQUARE_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeHumanReFinedSquare {
public:
    // Writes the chosen clock into `result`.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
};

#endif
