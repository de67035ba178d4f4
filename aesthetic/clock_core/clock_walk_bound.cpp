// The bound on the clock grid, checked once per request before any walk.
#include "aesthetic/clock_core/clock_walk_bound.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"

namespace clock_walk {
namespace {

// Positions along one axis: whole units of the area, less the clock's span, plus one; none when the clock
// is longer than the area.
int64_t positionsAlong(int32_t length, int32_t unit, int32_t span) {
    const int64_t cells = static_cast<int64_t>(length) / unit;
    return std::max<int64_t>(0, cells - span + 1);
}

// The index of the first clock of `clocks` over the bound, with its positions, or -1 when none is.
int64_t firstOverBound(const AestheticTimeInfo &timeInfo, const std::vector<Clock> &clocks, int64_t &positions) {
    for (size_t i = 0; i < clocks.size(); ++i) {
        positions = candidatePositions(timeInfo, clocks[i].clockType.sizeInfo);
        if (positions > kMaxCandidatePositions) {
            return static_cast<int64_t>(i);
        }
    }
    return -1;
}

}  // namespace

int64_t candidatePositions(const AestheticTimeInfo &timeInfo, Point span) {
    if (timeInfo.unitWidth < 1 || timeInfo.unitHeight < 1 || timeInfo.areaRect.width < 0 ||
        timeInfo.areaRect.height < 0) {
        return 0;
    }
    return positionsAlong(timeInfo.areaRect.width, timeInfo.unitWidth, span.x) *
           positionsAlong(timeInfo.areaRect.height, timeInfo.unitHeight, span.y);
}

bool walkWithinBound(const AestheticTimeInfo &timeInfo, const std::vector<Clock> &backupClocks, const char *caller) {
    const Rect &area = timeInfo.areaRect;
    if (area.width < 0 || area.height < 0) {
        AC_LOGE("%{public}s clock walk refused: timeInfo.areaRect width %{public}d height %{public}d is negative",
                caller, area.width, area.height);
        return false;
    }
    if (timeInfo.unitWidth < 1 || timeInfo.unitHeight < 1) {
        AC_LOGE("%{public}s clock walk refused: timeInfo.unitWidth %{public}d unitHeight %{public}d is below 1", caller,
                timeInfo.unitWidth, timeInfo.unitHeight);
        return false;
    }
    // The area's own grid, for a clock of one cell.
    int64_t positions = candidatePositions(timeInfo, Point{1, 1, 0.0});
    if (positions > kMaxCandidatePositions) {
        AC_LOGE(
            "%{public}s clock walk refused: timeInfo.areaRect %{public}d x %{public}d over unit %{public}d x "
            "%{public}d gives %{public}lld positions, more than %{public}lld",
            caller, area.width, area.height, timeInfo.unitWidth, timeInfo.unitHeight, static_cast<long long>(positions),
            static_cast<long long>(kMaxCandidatePositions));
        return false;
    }
    const struct {
        const char *field;
        const std::vector<Clock> &clocks;
    } lists[] = {{"allClockLayout", timeInfo.clocks}, {"backupAllClockLayout", backupClocks}};
    for (const auto &list : lists) {
        const int64_t index = firstOverBound(timeInfo, list.clocks, positions);
        if (index >= 0) {
            const Point &span = list.clocks[static_cast<size_t>(index)].clockType.sizeInfo;
            AC_LOGE(
                "%{public}s clock walk refused: %{public}s[%{public}lld].sizeInfo (%{public}d, %{public}d) gives "
                "%{public}lld positions, more than %{public}lld",
                caller, list.field, static_cast<long long>(index), span.x, span.y, static_cast<long long>(positions),
                static_cast<long long>(kMaxCandidatePositions));
            return false;
        }
    }
    return true;
}

}  // namespace clock_walk
