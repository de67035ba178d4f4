// Plain clock for scene photos on thin screens: the cascade and its depth-of-field, overlap and
// least-overlap steps.
#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"

#include <cstdint>
#include <vector>

#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/thin_candidate_rules.h"
#include "aesthetic/clock_variable/linkage_time_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

using thin_rules::inMidColumn;
using thin_rules::isOneOf;

namespace {

constexpr int32_t kSegmentedAnimal = 2;
// Differs from -1, the status each step returns when it finds nothing, so a caller can tell a
// cascade that ran dry from the default result given for a null record.
constexpr int32_t kEveryStepFailed = 2;
constexpr float kDofOverlapLimit = 0.4f;

}  // namespace

// Runs the steps from strictest to loosest and stops at the first whose status is not -1.
// Segmented animals and linked requests leave before the cascade starts. The steps read data
// without a null check of their own, so the guard here has to stay first.
AestheticTimeResult AestheticTimeSceneThin::dealAestheticTime(AestheticCompositionData *data) {
    if (data == nullptr) {
        AC_LOGE("AestheticTimeSceneThin, dealAestheticTime data is null");
        return AestheticTimeResult();
    }
    if (data->metadata.segInfo.imageType.x == kSegmentedAnimal) {
        return AestheticTimeAnimalThin::dealAestheticTime(data);
    }
    const int32_t hash = data->metadata.hashValue;
    BalanceInfo balance;
    // scoreClocks and the overlap step share this one balance object. Scoring must stay ahead of
    // the cascade, because the overlap step reads balance.xPosition to choose its group order.
    const AllClockPositionInfo table = thin_rules::scoreClocks(data, balance);
    AC_LOGI("AestheticTimeSceneThin, dealThinLinkageTime: %{public}d", data->dealThinLinkageTime ? 1 : 0);
    // A linked request takes the pair from LinkageTimeCalculation as its answer. The return is
    // unconditional, so no cascade step runs afterwards, whatever status comes back.
    if (data->dealThinLinkageTime) {
        const auto shared = LinkageTimeCalculation::dealLinkageTime(data);
        return dealAestheticTimeForTimeType(shared.first, shared.second, hash);
    }
    // A new result starts at status -1, which is what lets the first step run. Each later step is
    // guarded by the same test, so a found clock is never overwritten.
    AestheticTimeResult result;
    if (result.status == -1) {
        result = dealAestheticTimeFor15xStyle(table, data);
    }
    if (result.status == -1) {
        result = dealAestheticTimeForDof(table, data);
    }
    if (result.status == -1) {
        result = dealAestheticTimeForOverlap(table, data, balance);
    }
    if (result.status == -1) {
        result = getMinOverlapClock(table, hash);
    }
    if (result.status == -1) {
        result.status = kEveryStepFailed;
    }
    return result;
}

// Makes three attempts, each looser than the last: landscapeMid cells under the scene rule, then
// three groups limited to the middle column, then the same groups in any column. A side-column
// cell with overlap 0.3 can therefore win only on the third attempt, when no middle cell
// qualified. landscapeSmall takes no part here and waits for the overlap step.
AestheticTimeResult AestheticTimeSceneThin::dealAestheticTimeForDof(AllClockPositionInfo table,
                                                                    AestheticCompositionData *data) {
    AC_LOGI("AestheticTimeSceneThin::dealAestheticTimeForDof start");
    thin_rules::StyleGroups groups = thin_rules::splitGroups(table.overlapInfo, "getOverlapTypeSet");
    thin_rules::logGroupSizes("getOverlapTypeSet, Overlap size:", groups);
    const int32_t hash = data->metadata.hashValue;
    std::vector<EachClockEachPositionInfo> list = findClocksForSceneStyle(groups.landscapeMid, true);
    if (!list.empty()) {
        AC_LOGI("AestheticTimeSceneThin, dealAestheticTimeForDof clockDetailWithOverlapMid first");
        return thin_rules::pickByHash(list, hash);
    }
    list = recheckClockForDof(groups.vertical, groups.landscapeLarge, groups.landscapeMid, true);
    if (list.empty()) {
        list = recheckClockForDof(groups.vertical, groups.landscapeLarge, groups.landscapeMid, false);
    }
    if (!list.empty()) {
        AC_LOGI("AestheticTimeSceneThin, dealAestheticTimeForDof clockDetailWithOverlap");
        return thin_rules::pickByHash(list, hash);
    }
    return AestheticTimeResult();
}

// The midFlag argument affects only the mirrored test; the plain overlap test ignores it. Whatever
// passes with midFlag true therefore also passes with it false, and findClocksForSceneStyle relies
// on this to loosen its search.
bool AestheticTimeSceneThin::isClockEligibleForSceneStyle(const EachClockEachPositionInfo &cell, bool midFlag,
                                                          const EachClockAllPositionInfo &clock) {
    const bool mid = inMidColumn(cell.coord, clock);
    // Unlike the animal rule, a plain overlap always needs the middle column.
    const bool overlap = thin_rules::overlapsALittle(cell) && mid;
    // Take a middle-column cell at row 1 whose mirrored layout alone overlaps a little: it fails
    // with midFlag true because y is not 0, and passes with midFlag false, where neither column
    // nor row is checked.
    const bool flipped = thin_rules::flipOverlapsALittle(cell) && (!midFlag || (mid && cell.coord.y == 0));
    return overlap || flipped;
}

// Searches the same clocks twice, flipping the flag for the second pass. The order only makes
// sense with midFirst true, as the depth-of-field step passes it: with false the wide pass would
// run first, and the strict one could add nothing.
std::vector<EachClockEachPositionInfo> AestheticTimeSceneThin::findClocksForSceneStyle(
    std::vector<EachClockAllPositionInfo> groups, bool midFirst) {
    std::vector<EachClockEachPositionInfo> cells;
    for (const EachClockAllPositionInfo &clock : groups) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            if (isClockEligibleForSceneStyle(cell, midFirst, clock)) {
                AC_LOGI("landscapeMid first mid, clockType: %{public}d, [%{public}d %{public}d]", cell.clockType,
                        cell.coord.x, cell.coord.y);
                cells.push_back(cell);
            }
        }
    }
    // Returning here keeps the passes apart. Cells from the looser rule are never mixed with
    // strict ones, and no cell is listed twice, since the second pass begins with an empty list.
    if (!cells.empty()) {
        return cells;
    }
    for (const EachClockAllPositionInfo &clock : groups) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            if (isClockEligibleForSceneStyle(cell, !midFirst, clock)) {
                AC_LOGI("landscapeMid first other, clockType: %{public}d, [%{public}d %{public}d]", cell.clockType,
                        cell.coord.x, cell.coord.y);
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// Joins the matches of three groups into one list, in the order vertical, landscapeLarge,
// landscapeMid. The caller hands that list to pickByHash, so reordering these calls can change
// which cell a given hash gets.
std::vector<EachClockEachPositionInfo> AestheticTimeSceneThin::recheckClockForDof(
    std::vector<EachClockAllPositionInfo> &vertical, std::vector<EachClockAllPositionInfo> &landscapeLarge,
    std::vector<EachClockAllPositionInfo> &landscapeMid, bool midFlag) {
    std::vector<EachClockEachPositionInfo> out;
    processClocksForDof(vertical, "vertical", out, midFlag);
    processClocksForDof(landscapeLarge, "landscapeLarge", out, midFlag);
    processClocksForDof(landscapeMid, "landscapeMid", out, midFlag);
    return out;
}

// Appends to out without clearing it, which recheckClockForDof needs in order to collect several
// groups in one list. groupName serves only the log line.
void AestheticTimeSceneThin::processClocksForDof(std::vector<EachClockAllPositionInfo> &groups, const char *groupName,
                                                 std::vector<EachClockEachPositionInfo> &out, bool midFlag) {
    for (const EachClockAllPositionInfo &clock : groups) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            if (isClockEligibleForDof(cell, clock, midFlag)) {
                AC_LOGI("%s, clockType: %{public}d, [%{public}d %{public}d]", groupName, cell.clockType, cell.coord.x,
                        cell.coord.y);
                out.push_back(cell);
            }
        }
    }
}

bool AestheticTimeSceneThin::isClockEligibleForDof(const EachClockEachPositionInfo &cell,
                                                   const EachClockAllPositionInfo &clock, bool midFlag) {
    // Zero overlap is refused, so a clock that touches nothing does not count as a depth-of-field
    // candidate. The upper limit is inclusive: 0.4 passes, 0.41 does not. The column is looked at
    // only when midFlag is set.
    return cell.overlap > 0.0f && cell.overlap <= kDofOverlapLimit && (!midFlag || inMidColumn(cell.coord, clock));
}

// Balance decides when vertical clocks get their turn. With xPosition 1 the landscape groups go
// first and vertical follows; with another value, such as 0, vertical goes first if it has clocks.
// landscapeSmall comes last in both cases.
AestheticTimeResult AestheticTimeSceneThin::dealAestheticTimeForOverlap(AllClockPositionInfo table,
                                                                        AestheticCompositionData *data,
                                                                        BalanceInfo &balance) {
    thin_rules::StyleGroups groups = thin_rules::splitGroups(table.overlapInfo, "getOverlapTypeSet");
    thin_rules::logGroupSizes("getOverlapTypeSet, Overlap size:", groups);
    const bool horizontalBalance = balance.xPosition == 1;
    AC_LOGI("AestheticTimeSceneThin, horizontalBalance: %{public}d", horizontalBalance ? 1 : 0);
    const int32_t hash = data->metadata.hashValue;
    AestheticTimeResult result;
    if (!horizontalBalance && !groups.vertical.empty()) {
        result = dealOverlapForAllPosition(groups.vertical, hash);
    }
    if (result.status == -1) {
        // Called without an emptiness check, unlike the other groups. When both groups are empty,
        // or no cell is in a middle location, pickByHash receives an empty list.
        result = dealOverlapForMidPosition(groups.landscapeMid, groups.landscapeLarge, hash);
    }
    // With horizontal balance this is the first try for the vertical group, which the opening test
    // held back.
    if (result.status == -1 && !groups.vertical.empty()) {
        result = dealOverlapForAllPosition(groups.vertical, hash);
    }
    if (result.status == -1 && !groups.landscapeSmall.empty()) {
        result = dealOverlapForAllPosition(groups.landscapeSmall, hash);
    }
    return result;
}

// Flattens the cells of all the clocks into one list and lets the hash choose. No column, row or
// overlap limit is applied, so a clock with more cells supplies more candidates.
AestheticTimeResult AestheticTimeSceneThin::dealOverlapForAllPosition(std::vector<EachClockAllPositionInfo> groups,
                                                                      int32_t hashValue) {
    std::vector<EachClockEachPositionInfo> cells;
    for (const EachClockAllPositionInfo &clock : groups) {
        cells.insert(cells.end(), clock.allPositionInfo.begin(), clock.allPositionInfo.end());
    }
    AC_LOGI("AestheticTimeSceneThin::dealOverlapForAllPosition, clockDetail.size(): %{public}lu",
            static_cast<unsigned long>(cells.size()));
    return thin_rules::pickByHash(cells, hashValue);
}

// Collects the cells standing in their own clock's midLocations, then narrows them to row 0 if
// there are any. The row counts for more than the group: a landscapeLarge cell at row 0 displaces
// a landscapeMid cell at row 2, although landscapeMid is gathered first.
AestheticTimeResult AestheticTimeSceneThin::dealOverlapForMidPosition(
    std::vector<EachClockAllPositionInfo> landscapeMid, std::vector<EachClockAllPositionInfo> landscapeLarge,
    int32_t hashValue) {
    std::vector<EachClockEachPositionInfo> cells;
    for (const std::vector<EachClockAllPositionInfo> *groups : {&landscapeMid, &landscapeLarge}) {
        for (const EachClockAllPositionInfo &clock : *groups) {
            for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
                if (isOneOf(cell.coord, clock.midLocations)) {
                    cells.push_back(cell);
                }
            }
        }
    }
    AC_LOGI("AestheticTimeSceneThin::dealOverlapForMidPosition, clockDetail.size(): %{public}lu",
            static_cast<unsigned long>(cells.size()));
    std::vector<EachClockEachPositionInfo> topRow;
    for (const EachClockEachPositionInfo &cell : cells) {
        if (cell.coord.y == 0) {
            topRow.push_back(cell);
        }
    }
    // With cells at (1, 0) and (1, 2) only (1, 0) reaches the hash; with (1, 2) alone, that cell
    // is still used.
    return thin_rules::pickByHash(topRow.empty() ? cells : topRow, hashValue);
}

AestheticTimeResult AestheticTimeSceneThin::getMinOverlapClock(AllClockPositionInfo table, int32_t hashValue) {
    AC_LOGI("AestheticTimeSceneThin, getMinOverlapClock start");
    // Reads allInfo, where the two steps before it read overlapInfo, so clocks absent from that
    // narrower table can still be considered here.
    const thin_rules::StyleGroups groups = thin_rules::splitGroups(table.allInfo, "getAllClockTypeSet");
    thin_rules::logGroupSizes("getAllClockTypeSet, size:", groups);
    // The comparison below is strict. A cell with allOverlap of exactly 1.0 never replaces the
    // starting value, and ties keep the earlier cell: for 0.3, 0.2, 0.2 the second cell wins.
    float minAllOverlap = 1.0f;
    EachClockEachPositionInfo kept;
    // resultFor is called even when no cell was kept, so position and style need usable values
    // before the loop.
    kept.coord = Point{};
    kept.clockType = TIME_TYPE_11;
    for (const EachClockAllPositionInfo &clock : groups.landscapeMid) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            if (!isOneOf(cell.coord, clock.midLocations)) {
                continue;
            }
            AC_LOGI("minAllOverlap: %f, allOverlap: %f", static_cast<double>(minAllOverlap),
                    static_cast<double>(cell.allOverlap));
            if (cell.allOverlap < minAllOverlap) {
                minAllOverlap = cell.allOverlap;
                kept = cell;
            }
        }
    }
    return thin_rules::resultFor(kept, hashValue);
}
