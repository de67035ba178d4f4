// Scoring of one plain clock style at every cell of the thin-screen clock grid: how much of the subject
// mask its parts cover, how much of them the heads and bodies cover, and the same for the mirrored
// layout of the styles that have one.
#ifndef AESTHETIC_CLOCK_CORE_EACH_CLOCK_CALCULATION_H
#define AESTHETIC_CLOCK_CORE_EACH_CLOCK_CALCULATION_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

struct AestheticCompositionData;
class MaskCoverTable;

// Screen units to one space (mask or image pixels).
struct TimeRectScale {
    float x = 0.0f;
    float y = 0.0f;
};

// The clock grid mapped into one space.
struct TimeRectParameter {
    Point origin;  // top-left of cell (0, 0); x and y only
    Size areaSize;
    TimeRectScale scale;
    int32_t unitHeight = 0;
    int32_t unitWidth = 0;
    Rect innerRect;  // the inner part of the crop
};

// The eight detail rectangles by component: digits 0-3, the components band 9, date 5, week 6, lunar 7.
using ClockDetailMap = std::unordered_map<ClockShowType, Rect>;

// The same eight rectangles in detail-list order, and up to two mirrored rectangles per detail: the
// per-cell working sets of the grid walk, kept off the heap.
using ClockDetailRects = std::array<Rect, 8>;
struct ClockFlipRects {
    std::array<Rect, 16> rects;
    size_t count = 0;
    void push_back(const Rect &rect) { rects[count++] = rect; }
    const Rect *begin() const { return rects.data(); }
    const Rect *end() const { return rects.data() + count; }
};

// Each part's offset from the clock rectangle (x, y) and size (width, height) in one space, zero for a
// hidden part; the band's entry is unused. It depends only on the style and the space, so a walk takes
// it once.
struct ClockPartScale {
    std::array<Rect, 8> placement;
    std::array<bool, 8> shown{};
};

// Lives for one clock style of one request. The clock and the request stay the caller's and must
// outlive it.
class EachClockCalculation {
public:
    EachClockCalculation(const TimeMeshInfo &meshInfo, const Clock &clock, const AestheticCompositionData *data);

    // The clock's rectangle at a cell; rows include the components band.
    Rect calTimeRect(Point cell, const TimeRectParameter &param) const;
    // The band under the digits, zero without components or for a mesh-poster style.
    Rect calComponentsRect(Rect clockRect, const TimeRectParameter &param) const;
    Rect calClockLayoutRect(Rect clockRect, const ClockLayout &layout, const TimeRectParameter &param) const;
    // Always eight: hour 0, hour 1, minute 0, minute 1, band, date, week, lunar; hidden parts zero.
    std::vector<Rect> calClockDetailRectList(Rect clockRect, const Clock &clock, const TimeRectParameter &param) const;
    // Empty, with an error line, for fewer than eight rectangles.
    ClockDetailMap getClockMap(const std::vector<Rect> &details) const;

    // The mirrored layout of the styles that have one (11, 14, 15, 18), empty for the others.
    std::vector<Rect> getFlipRects(const std::vector<Rect> &details, int32_t clockType) const;
    // The mirrored layout of the first eight of `details` (which must hold eight): styles 14 and 15 their
    // own, every other style that of 11 and 18.
    static std::vector<Rect> mirroredDetails(int32_t clockType, const std::vector<Rect> &details);

    // Share of subject cells of the rectangle in a mask of size.x columns; 1.0 for a rectangle that
    // leaves the mask, 0.0 for one without cells.
    static float checkOverlap(const uint8_t *mask, Rect rect, Point size);
    // The same answer (and error line) for the kMaskSide mask behind `table`, in constant time.
    static float checkOverlap(const MaskCoverTable &table, Rect rect);
    // Mask space: the largest part overlap; writes the whole clock's overlap and, for the mirrored
    // styles, the mirrored layout's.
    float calClockOverlap(Point cell, const TimeRectParameter &maskParam, const uint8_t *mask, float &clockRectOverlap,
                          float &flipOverlap) const;
    // Image space: the largest share of a part covered by one of `rects`; writes the mirrored layout's.
    float calClockIou(Point cell, const TimeRectParameter &imageParam, const std::vector<Rect> &rects,
                      float &flipResult) const;

    // The grid walk: every cell scored and marked, the preferable cells kept as candidates. `table` is the
    // summed-area table of seg's mask when the caller built one for all styles; without it one is built.
    void calEachClockAllPositionInfo(const TimeRectParameter &maskParam, const TimeRectParameter &imageParam,
                                     const SegEffectResult &seg, EachClockAllPositionInfo &out,
                                     const MaskCoverTable *table = nullptr) const;
    // Strict minima of iou, overlap and bodyIou into `all`'s clockMark.
    static void calEachClocMarkInfo(EachClockAllPositionInfo &all, const EachClockEachPositionInfo &one);
    void getHeadsRectFromDiffClock(std::vector<Rect> &heads) const;

    std::vector<Point> getPreferableLocation() const;
    std::vector<Point> getTopPreferableLocation() const;
    std::vector<Point> getBottomPreferableLocation() const;
    std::vector<Point> getLeftPreferableLocation() const;
    std::vector<Point> getRightPreferableLocation() const;
    std::vector<Point> getMidPreferableLocation() const;
    static bool isInPreferableList(const std::vector<Point> &list, const Point &cell);

    Point typeInfo;  // columns, rows (band rows included)
    int32_t widthSize = 0;
    int32_t heightSize = 0;
    bool hasComponents = false;
    bool isSignAndVisible = false;
    int32_t componentRows = 0;
    const Clock *clock = nullptr;
    const AestheticCompositionData *data = nullptr;

private:
    static ClockPartScale partScaleOf(const Clock &clock, const TimeRectParameter &param);
    void detailRectsOf(Rect clockRect, const Clock &clock, const TimeRectParameter &param,
                       ClockDetailRects &details) const;
    void detailRectsOf(Rect clockRect, const ClockPartScale &scale, const TimeRectParameter &param,
                       ClockDetailRects &details) const;
    // False, with an error line, for fewer than eight rectangles.
    bool hasAllDetails(const std::vector<Rect> &details) const;
    // 11 and 18: top-aligned parts to the bottom and bottom-aligned parts to the top.
    static void flipRectsForClockType11(const ClockDetailRects &details, ClockFlipRects &flipped);
    // 14: digits to the bottom, info lines to the top.
    static void flipRectsForClockType14(const ClockDetailRects &details, ClockFlipRects &flipped);
    // 15: info lines up to hour 1's row, digits down under the date.
    static void flipRectsForClockType15(const ClockDetailRects &details, ClockFlipRects &flipped);
    // One of the three above by style; the caller checks that the style has a mirrored layout.
    static void flipRectsOf(int32_t clockType, const ClockDetailRects &details, ClockFlipRects &flipped);
    // Mask space at a cell, each rectangle measured by `cover`: see calClockOverlap.
    template <typename Cover>
    float overlapAt(Point cell, const TimeRectParameter &maskParam, const ClockPartScale &scale, Cover cover,
                    float &clockRectOverlap, float &flipOverlap) const;
    bool hasFlippedLayout() const;
    int32_t lastColumn() const;
    int32_t lastRow() const;
    int32_t midColumn() const;
    int32_t midRow() const;
};

#endif
