// Crop of a photo with people on thin screens: builds the person records (default members) and picks the
// single- or multi-person rules.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_THIN_H
#define AESTHETIC_COMPOSITION_AESTHETIC_HUMAN_COMPOSITION_THIN_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticHumanCompositionThin {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
