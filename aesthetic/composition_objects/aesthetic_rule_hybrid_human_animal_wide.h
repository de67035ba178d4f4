// Crop of a photo with people and animals, wide screens: the human or the animal front-end by the largest
// heads, then the crop moved off the animal heads.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_WIDE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_WIDE_H

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleHybridHumanAnimalWide {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
    // Head union, head-and-face union, largest animal head, largest human head.
    void getHeadRect(AestheticCompositionData *data, Rect &heads, Rect &withFaces, Rect &largestAnimal,
                     Rect &largestHuman);
    void fixHybridHeadCrop(AestheticCompositionData *data);
};

#endif
