// Least behaviour until AestheticTimeAnimalReFinedWide is built: enough for the module to answer, logged for dispatch
// tests.
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_wide.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticTimeAnimalReFinedWide::dealAestheticTime(AestheticCompositionData *, AestheticTimeResult &result) {
    AC_LOGI("placeholder AestheticTimeAnimalReFinedWide::dealAestheticTime");
    result.status = 0;
    result.timeType = 12;
    result.coordinate = Point{0, 0, 0.0};
}
