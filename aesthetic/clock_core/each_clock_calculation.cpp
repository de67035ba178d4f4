// One plain clock style scored at every cell of the thin-screen grid.
#include "aesthetic/clock_core/each_clock_calculation.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_core/clock_part_cover.h"
#include "aesthetic/clock_core/mask_cover_table.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using clock_number::clampToInt;
using part_cover::largestCover;
using part_cover::largestShare;

namespace {

// Styles from 200 up get no band rows in the constructor, so componentRows stays 0 for them even
// when the request has components.
constexpr int32_t kFirstMeshPosterStyle = 200;
// A clock exactly this many columns wide gets one band row; other widths get two.
constexpr int32_t kWideClockColumns = 4;
// Must equal the array sizes of ClockDetailRects and ClockPartScale in the header, and
// ClockFlipRects must hold twice as many, because the loops here index by this count without a
// bounds check.
constexpr size_t kDetailCount = 8;
const Point kMaskSize{kMaskSide, kMaskSide, 0.0};

// Positions of the detail list.
enum DetailIndex : size_t {
    // The numbers are array positions shared by kDetailKeys, ClockPartScale and ClockDetailRects,
    // so reordering one of them means reordering the others.
    DETAIL_HOUR0 = 0,
    DETAIL_HOUR1 = 1,
    DETAIL_MINUTE0 = 2,
    DETAIL_MINUTE1 = 3,
    DETAIL_BAND = 4,
    DETAIL_DATE = 5,
    DETAIL_WEEK = 6,
    DETAIL_LUNAR = 7,
};

// Entry i names the part at position i of the detail list; getClockMap pairs the two by index
// alone.
const ClockShowType kDetailKeys[kDetailCount] = {
    CLOCK_SHOW_HOUR0,      CLOCK_SHOW_HOUR1, CLOCK_SHOW_MINUTE0, CLOCK_SHOW_MINUTE1,
    CLOCK_SHOW_COMPONENTS, CLOCK_SHOW_DATE,  CLOCK_SHOW_WEEK,    CLOCK_SHOW_LUNAR,
};

// Sums and products of the grid are taken in 64 bits and saturated, so hostile sizes cannot overflow.
Rect makeRect(int64_t x, int64_t y, int64_t width, int64_t height) {
    return Rect{clampToInt(x), clampToInt(y), clampToInt(width), clampToInt(height)};
}

// Widened before the addition, because y + height of two 32-bit values may not fit in 32 bits.
int64_t bottomOf(const Rect &rect) { return static_cast<int64_t>(rect.y) + rect.height; }

// Quotient of the grid: 0 for a zero unit; INT_MIN / -1 is saturated instead of trapping.
int64_t unitsIn(int32_t length, int32_t unit) { return unit == 0 ? 0 : static_cast<int64_t>(length) / unit; }

// The value becomes a float before the product, so a length above 2^24 can lose its lowest bits.
int32_t floorProduct(float scale, int32_t value) { return floorToInt32(scale * static_cast<float>(value)); }

// Only x and y decide; the third member of Point is ignored.
bool sameCell(const Point &a, const Point &b) { return a.x == b.x && a.y == b.y; }

Rect movedTo(const Rect &rect, int64_t y) { return makeRect(rect.x, y, rect.width, rect.height); }

// A part's offset and size scaled into one space.
Rect scaledLayout(const ClockLayout &layout, const TimeRectParameter &param) {
    // Offset and size are floored separately, so the far edge can fall short of the scaled far
    // edge. With scale 0.5, offset 3 and width 3 the part spans 1 to 2, although 6 * 0.5 is 3.
    return Rect{floorProduct(param.scale.x, layout.offset.x), floorProduct(param.scale.y, layout.offset.y),
                floorProduct(param.scale.x, layout.size.width), floorProduct(param.scale.y, layout.size.height)};
}

// A scaled part placed on the clock rectangle.
Rect placedAt(const Rect &clockRect, const Rect &scaled) {
    return makeRect(static_cast<int64_t>(clockRect.x) + scaled.x, static_cast<int64_t>(clockRect.y) + scaled.y,
                    scaled.width, scaled.height);
}

// The layout of each entry of the detail list; none for the band, which the grid gives.
const ClockLayout *layoutOf(const Clock &clock, size_t detail) {
    switch (detail) {
        case DETAIL_HOUR0:
            return &clock.hourConf0;
        case DETAIL_HOUR1:
            return &clock.hourConf1;
        case DETAIL_MINUTE0:
            return &clock.minuteConf0;
        case DETAIL_MINUTE1:
            return &clock.minuteConf1;
        case DETAIL_DATE:
            return &clock.dateConf;
        case DETAIL_WEEK:
            return &clock.weekConf;
        case DETAIL_LUNAR:
            return &clock.lunarConf;
        default:
            // The band ends up here; partScaleOf reads the null as "not shown" and leaves that
            // entry alone.
            return nullptr;
    }
}

// The checks shared by both ways of counting subject cells: `count` only sees a rectangle with cells that
// lies inside the mask.
template <typename Count>
float overlapShare(const Rect &rect, Point size, bool hasMask, Count count) {
    // This test comes before the mask test, so a hidden part, which is a zero rectangle, scores 0
    // even when there is no mask.
    if (rect.height < 1 || rect.width < 1) {
        return 0.0f;
    }
    // Without a usable mask nothing can be shown to be free of the subject, so the rectangle gets
    // the worst score.
    if (!hasMask || size.x < 1 || size.y < 1) {
        return 1.0f;
    }
    // A rectangle left of, above or across the right edge would read before the mask or wrap into the
    // next row: it counts as fully covered.
    if (rect.x < 0 || rect.y < 0 || static_cast<int64_t>(rect.x) + rect.width > size.x) {
        return 1.0f;
    }
    // Only leaving the mask at the bottom is logged; the left, top and right cases above return
    // the same 1.0 silently.
    if (bottomOf(rect) > size.y) {
        AC_LOGE("checkOverlap error, index > length");
        return 1.0f;
    }
    const int64_t subject = count(rect);
    // At least 1 here, since empty rectangles have already returned, so the division below cannot
    // be by zero. A 4 by 5 rectangle with 5 subject cells gives 5 / 20 = 0.25.
    const int64_t all = static_cast<int64_t>(rect.width) * rect.height;
    return static_cast<float>(static_cast<double>(subject) / static_cast<double>(all));
}

}  // namespace

// Fixes the clock's size in cells first and then the number of start cells in each direction. The
// band rows must be added to typeInfo.y before heightSize is taken from it, or the lowest start
// rows would push the band out of the area.
EachClockCalculation::EachClockCalculation(const TimeMeshInfo &meshInfo, const Clock &clockToScore,
                                           const AestheticCompositionData *request)
    : hasComponents(meshInfo.hasComponents), clock(&clockToScore), data(request) {
    const int32_t style = clockToScore.clockType.clockType;
    typeInfo = clockToScore.clockType.sizeInfo;
    if (hasComponents && style < kFirstMeshPosterStyle) {
        // calComponentsRect later uses this count to find the band's top, and a count of 0 means
        // no band.
        componentRows = typeInfo.x == kWideClockColumns ? 1 : 2;
        typeInfo.y = clampToInt(static_cast<int64_t>(typeInfo.y) + componentRows);
    }
    // Number of columns the clock can start in: an area of 800 with units of 100 has 8 columns, so
    // a 4-column clock has 8 - 4 + 1 = 5 starts. A clock wider than the area gives 0 or less, and
    // the grid walk then visits no cell.
    widthSize = clampToInt(unitsIn(meshInfo.areaRect.width, meshInfo.unitWidth) - typeInfo.x + 1);
    heightSize = clampToInt(unitsIn(meshInfo.areaRect.height, meshInfo.unitHeight) - typeInfo.y + 1);
    AC_LOGI("TimeClockCalculation, clock: %{public}d widthSize:%{public}d, heightSize:%{public}d, typeInfo: %d, %d",
            style, widthSize, heightSize, typeInfo.x, typeInfo.y);
}

Rect EachClockCalculation::calTimeRect(Point cell, const TimeRectParameter &param) const {
    // The factors are widened before multiplying, so the clamp in makeRect sees the true result
    // and not a wrapped one.
    return makeRect(static_cast<int64_t>(param.origin.x) + static_cast<int64_t>(cell.x) * param.unitWidth,
                    static_cast<int64_t>(param.origin.y) + static_cast<int64_t>(cell.y) * param.unitHeight,
                    static_cast<int64_t>(typeInfo.x) * param.unitWidth,
                    static_cast<int64_t>(typeInfo.y) * param.unitHeight);
}

Rect EachClockCalculation::calComponentsRect(Rect clockRect, const TimeRectParameter &param) const {
    // Mesh-poster styles take no band rows, so they have no band either.
    if (!hasComponents || componentRows == 0) {
        return Rect{};
    }
    // Agrees with componentRows as the constructor sets it: the top is measured up from the
    // clock's bottom by componentRows, the height comes from this count. For a wide clock at y
    // 100, 200 high with units of 50, the band starts at 300 - 50 = 250 and is 50 high.
    const int64_t bandRows = typeInfo.x == kWideClockColumns ? 1 : 2;
    return makeRect(clockRect.x, bottomOf(clockRect) - static_cast<int64_t>(param.unitHeight) * componentRows,
                    static_cast<int64_t>(typeInfo.x) * param.unitWidth,
                    static_cast<int64_t>(param.unitHeight) * bandRows);
}

Rect EachClockCalculation::calClockLayoutRect(Rect clockRect, const ClockLayout &layout,
                                              const TimeRectParameter &param) const {
    // The zero rectangle has no cells, so checkOverlap scores it 0 and a hidden part cannot raise
    // the largest overlap.
    if (!layout.isShow) {
        return Rect{};
    }
    return placedAt(clockRect, scaledLayout(layout, param));
}

std::vector<Rect> EachClockCalculation::calClockDetailRectList(Rect clockRect, const Clock &clockToScore,
                                                               const TimeRectParameter &param) const {
    // The work is done in the fixed array that the grid walk also uses; only this public form
    // copies it into a vector.
    ClockDetailRects details;
    detailRectsOf(clockRect, clockToScore, param, details);
    return std::vector<Rect>(details.begin(), details.end());
}

// Scales the shown parts once for one space. The result holds offsets relative to the clock, so
// one value serves each cell, and placing a part then costs two additions.
ClockPartScale EachClockCalculation::partScaleOf(const Clock &clockToScore, const TimeRectParameter &param) {
    ClockPartScale scale;
    for (size_t i = 0; i < kDetailCount; ++i) {
        const ClockLayout *layout = layoutOf(clockToScore, i);
        if (layout != nullptr && layout->isShow) {
            scale.placement[i] = scaledLayout(*layout, param);
            scale.shown[i] = true;
        }
    }
    return scale;
}

void EachClockCalculation::detailRectsOf(Rect clockRect, const Clock &clockToScore, const TimeRectParameter &param,
                                         ClockDetailRects &details) const {
    // Rescales the parts on each call, which suits a single cell; the grid walk prepares the scale
    // itself and calls the other overload.
    detailRectsOf(clockRect, partScaleOf(clockToScore, param), param, details);
}

void EachClockCalculation::detailRectsOf(Rect clockRect, const ClockPartScale &scale, const TimeRectParameter &param,
                                         ClockDetailRects &details) const {
    // Each of the eight entries is overwritten, so a caller can reuse one array from cell to cell
    // without clearing it.
    for (size_t i = 0; i < kDetailCount; ++i) {
        details[i] = scale.shown[i] ? placedAt(clockRect, scale.placement[i]) : Rect{};
    }
    // Has to follow the loop, which writes a zero rectangle into the band's slot because the band
    // is never marked as shown.
    details[DETAIL_BAND] = calComponentsRect(clockRect, param);
}

ClockDetailMap EachClockCalculation::getClockMap(const std::vector<Rect> &details) const {
    ClockDetailMap map;
    if (!hasAllDetails(details)) {
        return map;
    }
    // Entries past the eighth are ignored; hasAllDetails only guards against too few.
    for (size_t i = 0; i < kDetailCount; ++i) {
        map.emplace(kDetailKeys[i], details[i]);
    }
    return map;
}

bool EachClockCalculation::hasAllDetails(const std::vector<Rect> &details) const {
    if (details.size() >= kDetailCount) {
        return true;
    }
    AC_LOGE(
        "EachClockCalculation::getClockMap, clockRefinedList error, hasComponents: %{public}d,"
        "clockRefinedList.size(): %{public}lu",
        hasComponents ? 1 : 0, static_cast<unsigned long>(details.size()));
    return false;
}

// Takes the span from hour 0's top to the lunar line's bottom and swaps parts between its two
// edges. With a top of 100 and a bottom of 300, an 80-high digit at 100 moves to 220, and a
// 20-high lunar line at 280 moves to 100. Parts touching neither edge are left out of the result.
void EachClockCalculation::flipRectsForClockType11(const ClockDetailRects &details, ClockFlipRects &flipped) {
    const int64_t top = details[DETAIL_HOUR0].y;
    const int64_t bottom = bottomOf(details[DETAIL_LUNAR]);
    for (const Rect &detail : details) {
        if (detail.y == top) {
            flipped.push_back(movedTo(detail, bottom - detail.height));
        }
        // Not an else branch: a part as tall as the whole span touches both edges and is pushed
        // twice. That is why ClockFlipRects has room for two rectangles per detail.
        if (detail.y == bottom - detail.height) {
            flipped.push_back(movedTo(detail, top));
        }
    }
}

// Aligns the bottoms of the four digits with the lunar line's old bottom and moves the info lines
// up as a block. It yields seven rectangles, none for the band.
void EachClockCalculation::flipRectsForClockType14(const ClockDetailRects &details, ClockFlipRects &flipped) {
    const Rect &hour0 = details[DETAIL_HOUR0];
    const Rect &date = details[DETAIL_DATE];
    const Rect &week = details[DETAIL_WEEK];
    const Rect &lunar = details[DETAIL_LUNAR];
    const int64_t lunarBottom = bottomOf(lunar);
    for (size_t digit : {DETAIL_HOUR0, DETAIL_HOUR1, DETAIL_MINUTE0, DETAIL_MINUTE1}) {
        const Rect &rect = details[digit];
        flipped.push_back(movedTo(rect, lunarBottom - rect.height));
    }
    // The info lines keep their spacing, the week line on hour 0's top.
    const int64_t weekY = hour0.y;
    // Each line is placed from the one before it, so the order week, date, lunar matters. With
    // hour 0 at 100, week at 200, date at 230 and lunar at 260, the new tops are 100, 130 and 160.
    const int64_t dateY = weekY + (static_cast<int64_t>(date.y) - week.y);
    const int64_t lunarY = dateY + (static_cast<int64_t>(lunar.y) - date.y);
    flipped.push_back(movedTo(date, dateY));
    flipped.push_back(movedTo(week, weekY));
    flipped.push_back(movedTo(lunar, lunarY));
}

// The digits shift as a block and the three info lines take hour 1's former top. It yields seven
// rectangles, none for the band.
void EachClockCalculation::flipRectsForClockType15(const ClockDetailRects &details, ClockFlipRects &flipped) {
    const Rect &hour0 = details[DETAIL_HOUR0];
    const Rect &hour1 = details[DETAIL_HOUR1];
    const Rect &minute0 = details[DETAIL_MINUTE0];
    const Rect &minute1 = details[DETAIL_MINUTE1];
    const Rect &date = details[DETAIL_DATE];
    // The digits move down together until minute 0 ends where the date ended.
    const int64_t minute0Y = bottomOf(date) - minute0.height;
    // The chain of differences gives the four digits the same shift. With minute 0 at 200 and 80
    // high, and a date ending at 320, minute 0 moves to 240, a shift of 40, so an hour 1 at 100
    // moves to 140.
    const int64_t hour1Y = minute0Y + (static_cast<int64_t>(hour1.y) - minute0.y);
    const int64_t hour0Y = hour1Y + (static_cast<int64_t>(hour0.y) - hour1.y);
    const int64_t minute1Y = hour1Y + (static_cast<int64_t>(minute1.y) - hour1.y);
    flipped.push_back(movedTo(hour0, hour0Y));
    flipped.push_back(movedTo(hour1, hour1Y));
    flipped.push_back(movedTo(minute0, minute0Y));
    flipped.push_back(movedTo(minute1, minute1Y));
    for (size_t info : {DETAIL_DATE, DETAIL_WEEK, DETAIL_LUNAR}) {
        // Uses hour 1's original top, not hour1Y, because the digits have just moved away from it.
        // The three lines share this top and differ only in x.
        flipped.push_back(movedTo(details[info], hour1.y));
    }
}

void EachClockCalculation::flipRectsOf(int32_t clockType, const ClockDetailRects &details, ClockFlipRects &flipped) {
    // The grid walk passes the same buffer for each cell. Without this reset the rectangles would
    // pile up and run past the 16 slots, since push_back does not check the bound.
    flipped.count = 0;
    if (clockType == TIME_TYPE_14) {
        flipRectsForClockType14(details, flipped);
    } else if (clockType == TIME_TYPE_15) {
        flipRectsForClockType15(details, flipped);
    } else {
        // Also the fallback for any style other than 14 and 15, so callers that need to tell
        // unsupported styles apart must test before calling.
        flipRectsForClockType11(details, flipped);
    }
}

std::vector<Rect> EachClockCalculation::getFlipRects(const std::vector<Rect> &details, int32_t clockType) const {
    // The style is tested before the list, so an unsupported style leaves only an info line and
    // its rectangles are never inspected.
    if (clockType != TIME_TYPE_11 && clockType != TIME_TYPE_18 && clockType != TIME_TYPE_14 &&
        clockType != TIME_TYPE_15) {
        AC_LOGI("EachClockCalculation::getFlipRects, clockType: %{public}d, do not support", clockType);
        return {};
    }
    if (!hasAllDetails(details)) {
        return {};
    }
    return mirroredDetails(clockType, details);
}

std::vector<Rect> EachClockCalculation::mirroredDetails(int32_t clockType, const std::vector<Rect> &details) {
    ClockDetailRects fixed;
    // Reads eight elements without a check; getFlipRects makes sure of the length first, and a
    // direct caller has to do the same.
    std::copy_n(details.begin(), kDetailCount, fixed.begin());
    ClockFlipRects flipped;
    flipRectsOf(clockType, fixed, flipped);
    return std::vector<Rect>(flipped.begin(), flipped.end());
}

float EachClockCalculation::checkOverlap(const uint8_t *mask, Rect rect, Point size) {
    // overlapShare settles the empty, missing-mask and out-of-range cases, so the lambda below can
    // index the mask without tests of its own.
    return overlapShare(rect, size, mask != nullptr, [&](const Rect &inside) {
        int64_t subject = 0;
        for (int32_t row = inside.y; row < inside.y + inside.height; ++row) {
            // The mask is stored row by row with size.x cells each: row 2, column 3 of a 10-column
            // mask is cell 23. The index is computed in size_t to avoid a 32-bit product.
            const uint8_t *cells = mask + static_cast<size_t>(row) * static_cast<size_t>(size.x) + inside.x;
            // A row holds at most size.x cells: a 32-bit count per row lets the loop vectorise.
            uint32_t rowSubject = 0;
            for (int32_t column = 0; column < inside.width; ++column) {
                // Any non-zero mask value counts as subject; its size does not matter.
                rowSubject += cells[column] != 0 ? 1u : 0u;
            }
            subject += rowSubject;
        }
        return subject;
    });
}

float EachClockCalculation::checkOverlap(const MaskCoverTable &table, Rect rect) {
    // Shares its edge cases with the raw-mask form through overlapShare, so the two differ only in
    // how the cells are counted.
    return overlapShare(rect, kMaskSize, table.hasMask(),
                        [&](const Rect &inside) { return table.subjectCells(inside); });
}

bool EachClockCalculation::hasFlippedLayout() const {
    const int32_t style = clock->clockType.clockType;
    const bool mirrored =
        style == TIME_TYPE_11 || style == TIME_TYPE_14 || style == TIME_TYPE_15 || style == TIME_TYPE_18;
    // Components or a visible sign switch the mirrored layout off even for these four styles. The
    // flip results are then not written at all, so callers see whatever value they held before the
    // call.
    return mirrored && !hasComponents && !isSignAndVisible;
}

template <typename Cover>
float EachClockCalculation::overlapAt(Point cell, const TimeRectParameter &maskParam, const ClockPartScale &scale,
                                      Cover cover, float &clockRectOverlap, float &flipOverlap) const {
    const Rect clockRect = calTimeRect(cell, maskParam);
    // Measured on the whole rectangle, including the gaps between parts, so it can differ from the
    // returned value, which is the largest single part's share.
    clockRectOverlap = cover(clockRect);
    ClockDetailRects details;
    detailRectsOf(clockRect, scale, maskParam, details);
    // flipOverlap is written only inside this branch; a caller has to initialise it.
    if (hasFlippedLayout()) {
        ClockFlipRects flipped;
        flipRectsOf(clock->clockType.clockType, details, flipped);
        flipOverlap = largestCover(flipped, cover);
    }
    return largestCover(details, cover);
}

float EachClockCalculation::calClockOverlap(Point cell, const TimeRectParameter &maskParam, const uint8_t *mask,
                                            float &clockRectOverlap, float &flipOverlap) const {
    // Suited to a single cell: the part scales are computed anew on each call and the mask is
    // counted cell by cell, where the grid walk prepares the scales once and uses the table.
    return overlapAt(
        cell, maskParam, partScaleOf(*clock, maskParam),
        [mask](const Rect &rect) { return checkOverlap(mask, rect, kMaskSize); }, clockRectOverlap, flipOverlap);
}

float EachClockCalculation::calClockIou(Point cell, const TimeRectParameter &imageParam, const std::vector<Rect> &rects,
                                        float &flipResult) const {
    ClockDetailRects details;
    detailRectsOf(calTimeRect(cell, imageParam), *clock, imageParam, details);
    ClockFlipRects flipped;
    // As in overlapAt, the output argument stays untouched when there is no mirrored layout.
    if (hasFlippedLayout()) {
        flipRectsOf(clock->clockType.clockType, details, flipped);
        flipResult = largestShare(rects, flipped);
    }
    return largestShare(rects, details);
}

// Scores each start cell in mask space for the subject and in image space for heads and bodies.
// Everything that depends only on the style is prepared before the loops. `out` is not cleared:
// candidates are appended and clockMark keeps the minima it came with, while the location lists
// are replaced.
void EachClockCalculation::calEachClockAllPositionInfo(const TimeRectParameter &maskParam,
                                                       const TimeRectParameter &imageParam, const SegEffectResult &seg,
                                                       EachClockAllPositionInfo &out,
                                                       const MaskCoverTable *table) const {
    // The request's table, or one of this style's own (a caller that scores a single style).
    std::unique_ptr<MaskCoverTable> ownTable;
    // With a failed segmentation no table is built and the pointer may stay null; the loop then
    // never calls maskCover, which would dereference it.
    if (table == nullptr && seg.status == 0) {
        ownTable = std::make_unique<MaskCoverTable>(seg.smallMask.data());
        table = ownTable.get();
    }
    // Copies the pointer, so it must be created after the block above has replaced a null one.
    const auto maskCover = [table](const Rect &rect) { return checkOverlap(*table, rect); };
    const std::vector<Point> preferable = getPreferableLocation();
    // Entry 1 of the bottom list is the middle column, so this line depends on the order in
    // getBottomPreferableLocation.
    const Point bottomCenter = getBottomPreferableLocation()[1];
    std::vector<Rect> bodies;
    std::vector<Rect> heads;
    // Without a request both lists stay empty and the head and body measures have no rectangles to
    // compare with.
    if (data != nullptr) {
        data->metadata.getBodyRectList(bodies, true);
        getHeadsRectFromDiffClock(heads);
    }
    const int32_t style = clock->clockType.clockType;
    const bool flips = hasFlippedLayout();
    const ClockPartScale maskScale = partScaleOf(*clock, maskParam);
    const ClockPartScale imageScale = partScaleOf(*clock, imageParam);
    // The image-space parts of a cell serve both the head and the body measures.
    ClockDetailRects imageDetails;
    ClockFlipRects imageFlipped;
    // Columns are the outer loop. As the minima are strict, a tie keeps the leftmost column and,
    // within it, the topmost row.
    for (int32_t column = 0; column < widthSize; ++column) {
        for (int32_t row = 0; row < heightSize; ++row) {
            EachClockEachPositionInfo candidate;
            candidate.coord = Point{column, row, 0.0};
            candidate.clockType = style;
            if (seg.status != 0) {
                // No mask to measure, so the cell counts as fully covered; allOverlap and
                // flipOverlap keep their initial values.
                candidate.overlap = 1.0f;
            } else {
                candidate.overlap = overlapAt(candidate.coord, maskParam, maskScale, maskCover, candidate.allOverlap,
                                              candidate.flipOverlap);
            }
            detailRectsOf(calTimeRect(candidate.coord, imageParam), imageScale, imageParam, imageDetails);
            if (flips) {
                flipRectsOf(style, imageDetails, imageFlipped);
                candidate.flipIou = largestShare(heads, imageFlipped);
                candidate.flipBodyIou = largestShare(bodies, imageFlipped);
            }
            candidate.iou = largestShare(heads, imageDetails);
            candidate.bodyIou = largestShare(bodies, imageDetails);
            // Runs before the preferable test, so the minima can come from a cell that is not kept
            // as a candidate.
            calEachClocMarkInfo(out, candidate);
            candidate.isBottomCenter = sameCell(candidate.coord, bottomCenter);
            // A small grid can list the same cell several times, but this is a yes-or-no test, so
            // the candidate is still added once.
            if (isInPreferableList(preferable, candidate.coord)) {
                out.allPositionInfo.push_back(candidate);
            }
        }
    }
    out.clockMark.print("calAllClockInfo: type: " + std::to_string(style));
    // These lists are filled even when the grid has no start cell; they then hold (0, 0) with no
    // candidate behind it.
    out.leftLocations = getLeftPreferableLocation();
    out.rightLocations = getRightPreferableLocation();
    out.midLocations = getMidPreferableLocation();
    out.bottomLocations = getBottomPreferableLocation();
    out.topLocations = getTopPreferableLocation();
}

// The three minima are tracked independently and may name different cells. If iou is 0.2 at (0, 0)
// and again at (0, 3), the mark stays on (0, 0). The mirrored layout's values take no part.
void EachClockCalculation::calEachClocMarkInfo(EachClockAllPositionInfo &all, const EachClockEachPositionInfo &one) {
    ClockMarkInfo &mark = all.clockMark;
    if (one.iou < mark.minIou) {
        mark.minIou = one.iou;
        mark.minIouCoord = one.coord;
        mark.minIouType = one.clockType;
    }
    if (one.overlap < mark.minOverlap) {
        mark.minOverlap = one.overlap;
        mark.minOverlapCoord = one.coord;
        mark.minOverlapType = one.clockType;
    }
    if (one.bodyIou < mark.minBodyIou) {
        mark.minBodyIou = one.bodyIou;
        mark.minBodyIouCoord = one.coord;
        mark.minBodyIouType = one.clockType;
    }
}

void EachClockCalculation::getHeadsRectFromDiffClock(std::vector<Rect> &heads) const {
    // Without a request the caller's list is left as it was.
    if (data != nullptr) {
        data->metadata.getHeadRectList(heads, true);
    }
}

// A count of 0 or less also yields 0, so the location lists never hold a negative cell.
int32_t EachClockCalculation::lastColumn() const { return widthSize > 1 ? widthSize - 1 : 0; }
int32_t EachClockCalculation::lastRow() const { return heightSize > 1 ? heightSize - 1 : 0; }
// An even count picks the right one of the two middle columns: 4 gives 2, 5 gives 2. With 2
// columns the middle is column 1, which is also the last.
int32_t EachClockCalculation::midColumn() const { return widthSize < 2 ? 0 : widthSize / 2; }
int32_t EachClockCalculation::midRow() const { return heightSize < 2 ? 0 : heightSize / 2; }

// The four corners plus the top, centre and bottom of the middle column. A 5 by 7 grid gives
// (0,0), (0,6), (2,0), (2,3), (2,6), (4,0) and (4,6). The side lists below are subsets of this
// one, so on a non-empty grid each of their cells has a candidate.
std::vector<Point> EachClockCalculation::getPreferableLocation() const {
    const int32_t wl = lastColumn();
    const int32_t hl = lastRow();
    const int32_t wm = midColumn();
    return {
        Point{0, 0, 0.0},   Point{0, hl, 0.0}, Point{wm, 0, 0.0},  Point{wm, midRow(), 0.0},
        Point{wm, hl, 0.0}, Point{wl, 0, 0.0}, Point{wl, hl, 0.0},
    };
}

std::vector<Point> EachClockCalculation::getTopPreferableLocation() const {
    return {Point{0, 0, 0.0}, Point{midColumn(), 0, 0.0}, Point{lastColumn(), 0, 0.0}};
}

std::vector<Point> EachClockCalculation::getBottomPreferableLocation() const {
    const int32_t hl = lastRow();
    // Keep the middle column second: the grid walk takes the bottom centre by index.
    return {Point{0, hl, 0.0}, Point{midColumn(), hl, 0.0}, Point{lastColumn(), hl, 0.0}};
}

std::vector<Point> EachClockCalculation::getLeftPreferableLocation() const {
    return {Point{0, 0, 0.0}, Point{0, lastRow(), 0.0}};
}

std::vector<Point> EachClockCalculation::getRightPreferableLocation() const {
    return {Point{lastColumn(), 0, 0.0}, Point{lastColumn(), lastRow(), 0.0}};
}

std::vector<Point> EachClockCalculation::getMidPreferableLocation() const {
    // The centre cell (midColumn, midRow) is a candidate of the walk but belongs to none of the
    // side lists unless a small grid makes it coincide with another cell.
    return {Point{midColumn(), 0, 0.0}, Point{midColumn(), lastRow(), 0.0}};
}

bool EachClockCalculation::isInPreferableList(const std::vector<Point> &list, const Point &cell) {
    return std::any_of(list.begin(), list.end(), [&](const Point &entry) { return sameCell(entry, cell); });
}
