// The result of a chosen plain clock on thin screens: a grid cell and a style become the time result,
// with the font chosen by the picture hash. The human, animal and scene thin strategies share it.
#ifndef AESTHETIC_CLOCK_STRATEGIES_THIN_TIME_STYLE_RESULTS_H
#define AESTHETIC_CLOCK_STRATEGIES_THIN_TIME_STYLE_RESULTS_H

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/geometry.h"

class ThinTimeStyleResults {
public:
    // Styles 10-18, 30, 31, 34, 35 and 38 by their own builders, 150-157 as 15x clocks; 32 and 33 give
    // style 11 at cell (0, 0), any other style gives style 11 at the same cell.
    static AestheticTimeResult dealAestheticTimeForTimeType(Point coordinate, int32_t style, int32_t hashValue);

    static AestheticTimeResult dealAestheticTimeForTimeType10(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType11(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType12(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType13(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType14(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType15(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType16(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType17(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType18(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType30(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType31(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType34(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType35(Point coordinate, int32_t hashValue);
    static AestheticTimeResult dealAestheticTimeForTimeType38(Point coordinate, int32_t hashValue);
};

#endif
