// Mask overlap and head coverage of digit boxes, and the layer maxima over them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Result of one scan. When outside is set the counts stay zero, so callers must test it before
// visited: a refused box would otherwise look like an empty one and score 0 instead of 1.
struct CellCount {
    int64_t visited = 0;
    int64_t subject = 0;
    bool outside = false;
};

// Visits the cells row by row by their linear index. The indices grow in visiting order, so the box stays
// inside the mask exactly when its first and last indices do; 64 bits keep huge boxes from wrapping.
CellCount countLinearCells(const uint8_t *mask, const Rect &rect, int64_t stride, int64_t length) {
    CellCount count;
    // A box without width counts as empty, not as outside, wherever it lies. Height is not tested
    // here; callers must rule out values below 1 first, since the last index would then fall
    // before the first row.
    if (rect.width < 1) {
        return count;
    }
    // With stride 10 and length 100, a box at x 2, y 3, 4 wide and 2 high runs from index 32 to 45
    // and is accepted. With a positive stride, length 0 refuses a box of at least one cell before
    // the mask is read, which is how a null mask is handled.
    const int64_t firstIndex = static_cast<int64_t>(rect.y) * stride + rect.x;
    const int64_t lastIndex = (static_cast<int64_t>(rect.y) + rect.height - 1) * stride + rect.x + rect.width - 1;
    if (firstIndex < 0 || lastIndex >= length) {
        count.outside = true;
        return count;
    }
    for (int64_t row = rect.y; row < static_cast<int64_t>(rect.y) + rect.height; ++row) {
        const uint8_t *cells = mask + row * stride + rect.x;
        for (int64_t column = 0; column < rect.width; ++column) {
            count.subject += cells[column] != 0 ? 1 : 0;
        }
        count.visited += rect.width;
    }
    return count;
}

// Clamps first because a 64-bit value out of range has no faithful 32-bit form: 3000000000 becomes
// 2147483647.
int32_t saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t intersectionArea(const Rect &a, const Rect &b) {
    const int64_t left = std::max<int64_t>(a.x, b.x);
    const int64_t top = std::max<int64_t>(a.y, b.y);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(a.x) + a.width, static_cast<int64_t>(b.x) + b.width);
    const int64_t bottom =
        std::min<int64_t>(static_cast<int64_t>(a.y) + a.height, static_cast<int64_t>(b.y) + b.height);
    // Without this exit, two boxes apart on both axes would multiply two negative spans into a
    // positive area. Boxes that merely touch pass on and give 0. Boxes 10 by 10 at (0,0) and (5,5)
    // give 5 * 5 = 25.
    if (right < left || bottom < top) {
        return 0;
    }
    return (right - left) * (bottom - top);
}

float maxOf(float a, float b, float c, float d) { return std::max(std::max(a, b), std::max(c, d)); }

// The pair or the four fields a layer selects, in the order hours, minutes.
float layerMax(int32_t zIndex, float h0, float h1, float m0, float m1, bool overlapSide) {
    switch (zIndex) {
        case Z_INDEX_NONE:
            return 0.0f;
        case Z_INDEX_ALL:
            return maxOf(h0, h1, m0, m1);
        case Z_INDEX_MINUTES:
            // The two measures read opposite rows: for the minutes layer, overlap looks at the
            // minute digits while the coverage measures look at the hour digits. The hours layer
            // mirrors this.
            return overlapSide ? std::max(m0, m1) : std::max(h0, h1);
        case Z_INDEX_HOURS:
            return overlapSide ? std::max(h0, h1) : std::max(m0, m1);
        default:
            // An unlisted layer gets full coverage, the same value a box outside the mask gets.
            return 1.0f;
    }
}

}  // namespace

float AestheticVariableTimeUtils::checkOverlap(const uint8_t *mask, Rect rect, Point size) {
    if (rect.height < 1) {
        return 0.0f;
    }
    const int64_t length = mask != nullptr && size.x > 0 && size.y > 0 ? static_cast<int64_t>(size.x) * size.y : 0;
    const CellCount count = countLinearCells(mask, rect, size.x, length);
    if (count.outside) {
        AC_LOGE("checkOverlap error ,index > length");
        return 1.0f;
    }
    if (count.visited == 0) {
        return 0.0f;
    }
    // 30 subject cells out of 120 visited give 0.25. Dividing as doubles keeps large counts exact
    // beyond what a float can hold.
    return static_cast<float>(static_cast<double>(count.subject) / static_cast<double>(count.visited));
}

// Same rules as checkOverlap, but the stride and length come from the fixed mask dimensions
// instead of a size argument.
float AestheticVariableTimeUtils::checkOverlapOnMask(const uint8_t *mask, const Rect &rect) {
    if (rect.height < 1) {
        return 0.0f;
    }
    const int64_t length = mask != nullptr ? static_cast<int64_t>(kMaskBytes) : 0;
    const CellCount count = countLinearCells(mask, rect, kMaskSide, length);
    if (count.outside) {
        AC_LOGE("checkOverlap error, index > length");
        return 1.0f;
    }
    if (count.visited == 0) {
        return 0.0f;
    }
    return static_cast<float>(count.subject) / static_cast<float>(count.visited);
}

// Scales the device layout and then adds the origin. Position and size are converted separately,
// so the right edge is the sum of two converted values, not a converted edge.
Rect AestheticVariableTimeUtils::toMaskRect(const ClockLayout &layout, Rect origin, float sx, float sy) {
    const float x = std::fma(static_cast<float>(layout.offset.x), sx, static_cast<float>(origin.x));
    const float y = std::fma(static_cast<float>(layout.offset.y), sy, static_cast<float>(origin.y));
    const float width = sx * static_cast<float>(layout.size.width);
    const float height = sy * static_cast<float>(layout.size.height);
    return Rect{truncToInt32(x), truncToInt32(y), truncToInt32(width), truncToInt32(height)};
}

Rect AestheticVariableTimeUtils::toOriginalRect(const ClockLayout &layout, const Rect &area, const Point &device) {
    if (layout.size.width < 1 || layout.size.height < 1 || device.x < 1 || device.y < 1) {
        return Rect{};
    }
    const float ex = static_cast<float>(area.width) / static_cast<float>(device.x);
    const float ey = static_cast<float>(area.height) / static_cast<float>(device.y);
    const int32_t fx = truncToInt32(ex * static_cast<float>(layout.offset.x));
    const int32_t fy = truncToInt32(ey * static_cast<float>(layout.offset.y));
    // A negative offset pins the box to the area's edge and the part cut off is taken from the
    // size. At scale 0.5, offset -40 and width 200 give fx -20, so x stays at area.x and the width
    // is 100 - 20 = 80.
    const int64_t x = static_cast<int64_t>(area.x) + std::max(fx, 0);
    const int64_t y = static_cast<int64_t>(area.y) + std::max(fy, 0);
    int64_t width = static_cast<int64_t>(truncToInt32(ex * static_cast<float>(layout.size.width))) + std::min(fx, 0);
    int64_t height = static_cast<int64_t>(truncToInt32(ey * static_cast<float>(layout.size.height))) + std::min(fy, 0);
    const int64_t areaRight = static_cast<int64_t>(area.x) + area.width;
    const int64_t areaBottom = static_cast<int64_t>(area.y) + area.height;
    if (x + width > areaRight) {
        width = areaRight - x;
    }
    if (y + height > areaBottom) {
        height = areaBottom - y;
    }
    // Trimming can leave nothing, for instance when the box starts beyond the area's right edge,
    // so the size is tested again here.
    if (width < 1 || height < 1) {
        return Rect{};
    }
    return Rect{saturate(x), saturate(y), saturate(width), saturate(height)};
}

Rect AestheticVariableTimeUtils::clockLayoutToRect(const ClockLayout &layout) {
    return Rect{layout.offset.x, layout.offset.y, layout.size.width, layout.size.height};
}

// The overlap is divided by the listed rect's own area, not by the union: a 10 by 10 rect half
// covered scores 0.5 however large the box is. An empty list scores 0.
float AestheticVariableTimeUtils::computeMaxIouForRect(Rect box, const std::vector<Rect> &list) {
    float best = 0.0f;
    for (const Rect &rect : list) {
        const int64_t area = static_cast<int64_t>(rect.width) * rect.height;
        // The sides are tested one by one because two negative sides would give a positive area.
        if (rect.width < 1 || rect.height < 1 || area < 1) {
            continue;
        }
        const float share = static_cast<float>(intersectionArea(box, rect)) / static_cast<float>(area);
        best = std::max(best, share);
    }
    return best;
}

float AestheticVariableTimeUtils::getOverLapMax(const VarClockIouOverLapInfo &info, int32_t zIndex) {
    return layerMax(zIndex, info.overlapH0, info.overlapH1, info.overlapM0, info.overlapM1, true);
}

float AestheticVariableTimeUtils::getIouMax(const VarClockIouOverLapInfo &info, int32_t zIndex) {
    return layerMax(zIndex, info.iouH0, info.iouH1, info.iouM0, info.iouM1, false);
}

float AestheticVariableTimeUtils::getBodyIouMax(const VarClockIouOverLapInfo &info, int32_t zIndex) {
    return layerMax(zIndex, info.bodyIouH0, info.bodyIouH1, info.bodyIouM0, info.bodyIouM1, false);
}
