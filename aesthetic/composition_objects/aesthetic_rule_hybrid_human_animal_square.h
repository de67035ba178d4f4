// Crop of a photo with people and animals, square screens: the human or the animal front-end by the
// largest heads, the crop moved off the animal heads and centred on the heads where they fit.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_HYBRID_HUMAN_ANIMAL_SQUARE_H

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleHybridHumanAnimalSquare {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
    // Head union, head-and-face union, largest animal head, largest human head; each union grows only by
    // a rectangle larger than every earlier one of its list.
    void getHeadRect(AestheticCompositionData *data, Rect &heads, Rect &withFaces, Rect &largestAnimal,
                     Rect &largestHuman);
    void fixHybridHeadCrop(AestheticCompositionData *data);
    // Trims the head union by a quarter of the animal head on the animal's side, then the left fix.
    void fixCropByHead(AestheticCompositionData *data, Rect &heads, Rect &unused, Rect &largestAnimal,
                       Rect &largestHuman);
};

#endif
