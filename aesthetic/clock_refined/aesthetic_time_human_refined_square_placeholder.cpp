// Least behaviour until AestheticTimeHumanReFinedSquare is built: enough for the module to answer, logged for dispatch
// tests.
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticTimeHumanReFinedSquare::dealAestheticTime(AestheticCompositionData *, AestheticTimeResult &result) {
    AC_LOGI("placeholder AestheticTimeHumanReFinedSquare::dealAestheticTime");
    result.status = 0;
    result.timeType = 12;
    result.coordinate = Point{0, 0, 0.0};
}
