// Cells of the position regions of one clock style, scored by the overlap of the clock's parts with the
// subject mask, and the mirrored layout of style 18.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_core/clock_walk_grid.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using clock_walk::ClockGrid;
using clock_walk::kUtilsExName;

namespace {

// Ties the key list in getClockMap18 to the number of rectangles it demands.
constexpr size_t kClockPartCount = 8;
const Point kMaskSize{kMaskSide, kMaskSide, 0.0};

// Column and row regions of the 3 x 3 position grid.
enum RegionIndex : int32_t { kFirst = 0, kMiddle = 1, kLast = 2 };

// Describes one region for the scorer. xRegion and yRegion only label the candidate; the cells
// themselves are passed to score and scoreBand separately. The alias of the same name in
// overlap_region_walk.cpp is unrelated.
struct CellWalk {
    const char *name;  // region name in the log lines
    int32_t xRegion;
    int32_t yRegion;
    bool centreColumn;  // centre cells of a segmentation-only crop are scored by purity
};

// Both limits are inclusive, and the clear limit is tested first, so a clear candidate is kept
// even under a lower threshold. A ratio above both limits is dropped without a trace in either
// list.
void sortIntoLists(const ClockResult &candidate, float threshold, std::vector<ClockResult> &ratio0,
                   std::vector<ClockResult> &ratio1) {
    if (candidate.ratio <= clock_walk::kClearRatio) {
        ratio0.push_back(candidate);
    } else if (candidate.ratio <= threshold) {
        ratio1.push_back(candidate);
    }
}

// Scores cells for one clock and one region walk, against a grid built once in the constructor. It
// keeps references to the data, the clock and both result lists, so it must not outlive them; the
// walkers below create it as a local for a single call.
class OverlapCellScorer {
public:
    // The grid depends on the clock and on whether components are shown, so a scorer can't be
    // reused for another style.
    OverlapCellScorer(const AestheticCompositionData &data, const Clock &clock, float threshold,
                      std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1, const char *walkName)
        : data_(data),
          clock_(clock),
          threshold_(threshold),
          ratio0_(ratio0),
          ratio1_(ratio1),
          grid_(clock_walk::maskGrid(data, clock_walk::coveredSpan(clock, data.timeInfo.hasComponents),
                                     clock_walk::Rounding::kFloor, walkName)) {}

    const ClockGrid &grid() const { return grid_; }

    // Takes one cell from grid position to candidate: builds the clock's rectangles there,
    // measures them on the mask and files the result by ratio. Style 18 gets a second attempt in
    // its mirrored layout.
    void score(const CellWalk &walk, int32_t column, int32_t row) {
        // The walkers hand over columns and rows unchecked, so this test has to come before any
        // rectangle is built from them.
        if (!clock_walk::cellInGrid(grid_, "OverlapEx", walk.name, clock_.clockType.clockType, column, row)) {
            return;
        }
        const Rect clockRect = grid_.clockRect(column, row);
        const Rect components = grid_.componentsRect(data_.timeInfo.hasComponents, clockRect);
        // Not const because traverseEachClockOverlapExFlip takes the list by non-const reference.
        std::vector<Rect> parts = grid_.partRects(clock_, clockRect);
        const uint8_t *mask = data_.metadata.segInfo.smallMask.data();
        // In the centre column of a segmentation-only crop the pooled purity score replaces the
        // worst single part, so a position almost wholly on the subject can also score low there.
        const float ratio = walk.centreColumn && data_.isSegComposition
                                ? AestheticTimeUtils::calClockOverlapPurity(mask, parts, components)
                                : AestheticTimeUtils::calClockOverlap(mask, parts, components);
        const ClockResult candidate = clock_walk::makeCandidate(ratio, column, row, walk.xRegion, walk.yRegion);
        sortIntoLists(candidate, threshold_, ratio0_, ratio1_);
        AC_LOGI(
            "%{public}s OverlapEx%{public}s clockType %{public}d, ratio %{public}f, ratioFlag %{public}f, "
            "i %{public}d, j %{public}d",
            kUtilsExName, walk.name, clock_.clockType.clockType, ratio, threshold_, column, row);
        // Runs whatever became of the upright candidate, so one cell can add two entries, one, or
        // none. Both entries share the same column and row.
        if (clock_.clockType.clockType == TIME_TYPE_18) {
            AestheticTimeUtilsEX::traverseEachClockOverlapExFlip(ratio0_, ratio1_, &data_, clock_, threshold_,
                                                                 candidate, parts);
        }
    }

    // Columns `first` to `last` (stepping towards `last`), each over the middle band of rows.
    void scoreBand(const CellWalk &walk, int32_t first, int32_t last) {
        // The direction follows from the arguments: 0 to 2 visits 0, 1, 2, while 6 to 4 visits 6,
        // 5, 4. Equal ends visit one column. There is no empty range, so callers must check that
        // the region has columns.
        const int32_t step = first <= last ? 1 : -1;
        // A 64-bit counter can step past any 32-bit end without overflow.
        for (int64_t column = first; step > 0 ? column <= last : column >= last; column += step) {
            // bandEnd is exclusive.
            for (int32_t row = grid_.bandBegin(); row < grid_.bandEnd(); ++row) {
                score(walk, static_cast<int32_t>(column), row);
            }
        }
    }

private:
    // References, not copies: the caller's lists grow as cells are scored.
    const AestheticCompositionData &data_;
    const Clock &clock_;
    float threshold_;
    std::vector<ClockResult> &ratio0_;
    std::vector<ClockResult> &ratio1_;
    ClockGrid grid_;
};

// Gate for the walkers: it must come before the scorer is constructed, as that dereferences data.
bool usable(const AestheticCompositionData *data, const char *walk) {
    return clock_walk::hasData(data, kUtilsExName, walk);
}

}  // namespace

// A corner region is the single cell in that corner, here column 0 and row 0. Results are added to
// the lists, which are not cleared first.
void AestheticTimeUtilsEX::traverseEachClockOverlapExLT(std::vector<ClockResult> &ratio0,
                                                        std::vector<ClockResult> &ratio1,
                                                        const AestheticCompositionData *data, Clock clock,
                                                        float threshold) {
    if (usable(data, "traverseEachClockOverlapExLT")) {
        OverlapCellScorer scorer(*data, clock, threshold, ratio0, ratio1, "traverseEachClockOverlapExLT");
        scorer.score(CellWalk{"LT", kFirst, kFirst, false}, 0, 0);
    }
}

// Walks the columns left of the middle one from the edge inwards, over the middle band of rows.
void AestheticTimeUtilsEX::traverseEachClockOverlapExLM(std::vector<ClockResult> &ratio0,
                                                        std::vector<ClockResult> &ratio1,
                                                        const AestheticCompositionData *data, Clock clock,
                                                        float threshold) {
    if (usable(data, "traverseEachClockOverlapExLM")) {
        OverlapCellScorer scorer(*data, clock, threshold, ratio0, ratio1, "traverseEachClockOverlapExLM");
        const int32_t lastColumn = scorer.grid().lastColumn;
        // A grid with fewer than three columns has no left band to walk. Without the guard, a
        // middle column of 0 would make the end -1 and scoreBand would step down to it.
        if (lastColumn >= 2) {
            scorer.scoreBand(CellWalk{"LM", kFirst, kMiddle, false}, 0, scorer.grid().middleColumn() - 1);
        }
    }
}

// The bottom row comes from the grid, so it moves with the clock's size and not with the mask
// alone.
void AestheticTimeUtilsEX::traverseEachClockOverlapExLB(std::vector<ClockResult> &ratio0,
                                                        std::vector<ClockResult> &ratio1,
                                                        const AestheticCompositionData *data, Clock clock,
                                                        float threshold) {
    if (usable(data, "traverseEachClockOverlapExLB")) {
        OverlapCellScorer scorer(*data, clock, threshold, ratio0, ratio1, "traverseEachClockOverlapExLB");
        scorer.score(CellWalk{"LB", kFirst, kLast, false}, 0, scorer.grid().lastRow);
    }
}

// The top centre is one cell too; the true flag makes it eligible for purity scoring.
void AestheticTimeUtilsEX::traverseEachClockOverlapExCT(std::vector<ClockResult> &ratio0,
                                                        std::vector<ClockResult> &ratio1,
                                                        const AestheticCompositionData *data, Clock clock,
                                                        float threshold) {
    if (usable(data, "traverseEachClockOverlapExCT")) {
        OverlapCellScorer scorer(*data, clock, threshold, ratio0, ratio1, "traverseEachClockOverlapExCT");
        scorer.score(CellWalk{"CT", kMiddle, kFirst, true}, scorer.grid().middleColumn(), 0);
    }
}

// Passing the same column as both ends reduces the band to the middle column, walked down its
// rows.
void AestheticTimeUtilsEX::traverseEachClockOverlapExCM(std::vector<ClockResult> &ratio0,
                                                        std::vector<ClockResult> &ratio1,
                                                        const AestheticCompositionData *data, Clock clock,
                                                        float threshold) {
    if (usable(data, "traverseEachClockOverlapExCM")) {
        OverlapCellScorer scorer(*data, clock, threshold, ratio0, ratio1, "traverseEachClockOverlapExCM");
        const int32_t middle = scorer.grid().middleColumn();
        scorer.scoreBand(CellWalk{"CM", kMiddle, kMiddle, true}, middle, middle);
    }
}

// Shares its column with CT and CM, so the three centre regions differ by row alone.
void AestheticTimeUtilsEX::traverseEachClockOverlapExCB(std::vector<ClockResult> &ratio0,
                                                        std::vector<ClockResult> &ratio1,
                                                        const AestheticCompositionData *data, Clock clock,
                                                        float threshold) {
    if (usable(data, "traverseEachClockOverlapExCB")) {
        OverlapCellScorer scorer(*data, clock, threshold, ratio0, ratio1, "traverseEachClockOverlapExCB");
        scorer.score(CellWalk{"CB", kMiddle, kLast, true}, scorer.grid().middleColumn(), scorer.grid().lastRow);
    }
}

// Takes the last column from the grid, with row 0 as in LT.
void AestheticTimeUtilsEX::traverseEachClockOverlapExRT(std::vector<ClockResult> &ratio0,
                                                        std::vector<ClockResult> &ratio1,
                                                        const AestheticCompositionData *data, Clock clock,
                                                        float threshold) {
    if (usable(data, "traverseEachClockOverlapExRT")) {
        OverlapCellScorer scorer(*data, clock, threshold, ratio0, ratio1, "traverseEachClockOverlapExRT");
        scorer.score(CellWalk{"RT", kLast, kFirst, false}, scorer.grid().lastColumn, 0);
    }
}

// Mirrors LM: from the right edge inwards, so with last column 6 and middle column 3 it visits 6,
// 5 and 4.
void AestheticTimeUtilsEX::traverseEachClockOverlapExRM(std::vector<ClockResult> &ratio0,
                                                        std::vector<ClockResult> &ratio1,
                                                        const AestheticCompositionData *data, Clock clock,
                                                        float threshold) {
    if (usable(data, "traverseEachClockOverlapExRM")) {
        OverlapCellScorer scorer(*data, clock, threshold, ratio0, ratio1, "traverseEachClockOverlapExRM");
        const int32_t lastColumn = scorer.grid().lastColumn;
        const int32_t middle = scorer.grid().middleColumn();
        // If the last column were the middle one, middle + 1 would lie beyond the grid and
        // scoreBand would walk up to it.
        if (lastColumn > middle) {
            scorer.scoreBand(CellWalk{"RM", kLast, kMiddle, false}, lastColumn, middle + 1);
        }
    }
}

// The corner opposite LT, with both coordinates taken from the end of the grid.
void AestheticTimeUtilsEX::traverseEachClockOverlapExRB(std::vector<ClockResult> &ratio0,
                                                        std::vector<ClockResult> &ratio1,
                                                        const AestheticCompositionData *data, Clock clock,
                                                        float threshold) {
    if (usable(data, "traverseEachClockOverlapExRB")) {
        OverlapCellScorer scorer(*data, clock, threshold, ratio0, ratio1, "traverseEachClockOverlapExRB");
        scorer.score(CellWalk{"RB", kLast, kLast, false}, scorer.grid().lastColumn, scorer.grid().lastRow);
    }
}

// Scores the mirrored layout as another candidate for the same cell. The candidate arrives by
// value, so its position and regions are kept while the ratio is replaced and the caller's upright
// entry stays as it was.
void AestheticTimeUtilsEX::traverseEachClockOverlapExFlip(std::vector<ClockResult> &ratio0,
                                                          std::vector<ClockResult> &ratio1,
                                                          const AestheticCompositionData *data, Clock clock,
                                                          float threshold, ClockResult candidate,
                                                          std::vector<Rect> &partRects) {
    // The null test has to stand first, since the other two conditions read data. Components or a
    // visible sign rule out mirroring, and the upright candidate is then the only one for the
    // cell.
    if (!usable(data, "traverseEachClockOverlapExFlip") || data->timeInfo.hasComponents ||
        data->timeInfo.isSignAndVisible) {
        return;
    }
    const std::vector<Rect> flipped = getFlipRectsForClockType18(partRects, getClockMap18(data, partRects));
    float ratio = 0.0f;
    // As in calClockOverlap the worst rectangle counts, here among the mirrored ones.
    for (const Rect &rect : flipped) {
        ratio =
            std::max(ratio, AestheticTimeUtils::checkOverlap(data->metadata.segInfo.smallMask.data(), rect, kMaskSize));
    }
    candidate.ratio = ratio;
    sortIntoLists(candidate, threshold, ratio0, ratio1);
    AC_LOGI(
        "%{public}s OverlapExFlip clockType %{public}d, ratio %{public}f, ratioFlag %{public}f, i %{public}d, "
        "j %{public}d",
        kUtilsExName, clock.clockType.clockType, ratio, threshold, candidate.coordinate.x, candidate.coordinate.y);
}

// Names the part rectangles by their position in the list. data is used for the log line alone and
// may be null.
ClockComponentMap AestheticTimeUtilsEX::getClockMap18(const AestheticCompositionData *data,
                                                      std::vector<Rect> &partRects) {
    ClockComponentMap map;
    // A shorter list yields an empty map instead of a partly filled one, and protects the indexing
    // below.
    if (partRects.size() < kClockPartCount) {
        AC_LOGE(
            "AestheticTimeUtilsEX::getClockMap18, clockRefinedList error, hasComponents: %{public}d,"
            "clockRefinedList.size(): %{public}lu",
            data != nullptr && data->timeInfo.hasComponents ? 1 : 0, static_cast<unsigned long>(partRects.size()));
        return map;
    }
    // The order of calAllClockRect.
    const ClockShowType keys[kClockPartCount] = {CLOCK_SHOW_HOUR0,   CLOCK_SHOW_HOUR1, CLOCK_SHOW_MINUTE0,
                                                 CLOCK_SHOW_MINUTE1, CLOCK_SHOW_DATE,  CLOCK_SHOW_WEEK,
                                                 CLOCK_SHOW_LUNAR,   CLOCK_SHOW_SIGN};
    // Rectangles beyond the eighth are ignored.
    for (size_t i = 0; i < kClockPartCount; ++i) {
        map[keys[i]] = partRects[i];
    }
    return map;
}

// Example with hour 0 at y 10 and lunar at y 40 with height 10: the band runs from 10 to 50, so a
// part of height 20 at y 10 moves to 30 and one at y 30 moves to 10. Parts touching neither edge
// are left out, so the result doesn't line up with partRects by index.
std::vector<Rect> AestheticTimeUtilsEX::getFlipRectsForClockType18(std::vector<Rect> &partRects,
                                                                   ClockComponentMap map) {
    // Mirrors the top-aligned and bottom-aligned parts between the top of hour 0 and the bottom of lunar.
    const int64_t top = map[CLOCK_SHOW_HOUR0].y;
    const Rect lunar = map[CLOCK_SHOW_LUNAR];
    const int64_t bottom = static_cast<int64_t>(lunar.y) + lunar.height;
    std::vector<Rect> flipped;
    for (const Rect &rect : partRects) {
        const int64_t bottomAlignedY = bottom - rect.height;
        // Two separate tests, not an either-or: a part as tall as the band meets both and is
        // listed twice at its own place, which leaves a maximum over the list unchanged.
        if (rect.y == top) {
            flipped.push_back(Rect{rect.x, clock_number::clampToInt(bottomAlignedY), rect.width, rect.height});
        }
        if (rect.y == bottomAlignedY) {
            flipped.push_back(Rect{rect.x, clock_number::clampToInt(top), rect.width, rect.height});
        }
    }
    return flipped;
}
