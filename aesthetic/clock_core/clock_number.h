// Integer helpers of the clock code: 64-bit intermediate results narrowed to int with saturation, and
// the picture hash as the hash choices take it. Floats go to int through composition/checked_convert.h.
#ifndef AESTHETIC_CLOCK_CORE_CLOCK_NUMBER_H
#define AESTHETIC_CLOCK_CORE_CLOCK_NUMBER_H

#include <cstdint>
#include <limits>

namespace clock_number {

inline int32_t clampToInt(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

// Widened with its sign, so -1 becomes 2^64 - 1.
inline uint64_t widenHash(int32_t hash) { return static_cast<uint64_t>(static_cast<int64_t>(hash)); }

}  // namespace clock_number

#endif
