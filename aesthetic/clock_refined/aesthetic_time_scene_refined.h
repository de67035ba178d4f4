// Refined clock placement for scene photos: the shared base.
#ifndef AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_SCENE_REFINED_H
#define AESTHETIC_CLOCK_REFINED_AESTHETIC_TIME_SCENE_REFINED_H

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"

class AestheticTimeSceneReFined {
public:
    // The default clock for a picture without a salient region; the hash picks one of the styles 10 to 18.
    AestheticTimeResult dealAestheticTimeWithNoSalient(AestheticTimeInfo timeInfo, int32_t hash);
};

#endif
