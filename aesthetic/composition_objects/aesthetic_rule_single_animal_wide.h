// Crop of a photo with one dog or cat, wide screens: the salient rules of the wide screen on the head, the
// body or both, then the head fix; the location and what shows of the animal are recorded for the clock.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_ANIMAL_WIDE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_ANIMAL_WIDE_H

#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleSingleAnimalWide {
public:
    void dealAestheticRule(AnimalMetadata animal, AestheticCompositionData *data);
};

#endif
