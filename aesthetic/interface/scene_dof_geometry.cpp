/*
 * Turns integer regions into non-empty rectangles, brings them inside the picture and measures how
 * much of one set is covered by another. Regions are converted first and screen rectangles are
 * then mapped into the picture, while key rectangles are grown by DilateClockRects.
 * CalcClockOcclusionRatioByRegions clamps both sets, intersects them pair by pair and divides two
 * union areas. Those areas come from a sweep over the x edges that hands the y intervals of each
 * strip to CalculateYUnionLength, so overlaps count once. Empty rectangles are dropped on the way
 * without an error, so a result can be shorter than its input.
 */
#include "aesthetic/interface/scene_dof_geometry.h"

#include <algorithm>
#include <cstddef>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kMinScale = 0.01f;
constexpr size_t kRegionNumbers = 4;

// Brings 64-bit results back into range by saturating, where a plain cast would wrap.
int32_t clampToInt32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// floor(v / scale + offset) in single precision; NaN maps to 0 and the rest saturates.
int32_t mapCoordinate(int32_t v, float scale, float offset) {
    // Floor, not truncation: v = 100, scale 2 and offset 10.5 give 60.5 and so 60, while v = -3
    // with scale 2 and offset 0 gives -1.5 and so -2. The scale must not be zero; the caller tests
    // it.
    return floorToInt32(static_cast<float>(v) / scale + offset);
}

}  // namespace

// Orders reversed edges. Equal edges stay equal, so an empty rectangle remains empty and
// IsValidRect still rejects it.
void NormalizeRect(ClockRect &rect) {
    if (rect.right < rect.left) {
        std::swap(rect.left, rect.right);
    }
    if (rect.bottom < rect.top) {
        std::swap(rect.top, rect.bottom);
    }
}

bool IsValidRect(const ClockRect &rect) { return rect.left < rect.right && rect.top < rect.bottom; }

// `hi` is exclusive: ClampInt(1080, 0, 1080) is 1079. With an empty range `lo` wins, so
// ClampInt(5, 0, 0) is 0.
int ClampInt(int v, int lo, int hi) { return std::max(lo, std::min(hi - 1, v)); }

// Edges are ordered before they are clamped. A rectangle entirely beyond the picture ends with
// equal edges, so callers test the result with IsValidRect.
ClockRect ClampRectToImage(ClockRect rect, int width, int height) {
    ClockRect out;
    out.left = ClampInt(std::min(rect.left, rect.right), 0, width);
    out.right = ClampInt(std::max(rect.left, rect.right), 0, width);
    out.top = ClampInt(std::min(rect.top, rect.bottom), 0, height);
    out.bottom = ClampInt(std::max(rect.top, rect.bottom), 0, height);
    return out;
}

// Clamps first and orders afterwards. Clamping preserves order, so the result equals that of
// ClampRectToImage.
ClockRect GetClampedRect(const ClockRect &rect, int width, int height) {
    const int x1 = ClampInt(rect.left, 0, width);
    const int x2 = ClampInt(rect.right, 0, width);
    const int y1 = ClampInt(rect.top, 0, height);
    const int y2 = ClampInt(rect.bottom, 0, height);
    return ClockRect{std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
}

// `out` is written even when the answer is false. Rectangles that merely touch do not intersect:
// [0, 10) and [10, 20) give left = right = 10.
bool IntersectRect(const ClockRect &a, const ClockRect &b, ClockRect &out) {
    out.left = std::max(a.left, b.left);
    out.right = std::min(a.right, b.right);
    out.top = std::max(a.top, b.top);
    out.bottom = std::min(a.bottom, b.bottom);
    return IsValidRect(out);
}

// Zero, negative values and NaN all fail the comparison.
bool IsValidDepth(float value) { return value > 0.0f; }

std::vector<ClockRect> ConvertIntRegionsToClockRects(const IntRegions &regions) {
    std::vector<ClockRect> rects;
    rects.reserve(regions.size());
    for (const std::vector<int32_t> &r : regions) {
        if (r.size() < kRegionNumbers) {
            continue;
        }
        // Reorders from corner pairs to x range, then y range: {300, 50, 100, 80} becomes left
        // 100, right 300, top 50, bottom 80.
        ClockRect rect{std::min(r[0], r[2]), std::max(r[0], r[2]), std::min(r[1], r[3]), std::max(r[1], r[3])};
        if (IsValidRect(rect)) {
            rects.push_back(rect);
        }
    }
    return rects;
}

std::vector<ClockRect> TransformClockRectsToImageLogic(const std::vector<ClockRect> &rects,
                                                       const ImageTransformInfo &info) {
    AC_LOGI("TransformClockRectsToImageLogic: imageWidth:%d, imageHeight:%d, offsetX:%3.3f, offsetY:%3.3f, scale:%3.3f",
            info.imageWidth, info.imageHeight, info.offsetX, info.offsetY, info.scale);
    std::vector<ClockRect> out;
    // Guards the division in mapCoordinate against zero, negative and tiny scales. transformOf
    // passes scale 0 when the request lacks a transform, which ends here with an empty list.
    if (info.scale <= kMinScale || info.imageWidth < 1 || info.imageHeight < 1) {
        return out;
    }
    out.reserve(rects.size());
    for (ClockRect rect : rects) {
        NormalizeRect(rect);
        if (!IsValidRect(rect)) {
            continue;
        }
        const int32_t x1 = mapCoordinate(rect.left, info.scale, info.offsetX);
        const int32_t x2 = mapCoordinate(rect.right, info.scale, info.offsetX);
        const int32_t y1 = mapCoordinate(rect.top, info.scale, info.offsetY);
        const int32_t y2 = mapCoordinate(rect.bottom, info.scale, info.offsetY);
        // With scale 2, offset 0 and a width of 1080, the edges 200 and 600 become 100 and 300.
        // The edges 2400 and 3000 become 1200 and 1500, and both clamp to 1079.
        const int32_t minX = ClampInt(std::min(x1, x2), 0, info.imageWidth);
        const int32_t maxX = ClampInt(std::max(x1, x2), 0, info.imageWidth);
        const int32_t minY = ClampInt(std::min(y1, y2), 0, info.imageHeight);
        const int32_t maxY = ClampInt(std::max(y1, y2), 0, info.imageHeight);
        AC_LOGI("TransformClockRectsToImageLogic: screenRect=[%d,%d,%d,%d], imageRect=[%d,%d,%d,%d]", rect.left,
                rect.top, rect.right, rect.bottom, minX, minY, maxX, maxY);
        ClockRect mapped{minX, maxX, minY, maxY};
        // Collapsing in one direction is enough to reduce the rectangle to a single pixel in both.
        // minX is at most imageWidth - 1, so minX + 1 still fits.
        if (!IsValidRect(mapped)) {
            // Collapsed at the picture's edge: keep one pixel there, so positions in the list survive.
            mapped = ClockRect{minX, minX + 1, minY, minY + 1};
        }
        out.push_back(mapped);
    }
    return out;
}

std::vector<ClockRect> DilateClockRects(const std::vector<ClockRect> &rects, int dilation, int width, int height) {
    std::vector<ClockRect> out;
    if (width <= 0 || height <= 0) {
        return out;
    }
    // Kept in 64 bits so that adding it to an edge near the int32 limits cannot overflow. A
    // negative dilation counts as 0.
    const int64_t d = std::max(dilation, 0);
    for (ClockRect rect : rects) {
        NormalizeRect(rect);
        if (!IsValidRect(rect)) {
            continue;
        }
        // With a dilation of 3, [10, 20) grows to [7, 23), and a left edge of 1 becomes -2 and is
        // clamped to 0 next.
        ClockRect grown{clampToInt32(rect.left - d), clampToInt32(rect.right + d), clampToInt32(rect.top - d),
                        clampToInt32(rect.bottom + d)};
        grown = ClampRectToImage(grown, width, height);
        if (IsValidRect(grown)) {
            out.push_back(grown);
        }
    }
    return out;
}

// Merges sorted intervals into runs: (0, 10), (5, 20), (30, 40) form the runs 0 to 20 and 30 to
// 40, so 20 + 10 = 30. Unsorted input would give a wrong sum, as a run is closed once a later
// start lies beyond it.
int64_t CalculateYUnionLength(const std::vector<YInterval> &intervals) {
    if (intervals.empty()) {
        return 0;
    }
    int64_t runStart = intervals.front().first;
    int64_t runEnd = intervals.front().second;
    int64_t sum = 0;
    for (size_t i = 1; i < intervals.size(); ++i) {
        const int64_t start = intervals[i].first;
        const int64_t end = intervals[i].second;
        if (start > runEnd) {
            sum += runEnd - runStart;
            runStart = start;
            runEnd = end;
        } else {
            // The maximum is needed because an interval may lie wholly inside the run, as (2, 5)
            // does in (0, 10).
            runEnd = std::max(runEnd, end);
        }
    }
    return sum + runEnd - runStart;
}

// Cuts the plane at each left and right edge and adds strip width times covered height. {0, 10, 0,
// 10} and {5, 15, 0, 10} give the edges 0, 5, 10, 15 and three strips of 5 x 10, so 150 and not
// 200.
uint64_t CalcRectUnionArea(const std::vector<ClockRect> &rects) {
    std::vector<int32_t> xs;
    xs.reserve(rects.size() * 2);
    for (const ClockRect &rect : rects) {
        if (IsValidRect(rect)) {
            xs.push_back(rect.left);
            xs.push_back(rect.right);
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    if (xs.size() < 2) {
        return 0;
    }
    uint64_t total = 0;
    std::vector<YInterval> intervals;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const int32_t x0 = xs[i];
        const int32_t x1 = xs[i + 1];
        intervals.clear();
        for (const ClockRect &rect : rects) {
            // Strip borders are taken from the rectangles' own edges, so a rectangle spans a strip
            // completely or not at all.
            if (IsValidRect(rect) && rect.left <= x0 && rect.right >= x1) {
                intervals.emplace_back(rect.top, rect.bottom);
            }
        }
        std::sort(intervals.begin(), intervals.end());
        const int64_t span = static_cast<int64_t>(x1) - x0;
        total += static_cast<uint64_t>(span * CalculateYUnionLength(intervals));
    }
    return total;
}

// Share of the clock area under key areas, from 0 to 1; empty input gives 0. A 100 x 100 clock
// whose right half is covered gives 5000 / 10000 = 0.5.
float CalcClockOcclusionRatioByRegions(int width, int height, const std::vector<ClockRect> &clockRects,
                                       const std::vector<ClockRect> &keyRects) {
    if (width <= 0 || height <= 0 || clockRects.empty() || keyRects.empty()) {
        return 0.0f;
    }
    const auto clampAll = [width, height](const std::vector<ClockRect> &rects) {
        std::vector<ClockRect> clamped;
        for (const ClockRect &rect : rects) {
            const ClockRect c = ClampRectToImage(rect, width, height);
            if (IsValidRect(c)) {
                clamped.push_back(c);
            }
        }
        return clamped;
    };
    const std::vector<ClockRect> clocks = clampAll(clockRects);
    const std::vector<ClockRect> keys = clampAll(keyRects);
    if (clocks.empty() || keys.empty()) {
        return 0.0f;
    }
    const uint64_t denominator = CalcRectUnionArea(clocks);
    if (denominator == 0) {
        return 0.0f;
    }
    // Pairs may overlap each other when key areas do, so their areas are not added up; the union
    // below counts each pixel once.
    std::vector<ClockRect> intersections;
    for (const ClockRect &clock : clocks) {
        for (const ClockRect &key : keys) {
            ClockRect both;
            if (IntersectRect(clock, key, both)) {
                intersections.push_back(both);
            }
        }
    }
    const uint64_t numerator = CalcRectUnionArea(intersections);
    return static_cast<float>(numerator) / static_cast<float>(denominator);
}

// Scans row by row and stops at the first subject pixel. The test against `limit` covers the upper
// end alone, so the rectangle must have no negative edges; HasClockSubjectIntersectionLogic clamps
// it beforehand.
bool HasClockRectIntersection(int height, int maskStride, const uint8_t *mask, const ClockRect &rect) {
    const int64_t limit = static_cast<int64_t>(height) * maskStride;
    for (int64_t y = rect.top; y < rect.bottom; ++y) {
        for (int64_t x = rect.left; x < rect.right; ++x) {
            const int64_t index = y * maskStride + x;
            if (index >= limit) {
                AC_LOGE("HasClockRectIntersection invalid maskIdx:%d", static_cast<int>(index));
                return false;
            }
            // Alpha is the fourth byte of a pixel: pixel 10 has it at byte 43.
            if (mask[index * 4 + 3] > kSubjectAlphaThreshold) {
                return true;
            }
        }
    }
    return false;
}
