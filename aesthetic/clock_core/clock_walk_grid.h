// The grid one clock style walks over: candidate top-left corners step one unit cell at a time inside the
// time area, in mask cells (overlap with the subject mask) or in image pixels (coverage of head
// rectangles). Internal to the candidate walks.
#ifndef AESTHETIC_CLOCK_CORE_CLOCK_WALK_GRID_H
#define AESTHETIC_CLOCK_CORE_CLOCK_WALK_GRID_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"

struct AestheticCompositionData;

namespace clock_walk {

constexpr const char *kUtilsName = "AestheticTimeUtils";
constexpr const char *kUtilsExName = "AestheticTimeUtilsEX";

// A measure at or below this counts as clear of the subject (or of every head).
constexpr float kClearRatio = 1e-10f;

// Every candidate of the walks carries this flag value.
constexpr float kCandidateRatioFlag = 5.0f;

enum class Rounding { kFloor, kTruncate };

struct ClockGrid {
    bool valid = false;   // false when a size the scales divide by is below 1
    float scaleX = 0.0f;  // screen units to grid space
    float scaleY = 0.0f;
    int32_t unitWidth = 0;
    int32_t unitHeight = 0;
    int32_t lastColumn = -1;  // free columns: the last column step, negative when the clock is too wide
    int32_t lastRow = -1;     // the last row step, negative when the clock is too tall
    int32_t originX = 0;
    int32_t originY = 0;
    Point span;  // columns and rows the clock covers, component rows included

    // Whether (column, row) is a step inside the time area.
    bool holds(int32_t column, int32_t row) const;
    int32_t middleColumn() const { return lastColumn / 2; }
    // Rows of the middle third of the row steps: [bandBegin, bandEnd).
    int32_t bandBegin() const;
    int32_t bandEnd() const;
    // Region 0..2 of a row step by thirds, of a column step around the middle column.
    int32_t rowRegion(int32_t row) const;
    int32_t columnRegion(int32_t column) const;
    Rect clockRect(int32_t column, int32_t row) const;
    // The date and week strip at the bottom of the clock; the zero rectangle without components.
    Rect componentsRect(bool hasComponents, Rect clock) const;
    // The eight part rectangles of `clock` at its clock rectangle.
    std::vector<Rect> partRects(const Clock &clock, Rect clockRect) const;
};

// Columns and rows a clock covers: its span with the component rows when it has components.
Point coveredSpan(const Clock &clock, bool hasComponents);

// The grid in cells of the 512 x 512 mask. `caller` names the walk in the error line of bad sizes.
ClockGrid maskGrid(const AestheticCompositionData &data, Point span, Rounding rounding, const char *caller);
// The grid in image pixels, where the head and body rectangles are.
ClockGrid imageGrid(const AestheticCompositionData &data, Point span, const char *caller);

ClockResult makeCandidate(float ratio, int32_t column, int32_t row, int32_t xRegion, int32_t yRegion);

// Thin layouts (width / height below 0.71) score every cell of the grid.
bool isThinScreen(Point deviceInfo);

// Ascending ratio; equal ratios keep their order.
void sortByRatio(std::vector<ClockResult> &results);

void append(std::vector<ClockResult> &to, const std::vector<ClockResult> &from);

// Whether the cell lies in the grid. A clock larger than the time area has no cell in it; on a valid grid that
// is logged as "AestheticTimeUtilsEX <measure><walk> clockType ... outside ...".
bool cellInGrid(const ClockGrid &grid, const char *measure, const char *walk, int32_t clockType, int32_t column,
                int32_t row);

// False, with the line "<owner> <function> data is null", when there is no request to walk.
bool hasData(const AestheticCompositionData *data, const char *owner, const char *function);

}  // namespace clock_walk

#endif
