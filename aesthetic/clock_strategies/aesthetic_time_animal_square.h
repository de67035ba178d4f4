// Clock placement for animal photos on square screens.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_ANIMAL_SQUARE_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_ANIMAL_SQUARE_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeAnimalSquare {
public:
    // The chosen mesh-poster clock for the record's current device and time request.
    AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data);
};

#endif
