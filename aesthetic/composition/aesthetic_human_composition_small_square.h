// Crop of a photo with people on small-square screens: builds the person records (square members) and
// picks the single- or multi-person rules.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_SMALL_SQUARE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_SMALL_SQUARE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticHumanCompositionSmallSquare {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
