// Crop of a photo with one dog or cat, thin screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_ANIMAL_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_ANIMAL_H

#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleSingleAnimal {
public:
    // Marks the request as a single subject; with a head the head rule, else the salient rule on the body.
    void dealAestheticRule(AnimalMetadata animal, AestheticCompositionData *data);
    // A head at the border: partial rule on the head; HEAD: complete rule on the head; NONE: no crop;
    // ALL and HALF: the body and head zoomed and anchored, then the head fix.
    void dealAestheticWithHead(AnimalMetadata animal, AestheticCompositionData *data);
    // The salient rule on the body alone.
    void dealAestheticWithoutHead(AnimalMetadata animal, AestheticCompositionData *data);
    // Moves the stored crop sideways so that one side of it no longer cuts the head.
    void fixHeadCrop(AnimalMetadata animal, AestheticCompositionData *data);
};

#endif
