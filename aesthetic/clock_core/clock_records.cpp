// The behaviour of the clock candidate records: the mark's log lines and a style's preferred cells.
#include "aesthetic/clock_core/clock_records.h"

#include <cstdint>
#include <string>

#include "aesthetic/interface/aesthetic_log.h"

// The five measures are independent, so their cells and styles may name five different clocks. A
// measure nobody has set prints its start value, 1.0 or, for coverage, 100.0, with style 0.
void ClockMarkInfo::print(const std::string &name) const {
    const char *text = name.c_str();
    AC_LOGI("ClockMark name: %{public}s, minIou: %{public}f, coord %{public}d, %{public}d, clockType: %{public}d", text,
            static_cast<double>(minIou), minIouCoord.x, minIouCoord.y, minIouType);
    AC_LOGI("ClockMark name: %{public}s, minOverlap: %{public}f, coord %{public}d, %{public}d, clockType: %{public}d",
            text, static_cast<double>(minOverlap), minOverlapCoord.x, minOverlapCoord.y, minOverlapType);
    AC_LOGI("ClockMark name: %{public}s, minBodyIou: %{public}f, coord %{public}d, %{public}d, clockType: %{public}d",
            text, static_cast<double>(minBodyIou), minBodyIouCoord.x, minBodyIouCoord.y, minBodyIouType);
    AC_LOGI(
        "ClockMark name: %{public}s, minProtectedOverlap: %{public}f, coord %{public}d, %{public}d, clockType: "
        "%{public}d",
        text, static_cast<double>(minProtectedOverlap), minProtectedOverlapCoord.x, minProtectedOverlapCoord.y,
        minProtectedOverlapType);
    AC_LOGI("ClockMark name: %{public}s, minCoverage %{public}f, coord %{public}d, %{public}d, clockType: %{public}d",
            text, static_cast<double>(minCoverage), minCoverageCoord.x, minCoverageCoord.y, minCoverageType);
}

// Replaces all five lists. A 5 x 7 grid gives last column 4, middle column 2 and last row 6.
void EachClockAllPositionInfo::setPreferredLocations(int32_t columns, int32_t rows) {
    // A count of 0 or less is treated like 1, so no cell gets a negative index.
    const int32_t lastColumn = columns < 2 ? 0 : columns - 1;
    const int32_t lastRow = rows < 2 ? 0 : rows - 1;
    // An even count takes the right one of the two middle columns: 4 gives 2. With 2 columns the
    // middle equals the last column.
    const int32_t midColumn = columns < 2 ? 0 : columns / 2;
    const Point topLeft{0, 0, 0.0};
    const Point bottomLeft{0, lastRow, 0.0};
    const Point topMid{midColumn, 0, 0.0};
    const Point bottomMid{midColumn, lastRow, 0.0};
    const Point topRight{lastColumn, 0, 0.0};
    const Point bottomRight{lastColumn, lastRow, 0.0};
    // The lists overlap, each corner being in two of them, and on small grids one list can repeat
    // a cell: a 1 x 1 grid puts (0, 0) three times into the bottom list.
    leftLocations = {topLeft, bottomLeft};
    rightLocations = {topRight, bottomRight};
    midLocations = {topMid, bottomMid};
    bottomLocations = {bottomLeft, bottomMid, bottomRight};
    topLocations = {topLeft, topMid, topRight};
}
