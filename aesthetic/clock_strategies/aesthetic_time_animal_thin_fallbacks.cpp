// The headless IoU step and the small clock that end the thin human and animal cascades.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/thin_candidate_rules.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// A corner cell with its head IoU; a missing one is cell (0, 0) covering everything.
struct ScoredCell {
    Point cell;
    // A clock's minIou must be strictly below this 1.0 to replace the best cell in
    // getSmallClockInfo, so a table of fully covered clocks leaves best at its default cell.
    float iou = 1.0f;
};

}  // namespace

// Gathers the flagged cells of all landscapeMid clocks in table order; their iou values are not
// compared in this loop. From the record only the hash value is used.
AestheticTimeResult AestheticTimeAnimalThin::dealAestheticTimeForIouWithoutHeads(AllClockPositionInfo table,
                                                                                 AestheticCompositionData *data) {
    AC_LOGI("AestheticTimeAnimalThin, dealAestheticTimeForIouWithoutHeads start");
    const thin_rules::StyleGroups groups = thin_rules::splitGroups(table.allInfo, "getAllClockTypeSet");
    thin_rules::logGroupSizes("getAllClockTypeSet, size:", groups);
    std::vector<EachClockEachPositionInfo> list;
    for (const EachClockAllPositionInfo &clock : groups.landscapeMid) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            if (cell.isBottomCenter) {
                list.push_back(cell);
            }
        }
    }
    AC_LOGI("AestheticTimeAnimalThin,WithoutHeads clockDetail.size: %{public}lu",
            static_cast<unsigned long>(list.size()));
    // Called for an empty list too, so the answer for a table without flagged cells comes from
    // pickByHash.
    return thin_rules::pickByHash(list, data->metadata.hashValue);
}

AestheticTimeResult AestheticTimeAnimalThin::getSmallClockInfo(EyesPositionStatus eyeStatus, AllClockPositionInfo table,
                                                               int32_t hashValue, BalanceInfo &balance) {
    const thin_rules::StyleGroups groups = thin_rules::splitGroups(table.allInfo, "getAllClockTypeSet");
    thin_rules::logGroupSizes("getAllClockTypeSet, size:", groups);
    thin_rules::logGroupSizes("AestheticTimeAnimalThin, Overlap size:", groups);
    ScoredCell best;
    ScoredCell topLeft;
    ScoredCell bottomLeft;
    for (const EachClockAllPositionInfo &clock : groups.landscapeSmall) {
        // The strict comparison keeps the first clock on a tie. Unlike this minimum, the two
        // corners below are overwritten by later clocks.
        if (clock.clockMark.minIou < best.iou) {
            best.iou = clock.clockMark.minIou;
            best.cell = clock.clockMark.minIouCoord;
        }
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            if (!thin_rules::isOneOf(cell.coord, clock.leftLocations)) {
                continue;
            }
            // Row 0 counts as the top corner and any other row among the left locations as the
            // bottom one.
            ScoredCell &corner = cell.coord.y == 0 ? topLeft : bottomLeft;
            corner.cell = cell.coord;
            corner.iou = cell.iou;
        }
    }
    const Point topLeftCell{topLeft.cell.x, 0, 0.0};
    Point chosen;
    bool bottom = false;
    switch (eyeStatus) {
        case TOP_EYES:
            bottom = true;
            break;
        case LOWER_EYES:
            bottom = false;
            break;
        case NO_EYES:
            // Without eyes the balance decides: yPosition 0 sends the clock to the bottom, any
            // other value to the top.
            bottom = balance.yPosition == 0;
            break;
        default:
            // Other eye states ignore the scores gathered above and use the default cell.
            return dealAestheticTimeForTimeType12(Point{}, hashValue);
    }
    if (bottom) {
        const bool bestIsTopLeft = best.cell.x == topLeftCell.x && best.cell.y == topLeftCell.y;
        // The best cell replaces the corner only when its IoU is strictly smaller and it is not
        // the top-left cell. With bottom left at 0.4 and a best of 0.1 at top left, bottom left
        // stays; the same 0.1 in another cell would win.
        chosen = bottomLeft.iou > best.iou && !bestIsTopLeft ? best.cell : bottomLeft.cell;
    } else {
        chosen = topLeft.iou > best.iou ? best.cell : topLeftCell;
    }
    return dealAestheticTimeForTimeType12(chosen, hashValue);
}
