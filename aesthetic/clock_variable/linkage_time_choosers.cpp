// How the linkage clock decides among the scored cells of a style: thresholds, preferred cells, the side
// away from the subject, the smallest ratio and the picture hash.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/time_clock_calculation.h"
#include "aesthetic/clock_variable/linkage_time_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using Candidates = LinkageTimeCalculation::Candidates;

// Narrows the scored cells of a clock style to one cell and settles which style to use.
// chooseLinkageStyle tries styles in turn through dealThinLinkageTime, which computes the
// picture's balance, filters the cells by three ratios and lets selectBestCoordinate take the best
// list that has entries. The choosers below it exchange indices into a candidate vector, so that
// vector must not be reordered between finding an index and using it. No state is kept between
// calls, and ties are settled by the picture hash rather than by chance.
constexpr int32_t kFallbackStyle = TIME_TYPE_11;

// The score is left out on purpose of matching: a scored candidate must still equal a listed cell
// that has the same column and row.
bool sameCell(const Point &a, const Point &b) { return a.x == b.x && a.y == b.y; }

bool holdsCell(const std::vector<Point> &cells, const Point &cell) {
    return std::any_of(cells.begin(), cells.end(), [&cell](const Point &p) { return sameCell(p, cell); });
}

// A negative column or row means that no cell was found. The origin (0, 0) is a usable cell.
bool isUsableCell(const Point &cell) { return cell.x >= 0 && cell.y >= 0; }

void logPoint(const Point &cell) {
    AC_LOGI("Point name: %{public}s, x: %{public}d, y: %{public}d, score: %{public}f", "dealThinLinkageTime", cell.x,
            cell.y, cell.score);
}

// The hash choice of the linkage clock: the picture hash sign-extended, modulo the count.
size_t hashChoice(int32_t hash, size_t count) {
    // The cast through int64_t matters for negative hashes: -1 becomes 2^64 - 1, while widening it
    // as unsigned would give 2^32 - 1, and modulo 7 these leave 1 and 3. count must not be zero;
    // selectLinkageTimeCoord returns earlier for an empty pool.
    return AestheticTimeUtils::mapHashToRange(static_cast<uint64_t>(static_cast<int64_t>(hash)),
                                              static_cast<int32_t>(count));
}

// Lets one tie-break serve all three candidate lists. A type other than the two named cases reads
// the overlap.
float ratioOf(const EachClockEachPositionInfo &candidate, CandidateType type) {
    switch (type) {
        case CANDIDATE_BODY_IOU:
            return candidate.bodyIou;
        case CANDIDATE_IOU:
            return candidate.iou;
        default:
            return candidate.overlap;
    }
}

// Every index whose x (or y) equals the smallest (or largest) one, ascending.
template <typename Value>
std::vector<int32_t> indicesAtExtreme(const Candidates &candidates, bool useMin, Value value) {
    std::vector<int32_t> indices;
    // front() below needs at least one candidate, so an empty list gives an empty answer.
    if (candidates.empty()) {
        return indices;
    }
    // Starting from a real value avoids a sentinel. For columns 2, 0, 2 and useMin false the
    // extreme is 2 and the indices are 0 and 2.
    int32_t extreme = value(candidates.front());
    for (const EachClockEachPositionInfo &candidate : candidates) {
        extreme = useMin ? std::min(extreme, value(candidate)) : std::max(extreme, value(candidate));
    }
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (value(candidates[i]) == extreme) {
            indices.push_back(static_cast<int32_t>(i));
        }
    }
    return indices;
}

int32_t xOf(const EachClockEachPositionInfo &candidate) { return candidate.coord.x; }
int32_t yOf(const EachClockEachPositionInfo &candidate) { return candidate.coord.y; }

// What differs between the three choosers. count is a format for one unsigned long and success a
// format for two integers, while failure is plain text printed through a string placeholder.
struct ChooserTexts {
    CandidateType type;
    const char *count;
    const char *success;
    const char *failure;
};

// The three middle choosers: the side away from the subject for an off-centre balance, else the hash
// choice among the preferred cells.
Point chooseMiddle(const ChooserTexts &texts, Candidates &candidates, Candidates &preferred,
                   AestheticCompositionData *data, BalanceInfo *balance) {
    AC_LOGI(texts.count, static_cast<unsigned long>(candidates.size()));
    // Without data the hash is 0, so the choice is still repeatable.
    const int32_t hash = data != nullptr ? data->metadata.hashValue : 0;
    // This relies on the numeric order of the position values: those up to and including
    // POSITION_CENTER_BOTTOM skip the balance step and use the hash choice among preferred cells.
    if (balance != nullptr && balance->position > POSITION_CENTER_BOTTOM) {
        // All candidates compete here, not just the preferred ones, so a cell outside the
        // preferred list can win if it lies farther from the subject.
        const int32_t index = LinkageTimeCalculation::selectByBalanceThenRatio(static_cast<uint32_t>(hash), candidates,
                                                                               *balance, texts.type);
        if (index != -1) {
            const Point cell = candidates[static_cast<size_t>(index)].coord;
            AC_LOGI(texts.success, cell.x, cell.y);
            return cell;
        }
        AC_LOGE("%{public}s", texts.failure);
        // Passing an empty preferred list makes the hash choose among all candidates, unlike the
        // last line of this function.
        return LinkageTimeCalculation::selectLinkageTimeCoord(candidates, Candidates{}, hash);
    }
    return LinkageTimeCalculation::selectLinkageTimeCoord(candidates, preferred, hash);
}

}  // namespace

bool LinkageTimeCalculation::isVerticalClock(int32_t timeType) {
    return timeType == TIME_TYPE_10 || timeType == TIME_TYPE_17;
}

// Returns at the first style that yields a good cell and always gives an answer. data must not be
// null, since the wide style is read from it at once.
std::pair<Point, int32_t> LinkageTimeCalculation::chooseLinkageStyle(const ClockStyleInfoMap &styles,
                                                                     AestheticCompositionData *data) {
    const int32_t wide = data->wideTimeResult.timeType;
    AC_LOGI("dealThinLinkageTime, dealLinkageTime clockType: %{public}d", wide);
    if (const auto found = styles.find(wide); found != styles.end()) {
        // dealThinLinkageTime takes a modifiable reference while the map is const, so each attempt
        // works on its own copy.
        EachClockAllPositionInfo styleInfo = found->second;
        bool usable = true;
        const Point cell = dealThinLinkageTime(styleInfo, data, usable);
        logPoint(cell);
        // Both tests are needed: a fallback cell can have valid coordinates and still have cleared
        // usable.
        if (isUsableCell(cell) && usable) {
            return {cell, wide};
        }
    }
    // The style map is ordered by style, so the walk is the same on every build.
    for (const auto &[style, info] : styles) {
        EachClockAllPositionInfo styleInfo = info;
        bool usable = true;
        const Point cell = dealThinLinkageTime(styleInfo, data, usable);
        logPoint(cell);
        if (isUsableCell(cell) && usable) {
            return {cell, style};
        }
    }
    if (const auto found = styles.find(kFallbackStyle); found != styles.end()) {
        EachClockAllPositionInfo styleInfo = found->second;
        bool usable = true;
        const Point cell = dealThinLinkageTime(styleInfo, data, usable);
        logPoint(cell);
        // usable is deliberately not tested here: for style 11 a fallback cell is still preferred
        // to the origin.
        if (isUsableCell(cell)) {
            return {cell, kFallbackStyle};
        }
    }
    // The wide style is returned even when the map holds no entry for it.
    return {Point{0, 0, 0.0}, wide};
}

// The balance depends on the picture and on the wide layout's style, not on the style being tried,
// so the same position applies to each candidate style.
BalanceInfo LinkageTimeCalculation::calculateBalanceInfo(AestheticCompositionData *data) {
    BalanceInfo balance;
    BalanceCompositionParams params;
    // A mask of any other size is passed as null, so its bytes are not read as if it were a full
    // mask.
    params.mask =
        data->metadata.segInfo.smallMask.size() == kMaskBytes ? data->metadata.segInfo.smallMask.data() : nullptr;
    // The crop comes from the composition result, not from data->cropRect, which the by-subject
    // clock uses.
    params.cropRect = data->compositionResult.cropRect;
    params.pixelMapInfo = data->pixelMapInfo;
    params.subjectOnly = isVerticalClock(data->wideTimeResult.timeType);
    AestheticTimeUtilsEX::calCompositionBalance(params, &balance);
    return balance;
}

// The caller must set usable to true beforehand: this path only ever clears it.
Point LinkageTimeCalculation::dealThinLinkageTime(EachClockAllPositionInfo &styleInfo, AestheticCompositionData *data,
                                                  bool &usable) {
    AC_LOGI("dealThinLinkageTime start");
    AC_LOGI("dealThinLinkageTime, calCompositionBalance start");
    BalanceInfo balance = calculateBalanceInfo(data);
    FilteredClockInfo filtered =
        filterAllClockInfo(styleInfo, balance, static_cast<ImageType>(data->metadata.imageType));
    return selectBestCoordinate(filtered, styleInfo, data, &balance, usable);
}

// Each filter reads the same styleInfo and writes to its own output. The process steps then apply
// the strict thresholds and take the preferred cells from styleInfo's location lists, while
// findBottomEndClock searches the cells of styleInfo itself rather than a filter's output.
FilteredClockInfo LinkageTimeCalculation::filterAllClockInfo(EachClockAllPositionInfo &styleInfo, BalanceInfo &balance,
                                                             ImageType imageType) {
    EachClockAllPositionInfo overlapOut;
    EachClockAllPositionInfo iouOut;
    EachClockAllPositionInfo bodyOut;
    TimeClockCalculation::filterOverlapClockInfo(styleInfo, overlapOut, balance, imageType, true);
    TimeClockCalculation::filterIouClockInfo(styleInfo, iouOut, balance, imageType, false);
    TimeClockCalculation::filterBodyIouClockInfo(styleInfo, bodyOut, balance, imageType, true);
    FilteredClockInfo filtered;
    processOverlapInfo(overlapOut.allPositionInfo, styleInfo, filtered);
    processIouInfo(iouOut.allPositionInfo, styleInfo, filtered);
    processBodyIouInfo(bodyOut.allPositionInfo, styleInfo, filtered);
    findBottomEndClock(styleInfo, filtered);
    return filtered;
}

// For styles 12 and 13 a cell found only in the middle list is not preferred; for other styles a
// cell found only in a side list is not. Callers append to their full list first, so preferred
// holds a subset of it.
bool LinkageTimeCalculation::selectEachClockByPos(const EachClockEachPositionInfo &candidate,
                                                  const std::vector<Point> &left, const std::vector<Point> &right,
                                                  const std::vector<Point> &mid, Candidates &preferred) {
    const bool sideStyle = candidate.clockType == TIME_TYPE_12 || candidate.clockType == TIME_TYPE_13;
    const bool isPreferred = sideStyle ? holdsCell(left, candidate.coord) || holdsCell(right, candidate.coord)
                                       : holdsCell(mid, candidate.coord);
    if (isPreferred) {
        preferred.push_back(candidate);
    }
    return isPreferred;
}

void LinkageTimeCalculation::processOverlapInfo(const Candidates &candidates, const EachClockAllPositionInfo &styleInfo,
                                                FilteredClockInfo &filtered) {
    for (const EachClockEachPositionInfo &candidate : candidates) {
        // Set before the threshold test, so the style is known for the log even if every candidate
        // fails. With no candidates it stays 0.
        filtered.clockType = candidate.clockType;
        AC_LOGI("dealThinLinkageTime, clockType: %{public}d, position: {%{public}d, %{public}d}, overlap: %{public}f",
                candidate.clockType, candidate.coord.x, candidate.coord.y, candidate.overlap);
        // The limit is strict: a candidate exactly at the threshold is dropped.
        if (candidate.overlap < TimeClockCalculation::overlapThreshold) {
            filtered.overlapInfo.push_back(candidate);
            selectEachClockByPos(candidate, styleInfo.leftLocations, styleInfo.rightLocations, styleInfo.midLocations,
                                 filtered.overlapMidInfo);
        }
    }
}

void LinkageTimeCalculation::processIouInfo(const Candidates &candidates, const EachClockAllPositionInfo &styleInfo,
                                            FilteredClockInfo &filtered) {
    for (const EachClockEachPositionInfo &candidate : candidates) {
        // Only iou is tested here, which makes this the weaker list that selectBestCoordinate
        // tries after the body list.
        if (candidate.iou < TimeClockCalculation::iouThreshold) {
            filtered.iouInfo.push_back(candidate);
            selectEachClockByPos(candidate, styleInfo.leftLocations, styleInfo.rightLocations, styleInfo.midLocations,
                                 filtered.iouMidInfo);
        }
    }
}

void LinkageTimeCalculation::processBodyIouInfo(const Candidates &candidates, const EachClockAllPositionInfo &styleInfo,
                                                FilteredClockInfo &filtered) {
    for (const EachClockEachPositionInfo &candidate : candidates) {
        // Both ratios must pass, so a low bodyIou does not make up for an iou at or above its
        // threshold.
        if (candidate.bodyIou < TimeClockCalculation::bodyThreshold &&
            candidate.iou < TimeClockCalculation::iouThreshold) {
            filtered.iouBodyInfo.push_back(candidate);
            selectEachClockByPos(candidate, styleInfo.leftLocations, styleInfo.rightLocations, styleInfo.midLocations,
                                 filtered.iouBodyMidInfo);
        }
    }
}

// The first cell in list order that lies in both location lists wins. If there is none,
// bottomEndClock keeps its default value, and that coordinate is what the last fallback returns.
void LinkageTimeCalculation::findBottomEndClock(const EachClockAllPositionInfo &styleInfo,
                                                FilteredClockInfo &filtered) {
    for (const EachClockEachPositionInfo &candidate : styleInfo.allPositionInfo) {
        if (holdsCell(styleInfo.bottomLocations, candidate.coord) &&
            holdsCell(styleInfo.midLocations, candidate.coord)) {
            filtered.bottomEndClock = candidate;
            return;
        }
    }
}

// Works down a ladder from the strongest evidence to the weakest: cells with low overlap, the
// recorded minimum overlap, cells passing both bodyIou and iou, cells passing iou alone, then
// fallbacks. Each rung returns at once, so changing the order changes which cell wins.
Point LinkageTimeCalculation::selectBestCoordinate(FilteredClockInfo &filtered, EachClockAllPositionInfo &styleInfo,
                                                   AestheticCompositionData *data, BalanceInfo *balance, bool &usable) {
    AC_LOGI(
        "dealThinLinkageTime, clockType: %{public}d, overlapInfo: %{public}lu, iouBodyInfo: %{public}lu, "
        "iouInfo: %{public}lu",
        filtered.clockType, static_cast<unsigned long>(filtered.overlapInfo.size()),
        static_cast<unsigned long>(filtered.iouBodyInfo.size()), static_cast<unsigned long>(filtered.iouInfo.size()));
    if (!filtered.overlapInfo.empty()) {
        return overlapChooseMiddle(filtered.overlapInfo, filtered.overlapMidInfo, data, balance);
    }
    // Reached when no filtered cell passed. The recorded minimum can still be under the threshold,
    // and its cell then counts as a good one: usable stays true.
    if (styleInfo.clockMark.minOverlap < TimeClockCalculation::overlapThreshold) {
        AC_LOGI("dealThinLinkageTime, minOverlap: %{public}f", styleInfo.clockMark.minOverlap);
        return styleInfo.clockMark.minOverlapCoord;
    }
    if (!filtered.iouBodyInfo.empty()) {
        return chooseMiddleBodyInfo(filtered.iouBodyInfo, filtered.iouBodyMidInfo, data, balance);
    }
    if (!filtered.iouInfo.empty()) {
        return chooseMiddleIouInfo(filtered.iouInfo, filtered.iouMidInfo, data, balance);
    }
    // Everything from here on is a fallback. Clearing the flag makes chooseLinkageStyle move on to
    // another style, except in its style 11 step.
    usable = false;
    AC_LOGI("dealThinLinkageTime, minIou: %{public}f", styleInfo.clockMark.minIou);
    // The cell with the smallest iou is returned only if that value is under the threshold;
    // otherwise the bottom middle cell is the last resort.
    if (styleInfo.clockMark.minIou < TimeClockCalculation::iouThreshold) {
        return styleInfo.clockMark.minIouCoord;
    }
    return filtered.bottomEndClock.coord;
}

Point LinkageTimeCalculation::overlapChooseMiddle(Candidates &candidates, Candidates &preferred,
                                                  AestheticCompositionData *data, BalanceInfo *balance) {
    static const ChooserTexts texts{
        CANDIDATE_OVERLAP, "dealThinLinkageTime, overlapChooseMiddle overlapInfo: %{public}lu",
        "dealThinLinkageTime, overlapChooseMiddle overlap coordinate x: %{public}d, y: %{public}d",
        "dealThinLinkageTime, overlapChooseMiddle could not find coordinate by selectCandidatesWithBalance"};
    // The three choosers share chooseMiddle and differ only in the ratio that breaks ties and in
    // the log texts.
    return chooseMiddle(texts, candidates, preferred, data, balance);
}

Point LinkageTimeCalculation::chooseMiddleBodyInfo(Candidates &candidates, Candidates &preferred,
                                                   AestheticCompositionData *data, BalanceInfo *balance) {
    static const ChooserTexts texts{
        CANDIDATE_BODY_IOU, "dealThinLinkageTime, chooseMiddleBodyInfo iouBodyInfo: %{public}lu",
        "dealThinLinkageTime, chooseMiddleBodyInfo bodyIou coordinate x: %{public}d, y: %{public}d",
        "dealThinLinkageTime, chooseMiddleBodyInfo could not find coordinate by selectCandidatesWithBalance"};
    return chooseMiddle(texts, candidates, preferred, data, balance);
}

Point LinkageTimeCalculation::chooseMiddleIouInfo(Candidates &candidates, Candidates &preferred,
                                                  AestheticCompositionData *data, BalanceInfo *balance) {
    static const ChooserTexts texts{
        CANDIDATE_IOU, "dealThinLinkageTime, chooseMiddleIouInfo iouInfo: %{public}lu",
        "dealThinLinkageTime, chooseMiddleIouInfo iou coordinate x: %{public}d, y: %{public}d",
        "dealThinLinkageTime, chooseMiddleIouInfo could not find coordinate by selectCandidatesWithBalance"};
    return chooseMiddle(texts, candidates, preferred, data, balance);
}

// Unlike chooseMiddle, this sends every position except POSITION_CENTER through the balance step,
// including centre top and centre bottom. It returns an index, or -1 for an empty list or a failed
// balance choice.
int32_t LinkageTimeCalculation::selectCandidatesWithBalance(uint32_t hash, Candidates &candidates,
                                                            const BalanceInfo *balance, CandidateType type) {
    if (candidates.empty()) {
        AC_LOGE("dealThinLinkageTime, selectCandidatesWithBalance overlap is empty");
        return -1;
    }
    if (balance != nullptr && balance->position != POSITION_CENTER) {
        return selectByBalanceThenRatio(hash, candidates, *balance, type);
    }
    AC_LOGE("dealThinLinkageTime, selectCandidatesWithBalance balanceInfo is empty or center");
    // The hash arrives unsigned, so it is not sign-extended as it is in hashChoice; a negative
    // picture hash can therefore pick a different entry here.
    return static_cast<int32_t>(AestheticTimeUtils::mapHashToRange(hash, static_cast<int32_t>(candidates.size())));
}

int32_t LinkageTimeCalculation::selectByBalanceThenRatio(uint32_t hash, const Candidates &candidates,
                                                         const BalanceInfo &balance, CandidateType type) {
    AC_LOGI("selectByBalanceThenOverlap start");
    // The clock goes to the side away from the subject; y grows downwards.
    std::vector<int32_t> indices;
    // The extreme is opposite to the subject on each axis. A subject at the left top asks for the
    // largest x and the largest y, hence false for both minimum flags.
    switch (balance.position) {
        case POSITION_CENTER_TOP:
            indices = findIndicesWithMaxY(candidates);
            break;
        case POSITION_CENTER_BOTTOM:
            indices = findIndicesWithMinY(candidates);
            break;
        case POSITION_LEFT_MIDDLE:
            indices = findIndicesWithMaxX(candidates);
            break;
        case POSITION_RIGHT_MIDDLE:
            indices = findIndicesWithMinX(candidates);
            break;
        case POSITION_LEFT_TOP:
            indices = findCornerCandidates(candidates, false, false);
            break;
        case POSITION_RIGHT_TOP:
            indices = findCornerCandidates(candidates, true, false);
            break;
        case POSITION_LEFT_BOTTOM:
            indices = findCornerCandidates(candidates, false, true);
            break;
        case POSITION_RIGHT_BOTTOM:
            indices = findCornerCandidates(candidates, true, true);
            break;
        // POSITION_CENTER and unlisted values have no opposite side, so the caller has to choose
        // in another way.
        default:
            return -1;
    }
    if (indices.empty()) {
        return -1;
    }
    // Several cells can share the extreme column or row, so the ratio and then the hash decide
    // among them.
    return selectSmallestOverlapFromCandidates(hash, candidates, indices, type);
}

std::vector<int32_t> LinkageTimeCalculation::findIndicesWithMaxX(const Candidates &candidates) {
    return indicesAtExtreme(candidates, false, xOf);
}

std::vector<int32_t> LinkageTimeCalculation::findIndicesWithMinX(const Candidates &candidates) {
    return indicesAtExtreme(candidates, true, xOf);
}

std::vector<int32_t> LinkageTimeCalculation::findIndicesWithMaxY(const Candidates &candidates) {
    return indicesAtExtreme(candidates, false, yOf);
}

std::vector<int32_t> LinkageTimeCalculation::findIndicesWithMinY(const Candidates &candidates) {
    return indicesAtExtreme(candidates, true, yOf);
}

// The same search as the four functions above, with the direction as an argument so that
// findCornerCandidates can pass its flags through.
std::vector<int32_t> LinkageTimeCalculation::findXCandidates(const Candidates &candidates, bool useMin) {
    return indicesAtExtreme(candidates, useMin, xOf);
}

std::vector<int32_t> LinkageTimeCalculation::findYCandidates(const Candidates &candidates, bool useMin) {
    return indicesAtExtreme(candidates, useMin, yOf);
}

// Keeps the order of a, so ascending input gives ascending output. The result is empty if either
// list is.
std::vector<int32_t> LinkageTimeCalculation::findIntersection(const std::vector<int32_t> &a,
                                                              const std::vector<int32_t> &b) {
    std::vector<int32_t> both;
    for (int32_t index : a) {
        if (std::find(b.begin(), b.end(), index) != b.end()) {
            both.push_back(index);
        }
    }
    return both;
}

// Prefers cells that are extreme on both axes, else takes those extreme on either. For cells (0,
// 0), (3, 1), (1, 4) with both flags false, xs is {1} and ys is {2}; no cell is in both, so
// indices 1 and 2 go on to the ratio comparison.
std::vector<int32_t> LinkageTimeCalculation::findCornerCandidates(const Candidates &candidates, bool minX, bool minY) {
    if (candidates.empty()) {
        return {};
    }
    const std::vector<int32_t> xs = findXCandidates(candidates, minX);
    const std::vector<int32_t> ys = findYCandidates(candidates, minY);
    std::vector<int32_t> corner = findIntersection(xs, ys);
    if (!corner.empty()) {
        return corner;
    }
    std::vector<int32_t> either = xs;
    either.insert(either.end(), ys.begin(), ys.end());
    // std::unique removes only adjacent duplicates, so the sort must come first. The ascending
    // order also fixes the order of ties, on which the hash choice depends.
    std::sort(either.begin(), either.end());
    either.erase(std::unique(either.begin(), either.end()), either.end());
    return either;
}

// Returns an index into candidates, not into indices. The smallest ratio of the given type wins,
// and the hash decides between exact ties.
int32_t LinkageTimeCalculation::selectSmallestOverlapFromCandidates(uint32_t hash, const Candidates &candidates,
                                                                    const std::vector<int32_t> &indices,
                                                                    CandidateType type) {
    // A single index is returned unchecked, so it must already be valid for candidates; the range
    // test below covers longer lists only.
    if (indices.size() == 1) {
        return indices.front();
    }
    float smallest = std::numeric_limits<float>::max();
    std::vector<int32_t> ties;
    for (int32_t index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= candidates.size()) {
            continue;
        }
        const float ratio = ratioOf(candidates[static_cast<size_t>(index)], type);
        if (ratio < smallest) {
            smallest = ratio;
            // A smaller ratio discards the ties collected so far. With ratios 0.2, 0.1, 0.1 at
            // indices 4, 6, 9 the list becomes {4}, then {6}, then {6, 9}.
            ties.assign(1, index);
        } else if (ratio == smallest) {
            ties.push_back(index);
        }
    }
    // Empty when no index was in range or no ratio could be compared, as with NaN. Returning here
    // also keeps the modulo below from dividing by zero.
    if (ties.empty()) {
        return -1;
    }
    // The unsigned hash keeps the remainder from being negative: hash 5 with ties {6, 9} gives
    // position 1 and so index 9.
    return ties[hash % static_cast<uint32_t>(ties.size())];
}

Point LinkageTimeCalculation::selectLinkageTimeCoord(const Candidates &candidates, const Candidates &preferred,
                                                     int32_t hash) {
    AC_LOGI("dealThinLinkageTime, selectLinkageTimeCoord midInfo: %{public}lu",
            static_cast<unsigned long>(preferred.size()));
    const Candidates &pool = preferred.empty() ? candidates : preferred;
    // With both lists empty the origin is returned, which callers cannot tell from a real choice
    // of (0, 0). selectBestCoordinate avoids this by calling a chooser only with a non-empty list.
    if (pool.empty()) {
        return Point{0, 0, 0.0};
    }
    return pool[hashChoice(hash, pool.size())].coord;
}
