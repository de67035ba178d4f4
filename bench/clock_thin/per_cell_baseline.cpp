/*
 * Scores one clock at every cell of its grid against the subject mask, the head rectangles and the
 * body rectangles. For each cell the entry asks overlapAt for the mask figures and iouAt, twice,
 * for heads and bodies; each call rebuilds the list of part rectangles, so a cell with a readable
 * mask builds it three times. Styles that can be mirrored are scored a second time through
 * flipRects, with digits and info lines moved to each other's end. Every cell feeds the clock's
 * marks, but just the cells on the preferable list are stored.
 */
#include "bench/clock_thin/per_cell_baseline.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_core/clock_part_cover.h"
#include "aesthetic/interface/records/composition_data.h"

namespace per_cell_baseline {
namespace {

using part_cover::coveredShare;
using part_cover::largestOverlap;

// Takes the largest single pair, not a sum. With no targets or no parts the result stays 0, which
// is how a request without heads or bodies scores.
float largestShare(const std::vector<Rect> &targets, const std::vector<Rect> &parts) {
    float largest = 0.0f;
    for (const Rect &target : targets) {
        for (const Rect &part : parts) {
            largest = std::max(largest, coveredShare(target, part));
        }
    }
    return largest;
}

// Widened to 64 bits before adding, so a y near the int32 limit plus a height does not overflow.
int64_t bottomOf(const Rect &rect) { return static_cast<int64_t>(rect.y) + rect.height; }

// Moves vertically only; the 64-bit y is clamped back to int range here.
Rect movedTo(const Rect &rect, int64_t y) { return Rect{rect.x, clock_number::clampToInt(y), rect.width, rect.height}; }

// Swaps the parts on the first hour digit's top edge with those ending on the lunar line's bottom
// edge; a part on neither edge is left out. With top 100 and bottom 370, a digit at 100 of height
// 150 moves to 220, and a lunar line at 340 of height 30 moves to 100.
std::vector<Rect> flip11(const std::vector<Rect> &details, const ClockDetailMap &map) {
    const int64_t top = map.at(CLOCK_SHOW_HOUR0).y;
    const int64_t bottom = bottomOf(map.at(CLOCK_SHOW_LUNAR));
    std::vector<Rect> flipped;
    for (const Rect &detail : details) {
        if (detail.y == top) {
            flipped.push_back(movedTo(detail, bottom - detail.height));
        }
        // Not an else: a part as tall as the whole span meets both tests and is added twice at the
        // same place, which does not change a maximum.
        if (detail.y == bottom - detail.height) {
            flipped.push_back(movedTo(detail, top));
        }
    }
    return flipped;
}

// Each digit drops until its own bottom meets the lunar line's bottom, while the info lines rise
// as one block.
std::vector<Rect> flip14(const ClockDetailMap &map) {
    const Rect &hour0 = map.at(CLOCK_SHOW_HOUR0);
    const Rect &date = map.at(CLOCK_SHOW_DATE);
    const Rect &week = map.at(CLOCK_SHOW_WEEK);
    const Rect &lunar = map.at(CLOCK_SHOW_LUNAR);
    const int64_t lunarBottom = bottomOf(lunar);
    std::vector<Rect> flipped;
    for (ClockShowType digit : {CLOCK_SHOW_HOUR0, CLOCK_SHOW_HOUR1, CLOCK_SHOW_MINUTE0, CLOCK_SHOW_MINUTE1}) {
        const Rect &rect = map.at(digit);
        flipped.push_back(movedTo(rect, lunarBottom - rect.height));
    }
    // The week line takes the hour digit's top and the other two keep their distances from it.
    // With the hour at 100, week and date at 300 and lunar at 340, they land at 100, 100 and 140.
    const int64_t weekY = hour0.y;
    const int64_t dateY = weekY + (static_cast<int64_t>(date.y) - week.y);
    const int64_t lunarY = dateY + (static_cast<int64_t>(lunar.y) - date.y);
    flipped.push_back(movedTo(date, dateY));
    flipped.push_back(movedTo(week, weekY));
    flipped.push_back(movedTo(lunar, lunarY));
    return flipped;
}

std::vector<Rect> flip15(const ClockDetailMap &map) {
    const Rect &hour0 = map.at(CLOCK_SHOW_HOUR0);
    const Rect &hour1 = map.at(CLOCK_SHOW_HOUR1);
    const Rect &minute0 = map.at(CLOCK_SHOW_MINUTE0);
    const Rect &minute1 = map.at(CLOCK_SHOW_MINUTE1);
    const Rect &date = map.at(CLOCK_SHOW_DATE);
    // The first minute digit ends on the date line's bottom, and the other digits follow by the
    // same shift. With that digit at 200, height 100, and the date ending at 400, it moves to 300
    // and a second hour digit at 100 moves to 200.
    const int64_t minute0Y = bottomOf(date) - minute0.height;
    const int64_t hour1Y = minute0Y + (static_cast<int64_t>(hour1.y) - minute0.y);
    const int64_t hour0Y = hour1Y + (static_cast<int64_t>(hour0.y) - hour1.y);
    const int64_t minute1Y = hour1Y + (static_cast<int64_t>(minute1.y) - hour1.y);
    return {
        movedTo(hour0, hour0Y),
        movedTo(hour1, hour1Y),
        movedTo(minute0, minute0Y),
        movedTo(minute1, minute1Y),
        movedTo(map.at(CLOCK_SHOW_DATE), hour1.y),
        movedTo(map.at(CLOCK_SHOW_WEEK), hour1.y),
        movedTo(map.at(CLOCK_SHOW_LUNAR), hour1.y),
    };
}

std::vector<Rect> flipRects(const EachClockCalculation &calculation, const std::vector<Rect> &details, int32_t style) {
    const ClockDetailMap map = calculation.getClockMap(details);
    if (style == TIME_TYPE_14) {
        return flip14(map);
    }
    if (style == TIME_TYPE_15) {
        return flip15(map);
    }
    // Behind the flips() test, styles 11 and 18 are the ones that reach this.
    return flip11(details, map);
}

bool flips(const EachClockCalculation &calculation) {
    const int32_t style = calculation.clock->clockType.clockType;
    const bool mirrored =
        style == TIME_TYPE_11 || style == TIME_TYPE_14 || style == TIME_TYPE_15 || style == TIME_TYPE_18;
    // A clock with components, or one that is a visible sign, is scored unflipped whatever its
    // style.
    return mirrored && !calculation.hasComponents && !calculation.isSignAndVisible;
}

// Returns the largest overlap of a single part and puts that of the whole clock rectangle in
// whole. flip is written only when the clock flips; otherwise the caller's initial value stays.
float overlapAt(const EachClockCalculation &calculation, Point cell, const TimeRectParameter &maskParam,
                const uint8_t *mask, float &whole, float &flip) {
    const Point maskSize{kMaskSide, kMaskSide, 0.0};
    const Rect clockRect = calculation.calTimeRect(cell, maskParam);
    whole = EachClockCalculation::checkOverlap(mask, clockRect, maskSize);
    const std::vector<Rect> details = calculation.calClockDetailRectList(clockRect, *calculation.clock, maskParam);
    if (flips(calculation)) {
        flip = largestOverlap(mask, flipRects(calculation, details, calculation.clock->clockType.clockType));
    }
    return largestOverlap(mask, details);
}

// Works in picture coordinates through imageParam, where overlapAt works in mask coordinates. flip
// follows the same rule as there.
float iouAt(const EachClockCalculation &calculation, Point cell, const TimeRectParameter &imageParam,
            const std::vector<Rect> &rects, float &flip) {
    const std::vector<Rect> details =
        calculation.calClockDetailRectList(calculation.calTimeRect(cell, imageParam), *calculation.clock, imageParam);
    if (flips(calculation)) {
        flip = largestShare(rects, flipRects(calculation, details, calculation.clock->clockType.clockType));
    }
    return largestShare(rects, details);
}

}  // namespace

void calEachClockAllPositionInfo(const EachClockCalculation &calculation, const TimeRectParameter &maskParam,
                                 const TimeRectParameter &imageParam, const SegEffectResult &seg,
                                 EachClockAllPositionInfo &out) {
    const std::vector<Point> preferable = calculation.getPreferableLocation();
    // Index 1 is read unchecked, so the bottom list must hold at least two cells.
    const Point bottomCenter = calculation.getBottomPreferableLocation()[1];
    std::vector<Rect> bodies;
    std::vector<Rect> heads;
    if (calculation.data != nullptr) {
        calculation.data->metadata.getBodyRectList(bodies, true);
        calculation.getHeadsRectFromDiffClock(heads);
    }
    const int32_t style = calculation.clock->clockType.clockType;
    // Columns outside, rows inside: this fixes the order of the stored candidates, which the
    // benchmark compares index by index.
    for (int32_t column = 0; column < calculation.widthSize; ++column) {
        for (int32_t row = 0; row < calculation.heightSize; ++row) {
            EachClockEachPositionInfo candidate;
            candidate.coord = Point{column, row, 0.0};
            candidate.clockType = style;
            if (seg.status != 0) {
                // Without a usable mask the cell counts as fully covered; allOverlap and
                // flipOverlap keep their initial values.
                candidate.overlap = 1.0f;
            } else {
                candidate.overlap = overlapAt(calculation, candidate.coord, maskParam, seg.smallMask.data(),
                                              candidate.allOverlap, candidate.flipOverlap);
            }
            candidate.iou = iouAt(calculation, candidate.coord, imageParam, heads, candidate.flipIou);
            candidate.bodyIou = iouAt(calculation, candidate.coord, imageParam, bodies, candidate.flipBodyIou);
            // Must follow the scores it reads, and precedes the preferable test so that cells
            // which are not stored still count in the marks.
            EachClockCalculation::calEachClocMarkInfo(out, candidate);
            candidate.isBottomCenter = candidate.coord.x == bottomCenter.x && candidate.coord.y == bottomCenter.y;
            if (EachClockCalculation::isInPreferableList(preferable, candidate.coord)) {
                out.allPositionInfo.push_back(candidate);
            }
        }
    }
    out.clockMark.print("calAllClockInfo: type: " + std::to_string(style));
}

}  // namespace per_cell_baseline
