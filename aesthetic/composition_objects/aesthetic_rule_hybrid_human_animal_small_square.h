// Crop of a photo with people and animals, small square screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_SMALL_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_SMALL_SQUARE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleHybridHumanAnimalSmallSquare {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
