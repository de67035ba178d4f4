// The work of the image-effect functions on their request records: the execute steps, run on a worker
// thread by the asynchronous forms and on the calling thread by the synchronous ones. No Node-API here.
#ifndef AESTHETIC_INTERFACE_EFFECT_TASKS_H
#define AESTHETIC_INTERFACE_EFFECT_TASKS_H

#include <cstdint>
#include <exception>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/effect_requests.h"

void ExecuteDetectEffect(DetectEffectRequest &request) noexcept;
void ExecuteSegEffect(SegEffectRequest &request) noexcept;
void ExecuteDofImage(DofImageRequest &request) noexcept;
void ExecuteAestheticNetwork(AestheticNetworkRequest &request) noexcept;
void ExecuteSaliencyEffect(SaliencyRequest &request) noexcept;

// Runs `body`; an exception it raises sets `status` to -1, and one not derived from std::exception is
// also logged, as every execute step of the module does.
template <class Body>
void RunExecuteStep(int32_t &status, Body body) noexcept {
    try {
        body();
    } catch (const std::exception &) {
        status = -1;
    } catch (...) {
        status = -1;
        AC_LOGE(" Aesthetic Composition error unknown exception");
    }
}

#endif
