// Least behaviour until AestheticTimeSceneThin is built: enough for the module to answer, logged for dispatch tests.
#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"
#include "aesthetic/interface/aesthetic_log.h"

AestheticTimeResult AestheticTimeSceneThin::dealAestheticTime(AestheticCompositionData *) {
    AC_LOGI("placeholder AestheticTimeSceneThin::dealAestheticTime");
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = 12;
    result.coordinate = Point{0, 0, 0.0};
    return result;
}

AestheticTimeResult AestheticTimeSceneThin::dealAestheticMeshPoster(AestheticCompositionData *) {
    AC_LOGI("placeholder AestheticTimeSceneThin::dealAestheticMeshPoster");
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = 12;
    result.coordinate = Point{0, 0, 0.0};
    return result;
}
