// The balance of the picture inside the crop, measured on the 512 x 512 subject mask with integer
// weights only; the sums are 64-bit so that the whole mask cannot overflow them.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

// Turns the mask inside the crop into one of nine positions on a 3 x 3 layout.
// calCompositionBalance checks its inputs, maps and clips the crop to mask cells, and has
// calBalanceWeights sum each side by distance from the centre. calBMValue reduces opposing sums to
// a horizontal and a vertical lean, which determinePosition compares with the limits. A refusal
// writes a default BalanceInfo instead. fixLocationBalance can then carry the column into the
// request, while the preferable cell list stands apart from this path.
constexpr uint8_t kSubjectThreshold = 129;
constexpr int64_t kWeightPerCell = 100;
constexpr float kLeftLimit = -0.28f;
constexpr float kRightLimit = 0.28f;
constexpr float kBottomLimit = -0.3f;
constexpr float kTopLimit = 0.3f;

struct SideSums {
    int64_t left = 0;
    int64_t right = 0;
    int64_t top = 0;
    int64_t bottom = 0;
    int64_t cells = 0;
};

}  // namespace

void AestheticTimeUtilsEX::calCompositionBalance(const BalanceCompositionParams &params, BalanceInfo *info) {
    AC_LOGI("AestheticTimeUtil, calBalance");
    if (!checkBalanceInputs(params, info)) {
        setDefaultBalanceResult(info);
        AC_LOGI("AestheticTimeUtil, calBalance checkBalanceInputs invalid");
        return;
    }
    const float scaleX = static_cast<float>(kMaskSide) / static_cast<float>(params.pixelMapInfo.x);
    const float scaleY = static_cast<float>(kMaskSide) / static_cast<float>(params.pixelMapInfo.y);
    const Rect &crop = params.cropRect;
    // Width and height are floored too, so a sliver can vanish: a crop 3 pixels wide in an image
    // 4000 wide is 0.384 cells, which becomes 0 and is turned down by checkBounds.
    const Rect maskRect{
        floorToInt32(scaleX * static_cast<float>(crop.x)), floorToInt32(scaleY * static_cast<float>(crop.y)),
        floorToInt32(scaleX * static_cast<float>(crop.width)), floorToInt32(scaleY * static_cast<float>(crop.height))};
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    if (!checkBounds(maskRect, left, top, right, bottom)) {
        setDefaultBalanceResult(info);
        AC_LOGE("AestheticTimeUtil, calBalance checkBounds invalid, with rect: %{public}s", crop.toString().c_str());
        return;
    }
    const BalanceWeightCalculationParams weights{
        params.mask, left, top, right, bottom, (left + right) / 2, (top + bottom) / 2, params.subjectOnly};
    int64_t leftSum = 0;
    int64_t rightSum = 0;
    int64_t topSum = 0;
    int64_t bottomSum = 0;
    calBalanceWeights(weights, leftSum, rightSum, topSum, bottomSum);
    // Argument order sets the sign: a heavier right or top is positive, and the corner and edge
    // checks rely on that.
    const float horizontal = calBMValue(rightSum, leftSum);
    const float vertical = calBMValue(topSum, bottomSum);
    const Position position = determinePosition(horizontal, vertical);
    int32_t column = 1;
    int32_t row = 1;
    getPositionCoordinates(position, column, row);
    AC_LOGI("AestheticTimeUtil, calBalance Weights: L=%{public}ld, R=%{public}ld, T=%{public}ld, B=%{public}ld",
            static_cast<long>(leftSum), static_cast<long>(rightSum), static_cast<long>(topSum),
            static_cast<long>(bottomSum));
    AC_LOGI("AestheticTimeUtil, calBalance Balance: H=%{public}.3f, V=%{public}.3f, Position=%{public}d",
            static_cast<double>(horizontal), static_cast<double>(vertical), static_cast<int>(position));
    info->position = position;
    info->xPosition = column;
    info->yPosition = row;
}

// A null info is refused here too; setDefaultBalanceResult accepts null, so the caller can reset
// the result without asking why the check failed. The pixelMapInfo test guards the two scale
// divisions.
bool AestheticTimeUtilsEX::checkBalanceInputs(const BalanceCompositionParams &params, const BalanceInfo *info) {
    if (info == nullptr) {
        AC_LOGE("AestheticTimeUtilsEX, checkBalanceInputs balanceInfo is null");
        return false;
    }
    if (params.mask == nullptr) {
        AC_LOGE("AestheticTimeUtilsEX, checkBalanceInputs params.mask is null");
        return false;
    }
    if (params.cropRect.width <= 0 || params.cropRect.height <= 0) {
        AC_LOGE("AestheticTimeUtilsEX, checkBalanceInputs invalid cropRect: %s", params.cropRect.toString().c_str());
        return false;
    }
    if (params.pixelMapInfo.x <= 0 || params.pixelMapInfo.y <= 0) {
        AC_LOGE("AestheticTimeUtilsEX, checkBalanceInputs invalid pixelMapInfo: (%{public}d,%{public}d)",
                params.pixelMapInfo.x, params.pixelMapInfo.y);
        return false;
    }
    return true;
}

// Clips to the mask so that calBalanceWeights can index cells without checks of its own. A
// rectangle at x -20 with width 100 gives left 0 and right 80; one at x 500 with width 50 ends at
// 512. The far edges are added in 64 bits because x plus width may not fit in 32. False means
// nothing is left inside the mask.
bool AestheticTimeUtilsEX::checkBounds(Rect maskRect, int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) {
    left = std::max(maskRect.x, 0);
    top = std::max(maskRect.y, 0);
    right = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(maskRect.x) + maskRect.width, kMaskSide));
    bottom = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(maskRect.y) + maskRect.height, kMaskSide));
    return left < right && top < bottom;
}

void AestheticTimeUtilsEX::calBalanceWeights(const BalanceWeightCalculationParams &params, int64_t &left,
                                             int64_t &right, int64_t &top, int64_t &bottom) {
    SideSums subject;
    SideSums background;
    for (int32_t row = params.top; row < params.bottom; ++row) {
        const uint8_t *cells = params.mask + static_cast<size_t>(row) * kMaskSide;
        // Weight grows with distance, and the centre row counts for neither side. With a centre of
        // 4, row 1 weighs 300 towards the top and row 6 weighs 200 towards the bottom; columns
        // work the same way.
        const int64_t topWeight = row < params.centerY ? kWeightPerCell * (params.centerY - row) : 0;
        const int64_t bottomWeight = row > params.centerY ? kWeightPerCell * (row - params.centerY) : 0;
        for (int32_t column = params.left; column < params.right; ++column) {
            SideSums &sums = cells[column] >= kSubjectThreshold ? subject : background;
            sums.left += column < params.centerX ? kWeightPerCell * (params.centerX - column) : 0;
            sums.right += column > params.centerX ? kWeightPerCell * (column - params.centerX) : 0;
            sums.top += topWeight;
            sums.bottom += bottomWeight;
            ++sums.cells;
        }
    }
    // Each background sum goes to the opposite side. A background of 9000 on the right and 6000 on
    // the left becomes left 9000 and right 6000, a lean of -0.33, which is past the left limit.
    // Equal cell counts keep the subject's own sums.
    if (subject.cells < background.cells && !params.subjectOnly) {
        // The free background mirrored stands for the subject's weight.
        left = background.right;
        right = background.left;
        top = background.bottom;
        bottom = background.top;
        return;
    }
    // With subjectOnly set and no subject cell in the crop, all four sums are 0 and the position
    // ends up as the centre.
    left = subject.left;
    right = subject.right;
    top = subject.top;
    bottom = subject.bottom;
}

// Dividing by the larger side keeps sums that are not negative within -1 to 1: 300 against 400
// gives -0.25. Two empty sides give 0 instead of a division by zero.
float AestheticTimeUtilsEX::calBMValue(int64_t a, int64_t b) {
    const int64_t larger = std::max(a, b);
    if (larger == 0) {
        return 0.0f;
    }
    const float value = static_cast<float>(a - b) / static_cast<float>(larger);
    return std::clamp(value, -1.0f, 1.0f);
}

Position AestheticTimeUtilsEX::determinePosition(float h, float v) {
    AC_LOGI("AestheticTimeUtilsEX::determinePosition, calBalance Balance: H=%{public}.3f, V=%{public}.3f",
            static_cast<double>(h), static_cast<double>(v));
    const Position corner = checkCornerPosition(h, v);
    // The centre value from the corner check means only that no corner matched, so the edges still
    // have to be tried.
    return corner != POSITION_CENTER ? corner : checkEdgePosition(h, v);
}

Position AestheticTimeUtilsEX::checkCornerPosition(float h, float v) {
    if (h < kLeftLimit && v > kTopLimit) {
        return POSITION_LEFT_TOP;
    }
    if (h > kRightLimit && v > kTopLimit) {
        return POSITION_RIGHT_TOP;
    }
    if (h < kLeftLimit && v < kBottomLimit) {
        return POSITION_LEFT_BOTTOM;
    }
    if (h > kRightLimit && v < kBottomLimit) {
        return POSITION_RIGHT_BOTTOM;
    }
    return POSITION_CENTER;
}

// Limits are inclusive here but strict for corners, so a value exactly on a limit still finds an
// edge: h at kLeftLimit with v at 0.5 is no corner, counts as horizontally centred and gives the
// top. When both sit on their limits, left or right wins by being tested first.
Position AestheticTimeUtilsEX::checkEdgePosition(float h, float v) {
    const bool verticallyCentred = v >= kBottomLimit && v <= kTopLimit;
    const bool horizontallyCentred = h >= kLeftLimit && h <= kRightLimit;
    if (verticallyCentred && h <= kLeftLimit) {
        return POSITION_LEFT_MIDDLE;
    }
    if (verticallyCentred && h >= kRightLimit) {
        return POSITION_RIGHT_MIDDLE;
    }
    if (horizontallyCentred && v >= kTopLimit) {
        return POSITION_CENTER_TOP;
    }
    if (horizontallyCentred && v <= kBottomLimit) {
        return POSITION_CENTER_BOTTOM;
    }
    return POSITION_CENTER;
}

void AestheticTimeUtilsEX::getPositionCoordinates(int32_t position, int32_t &x, int32_t &y) {
    struct Cell {
        int32_t x;
        int32_t y;
    };
    // Indexed by Position.
    static constexpr Cell kCells[] = {{1, 1}, {1, 0}, {1, 2}, {0, 1}, {2, 1}, {0, 0}, {2, 0}, {0, 2}, {2, 2}};
    // The position arrives as a plain integer, so a value outside the enum is read as the centre
    // rather than indexing past the table.
    if (position < POSITION_CENTER || position > POSITION_RIGHT_BOTTOM) {
        position = POSITION_CENTER;
    }
    x = kCells[position].x;
    y = kCells[position].y;
}

void AestheticTimeUtilsEX::setDefaultBalanceResult(BalanceInfo *info) {
    if (info != nullptr) {
        *info = BalanceInfo{};
    }
}

void AestheticTimeUtilsEX::fixLocationBalance(const BalanceInfo *info, AestheticCompositionData *data) {
    if (info == nullptr || data == nullptr) {
        return;
    }
    // Only a location of 1 gives way to the measured column; other values stay as they were.
    if (data->location == 1 && info->xPosition >= 0 && info->xPosition <= 2) {
        data->location = info->xPosition;
    }
}

std::vector<Point> AestheticTimeUtilsEX::getPreferableLocation(int32_t columns, int32_t rows) {
    // The list holds the four corners and the top, middle and bottom of the middle column. For 9
    // columns and 25 rows that means columns 0, 4, 8 and rows 0, 12, 24. Small grids repeat cells:
    // with one column every entry has x 0.
    const int32_t lastColumn = columns < 2 ? 0 : columns - 1;
    const int32_t lastRow = rows < 2 ? 0 : rows - 1;
    const int32_t midColumn = columns < 2 ? 0 : columns / 2;
    const int32_t midRow = rows < 2 ? 0 : rows / 2;
    return {Point{0, 0, 0.0},
            Point{0, lastRow, 0.0},
            Point{midColumn, 0, 0.0},
            Point{midColumn, midRow, 0.0},
            Point{midColumn, lastRow, 0.0},
            Point{lastColumn, 0, 0.0},
            Point{lastColumn, lastRow, 0.0}};
}

bool AestheticTimeUtilsEX::isInPreferableList(const std::vector<Point> &list, const Point &cell) {
    // Only x and y are compared, and repeated entries do not change the answer.
    return std::any_of(list.begin(), list.end(),
                       [&](const Point &entry) { return entry.x == cell.x && entry.y == cell.y; });
}
