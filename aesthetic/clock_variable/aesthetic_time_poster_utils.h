// The last resort of the poster clocks: the poster that covers the heads least, as the scoring recorded it.
#ifndef AESTHETIC_CLOCK_VARIABLE_AESTHETIC_TIME_POSTER_UTILS_H
#define AESTHETIC_CLOCK_VARIABLE_AESTHETIC_TIME_POSTER_UTILS_H

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticTimePosterUtils {
public:
    // Always status 0: the smallest-coverage poster, or the first clock's style (11 without clocks) at
    // cell (0, 0) with font 0 when the scoring recorded none.
    static AestheticTimeResult tryChoseSmallestCoverageRatioClock(AllClockPositionInfo &info,
                                                                  AestheticCompositionData *data);
    // Status 0 at `coordinate` with the font drawn by hash among 8.
    static AestheticTimeResult makeAestheticTimeResult(Point coordinate, int32_t clockType, int32_t hash);
};

#endif
