// Crop of a photo with one dog or cat, small square screens: the square rule's head and body-only roads,
// and a whole or half animal placed by thirds at the half-animal zoom.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_ANIMAL_SMALL_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_ANIMAL_SMALL_SQUARE_H

#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleSingleAnimalSmallSquare {
public:
    void dealAestheticRule(AnimalMetadata animal, AestheticCompositionData *data);
};

#endif
