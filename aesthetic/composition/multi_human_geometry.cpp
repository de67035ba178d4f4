/*
 * Measures overlaps, spans and unions of rectangles in 64-bit arithmetic, so that adding a
 * position and a size cannot overflow, and saturates to 32 bits when a union becomes a rectangle
 * again. Key-point boxes are built by feeding the counted points through the same union. The area
 * sort puts the largest entry first, which the head-map steps rely on.
 */
#include "aesthetic/composition/multi_human_geometry.h"

#include <algorithm>

#include "aesthetic/composition/checked_convert.h"

float overlapArea(const Rect &a, const Rect &b) {
    const int64_t width = std::min(rectRight(a), rectRight(b)) - std::max<int64_t>(a.x, b.x);
    const int64_t height = std::min(rectBottom(a), rectBottom(b)) - std::max<int64_t>(a.y, b.y);
    // Both sides must be tested before multiplying: two rectangles apart in both directions could
    // give -5 x -4 = 20. Touching edges pass and give an area of 0.
    if (width < 0 || height < 0) {
        return 0.0f;
    }
    return static_cast<float>(width * height);
}

float overlapShare(const Rect &a, const Rect &b, const Rect &of) {
    // The share is relative to `of` alone, so a small face wholly inside a large head scores 1
    // however big the head is. The test also prevents a division by zero.
    const int64_t area = rectArea(of);
    if (area < 1) {
        return 0.0f;
    }
    return overlapArea(a, b) / static_cast<float>(area);
}

bool spansMeet(const Rect &a, const Rect &b) { return a.x <= rectRight(b) && rectRight(a) >= b.x; }

bool spanInsideOrContains(const Rect &inner, const Rect &outer) {
    const bool inside = inner.x >= outer.x && rectRight(inner) <= rectRight(outer);
    const bool contains = inner.x <= outer.x && rectRight(inner) >= rectRight(outer);
    return inside || contains;
}

Rect rectFrom64(int64_t x, int64_t y, int64_t width, int64_t height) {
    return Rect{toInt32Checked(static_cast<double>(x)), toInt32Checked(static_cast<double>(y)),
                toInt32Checked(static_cast<double>(width)), toInt32Checked(static_cast<double>(height))};
}

int32_t scaledFloor(float scale, int32_t value) { return floorToInt32(scale * static_cast<float>(value)); }

// An empty rectangle is not skipped: its corner still moves the bounds.
void RectUnion::include(const Rect &rect) {
    minX_ = std::min<int64_t>(minX_, rect.x);
    minY_ = std::min<int64_t>(minY_, rect.y);
    maxX_ = std::max(maxX_, rectRight(rect));
    maxY_ = std::max(maxY_, rectBottom(rect));
}

void RectUnion::includePoint(const Point &point) {
    minX_ = std::min<int64_t>(minX_, point.x);
    minY_ = std::min<int64_t>(minY_, point.y);
    maxX_ = std::max<int64_t>(maxX_, point.x);
    maxY_ = std::max<int64_t>(maxY_, point.y);
}

Rect RectUnion::toRect() const {
    if (maxX_ <= minX_ || maxY_ <= minY_) {
        return Rect{};
    }
    return rectFrom64(minX_, minY_, maxX_ - minX_, maxY_ - minY_);
}

int64_t RectUnion::width() const {
    if (maxX_ <= minX_ || maxY_ <= minY_) {
        return 0;
    }
    return maxX_ - minX_;
}

Rect keyPointBox(const Bones &bones, size_t first, size_t last, size_t needed) {
    // `last` is inclusive, so the second test protects the indexing even when `needed` is smaller
    // than the range.
    if (bones.points.size() < needed || bones.points.size() <= last) {
        return Rect{};
    }
    RectUnion box;
    for (size_t i = first; i <= last; ++i) {
        // A lone counted point with positive coordinates has equal minimum and maximum, so it
        // yields the zero rectangle.
        if (bones.points[i].score > 0.0) {
            box.includePoint(bones.points[i]);
        }
    }
    return box.toRect();
}

void sortHumanDetectionsByArea(HumanJsMetadata &lists) {
    const auto largerRect = [](const Rect &a, const Rect &b) { return rectArea(a) > rectArea(b); };
    // Stable sorting keeps entries of equal area in their incoming order, which keeps the
    // first-match choices repeatable.
    std::stable_sort(lists.headRects.begin(), lists.headRects.end(), largerRect);
    std::stable_sort(lists.humanRects.begin(), lists.humanRects.end(), largerRect);
    std::stable_sort(lists.bones.begin(), lists.bones.end(),
                     [&](const Bones &a, const Bones &b) { return largerRect(a.rect, b.rect); });
    std::stable_sort(lists.faces.begin(), lists.faces.end(),
                     [&](const Face &a, const Face &b) { return largerRect(a.rect, b.rect); });
}

Rect Bones::calHeadBonesRect() const { return keyPointBox(*this, 0, 4, 5); }
