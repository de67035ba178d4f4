// Refined clock placement for animal photos: the base the refined scene clock runs first when the
// segmentation shows an animal.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_ANIMAL_REFINED_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeAnimalReFined {
public:
    // Fills the request's own time result.
    void dealAestheticTime(AestheticCompositionData *data);
};

#endif
