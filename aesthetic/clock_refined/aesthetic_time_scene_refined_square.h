// Refined clock placement for scene photos on square screens.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_SCENE_REFINED_SQUARE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_SCENE_REFINED_SQUARE_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeSceneReFinedSquare {
public:
    // Writes the chosen clock into `result`.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
};

#endif
