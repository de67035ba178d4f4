// Rules the three thin-screen strategies share: which cells overlap the subject a little, where a cell
// lies in its style's grid, the scoring of a request and the pick by hash.
#ifndef AESTHETIC_CLOCK_STRATEGIES_THIN_CANDIDATE_RULES_H
#define AESTHETIC_CLOCK_STRATEGIES_THIN_CANDIDATE_RULES_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace thin_rules {

// The style groups of one candidate map.
struct StyleGroups {
    std::vector<EachClockAllPositionInfo> vertical;
    std::vector<EachClockAllPositionInfo> landscapeLarge;
    std::vector<EachClockAllPositionInfo> landscapeMid;
    std::vector<EachClockAllPositionInfo> landscapeSmall;
};

// Splits `map` and logs "<label> size: v: .., ll: .., LM: .., ls: .." after "<label>, start".
StyleGroups splitGroups(const ClockStyleInfoMap &map, const char *label);
void logGroupSizes(const char *prefix, const StyleGroups &groups);

// 0 < overlap <= the overlap threshold.
bool overlapsALittle(const EachClockEachPositionInfo &cell);
// Styles 11, 14, 15 and 18 with 0 < flipOverlap < the flip-overlap threshold.
bool flipOverlapsALittle(const EachClockEachPositionInfo &cell);
bool isFlippingStyle(int32_t style);
// In the column of the style's first middle cell.
bool inMidColumn(const Point &cell, const EachClockAllPositionInfo &record);
bool isOneOf(const Point &cell, const std::vector<Point> &cells);

// The picture balance and every style scored on the grid of the request's chosen crop.
AllClockPositionInfo scoreClocks(AestheticCompositionData *data, BalanceInfo &balance);
// A style by weight, then one of its cells by hash; the default result for an empty list.
AestheticTimeResult pickByHash(const std::vector<EachClockEachPositionInfo> &cells, int32_t hashValue);
// The cell at hash modulo the count; the default result for an empty list.
AestheticTimeResult pickByPlainHash(const std::vector<EachClockEachPositionInfo> &cells, int32_t hashValue);
AestheticTimeResult resultFor(const EachClockEachPositionInfo &cell, int32_t hashValue);

}  // namespace thin_rules

#endif
