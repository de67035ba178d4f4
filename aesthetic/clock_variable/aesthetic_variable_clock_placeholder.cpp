// Least behaviour until AestheticVariableClock is built: enough for the module to answer, logged for dispatch tests.
#include "aesthetic/clock_variable/aesthetic_variable_clock.h"
#include "aesthetic/interface/aesthetic_log.h"

AestheticTimeResult AestheticVariableClock::dealAestheticVariableClock(AestheticCompositionData *) {
    AC_LOGI("placeholder AestheticVariableClock::dealAestheticVariableClock");
    AestheticTimeResult result;
    result.status = -1;
    return result;
}
