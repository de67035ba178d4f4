// Least behaviour until AestheticTimeUtils is built: enough for the module to answer, logged for dispatch tests.
#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/interface/aesthetic_log.h"

bool AestheticTimeUtils::isDOfWithSmallMask(AestheticTimeInfo, const uint8_t *, Point, Rect, Point) {
    AC_LOGI("placeholder AestheticTimeUtils::isDOfWithSmallMask");
    return false;
}
