// Crop of a photo with animals, wide screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_WIDE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_WIDE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticAnimalCompositionWide {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
