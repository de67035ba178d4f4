// Rules every mesh-poster strategy shares: where the heads sit in the crop, the poster result with its
// font, the alignment filter, the scoring of a request and the hash pick over a style map.
#ifndef AESTHETIC_CLOCK_STRATEGIES_MESH_POSTER_RULES_H
#define AESTHETIC_CLOCK_STRATEGIES_MESH_POSTER_RULES_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/clock_request.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

// Where the subject sits: its balance column (0 left, 1 centre, 2 right) and whether the heads start in
// the top third of the crop. {1, 0} stands for "no usable head position".
struct ObjectDistribution {
    int32_t xDistribution = 1;
    int32_t yDistribution = 0;
};

namespace mesh_poster {

// The three measure steps of the poster cascades: the filtered map each reads and its mark entry.
enum class Measure { Overlap, BodyIou, Iou };

struct MarkedCell {
    int32_t style = 0;  // 0: nothing marked
    Point coord;
};

const ClockStyleInfoMap &mapOf(const AllClockPositionInfo &table, Measure measure);
MarkedCell markOf(const ClockMarkInfo &mark, Measure measure);
// "dealAestheticMeshPosterForOverlap" and its twins; "overlapInfo" and its twins.
const char *stepName(Measure measure);
const char *mapName(Measure measure);

// Status 0 at `coord` with `clockType` and the poster font drawn by hash among 8.
AestheticTimeResult posterResult(Point coord, int32_t clockType, int32_t hashValue);

// The union of the heads that meet the crop, cut to the crop; zeros when none does. Every step is logged
// under `className`.
Rect headsInCrop(const AestheticCompositionData *data, const char *className);
// The heads start within crop height / `yLinePercent` below the crop's top.
bool headsNearTop(const Rect &headInCrop, const Rect &crop, float yLinePercent);

// The balance of the chosen crop; `subjectOnly` weighs the subject cells alone.
BalanceInfo cropBalance(const AestheticCompositionData *data, bool subjectOnly);
// Every poster style of the request scored on the grid of the chosen crop.
AllClockPositionInfo scorePosters(AestheticCompositionData *data, const BalanceInfo &balance);

// forceChoose with a current clock at a cell of non-negative column and row.
bool isForcedCell(const AestheticCompositionData *data);
// The style chosen for the wide layout of a linked device.
int32_t linkageStyle(const AestheticCompositionData *data);
// The first clock's style, or 0 for an empty list.
int32_t firstStyle(const std::vector<Clock> &clocks);
// (area width / unit width - 4) / 2, 0 for a zero unit.
int32_t protectionColumn(const AestheticTimeInfo &timeInfo);

// Removes, keeping the order of the rest, the clocks aligned on `side` or of poster group `group`.
void removeAligned(std::vector<Clock> &clocks, LocationDistribution side);
void removeGroup(std::vector<Clock> &clocks, int32_t group);
// The clocks that leave the subject's side of `balanceColumn` free (column 1 keeps all).
void removeSubjectSide(std::vector<Clock> &clocks, int32_t balanceColumn);
// The same with the "before filter" and "after filter" lines of the forced choice under `className`.
void removeByBalance(std::vector<Clock> &clocks, const BalanceInfo &balance, const char *className);
// The first style left after the subject's side is cleared, else the first style before; 11 for an
// empty list.
int32_t forcedStyle(AestheticCompositionData *data, std::vector<Clock> &clocks, const char *className);
// Back to the caller's full clock list before a fallback to the plain clocks.
void restoreClocks(AestheticCompositionData *data);

// The cell at hash modulo the count among every candidate of the map, in style order; the default
// result when there is none. Logged under `className`.
AestheticTimeResult pickByHash(const std::vector<EachClockEachPositionInfo> &cells, int32_t hashValue,
                               const char *className);
std::vector<EachClockEachPositionInfo> cellsOf(const ClockStyleInfoMap &map);

}  // namespace mesh_poster

#endif
