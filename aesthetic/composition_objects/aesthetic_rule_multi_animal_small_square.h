// Crop of a photo with several animals, small square screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_SMALL_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_SMALL_SQUARE_H

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleMultiAnimalSmallSquare {
public:
    // The small-square crop of the screen's aspect ratio centred on `subject`.
    Rect getCropRectWithRectCentre(AestheticExtraData extra, Rect subject);
};

#endif
