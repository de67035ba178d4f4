// Least behaviour until AestheticVariableClockMulti is built: enough for the module to answer, logged for dispatch
// tests.
#include <cstddef>

#include "aesthetic/clock_variable/aesthetic_variable_clock_multi.h"
#include "aesthetic/interface/aesthetic_log.h"

// Both methods append one result per entry of deviceInfos to data->timeResultList, with status 0,
// style 12 and cell (0, 0), whatever the picture holds. Entries already in the list stay, so
// running both on a request with two devices adds four results. data is read without a null test,
// so callers must pass a real request.
void AestheticVariableClockMulti::dealAestheticVariableMultiAll(AestheticCompositionData *data) {
    AC_LOGI("placeholder AestheticVariableClockMulti::dealAestheticVariableMultiAll");
    for (size_t device = 0; device < data->deviceInfos.size(); ++device) {
        AestheticTimeResult result;
        result.status = 0;
        result.timeType = 12;
        result.coordinate = Point{0, 0, 0.0};
        data->timeResultList.push_back(result);
    }
}

void AestheticVariableClockMulti::dealAestheticForceChose(AestheticCompositionData *data) {
    AC_LOGI("placeholder AestheticVariableClockMulti::dealAestheticForceChose");
    for (size_t device = 0; device < data->deviceInfos.size(); ++device) {
        AestheticTimeResult result;
        result.status = 0;
        result.timeType = 12;
        result.coordinate = Point{0, 0, 0.0};
        data->timeResultList.push_back(result);
    }
}
