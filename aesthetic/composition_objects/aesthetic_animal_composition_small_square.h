// Crop of a photo with animals, small square screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_SMALL_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_SMALL_SQUARE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticAnimalCompositionSmallSquare {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
