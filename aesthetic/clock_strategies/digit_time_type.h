// The four digit layouts into which the thin strategies split the clock styles.
#ifndef AESTHETIC_CLOCK_STRATEGIES_DIGIT_TIME_TYPE_H
#define AESTHETIC_CLOCK_STRATEGIES_DIGIT_TIME_TYPE_H

#include <cstdint>

enum class DigitTimeType : int32_t {
    vertical = 0,        // 10, 17, 30, 150, 157
    landscapeLarge = 1,  // 16, 151-156
    landscapeMid = 2,    // 11, 14, 15, 18, 31, 34, 35, 38
    landscapeSmall = 3,  // 12, 13
};

class TimeTypeToDigitTimeType {
public:
    // Any other style is taken as vertical, with a warning.
    static DigitTimeType getTimeTypeToDigitTimeType(int32_t timeType);
    // The styles the thin strategies can place: 10-18, 30-35, 38 and 150-157.
    static bool isKnownTimeType(int32_t timeType);
};

#endif
