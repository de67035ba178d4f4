// The grid of one clock style in mask cells or image pixels. Every scale divides by a size the request
// carries, so a size below 1 makes no grid at all instead of an infinite scale.
#include "aesthetic/clock_core/clock_walk_grid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using clock_number::clampToInt;

namespace clock_walk {
namespace {

// Lays one clock style's grid over the time area and answers questions about its cells. maskGrid
// and imageGrid work out a screen-to-grid scale and a crop corner, and layGrid turns these into
// unit sizes, last steps and an origin. A refused size returns a default ClockGrid whose valid is
// false, so holds turns down every cell. Test a cell with holds or cellInGrid before asking for
// its rectangles, because clockRect does not check it.
constexpr float kThinScreenRatio = 0.71f;

// Whole steps of `length`; a step below 1 fits none.
int32_t stepsIn(int32_t length, int32_t step) { return step < 1 ? 0 : length / step; }

// The two modes differ only below zero: -0.5 becomes -1 with kFloor and 0 with kTruncate, which
// shows when a crop or area starts at a negative coordinate.
int32_t roundToInt(float value, Rounding rounding) {
    return rounding == Rounding::kFloor ? floorToInt32(value) : truncToInt32(value);
}

bool screenUsable(const AestheticCompositionData &data, const char *caller) {
    if (data.deviceInfo.x >= 1 && data.deviceInfo.y >= 1) {
        return true;
    }
    AC_LOGE("%{public}s %{public}s invalid screen size: (%{public}d,%{public}d)", kUtilsName, caller, data.deviceInfo.x,
            data.deviceInfo.y);
    return false;
}

// Steps, counts and origin from the screen-to-grid scale; `cropX`, `cropY` is the crop's corner in grid
// space.
ClockGrid layGrid(const AestheticTimeInfo &timeInfo, Point span, float scaleX, float scaleY, int32_t cropX,
                  int32_t cropY, Rounding rounding) {
    ClockGrid grid;
    grid.valid = true;
    grid.scaleX = scaleX;
    grid.scaleY = scaleY;
    grid.span = span;
    // Units are rounded before the area is divided by them, so steps land on whole cells. At scale
    // 0.5 a unit of 105 becomes 52 and an area 1260 wide becomes 630, which gives 12 columns. A
    // unit that rounds to 0 gives no columns instead of a division by zero.
    grid.unitWidth = roundToInt(scaleX * static_cast<float>(timeInfo.unitWidth), rounding);
    grid.unitHeight = roundToInt(scaleY * static_cast<float>(timeInfo.unitHeight), rounding);
    const int32_t columns =
        stepsIn(roundToInt(scaleX * static_cast<float>(timeInfo.areaRect.width), rounding), grid.unitWidth);
    const int32_t rows =
        stepsIn(roundToInt(scaleY * static_cast<float>(timeInfo.areaRect.height), rounding), grid.unitHeight);
    // The last step is the one where the clock's far edge still fits: 12 columns less a span of 4
    // leave steps 0 to 8. A clock wider than the area makes this negative, and holds then finds no
    // cell.
    grid.lastColumn = clampToInt(static_cast<int64_t>(columns) - span.x);
    grid.lastRow = clampToInt(static_cast<int64_t>(rows) - span.y);
    // The crop corner is already in grid space, so it is added after scaling and must not be
    // scaled again.
    grid.originX = clampToInt(
        static_cast<int64_t>(roundToInt(scaleX * static_cast<float>(timeInfo.areaRect.x), rounding)) + cropX);
    grid.originY = clampToInt(
        static_cast<int64_t>(roundToInt(scaleY * static_cast<float>(timeInfo.areaRect.y), rounding)) + cropY);
    return grid;
}

}  // namespace

bool ClockGrid::holds(int32_t column, int32_t row) const {
    return valid && column >= 0 && column <= lastColumn && row >= 0 && row <= lastRow;
}

// A remainder of 2 gives one spare row to each outer third, so the band starts a row later: 8 rows
// split 3, 2, 3 and the band is rows 3 and 4.
int32_t ClockGrid::bandBegin() const {
    const int64_t rows = static_cast<int64_t>(lastRow) + 1;
    const int64_t third = rows / 3;
    return clampToInt(third + (rows % 3 == 2 ? 1 : 0));
}

// A remainder of 1 goes to the middle: 7 rows split 2, 3, 2 and the band runs from 2 up to 5. With
// no rows both ends are 0 and the band is empty.
int32_t ClockGrid::bandEnd() const {
    const int64_t rows = static_cast<int64_t>(lastRow) + 1;
    const int64_t third = rows / 3;
    const int64_t remainder = rows % 3;
    return clampToInt(2 * third + (remainder == 2 ? 1 : remainder));
}

// Works from the same third and remainder as bandBegin and bandEnd, so the three must change
// together.
int32_t ClockGrid::rowRegion(int32_t row) const {
    const int64_t rows = static_cast<int64_t>(lastRow) + 1;
    return AestheticTimeUtils::setPostionY(row, clampToInt(rows / 3), clampToInt(rows % 3));
}

int32_t ClockGrid::columnRegion(int32_t column) const {
    return AestheticTimeUtils::setPostionX(column, middleColumn());
}

Rect ClockGrid::clockRect(int32_t column, int32_t row) const {
    return Rect{clampToInt(originX + static_cast<int64_t>(column) * unitWidth),
                clampToInt(originY + static_cast<int64_t>(row) * unitHeight),
                clampToInt(static_cast<int64_t>(span.x) * unitWidth),
                clampToInt(static_cast<int64_t>(span.y) * unitHeight)};
}

Rect ClockGrid::componentsRect(bool hasComponents, Rect clock) const {
    return AestheticTimeUtils::calComponentsRect(hasComponents, clock, unitWidth, unitHeight, span);
}

std::vector<Rect> ClockGrid::partRects(const Clock &clock, Rect clockRect) const {
    std::vector<Rect> parts;
    AestheticTimeUtils::calAllClockRect(clockRect, clock, scaleX, scaleY, parts);
    return parts;
}

Point coveredSpan(const Clock &clock, bool hasComponents) {
    Point span = clock.clockType.sizeInfo;
    AestheticTimeUtils::getComponentsTypeInfo(span, hasComponents);
    return span;
}

ClockGrid maskGrid(const AestheticCompositionData &data, Point span, Rounding rounding, const char *caller) {
    if (data.pixelMapInfo.x < 1 || data.pixelMapInfo.y < 1) {
        AC_LOGE("%{public}s %{public}s invalid image size: (%{public}d,%{public}d)", kUtilsName, caller,
                data.pixelMapInfo.x, data.pixelMapInfo.y);
        return ClockGrid{};
    }
    if (!screenUsable(data, caller)) {
        return ClockGrid{};
    }
    const Rect &crop = data.compositionResult.cropRect;
    // Two scales are chained: image to mask, then screen to the crop's mask cells. With an image
    // 1024 wide, a crop 800 wide at x 100 and a screen 1000 wide, the mask scale is 0.5, the crop
    // takes 400 cells from cell 50, and scaleX is 0.4.
    const float maskScaleX = static_cast<float>(kMaskSide) / static_cast<float>(data.pixelMapInfo.x);
    const float maskScaleY = static_cast<float>(kMaskSide) / static_cast<float>(data.pixelMapInfo.y);
    const float scaleX = static_cast<float>(roundToInt(maskScaleX * static_cast<float>(crop.width), rounding)) /
                         static_cast<float>(data.deviceInfo.x);
    const float scaleY = static_cast<float>(roundToInt(maskScaleY * static_cast<float>(crop.height), rounding)) /
                         static_cast<float>(data.deviceInfo.y);
    return layGrid(data.timeInfo, span, scaleX, scaleY, roundToInt(maskScaleX * static_cast<float>(crop.x), rounding),
                   roundToInt(maskScaleY * static_cast<float>(crop.y), rounding), rounding);
}

ClockGrid imageGrid(const AestheticCompositionData &data, Point span, const char *caller) {
    if (!screenUsable(data, caller)) {
        return ClockGrid{};
    }
    const Rect &crop = data.compositionResult.cropRect;
    // The crop is already in image pixels, so one division is enough and the image size is not
    // needed.
    const float scaleX = static_cast<float>(crop.width) / static_cast<float>(data.deviceInfo.x);
    const float scaleY = static_cast<float>(crop.height) / static_cast<float>(data.deviceInfo.y);
    return layGrid(data.timeInfo, span, scaleX, scaleY, crop.x, crop.y, Rounding::kFloor);
}

ClockResult makeCandidate(float ratio, int32_t column, int32_t row, int32_t xRegion, int32_t yRegion) {
    ClockResult candidate;
    candidate.ratio = ratio;
    candidate.ratioFlag = kCandidateRatioFlag;
    // The coordinate is a step on the grid, not a pixel; clockRect of the same grid turns it into
    // a place.
    candidate.coordinate = Point{column, row, 0.0};
    candidate.xPostion = xRegion;
    candidate.yPostion = yRegion;
    candidate.type = 0;
    return candidate;
}

bool isThinScreen(Point deviceInfo) {
    return deviceInfo.y >= 1 && static_cast<float>(deviceInfo.x) / static_cast<float>(deviceInfo.y) < kThinScreenRatio;
}

void sortByRatio(std::vector<ClockResult> &results) {
    std::stable_sort(results.begin(), results.end(),
                     [](const ClockResult &a, const ClockResult &b) { return a.ratio < b.ratio; });
}

// The two must be different vectors, since inserting a vector's own range into itself is
// undefined.
void append(std::vector<ClockResult> &to, const std::vector<ClockResult> &from) {
    to.insert(to.end(), from.begin(), from.end());
}

bool cellInGrid(const ClockGrid &grid, const char *measure, const char *walk, int32_t clockType, int32_t column,
                int32_t row) {
    if (grid.holds(column, row)) {
        return true;
    }
    // An invalid grid stays silent here because its builder has already logged the bad size.
    if (grid.valid) {
        AC_LOGE(
            "%{public}s %{public}s%{public}s clockType %{public}d cell (%{public}d, %{public}d) outside "
            "columns 0..%{public}d, rows 0..%{public}d",
            kUtilsExName, measure, walk, clockType, column, row, grid.lastColumn, grid.lastRow);
    }
    return false;
}

bool hasData(const AestheticCompositionData *data, const char *owner, const char *function) {
    if (data == nullptr) {
        AC_LOGE("%{public}s %{public}s data is null", owner, function);
        return false;
    }
    return true;
}

}  // namespace clock_walk
