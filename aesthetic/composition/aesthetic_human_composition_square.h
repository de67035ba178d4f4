// Crop of a photo with people on square screens: builds the person records and picks the single- or
// multi-person rules.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_SQUARE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_SQUARE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticHumanCompositionSquare {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
