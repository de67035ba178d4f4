// Crop of a photo with animals, thin screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticAnimalComposition {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
