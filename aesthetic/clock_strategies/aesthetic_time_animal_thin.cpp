// Plain clock for animal photos on thin screens: the cascade and its depth-of-field, overlap and IoU steps.
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_strategies/thin_candidate_rules.h"
#include "aesthetic/clock_variable/linkage_time_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

using thin_rules::inMidColumn;
using thin_rules::isOneOf;

namespace {

// Chooses a plain clock for animal photos on thin screens by trying steps in a fixed order until
// one finds a place. The entry point scores the clocks once, then passes the same table through
// depth of field, overlap, body IoU and head IoU, with the small clock last. A status of -1 means
// a step found nothing and is what lets the next one run. Within a step, cells are gathered into a
// list, usually from the middle column first, and the photo's hash picks one. Photos flagged for
// linkage skip the cascade.
void processClocksWithMidFlag(std::vector<EachClockEachPositionInfo> &out, const char *groupName, bool midFlag,
                              const EachClockAllPositionInfo &clock, const EachClockEachPositionInfo &cell) {
    // With midFlag false the column is not checked at all, so middle cells pass as well as side
    // cells.
    if (!thin_rules::overlapsALittle(cell) || (midFlag && !inMidColumn(cell.coord, clock))) {
        return;
    }
    out.push_back(cell);
    if (midFlag) {
        AC_LOGI("AestheticTimeAnimalThin, mid position, %{public}s, clockType: %{public}d, [%{public}d %{public}d]",
                groupName, cell.clockType, cell.coord.x, cell.coord.y);
    } else {
        AC_LOGI("AestheticTimeAnimalThin, other position, %{public}s, clockType: %{public}d, [%{public}d %{public}d]",
                groupName, cell.clockType, cell.coord.x, cell.coord.y);
    }
}

// Appends to out without clearing it, which lets recheckClockForDof gather several groups into one
// list.
void processClocks(const std::vector<EachClockAllPositionInfo> &groups, std::vector<EachClockEachPositionInfo> &out,
                   const char *groupName, bool midFlag) {
    for (const EachClockAllPositionInfo &clock : groups) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            processClocksWithMidFlag(out, groupName, midFlag, clock, cell);
        }
    }
}

// Cells of `groups` for which `keep(clock, cell)` holds, in scan order.
template <typename Keep>
std::vector<EachClockEachPositionInfo> cellsWhere(const std::vector<EachClockAllPositionInfo> &groups, Keep keep) {
    std::vector<EachClockEachPositionInfo> cells;
    for (const EachClockAllPositionInfo &clock : groups) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            // Kept cells are copied, so the returned list stays valid after the caller's by-value
            // groups are gone.
            if (keep(clock, cell)) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

}  // namespace

// A null record gives a default result. Otherwise the order of the steps is the order of
// preference, and a later step never replaces an earlier hit.
AestheticTimeResult AestheticTimeAnimalThin::dealAestheticTime(AestheticCompositionData *data) {
    if (data == nullptr) {
        AC_LOGE("AestheticTimeAnimalThin, dealAestheticTime data is null");
        return AestheticTimeResult();
    }
    const int32_t hash = data->metadata.hashValue;
    // The shared calculation already supplies the cell and the style, so this path returns before
    // any scoring.
    if (data->dealThinLinkageTime) {
        const auto shared = LinkageTimeCalculation::dealLinkageTime(data);
        return dealAestheticTimeForTimeType(shared.first, shared.second, hash);
    }
    BalanceInfo balance;
    // Scoring also fills balance, which the overlap step and the small clock read later, so it has
    // to come before them.
    const AllClockPositionInfo table = thin_rules::scoreClocks(data, balance);
    AC_LOGI("AestheticTimeAnimalThin, dealThinLinkageTime: %{public}d", data->dealThinLinkageTime ? 1 : 0);
    AestheticTimeResult result;
    // The cascade relies on a default-constructed result having status -1. With another default,
    // this and the following steps would be skipped.
    if (result.status == -1) {
        result = dealAestheticTimeForDof(table, data);
    }
    if (result.status == -1) {
        result = dealAestheticTimeForOverlap(table, data, balance);
    }
    // Body IoU goes before head IoU. The two passes share one method, and only the head pass falls
    // back to the small landscape clocks.
    if (result.status == -1) {
        result = dealAestheticTimeForIou(table, data, true);
    }
    if (result.status == -1) {
        result = dealAestheticTimeForIou(table, data, false);
    }
    AC_LOGI("AestheticTimeAnimalThin, balanceInfo.yPosition: %{public}d, set eyeStatus: %{public}d", balance.yPosition,
            static_cast<int>(NO_EYES));
    if (result.status == -1) {
        AC_LOGI("getSmallClockInfo start");
        // This is the last resort, so its result is returned whatever its status.
        return getSmallClockInfo(NO_EYES, table, hash, balance);
    }
    return result;
}

// Tries landscapeMid with the wider rule that also accepts flipped cells, then the three groups
// with the plain rule, first in the middle column and then anywhere. An empty outcome returns the
// default result so that the cascade goes on.
AestheticTimeResult AestheticTimeAnimalThin::dealAestheticTimeForDof(AllClockPositionInfo table,
                                                                     AestheticCompositionData *data) {
    AC_LOGI("AestheticTimeAnimalThin::dealAestheticTimeForDof start");
    thin_rules::StyleGroups groups = thin_rules::splitGroups(table.overlapInfo, "getOverlapTypeSet");
    thin_rules::logGroupSizes("getOverlapTypeSet, Overlap size:", groups);
    const int32_t hash = data->metadata.hashValue;
    std::vector<EachClockEachPositionInfo> list =
        findClocksForAnimalStyle(groups.landscapeMid, data->timeInfo.timeMeshInfo);
    if (!list.empty()) {
        AC_LOGI("AestheticTimeAnimalThin, dealAestheticTimeForDof clockDetailWithOverlapMid first");
        return thin_rules::pickByHash(list, hash);
    }
    // A hit here comes from vertical or landscapeLarge, because the step above has already taken
    // any landscapeMid cell that overlaps a little.
    list = recheckClockForDof(groups.vertical, groups.landscapeLarge, groups.landscapeMid, true);
    if (list.empty()) {
        AC_LOGI("AestheticTimeAnimalThin, dealAestheticTimeForDof clockDetailWithOverlap other position");
        list = recheckClockForDof(groups.vertical, groups.landscapeLarge, groups.landscapeMid, false);
    }
    if (!list.empty()) {
        AC_LOGI("AestheticTimeAnimalThin, dealAestheticTimeForDof clockDetailWithOverlap");
        return thin_rules::pickByHash(list, hash);
    }
    return AestheticTimeResult();
}

// A cell qualifies as it stands or flipped. For the middle pass both ways need the middle column,
// and the flipped way also needs the top row: a middle cell at y 1 that qualifies only when
// flipped fails with midFlag true and passes with it false. The lambdas that call this capture
// nothing, so it must stay static.
bool AestheticTimeAnimalThin::isClockEligibleForAnimalStyle(const EachClockEachPositionInfo &cell, bool midFlag,
                                                            const EachClockAllPositionInfo &clock) {
    bool overlap = thin_rules::overlapsALittle(cell);
    bool flipped = thin_rules::flipOverlapsALittle(cell);
    if (midFlag) {
        const bool mid = inMidColumn(cell.coord, clock);
        overlap = overlap && mid;
        flipped = flipped && mid && cell.coord.y == 0;
    }
    return overlap || flipped;
}

std::vector<EachClockEachPositionInfo> AestheticTimeAnimalThin::findClocksForAnimalStyle(
    std::vector<EachClockAllPositionInfo> groups, const TimeMeshInfo &timeMeshInfo) {
    // A unit width of 0 would divide by zero, so it counts as no columns. The value feeds the log
    // line below and has no say in which cells are kept.
    const int32_t columns = timeMeshInfo.unitWidth == 0 ? 0 : timeMeshInfo.areaRect.width / timeMeshInfo.unitWidth;
    constexpr int32_t kWideClockColumns = 4;
    AC_LOGI("AestheticTimeAnimalThin dealAestheticTimeForDof ,xMid %{public}d ",
            static_cast<int>((static_cast<int64_t>(columns) - kWideClockColumns) / 2));
    // The subtraction is done in 64 bits so that it cannot overflow. Eight columns give (8 - 4) /
    // 2 = 2, and three give -1 / 2, which truncates to 0.
    std::vector<EachClockEachPositionInfo> cells =
        cellsWhere(groups, [](const EachClockAllPositionInfo &clock, const EachClockEachPositionInfo &cell) {
            if (!isClockEligibleForAnimalStyle(cell, true, clock)) {
                return false;
            }
            AC_LOGI("landscapeMid first mid, clockType: %{public}d, [%{public}d %{public}d]", cell.clockType,
                    cell.coord.x, cell.coord.y);
            return true;
        });
    // One eligible middle cell is enough to keep the side cells out of the list.
    if (!cells.empty()) {
        return cells;
    }
    // The second pass drops both the column and the top-row limits, so it can also take middle
    // cells below the top row that qualify when flipped.
    return cellsWhere(groups, [](const EachClockAllPositionInfo &clock, const EachClockEachPositionInfo &cell) {
        if (!isClockEligibleForAnimalStyle(cell, false, clock)) {
            return false;
        }
        AC_LOGI("landscapeMid first other, clockType: %{public}d, [%{public}d %{public}d]", cell.clockType,
                cell.coord.x, cell.coord.y);
        return true;
    });
}

// Cells are appended group by group in this order. The list goes to pickByHash, so reordering the
// groups can change which cell a given hash gets.
std::vector<EachClockEachPositionInfo> AestheticTimeAnimalThin::recheckClockForDof(
    std::vector<EachClockAllPositionInfo> &vertical, std::vector<EachClockAllPositionInfo> &landscapeLarge,
    std::vector<EachClockAllPositionInfo> &landscapeMid, bool midFlag) {
    std::vector<EachClockEachPositionInfo> out;
    processClocks(vertical, out, "vertical", midFlag);
    processClocks(landscapeLarge, out, "landscapeLarge", midFlag);
    processClocks(landscapeMid, out, "landscapeMid", midFlag);
    return out;
}

// The subject's column decides where vertical clocks stand: first when it is off centre, last when
// it is centred. The landscape groups are limited to their middle cells, and landscapeSmall is
// logged but not placed in this step.
AestheticTimeResult AestheticTimeAnimalThin::dealAestheticTimeForOverlap(AllClockPositionInfo table,
                                                                         AestheticCompositionData *data,
                                                                         BalanceInfo &balance) {
    thin_rules::StyleGroups groups = thin_rules::splitGroups(table.overlapInfo, "getOverlapTypeSet");
    thin_rules::logGroupSizes("getOverlapTypeSet, Overlap size:", groups);
    AC_LOGI("AestheticTimeAnimalThin, Overlap size: v: %lu, ll: %lu,  LM: %lu, ls: %lu",
            static_cast<unsigned long>(groups.vertical.size()),
            static_cast<unsigned long>(groups.landscapeLarge.size()),
            static_cast<unsigned long>(groups.landscapeMid.size()),
            static_cast<unsigned long>(groups.landscapeSmall.size()));
    // An xPosition of 1 is the middle column, so a subject there counts as balanced.
    const bool horizontalBalance = balance.xPosition == 1;
    AC_LOGI("AestheticTimeAnimalThin, horizontalBalance: %{public}d", horizontalBalance ? 1 : 0);
    const int32_t hash = data->metadata.hashValue;
    AestheticTimeResult result;
    if (!horizontalBalance && !groups.vertical.empty()) {
        result = dealOverlapForAllPosition(groups.vertical, hash);
    }
    if (result.status == -1 && !groups.landscapeLarge.empty()) {
        result = dealOverlapForMidPosition(groups.landscapeLarge, hash);
    }
    if (result.status == -1 && !groups.landscapeMid.empty()) {
        result = dealOverlapForMidPosition(groups.landscapeMid, hash);
    }
    // A centred subject reaches the vertical clocks only here, after both landscape groups have
    // failed.
    if (result.status == -1 && !groups.vertical.empty()) {
        result = dealOverlapForAllPosition(groups.vertical, hash);
    }
    return result;
}

// No ratio is tested: a cell listed for these groups in overlapInfo counts as usable, so the
// scoring has to leave out unwanted cells.
AestheticTimeResult AestheticTimeAnimalThin::dealOverlapForAllPosition(std::vector<EachClockAllPositionInfo> groups,
                                                                       int32_t hashValue) {
    const std::vector<EachClockEachPositionInfo> cells =
        cellsWhere(groups, [](const EachClockAllPositionInfo &, const EachClockEachPositionInfo &) { return true; });
    AC_LOGI("AestheticTimeAnimalThin::dealOverlapForAllPosition, clockDetail.size(): %{public}lu",
            static_cast<unsigned long>(cells.size()));
    return thin_rules::pickByHash(cells, hashValue);
}

// Tests the exact cells in midLocations, where the depth-of-field and IoU steps use inMidColumn. A
// change to one test does not carry over to the other.
AestheticTimeResult AestheticTimeAnimalThin::dealOverlapForMidPosition(std::vector<EachClockAllPositionInfo> groups,
                                                                       int32_t hashValue) {
    const std::vector<EachClockEachPositionInfo> cells =
        cellsWhere(groups, [](const EachClockAllPositionInfo &clock, const EachClockEachPositionInfo &cell) {
            return isOneOf(cell.coord, clock.midLocations);
        });
    AC_LOGI("AestheticTimeAnimalThin::dealOverlapForMidPosition, clockDetail.size(): %{public}lu",
            static_cast<unsigned long>(cells.size()));
    return thin_rules::pickByHash(cells, hashValue);
}

// Gathers middle cells of the large and mid landscape clocks into one list, then turns to side
// cells if there are none. Vertical clocks are not considered in either pass.
AestheticTimeResult AestheticTimeAnimalThin::dealAestheticTimeForIou(AllClockPositionInfo table,
                                                                     AestheticCompositionData *data, bool isBody) {
    thin_rules::StyleGroups groups;
    if (isBody) {
        groups = thin_rules::splitGroups(table.bodyIouInfo, "getBodyIouTypeSet");
        thin_rules::logGroupSizes("getBodyIouTypeSet, bodyIouInfo size:", groups);
    } else {
        // Heads are looked up for the head pass alone. Without any, there is nothing to measure
        // against, and a separate method takes over with the same table.
        std::vector<Rect> heads;
        AestheticTimeUtils::getHeadsForCalTime(data, heads);
        if (heads.empty()) {
            return dealAestheticTimeForIouWithoutHeads(table, data);
        }
        groups = thin_rules::splitGroups(table.iouInfo, "getIouTypeSet");
        thin_rules::logGroupSizes("getIouTypeSet, iou size:", groups);
    }
    AC_LOGI("AestheticTimeAnimalThin, isSingle: %{public}lu, isBody: %{public}lu",
            static_cast<unsigned long>(data->isSingle), static_cast<unsigned long>(isBody));
    std::vector<EachClockEachPositionInfo> list;
    dealIouForMidPosition(groups.landscapeLarge, false, list);
    dealIouForMidPosition(groups.landscapeMid, false, list);
    // Side cells are added only while the list is empty, so they never compete with a middle cell
    // in the hash pick.
    if (list.empty()) {
        dealIouForOtherPosition(groups.landscapeLarge, false, list);
        dealIouForOtherPosition(groups.landscapeMid, false, list);
    }
    // The small clocks wait for the head pass. Taking them in the body pass would end the cascade
    // before the larger clocks were tried against the heads.
    if (list.empty() && !isBody) {
        for (const EachClockAllPositionInfo &clock : groups.landscapeSmall) {
            list.insert(list.end(), clock.allPositionInfo.begin(), clock.allPositionInfo.end());
        }
    }
    AC_LOGI("AestheticTimeAnimalThin, dealAestheticTimeForIou isTopHead: isTopHead: %d, clockDetail: %lu ", 0,
            static_cast<unsigned long>(list.size()));
    return thin_rules::pickByHash(list, data->metadata.hashValue);
}

// Adds to the caller's list, so the size logged at the end is a running total: if landscapeLarge
// gave 2 cells and landscapeMid gives 1, the second call logs 3.
void AestheticTimeAnimalThin::dealIouForMidPosition(std::vector<EachClockAllPositionInfo> groups, bool skipTopRow,
                                                    std::vector<EachClockEachPositionInfo> &out) {
    for (const EachClockAllPositionInfo &clock : groups) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            // Row 0 passes unless skipTopRow is set, in which case y must be at least 1.
            if (inMidColumn(cell.coord, clock) && (cell.coord.y > 0 || !skipTopRow)) {
                AC_LOGI("AestheticTimeAnimalThin::dealIouForMidPosition mid x  %{public}d y %{public}d", cell.coord.x,
                        cell.coord.y);
                out.push_back(cell);
            }
        }
    }
    AC_LOGI("AestheticTimeAnimalThin::dealIouForMidPosition %{public}lu", static_cast<unsigned long>(out.size()));
}

void AestheticTimeAnimalThin::dealIouForOtherPosition(std::vector<EachClockAllPositionInfo> groups, bool skipTopRow,
                                                      std::vector<EachClockEachPositionInfo> &out) {
    for (const EachClockAllPositionInfo &clock : groups) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            // Both location lists are joined in one condition, so a cell found in both is still
            // added once.
            const bool corner = isOneOf(cell.coord, clock.leftLocations) || isOneOf(cell.coord, clock.rightLocations);
            if (corner && (cell.coord.y > 0 || !skipTopRow)) {
                AC_LOGI("AestheticTimeAnimalThin::dealIouForOtherPosition x  %{public}d y %{public}d", cell.coord.x,
                        cell.coord.y);
                out.push_back(cell);
            }
        }
    }
    AC_LOGI("AestheticTimeAnimalThin::dealIouForOtherPosition %{public}lu", static_cast<unsigned long>(out.size()));
}
