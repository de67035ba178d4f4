// Saturating arithmetic on the int32 geometry of clock layouts: caller values may sit near the int limits.
#ifndef AESTHETIC_CLOCK_VARIABLE_VARIABLE_CLOCK_STEPS_SUPPORT_H
#define AESTHETIC_CLOCK_VARIABLE_VARIABLE_CLOCK_STEPS_SUPPORT_H

#include <algorithm>
#include <cstdint>
#include <limits>

#include "aesthetic/interface/records/clock_request.h"

namespace variable_steps {

inline int32_t saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline int32_t shifted(int32_t value, int64_t delta) { return saturate(static_cast<int64_t>(value) + delta); }

inline int64_t bottomOf(const ClockLayout &layout) {
    return static_cast<int64_t>(layout.offset.y) + layout.size.height;
}

inline int64_t rightOf(const ClockLayout &layout) { return static_cast<int64_t>(layout.offset.x) + layout.size.width; }

}  // namespace variable_steps

#endif
