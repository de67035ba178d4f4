// Rules shared by the thin-screen strategies.
#include "aesthetic/clock_strategies/thin_candidate_rules.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_core/time_clock_calculation.h"
#include "aesthetic/clock_strategies/thin_time_style_results.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace thin_rules {

// The four lists share one type and are filled by position, so swapping two arguments would
// compile and silently mix the groups.
StyleGroups splitGroups(const ClockStyleInfoMap &map, const char *label) {
    AC_LOGI("%{public}s, start", label);
    StyleGroups groups;
    AllClockPositionInfo::getSpecifyTypeSet(groups.vertical, groups.landscapeLarge, groups.landscapeMid,
                                            groups.landscapeSmall, map);
    return groups;
}

void logGroupSizes(const char *prefix, const StyleGroups &groups) {
    // The casts make the arguments match %lu on platforms where size_t is another type.
    AC_LOGI("%{public}s v: %{public}lu, ll: %{public}lu,  LM: %{public}lu, ls: %{public}lu", prefix,
            static_cast<unsigned long>(groups.vertical.size()),
            static_cast<unsigned long>(groups.landscapeLarge.size()),
            static_cast<unsigned long>(groups.landscapeMid.size()),
            static_cast<unsigned long>(groups.landscapeSmall.size()));
}

// A cell with no overlap at all is excluded, while one exactly at the threshold is included.
bool overlapsALittle(const EachClockEachPositionInfo &cell) {
    return cell.overlap > 0.0f && cell.overlap <= TimeClockCalculation::overlapThreshold;
}

bool isFlippingStyle(int32_t style) {
    return style == TIME_TYPE_11 || style == TIME_TYPE_14 || style == TIME_TYPE_15 || style == TIME_TYPE_18;
}

// Here the upper bound is exclusive, unlike in overlapsALittle. The threshold is loaded anew for
// each comparison, so a change to it takes effect at the next call.
bool flipOverlapsALittle(const EachClockEachPositionInfo &cell) {
    return isFlippingStyle(cell.clockType) && cell.flipOverlap > 0.0f &&
           cell.flipOverlap < TimeClockCalculation::overlapFlipThreshold.load();
}

// The emptiness test must come first because front() on an empty list is undefined. Rows are not
// compared.
bool inMidColumn(const Point &cell, const EachClockAllPositionInfo &record) {
    return !record.midLocations.empty() && cell.x == record.midLocations.front().x;
}

// Compares x and y and ignores the score, so cells that differ just in score match.
bool isOneOf(const Point &cell, const std::vector<Point> &cells) {
    return std::any_of(cells.begin(), cells.end(),
                       [&](const Point &entry) { return entry.x == cell.x && entry.y == cell.y; });
}

AllClockPositionInfo scoreClocks(AestheticCompositionData *data, BalanceInfo &balance) {
    const Rect crop = data->compositionResult.cropRect;
    BalanceCompositionParams params;
    params.mask = data->metadata.segInfo.smallMask.data();
    params.cropRect = crop;
    params.pixelMapInfo = data->pixelMapInfo;
    params.subjectOnly = false;
    // Must run before calAllClockInfo, which takes the filled balance. The caller gets the same
    // balance back through the reference. The mask is a borrowed pointer into the request, so the
    // request has to outlive the call.
    AestheticTimeUtilsEX::calCompositionBalance(params, &balance);
    TimeClockCalculation calculation(data->timeInfo, crop, data->deviceInfo, data->pixelMapInfo);
    return calculation.calAllClockInfo(data->metadata.segInfo, balance, data);
}

AestheticTimeResult resultFor(const EachClockEachPositionInfo &cell, int32_t hashValue) {
    return ThinTimeStyleResults::dealAestheticTimeForTimeType(cell.coord, cell.clockType, hashValue);
}

// The hash is used twice, first to choose the cell by weight and then to choose the font in
// resultFor, so equal input gives an equal result.
AestheticTimeResult pickByHash(const std::vector<EachClockEachPositionInfo> &cells, int32_t hashValue) {
    if (cells.empty()) {
        return AestheticTimeResult();
    }
    const long index =
        AestheticTimeUtils::mapHashToRangeWithClockDetailWeight(clock_number::widenHash(hashValue), cells);
    return resultFor(cells[static_cast<size_t>(index)], hashValue);
}

// Unlike pickByHash this gives every cell the same weight: with three cells, hash 7 takes index 1.
AestheticTimeResult pickByPlainHash(const std::vector<EachClockEachPositionInfo> &cells, int32_t hashValue) {
    if (cells.empty()) {
        return AestheticTimeResult();
    }
    const size_t index =
        AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue), static_cast<int32_t>(cells.size()));
    return resultFor(cells[index], hashValue);
}

}  // namespace thin_rules
