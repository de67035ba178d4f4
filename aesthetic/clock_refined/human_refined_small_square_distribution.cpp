// Where the subject's pixels lie in the crop: counts over a 3 x 3 split of the crop in mask cells, in one
// pass without allocation, turned into a column, a row and the position between them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Side length of the square mask in cells. calculateMaskDistribution uses it as both width and
// height, so the mask it receives must hold 512 x 512 bytes, stored row by row.
constexpr int32_t kMaskCells = 512;
// The two shares are about 5/12 and 7/12, so the middle strip takes roughly a sixth of the crop
// width and each side the rest in equal parts. The rows, in contrast, are split into thirds.
constexpr float kMiddleLeftShare = 0.41666666f;
constexpr float kMiddleRightShare = 0.5833334f;
constexpr float kSideLead = 0.15f;
constexpr float kMiddleLead = 0.1f;

// Position by column (rows of the table) and row (its columns).
constexpr int32_t kPositions[3][3] = {
    {5, 3, 7},
    {1, 0, 2},
    {6, 4, 8},
};

// The neutral answer when no subject can be located. The three values belong together: position 0
// is the entry of kPositions for column 1 and row 1.
void setCentre(BalanceInfo &info) {
    info.position = 0;
    info.xPosition = 1;
    info.yPosition = 1;
}

// Rounds down within the crop and adds the origin afterwards. A crop of width 100 at x 10 gets the
// bounds 41 + 10 = 51 and 58 + 10 = 68, so its middle strip covers columns 51 to 67.
int32_t boundAt(float share, int32_t width, int32_t origin) {
    return static_cast<int32_t>(std::floor(share * static_cast<float>(width))) + origin;
}

}  // namespace

// Counts a non-zero pixel once by column and once by row, whatever its value, so left + middle +
// right and top + center + bottom both grow in step with `total`. `x` and `y` must be mask
// coordinates like the bounds, and a pixel lying on a bound belongs to the region after it.
void calPixelStatistics(int32_t x, int32_t y, const DistributionBoundaries &boundaries, unsigned char pixel,
                        PixelStatistics &statistics) {
    if (pixel == 0) {
        return;
    }
    ++statistics.total;
    if (x < boundaries.middleLeftBound) {
        ++statistics.left;
    } else if (x < boundaries.middleRightBound) {
        ++statistics.middle;
    } else {
        ++statistics.right;
    }
    if (y < boundaries.middleTopBound) {
        ++statistics.top;
    } else if (y < boundaries.middleBottomBound) {
        ++statistics.center;
    } else {
        ++statistics.bottom;
    }
}

// Accepts a crop that overlaps the mask in at least one cell and need not lie inside it: x 500
// with width 100 passes, x 512 does not. A zero or negative size fails as well. On failure `info`
// already holds the centre, so the caller can stop there.
bool AestheticTimeHumanReFinedSmallSquare::validateMaskDistributionParams(const Rect &rect, BalanceInfo &info) {
    // Widened before the addition, since an origin plus a size may exceed the int32 range.
    const int64_t right = static_cast<int64_t>(rect.x) + rect.width;
    const int64_t bottom = static_cast<int64_t>(rect.y) + rect.height;
    const bool columns = std::max<int64_t>(rect.x, 0) < std::min<int64_t>(right, kMaskCells);
    const bool rows = std::max<int64_t>(rect.y, 0) < std::min<int64_t>(bottom, kMaskCells);
    if (columns && rows) {
        return true;
    }
    AC_LOGI("validateMaskDistributionParams: invalid input data");
    setCentre(info);
    return false;
}

// The bounds are in mask coordinates and come from the whole crop, even where it reaches beyond
// the mask; counting is what clips it.
void AestheticTimeHumanReFinedSmallSquare::calculateDistributionBoundaries(const Rect &rect,
                                                                           DistributionBoundaries &boundaries) {
    boundaries.middleLeftBound = boundAt(kMiddleLeftShare, rect.width, rect.x);
    boundaries.middleRightBound = boundAt(kMiddleRightShare, rect.width, rect.x);
    boundaries.middleTopBound = rect.y + rect.height / 3;
    // Multiplying before dividing keeps the precision: height 100 at y 0 gives 66, where twice the
    // rounded third would also give 66, but height 101 gives 67 instead of 66. The 64-bit product
    // avoids overflow at large heights.
    boundaries.middleBottomBound = static_cast<int32_t>(rect.y + (2 * static_cast<int64_t>(rect.height)) / 3);
    AC_LOGI("calculateDistributionBoundaries, middleLeftBound:%{public}d, rightBound:%{public}d",
            boundaries.middleLeftBound, boundaries.middleRightBound);
}

// Adds to `statistics` without resetting it, so a fresh object is needed for each crop. A null
// mask skips the loop and leaves the counts unchanged.
void AestheticTimeHumanReFinedSmallSquare::countMaskPixelsInRegions(const unsigned char *mask, const Rect &rect,
                                                                    const DistributionBoundaries &boundaries,
                                                                    int32_t width, int32_t height,
                                                                    PixelStatistics &statistics) {
    // Only the part of the crop inside the mask is read.
    const int64_t firstRow = std::max<int64_t>(rect.y, 0);
    const int64_t endRow = std::min<int64_t>(static_cast<int64_t>(rect.y) + rect.height, height);
    const int64_t firstColumn = std::max<int64_t>(rect.x, 0);
    const int64_t endColumn = std::min<int64_t>(static_cast<int64_t>(rect.x) + rect.width, width);
    for (int64_t y = firstRow; mask != nullptr && y < endRow; ++y) {
        // `y` is 64-bit, so the row offset is computed without int32 overflow.
        const unsigned char *row = mask + y * width;
        for (int64_t x = firstColumn; x < endColumn; ++x) {
            calPixelStatistics(static_cast<int32_t>(x), static_cast<int32_t>(y), boundaries, row[x], statistics);
        }
    }
    AC_LOGI(
        "countMaskPixelsInRegions: total=%{public}d, left=%{public}d, middle=%{public}d, right=%{public}d, "
        "top=%{public}d, center=%{public}d, bottom=%{public}d",
        statistics.total, statistics.left, statistics.middle, statistics.right, statistics.top, statistics.center,
        statistics.bottom);
}

// Must pass before calculateRegionRatios, which divides by the total. On failure it sets the
// centre itself.
bool AestheticTimeHumanReFinedSmallSquare::hasValidMaskPixels(const PixelStatistics &statistics, BalanceInfo &info) {
    if (statistics.total != 0) {
        return true;
    }
    AC_LOGI("hasValidMaskPixels: no valid mask pixels found");
    setCentre(info);
    return false;
}

// Requires a non-zero total. The three column shares add up to about 1, and so do the three row
// shares.
void AestheticTimeHumanReFinedSmallSquare::calculateRegionRatios(const PixelStatistics &statistics,
                                                                 RegionRatios &ratios) {
    const float total = static_cast<float>(statistics.total);
    ratios.leftRatio = static_cast<float>(statistics.left) / total;
    ratios.middleRatio = static_cast<float>(statistics.middle) / total;
    ratios.rightRatio = static_cast<float>(statistics.right) / total;
    ratios.topRatio = static_cast<float>(statistics.top) / total;
    ratios.centerRatio = static_cast<float>(statistics.center) / total;
    ratios.bottomRatio = static_cast<float>(statistics.bottom) / total;
    AC_LOGI(
        "calculateRegionRatios: leftRatio=%.3f, middleRatio=%.3f, rightRatio=%.3f, topRatio=%.3f, centerRatio=%.3f, "
        "bottomRatio=%.3f",
        ratios.leftRatio, ratios.middleRatio, ratios.rightRatio, ratios.topRatio, ratios.centerRatio,
        ratios.bottomRatio);
}

// A side must lead the opposite side by more than 0.15 and the middle by more than 0.1; anything
// less clear counts as the middle. Right 0.50, left 0.30, middle 0.20 gives 2, but right 0.45,
// left 0.35, middle 0.20 gives 1, as 0.45 does not exceed 0.35 + 0.15.
int32_t AestheticTimeHumanReFinedSmallSquare::determineHorizontalPosition(const RegionRatios &ratios) {
    if (ratios.rightRatio > ratios.leftRatio + kSideLead && ratios.rightRatio > ratios.middleRatio + kMiddleLead) {
        return 2;
    }
    if (ratios.leftRatio > ratios.rightRatio + kSideLead && ratios.leftRatio > ratios.middleRatio + kMiddleLead) {
        return 0;
    }
    return 1;
}

// No lead is needed here, a plain majority is enough. Ties move away from the bottom, and one
// between top and center goes to the center: bottom 0.4, center 0.4, top 0.2 gives 1.
int32_t AestheticTimeHumanReFinedSmallSquare::determineVerticalPosition(const RegionRatios &ratios) {
    if (ratios.bottomRatio > std::max(ratios.topRatio, ratios.centerRatio)) {
        return 2;
    }
    return ratios.topRatio > ratios.centerRatio ? 0 : 1;
}

// Indexes outside the table leave `position` unchanged. The column comes first in the lookup:
// column 0 with row 2 gives 7. The cast relies on the table values matching those of Position.
void AestheticTimeHumanReFinedSmallSquare::setPositionEnum(int32_t xPosition, int32_t yPosition, Position &position) {
    if (xPosition < 0 || xPosition > 2 || yPosition < 0 || yPosition > 2) {
        return;
    }
    position = static_cast<Position>(kPositions[xPosition][yPosition]);
}

// Runs count, check, shares and placement in that order. `boundaries` must have been computed from
// the same `rect`, or pixels would be sorted into the wrong regions. When no pixel is found, the
// centre set by hasValidMaskPixels is the result.
void AestheticTimeHumanReFinedSmallSquare::calculateMaskDistribution(const unsigned char *mask, const Rect &rect,
                                                                     DistributionBoundaries boundaries,
                                                                     BalanceInfo &info) {
    PixelStatistics statistics;
    countMaskPixelsInRegions(mask, rect, boundaries, kMaskCells, kMaskCells, statistics);
    if (!hasValidMaskPixels(statistics, info)) {
        return;
    }
    RegionRatios ratios;
    calculateRegionRatios(statistics, ratios);
    info.xPosition = determineHorizontalPosition(ratios);
    info.yPosition = determineVerticalPosition(ratios);
    // Needs no range check, as both helpers return 0, 1 or 2: column 2 with row 0 gives position
    // 6.
    info.position = kPositions[info.xPosition][info.yPosition];
    AC_LOGI(
        "calculateMaskDistribution: \xe6\x9c\x80\xe7\xbb\x88\xe7\xbb\x93\xe6\x9e\x9c xPosition=%{public}d, "
        "yPosition=%{public}d, position=%{public}d",
        info.xPosition, info.yPosition, info.position);
}
