// The one float-to-int conversion of the crop geometry and the result building: float-to-int casts of
// values out of range are undefined, and zero sizes produce inf and NaN, so every conversion saturates.
#ifndef AESTHETIC_COMPOSITION_CHECKED_CONVERT_H
#define AESTHETIC_COMPOSITION_CHECKED_CONVERT_H

#include <cmath>
#include <cstdint>
#include <limits>

// Truncates toward zero; NaN and infinities give 0, values past the int32 range saturate.
inline int32_t toInt32Checked(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

inline int32_t floorToInt32(double value) { return toInt32Checked(std::floor(value)); }
inline int32_t ceilToInt32(double value) { return toInt32Checked(std::ceil(value)); }
inline int32_t truncToInt32(double value) { return toInt32Checked(std::trunc(value)); }

#endif
