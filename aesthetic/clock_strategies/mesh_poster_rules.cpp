// Rules shared by the mesh-poster strategies.
#include "aesthetic/clock_strategies/mesh_poster_rules.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_core/each_clock_calculation_mesh_poster.h"
#include "aesthetic/clock_core/time_clock_calculation_mesh_poster.h"
#include "aesthetic/interface/aesthetic_log.h"

using clock_number::clampToInt;

namespace mesh_poster {

namespace {

// Gives the mesh-poster strategies their rectangle arithmetic, head placement, balance and scoring
// calls, clock filters and hash picks. Rectangle edges are worked out in 64 bits and clamped only
// when a Rect is built. The filters erase from the list they are given, so once they have run on
// the request's own clocks, restoreClocks has to run before a step that needs the full list. Hash
// picks flatten a style map into cells first, and every result made from a cell passes through
// posterResult, which adds the font.
constexpr int32_t kPosterFonts[] = {0, 1, 2, 3, 4, 5, 6, 7};
// The width in grid units that protectionColumn centres in the area.
constexpr int32_t kPosterColumns = 4;

// Widened before the addition: x 2000000000 plus width 2000000000 is 4000000000, which does not
// fit in 32 bits.
int64_t rightOf(const Rect &rect) { return static_cast<int64_t>(rect.x) + rect.width; }
int64_t bottomOf(const Rect &rect) { return static_cast<int64_t>(rect.y) + rect.height; }

// Rectangles that only share an edge do not overlap: for 0 to 100 and 100 to 200 the test 100 <
// 100 fails. A rectangle of zero width strictly between the other's edges does pass, so a true
// result does not promise a shared area.
bool overlapsStrictly(const Rect &a, const Rect &b) {
    return a.x < rightOf(b) && b.x < rightOf(a) && a.y < bottomOf(b) && b.y < bottomOf(a);
}

// Edges may touch here, unlike in overlapsStrictly, and an outer rectangle without area contains
// nothing.
bool liesInside(const Rect &inner, const Rect &outer) {
    return outer.width > 0 && outer.height > 0 && inner.x >= outer.x && inner.y >= outer.y &&
           rightOf(inner) <= rightOf(outer) && bottomOf(inner) <= bottomOf(outer);
}

// Takes edges, not a position and a size. The size comes from the unclamped edges, so clamping the
// position does not change it.
Rect spanning(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return Rect{clampToInt(left), clampToInt(top), clampToInt(right - left), clampToInt(bottom - top)};
}

// Covers the gap between the two as well: 0 to 100 and 300 to 400 become 0 to 400.
Rect joined(const Rect &a, const Rect &b) {
    return spanning(std::min<int64_t>(a.x, b.x), std::min<int64_t>(a.y, b.y), std::max(rightOf(a), rightOf(b)),
                    std::max(bottomOf(a), bottomOf(b)));
}

// The overlap test has to come first. For 0 to 100 and 300 to 400 the inner edges would be left
// 300 and right 100, a width of -200.
Rect intersection(const Rect &a, const Rect &b) {
    if (!overlapsStrictly(a, b)) {
        return Rect{};
    }
    return spanning(std::max<int64_t>(a.x, b.x), std::max<int64_t>(a.y, b.y), std::min(rightOf(a), rightOf(b)),
                    std::min(bottomOf(a), bottomOf(b)));
}

void logRect(const char *className, const char *what, const Rect &rect) {
    AC_LOGI("%{public}s, %{public}s --- %{public}d %{public}d %{public}d %{public}d", className, what, rect.x, rect.y,
            rect.width, rect.height);
}

}  // namespace

// The reference points into the table, so the table must outlive it.
const ClockStyleInfoMap &mapOf(const AllClockPositionInfo &table, Measure measure) {
    switch (measure) {
        case Measure::BodyIou:
            return table.bodyIouInfo;
        case Measure::Iou:
            return table.iouInfo;
        case Measure::Overlap:
        default:
            return table.overlapInfo;
    }
}

MarkedCell markOf(const ClockMarkInfo &mark, Measure measure) {
    switch (measure) {
        case Measure::BodyIou:
            return MarkedCell{mark.minBodyIouType, mark.minBodyIouCoord};
        case Measure::Iou:
            return MarkedCell{mark.minIouType, mark.minIouCoord};
        case Measure::Overlap:
        default:
            return MarkedCell{mark.minOverlapType, mark.minOverlapCoord};
    }
}

const char *stepName(Measure measure) {
    switch (measure) {
        case Measure::BodyIou:
            return "dealAestheticMeshPosterForBodyIou";
        case Measure::Iou:
            return "dealAestheticMeshPosterForIou";
        case Measure::Overlap:
        default:
            return "dealAestheticMeshPosterForOverlap";
    }
}

const char *mapName(Measure measure) {
    switch (measure) {
        case Measure::BodyIou:
            return "bodyIouInfo";
        case Measure::Iou:
            return "iouInfo";
        case Measure::Overlap:
        default:
            return "overlapInfo";
    }
}

// The font depends on the hash alone, so two styles drawn with the same hash get the same font.
AestheticTimeResult posterResult(Point coord, int32_t clockType, int32_t hashValue) {
    AestheticTimeResult result;
    result.status = 0;
    result.coordinate = coord;
    result.timeType = clockType;
    // The range follows the size of the font table. Adding an entry therefore changes which font
    // an existing hash draws.
    result.fontType = kPosterFonts[AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue),
                                                                      static_cast<int32_t>(std::size(kPosterFonts)))];
    return result;
}

// Whole heads are united first and the crop is applied once at the end. With a crop from 0 to
// 1000, heads at 100 to 200 and 900 to 1100 unite to 100 to 1100, and the cut leaves x 100 with
// width 900.
Rect headsInCrop(const AestheticCompositionData *data, const char *className) {
    const Rect &crop = data->compositionResult.cropRect;
    logRect(className, "cropRect", crop);
    std::vector<Rect> heads;
    data->metadata.getHeadRectList(heads, true);
    Rect united;
    for (const Rect &head : heads) {
        logRect(className, "headRect", head);
        // For a crop with area, the second test adds only heads of zero width or height that lie
        // on the crop's edge, which the strict overlap refuses.
        if (!overlapsStrictly(crop, head) && !liesInside(head, crop)) {
            continue;
        }
        // A union without area gives way to the next head instead of growing from it.
        united = united.width < 1 || united.height < 1 ? head : joined(united, head);
    }
    logRect(className, "union headRect", united);
    // If no head was accepted, the union still has no area and the cut returns zeros, which
    // callers can take as no head.
    const Rect inCrop = intersection(united, crop);
    logRect(className, "headInCropRect", inCrop);
    return inCrop;
}

// The parameter is a divisor, not a percentage: 3 with a crop 2700 high allows a distance of 900,
// the limit included. A headInCrop of zeros is measured like any other, so callers have to test
// for missing heads separately.
bool headsNearTop(const Rect &headInCrop, const Rect &crop, float yLinePercent) {
    const int64_t distance = std::llabs(static_cast<int64_t>(headInCrop.y) - crop.y);
    return static_cast<float>(distance) <= static_cast<float>(crop.height) / yLinePercent;
}

BalanceInfo cropBalance(const AestheticCompositionData *data, bool subjectOnly) {
    BalanceCompositionParams params;
    // A raw pointer into the request's mask, so the mask must stay unchanged until the calculation
    // below has returned.
    params.mask = data->metadata.segInfo.smallMask.data();
    params.cropRect = data->compositionResult.cropRect;
    params.pixelMapInfo = data->pixelMapInfo;
    params.subjectOnly = subjectOnly;
    BalanceInfo balance;
    AestheticTimeUtilsEX::calCompositionBalance(params, &balance);
    return balance;
}

// The calculation is built from timeInfo as it stands at the call, so filters that already ran on
// its clocks shorten what is offered for scoring.
AllClockPositionInfo scorePosters(AestheticCompositionData *data, const BalanceInfo &balance) {
    TimeClockCalculationMeshPoster calculation(data->timeInfo, data->compositionResult.cropRect, data->deviceInfo,
                                               data->pixelMapInfo);
    return calculation.calAllClockInfo(data->metadata.segInfo, balance, data);
}

// Column 0 and row 0 are valid cells; one negative coordinate is enough to turn the forced cell
// off.
bool isForcedCell(const AestheticCompositionData *data) {
    const Point &cell = data->timeInfo.currentLockInfo.coordinate;
    return data->forceChoose && cell.x >= 0 && cell.y >= 0;
}

int32_t linkageStyle(const AestheticCompositionData *data) { return data->wideTimeResult.timeType; }

int32_t firstStyle(const std::vector<Clock> &clocks) { return clocks.empty() ? 0 : clocks.front().clockType.clockType; }

// With width 1260 and unit 105 there are 12 units, and (12 - 4) / 2 gives column 4. Division drops
// the remainder, so 13 units also give 4, and a width of 2 units gives -1.
int32_t protectionColumn(const AestheticTimeInfo &timeInfo) {
    const int64_t units =
        timeInfo.unitWidth == 0 ? 0 : static_cast<int64_t>(timeInfo.areaRect.width) / timeInfo.unitWidth;
    return clampToInt((units - kPosterColumns) / 2);
}

// The order of the rest matters because firstStyle and forcedStyle take the front clock as their
// answer.
void removeAligned(std::vector<Clock> &clocks, LocationDistribution side) {
    clocks.erase(std::remove_if(clocks.begin(), clocks.end(),
                                [side](const Clock &clock) {
                                    return EachClockCalculationMeshPoster::calHorizontalAlign(clock) == side;
                                }),
                 clocks.end());
}

void removeGroup(std::vector<Clock> &clocks, int32_t group) {
    clocks.erase(std::remove_if(clocks.begin(), clocks.end(),
                                [group](const Clock &clock) { return clock.meshPosterType == group; }),
                 clocks.end());
}

// Clears the clocks on the same side as the balance column. If all of them are aligned there, the
// list ends up empty, and callers must allow for that before they read the front.
void removeSubjectSide(std::vector<Clock> &clocks, int32_t balanceColumn) {
    if (balanceColumn == RIGHT) {
        removeAligned(clocks, RIGHT);
    } else if (balanceColumn == LEFT) {
        removeAligned(clocks, LEFT);
    }
}

void removeByBalance(std::vector<Clock> &clocks, const BalanceInfo &balance, const char *className) {
    AC_LOGI("%{public}s, forceChooseClockTypeWithLocation before filter data->timeInfo.clocks.size(): %{public}d",
            className, static_cast<int>(clocks.size()));
    removeSubjectSide(clocks, balance.xPosition);
    AC_LOGI("%{public}s, forceChooseClockTypeWithLocation after filter data->timeInfo.clocks.size(): %{public}d",
            className, static_cast<int>(clocks.size()));
}

int32_t forcedStyle(AestheticCompositionData *data, std::vector<Clock> &clocks, const char *className) {
    if (clocks.empty()) {
        AC_LOGE("%{public}s, forceChooseClockTypeWithLocation without clocks", className);
        return kDefaultTimeType;
    }
    // Saved before the filter, which can remove every clock. When only right-aligned clocks are
    // offered and the balance is RIGHT, this saved style is the answer.
    const int32_t first = clocks.front().clockType.clockType;
    removeByBalance(clocks, cropBalance(data, true), className);
    return clocks.empty() ? first : clocks.front().clockType.clockType;
}

// A copy, so the backup stays whole and the call can be repeated. References to the list itself
// stay valid, but iterators and references to its clocks do not.
void restoreClocks(AestheticCompositionData *data) { data->timeInfo.clocks = data->backupAllClockLayout; }

// The order built here decides which cell a hash hits, and a style with more cells takes up more
// of the range.
std::vector<EachClockEachPositionInfo> cellsOf(const ClockStyleInfoMap &map) {
    std::vector<EachClockEachPositionInfo> cells;
    for (const auto &entry : map) {
        cells.insert(cells.end(), entry.second.allPositionInfo.begin(), entry.second.allPositionInfo.end());
    }
    return cells;
}

AestheticTimeResult pickByHash(const std::vector<EachClockEachPositionInfo> &cells, int32_t hashValue,
                               const char *className) {
    // Has to precede the pick, since a count of 0 leaves no valid index.
    if (cells.empty()) {
        return AestheticTimeResult();
    }
    const int32_t count = static_cast<int32_t>(cells.size());
    AC_LOGI("%{public}s dealAestheticMeshPosterForHashValue hashValue: %{public}d, num: %{public}d", className,
            hashValue, count);
    // Cell and font come from the same hash: 7 over 5 cells takes index 2, and posterResult then
    // draws font 7 from its eight.
    const EachClockEachPositionInfo &cell =
        cells[AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue), count)];
    AC_LOGI(
        "%{public}s, dealAestheticMeshPosterForHashValue clockType: %{public}d, coord x: %{public}d coord y: "
        "%{public}d",
        className, cell.clockType, cell.coord.x, cell.coord.y);
    return posterResult(cell.coord, cell.clockType, hashValue);
}

}  // namespace mesh_poster
