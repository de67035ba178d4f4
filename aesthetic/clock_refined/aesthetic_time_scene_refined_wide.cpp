// Scene clocks of wide screens: the refined scene choice, written into the caller's result.
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_wide.h"

#include "aesthetic/clock_refined/aesthetic_time_scene_refined.h"

void AestheticTimeSceneReFinedWide::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) {
    AestheticTimeSceneReFined().dealAestheticTime(data, result);
}
