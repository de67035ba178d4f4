// Least behaviour until AestheticTimeAnimalReFinedSquare is built: enough for the module to answer, logged for dispatch
// tests.
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticTimeAnimalReFinedSquare::dealAestheticTime(AestheticCompositionData *, AestheticTimeResult &result) {
    AC_LOGI("placeholder AestheticTimeAnimalReFinedSquare::dealAestheticTime");
    result.status = 0;
    result.timeType = 12;
    result.coordinate = Point{0, 0, 0.0};
}
