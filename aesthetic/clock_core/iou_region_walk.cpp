// Grid positions of one clock style on a wide or square screen, region by region, scored by how much of
// the given head or face rectangles the clock's parts cover. The side columns have no middle region here.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/clock_walk_grid.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using clock_walk::append;
using clock_walk::kUtilsName;

namespace {

// Every candidate of a reused layout passes: no clock part can be more than wholly covered.
constexpr float kReusedLayoutThreshold = 1.0f;
// The two BodyType values for which an empty result makes the normal path try the remaining
// columns too.
constexpr int32_t kBodyFaceOnly = 2;
constexpr int32_t kBodyNone = 3;
// These values are compared both with data->location and with timeResult.xPosition. The first
// leads to the opposite column in the normal path, the second to the column of the same name in
// the reused path.
constexpr int32_t kLocationLeft = 0;
constexpr int32_t kLocationCentre = 1;
constexpr int32_t kLocationRight = 2;

using RegionWrapper = void (*)(const AestheticCompositionData *, Clock, const std::vector<Rect> &,
                               std::vector<ClockResult> &, std::vector<ClockResult> &, float);
using CellWalk = void (*)(const AestheticCompositionData *, Clock, const std::vector<Rect> &,
                          std::vector<ClockResult> &, float, std::vector<ClockResult> &);

// Used directly as an index into the three-entry region tables, so the values must match the order
// top, middle, bottom in those tables.
enum Row : int32_t { kTop = 0, kMiddle = 1, kBottom = 2 };
enum class Column { kLeft, kCentre, kRight };

// The rows to walk, in that order, and whether both result lists are sorted by ratio once the
// walks are done.
struct RegionOrder {
    std::vector<Row> rows;
    bool sortAfter = false;
};

// Chooses the rows of one column from the reuse flag, the earlier y position and the face flag,
// tested in that order. kMiddle may be returned for the centre column only, because the side
// columns have a null entry there and runColumn calls the entry unchecked.
RegionOrder regionOrder(const AestheticCompositionData &data, Column column, bool faceFlag) {
    const int32_t y = data.timeResult.yPosition;
    const bool centre = column == Column::kCentre;
    const bool right = column == Column::kRight;
    // Tested before faceFlag, so a reused layout keeps to its earlier row even when a face is
    // present. None of these orders asks for a sort, so candidates stay in the order in which the
    // rows are walked.
    if (data.isSquareTimeResultReused) {
        if (y == 0) {
            // The earlier row was the top. The centre may fall back to the middle and the left
            // column to the bottom, while the right column has no fallback.
            return centre ? RegionOrder{{kTop, kMiddle}} : right ? RegionOrder{{kTop}} : RegionOrder{{kTop, kBottom}};
        }
        if (y == 1) {
            // The earlier row was the middle. The centre starts there and then tries both ends; a
            // side column has no middle, so it tries top and then bottom.
            return centre ? RegionOrder{{kMiddle, kTop, kBottom}} : RegionOrder{{kTop, kBottom}};
        }
        // Takes any y other than 0 and 1, negative values included, as the bottom row. The right
        // column again has no fallback.
        return centre ? RegionOrder{{kBottom, kMiddle}} : right ? RegionOrder{{kBottom}} : RegionOrder{{kBottom, kTop}};
    }
    // With a face, each of the three columns is limited to its bottom region, whatever y is.
    if (faceFlag) {
        return RegionOrder{{kBottom}};
    }
    // All three rows are walked whatever y is, and the sort then orders the results by ratio
    // instead of by row.
    if (centre) {
        return RegionOrder{{kTop, kBottom, kMiddle}, true};
    }
    // A negative row compares as a large unsigned value, so only 0 and 1 match here.
    if (static_cast<uint32_t>(y) <= 1u) {
        // For instance y = -1 converts to 4294967295 and falls through to the bottom-first order
        // below. With y = 0 or 1 the top row's candidates are added ahead of the bottom row's and
        // are not sorted here.
        return RegionOrder{{kTop, kBottom}};
    }
    return RegionOrder{{kBottom, kTop}, true};
}

// Walks the rows regionOrder picks for one column, adding to both lists. data is dereferenced at
// once, so callers must have checked it; the L, C and R functions do so first.
void runColumn(const AestheticCompositionData *data, const Clock &clock, const std::vector<Rect> &targets,
               std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1, float threshold, bool faceFlag,
               Column column, const RegionWrapper (&regions)[3]) {
    const RegionOrder order = regionOrder(*data, column, faceFlag);
    for (Row row : order.rows) {
        // There is no null check on the entry: this relies on regionOrder never giving kMiddle for
        // a side column.
        regions[row](data, clock, targets, ratio0, ratio1, threshold);
    }
    // The sort covers the whole of each list, including candidates an earlier column left there,
    // as happens when several columns share the lists in calEachClockIouStatusExNormalEx.
    if (order.sortAfter) {
        clock_walk::sortByRatio(ratio0);
        clock_walk::sortByRatio(ratio1);
    }
}

// Adapts a region wrapper's arguments to a cell walk's. Wrappers take ratio0, ratio1, threshold,
// while walks take ratio1, threshold, ratio0; both lists have the same type, so the compiler would
// not notice a swap.
void runRegion(const char *region, CellWalk walk, const AestheticCompositionData *data, const Clock &clock,
               const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1,
               float threshold) {
    AC_LOGI("AestheticTimeUtils calEachClockIouStatusEx%{public}s", region);
    std::vector<ClockResult> regionRatio1;
    // Passing candidates are collected in a list of this region's own and appended afterwards,
    // while clear ones go straight into the shared ratio0.
    walk(data, clock, targets, regionRatio1, threshold, ratio0);
    append(ratio1, regionRatio1);
    // The sizes are running totals over the regions walked so far, not the count of this region
    // alone.
    AC_LOGI(
        "AestheticTimeUtils calEachClockIouStatusEx%{public}s clockResultsRatio0.size():%{public}lu, "
        "clockResultsRatio1.size():%{public}lu",
        region, static_cast<unsigned long>(ratio0.size()), static_cast<unsigned long>(ratio1.size()));
}

bool usable(const AestheticCompositionData *data, const char *function) {
    return clock_walk::hasData(data, kUtilsName, function);
}

}  // namespace

// Picks one of two paths for a clock style. A reused square layout repeats the earlier column and
// row with a fixed threshold; otherwise the column follows from data->location and the caller's
// threshold applies.
void AestheticTimeUtils::calEachClockIouStatusEx(const AestheticCompositionData *data, Clock clock,
                                                 const std::vector<Rect> &targets, std::vector<ClockResult> &out,
                                                 float threshold, bool faceFlag) {
    if (!usable(data, "calEachClockIouStatusEx")) {
        return;
    }
    AC_LOGI("AestheticTimeUtils calEachClockIouStatusEx data->deviceInfo.x %{public}d, data->deviceInfo.y %{public}d",
            data->deviceInfo.x, data->deviceInfo.y);
    AC_LOGI("AestheticTimeUtils calEachClockIouStatusEx xPositon %{public}d", data->timeResult.xPosition);
    if (data->isSquareTimeResultReused) {
        AC_LOGI("AestheticTimeUtils calEachClockIouStatusEx calEachClockIouStatusExFlag clockType %{public}d",
                clock.clockType.clockType);
        // The last three arguments have no effect on the result, since the callee ignores them.
        calEachClockIouStatusExFlag(data, clock, targets, out, data->location, threshold, faceFlag);
        return;
    }
    AC_LOGI("AestheticTimeUtils calEachClockIouStatusEx calEachClockIouStatusExNormal clockType %{public}d",
            clock.clockType.clockType);
    calEachClockIouStatusExNormal(data, clock, targets, out, threshold, faceFlag);
}

// Tries the column opposite data->location, or the centre for a centred one, and sorts what it
// finds. If out is still empty and BodyType is one of the two fallback values, the search widens
// to all three columns.
void AestheticTimeUtils::calEachClockIouStatusExNormal(const AestheticCompositionData *data, Clock clock,
                                                       const std::vector<Rect> &targets, std::vector<ClockResult> &out,
                                                       float threshold, bool faceFlag) {
    if (!usable(data, "calEachClockIouStatusExNormal")) {
        return;
    }
    AC_LOGI("AestheticTimeUtils calEachClockIouStatusExNormal");
    std::vector<ClockResult> ratio0;
    std::vector<ClockResult> ratio1;
    switch (data->location) {
        case kLocationLeft:
            // Left and right are crossed on purpose of the search: location 0 (left) scores the
            // right column and location 2 (right) scores the left one.
            calEachClockIouStatusExR(data, clock, targets, ratio0, ratio1, threshold, faceFlag);
            break;
        case kLocationRight:
            calEachClockIouStatusExL(data, clock, targets, ratio0, ratio1, threshold, faceFlag);
            break;
        case kLocationCentre:
            calEachClockIouStatusExC(data, clock, targets, ratio0, ratio1, threshold, faceFlag);
            break;
        // An unknown location walks no column. The fallback has the same empty default, so it adds
        // nothing in that case either.
        default:
            break;
    }
    append(out, ratio0);
    append(out, ratio1);
    // out is appended to, never cleared, so candidates it held on entry are sorted together with
    // the new ones.
    if (!out.empty()) {
        clock_walk::sortByRatio(out);
    }
    // The test is on out as a whole, so candidates already there on entry also prevent the
    // fallback. Being empty here means that both ratio lists were empty too, so the fallback
    // starts from clean lists and appends nothing twice.
    if ((data->BodyType == kBodyFaceOnly || data->BodyType == kBodyNone) && out.empty()) {
        AC_LOGI(
            "AestheticTimeUtils calEachClockIouStatusExNormal FACE or NONE and clockResults empty clockType "
            "%{public}d, location %{public}d",
            clock.clockType.clockType, data->location);
        // No sort of out follows this call: the fallback's clear candidates stay ahead of its
        // passing ones.
        calEachClockIouStatusExNormalEx(data, clock, targets, out, ratio0, ratio1, threshold, faceFlag);
    }
    AC_LOGI(
        "AestheticTimeUtils calEachClockIouStatusExNormal clockType:%{public}d, "
        "clockResultsRatio0.size():%{public}lu, clockResultsRatio1.size():%{public}lu, "
        "clockResults.size():%{public}lu",
        clock.clockType.clockType, static_cast<unsigned long>(ratio0.size()), static_cast<unsigned long>(ratio1.size()),
        static_cast<unsigned long>(out.size()));
}

// Walks all three columns with shared lists, starting with the one the normal path already tried.
// The order of the columns decides the order of candidates, except where a column's own sort
// rearranges the lists.
void AestheticTimeUtils::calEachClockIouStatusExNormalEx(
    const AestheticCompositionData *data, Clock clock, const std::vector<Rect> &targets, std::vector<ClockResult> &out,
    std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1, float threshold, bool faceFlag) {
    if (!usable(data, "calEachClockIouStatusExNormalEx")) {
        return;
    }
    AC_LOGI("AestheticTimeUtils calEachClockIouStatusExNormalEx clockType %{public}d location %{public}d",
            clock.clockType.clockType, data->location);
    // The lambdas capture by reference, so each call adds to the same ratio0 and ratio1. Nothing
    // runs until the switch calls them.
    auto left = [&] { calEachClockIouStatusExL(data, clock, targets, ratio0, ratio1, threshold, faceFlag); };
    auto centre = [&] { calEachClockIouStatusExC(data, clock, targets, ratio0, ratio1, threshold, faceFlag); };
    auto right = [&] { calEachClockIouStatusExR(data, clock, targets, ratio0, ratio1, threshold, faceFlag); };
    switch (data->location) {
        case kLocationLeft:
            // A face is kept clear of by trying the far side before the centre.
            right();
            // For location 0 the order is right, left, centre with a face and right, centre, left
            // without one.
            faceFlag ? left() : centre();
            faceFlag ? centre() : left();
            break;
        case kLocationCentre:
            // The face flag does not change the column order here, but it still limits each column
            // to its bottom region.
            centre();
            left();
            right();
            break;
        case kLocationRight:
            // Mirror image of the left case: left, right, centre with a face, and left, centre,
            // right without one.
            left();
            faceFlag ? right() : centre();
            faceFlag ? centre() : right();
            break;
        default:
            break;
    }
    // Clear candidates of all columns go in before any passing one, so a clear cell in the last
    // column tried still precedes a merely passing cell in the first.
    append(out, ratio0);
    append(out, ratio1);
}

// Handles a reused layout. The caller's location, threshold and face flag are ignored: the
// threshold is fixed at 1.0 and the face flag at false, so the earlier position is not ruled out
// by coverage or by a face.
void AestheticTimeUtils::calEachClockIouStatusExFlag(const AestheticCompositionData *data, Clock clock,
                                                     const std::vector<Rect> &targets, std::vector<ClockResult> &out,
                                                     int32_t /*location*/, float /*threshold*/, bool /*faceFlag*/) {
    if (!usable(data, "calEachClockIouStatusExFlag")) {
        return;
    }
    const int32_t timeType = data->timeResult.timeType;
    AC_LOGI(
        "%{public}s calEachClockIouStatusExFlag BodyType %{public}d clockType %{public}d timeType %{public}d "
        "location %{public}d",
        kUtilsName, data->BodyType, clock.clockType.clockType, timeType, data->location);
    // Lets through only the style used before, unless that was TIME_TYPE_10 or TIME_TYPE_11, in
    // which case any style may be tried. With an earlier TIME_TYPE_12, a clock of TIME_TYPE_13
    // adds nothing; with an earlier TIME_TYPE_10 it goes on.
    if (clock.clockType.clockType != timeType && timeType != TIME_TYPE_10 && timeType != TIME_TYPE_11) {
        return;
    }
    calEachClockIouStatusExFlagReal(data, clock, targets, out, kReusedLayoutThreshold, false);
}

// Scores the earlier column, chosen by timeResult.xPosition and not by data->location. It has
// neither a fallback to other columns nor a final sort.
void AestheticTimeUtils::calEachClockIouStatusExFlagReal(const AestheticCompositionData *data, Clock clock,
                                                         const std::vector<Rect> &targets,
                                                         std::vector<ClockResult> &out, float /*threshold*/,
                                                         bool /*faceFlag*/) {
    if (!usable(data, "calEachClockIouStatusExFlagReal")) {
        return;
    }
    AC_LOGI(
        "%{public}s calEachClockIouStatusExFlagReal BodyType %{public}d clockType %{public}d timeType %{public}d "
        "location %{public}d",
        kUtilsName, data->BodyType, clock.clockType.clockType, data->timeResult.timeType, data->location);
    std::vector<ClockResult> ratio0;
    std::vector<ClockResult> ratio1;
    // Here left means the left column, without the crossing used in the normal path. Any xPosition
    // other than 0 and 1, negative ones included, takes the right column.
    switch (data->timeResult.xPosition) {
        case kLocationCentre:
            calEachClockIouStatusExC(data, clock, targets, ratio0, ratio1, kReusedLayoutThreshold, false);
            break;
        case kLocationLeft:
            calEachClockIouStatusExL(data, clock, targets, ratio0, ratio1, kReusedLayoutThreshold, false);
            break;
        default:
            calEachClockIouStatusExR(data, clock, targets, ratio0, ratio1, kReusedLayoutThreshold, false);
            break;
    }
    // Clear candidates are placed ahead of passing ones, and each group keeps the order its column
    // produced.
    append(out, ratio0);
    append(out, ratio1);
    AC_LOGI(
        "AestheticTimeUtils calEachClockIouStatusExFlagReal clockType:%{public}d, "
        "clockResultsRatio0.size():%{public}lu, clockResultsRatio1.size():%{public}lu, "
        "clockResults.size():%{public}lu",
        clock.clockType.clockType, static_cast<unsigned long>(ratio0.size()), static_cast<unsigned long>(ratio1.size()),
        static_cast<unsigned long>(out.size()));
}

// Scores the centre column, the one column with a middle region, for the styles allowed there.
void AestheticTimeUtils::calEachClockIouStatusExC(const AestheticCompositionData *data, Clock clock,
                                                  const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                  std::vector<ClockResult> &ratio1, float threshold, bool faceFlag) {
    if (!usable(data, "calEachClockIouStatusExC")) {
        return;
    }
    const int32_t type = clock.clockType.clockType;
    AC_LOGI("AestheticTimeUtils calEachClockIouStatusExC");
    // These four styles are never centred. Returning here leaves both lists as they were, so a
    // centred location gives them no candidates unless the fallback goes on to the side columns.
    if (type == TIME_TYPE_10 || type == TIME_TYPE_12 || type == TIME_TYPE_13 || type == TIME_TYPE_17) {
        AC_LOGI("AestheticTimeUtils calEachClockIouStatusExC center clock can't be %d", type);
        return;
    }
    // The order must follow Row, because runColumn indexes the table with it. Plain function
    // pointers are stored, so the wrappers have to be static members.
    static const RegionWrapper regions[3] = {calEachClockIouStatusExCT, calEachClockIouStatusExCM,
                                             calEachClockIouStatusExCB};
    runColumn(data, clock, targets, ratio0, ratio1, threshold, faceFlag, Column::kCentre, regions);
    AC_LOGI(
        "AestheticTimeUtils calEachClockIouStatusExC clockResultsRatio0.size():%{public}lu, "
        "clockResultsRatio1.size():%{public}lu",
        static_cast<unsigned long>(ratio0.size()), static_cast<unsigned long>(ratio1.size()));
}

// Scores the left column. In a reused layout it can fall back to the opposite end: an earlier y of
// 0 walks top and then bottom.
void AestheticTimeUtils::calEachClockIouStatusExL(const AestheticCompositionData *data, Clock clock,
                                                  const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                  std::vector<ClockResult> &ratio1, float threshold, bool faceFlag) {
    if (!usable(data, "calEachClockIouStatusExL")) {
        return;
    }
    AC_LOGI("AestheticTimeUtils calEachClockIouStatusExL");
    // No middle region in the side columns.
    static const RegionWrapper regions[3] = {calEachClockIouStatusExLT, nullptr, calEachClockIouStatusExLB};
    runColumn(data, clock, targets, ratio0, ratio1, threshold, faceFlag, Column::kLeft, regions);
    AC_LOGI(
        "AestheticTimeUtils calEachClockIouStatusExL clockResultsRatio0.size():%{public}lu, "
        "clockResultsRatio1.size():%{public}lu",
        static_cast<unsigned long>(ratio0.size()), static_cast<unsigned long>(ratio1.size()));
}

// Differs from the left column in row order only for a reused layout, where an earlier y of 0
// walks just the top and one outside 0 and 1 just the bottom.
void AestheticTimeUtils::calEachClockIouStatusExR(const AestheticCompositionData *data, Clock clock,
                                                  const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                  std::vector<ClockResult> &ratio1, float threshold, bool faceFlag) {
    if (!usable(data, "calEachClockIouStatusExR")) {
        return;
    }
    AC_LOGI("AestheticTimeUtils calEachClockIouStatusExR yPostion %{public}d timeInfoFlag %{public}d",
            data->timeResult.yPosition, data->isSquareTimeResultReused ? 1 : 0);
    static const RegionWrapper regions[3] = {calEachClockIouStatusExRT, nullptr, calEachClockIouStatusExRB};
    runColumn(data, clock, targets, ratio0, ratio1, threshold, faceFlag, Column::kRight, regions);
    AC_LOGI(
        "AestheticTimeUtils calEachClockIouStatusExR clockResultsRatio0.size():%{public}lu, "
        "clockResultsRatio1.size():%{public}lu",
        static_cast<unsigned long>(ratio0.size()), static_cast<unsigned long>(ratio1.size()));
}

// This and the six wrappers after it share the RegionWrapper signature, which lets the column
// tables hold them. Each pairs a log label with its walk, and the two must name the same region.
void AestheticTimeUtils::calEachClockIouStatusExLT(const AestheticCompositionData *data, Clock clock,
                                                   const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                   std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockIouStatusExLT")) {
        runRegion("LT", AestheticTimeUtilsEX::traverseEachClockIouStatusExLT, data, clock, targets, ratio0, ratio1,
                  threshold);
    }
}

void AestheticTimeUtils::calEachClockIouStatusExLB(const AestheticCompositionData *data, Clock clock,
                                                   const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                   std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockIouStatusExLB")) {
        runRegion("LB", AestheticTimeUtilsEX::traverseEachClockIouStatusExLB, data, clock, targets, ratio0, ratio1,
                  threshold);
    }
}

void AestheticTimeUtils::calEachClockIouStatusExCT(const AestheticCompositionData *data, Clock clock,
                                                   const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                   std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockIouStatusExCT")) {
        runRegion("CT", AestheticTimeUtilsEX::traverseEachClockIouStatusExCT, data, clock, targets, ratio0, ratio1,
                  threshold);
    }
}

// Found only in the centre column's table. Its walk covers a band of rows, so it can add several
// candidates where the other regions add at most one.
void AestheticTimeUtils::calEachClockIouStatusExCM(const AestheticCompositionData *data, Clock clock,
                                                   const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                   std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockIouStatusExCM")) {
        runRegion("CM", AestheticTimeUtilsEX::traverseEachClockIouStatusExCM, data, clock, targets, ratio0, ratio1,
                  threshold);
    }
}

void AestheticTimeUtils::calEachClockIouStatusExCB(const AestheticCompositionData *data, Clock clock,
                                                   const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                   std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockIouStatusExCB")) {
        runRegion("CB", AestheticTimeUtilsEX::traverseEachClockIouStatusExCB, data, clock, targets, ratio0, ratio1,
                  threshold);
    }
}

void AestheticTimeUtils::calEachClockIouStatusExRT(const AestheticCompositionData *data, Clock clock,
                                                   const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                   std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockIouStatusExRT")) {
        runRegion("RT", AestheticTimeUtilsEX::traverseEachClockIouStatusExRT, data, clock, targets, ratio0, ratio1,
                  threshold);
    }
}

// Together with the RT wrapper this fills the right column's table, in which the middle entry is
// null.
void AestheticTimeUtils::calEachClockIouStatusExRB(const AestheticCompositionData *data, Clock clock,
                                                   const std::vector<Rect> &targets, std::vector<ClockResult> &ratio0,
                                                   std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockIouStatusExRB")) {
        runRegion("RB", AestheticTimeUtilsEX::traverseEachClockIouStatusExRB, data, clock, targets, ratio0, ratio1,
                  threshold);
    }
}
