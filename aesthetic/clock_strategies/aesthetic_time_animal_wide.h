// Clock placement for animal photos on wide screens.
#ifndef AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_ANIMAL_WIDE_H
#define AESTHETIC_CLOCK_STRATEGIES_AESTHETIC_TIME_ANIMAL_WIDE_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeAnimalWide {
public:
    // The chosen mesh-poster clock for the record's current device and time request.
    AestheticTimeResult dealAestheticMeshPoster(AestheticCompositionData *data);
};

#endif
