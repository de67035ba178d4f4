// Crop of a photo with several animals, thin screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleMultiAnimal {
public:
    // Builds its own animal list from the request; writes compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
