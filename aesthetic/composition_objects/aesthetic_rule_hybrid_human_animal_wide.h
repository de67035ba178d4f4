// Crop of a photo with people and animals, wide screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_WIDE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_WIDE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleHybridHumanAnimalWide {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
