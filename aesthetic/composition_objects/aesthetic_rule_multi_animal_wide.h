// Crop of a photo with several animals, wide screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_WIDE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_WIDE_H

#include <vector>

#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleMultiAnimalWide {
public:
    // Writes compositionResult.cropRect from the front-end's classified animals.
    void dealAesthetic(AestheticCompositionData *data, std::vector<AnimalMetadata> animals);
};

#endif
