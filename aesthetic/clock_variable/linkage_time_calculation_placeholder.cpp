// Least behaviour until LinkageTimeCalculation is built: the wide layout's style at the origin.
#include "aesthetic/clock_variable/linkage_time_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

std::pair<Point, int32_t> LinkageTimeCalculation::dealLinkageTime(AestheticCompositionData *data) {
    AC_LOGI("placeholder LinkageTimeCalculation::dealLinkageTime");
    const int32_t style = data != nullptr ? data->wideTimeResult.timeType : AestheticTimeResult().timeType;
    return {Point{0, 0, 0.0}, style};
}
