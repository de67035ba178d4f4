// Least behaviour until AestheticTimeSceneReFinedSquare is built: enough for the module to answer, logged for dispatch
// tests.
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_square.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticTimeSceneReFinedSquare::dealAestheticTime(AestheticCompositionData *, AestheticTimeResult &result) {
    AC_LOGI("placeholder AestheticTimeSceneReFinedSquare::dealAestheticTime");
    result.status = 0;
    result.timeType = 12;
    result.coordinate = Point{0, 0, 0.0};
}
