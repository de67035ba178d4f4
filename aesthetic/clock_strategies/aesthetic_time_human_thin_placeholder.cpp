// Least behaviour until AestheticTimeHumanThin::dealAestheticMeshPoster is built: enough for the module to answer,
// logged for dispatch tests.
#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"
#include "aesthetic/interface/aesthetic_log.h"

AestheticTimeResult AestheticTimeHumanThin::dealAestheticMeshPoster(AestheticCompositionData *) {
    AC_LOGI("placeholder AestheticTimeHumanThin::dealAestheticMeshPoster");
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = 12;
    result.coordinate = Point{0, 0, 0.0};
    return result;
}
