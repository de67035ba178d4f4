// Crop of a photo with several animals, small square screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_SMALL_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_ANIMAL_SMALL_SQUARE_H

#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleMultiAnimalSmallSquare {
public:
    // Writes compositionResult.cropRect from the front-end's classified animals.
    void dealAesthetic(AestheticCompositionData *data, std::vector<AnimalMetadata> animals);
    // Moves the crop so that it cuts none of the heads.
    void fixAnimalHeadCrop(std::vector<Rect> heads, Rect &crop, Point image);
    // The small-square crop of the screen's aspect ratio centred on `subject`.
    Rect getCropRectWithRectCentre(AestheticExtraData extra, Rect subject);
};

#endif
