// Cells of the position regions of one clock style, scored by how much of a clock part the given head
// (or face) rectangles cover. The grid is in image pixels, where the rectangles are.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/clock_walk_grid.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using clock_walk::ClockGrid;
using clock_walk::kUtilsExName;

namespace {

// Shared by both axes: as an x region kFirst is the left column, as a y region it is the top row.
// LB, for example, is kFirst across and kLast down.
enum RegionIndex : int32_t { kFirst = 0, kMiddle = 1, kLast = 2 };

// Labels for one region. name goes into the grid check and the log, and the two indices are stored
// in the candidate. They do not choose the cell: column and row are passed to score() separately,
// so a walk must keep the two in step.
struct CellWalk {
    const char *name;
    int32_t xRegion;
    int32_t yRegion;
};

// Scores cells of one clock style against the targets and sorts the results into two lists. It
// keeps references to everything except the threshold and the grid, so it must not outlive the
// call that supplied them; each walk below makes one as a local.
class IouCellScorer {
public:
    // The passing list comes before the threshold and the clear list after it. Both lists have the
    // same type, so swapping them would compile and quietly misfile candidates. The grid is worked
    // out here once from the span the clock covers, which depends on whether components are shown.
    IouCellScorer(const AestheticCompositionData &data, const Clock &clock, const std::vector<Rect> &targets,
                  std::vector<ClockResult> &passing, float threshold, std::vector<ClockResult> &clear,
                  const char *walkName)
        : data_(data),
          clock_(clock),
          targets_(targets),
          passing_(passing),
          threshold_(threshold),
          clear_(clear),
          grid_(clock_walk::imageGrid(data, clock_walk::coveredSpan(clock, data.timeInfo.hasComponents), walkName)) {}

    const ClockGrid &grid() const { return grid_; }

    // Adds at most one candidate, to one of the two lists. The clock's rectangle is derived from
    // the cell, and the component and part rectangles from that, so the order of these steps
    // matters.
    void score(const CellWalk &walk, int32_t column, int32_t row) {
        // A cell the grid rejects leaves both lists untouched, so a region can end up with no
        // candidates.
        if (!clock_walk::cellInGrid(grid_, "IouEx", walk.name, clock_.clockType.clockType, column, row)) {
            return;
        }
        const Rect clockRect = grid_.clockRect(column, row);
        const Rect components = grid_.componentsRect(data_.timeInfo.hasComponents, clockRect);
        const std::vector<Rect> parts = grid_.partRects(clock_, clockRect);
        const float ratio = AestheticTimeUtils::calClockIou(targets_, parts, components);
        const ClockResult candidate = clock_walk::makeCandidate(ratio, column, row, walk.xRegion, walk.yRegion);
        // The clear test comes first and ignores threshold_, so a clear cell is kept even under a
        // very low threshold. Both bounds are inclusive: with a threshold of 0.2 and kClearRatio
        // below it, a ratio of 0.2 passes and 0.21 is dropped.
        if (ratio <= clock_walk::kClearRatio) {
            clear_.push_back(candidate);
        } else if (ratio <= threshold_) {
            passing_.push_back(candidate);
        }
        // Reached for dropped cells as well, so the log shows ratios that appear in neither list.
        // The value printed as ratioFlag is the threshold.
        AC_LOGI(
            "%{public}s IouEx%{public}s clockType %{public}d, ratio %{public}f, ratioFlag %{public}f, "
            "i %{public}d, j %{public}d",
            kUtilsExName, walk.name, clock_.clockType.clockType, ratio, threshold_, column, row);
    }

    // Scores one column over the half-open range of band rows: a band from 3 to 6 scores rows 3, 4
    // and 5. An empty band adds nothing.
    void scoreBand(const CellWalk &walk, int32_t column) {
        for (int32_t row = grid_.bandBegin(); row < grid_.bandEnd(); ++row) {
            score(walk, column, row);
        }
    }

private:
    const AestheticCompositionData &data_;
    // Refers to the walk function's own by-value parameter, which lives until that function
    // returns.
    const Clock &clock_;
    const std::vector<Rect> &targets_;
    // Receives candidates above kClearRatio but within threshold_; the walks bind ratio1 here.
    std::vector<ClockResult> &passing_;
    float threshold_;
    // Receives candidates at or below kClearRatio; the walks bind ratio0 here.
    std::vector<ClockResult> &clear_;
    ClockGrid grid_;
};

// Has to succeed before a scorer is built, because the walks dereference data to construct it.
bool usable(const AestheticCompositionData *data, const char *walk) {
    return clock_walk::hasData(data, kUtilsExName, walk);
}

}  // namespace

// Like the other walks, it appends to the caller's lists without clearing them. ratio1 takes the
// passing candidates and ratio0 the clear ones.
void AestheticTimeUtilsEX::traverseEachClockIouStatusExLT(const AestheticCompositionData *data, Clock clock,
                                                          const std::vector<Rect> &targets,
                                                          std::vector<ClockResult> &ratio1, float threshold,
                                                          std::vector<ClockResult> &ratio0) {
    if (usable(data, "traverseEachClockIouStatusExLT")) {
        IouCellScorer scorer(*data, clock, targets, ratio1, threshold, ratio0, "traverseEachClockIouStatusExLT");
        scorer.score(CellWalk{"LT", kFirst, kFirst}, 0, 0);
    }
}

void AestheticTimeUtilsEX::traverseEachClockIouStatusExLB(const AestheticCompositionData *data, Clock clock,
                                                          const std::vector<Rect> &targets,
                                                          std::vector<ClockResult> &ratio1, float threshold,
                                                          std::vector<ClockResult> &ratio0) {
    if (usable(data, "traverseEachClockIouStatusExLB")) {
        IouCellScorer scorer(*data, clock, targets, ratio1, threshold, ratio0, "traverseEachClockIouStatusExLB");
        // The last row is known only once the scorer has built its grid, so the cell is read back
        // from the scorer.
        scorer.score(CellWalk{"LB", kFirst, kLast}, 0, scorer.grid().lastRow);
    }
}

void AestheticTimeUtilsEX::traverseEachClockIouStatusExCT(const AestheticCompositionData *data, Clock clock,
                                                          const std::vector<Rect> &targets,
                                                          std::vector<ClockResult> &ratio1, float threshold,
                                                          std::vector<ClockResult> &ratio0) {
    if (usable(data, "traverseEachClockIouStatusExCT")) {
        IouCellScorer scorer(*data, clock, targets, ratio1, threshold, ratio0, "traverseEachClockIouStatusExCT");
        scorer.score(CellWalk{"CT", kMiddle, kFirst}, scorer.grid().middleColumn(), 0);
    }
}

// Unlike the corner and edge walks, which score a single cell, this one scores each row of the
// band and can add several candidates in one call.
void AestheticTimeUtilsEX::traverseEachClockIouStatusExCM(const AestheticCompositionData *data, Clock clock,
                                                          const std::vector<Rect> &targets,
                                                          std::vector<ClockResult> &ratio1, float threshold,
                                                          std::vector<ClockResult> &ratio0) {
    if (usable(data, "traverseEachClockIouStatusExCM")) {
        IouCellScorer scorer(*data, clock, targets, ratio1, threshold, ratio0, "traverseEachClockIouStatusExCM");
        scorer.scoreBand(CellWalk{"CM", kMiddle, kMiddle}, scorer.grid().middleColumn());
    }
}

void AestheticTimeUtilsEX::traverseEachClockIouStatusExCB(const AestheticCompositionData *data, Clock clock,
                                                          const std::vector<Rect> &targets,
                                                          std::vector<ClockResult> &ratio1, float threshold,
                                                          std::vector<ClockResult> &ratio0) {
    if (usable(data, "traverseEachClockIouStatusExCB")) {
        IouCellScorer scorer(*data, clock, targets, ratio1, threshold, ratio0, "traverseEachClockIouStatusExCB");
        scorer.score(CellWalk{"CB", kMiddle, kLast}, scorer.grid().middleColumn(), scorer.grid().lastRow);
    }
}

void AestheticTimeUtilsEX::traverseEachClockIouStatusExRT(const AestheticCompositionData *data, Clock clock,
                                                          const std::vector<Rect> &targets,
                                                          std::vector<ClockResult> &ratio1, float threshold,
                                                          std::vector<ClockResult> &ratio0) {
    if (usable(data, "traverseEachClockIouStatusExRT")) {
        IouCellScorer scorer(*data, clock, targets, ratio1, threshold, ratio0, "traverseEachClockIouStatusExRT");
        scorer.score(CellWalk{"RT", kLast, kFirst}, scorer.grid().lastColumn, 0);
    }
}

void AestheticTimeUtilsEX::traverseEachClockIouStatusExRB(const AestheticCompositionData *data, Clock clock,
                                                          const std::vector<Rect> &targets,
                                                          std::vector<ClockResult> &ratio1, float threshold,
                                                          std::vector<ClockResult> &ratio0) {
    if (usable(data, "traverseEachClockIouStatusExRB")) {
        IouCellScorer scorer(*data, clock, targets, ratio1, threshold, ratio0, "traverseEachClockIouStatusExRB");
        scorer.score(CellWalk{"RB", kLast, kLast}, scorer.grid().lastColumn, scorer.grid().lastRow);
    }
}
