// The clock a thin layout shares with the wide layout of a linked device.
#ifndef AESTHETIC_CLOCK_VARIABLE_LINKAGE_TIME_CALCULATION_H
#define AESTHETIC_CLOCK_VARIABLE_LINKAGE_TIME_CALCULATION_H

#include <cstdint>
#include <utility>

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class LinkageTimeCalculation {
public:
    // The shared choice: grid cell (column, row) and clock style. Never fails.
    static std::pair<Point, int32_t> dealLinkageTime(AestheticCompositionData *data);
};

#endif
