// Refined clock placement for animal photos on square screens.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_SQUARE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_SQUARE_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeAnimalReFinedSquare {
public:
    // Writes the chosen clock into `result`.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
};

#endif
