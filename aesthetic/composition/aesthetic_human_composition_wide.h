// Crop of a photo with people on wide screens: builds the person records and picks the single- or
// multi-person rules.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_WIDE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_WIDE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticHumanCompositionWide {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
