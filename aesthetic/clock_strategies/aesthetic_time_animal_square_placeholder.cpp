// Least behaviour until AestheticTimeAnimalSquare is built: enough for the module to answer, logged for dispatch tests.
#include "aesthetic/clock_strategies/aesthetic_time_animal_square.h"
#include "aesthetic/interface/aesthetic_log.h"

AestheticTimeResult AestheticTimeAnimalSquare::dealAestheticMeshPoster(AestheticCompositionData *) {
    AC_LOGI("placeholder AestheticTimeAnimalSquare::dealAestheticMeshPoster");
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = 12;
    result.coordinate = Point{0, 0, 0.0};
    return result;
}
