// Least behaviour until AestheticTimeAnimalThin::dealAestheticMeshPoster is built: enough for the module to answer,
// logged for dispatch tests.
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/interface/aesthetic_log.h"

AestheticTimeResult AestheticTimeAnimalThin::dealAestheticMeshPoster(AestheticCompositionData *) {
    AC_LOGI("placeholder AestheticTimeAnimalThin::dealAestheticMeshPoster");
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = 12;
    result.coordinate = Point{0, 0, 0.0};
    return result;
}
