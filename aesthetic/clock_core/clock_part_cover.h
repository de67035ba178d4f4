// How much of a clock's parts the subject covers: by rectangles (heads, bodies) and by the subject mask.
// Shared by the plain and the mesh-poster clock scoring so both measure a part the same way.
#ifndef AESTHETIC_CLOCK_CORE_CLOCK_PART_COVER_H
#define AESTHETIC_CLOCK_CORE_CLOCK_PART_COVER_H

#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/each_clock_calculation.h"
#include "aesthetic/interface/records/geometry.h"

namespace part_cover {

// Area in 64 bits; 0 for a rectangle without width or height.
inline int64_t areaOf(const Rect &rect) {
    if (rect.width < 1 || rect.height < 1) {
        return 0;
    }
    return static_cast<int64_t>(rect.width) * rect.height;
}

// Area of the intersection; 0 for rectangles that miss or only touch each other.
inline int64_t intersectionArea(const Rect &a, const Rect &b) {
    const int64_t left = std::max<int64_t>(a.x, b.x);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(a.x) + a.width, static_cast<int64_t>(b.x) + b.width);
    const int64_t top = std::max<int64_t>(a.y, b.y);
    const int64_t bottom =
        std::min<int64_t>(static_cast<int64_t>(a.y) + a.height, static_cast<int64_t>(b.y) + b.height);
    if (left >= right || top >= bottom) {
        return 0;
    }
    return (right - left) * (bottom - top);
}

// Share of `part` that `target` covers; 0 for a part without area.
inline float coveredShare(const Rect &target, const Rect &part) {
    const int64_t partArea = areaOf(part);
    if (partArea < 1) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(intersectionArea(target, part)) / static_cast<double>(partArea));
}

// The largest share of any of `parts` that one of `targets` covers; ranges of rectangles.
template <typename Targets, typename Parts>
float largestShare(const Targets &targets, const Parts &parts) {
    float largest = 0.0f;
    for (const Rect &part : parts) {
        // A part without area has no share to cover.
        const int64_t partArea = areaOf(part);
        if (partArea < 1) {
            continue;
        }
        for (const Rect &target : targets) {
            const double covered = static_cast<double>(intersectionArea(target, part));
            largest = std::max(largest, static_cast<float>(covered / static_cast<double>(partArea)));
        }
    }
    return largest;
}

// The largest `cover(rect)` over `rects`, 0 for none.
template <typename Rects, typename Cover>
float largestCover(const Rects &rects, Cover cover) {
    float largest = 0.0f;
    for (const Rect &rect : rects) {
        largest = std::max(largest, cover(rect));
    }
    return largest;
}

inline float largestOverlap(const uint8_t *mask, const std::vector<Rect> &rects) {
    const Point maskSize{kMaskSide, kMaskSide, 0.0};
    return largestCover(rects,
                        [&](const Rect &rect) { return EachClockCalculation::checkOverlap(mask, rect, maskSize); });
}

}  // namespace part_cover

#endif  // AESTHETIC_CLOCK_CORE_CLOCK_PART_COVER_H
