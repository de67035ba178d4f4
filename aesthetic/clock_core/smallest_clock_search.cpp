// The smallest-value searches of one clock style over its preferred cells: the cells sharing the least
// mask overlap, and the cells whose head coverage passes a threshold.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/clock_walk_grid.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using clock_walk::ClockGrid;
using clock_walk::kUtilsName;

namespace {

// Handed to checkOverlap along with the bare smallMask pointer, which carries no dimensions of its
// own.
const Point kMaskSize{kMaskSide, kMaskSide, 0.0};

// Which cells a smallest search visits: the narrow styles keep out of the middle column, the paired
// styles keep to the first and the last column, and every style but 18 keeps to the preferred cells.
bool visitsCell(int32_t style, int32_t column, int32_t row, int32_t middleColumn, int32_t lastColumn,
                const std::vector<Point> &preferred) {
    // Style 18 has to leave here first, because the last test would confine it to the preferred
    // cells.
    if (style == TIME_TYPE_18) {
        return true;
    }
    // With seven columns (middle 3, last 6), style 10 loses column 3 and style 12 keeps just 0 and
    // 6. Style 13 is held to both rules. A cell that passes them must still be in the preferred
    // list.
    if ((style == TIME_TYPE_10 || style == TIME_TYPE_13 || style == TIME_TYPE_17) && column == middleColumn) {
        return false;
    }
    if ((style == TIME_TYPE_12 || style == TIME_TYPE_13) && column != 0 && column != lastColumn) {
        return false;
    }
    return AestheticTimeUtilsEX::isInPreferableList(preferred, Point{column, row, 0.0});
}

// Rebuilds the grid from the values getSmallestIouClocks copied out of its own, so that the walk
// can use clockRect, componentsRect and the region methods. Counts turn back into last indices: 5
// columns give lastColumn 4. Validity is set without a test, so the caller must have checked its
// grid first.
ClockGrid gridOf(const CheckSmallestIouParam &param) {
    ClockGrid grid;
    grid.valid = true;
    grid.scaleX = param.scaleX;
    grid.scaleY = param.scaleY;
    grid.unitWidth = param.unitWidth;
    grid.unitHeight = param.unitHeight;
    grid.lastColumn = param.columnCount - 1;
    grid.lastRow = param.rowCount - 1;
    grid.originX = param.originX;
    grid.originY = param.originY;
    grid.span = param.span;
    return grid;
}

bool usable(const AestheticCompositionData *data, const char *function) {
    return clock_walk::hasData(data, kUtilsName, function);
}

}  // namespace

// Keeps all candidates that share the least value. A smaller value empties the list and lowers
// bestValue, an exactly equal one is appended, and a larger one is dropped. From bestValue 0.35,
// the values 0.4, 0.35, 0.2, 0.2 leave the two candidates at 0.2. Since the caller starts
// bestValue at its threshold, a value equal to the threshold is accepted.
void AestheticTimeUtils::checkDirtyResults(std::vector<ClockResult> &best, float &bestValue, float value,
                                           ClockResult candidate) {
    if (value < bestValue) {
        best.clear();
        best.push_back(candidate);
        bestValue = value;
    } else if (value == bestValue) {
        best.push_back(candidate);
    }
}

std::vector<ClockResult> AestheticTimeUtils::getSmallestOverlapClocks(const AestheticCompositionData *data, Clock clock,
                                                                      float threshold) {
    if (!usable(data, "getSmallestOverlapClocks")) {
        return {};
    }
    // Components enlarge the span the clock needs, which leaves fewer rows to place it in, so the
    // span is settled before the grid is built.
    const bool hasComponents = data->timeInfo.hasComponents;
    const Point span = clock_walk::coveredSpan(clock, hasComponents);
    return getSmallestOverlapClocksByTimeInfo(data, clock, threshold, span, hasComponents);
}

std::vector<ClockResult> AestheticTimeUtils::getSmallestOverlapClocksByTimeInfo(const AestheticCompositionData *data,
                                                                                Clock clock, float threshold,
                                                                                Point span, bool hasComponents) {
    std::vector<ClockResult> best;
    if (!usable(data, "getSmallestOverlapClocksByTimeInfo")) {
        return best;
    }
    const ClockGrid grid =
        clock_walk::maskGrid(*data, span, clock_walk::Rounding::kTruncate, "getSmallestOverlapClocksByTimeInfo");
    // A negative last row means the area has fewer rows than the span; no cell exists then,
    // whatever the style.
    if (!grid.valid || grid.lastRow < 0) {
        return best;
    }
    const int32_t style = clock.clockType.clockType;
    // The preferred cells depend on the number of placements per axis, hence the last indices plus
    // one.
    const std::vector<Point> preferred =
        AestheticTimeUtilsEX::getPreferableLocation(grid.lastColumn + 1, grid.lastRow + 1);
    const uint8_t *mask = data->metadata.segInfo.smallMask.data();
    // Starting at the threshold rather than at a large number makes the search return an empty
    // list when no cell is good enough.
    float bestValue = threshold;
    for (int32_t column = 0; column <= grid.lastColumn; ++column) {
        for (int32_t row = 0; row <= grid.lastRow; ++row) {
            if (!visitsCell(style, column, row, grid.middleColumn(), grid.lastColumn, preferred)) {
                continue;
            }
            const Rect clockRect = grid.clockRect(column, row);
            std::vector<Rect> parts = grid.partRects(clock, clockRect);
            const float ratio = calClockOverlap(mask, parts, grid.componentsRect(hasComponents, clockRect));
            const ClockResult candidate =
                clock_walk::makeCandidate(ratio, column, row, grid.columnRegion(column), grid.rowRegion(row));
            // The upright clock is offered before the mirrored one, so getOverlap18Flip compares
            // against a bestValue that already takes this cell into account.
            checkDirtyResults(best, bestValue, ratio, candidate);
            if (style == TIME_TYPE_18) {
                getOverlap18Flip(data, clock, bestValue, candidate, parts, best);
            }
        }
    }
    return best;
}

// Scores style 18 with its parts mirrored on the same cell and offers that as a further candidate.
// A cell can therefore appear twice in best, once upright and once mirrored. Nothing is offered
// when the request has components or isSignAndVisible set.
void AestheticTimeUtils::getOverlap18Flip(const AestheticCompositionData *data, Clock /*clock*/, float bestValue,
                                          ClockResult candidate, std::vector<Rect> &rects,
                                          std::vector<ClockResult> &best) {
    if (!usable(data, "getOverlap18Flip") || data->timeInfo.hasComponents || data->timeInfo.isSignAndVisible) {
        return;
    }
    const std::vector<Rect> flipped =
        AestheticTimeUtilsEX::getFlipRectsForClockType18(rects, AestheticTimeUtilsEX::getClockMap18(data, rects));
    // The worst part decides: mirrored parts at 0.1 and 0.4 give 0.4. Without any part the ratio
    // stays 0.
    float ratio = 0.0f;
    for (const Rect &rect : flipped) {
        ratio = std::max(ratio, checkOverlap(data->metadata.segInfo.smallMask.data(), rect, kMaskSize));
    }
    // The candidate is a copy, so the upright result already stored keeps its own ratio; cell and
    // regions carry over unchanged.
    candidate.ratio = ratio;
    // Offered against the caller's best value, which stays as it is.
    checkDirtyResults(best, bestValue, ratio, candidate);
}

// Scores the visited cells against the heads, then lets getFilterClockResult pick by threshold.
// Unlike the overlap search it does not narrow the list to the least value: ratios 0 and 0.5 both
// stay under a threshold of 1.0. The grid is in image pixels because the heads are.
std::vector<ClockResult> AestheticTimeUtils::getSmallestIouClocks(const AestheticCompositionData *data, Clock clock,
                                                                  const std::vector<Rect> &heads, float threshold) {
    std::vector<ClockResult> passing;
    if (!usable(data, "getSmallestIouClocks")) {
        return passing;
    }
    const Point span = clock_walk::coveredSpan(clock, data->timeInfo.hasComponents);
    const ClockGrid grid = clock_walk::imageGrid(*data, span, "getSmallestIouClocks");
    // Too few rows is not tested here; checkAllPositionForSmallestIou returns on a rowCount below
    // 1 and leaves the list empty.
    if (!grid.valid) {
        return passing;
    }
    CheckSmallestIouParam param;
    param.scaleX = grid.scaleX;
    param.scaleY = grid.scaleY;
    param.columnCount = grid.lastColumn + 1;
    param.rowCount = grid.lastRow + 1;
    param.middleColumn = grid.middleColumn();
    param.unitHeight = grid.unitHeight;
    param.unitWidth = grid.unitWidth;
    param.originX = grid.originX;
    param.originY = grid.originY;
    param.span = span;
    // Working buffer for the clock's part rectangles, handed through the walk; its contents are
    // not part of the result.
    std::vector<Rect> rects;
    std::vector<ClockResult> all;
    std::vector<Point> preferred = AestheticTimeUtilsEX::getPreferableLocation(param.columnCount, param.rowCount);
    checkAllPositionForSmallestIou(data, clock, heads, param, rects, all, preferred);
    getFilterClockResult(all, passing, threshold);
    return passing;
}

// Appends one unfiltered candidate per visited cell, column by column, and does not clear the
// output list first. The part rectangles in rects are rewritten by calAllClockRect before
// calClockIou reads them, so these two calls must stay in this order.
void AestheticTimeUtils::checkAllPositionForSmallestIou(const AestheticCompositionData *data, Clock clock,
                                                        const std::vector<Rect> &heads,
                                                        const CheckSmallestIouParam &param, std::vector<Rect> &rects,
                                                        std::vector<ClockResult> &out, std::vector<Point> &preferred) {
    if (!usable(data, "checkAllPositionForSmallestIou") || param.rowCount < 1) {
        return;
    }
    const ClockGrid grid = gridOf(param);
    const int32_t style = clock.clockType.clockType;
    for (int32_t column = 0; column < param.columnCount; ++column) {
        for (int32_t row = 0; row < param.rowCount; ++row) {
            if (!visitsCell(style, column, row, param.middleColumn, param.columnCount - 1, preferred)) {
                continue;
            }
            const Rect clockRect = grid.clockRect(column, row);
            calAllClockRect(clockRect, clock, param.scaleX, param.scaleY, rects);
            const float ratio = calClockIou(heads, rects, grid.componentsRect(data->timeInfo.hasComponents, clockRect));
            out.push_back(
                clock_walk::makeCandidate(ratio, column, row, grid.columnRegion(column), grid.rowRegion(row)));
        }
    }
}
