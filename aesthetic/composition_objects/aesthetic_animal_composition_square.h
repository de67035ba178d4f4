// Crop of a photo with animals, square screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_SQUARE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticAnimalCompositionSquare {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
