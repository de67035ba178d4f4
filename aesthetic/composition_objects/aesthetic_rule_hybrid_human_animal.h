// Crop of a photo with people and animals, thin screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleHybridHumanAnimal {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
