// Grid positions of one clock style on a wide or square screen, region by region of the 3 x 3 position
// grid, scored by mask overlap: the columns follow the subject's location (or the clock already chosen
// for another layout), the regions of a column the subject's body type.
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

// Every candidate of a reused layout passes.
constexpr float kReusedLayoutThreshold = 5.0f;
// Body types are compared as plain numbers with BodyType; this one also changes the region order
// when the subject is in the centre.
constexpr int32_t kBodyFaceOnly = 2;
constexpr int32_t kBodyNone = 3;
// These three values serve two fields: the subject's place in location and the chosen clock's
// column in timeResult.xPosition. The first sends the clock to the opposite side, the second to
// the same side.
constexpr int32_t kLocationLeft = 0;
constexpr int32_t kLocationCentre = 1;
constexpr int32_t kLocationRight = 2;

using RegionWrapper = void (*)(const AestheticCompositionData *, Clock, std::vector<ClockResult> &,
                               std::vector<ClockResult> &, float);
using CellWalk = void (*)(std::vector<ClockResult> &, std::vector<ClockResult> &, const AestheticCompositionData *,
                          Clock, float);

// The values index the region arrays handed to runColumn, so each array must list its wrappers as
// top, middle, bottom.
enum Row : int32_t { kTop = 0, kMiddle = 1, kBottom = 2 };

// The sequence in which runColumn visits a column's regions. Without a sort afterwards this
// sequence is also the order of the candidates within each list, so it expresses a preference.
struct RegionOrder {
    std::vector<Row> rows;
    bool sortAfter = false;
};

// Order of the top, middle and bottom regions of a column.
RegionOrder regionOrder(const AestheticCompositionData &data, bool centre) {
    const int32_t y = data.timeResult.yPosition;
    // A reused result steers the order by its row: its own region is first here, and no sort
    // follows that could undo this.
    if (data.isSquareTimeResultReused && y == 0) {
        return centre ? RegionOrder{{kTop, kBottom, kMiddle}} : RegionOrder{{kTop, kMiddle, kBottom}};
    }
    // For a chosen middle row only the centre column starts in the middle; the side columns still
    // start at the top.
    if (data.isSquareTimeResultReused && y == 1) {
        return centre ? RegionOrder{{kMiddle, kTop, kBottom}} : RegionOrder{{kTop, kMiddle, kBottom}};
    }
    if (data.isSquareTimeResultReused && y == 2) {
        return RegionOrder{{kBottom, kMiddle, kTop}};
    }
    // Reached when no reused row from 0 to 2 applied. A face in the centre puts the bottom region
    // first, again unsorted.
    if (data.BodyType == kBodyFaceOnly && data.location == kLocationCentre) {
        return centre ? RegionOrder{{kBottom, kTop, kMiddle}} : RegionOrder{{kBottom, kMiddle, kTop}};
    }
    // In the remaining cases the ratio decides, so the visiting order matters little once
    // runColumn has sorted.
    return centre ? RegionOrder{{kTop, kBottom, kMiddle}, true} : RegionOrder{{kTop, kMiddle, kBottom}, true};
}

// Runs the three regions of one column and adds to the caller's lists. data must not be null here;
// the column methods test it first.
void runColumn(const AestheticCompositionData *data, const Clock &clock, std::vector<ClockResult> &ratio0,
               std::vector<ClockResult> &ratio1, float threshold, bool centre, const RegionWrapper (&regions)[3]) {
    const RegionOrder order = regionOrder(*data, centre);
    for (Row row : order.rows) {
        regions[row](data, clock, ratio0, ratio1, threshold);
    }
    // The sort covers the whole lists, including candidates that earlier columns put there. For a
    // subject in the centre, the left column's sort therefore also mixes in the results of the
    // centre column.
    if (order.sortAfter) {
        clock_walk::sortByRatio(ratio0);
        clock_walk::sortByRatio(ratio1);
    }
}

// Runs one region's walk into lists of its own and then appends them to the caller's. The separate
// lists let the closing log line give the counts of this region alone.
void runRegion(const char *region, CellWalk walk, const AestheticCompositionData *data, const Clock &clock,
               std::vector<ClockResult> &ratio0, std::vector<ClockResult> &ratio1, float threshold) {
    AC_LOGI("AestheticTimeUtils calEachClockOverlapStatusEx%{public}s", region);
    std::vector<ClockResult> regionRatio0;
    std::vector<ClockResult> regionRatio1;
    // The walks take the result lists first, the wrappers take data first; the two function types
    // are not interchangeable.
    walk(regionRatio0, regionRatio1, data, clock, threshold);
    // The destination is the first argument of append. The order of these two calls doesn't
    // matter, as the lists are independent.
    append(ratio1, regionRatio1);
    append(ratio0, regionRatio0);
    AC_LOGI(
        "AestheticTimeUtils calEachClockOverlapStatusEx%{public}s clockResultsRatioT0.size():%{public}lu, "
        "clockResultsRatioT1.size():%{public}lu",
        region, static_cast<unsigned long>(regionRatio0.size()), static_cast<unsigned long>(regionRatio1.size()));
}

bool usable(const AestheticCompositionData *data, const char *function) {
    return clock_walk::hasData(data, kUtilsName, function);
}

// The body types for which an empty result triggers a second search in
// calEachClockOverlapStatusExNormal.
bool isBodyFaceOrNone(int32_t bodyType) { return bodyType == kBodyFaceOnly || bodyType == kBodyNone; }

}  // namespace

// Entry point for one style: adds its candidates to out. A result reused from the other layout
// fixes the column by the chosen clock, otherwise the subject's location does.
void AestheticTimeUtils::calEachClockOverlapStatusEx(const AestheticCompositionData *data, Clock clock, float threshold,
                                                     std::vector<ClockResult> &out) {
    if (!usable(data, "calEachClockOverlapStatusEx")) {
        return;
    }
    const int32_t type = clock.clockType.clockType;
    AC_LOGI("AestheticTimeUtils calEachClockOverlapStatusEx clockType %{public}d", type);
    AC_LOGI("AestheticTimeUtils calEachClockOverlapStatusEx xPositon %{public}d", data->timeResult.xPosition);
    if (data->isSquareTimeResultReused) {
        AC_LOGI("AestheticTimeUtils calEachClockOverlapStatusEx calEachClockOverlapStatusExFlag clockType %{public}d",
                type);
        // The threshold is passed along but not used on this path; a fixed one takes its place.
        calEachClockOverlapStatusExFlag(data, clock, threshold, out);
        return;
    }
    AC_LOGI(
        "AestheticTimeUtils calEachClockOverlapStatusEx calEachClockOverlapStatusExNormal clockType %d, location "
        "%d, BodyType %d",
        type, data->location, data->BodyType);
    calEachClockOverlapStatusExNormal(data, clock, threshold, out);
}

// Places the clock away from the subject: a subject on the left leads to the right column and the
// reverse. A subject in the centre leads to all three columns, centre first. Afterwards out is
// sorted by ratio, and an empty result may start a wider search.
void AestheticTimeUtils::calEachClockOverlapStatusExNormal(const AestheticCompositionData *data, Clock clock,
                                                           float threshold, std::vector<ClockResult> &out) {
    if (!usable(data, "calEachClockOverlapStatusExNormal")) {
        return;
    }
    std::vector<ClockResult> ratio0;
    std::vector<ClockResult> ratio1;
    switch (data->location) {
        case kLocationLeft:
            calEachClockOverlapStatusExR(data, clock, ratio0, ratio1, threshold);
            break;
        case kLocationRight:
            calEachClockOverlapStatusExL(data, clock, ratio0, ratio1, threshold);
            break;
        case kLocationCentre:
            calEachClockOverlapStatusExC(data, clock, ratio0, ratio1, threshold);
            calEachClockOverlapStatusExL(data, clock, ratio0, ratio1, threshold);
            calEachClockOverlapStatusExR(data, clock, ratio0, ratio1, threshold);
            break;
        // An unknown location adds no candidate, and the wider search below handles it the same
        // way.
        default:
            break;
    }
    append(out, ratio0);
    append(out, ratio1);
    // The sort takes in entries that were in out before this call, so results of several styles
    // collected in one list end up ranked together.
    if (!out.empty()) {
        clock_walk::sortByRatio(out);
        AC_LOGI("%{public}s calEachClockOverlapStatusExNormal Sort clockType %{public}d", kUtilsName,
                clock.clockType.clockType);
    }
    // Tests the caller's list, not this style's share of it: candidates left by an earlier style
    // also prevent the wider search. When the test passes, ratio0 and ratio1 are empty too, so
    // handing them on can't duplicate anything.
    if (isBodyFaceOrNone(data->BodyType) && !data->isSegComposition && out.empty()) {
        AC_LOGI(
            "AestheticTimeUtils calEachClockOverlapStatusExNormal FACE or NONE and clockResults empty clockType "
            "%{public}d, location %{public}d",
            clock.clockType.clockType, data->location);
        calEachClockOverlapStatusExNormalEx(data, out, ratio0, ratio1, clock, threshold);
    }
}

// The wider search: for a subject at one side it also tries the centre and the subject's own side.
// Candidates already in ratio0 or ratio1 would be appended to out again, so both should come in
// empty.
void AestheticTimeUtils::calEachClockOverlapStatusExNormalEx(const AestheticCompositionData *data,
                                                             std::vector<ClockResult> &out,
                                                             std::vector<ClockResult> &ratio0,
                                                             std::vector<ClockResult> &ratio1, Clock clock,
                                                             float threshold) {
    if (!usable(data, "calEachClockOverlapStatusExNormalEx")) {
        return;
    }
    AC_LOGI("AestheticTimeUtils calEachClockOverlapStatusExNormalEx clockType %{public}d location %{public}d",
            clock.clockType.clockType, data->location);
    // The sequence runs from the side away from the subject, over the centre, to the subject's
    // side.
    switch (data->location) {
        case kLocationLeft:
            calEachClockOverlapStatusExR(data, clock, ratio0, ratio1, threshold);
            calEachClockOverlapStatusExC(data, clock, ratio0, ratio1, threshold);
            calEachClockOverlapStatusExL(data, clock, ratio0, ratio1, threshold);
            break;
        case kLocationRight:
            calEachClockOverlapStatusExL(data, clock, ratio0, ratio1, threshold);
            calEachClockOverlapStatusExC(data, clock, ratio0, ratio1, threshold);
            calEachClockOverlapStatusExR(data, clock, ratio0, ratio1, threshold);
            break;
        case kLocationCentre:
            calEachClockOverlapStatusExC(data, clock, ratio0, ratio1, threshold);
            calEachClockOverlapStatusExL(data, clock, ratio0, ratio1, threshold);
            calEachClockOverlapStatusExR(data, clock, ratio0, ratio1, threshold);
            break;
        default:
            break;
    }
    // Clear candidates go ahead of those that merely met the threshold, and out is not sorted
    // again here.
    append(out, ratio0);
    append(out, ratio1);
}

// Filters the styles for a reused layout and replaces the caller's threshold, which is why that
// parameter has no name.
void AestheticTimeUtils::calEachClockOverlapStatusExFlag(const AestheticCompositionData *data, Clock clock,
                                                         float /*threshold*/, std::vector<ClockResult> &out) {
    if (!usable(data, "calEachClockOverlapStatusExFlag")) {
        return;
    }
    const int32_t timeType = data->timeResult.timeType;
    AC_LOGI(
        "%{public}s calEachClockOverlapStatusExFlag BodyType %{public}d clockType %{public}d timeType %{public}d "
        "location %{public}d",
        kUtilsName, data->BodyType, clock.clockType.clockType, timeType, data->location);
    // Only the style chosen for the other layout, unless that layout fell back to a default style.
    if (clock.clockType.clockType != timeType && timeType != TIME_TYPE_10 && timeType != TIME_TYPE_11) {
        // With a chosen style 18 any other style leaves here without a candidate; with a chosen
        // style 10 or 11 each style goes on.
        return;
    }
    // Overlap shares and purity scores don't exceed 1, well under this threshold, so it discards
    // nothing and position order can decide.
    calEachClockOverlapStatusExFlagReal(data, clock, kReusedLayoutThreshold, out);
}

// Walks just the column in which the clock of the other layout stands. Unlike the normal path it
// leaves out unsorted, so the region order chosen from yPosition survives within the clear and the
// remaining candidates.
void AestheticTimeUtils::calEachClockOverlapStatusExFlagReal(const AestheticCompositionData *data, Clock clock,
                                                             float threshold, std::vector<ClockResult> &out) {
    if (!usable(data, "calEachClockOverlapStatusExFlagReal")) {
        return;
    }
    AC_LOGI(
        "%{public}s calEachClockOverlapStatusExFlagReal BodyType %{public}d clockType %{public}d timeType "
        "%{public}d location %{public}d, yPostion %{public}d",
        kUtilsName, data->BodyType, clock.clockType.clockType, data->timeResult.timeType, data->location,
        data->timeResult.yPosition);
    std::vector<ClockResult> ratio0;
    std::vector<ClockResult> ratio1;
    switch (data->timeResult.xPosition) {
        case kLocationCentre:
            calEachClockOverlapStatusExC(data, clock, ratio0, ratio1, threshold);
            break;
        case kLocationLeft:
            calEachClockOverlapStatusExL(data, clock, ratio0, ratio1, threshold);
            break;
        // Covers the right column and any unexpected xPosition, so a reused layout has a column to
        // search in either case.
        default:
            calEachClockOverlapStatusExR(data, clock, ratio0, ratio1, threshold);
            break;
    }
    // Clear candidates come first even if their region was visited later: a clear one at the
    // bottom precedes a partly covered one at the top.
    append(out, ratio0);
    append(out, ratio1);
}

// Centre column of the grid. The excluded styles return before any region runs, which also holds
// for a reused layout whose xPosition is the centre.
void AestheticTimeUtils::calEachClockOverlapStatusExC(const AestheticCompositionData *data, Clock clock,
                                                      std::vector<ClockResult> &ratio0,
                                                      std::vector<ClockResult> &ratio1, float threshold) {
    if (!usable(data, "calEachClockOverlapStatusExC")) {
        return;
    }
    const int32_t type = clock.clockType.clockType;
    AC_LOGI("AestheticTimeUtils calEachClockOverlapStatusExC clock.clockType.clockType %{public}d", type);
    // The narrow and the paired styles never sit in the centre column.
    if (type == TIME_TYPE_10 || type == TIME_TYPE_12 || type == TIME_TYPE_13 || type == TIME_TYPE_17) {
        AC_LOGI("AestheticTimeUtils calEachClockOverlapStatusExC center clock can't be %{public}d", type);
        return;
    }
    // The order must match Row: regions[kBottom] has to be the CB wrapper. Plain function pointers
    // can hold these members because they are static.
    static const RegionWrapper regions[3] = {calEachClockOverlapStatusExCT, calEachClockOverlapStatusExCM,
                                             calEachClockOverlapStatusExCB};
    // The true flag selects the centre orders of regionOrder, most of which take the bottom before
    // the middle.
    runColumn(data, clock, ratio0, ratio1, threshold, true, regions);
    AC_LOGI(
        "AestheticTimeUtils calEachClockOverlapStatusExC clockResultsRatio0.size():%{public}lu, "
        "clockResultsRatio1.size():%{public}lu",
        static_cast<unsigned long>(ratio0.size()), static_cast<unsigned long>(ratio1.size()));
}

// Left column. Apart from style 18 it yields candidates at the top and bottom corners alone,
// because the LM wrapper turns other styles away.
void AestheticTimeUtils::calEachClockOverlapStatusExL(const AestheticCompositionData *data, Clock clock,
                                                      std::vector<ClockResult> &ratio0,
                                                      std::vector<ClockResult> &ratio1, float threshold) {
    if (!usable(data, "calEachClockOverlapStatusExL")) {
        return;
    }
    AC_LOGI("AestheticTimeUtils calEachClockOverlapStatusExL clock.clockType.clockType %{public}d",
            clock.clockType.clockType);
    static const RegionWrapper regions[3] = {calEachClockOverlapStatusExLT, calEachClockOverlapStatusExLM,
                                             calEachClockOverlapStatusExLB};
    // The false flag selects the side orders, which go straight up or down the column.
    runColumn(data, clock, ratio0, ratio1, threshold, false, regions);
    AC_LOGI(
        "AestheticTimeUtils calEachClockOverlapStatusExL clockResultsRatio0.size():%{public}lu, "
        "clockResultsRatio1.size():%{public}lu",
        static_cast<unsigned long>(ratio0.size()), static_cast<unsigned long>(ratio1.size()));
}

// Right column, the counterpart of calEachClockOverlapStatusExL with the same side orders and the
// same limit on the middle band.
void AestheticTimeUtils::calEachClockOverlapStatusExR(const AestheticCompositionData *data, Clock clock,
                                                      std::vector<ClockResult> &ratio0,
                                                      std::vector<ClockResult> &ratio1, float threshold) {
    if (!usable(data, "calEachClockOverlapStatusExR")) {
        return;
    }
    AC_LOGI("AestheticTimeUtils calEachClockOverlapStatusExR clock.clockType.clockType %d yPostion %d",
            clock.clockType.clockType, data->timeResult.yPosition);
    // Indexed by Row like the other two arrays, so RT, RM and RB can't be reordered on their own.
    static const RegionWrapper regions[3] = {calEachClockOverlapStatusExRT, calEachClockOverlapStatusExRM,
                                             calEachClockOverlapStatusExRB};
    runColumn(data, clock, ratio0, ratio1, threshold, false, regions);
    AC_LOGI(
        "AestheticTimeUtils calEachClockOverlapStatusExR clockResultsRatio0.size():%{public}lu, "
        "clockResultsRatio1.size():%{public}lu",
        static_cast<unsigned long>(ratio0.size()), static_cast<unsigned long>(ratio1.size()));
}

// Gives the LT walk the signature that the region arrays need and adds the null test and logging.
// The other eight wrappers follow this pattern.
void AestheticTimeUtils::calEachClockOverlapStatusExLT(const AestheticCompositionData *data, Clock clock,
                                                       std::vector<ClockResult> &ratio0,
                                                       std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockOverlapStatusExLT")) {
        runRegion("LT", AestheticTimeUtilsEX::traverseEachClockOverlapExLT, data, clock, ratio0, ratio1, threshold);
    }
}

void AestheticTimeUtils::calEachClockOverlapStatusExLM(const AestheticCompositionData *data, Clock clock,
                                                       std::vector<ClockResult> &ratio0,
                                                       std::vector<ClockResult> &ratio1, float threshold) {
    // The side bands hold only the flippable style 18.
    if (usable(data, "calEachClockOverlapStatusExLM") && clock.clockType.clockType == TIME_TYPE_18) {
        // Other styles skip the walk without an error, so the column goes on to its next region.
        runRegion("LM", AestheticTimeUtilsEX::traverseEachClockOverlapExLM, data, clock, ratio0, ratio1, threshold);
    }
}

// Open to each style that reaches the left column, unlike the middle band above.
void AestheticTimeUtils::calEachClockOverlapStatusExLB(const AestheticCompositionData *data, Clock clock,
                                                       std::vector<ClockResult> &ratio0,
                                                       std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockOverlapStatusExLB")) {
        runRegion("LB", AestheticTimeUtilsEX::traverseEachClockOverlapExLB, data, clock, ratio0, ratio1, threshold);
    }
}

// Doesn't repeat the style exclusion of calEachClockOverlapStatusExC, so a direct call would place
// an excluded style in the centre.
void AestheticTimeUtils::calEachClockOverlapStatusExCT(const AestheticCompositionData *data, Clock clock,
                                                       std::vector<ClockResult> &ratio0,
                                                       std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockOverlapStatusExCT")) {
        runRegion("CT", AestheticTimeUtilsEX::traverseEachClockOverlapExCT, data, clock, ratio0, ratio1, threshold);
    }
}

// Has no style 18 condition as the side bands do: a style admitted to the centre column may also
// stand in its middle.
void AestheticTimeUtils::calEachClockOverlapStatusExCM(const AestheticCompositionData *data, Clock clock,
                                                       std::vector<ClockResult> &ratio0,
                                                       std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockOverlapStatusExCM")) {
        runRegion("CM", AestheticTimeUtilsEX::traverseEachClockOverlapExCM, data, clock, ratio0, ratio1, threshold);
    }
}

// For a face in the centre this is the first region tried, ahead of CT.
void AestheticTimeUtils::calEachClockOverlapStatusExCB(const AestheticCompositionData *data, Clock clock,
                                                       std::vector<ClockResult> &ratio0,
                                                       std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockOverlapStatusExCB")) {
        runRegion("CB", AestheticTimeUtilsEX::traverseEachClockOverlapExCB, data, clock, ratio0, ratio1, threshold);
    }
}

// A single corner cell, so it adds at most one candidate, or two for style 18 with its mirrored
// layout.
void AestheticTimeUtils::calEachClockOverlapStatusExRT(const AestheticCompositionData *data, Clock clock,
                                                       std::vector<ClockResult> &ratio0,
                                                       std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockOverlapStatusExRT")) {
        runRegion("RT", AestheticTimeUtilsEX::traverseEachClockOverlapExRT, data, clock, ratio0, ratio1, threshold);
    }
}

void AestheticTimeUtils::calEachClockOverlapStatusExRM(const AestheticCompositionData *data, Clock clock,
                                                       std::vector<ClockResult> &ratio0,
                                                       std::vector<ClockResult> &ratio1, float threshold) {
    // The same style condition as in the LM wrapper; change both together or the left and right
    // columns will offer different positions.
    if (usable(data, "calEachClockOverlapStatusExRM") && clock.clockType.clockType == TIME_TYPE_18) {
        runRegion("RM", AestheticTimeUtilsEX::traverseEachClockOverlapExRM, data, clock, ratio0, ratio1, threshold);
    }
}

// Visited first in the right column when a reused result has yPosition 2.
void AestheticTimeUtils::calEachClockOverlapStatusExRB(const AestheticCompositionData *data, Clock clock,
                                                       std::vector<ClockResult> &ratio0,
                                                       std::vector<ClockResult> &ratio1, float threshold) {
    if (usable(data, "calEachClockOverlapStatusExRB")) {
        runRegion("RB", AestheticTimeUtilsEX::traverseEachClockOverlapExRB, data, clock, ratio0, ratio1, threshold);
    }
}
