// Records of the candidate walks: the grid of one clock for the smallest-IoU search, and the part
// rectangles of a clock keyed by component.
#ifndef AESTHETIC_CLOCK_CORE_CLOCK_WALK_RECORDS_H
#define AESTHETIC_CLOCK_CORE_CLOCK_WALK_RECORDS_H

#include <cstdint>
#include <map>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/geometry.h"

// The grid of one clock for the smallest-IoU search, in image pixels (the heads are image pixels).
struct CheckSmallestIouParam {
    float scaleX = 0.0f;  // screen units to image pixels
    float scaleY = 0.0f;
    int32_t columnCount = 0;  // column positions: free columns + 1
    int32_t rowCount = 0;     // row positions: last row + 1
    int32_t middleColumn = 0;
    int32_t unitHeight = 0;
    int32_t unitWidth = 0;
    int32_t originX = 0;
    int32_t originY = 0;
    Point span;  // columns and rows the clock covers, component rows included
};

// Part rectangles of a clock by component.
using ClockComponentMap = std::map<ClockShowType, Rect>;

#endif
