// Whole milliseconds of the real-time clock, for the "cost" lines of the JavaScript functions.
#ifndef DOLLYRIG_MODULE_RECORDER_CLOCK_H
#define DOLLYRIG_MODULE_RECORDER_CLOCK_H

#include <time.h>

#include <cstdint>

namespace NAPI_DOLLYRIG {

inline uint64_t RealtimeMs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<uint64_t>(now.tv_sec) * 1000000U + static_cast<uint64_t>(now.tv_nsec) / 1000U) / 1000U;
}

}  // namespace NAPI_DOLLYRIG

#endif
