// Candidate maps of the small-square strategies: the plain overlap and head maps, their depth-of-field
// variants over every scored cell, the face scoring, and the depth-of-field filter by the subject's column.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/each_clock_calculation.h"
#include "aesthetic/clock_core/time_clock_calculation.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Lower ratios rank first here, so 1.0 keeps a style that cannot be mirrored from looking better
// when flipped.
constexpr float kNoFlip = 1.0f;
// Side of the square grid onto which the crop is scaled before smallMask is read.
constexpr float kMaskSideF = 512.0f;

bool listed(const std::vector<int32_t> &styles, int32_t style) {
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

// The sort is stable, so candidates with equal ratios keep their scoring order and the front entry
// stays the same from run to run.
void sortAscending(std::vector<ClockResult> &list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const ClockResult &a, const ClockResult &b) { return a.ratio < b.ratio; });
}

// Every cell the clock core scores for each listed style; `heads` null measures overlap, else head coverage.
void addDofCandidates(const AestheticCompositionData *data, const std::vector<int32_t> &styles,
                      const std::vector<Rect> *heads, CandidateMap &map, float limit) {
    // Works on a copy, so nothing done to it during the calculation reaches data->timeInfo.
    AestheticTimeInfo timeInfo = data->timeInfo;
    TimeClockCalculation calculation(timeInfo, data->compositionResult.cropRect, data->deviceInfo, data->pixelMapInfo);
    // All clocks are scored in one go before the loop, which then only looks up its style's cells
    // in the finished table.
    const AllClockPositionInfo all = calculation.calAllClockInfo(data->metadata.segInfo, BalanceInfo(), data);
    for (const Clock &clock : timeInfo.clocks) {
        const int32_t style = clock.clockType.clockType;
        const auto scored = all.allInfo.find(style);
        // A style already in the map is left alone, so entries the caller brought along survive.
        // Of two clocks with the same style, the first one that keeps a candidate wins; one that
        // keeps none leaves the place free for the next.
        if (!listed(styles, style) || scored == all.allInfo.end() || map.count(style) != 0) {
            continue;
        }
        const EachClockCalculation cells(timeInfo.timeMeshInfo, clock, data);
        // Integer division picks the left of two middle columns: a width of 7 gives 3, and a width
        // of 8 gives 3 as well.
        const int32_t middleColumn = (cells.widthSize - 1) / 2;
        const bool flips = AestheticTimeHumanReFinedSmallSquare::canTimeClockFlip(style);
        std::vector<ClockResult> kept;
        for (const EachClockEachPositionInfo &cell : scored->second.allPositionInfo) {
            float measure = cell.overlap;
            float flipped = cell.flipOverlap;
            if (heads != nullptr) {
                measure = cells.calClockIou(cell.coord, calculation.imageParam, *heads, flipped);
            }
            // A measure equal to the limit is kept, so a limit of 0 still lets through cells that
            // touch nothing.
            if (measure > limit) {
                continue;
            }
            // Each result carries two places: the fine grid cell in coord and the coarse column
            // and row derived from it, which the later filters test. A heightSize of 8 passes 2
            // rows per third and a remainder of 2.
            const Point position{
                AestheticTimeUtils::setPostionX(cell.coord.x, middleColumn),
                AestheticTimeUtils::setPostionY(cell.coord.y, cells.heightSize / 3, cells.heightSize % 3), 0.0};
            kept.push_back(AestheticTimeHumanReFinedSmallSquare::fillClockResult(
                measure, Point{cell.coord.x, cell.coord.y, 0.0}, position, style, flips ? flipped : kNoFlip));
        }
        sortAscending(kept);
        // Styles without a surviving cell get no entry, so finding a key means its list can be
        // read with front().
        if (!kept.empty()) {
            map.emplace(style, std::move(kept));
        }
    }
}

// The filter of one style: the candidates at positions the style allows.
void keepValid(int32_t style, std::vector<ClockResult> candidates, CandidateMap &target, bool sidesOnly) {
    // Collects into a new list and leaves the target untouched until the end, so a style with no
    // valid candidate neither adds an entry nor clears one that is there.
    std::vector<ClockResult> kept;
    for (const ClockResult &candidate : candidates) {
        // Columns run from 0 to 2, so this is true for the outer two. With sidesOnly set, a
        // candidate in column 1 is dropped before validPosition is even asked.
        const bool side = candidate.xPostion == 0 || candidate.xPostion == 2;
        if ((!sidesOnly || side) &&
            AestheticTimeHumanReFinedSmallSquare::validPosition(style, candidate.xPostion, candidate.yPostion)) {
            kept.push_back(candidate);
        }
    }
    // Sorting comes after filtering, so the front entry is the lowest ratio among the allowed
    // positions, not among all candidates.
    sortAscending(kept);
    if (!kept.empty()) {
        // Assignment replaces an earlier list of this style, unlike the emplace used when the
        // candidate maps are built.
        target[style] = std::move(kept);
    }
}

}  // namespace

void AestheticTimeHumanReFinedSmallSquare::getOverlapMap(const AestheticCompositionData *data,
                                                         const std::vector<int32_t> &styles, CandidateMap &map,
                                                         float limit) {
    AestheticTimeUtils::getOverlapMap(data, styles, map, limit);
}

// Passing no heads selects the overlap measure in addDofCandidates. Null data leaves the map as it
// is.
void AestheticTimeHumanReFinedSmallSquare::getDofOverlapMap(const AestheticCompositionData *data,
                                                            const std::vector<int32_t> &styles, CandidateMap &map,
                                                            float limit) {
    if (data != nullptr) {
        addDofCandidates(data, styles, nullptr, map, limit);
    }
}

// Scores the clocks against the heads one by one and adds each style at most once, keeping entries
// that were in the map before. Without heads it adds nothing, which looks to the caller just like
// heads that leave no room.
void AestheticTimeHumanReFinedSmallSquare::getIouMap(const AestheticCompositionData *data,
                                                     const std::vector<int32_t> &styles, const std::vector<Rect> &heads,
                                                     CandidateMap &map, float limit) {
    if (data == nullptr || heads.empty()) {
        return;
    }
    for (const Clock &clock : data->timeInfo.clocks) {
        const int32_t style = clock.clockType.clockType;
        if (!listed(styles, style) || map.count(style) != 0) {
            continue;
        }
        std::vector<ClockResult> found;
        // Scores into a fresh list for each clock, so that only this clock's candidates are sorted
        // and stored under its style.
        AestheticTimeUtils::calEachClockIouStatus(data, clock, heads, limit, found, false);
        sortAscending(found);
        if (!found.empty()) {
            map.emplace(style, std::move(found));
        }
    }
    AC_LOGI("AestheticTimeHumanReFinedSmallSquare getIouMap iou.size:%{public}lu",
            static_cast<unsigned long>(map.size()));
}

// Shares addDofCandidates with getDofOverlapMap, so both maps take their coordinates from the same
// scored cells and filterDofOverlap can match them exactly. The empty check matters because a
// non-null list is what switches the measure to head coverage.
void AestheticTimeHumanReFinedSmallSquare::getDofIouMap(const AestheticCompositionData *data,
                                                        const std::vector<int32_t> &styles,
                                                        const std::vector<Rect> &heads, CandidateMap &map,
                                                        float limit) {
    if (data != nullptr && !heads.empty()) {
        addDofCandidates(data, styles, &heads, map, limit);
    }
}

void AestheticTimeHumanReFinedSmallSquare::getCombineMap(const std::pair<int32_t, std::vector<ClockResult>> &overlap,
                                                         const std::pair<int32_t, std::vector<ClockResult>> &iou,
                                                         CandidateMap &map) {
    AestheticTimeUtils::getCombineMap(overlap, iou, map);
}

// Hands the same list to the scoring for every clock, so candidates of several clocks end up in
// one result. Unlike getIouMap it does not sort them afterwards.
std::vector<ClockResult> AestheticTimeHumanReFinedSmallSquare::calEachClockIouStatus(AestheticCompositionData *data,
                                                                                     const std::vector<Clock> &clocks,
                                                                                     const std::vector<Rect> &rects,
                                                                                     float threshold) {
    std::vector<ClockResult> results;
    for (const Clock &clock : clocks) {
        AestheticTimeUtils::calEachClockIouStatus(data, clock, rects, threshold, results, true);
    }
    return results;
}

// Returns copies in their original order; a style that no clock has gives an empty list, for which
// calEachClockIouStatus returns no results.
std::vector<Clock> AestheticTimeHumanReFinedSmallSquare::getClocksFromType(const std::vector<Clock> &clocks,
                                                                           int32_t style) {
    std::vector<Clock> matching;
    for (const Clock &clock : clocks) {
        if (clock.clockType.clockType == style) {
            matching.push_back(clock);
        }
    }
    return matching;
}

// Measures how much the mirrored clock would cover. Styles that cannot flip, and clocks with fewer
// than 8 rectangles, get 1.0 before any mirroring is tried. Only the clock's rectangles are
// mirrored; extraRect is passed on as given.
float AestheticTimeHumanReFinedSmallSquare::calFlipOverlapRatio(int32_t style, const std::vector<Rect> &rects,
                                                                const std::vector<Rect> &clockRects, Rect extraRect) {
    if (!canTimeClockFlip(style) || clockRects.size() < 8) {
        return kNoFlip;
    }
    // The vertical style 10 mirrors its lines as style 11 does.
    const std::vector<Rect> flipped = EachClockCalculation::mirroredDetails(style, clockRects);
    const float ratio = AestheticTimeUtils::calClockIou(rects, flipped, extraRect);
    AC_LOGI("AestheticTimeHumanReFinedSmallSquare, calEachClockIouStatus ClockFlip ratio:%{public}f.",
            static_cast<double>(ratio));
    return ratio;
}

// Filters in two steps: first it keeps the overlap candidates whose cell also appears among the
// head candidates, then it removes columns by the subject's position. A style missing from either
// map drops out, so an empty dofIouMap gives an empty result.
CandidateMap AestheticTimeHumanReFinedSmallSquare::filterDofOverlap(AestheticCompositionData *data,
                                                                    const CandidateMap &dofOverlapMap,
                                                                    const CandidateMap &dofIouMap) {
    CandidateMap clearOfHeads;
    for (const int32_t style : refined_maps::sortedStyles(dofOverlapMap)) {
        const auto heads = dofIouMap.find(style);
        if (heads == dofIouMap.end()) {
            continue;
        }
        std::vector<ClockResult> kept;
        for (const ClockResult &candidate : dofOverlapMap.at(style)) {
            // Only the cell decides the match; ratios and coarse positions are not compared. With
            // overlap cells (0,4) and (2,4) and a head cell (2,4), the second overlap candidate is
            // kept.
            const bool sameCell = std::any_of(heads->second.begin(), heads->second.end(), [&](const ClockResult &c) {
                return c.coordinate.x == candidate.coordinate.x && c.coordinate.y == candidate.coordinate.y;
            });
            if (sameCell) {
                // The overlap candidate is the one carried on, so its ratio still means overlap
                // and not head coverage.
                kept.push_back(candidate);
            }
        }
        if (!kept.empty()) {
            clearOfHeads.emplace(style, std::move(kept));
        }
    }
    CandidateMap filtered = filterDofOverlapByBalance(data, clearOfHeads);
    AC_LOGI("filterDofOverlap: original types=%{public}lu, filtered types=%{public}lu",
            static_cast<unsigned long>(dofOverlapMap.size()), static_cast<unsigned long>(filtered.size()));
    return filtered;
}

// Finds the subject's column from the mask and removes the candidates of the other two. An empty
// map returns before the mask is read at all.
CandidateMap AestheticTimeHumanReFinedSmallSquare::filterDofOverlapByBalance(AestheticCompositionData *data,
                                                                             const CandidateMap &map) {
    CandidateMap filtered;
    if (map.empty()) {
        return filtered;
    }
    const BalanceInfo info = calculateMaskDistributionFromSegInfo(data);
    // Only the subject's own column keeps clocks that may stand behind it.
    const bool removeLeft = info.xPosition != 0;
    // For a subject in column 2, left and middle are removed and right stays. A position outside 0
    // to 2 would set all three flags.
    const bool removeRight = info.xPosition != 2;
    const bool removeMid = info.xPosition != 1;
    // The helper takes left, right, then middle. All three are bool, so swapped arguments would
    // compile and filter the wrong columns.
    filterDofOverlapHelper(map, removeLeft, removeRight, removeMid, filtered);
    return filtered;
}

// Scales the crop from image pixels to mask cells, sets the column boundaries and then measures
// the mask inside them. Expects data to be non-null. When the image size or the scaled crop is
// rejected, info comes back without a measurement.
BalanceInfo AestheticTimeHumanReFinedSmallSquare::calculateMaskDistributionFromSegInfo(
    const AestheticCompositionData *data) {
    BalanceInfo info;
    const Point image = data->pixelMapInfo;
    // Guards the two divisions below against a zero or negative image side.
    if (image.x < 1 || image.y < 1) {
        AC_LOGE(
            "AestheticTimeHumanReFinedSmallSquare calculateMaskDistributionFromSegInfo invalid image size: "
            "%{public}d x %{public}d",
            image.x, image.y);
        return info;
    }
    // The axes scale separately because the mask is square whatever the image's shape. For an
    // image of 1024 by 2048 the factors are 0.5 and 0.25, so a crop at (100, 400) sized 800 by
    // 1600 becomes (50, 100) sized 400 by 400.
    const float scaleX = kMaskSideF / static_cast<float>(image.x);
    const float scaleY = kMaskSideF / static_cast<float>(image.y);
    const Rect &crop = data->compositionResult.cropRect;
    const Rect maskRect{
        floorToInt32(static_cast<float>(crop.x) * scaleX), floorToInt32(static_cast<float>(crop.y) * scaleY),
        floorToInt32(static_cast<float>(crop.width) * scaleX), floorToInt32(static_cast<float>(crop.height) * scaleY)};
    // Must come before the boundaries and the mask pass, since both work from this rectangle and
    // the mask is handed over as a bare pointer without its length.
    if (!validateMaskDistributionParams(maskRect, info)) {
        return info;
    }
    DistributionBoundaries boundaries;
    calculateDistributionBoundaries(maskRect, boundaries);
    calculateMaskDistribution(data->metadata.segInfo.smallMask.data(), maskRect, boundaries, info);
    return info;
}

// The filter table calls these methods on a temporary object, so they must not rely on member
// state; their whole outcome goes into target.
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType10(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_10, std::move(candidates), target, false);
}
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType11(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_11, std::move(candidates), target, false);
}
// Style 12 is limited to the outer columns, on top of what validPosition allows.
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType12(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_12, std::move(candidates), target, true);
}
// Takes the same outer-column limit as style 12; the other filters pass false.
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType13(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_13, std::move(candidates), target, true);
}
// With false, the centre column is open too and validPosition alone decides.
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType14(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_14, std::move(candidates), target, false);
}
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType15(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_15, std::move(candidates), target, false);
}
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType16(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_16, std::move(candidates), target, false);
}
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType17(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_17, std::move(candidates), target, false);
}
// Each filter writes under its own fixed style, so several can fill the same category map without
// replacing one another's lists.
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType30(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_30, std::move(candidates), target, false);
}
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType31(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_31, std::move(candidates), target, false);
}
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType34(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_34, std::move(candidates), target, false);
}
// Like the others, takes over its by-value list and moves it on, so the caller's candidates are
// not reordered or emptied.
void AestheticTimeHumanReFinedSmallSquare::filterDofClockType35(std::vector<ClockResult> candidates,
                                                                CandidateMap &target) {
    keepValid(TIME_TYPE_35, std::move(candidates), target, false);
}
