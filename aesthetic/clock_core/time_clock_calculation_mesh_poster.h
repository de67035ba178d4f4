// All-clock calculation of the mesh-poster clocks.
#ifndef AESTHETIC_CLOCK_CORE_TIME_CLOCK_CALCULATION_MESH_POSTER_H
#define AESTHETIC_CLOCK_CORE_TIME_CLOCK_CALCULATION_MESH_POSTER_H

#include <cstdint>
#include <map>

#include "aesthetic/clock_core/clock_records.h"

class TimeClockCalculationMeshPoster {
public:
    // Horizontal alignment of each mesh-poster style, built when the library loads. A group's first
    // style has no entry; readers take a missing style as MID.
    static const std::map<int32_t, LocationDistribution> meshPosterLocationMap;
};

#endif
