// Rectangle measures the multi-person crop rules share: overlaps, horizontal spans, running unions by
// their corners, and the order of the request's person lists. Areas are 64-bit: a rectangle from
// JavaScript may be large enough for width x height to leave the 32-bit range.
#ifndef AESTHETIC_COMPOSITION_MULTI_HUMAN_GEOMETRY_H
#define AESTHETIC_COMPOSITION_MULTI_HUMAN_GEOMETRY_H

#include <cstddef>
#include <cstdint>
#include <limits>

#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

constexpr int32_t kUnionStart = std::numeric_limits<int32_t>::max();

inline int64_t rectArea(const Rect &rect) { return static_cast<int64_t>(rect.width) * rect.height; }
inline int64_t rectRight(const Rect &rect) { return static_cast<int64_t>(rect.x) + rect.width; }
inline int64_t rectBottom(const Rect &rect) { return static_cast<int64_t>(rect.y) + rect.height; }

// At least 1 wide and 1 high.
inline bool isValidRect(const Rect &rect) { return rect.width >= 1 && rect.height >= 1; }

// (min right - max left) x (min bottom - max top), 0 when either side is negative.
float overlapArea(const Rect &a, const Rect &b);
// overlapArea(a, b) over the area of `of` (0 when that area is below 1).
float overlapShare(const Rect &a, const Rect &b, const Rect &of);
// The closed horizontal spans [x, x + width] share at least one point.
bool spansMeet(const Rect &a, const Rect &b);
// The span of `inner` lies inside the span of `outer` or contains it, ends inclusive.
bool spanInsideOrContains(const Rect &inner, const Rect &outer);

// A rectangle from 64-bit corners and sides, each saturated into the 32-bit range.
Rect rectFrom64(int64_t x, int64_t y, int64_t width, int64_t height);

// floor(s x v) of the single-precision product.
int32_t scaledFloor(float scale, int32_t value);

// A union held by its corners. The corners start where the caller says (the rules start the minimum at
// kUnionStart or at the image size, and the maximum at 0), so a rectangle that reaches below the start
// of the maximum does not lower it.
class RectUnion {
public:
    RectUnion(int64_t minX, int64_t minY, int64_t maxX, int64_t maxY)
        : minX_(minX), minY_(minY), maxX_(maxX), maxY_(maxY) {}
    RectUnion() : RectUnion(kUnionStart, kUnionStart, 0, 0) {}

    // Lowers the minimum to (x, y) and raises the maximum to (right, bottom).
    void include(const Rect &rect);
    void includePoint(const Point &point);
    // (minimum, maximum - minimum) when the maximum exceeds the minimum in both coordinates, else zero.
    Rect toRect() const;
    // Maximum x minus minimum x under the same condition, else 0.
    int64_t width() const;

    int64_t minX() const { return minX_; }
    int64_t minY() const { return minY_; }
    int64_t maxX() const { return maxX_; }
    int64_t maxY() const { return maxY_; }

private:
    int64_t minX_;
    int64_t minY_;
    int64_t maxX_;
    int64_t maxY_;
};

// Box of the key points first..last that count (score above 0), minimum started at kUnionStart and
// maximum at 0; the zero rectangle when the record has fewer than `needed` points or the box is empty.
Rect keyPointBox(const Bones &bones, size_t first, size_t last, size_t needed);

// Head and body rectangles by area, skeletons and faces by the area of their rectangle, largest first.
void sortHumanDetectionsByArea(HumanJsMetadata &lists);

#endif
