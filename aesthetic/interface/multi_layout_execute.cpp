// The execute step of getAestheticCompositionResultSyncForMulti and the completion of its result lists.
#include <exception>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/composition_request.h"
#include "aesthetic/interface/layout_clock.h"
#include "aesthetic/interface/multi_layout_steps.h"

// An exception leaving a noexcept function would end the process, so both handlers turn it into
// status -1. List entries added before the failure stay, and completeMultiLayoutResultLists copies
// that status into the missing crop entries.
void getAestheticCompositionResultForMultiExecuteCB(AestheticCompositionData &data) noexcept {
    AC_LOGI("getAestheticCompositionResultForMultiExecuteCB");
    try {
        if (composeEveryDevice(data)) {
            placeEveryDeviceClock(data);
        }
    } catch (const std::exception &) {
        data.compositionResult.status = -1;
    } catch (...) {
        data.compositionResult.status = -1;
        AC_LOGE(" Aesthetic Composition error unknown exception");
    }
}

void completeMultiLayoutResultLists(AestheticCompositionData &data) {
    AC_LOGI("aestheticData->compositionResultList.size: %{public}d",
            static_cast<int>(data.compositionResultList.size()));
    AC_LOGI("aestheticData->timeResultList.size: %{public}d", static_cast<int>(data.timeResultList.size()));
    // Clocks are first brought level with the crops, then both lists grow to the device count.
    // With 3 devices, 1 crop and no clock, this loop adds 1 clock and the next adds 2 crops and 2
    // clocks.
    while (data.timeResultList.size() < data.compositionResultList.size()) {
        data.timeResultList.push_back(defaultClockResult());
    }
    while (data.compositionResultList.size() < data.deviceInfos.size()) {
        data.compositionResultList.push_back(data.compositionResult);
        if (data.timeResultList.size() < data.compositionResultList.size()) {
            data.timeResultList.push_back(defaultClockResult());
        }
    }
    clockTypeCheck(&data);
}
