// Crop of a photo with animals, wide screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_WIDE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_ANIMAL_COMPOSITION_WIDE_H

#include <vector>

#include "aesthetic/composition_objects/animal_metadata.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticAnimalCompositionWide {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
    // Pairs each head with the first remaining body that overlaps or holds it; appends the records.
    void processAniMalJsMetadata(std::vector<Rect> bodies, std::vector<Rect> heads, std::vector<AnimalMetadata> &out);
    // The segmentation fallback, then the classification of every record.
    void fixAnimalData(std::vector<AnimalMetadata> &animals, AestheticCompositionData *data);
    void getAnimalType(AnimalMetadata &animal, Point image);
    // An ALL or HALF animal whose head is taller than the screen at the cover scale becomes HEAD.
    void getAnimalTypeEx(AnimalMetadata &animal, AestheticCompositionData *data);
};

#endif
