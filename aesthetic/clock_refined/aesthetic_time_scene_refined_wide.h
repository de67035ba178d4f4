// Refined clock placement for scene photos on wide screens.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_SCENE_REFINED_WIDE_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_SCENE_REFINED_WIDE_H

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticTimeSceneReFinedWide {
public:
    // Writes the chosen clock into `result`.
    void dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result);
};

#endif
