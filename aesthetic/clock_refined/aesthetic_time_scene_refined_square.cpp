// Scene clocks of square screens: the refined scene choice, written into the caller's result.
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_square.h"

#include "aesthetic/clock_refined/aesthetic_time_scene_refined.h"

void AestheticTimeSceneReFinedSquare::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) {
    AestheticTimeSceneReFined().dealAestheticTime(data, result);
}
