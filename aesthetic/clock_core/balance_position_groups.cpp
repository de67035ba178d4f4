// Candidates grouped by where their cell lies in their style's grid, and the groups that suit a balance.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/clock_records.h"

namespace {

// Each mark is its own bit, so a corner is the OR of two marks and has() passes only when both are
// set: left-top is 4 | 2 = 6, which marks of 7 satisfy and marks of 2 do not.
constexpr uint32_t MARK_MID = 1;
constexpr uint32_t MARK_TOP = 2;
constexpr uint32_t MARK_LEFT = 4;
constexpr uint32_t MARK_RIGHT = 8;
constexpr uint32_t MARK_BOTTOM = 16;

bool has(uint32_t marks, uint32_t wanted) { return (marks & wanted) == wanted; }

// The five lists are tested independently, so a cell can collect several marks; a cell found in
// none of them yields 0 and its candidate joins no group.
uint32_t marksOf(const EachClockAllPositionInfo &style, const Point &cell) {
    uint32_t marks = 0;
    marks |= AestheticTimeUtilsEX::isInPreferableList(style.midLocations, cell) ? MARK_MID : 0u;
    marks |= AestheticTimeUtilsEX::isInPreferableList(style.topLocations, cell) ? MARK_TOP : 0u;
    marks |= AestheticTimeUtilsEX::isInPreferableList(style.leftLocations, cell) ? MARK_LEFT : 0u;
    marks |= AestheticTimeUtilsEX::isInPreferableList(style.rightLocations, cell) ? MARK_RIGHT : 0u;
    marks |= AestheticTimeUtilsEX::isInPreferableList(style.bottomLocations, cell) ? MARK_BOTTOM : 0u;
    return marks;
}

// Applied only in the four corner cases below; left-middle, right-middle and default balances
// return their group with these candidates still in it.
constexpr int32_t kExcludedMeshPosterGroup = MESH_POSTER_200;

}  // namespace

BalanceALLClockEachPositionInfo::BalanceALLClockEachPositionInfo(const ClockStyleInfoMap &styles) {
    const struct {
        uint32_t marks;
        std::vector<EachClockEachPositionInfo> *group;
    } groups[] = {
        {MARK_MID, &midInfos},
        {MARK_TOP, &topInfos},
        {MARK_LEFT, &leftInfos},
        {MARK_RIGHT, &rightInfos},
        {MARK_BOTTOM, &bottomInfos},
        {MARK_LEFT | MARK_TOP, &leftTopInfos},
        {MARK_RIGHT | MARK_TOP, &rightTopInfos},
        {MARK_LEFT | MARK_BOTTOM, &leftBottomInfos},
        {MARK_RIGHT | MARK_BOTTOM, &rightBottomInfos},
    };
    // A candidate is copied into every group whose marks it covers: a cell with marks 6 goes to
    // the top, left and left-top groups. Within a group, candidates keep the order of the style
    // map, then of allPositionInfo.
    for (const auto &entry : styles) {
        const EachClockAllPositionInfo &style = entry.second;
        for (const EachClockEachPositionInfo &candidate : style.allPositionInfo) {
            const uint32_t marks = marksOf(style, candidate.coord);
            for (const auto &group : groups) {
                if (has(marks, group.marks)) {
                    group.group->push_back(candidate);
                }
            }
        }
    }
}

std::vector<EachClockEachPositionInfo> AestheticTimeUtils::getPreferablePositionInfoByBalance(
    const BalanceALLClockEachPositionInfo &groups, const BalanceInfo &info) {
    // The position tells where the subject's weight lies, so the horizontally opposite side is
    // chosen, and for corners the diagonal one first. Any position without its own case takes the
    // mid group. The result is empty when the chosen groups are.
    switch (info.position) {
        case POSITION_LEFT_MIDDLE:
            return groups.rightInfos;
        case POSITION_RIGHT_MIDDLE:
            return groups.leftInfos;
        case POSITION_LEFT_TOP:
            return mergePositions(groups.rightBottomInfos, groups.rightInfos, kExcludedMeshPosterGroup);
        case POSITION_RIGHT_TOP:
            return mergePositions(groups.leftBottomInfos, groups.leftInfos, kExcludedMeshPosterGroup);
        case POSITION_LEFT_BOTTOM:
            return mergePositions(groups.rightTopInfos, groups.rightInfos, kExcludedMeshPosterGroup);
        case POSITION_RIGHT_BOTTOM:
            return mergePositions(groups.leftTopInfos, groups.leftInfos, kExcludedMeshPosterGroup);
        default:
            return groups.midInfos;
    }
}

std::vector<EachClockEachPositionInfo> AestheticTimeUtils::mergePositions(
    const std::vector<EachClockEachPositionInfo> &first, const std::vector<EachClockEachPositionInfo> &second,
    int32_t excludedGroup) {
    if (first.empty()) {
        return second;
    }
    std::vector<EachClockEachPositionInfo> merged = first;
    for (const EachClockEachPositionInfo &candidate : second) {
        // The exclusion filters only the second list; first keeps its candidates of that group.
        // Duplicates are not removed: a right-bottom cell is also in the right group, so it can
        // appear twice in the merged list.
        if (candidate.meshPosterType != excludedGroup) {
            merged.push_back(candidate);
        }
    }
    return merged;
}
