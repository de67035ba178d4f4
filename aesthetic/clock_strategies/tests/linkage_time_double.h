// The answer of the scripted linkage clock and how often it was asked.
#ifndef AESTHETIC_CLOCK_STRATEGIES_TESTS_LINKAGE_TIME_DOUBLE_H
#define AESTHETIC_CLOCK_STRATEGIES_TESTS_LINKAGE_TIME_DOUBLE_H

#include <cstdint>

#include "aesthetic/interface/records/geometry.h"

namespace linkage_double {

struct Script {
    Point cell;
    int32_t style = 11;
    int calls = 0;
};

Script &script();

}  // namespace linkage_double

#endif
