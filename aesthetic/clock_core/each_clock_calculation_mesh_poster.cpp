// One mesh-poster clock style scored on the clock grid.
#include "aesthetic/clock_core/each_clock_calculation_mesh_poster.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/clock_part_cover.h"
#include "aesthetic/clock_core/time_clock_calculation_mesh_poster.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using part_cover::areaOf;
using part_cover::intersectionArea;
using part_cover::largestOverlap;
using part_cover::largestShare;

namespace {

// Scores one mesh-poster clock style by walking every column and row of the clock grid. For each
// cell the poster is laid out twice, in mask coordinates for the overlap with the subject mask and
// in image coordinates for the shares of heads and bodies. Helpers choose which digits, info lines
// and signs count, by poster group, mode and number of signs. Each scored cell is folded into the
// running minimum marks, but only cells on the preferable list are stored as candidates. That list
// comes from the cells given at construction or, failing those, from the group, screen shape and
// layout code.
const Point kMaskSize{kMaskSide, kMaskSide, 0.0};
// Limits for deviceInfo.x divided by deviceInfo.y: strictly below the first is thin, strictly
// above the second is wide, and a ratio equal to either limit counts as square.
constexpr float kThinRatio = 0.71f;
constexpr float kWideRatio = 1.2f;

// `from` must not be the same vector as `to`, because inserting a vector's own range into itself
// is undefined; the callers here pass freshly built lists.
void append(std::vector<Rect> &to, const std::vector<Rect> &from) { to.insert(to.end(), from.begin(), from.end()); }

// The signs at `indices` of the full sign list.
std::vector<Rect> pick(const std::vector<Rect> &signs, std::initializer_list<size_t> indices) {
    std::vector<Rect> picked;
    for (size_t index : indices) {
        // An index past the end is skipped, so the result can be shorter than `indices`. Callers
        // that compute n - 1 or n - 2 check n first, since the unsigned subtraction would wrap for
        // a shorter list.
        if (index < signs.size()) {
            picked.push_back(signs[index]);
        }
    }
    return picked;
}

// Takes the half-open span from `first` up to but without `end`, cut off at the list's size. A
// span that starts at or after its end gives an empty list.
std::vector<Rect> range(const std::vector<Rect> &signs, size_t first, size_t end) {
    std::vector<Rect> picked;
    for (size_t index = first; index < end && index < signs.size(); ++index) {
        picked.push_back(signs[index]);
    }
    return picked;
}

// Compares column and row only, the same two fields that removeDuplicates sorts by; the third
// coordinate plays no part in telling cells apart.
bool sameCell(const Point &a, const Point &b) { return a.x == b.x && a.y == b.y; }

bool isOneOf(int32_t value, std::initializer_list<int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

EachClockCalculationMeshPoster::EachClockCalculationMeshPoster(const TimeMeshInfo &meshInfo, const Clock &poster,
                                                               const AestheticCompositionData *request)
    : EachClockCalculation(meshInfo, poster, request) {}

// Takes the cell list by value and moves it in, so the object owns its copy. An empty list has the
// same effect as the other constructor: the cells are then chosen by group.
EachClockCalculationMeshPoster::EachClockCalculationMeshPoster(const TimeMeshInfo &meshInfo, const Clock &poster,
                                                               const AestheticCompositionData *request,
                                                               std::vector<Point> cells)
    : EachClockCalculation(meshInfo, poster, request), locations(std::move(cells)) {}

// The group read here selects the cell list and is written into each candidate, where the later
// choice among groups reads it.
int32_t EachClockCalculationMeshPoster::posterGroup() const { return clock->meshPosterType; }

std::vector<Rect> EachClockCalculationMeshPoster::calUsefulClockDetailRectList(Rect clockRect, const Clock &poster,
                                                                               const TimeRectParameter &param,
                                                                               CalculationMode mode) const {
    // Outside head mode only group 200 has clock parts to keep clear of the mask. For the other
    // groups calClockOverlap therefore hands largestOverlap an empty list, while the overlap of
    // the whole clock rectangle is still measured.
    if (mode != CALCULATION_HEAD && poster.meshPosterType != MESH_POSTER_200) {
        return {};
    }
    return {
        calClockLayoutRect(clockRect, poster.hourConf0, param),
        calClockLayoutRect(clockRect, poster.hourConf1, param),
        calClockLayoutRect(clockRect, poster.minuteConf0, param),
        calClockLayoutRect(clockRect, poster.minuteConf1, param),
        calClockLayoutRect(clockRect, poster.lunarConf, param),
        calClockLayoutRect(clockRect, poster.dateConf, param),
        calClockLayoutRect(clockRect, poster.weekConf, param),
    };
}

// Yields one rectangle per configured sign, in the order of posterSignConf. The group rules below
// select signs by position and by total count, so reordering, adding or removing a sign in the
// configuration changes which ones are counted.
std::vector<Rect> EachClockCalculationMeshPoster::calSignDetailRectList(Rect clockRect, const Clock &poster,
                                                                        const TimeRectParameter &param) const {
    std::vector<Rect> signs;
    signs.reserve(poster.posterSignConf.size());
    for (const ClockLayout &sign : poster.posterSignConf) {
        signs.push_back(calClockLayoutRect(clockRect, sign, param));
    }
    return signs;
}

std::vector<Rect> EachClockCalculationMeshPoster::calUsefulSignDetailRectListForLargeSizeTop(
    Rect clockRect, const Clock &poster, const TimeRectParameter &param, CalculationMode mode) const {
    // In this layout no sign has to keep clear of heads, so the useful head share of groups 200
    // and 220 rests on the clock parts alone, while all signs are tested against the mask.
    if (mode == CALCULATION_HEAD) {
        return {};
    }
    return calSignDetailRectList(clockRect, poster, param);
}

std::vector<Rect> EachClockCalculationMeshPoster::calUsefulSignDetailRectListForLargeSizeBottom(
    Rect clockRect, const Clock &poster, const TimeRectParameter &param, CalculationMode mode) const {
    // The bottom poster keeps its signs by the same rule as the top one.
    return calUsefulSignDetailRectListForLargeSizeTop(clockRect, poster, param, mode);
}

// Splits the signs by position: the first two answer to the mask, the later ones to the heads.
// With five signs, overlap mode gives 0 and 1 and head mode gives 2, 3 and 4. With two signs, sign
// 1 is in both sets. A single sign counts for the mask only, and above six signs head mode returns
// nothing.
std::vector<Rect> EachClockCalculationMeshPoster::calUsefulSignDetailRectListForLargeSizeCenter(
    Rect clockRect, const Clock &poster, const TimeRectParameter &param, CalculationMode mode) const {
    const std::vector<Rect> signs = calSignDetailRectList(clockRect, poster, param);
    const size_t n = signs.size();
    if (mode != CALCULATION_HEAD) {
        return range(signs, 0, std::min<size_t>(n, 2));
    }
    if (n == 2 || n == 3) {
        return pick(signs, {n - 1});
    }
    if (n >= 4 && n <= 6) {
        return range(signs, 2, n);
    }
    return {};
}

// Halves the stack: the front half, rounded up, answers to the mask and the rest to the heads.
// Five signs give 0, 1 and 2 in overlap mode and 3 and 4 in head mode; for two to six signs the
// two modes share no sign and leave none out. One sign counts for the mask only, and with none or
// more than six both modes return nothing.
std::vector<Rect> EachClockCalculationMeshPoster::calUsefulSignDetailRectListForLargeSizeStack(
    Rect clockRect, const Clock &poster, const TimeRectParameter &param, CalculationMode mode) const {
    const std::vector<Rect> signs = calSignDetailRectList(clockRect, poster, param);
    const size_t n = signs.size();
    if (mode != CALCULATION_HEAD) {
        switch (n) {
            case 1:
            case 2:
                return pick(signs, {0});
            case 3:
            case 4:
                return pick(signs, {0, 1});
            case 5:
            case 6:
                return pick(signs, {0, 1, 2});
            default:
                return {};
        }
    }
    // These cases mirror the ones above, so a change to the split for one sign count has to be
    // made in both switches to keep the halves disjoint.
    switch (n) {
        case 2:
        case 3:
            return pick(signs, {n - 1});
        case 4:
        case 5:
            return pick(signs, {n - 2, n - 1});
        case 6:
            return pick(signs, {3, 4, 5});
        default:
            return {};
    }
}

// Dispatches on the group of the poster passed in. An unknown group yields no signs, so only the
// clock's own parts then enter the measures built on this list.
std::vector<Rect> EachClockCalculationMeshPoster::calUsefulSignDetailRectList(Rect clockRect, const Clock &poster,
                                                                              const TimeRectParameter &param,
                                                                              CalculationMode mode) const {
    switch (poster.meshPosterType) {
        case MESH_POSTER_200:
            return calUsefulSignDetailRectListForLargeSizeTop(clockRect, poster, param, mode);
        case MESH_POSTER_220:
            return calUsefulSignDetailRectListForLargeSizeBottom(clockRect, poster, param, mode);
        case MESH_POSTER_240:
            return calUsefulSignDetailRectListForLargeSizeCenter(clockRect, poster, param, mode);
        case MESH_POSTER_260:
            return calUsefulSignDetailRectListForLargeSizeStack(clockRect, poster, param, mode);
        default:
            return {};
    }
}

// Works in mask coordinates, so `maskParam` has to describe the square mask of side kMaskSide that
// `mask` points to. Two results leave here: the whole clock's overlap through the reference, and
// the largest overlap of a single useful part as the return value.
float EachClockCalculationMeshPoster::calClockOverlap(Point cell, const TimeRectParameter &maskParam,
                                                      const uint8_t *mask, float &clockRectOverlap) const {
    const Rect clockRect = calTimeRect(cell, maskParam);
    clockRectOverlap = checkOverlap(mask, clockRect, kMaskSize);
    return largestOverlap(mask, calUsefulClockDetailRectList(clockRect, *clock, maskParam, CALCULATION_OVERLAP));
}

float EachClockCalculationMeshPoster::calMeshPosterOverlap(Point cell, const TimeRectParameter &maskParam,
                                                           const uint8_t *mask) const {
    const Rect clockRect = calTimeRect(cell, maskParam);
    return largestOverlap(mask, calUsefulSignDetailRectList(clockRect, *clock, maskParam, CALCULATION_OVERLAP));
}

// The base class supplies the clock's own parts, and the signs are appended before one maximum is
// taken over both. With `useful` false every sign takes part, which is how the body share and the
// plain head share are formed; with it true only the head-mode signs do.
float EachClockCalculationMeshPoster::calMeshPosterIou(Point cell, const TimeRectParameter &imageParam,
                                                       const std::vector<Rect> &rects, bool useful) const {
    const Rect clockRect = calTimeRect(cell, imageParam);
    std::vector<Rect> parts = calClockDetailRectList(clockRect, *clock, imageParam);
    append(parts, useful ? calUsefulSignDetailRectList(clockRect, *clock, imageParam, CALCULATION_HEAD)
                         : calSignDetailRectList(clockRect, *clock, imageParam));
    return largestShare(rects, parts);
}

// Adds up, for each head, the fraction hidden by every clock part and by the signs of both modes.
// A head of area 400 that meets two parts in areas 100 and 60 contributes 0.25 + 0.15 = 0.40.
// Parts are not merged first, so an area under two parts counts for both. Without heads the result
// is 0.
float EachClockCalculationMeshPoster::calClockPosterCoverRatio(Point cell, const TimeRectParameter &imageParam,
                                                               const std::vector<Rect> &heads) const {
    const Rect clockRect = calTimeRect(cell, imageParam);
    std::vector<Rect> parts = calClockDetailRectList(clockRect, *clock, imageParam);
    append(parts, calUsefulSignDetailRectList(clockRect, *clock, imageParam, CALCULATION_OVERLAP));
    append(parts, calUsefulSignDetailRectList(clockRect, *clock, imageParam, CALCULATION_HEAD));
    float sum = 0.0f;
    for (const Rect &head : heads) {
        const int64_t headArea = areaOf(head);
        // An empty head rectangle is skipped because its area is the divisor below.
        if (headArea < 1) {
            continue;
        }
        for (const Rect &part : parts) {
            sum +=
                static_cast<float>(static_cast<double>(intersectionArea(head, part)) / static_cast<double>(headArea));
        }
    }
    return sum;
}

// Keeps a separate minimum, with its cell and style, for each measure, so the marks may point to
// different cells. The first four comparisons are strict: on a tie the cell visited first stays.
void EachClockCalculationMeshPoster::calEachMeshMarkInfo(EachClockAllPositionInfo &all,
                                                         const EachClockEachPositionInfo &one) const {
    ClockMarkInfo &mark = all.meshMark;
    if (one.meshIou < mark.minIou) {
        mark.minIou = one.meshIou;
        mark.minIouCoord = one.coord;
        mark.minIouType = one.clockType;
    }
    if (one.signOverlap < mark.minOverlap) {
        mark.minOverlap = one.signOverlap;
        mark.minOverlapCoord = one.coord;
        mark.minOverlapType = one.clockType;
    }
    if (one.meshBodyIou < mark.minBodyIou) {
        mark.minBodyIou = one.meshBodyIou;
        mark.minBodyIouCoord = one.coord;
        mark.minBodyIouType = one.clockType;
    }
    // Only cells whose plain clock share stays under the threshold compete here. If none does,
    // this mark keeps the value it had before.
    if (one.signOverlap < mark.minProtectedOverlap && one.iou < TimeClockCalculationMeshPoster::meshIouThreshold) {
        mark.minProtectedOverlap = one.signOverlap;
        mark.minProtectedOverlapCoord = one.coord;
        mark.minProtectedOverlapType = one.clockType;
    }
    // Unlike the marks above, a tie moves this one to the later cell until it reaches the middle
    // column, where only a strictly smaller coverage displaces it. When no head is covered
    // anywhere and all cells score 0, this decides the outcome. The early return below leaves the
    // whole method, so this block has to stay last.
    if (one.coverageRatio <= mark.minCoverage) {
        // A centred poster is kept over a later one that covers the heads just as much.
        if (mark.minCoverageCoord.x == widthSize / 2 && one.coverageRatio == mark.minCoverage) {
            AC_LOGI("pos is center,coverage is same , jump");
            return;
        }
        mark.minCoverage = one.coverageRatio;
        mark.minCoverageCoord = one.coord;
        mark.minCoverageType = one.clockType;
    }
}

void EachClockCalculationMeshPoster::calEachClockAllPositionInfo(const TimeRectParameter &maskParam,
                                                                 const TimeRectParameter &imageParam,
                                                                 const SegEffectResult &seg,
                                                                 EachClockAllPositionInfo &out,
                                                                 const AestheticCompositionData *request) const {
    // The argument wins over the request held by the object, but it only steers the cell list and
    // forceChoose; the body and person head rectangles are read from the held one.
    const AestheticCompositionData *req = request != nullptr ? request : data;
    std::vector<Point> cells;
    getPreferableLocationsForDevice(req, cells);
    std::vector<Rect> bodies;
    std::vector<Rect> heads;
    std::vector<Rect> personHeads;
    if (data != nullptr) {
        data->metadata.getBodyRectList(bodies, true);
    }
    getHeadsRectFromDiffClock(heads);
    getOnlyHeadsRect(personHeads);
    // Both conditions are needed to limit the walk. Given cells without forceChoose still let
    // every other cell be scored and feed the marks; forceChoose without given cells limits
    // nothing.
    const bool onlyGivenCells = !locations.empty() && req != nullptr && req->forceChoose;
    const int32_t style = clock->clockType.clockType;
    // Columns form the outer loop, so candidates are stored by column and then row, whatever the
    // order of the cell list. The tie rules of the marks depend on this visiting order too.
    for (int32_t column = 0; column < widthSize; ++column) {
        for (int32_t row = 0; row < heightSize; ++row) {
            const Point cell{column, row, 0.0};
            const bool listed = isInPreferableList(cells, cell);
            if (!listed && onlyGivenCells) {
                continue;
            }
            EachClockEachPositionInfo candidate;
            candidate.coord = cell;
            candidate.clockType = style;
            candidate.meshPosterType = posterGroup();
            // The mask is read only when segmentation reports status 0; otherwise both overlap
            // fields keep their initial values and the cell is ranked on the remaining measures.
            if (seg.status == 0) {
                candidate.overlap = calClockOverlap(cell, maskParam, seg.smallMask.data(), candidate.allOverlap);
                candidate.signOverlap = calMeshPosterOverlap(cell, maskParam, seg.smallMask.data());
            }
            // A poster style has no mirrored layout, so the flip fields stay as they are.
            candidate.iou = calClockIou(cell, imageParam, heads, candidate.flipIou);
            candidate.bodyIou = calClockIou(cell, imageParam, bodies, candidate.flipBodyIou);
            candidate.meshIou = calMeshPosterIou(cell, imageParam, heads, false);
            candidate.usefulMeshIou = calMeshPosterIou(cell, imageParam, heads, true);
            candidate.meshBodyIou = calMeshPosterIou(cell, imageParam, bodies, false);
            candidate.coverageRatio = calClockPosterCoverRatio(cell, imageParam, personHeads);
            // The marks are fed before the test for listed cells, so a minimum may lie on a cell
            // that never becomes a candidate.
            calEachClocMarkInfo(out, candidate);
            calEachMeshMarkInfo(out, candidate);
            if (!listed) {
                continue;
            }
            out.allPositionInfo.push_back(candidate);
            AC_LOGI(
                "calEachClockAllPositionInfo, clockType:%{public}d, [%{public}d %{public}d] result: overlap "
                "%{public}f, "
                "signOverlap: %{public}f, iou: %{public}f, meshIou: %{public}f, usefulMeshIou: %{public}f, "
                "coverageRatio: %{public}f",
                style, column, row, static_cast<double>(candidate.overlap), static_cast<double>(candidate.signOverlap),
                static_cast<double>(candidate.iou), static_cast<double>(candidate.meshIou),
                static_cast<double>(candidate.usefulMeshIou), static_cast<double>(candidate.coverageRatio));
        }
    }
    out.rightLocations = getRightPreferableLocation();
    out.leftLocations = getLeftPreferableLocation();
    out.midLocations = getMidPreferableLocation();
    out.bottomLocations = getBottomPreferableLocation();
    out.topLocations = getTopPreferableLocation();
}

// Cells given at construction come first, then the choice by screen shape if the request sets
// aestheticMultiFlag, then the fixed list per group. `out` is replaced, not extended, and a null
// request falls through to the fixed list.
void EachClockCalculationMeshPoster::getPreferableLocationsForDevice(const AestheticCompositionData *request,
                                                                     std::vector<Point> &out) const {
    if (!locations.empty()) {
        out = locations;
        return;
    }
    if (request != nullptr && request->aestheticMultiFlag) {
        out = getPreferableLocationMulti(posterGroup(), request);
        return;
    }
    out = getPreferableLocation(posterGroup());
}

// The fixed lists: group 200 may take the first three rows of column 0, any other group only the
// cell at column 0, row 0.
std::vector<Point> EachClockCalculationMeshPoster::getPreferableLocation(int32_t meshType) const {
    if (meshType == MESH_POSTER_200) {
        return {Point{0, 0, 0.0}, Point{0, 1, 0.0}, Point{0, 2, 0.0}};
    }
    return {Point{0, 0, 0.0}};
}

std::vector<Point> EachClockCalculationMeshPoster::getPreferableLocationMulti(
    int32_t meshType, const AestheticCompositionData *request) const {
    // Guards the division below against a zero or negative height. The square rule also accepts a
    // null request and then works with layout code 0.
    if (request == nullptr || request->deviceInfo.y < 1) {
        AC_LOGE("EachClockCalculationMeshPoster getPreferableLocationMulti without a screen height, use square");
        return getPreferableLocationSquare(meshType, request);
    }
    // Both sides are converted first because integer division would turn 1080 by 2400 into 0. That
    // screen gives 0.45 and is thin, 2560 by 1600 gives 1.6 and is wide, and 2000 by 2000 gives
    // 1.0 and is square.
    const float ratio = static_cast<float>(request->deviceInfo.x) / static_cast<float>(request->deviceInfo.y);
    if (ratio < kThinRatio) {
        return getPreferableLocationThin(meshType, request);
    }
    if (ratio > kWideRatio) {
        return getPreferableLocationWide(meshType, request);
    }
    return getPreferableLocationSquare(meshType, request);
}

// The layout code has no influence on thin screens: group 200 may use all preferable cells, the
// others just the middle column.
std::vector<Point> EachClockCalculationMeshPoster::getPreferableLocationThin(int32_t meshType,
                                                                             const AestheticCompositionData *) const {
    return removeDuplicates(meshType == MESH_POSTER_200 ? getPreferableLocationDefault() : getPreferableLocationMid());
}

std::vector<Point> EachClockCalculationMeshPoster::getPreferableLocationWide(
    int32_t meshType, const AestheticCompositionData *request) const {
    // A missing request counts as code 0, which matches none of the codes tested below, so groups
    // 240 and 260 then get the middle column.
    const int32_t code = request != nullptr ? request->layoutCode : 0;
    bool all = false;
    switch (meshType) {
        case MESH_POSTER_200:
        case MESH_POSTER_220:
            all = true;
            break;
        case MESH_POSTER_240:
            all = isOneOf(code, {1, 2, 5});
            break;
        case MESH_POSTER_260:
            all = code == 1;
            break;
        default:
            break;
    }
    return removeDuplicates(all ? getPreferableLocationDefault() : getPreferableLocationMid());
}

// Stricter than the wide rule for two groups: 220 needs one of three codes where wide screens need
// none, and 240 with code 5 gets the middle column here but all preferable cells there.
std::vector<Point> EachClockCalculationMeshPoster::getPreferableLocationSquare(
    int32_t meshType, const AestheticCompositionData *request) const {
    const int32_t code = request != nullptr ? request->layoutCode : 0;
    bool all = false;
    switch (meshType) {
        case MESH_POSTER_200:
            all = true;
            break;
        case MESH_POSTER_220:
            all = isOneOf(code, {1, 4, 6});
            break;
        case MESH_POSTER_240:
            all = isOneOf(code, {1, 2});
            break;
        case MESH_POSTER_260:
            all = code == 1;
            break;
        default:
            break;
    }
    return removeDuplicates(all ? getPreferableLocationDefault() : getPreferableLocationMid());
}

std::vector<Point> EachClockCalculationMeshPoster::getPreferableLocationDefault() const {
    return EachClockCalculation::getPreferableLocation();
}

// Relies on the order of the base list and on its having at least five entries, so the cells are
// picked before removeDuplicates sorts anything. A change to the base list's order has to be
// carried over to these indices.
std::vector<Point> EachClockCalculationMeshPoster::getPreferableLocationMid() const {
    // The seven preferable cells hold the middle column's top, middle and bottom cells at 2, 3 and 4.
    const std::vector<Point> preferable = EachClockCalculation::getPreferableLocation();
    return {preferable[2], preferable[3], preferable[4]};
}

// std::unique drops only neighbouring equals, which is why the sort comes first. The cells (1,2),
// (0,1), (1,2) become (0,1), (1,2).
std::vector<Point> EachClockCalculationMeshPoster::removeDuplicates(std::vector<Point> cells) {
    std::sort(cells.begin(), cells.end(),
              [](const Point &a, const Point &b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    cells.erase(std::unique(cells.begin(), cells.end(), sameCell), cells.end());
    return cells;
}

// Without a held request `out` is left untouched. The result feeds only the coverage ratio; the
// head shares use the list from getHeadsRectFromDiffClock.
void EachClockCalculationMeshPoster::getOnlyHeadsRect(std::vector<Rect> &out) const {
    if (data != nullptr) {
        const std::vector<Rect> &heads = data->metadata.humanMetadata.headRects;
        out.insert(out.end(), heads.begin(), heads.end());
    }
}

LocationDistribution EachClockCalculationMeshPoster::calHorizontalAlign(const Clock &poster) {
    const int32_t style = poster.clockType.clockType;
    const auto &table = TimeClockCalculationMeshPoster::meshPosterLocationMap;
    // Looks the style up with find, so a style missing from the table is reported and given a
    // default without an entry being added for it.
    const auto found = table.find(style);
    if (found == table.end()) {
        AC_LOGE("EachClockCalculationMeshPoster calHorizontalAlign can not find [%{public}d], use default MID", style);
        return MID;
    }
    AC_LOGI("EachClockCalculationMeshPoster calHorizontalAlign result: [%{public}d <-> %{public}d]", style,
            static_cast<int>(found->second));
    return found->second;
}
