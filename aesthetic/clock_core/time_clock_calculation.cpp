// All clock styles of a thin-screen request scored once, then filtered and thinned by the balance.
#include "aesthetic/clock_core/time_clock_calculation.h"

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_core/filtered_clock_info.h"
#include "aesthetic/clock_core/mask_cover_table.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using clock_number::clampToInt;

// Starts at 0.5 and is read anew for each candidate that reaches the flipped test in
// filterOverlapClockInfo. A flipOverlap of 0.4 passes while 0.5 is held and fails once
// calAllClockInfo has stored 0.3.
std::atomic<float> TimeClockCalculation::overlapFlipThreshold{0.5f};

namespace {

constexpr int32_t kLoweringDeviceType = 7;
constexpr float kLoweredFlipThreshold = 0.3f;
// The step matters because the products are floored: a crop width of 1100 gives a product just
// under 1000 and so 999, where the nearest float would give 1000.
constexpr uint32_t kInnerCropFactorBits = 0x3F68BA2Eu;  // one step below the float nearest 1 / 1.1

// Copying the bits with memcpy yields exactly the stored pattern, with no rounding of a decimal
// literal and no aliasing through a cast pointer.
float innerCropFactor() {
    float factor = 0.0f;
    std::memcpy(&factor, &kInnerCropFactorBits, sizeof(factor));
    return factor;
}

// Flooring rounds towards negative infinity, so a product of -1.5 becomes -2 and not -1. The int32
// value passes through a float, which holds whole numbers exactly only up to 2^24.
int32_t floorProduct(float scale, int32_t value) { return floorToInt32(scale * static_cast<float>(value)); }

// The screen-unit grid of `timeInfo` in the space of `inner`, scaled by `scale`.
TimeRectParameter gridIn(const Rect &inner, TimeRectScale scale, const AestheticTimeInfo &timeInfo) {
    TimeRectParameter param;
    // The sum is taken in 64 bits and clamped, so a far-off crop cannot overflow int32. With an
    // inner rect at x 50, a scale of 0.5 and an area at x 100, the origin lies at 50 + 50 = 100.
    param.origin = Point{clampToInt(static_cast<int64_t>(inner.x) + floorProduct(scale.x, timeInfo.areaRect.x)),
                         clampToInt(static_cast<int64_t>(inner.y) + floorProduct(scale.y, timeInfo.areaRect.y)), 0.0};
    param.areaSize =
        Size{floorProduct(scale.x, timeInfo.areaRect.width), floorProduct(scale.y, timeInfo.areaRect.height)};
    param.scale = scale;
    // Units and area are floored separately, so whole units need not fill the area: at scale 0.5
    // an area 20 wide becomes 10, while its four units of 5 become 2 each and cover 8. A unit
    // whose scaled size is below 1 becomes 0.
    param.unitHeight = floorProduct(scale.y, timeInfo.unitHeight);
    param.unitWidth = floorProduct(scale.x, timeInfo.unitWidth);
    param.innerRect = inner;
    return param;
}

// These styles get a second chance in filterOverlapClockInfo, judged by their flipped scores. Any
// other style stands or falls by the plain scores.
bool isFlippingStyle(int32_t style) {
    return style == TIME_TYPE_11 || style == TIME_TYPE_14 || style == TIME_TYPE_15 || style == TIME_TYPE_18;
}

// Decides whether a filtered record receives the bottom cells. Without them a fresh record has an
// empty bottom list, so a subject at the bottom excludes no cells vertically, and for a subject at
// the top each top cell counts as top only.
bool keepsBottomCells(int32_t imageType, bool keepBottom) {
    constexpr int32_t kSegmentedAnimal = 2;
    return imageType == IMAGE_TYPE_ANIMAL || imageType == kSegmentedAnimal || keepBottom;
}

// The filters' common walk: passing candidates appended and marked, the location lists taken over, then
// the balance.
template <typename Passes>
void filterInto(const EachClockAllPositionInfo &in, EachClockAllPositionInfo &out, const BalanceInfo &balance,
                int32_t imageType, bool keepBottom, const char *balanceLine, Passes passes) {
    // The copy is needed because `in` and `out` may be one record: clearing `out` below would
    // otherwise empty the list being walked. A separate `out` isn't cleared, so passing candidates
    // go behind those it already holds.
    const std::vector<EachClockEachPositionInfo> candidates = in.allPositionInfo;
    const bool inPlace = &in == &out;
    if (inPlace) {
        out.allPositionInfo.clear();
    }
    for (const EachClockEachPositionInfo &candidate : candidates) {
        if (passes(candidate)) {
            out.allPositionInfo.push_back(candidate);
            // The mark is folded before the balance runs, so its minimum may belong to a cell that
            // the balance then drops from the candidates.
            EachClockCalculation::calEachClocMarkInfo(out, candidate);
        }
    }
    // In place the lists are already there. Otherwise they replace those of `out`, and they must
    // be set before balanceClockInfo, which works out the excluded cells from them.
    if (!inPlace) {
        out.rightLocations = in.rightLocations;
        out.leftLocations = in.leftLocations;
        out.midLocations = in.midLocations;
        out.topLocations = in.topLocations;
        if (keepsBottomCells(imageType, keepBottom)) {
            out.bottomLocations = in.bottomLocations;
        }
    }
    if (out.allPositionInfo.empty()) {
        return;
    }
    // `in` may be empty while a separate `out` still holds candidates from before; then the style
    // for the log comes from `out`, which the check above has shown to be non-empty.
    const int32_t style = candidates.empty() ? out.allPositionInfo.front().clockType : candidates.front().clockType;
    AC_LOGI(balanceLine, style);
    TimeClockCalculation::balanceClockInfo(balance, out);
}

// Cells are matched by x and y alone; the third member of Point takes no part.
bool sameCell(const Point &a, const Point &b) { return a.x == b.x && a.y == b.y; }

bool inAnyList(const Point &cell, const std::vector<std::vector<Point>> &lists) {
    for (const std::vector<Point> &list : lists) {
        for (const Point &entry : list) {
            if (sameCell(entry, cell)) {
                return true;
            }
        }
    }
    return false;
}

// "total:<count>(x,y),(x,y)..."
std::string cellsText(const char *head, const std::vector<EachClockEachPositionInfo> &candidates) {
    std::string text = head;
    text += std::to_string(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += "(" + std::to_string(candidates[i].coord.x) + "," + std::to_string(candidates[i].coord.y) + ")";
    }
    return text;
}

}  // namespace

// Builds the same screen grid twice, in mask and in image coordinates, by fitting the whole screen
// into the shrunken crop. Scoring reads both grids, so a change to the fitting has to reach both.
TimeClockCalculation::TimeClockCalculation(AestheticTimeInfo &info, Rect crop, Point deviceInfo, Point pixelMapInfo)
    : cropRect(crop), timeInfo(&info) {
    // Written before the size check, so the request receives its mesh info even when no grid can
    // be built.
    info.timeMeshInfo = TimeMeshInfo{info.areaRect, info.unitWidth, info.unitHeight, info.hasComponents};
    // These sizes are divisors below. On a size under 1 the grids stay unset and hasSizes stays
    // false, which makes calAllClockInfo return an empty result.
    if (pixelMapInfo.x < 1 || pixelMapInfo.y < 1 || deviceInfo.x < 1 || deviceInfo.y < 1) {
        AC_LOGE(
            "TimeClockCalculation, no clock grid for image (%{public}d, %{public}d) and screen (%{public}d, "
            "%{public}d)",
            pixelMapInfo.x, pixelMapInfo.y, deviceInfo.x, deviceInfo.y);
        return;
    }
    hasSizes = true;
    // The clock keeps to the crop shrunk by about 1 / 1.1 around its centre.
    const float factor = innerCropFactor();
    const int32_t innerWidth = floorProduct(factor, crop.width);
    const int32_t innerHeight = floorProduct(factor, crop.height);
    // Half of the lost size goes before the inner rect. For a crop 1100 wide at x 0 the inner
    // width is 999 and the start is (1100 - 999) / 2 = 50, leaving the odd pixel on the far side.
    const Rect inner{clampToInt(static_cast<int64_t>(crop.x) + (static_cast<int64_t>(crop.width) - innerWidth) / 2),
                     clampToInt(static_cast<int64_t>(crop.y) + (static_cast<int64_t>(crop.height) - innerHeight) / 2),
                     innerWidth, innerHeight};
    // The mask has the same side length in both directions whatever the shape of the image, so
    // each axis needs its own factor.
    const float maskScaleX = static_cast<float>(maskSize) / static_cast<float>(pixelMapInfo.x);
    const float maskScaleY = static_cast<float>(maskSize) / static_cast<float>(pixelMapInfo.y);
    maskInnerRect = Rect{floorProduct(maskScaleX, inner.x), floorProduct(maskScaleY, inner.y),
                         floorProduct(maskScaleX, inner.width), floorProduct(maskScaleY, inner.height)};
    const float screenWidth = static_cast<float>(deviceInfo.x);
    const float screenHeight = static_cast<float>(deviceInfo.y);
    // The scale runs from screen units to the inner rect: on a screen 1000 wide with a mask rect
    // 200 wide it is 0.2, and a unit of 100 becomes 20 mask cells.
    maskParam = gridIn(maskInnerRect,
                       TimeRectScale{static_cast<float>(maskInnerRect.width) / screenWidth,
                                     static_cast<float>(maskInnerRect.height) / screenHeight},
                       info);
    imageParam = gridIn(
        inner,
        TimeRectScale{static_cast<float>(inner.width) / screenWidth, static_cast<float>(inner.height) / screenHeight},
        info);
}

AllClockPositionInfo TimeClockCalculation::calAllClockInfo(const SegEffectResult &seg, const BalanceInfo &balance,
                                                           const AestheticCompositionData *data) {
    // This comes before the size check, so the threshold is lowered even by a request that ends
    // without candidates. It also has to precede the filters, which read it.
    if (data != nullptr && data->deviceType == kLoweringDeviceType) {
        overlapFlipThreshold.store(kLoweredFlipThreshold);
    }
    AllClockPositionInfo result;
    if (!hasSizes) {
        AC_LOGE("TimeClockCalculation, calAllClockInfo without a clock grid: no candidates");
        return result;
    }
    // Every style's walk reads the same mask: its cell counts are summed once.
    const MaskCoverTable maskTable(seg.status == 0 ? seg.smallMask.data() : nullptr);
    for (const Clock &clock : timeInfo->clocks) {
        const int32_t style = clock.clockType.clockType;
        AC_LOGI("calAllClockInfo, clockTYpe: %{public}d", style);
        EachClockCalculation calculation(timeInfo->timeMeshInfo, clock, data);
        // The constructor isn't given this flag, so it has to be set before the walk starts.
        calculation.isSignAndVisible = timeInfo->isSignAndVisible;
        EachClockAllPositionInfo record;
        calculation.calEachClockAllPositionInfo(maskParam, imageParam, seg, record, &maskTable);
        // The first clock of a style is the one kept; every clock takes part in the marks.
        result.allInfo.emplace(style, record);
        ClockMarkInfo &mark = result.clockMark;
        const ClockMarkInfo &own = record.clockMark;
        // Each measure is folded separately, so the three minima may come from different styles
        // and cells. The comparison is strict: with 0.2, 0.1 and 0.1 in turn, the second clock
        // keeps the mark.
        if (mark.minIou > own.minIou) {
            mark.minIou = own.minIou;
            mark.minIouCoord = own.minIouCoord;
            mark.minIouType = style;
        }
        if (mark.minOverlap > own.minOverlap) {
            mark.minOverlap = own.minOverlap;
            mark.minOverlapCoord = own.minOverlapCoord;
            mark.minOverlapType = style;
        }
        if (mark.minBodyIou > own.minBodyIou) {
            mark.minBodyIou = own.minBodyIou;
            mark.minBodyIouCoord = own.minBodyIouCoord;
            mark.minBodyIouType = style;
        }
    }
    result.clockMark.print("calAllClockInfo: type: allClock");
    // Filtering waits until all clocks are scored. The marks above thus cover unfiltered
    // candidates, and each style is filtered once, on the record that was kept.
    filterClockInfo(result, balance, data);
    return result;
}

void TimeClockCalculation::filterClockInfo(AllClockPositionInfo &info, const BalanceInfo &balance,
                                           const AestheticCompositionData *data) {
    // Without request data the image type counts as 0.
    const int32_t imageType = data != nullptr ? data->metadata.imageType : 0;
    // The loop and `record` refer into info.allInfo while `keep` receives the whole `info`, so
    // `keep` must not remove entries from that map.
    for (const auto &entry : info.allInfo) {
        const EachClockAllPositionInfo &record = entry.second;
        summaryAllPositionInfo(record.allPositionInfo);
        AC_LOGI(
            "calAllClockInfo, result: clockType: %{public}d, minoverlap: %{public}f, miniou: %{public}f, allSize: "
            "%{public}lu",
            entry.first, static_cast<double>(record.clockMark.minOverlap), static_cast<double>(record.clockMark.minIou),
            static_cast<unsigned long>(record.allPositionInfo.size()));
        // Three fresh records let each filter start from the full candidate set, not from what
        // another filter left over.
        EachClockAllPositionInfo overlap;
        EachClockAllPositionInfo iou;
        EachClockAllPositionInfo body;
        filterOverlapClockInfo(record, overlap, balance, imageType, false);
        filterIouClockInfo(record, iou, balance, imageType, false);
        filterBodyIouClockInfo(record, body, balance, imageType, false);
        filtered_clock_info::keep(info, entry.first, std::move(overlap), std::move(iou), std::move(body));
    }
    filtered_clock_info::logSizes(info);
}

void TimeClockCalculation::filterOverlapClockInfo(const EachClockAllPositionInfo &in, EachClockAllPositionInfo &out,
                                                  const BalanceInfo &balance, int32_t imageType, bool keepBottom) {
    filterInto(in, out, balance, imageType, keepBottom,
               "AestheticTimeClockCalculation, balance overlap clockInfo, clockType: %{public}d",
               [](const EachClockEachPositionInfo &candidate) {
                   // Both limits are inclusive: overlap 0.4 with iou 0.05 passes, while overlap
                   // 0.41 goes on to the flipped test.
                   if (candidate.overlap <= overlapThreshold && candidate.iou <= iouThreshold) {
                       return true;
                   }
                   if (!isFlippingStyle(candidate.clockType)) {
                       return false;
                   }
                   AC_LOGI(
                       "filterOverlapClockInfo, flip clock: %{public}d, position: (%{public}d, %{public}d), "
                       "flipOverlap:%{public}f, flipIou: %{public}f",
                       candidate.clockType, candidate.coord.x, candidate.coord.y,
                       static_cast<double>(candidate.flipOverlap), static_cast<double>(candidate.flipIou));
                   // The flipped iou limit is far looser than the plain one. A flipping style with
                   // flipOverlap 0.45 and flipIou 0.7 passes while the shared threshold is 0.5 and
                   // fails at 0.3.
                   return candidate.flipOverlap <= overlapFlipThreshold.load() && candidate.flipIou <= iouFlipThreshold;
               });
}

void TimeClockCalculation::filterIouClockInfo(const EachClockAllPositionInfo &in, EachClockAllPositionInfo &out,
                                              const BalanceInfo &balance, int32_t imageType, bool keepBottom) {
    // Overlap plays no part here, so a candidate with overlap 0.9 and iou 0.05 passes. Flipped
    // scores aren't consulted for any style.
    filterInto(in, out, balance, imageType, keepBottom,
               "AestheticTimeClockCalculation, balance iou clockInfo, clockType: %{public}d",
               [](const EachClockEachPositionInfo &candidate) { return candidate.iou <= iouThreshold; });
}

void TimeClockCalculation::filterBodyIouClockInfo(const EachClockAllPositionInfo &in, EachClockAllPositionInfo &out,
                                                  const BalanceInfo &balance, int32_t imageType, bool keepBottom) {
    // Before the balance these candidates are a subset of those passing the iou filter. Afterwards
    // they need not be: if all of them lie on the subject's side they stay, while the iou set can
    // lose the same cells.
    filterInto(in, out, balance, imageType, keepBottom,
               "AestheticTimeClockCalculation, balance bodyIou clockInfo, clockType: %{public}d",
               [](const EachClockEachPositionInfo &candidate) {
                   return candidate.bodyIou <= bodyThreshold && candidate.iou <= iouThreshold;
               });
}

void TimeClockCalculation::summaryAllPositionInfo(const std::vector<EachClockEachPositionInfo> &candidates) {
    for (const EachClockEachPositionInfo &candidate : candidates) {
        AC_LOGI(
            "---> Summary, clockType:%{public}d, [%{public}d %{public}d] overlap %{public}f, iou: %{public}f, "
            "bodyIou: %{public}f, flipOverlap: %{public}f, flipIou: %{public}f",
            candidate.clockType, candidate.coord.x, candidate.coord.y, static_cast<double>(candidate.overlap),
            static_cast<double>(candidate.iou), static_cast<double>(candidate.bodyIou),
            static_cast<double>(candidate.flipOverlap), static_cast<double>(candidate.flipIou));
    }
}

void TimeClockCalculation::balanceClockInfo(const BalanceInfo &balance, EachClockAllPositionInfo &info) {
    if (info.allPositionInfo.empty()) {
        AC_LOGI("AestheticTimeClockCalculation, balanceClockInfo clockInfo allPositionInfo empty");
        return;
    }
    const std::vector<EachClockEachPositionInfo> all = info.allPositionInfo;
    const std::vector<std::vector<Point>> excluded = getExcludePositionLists(balance, info);
    // An empty outer list means that no side is to be avoided. A side without cells gives a list
    // holding an empty list instead; the walk then runs and keeps everything.
    if (excluded.empty()) {
        AC_LOGI("AestheticTimeClockCalculation, balanceClockInfo excludePositionLists empty");
        return;
    }
    AC_LOGI("AestheticTimeClockCalculation, %{public}s", cellsText("before balanceClockInfo - total:", all).c_str());
    std::vector<EachClockEachPositionInfo> kept;
    for (const EachClockEachPositionInfo &candidate : all) {
        // One matching list is enough to drop a candidate, so a corner position removes the cells
        // of both its sides.
        if (!inAnyList(candidate.coord, excluded)) {
            kept.push_back(candidate);
        }
    }
    if (kept.empty()) {
        // Every cell lies on the subject's side: better a clock there than none.
        AC_LOGI("AestheticTimeClockCalculation, use default clockInfo without balance");
        return;
    }
    AC_LOGI("AestheticTimeClockCalculation, %{public}s", cellsText("after balanceClockInfo - total:", kept).c_str());
    // Only the candidates are replaced. The location lists and marks stay as they were, so a
    // repeated call excludes the same cells and changes nothing more.
    info.allPositionInfo = std::move(kept);
}

// Gives the cells to avoid: those on the subject's side that aren't also listed on the opposite
// side. With left (0,0), (1,0) and right (1,0), (2,0), a subject at the left middle excludes just
// (0,0). midLocations has no influence.
std::vector<std::vector<Point>> TimeClockCalculation::getExcludePositionLists(const BalanceInfo &balance,
                                                                              const EachClockAllPositionInfo &info) {
    auto less = [](const std::vector<Point> &list, const std::vector<Point> &other) {
        return createCleanedPositionList(list, {other});
    };
    const std::vector<Point> &top = info.topLocations;
    const std::vector<Point> &bottom = info.bottomLocations;
    const std::vector<Point> &left = info.leftLocations;
    const std::vector<Point> &right = info.rightLocations;
    switch (balance.position) {
        case POSITION_CENTER:
            return {};
        case POSITION_CENTER_TOP:
            return {less(top, bottom)};
        case POSITION_CENTER_BOTTOM:
            return {less(bottom, top)};
        case POSITION_LEFT_MIDDLE:
            return {less(left, right)};
        case POSITION_RIGHT_MIDDLE:
            return {less(right, left)};
        case POSITION_LEFT_TOP:
            return {less(top, bottom), less(left, right)};
        case POSITION_RIGHT_TOP:
            return {less(top, bottom), less(right, left)};
        case POSITION_LEFT_BOTTOM:
            return {less(bottom, top), less(left, right)};
        case POSITION_RIGHT_BOTTOM:
            return {less(bottom, top), less(right, left)};
        default:
            // An unknown position is treated like the centre once logged: nothing is excluded.
            AC_LOGE("AestheticTimeClockCalculation, unknown balance position: %{public}d", balance.position);
            return {};
    }
}

std::vector<Point> TimeClockCalculation::createCleanedPositionList(const std::vector<Point> &list,
                                                                   const std::vector<std::vector<Point>> &others) {
    // The set spares a scan of `others` for each cell. Duplicates in `list` survive: (1,1), (1,1),
    // (2,1) less (2,1) leaves (1,1) twice.
    std::set<std::pair<int32_t, int32_t>> taken;
    for (const std::vector<Point> &other : others) {
        for (const Point &cell : other) {
            taken.emplace(cell.x, cell.y);
        }
    }
    std::vector<Point> cleaned;
    for (const Point &cell : list) {
        if (taken.count({cell.x, cell.y}) == 0) {
            cleaned.push_back(cell);
        }
    }
    return cleaned;
}
