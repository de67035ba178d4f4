// How much of a rectangle the subject mask fills: the inner loop of all clock scoring. One pass over the
// rectangle's cells, no allocation.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// x doubles as the row stride, so a mask passed to calClockOverlap or calClockOverlapPurity must
// hold kMaskSide rows of kMaskSide cells without padding.
const Point kClockMaskSize{kMaskSide, kMaskSide, 0.0};

// Cells of the mask, 0 for a missing mask or a size below 1: every index is then outside it.
int64_t maskLength(const uint8_t *mask, Point size) {
    if (mask == nullptr || size.x < 1 || size.y < 1) {
        return 0;
    }
    // Widened before the multiplication, so large sides can't overflow 32 bits.
    return static_cast<int64_t>(size.x) * size.y;
}

// When outside is set, the two counts cover just the rows before the failing one, so a caller has
// to test outside before it uses them.
struct CellCount {
    int64_t all = 0;
    int64_t subject = 0;
    bool outside = false;  // a row of the rectangle leaves the mask
};

// Counts the rectangle's cells row by row; a row whose first or last cell lies outside the mask stops
// the count before any of it is read.
CellCount countCells(const uint8_t *mask, Rect rect, Point size) {
    CellCount count;
    const int64_t length = maskLength(mask, size);
    const int64_t width = rect.width;
    // A rectangle without columns reads nothing and reports zero cells, not outside, wherever it
    // lies.
    if (width < 1) {
        return count;
    }
    for (int64_t row = rect.y; row < static_cast<int64_t>(rect.y) + rect.height; ++row) {
        // Cells are stored row after row: with size.x 10, row 2 and rect.x 3 the row starts at
        // index 23, and a width of 4 reads 23 to 26.
        const int64_t first = row * size.x + rect.x;
        if (first < 0 || first + width - 1 >= length) {
            count.outside = true;
            return count;
        }
        const uint8_t *cells = mask + first;
        for (int64_t column = 0; column < width; ++column) {
            // Any non-zero byte is subject, so the mask need not hold exactly 1.
            count.subject += cells[column] != 0 ? 1 : 0;
        }
        count.all += width;
    }
    return count;
}

// Turns a share of subject cells into a score that is low at both ends: 0.05 becomes 0, 0.3 stays
// 0.3, 0.9 becomes about 0.11. A full rectangle still gets about 0.01, which keeps it apart from
// an empty one, and no share from 0 to 1 scores above 0.51.
float purityCut(float share) {
    if (share < 0.1f) {
        return 0.0f;
    }
    if (share > 0.5f) {
        return 1.01f - share;
    }
    return share;
}

// Tests both sides before multiplying, since two negative sides would otherwise give a positive
// area. Callers rely on 0 for an empty rectangle to guard their divisions.
int64_t area(Rect rect) {
    return rect.width > 0 && rect.height > 0 ? static_cast<int64_t>(rect.width) * rect.height : 0;
}

// Area shared by two rectangles, 0 when they only touch or are apart.
int64_t intersectionArea(Rect a, Rect b) {
    const int64_t left = std::max<int64_t>(a.x, b.x);
    const int64_t top = std::max<int64_t>(a.y, b.y);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(a.x) + a.width, static_cast<int64_t>(b.x) + b.width);
    const int64_t bottom =
        std::min<int64_t>(static_cast<int64_t>(a.y) + a.height, static_cast<int64_t>(b.y) + b.height);
    // Needed before the product: rectangles apart in both directions have two negative spans,
    // which would multiply to a positive area.
    if (right <= left || bottom <= top) {
        return 0;
    }
    return (right - left) * (bottom - top);
}

}  // namespace

// The share of the rectangle's cells that are subject, so 30 of 120 gives 0.25. An unusable mask
// or a rectangle that leaves it scores 1, the same as full cover, which makes such a position rank
// worst. This test precedes the one for height, so an empty rectangle scores 1 off the mask and 0
// on it.
float AestheticTimeUtils::checkOverlap(const uint8_t *mask, Rect rect, Point size) {
    if (mask == nullptr || size.x < 1 || size.y < 1 || rect.x < 0 || rect.y < 0 ||
        static_cast<int64_t>(rect.x) + rect.width > size.x || static_cast<int64_t>(rect.y) + rect.height > size.y) {
        return 1.0f;
    }
    if (rect.height < 1) {
        return 0.0f;
    }
    const CellCount count = countCells(mask, rect, size);
    if (count.outside) {
        AC_LOGE("checkOverlap error ,index > length");
        return 1.0f;
    }
    if (count.all == 0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(count.subject) / static_cast<double>(count.all));
}

// Leaves the bounds to countCells, which reports outside for a missing mask because its length is
// then 0. The error value 1 lies above anything purityCut returns for a share, so it can't be
// mistaken for a score.
float AestheticTimeUtils::checkOverlapPurity(const uint8_t *mask, Rect rect, Point size) {
    if (rect.height < 1) {
        return 0.0f;
    }
    const CellCount count = countCells(mask, rect, size);
    if (count.outside) {
        AC_LOGE("AestheticTimeUtils checkOverlapPurity error ,index > length");
        return 1.0f;
    }
    if (count.all == 0) {
        return 0.0f;
    }
    return purityCut(static_cast<float>(static_cast<double>(count.subject) / static_cast<double>(count.all)));
}

// Scans from the top and lets the first subject cell decide: with y 10, height 20 and a first hit
// in row 15 the result is (30 - 15) / 20 = 0.75.
float AestheticTimeUtils::checkOverlapByHeight(const uint8_t *mask, Rect rect, Point size) {
    if (rect.width < 1) {
        return 0.0f;
    }
    const int64_t length = maskLength(mask, size);
    const int64_t bottom = static_cast<int64_t>(rect.y) + rect.height;
    for (int64_t row = rect.y; row < bottom; ++row) {
        for (int64_t column = rect.x; column < static_cast<int64_t>(rect.x) + rect.width; ++column) {
            const int64_t index = row * size.x + column;
            // Checked cell by cell, so a subject cell found earlier still decides the result even
            // if later cells lie outside.
            if (index < 0 || index >= length) {
                AC_LOGE("AestheticTimeUtils checkOverlapByHeight error ,index > length");
                return 1.0f;
            }
            if (mask[index] == 0) {
                continue;
            }
            if (row == 0) {
                return 0.0f;
            }
            return static_cast<float>(bottom - row) / static_cast<float>(rect.height);
        }
    }
    return 0.0f;
}

// Row by row from the top, so the first hit is the highest subject cell, and the leftmost one of
// its row.
Point AestheticTimeUtils::findMaxHeightPoint(const uint8_t *mask, Rect rect, Point size) {
    const int64_t right = static_cast<int64_t>(rect.x) + rect.width;
    const int64_t bottom = static_cast<int64_t>(rect.y) + rect.height;
    if (maskLength(mask, size) > 0) {
        // Only the part of the rectangle inside the mask can hold a subject cell.
        const int64_t firstRow = std::max<int64_t>(rect.y, 0);
        const int64_t lastRow = std::min<int64_t>(bottom, size.y);
        const int64_t firstColumn = std::max<int64_t>(rect.x, 0);
        const int64_t lastColumn = std::min<int64_t>(right, size.x);
        for (int64_t row = firstRow; row < lastRow; ++row) {
            for (int64_t column = firstColumn; column < lastColumn; ++column) {
                if (mask[row * size.x + column] != 0) {
                    return Point{static_cast<int32_t>(column), static_cast<int32_t>(row), 0.0};
                }
            }
        }
    }
    // No hit: the corner just past the rectangle, which no cell inside it can equal.
    return Point{clock_number::clampToInt(right), clock_number::clampToInt(bottom), 0.0};
}

// The worst part decides: one digit on the subject isn't diluted by clear ones. Compare
// calClockOverlapPurity, which averages by area.
float AestheticTimeUtils::calClockOverlap(const uint8_t *mask, const std::vector<Rect> &rects, Rect extra) {
    float largest = checkOverlap(mask, extra, kClockMaskSize);
    for (const Rect &rect : rects) {
        largest = std::max(largest, checkOverlap(mask, rect, kClockMaskSize));
    }
    return largest;
}

// Pools the parts by area before the cut: 100 cells at 0.5 and 300 at 0 give 50 / 400 = 0.125,
// which purityCut keeps.
float AestheticTimeUtils::calClockOverlapPurity(const uint8_t *mask, const std::vector<Rect> &rects, Rect extra) {
    int64_t subject = 0;
    int64_t total = 0;
    auto add = [&](Rect rect) {
        const int64_t cells = area(rect);
        const float weighted =
            static_cast<float>(cells) * checkOverlap(mask, rect, kClockMaskSize) + static_cast<float>(subject);
        // The running count is cut to a whole number after each part.
        subject = static_cast<int64_t>(weighted);
        total += cells;
    };
    for (const Rect &rect : rects) {
        add(rect);
    }
    add(extra);
    // With no area at all the division below would be 0 / 0.
    if (total == 0) {
        return 0.0f;
    }
    return purityCut(static_cast<float>(subject) / static_cast<float>(total));
}

// Divides by the area of the part, not of the union: a part wholly inside a larger target scores
// 1. The result is the largest such fraction over the pairs, 0 without targets.
float AestheticTimeUtils::calClockIou(const std::vector<Rect> &targets, const std::vector<Rect> &parts, Rect extra) {
    float largest = 0.0f;
    for (const Rect &target : targets) {
        for (const Rect &part : parts) {
            if (area(part) > 0) {
                largest = std::max(largest,
                                   static_cast<float>(intersectionArea(target, part)) / static_cast<float>(area(part)));
            }
        }
        if (area(extra) > 0) {
            largest = std::max(largest,
                               static_cast<float>(intersectionArea(target, extra)) / static_cast<float>(area(extra)));
        }
    }
    return largest;
}
