// Plain clock for human photos on thin screens: the cascade and its depth-of-field and overlap steps.
#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"

#include <cstdint>
#include <string>
#include <vector>

#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/thin_candidate_rules.h"
#include "aesthetic/clock_variable/linkage_time_calculation.h"
#include "aesthetic/interface/aesthetic_log.h"

using thin_rules::inMidColumn;
using thin_rules::isOneOf;

namespace {

// Scores the clocks once, then runs a chain of steps in which status -1 means nothing was found
// and lets the next step try. dealAestheticTime drives the chain: depth of field first, then
// overlap, then IoU for bodies and for heads, with a small clock as the last resort. The
// depth-of-field and overlap steps split the same overlap scores into style groups, gather
// candidate cells and let the photo's hash pick among them. The order of groups and tests
// therefore decides which candidates compete, while the hash decides only between those gathered
// together.
bool isDofStyle(int32_t style) { return thin_rules::isFlippingStyle(style); }

// These two styles are the ones dealOverlapForAllPosition leaves in the top row when a head is
// there.
bool isVerticalStyle(int32_t style) { return style == TIME_TYPE_10 || style == TIME_TYPE_17; }

// A candidate enters `all` before its column is tested, so `mids` is always a subset of `all`, and
// an empty `all` means an empty `mids`. Only the plain overlap test counts here; a small flipped
// overlap, which dealAestheticTimeForDof also accepts, is not enough.
void processClocksWithMidFlag(std::vector<EachClockEachPositionInfo> &all, std::vector<EachClockEachPositionInfo> &mids,
                              const std::string &label, const EachClockAllPositionInfo &record,
                              const EachClockEachPositionInfo &candidate) {
    if (!thin_rules::overlapsALittle(candidate)) {
        return;
    }
    all.push_back(candidate);
    if (inMidColumn(candidate.coord, record)) {
        mids.push_back(candidate);
    }
    AC_LOGI("%s, clockType: %{public}d, [%{public}d %{public}d]", label.c_str(), candidate.clockType, candidate.coord.x,
            candidate.coord.y);
}

// Appends to both lists without clearing them, which is what lets recheckClockForDof build them up
// over several groups.
void processClocks(const std::vector<EachClockAllPositionInfo> &records, std::vector<EachClockEachPositionInfo> &all,
                   std::vector<EachClockEachPositionInfo> &mids, const std::string &label) {
    for (const EachClockAllPositionInfo &record : records) {
        for (const EachClockEachPositionInfo &candidate : record.allPositionInfo) {
            processClocksWithMidFlag(all, mids, label, record, candidate);
        }
    }
}

}  // namespace

AestheticTimeResult AestheticTimeHumanThin::dealAestheticTime(AestheticCompositionData *data) {
    // The later steps read data->metadata without testing the pointer, so this check has to stay
    // ahead of them.
    if (data == nullptr) {
        AC_LOGE("AestheticTimeHumanThin, dealAestheticTime data is null");
        return AestheticTimeResult();
    }
    const int32_t hash = data->metadata.hashValue;
    AC_LOGI("AestheticTimeHumanThin, dealThinLinkageTime: %{public}d", data->dealThinLinkageTime ? 1 : 0);
    // The linkage route returns before any scoring, and its result is handed back whatever its
    // status; none of the steps below act as a fallback for it.
    if (data->dealThinLinkageTime) {
        const auto shared = LinkageTimeCalculation::dealLinkageTime(data);
        return dealAestheticTimeForTimeType(shared.first, shared.second, hash);
    }
    BalanceInfo balance;
    // `balance` goes through scoreClocks before the overlap step and the small-clock fallback read
    // it, so scoring has to come first.
    const AllClockPositionInfo scores = thin_rules::scoreClocks(data, balance);
    AestheticTimeResult result;
    // A fresh result has status -1, so the first step always runs. Each later step runs only while
    // every step before it has left -1, so moving a block changes which kind of placement wins.
    if (result.status == -1) {
        result = dealAestheticTimeForDof(scores, data);
    }
    if (result.status == -1) {
        result = dealAestheticTimeForOverlap(scores, data, balance);
    }
    // The body pass comes before the head pass. With `false`, the IoU step may also fall back to
    // the small landscape styles, so those are tried only after the body pass has failed.
    if (result.status == -1) {
        result = dealAestheticTimeForIou(scores, data, true);
    }
    if (result.status == -1) {
        result = dealAestheticTimeForIou(scores, data, false);
    }
    // Worked out on every run that gets this far because the log line uses it; the placement
    // itself needs it only in the fallback below.
    const EyesPositionStatus eyeStatus = data->metadata.getHumanEyesPositionStatus(data->compositionResult.cropRect);
    AC_LOGI("AestheticTimeHumanThin, balanceInfo.yPosition: %{public}d, eyeStatus: %{public}d", balance.yPosition,
            static_cast<int>(eyeStatus));
    if (result.status == -1) {
        AC_LOGI("getSmallClockInfo start");
        // Last resort, returned as it comes with no further status check.
        return AestheticTimeAnimalThin::getSmallClockInfo(eyeStatus, scores, hash, balance);
    }
    return result;
}

AestheticTimeResult AestheticTimeHumanThin::dealAestheticTimeForDof(AllClockPositionInfo scores,
                                                                    AestheticCompositionData *data) {
    AC_LOGI("AestheticTimeHumanThin::dealAestheticTimeForDof start");
    thin_rules::StyleGroups groups = thin_rules::splitGroups(scores.overlapInfo, "getOverlapTypeSet");
    thin_rules::logGroupSizes("getOverlapTypeSet, Overlap size:", groups);
    const int32_t hash = data->metadata.hashValue;
    // A flipping style at the top-centre cell that overlaps the person a little can stand behind them.
    std::vector<EachClockEachPositionInfo> collected;
    for (const EachClockAllPositionInfo &record : groups.landscapeMid) {
        for (const EachClockEachPositionInfo &candidate : record.allPositionInfo) {
            // Either test is enough: a style that overlaps too much or too little in its plain
            // form can still qualify through its flipped overlap.
            const bool passes = thin_rules::overlapsALittle(candidate) || thin_rules::flipOverlapsALittle(candidate);
            if (isDofStyle(candidate.clockType) && passes && inMidColumn(candidate.coord, record) &&
                candidate.coord.y == 0) {
                AC_LOGI(
                    "AestheticTimeHumanThin, dealAestheticTimeForDof first return clockType: %{public}d position: "
                    "[%{public}d %{public}d]",
                    candidate.clockType, candidate.coord.x, 0);
                collected.push_back(candidate);
            }
        }
    }
    if (!collected.empty()) {
        // Styles 18 and 11 win over the other collected styles without consulting the hash for the
        // choice. Collection order settles a tie between them: if an 11 was collected before an
        // 18, the 11 is returned, whatever the order in the condition.
        for (const EachClockEachPositionInfo &candidate : collected) {
            if (candidate.clockType == TIME_TYPE_18 || candidate.clockType == TIME_TYPE_11) {
                AC_LOGI(
                    "AestheticTimeHumanThin, dealAestheticTimeForDof first return clock of style %{public}d "
                    ",position: [0, 0]",
                    candidate.clockType);
                return thin_rules::resultFor(candidate, hash);
            }
        }
        AC_LOGI("AestheticTimeHumanThin, dealAestheticTimeForDof clockDetailWithOverlapMid");
        return thin_rules::pickByHash(collected, hash);
    }
    // Reached when no flipping style qualified in the top row. The recheck drops both the style
    // and the row conditions and asks only for a small overlap.
    return recheckClockForDof(groups.vertical, groups.landscapeLarge, groups.landscapeMid, data);
}

AestheticTimeResult AestheticTimeHumanThin::recheckClockForDof(std::vector<EachClockAllPositionInfo> &vertical,
                                                               std::vector<EachClockAllPositionInfo> &landscapeLarge,
                                                               std::vector<EachClockAllPositionInfo> &landscapeMid,
                                                               AestheticCompositionData *data) {
    // Each round keeps the candidates of the earlier ones.
    std::vector<EachClockEachPositionInfo> all;
    // A round that gathers nothing leaves both lists empty, so the next one starts from nothing.
    // Earlier candidates carry over only if the pick among them still came back with status -1.
    std::vector<EachClockEachPositionInfo> mids;
    processClocks(vertical, all, mids, "vertical");
    AestheticTimeResult result = selectClockFromOverlaps(mids, all, data);
    if (result.status != -1) {
        return result;
    }
    // Large landscape styles are looked at only when the vertical ones gave no result, so a
    // vertical clock outside the middle column still beats a large one inside it.
    processClocks(landscapeLarge, all, mids, "landscapeLarge");
    result = selectClockFromOverlaps(mids, all, data);
    if (result.status != -1) {
        return result;
    }
    processClocks(landscapeMid, all, mids, "landscapeMid");
    return selectClockFromOverlaps(mids, all, data);
}

// Middle-column candidates shut out the rest: with one entry in `mids` and five in `all`, the hash
// has a single clock to choose from. Both lists are copies, so the caller can go on adding to its
// own.
AestheticTimeResult AestheticTimeHumanThin::selectClockFromOverlaps(std::vector<EachClockEachPositionInfo> mids,
                                                                    std::vector<EachClockEachPositionInfo> all,
                                                                    AestheticCompositionData *data) {
    const int32_t hash = data->metadata.hashValue;
    if (!mids.empty()) {
        AC_LOGI("AestheticTimeHumanThin, dealAestheticTimeForDof clockDetailWithOverlapMid");
        return thin_rules::pickByHash(mids, hash);
    }
    if (!all.empty()) {
        AC_LOGI("AestheticTimeHumanThin, dealAestheticTimeForDof clockDetailWithOverlap");
        return thin_rules::pickByHash(all, hash);
    }
    return AestheticTimeResult();
}

AestheticTimeResult AestheticTimeHumanThin::dealAestheticTimeForOverlap(AllClockPositionInfo scores,
                                                                        AestheticCompositionData *data,
                                                                        BalanceInfo &balance) {
    thin_rules::StyleGroups groups = thin_rules::splitGroups(scores.overlapInfo, "getOverlapTypeSet");
    thin_rules::logGroupSizes("getOverlapTypeSet, Overlap size:", groups);
    AC_LOGI("AestheticTimeHumanThin, Overlap size: v: %lu, ll: %lu,  LM: %lu, ls: %lu",
            static_cast<unsigned long>(groups.vertical.size()),
            static_cast<unsigned long>(groups.landscapeLarge.size()),
            static_cast<unsigned long>(groups.landscapeMid.size()),
            static_cast<unsigned long>(groups.landscapeSmall.size()));
    // One detected face is enough to put the vertical styles first, whatever the balance.
    const bool verticalFirst = !data->metadata.humanMetadata.faces.empty();
    const bool horizontalBalance = balance.xPosition == 1;
    AC_LOGI("AestheticTimeHumanThin, verticalFirst: %{public}d, horizontalBalance: %{public}d", verticalFirst ? 1 : 0,
            horizontalBalance ? 1 : 0);
    const bool isTopHead = data->metadata.humanMetadata.isTopHead(data->compositionResult.cropRect);
    const int32_t hash = data->metadata.hashValue;
    AestheticTimeResult result;
    // Vertical styles go first unless the photo has no faces and xPosition is 1. For example, no
    // faces with xPosition 0 still tries them here, while no faces with xPosition 1 goes straight
    // to the landscape groups.
    if ((verticalFirst || !horizontalBalance) && !groups.vertical.empty()) {
        result = dealOverlapForAllPosition(groups.vertical, hash, isTopHead);
    }
    if (result.status == -1 && !groups.landscapeLarge.empty()) {
        result = dealOverlapForMidPosition(groups.landscapeLarge, hash, isTopHead);
    }
    if (result.status == -1 && !groups.landscapeMid.empty()) {
        result = dealOverlapForMidPosition(groups.landscapeMid, hash, isTopHead);
    }
    // The turn of the vertical styles for photos that skipped them above, now that the large and
    // middle landscape groups have given nothing.
    if (result.status == -1 && !groups.vertical.empty()) {
        result = dealOverlapForAllPosition(groups.vertical, hash, isTopHead);
    }
    // Small landscape styles come last and only when isSingle is set; otherwise the step ends with
    // status -1 and the IoU steps take over.
    if (result.status == -1 && data->isSingle && !groups.landscapeSmall.empty()) {
        result = dealOverlapForMidPosition(groups.landscapeSmall, hash, isTopHead);
    }
    return result;
}

AestheticTimeResult AestheticTimeHumanThin::dealOverlapForAllPosition(std::vector<EachClockAllPositionInfo> records,
                                                                      int32_t hash, bool isTopHead) {
    // Cells of every column compete here, unlike in dealOverlapForMidPosition. The head test looks
    // at the row alone, not at where in that row the head is.
    std::vector<EachClockEachPositionInfo> clockDetail;
    for (const EachClockAllPositionInfo &record : records) {
        for (const EachClockEachPositionInfo &candidate : record.allPositionInfo) {
            // A vertical clock beside a head at the top still fits in the top row.
            if (isTopHead && candidate.coord.y == 0 && !isVerticalStyle(candidate.clockType)) {
                continue;
            }
            clockDetail.push_back(candidate);
        }
    }
    AC_LOGI("AestheticTimeHumanThin::dealOverlapForAllPosition, clockDetail.size：%{public}lu",
            static_cast<unsigned long>(clockDetail.size()));
    // The list can be empty, for instance when a top head rules out each candidate. The caller
    // relies on status -1 in that case to move on to the next group.
    return thin_rules::pickByPlainHash(clockDetail, hash);
}

AestheticTimeResult AestheticTimeHumanThin::dealOverlapForMidPosition(std::vector<EachClockAllPositionInfo> records,
                                                                      int32_t hash, bool isTopHead) {
    // Two lists are filled in one pass: `clockDetail` takes each middle-column cell,
    // `clockDetailTopHead` only those that also avoid a head at the top. Without a top head the
    // two are identical.
    std::vector<EachClockEachPositionInfo> clockDetail;
    std::vector<EachClockEachPositionInfo> clockDetailTopHead;
    for (const EachClockAllPositionInfo &record : records) {
        for (const EachClockEachPositionInfo &candidate : record.allPositionInfo) {
            if (inMidColumn(candidate.coord, record)) {
                clockDetail.push_back(candidate);
                if (!isTopHead || candidate.coord.y > 0) {
                    clockDetailTopHead.push_back(candidate);
                }
            }
        }
    }
    AC_LOGI(
        "AestheticTimeHumanThin dealOverlapForMidPosition mid clockDetail.size(): %{public}lu, "
        "clockDetailTopHead.size(): %{public}lu",
        static_cast<unsigned long>(clockDetail.size()), static_cast<unsigned long>(clockDetailTopHead.size()));
    // The head-avoiding list has priority. With a top head and middle cells in rows 0 and 2, only
    // row 2 is offered to the hash.
    if (!clockDetailTopHead.empty()) {
        return thin_rules::pickByPlainHash(clockDetailTopHead, hash);
    }
    // Reached when the middle-column cells all lie in row 0 under a top head. Staying in the
    // middle column matters more here than avoiding the head, so a row 0 cell is still used.
    if (!clockDetail.empty()) {
        return thin_rules::pickByPlainHash(clockDetail, hash);
    }
    // No middle-column cell: the middle and corner cells of each style.
    for (const EachClockAllPositionInfo &record : records) {
        // Both lists are known to be empty at this point, so they can be refilled without mixing
        // in cells from the first pass.
        for (const EachClockEachPositionInfo &candidate : record.allPositionInfo) {
            // One condition covers the three location lists, so a cell found in more than one of
            // them is still added once and gets no extra weight in the pick.
            if (isOneOf(candidate.coord, record.midLocations) || isOneOf(candidate.coord, record.leftLocations) ||
                isOneOf(candidate.coord, record.rightLocations)) {
                clockDetail.push_back(candidate);
                if (!isTopHead || candidate.coord.y > 0) {
                    clockDetailTopHead.push_back(candidate);
                }
            }
        }
    }
    AC_LOGI("clockDetail.size(): %{public}lu, clockDetailTopHead.size(): %{public}lu",
            static_cast<unsigned long>(clockDetail.size()), static_cast<unsigned long>(clockDetailTopHead.size()));
    // Same priority as in the middle column: cells below row 0 first, then whatever is left.
    if (!clockDetailTopHead.empty()) {
        return thin_rules::pickByPlainHash(clockDetailTopHead, hash);
    }
    return thin_rules::pickByPlainHash(clockDetail, hash);
}
