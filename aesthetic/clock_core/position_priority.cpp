// Preferences among clock cells from the picture balance: the clock should sit opposite the subject.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

namespace {

// Just the order 100 > 80 > 60 > 0 matters: sortByBalance compares the scores and does not add or
// scale them.
constexpr int32_t kBestPriority = 100;
constexpr int32_t kOppositeColumnPriority = 80;
constexpr int32_t kOppositeRowPriority = 60;
// Regions run from 0 (left or top) through 1 (middle) to 2 (right or bottom), so the opposite of
// one outer region is the other constant.
constexpr int32_t kFirstRegion = 0;
constexpr int32_t kLastRegion = 2;

// For a subject in one corner: the opposite corner first, then the opposite column, then the opposite row.
int32_t oppositeCornerPriority(int32_t column, int32_t row, int32_t x, int32_t y) {
    if (x == column && y == row) {
        return kBestPriority;
    }
    if (x == column) {
        return kOppositeColumnPriority;
    }
    return y == row ? kOppositeRowPriority : 0;
}

}  // namespace

// The name gives the subject's corner, not the clock's. For a subject at top left, region (2, 2)
// scores 100, (2, 0) and (2, 1) score 80, (0, 2) and (1, 2) score 60, and the rest 0.
int32_t AestheticTimeUtils::getTopLeftPriority(int32_t x, int32_t y) {
    return oppositeCornerPriority(kLastRegion, kLastRegion, x, y);
}

int32_t AestheticTimeUtils::getTopRightPriority(int32_t x, int32_t y) {
    return oppositeCornerPriority(kFirstRegion, kLastRegion, x, y);
}

int32_t AestheticTimeUtils::getBottomLeftPriority(int32_t x, int32_t y) {
    return oppositeCornerPriority(kLastRegion, kFirstRegion, x, y);
}

int32_t AestheticTimeUtils::getBottomRightPriority(int32_t x, int32_t y) {
    return oppositeCornerPriority(kFirstRegion, kFirstRegion, x, y);
}

int32_t AestheticTimeUtils::getCornerPositionPriority(int32_t balance, int32_t x, int32_t y) {
    switch (balance) {
        case POSITION_LEFT_TOP:
            return getTopLeftPriority(x, y);
        case POSITION_RIGHT_TOP:
            return getTopRightPriority(x, y);
        case POSITION_LEFT_BOTTOM:
            return getBottomLeftPriority(x, y);
        case POSITION_RIGHT_BOTTOM:
            return getBottomRightPriority(x, y);
        default:
            return 0;
    }
}

// With the subject at centre top or bottom, the whole opposite row scores 100 whatever the column.
// The side-middle balances end in the default of getCornerPositionPriority, so all cells tie at 0
// and sortByBalance ranks them by ratio alone.
int32_t AestheticTimeUtils::getPositionPriority(int32_t balance, int32_t x, int32_t y) {
    switch (balance) {
        case POSITION_CENTER_TOP:
            return y == kLastRegion ? kBestPriority : 0;
        case POSITION_CENTER_BOTTOM:
            return y == kFirstRegion ? kBestPriority : 0;
        default:
            return getCornerPositionPriority(balance, x, y);
    }
}

int32_t AestheticTimeUtils::getSimplePositionPriority(int32_t balance, int32_t x, int32_t y) {
    switch (balance) {
        case POSITION_CENTER_TOP:
            return y == kLastRegion ? kBestPriority : 0;
        case POSITION_CENTER_BOTTOM:
            return y == kFirstRegion ? kBestPriority : 0;
        case POSITION_LEFT_MIDDLE:
            return x == kLastRegion ? kBestPriority : 0;
        case POSITION_RIGHT_MIDDLE:
            return x == kFirstRegion ? kBestPriority : 0;
        default:
            return 0;
    }
}

void AestheticTimeUtils::sortByBalance(std::vector<ClockResult> &results, const BalanceInfo *info) {
    AC_LOGI("AestheticTimeUtils sortByBalance");
    // A centred subject has no opposite side, so the list keeps its incoming order and is not
    // sorted by ratio either.
    if (info == nullptr || info->position == POSITION_CENTER) {
        return;
    }
    const int32_t balance = info->position;
    // The ratio decides only between equal priorities: for a left-top subject, region (2, 2) at
    // ratio 0.3 still precedes (2, 0) at 0.0. Cells equal in both keep the order they came in,
    // which is why the sort must be stable.
    std::stable_sort(results.begin(), results.end(), [balance](const ClockResult &a, const ClockResult &b) {
        const int32_t priorityA = getPositionPriority(balance, a.xPostion, a.yPostion);
        const int32_t priorityB = getPositionPriority(balance, b.xPostion, b.yPostion);
        if (priorityA != priorityB) {
            return priorityA > priorityB;
        }
        return a.ratio < b.ratio;
    });
}

void AestheticTimeUtils::updateLocationByBalance(AestheticCompositionData *data, const BalanceInfo *info) {
    // An xPosition of 1 keeps the location already set; 0 or less gives location 0, and 2 or more
    // gives 2.
    if (data == nullptr || info == nullptr || info->xPosition == 1) {
        return;
    }
    data->location = info->xPosition <= 0 ? 0 : 2;
}
