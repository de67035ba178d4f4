// The first step of the thin scene strategy: the 15x styles, when the request offers them.
#include <cstdint>
#include <vector>

#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"
#include "aesthetic/clock_strategies/digit_time_type.h"
#include "aesthetic/clock_strategies/thin_candidate_rules.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Inclusive limit: a cell at exactly 0.7 is kept, because only larger values are skipped.
constexpr float kBodyIouLimit = 0.7f;
// Exclusive limit: a cell at exactly 0.8 lands in the second list, not the first.
constexpr float kOverlapLimit = 0.8f;
constexpr int32_t kCentreColumn = 1;

// The first cell in the centre column or of style 154, else the first cell.
const EachClockEachPositionInfo &selectCell(const std::vector<EachClockEachPositionInfo> &cells) {
    // Both conditions are tested on each cell in a single pass, so list order decides between
    // them: a style 154 cell in column 0 listed before a style 150 cell in column 1 is returned.
    // The list must not be empty, since front() on an empty vector is undefined. The returned
    // reference points into the caller's vector and is valid only while that stays unchanged.
    for (const EachClockEachPositionInfo &cell : cells) {
        if (cell.coord.x == kCentreColumn) {
            AC_LOGI("AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle select center");
            return cell;
        }
        if (cell.clockType == TIME_TYPE_154) {
            AC_LOGI("AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle select 154");
            return cell;
        }
    }
    return cells.front();
}

}  // namespace

// Sorts the styles from 150 to 156 found in allInfo into two groups, vertical and everything else.
// The four outputs are cleared first, so anything a caller had in them is lost.
void AllClockPositionInfo::getAll15xClockTypeSet(std::vector<EachClockAllPositionInfo> &vertical,
                                                 std::vector<EachClockAllPositionInfo> &landscapeLarge,
                                                 std::vector<EachClockAllPositionInfo> &landscapeMid,
                                                 std::vector<EachClockAllPositionInfo> &landscapeSmall) const {
    AC_LOGI("getAll15xClockTypeSet, start");
    vertical.clear();
    landscapeLarge.clear();
    landscapeMid.clear();
    landscapeSmall.clear();
    // 157 is not gathered.
    for (const auto &entry : allInfo) {
        if (entry.first < TIME_TYPE_150 || entry.first > TIME_TYPE_156) {
            continue;
        }
        if (TimeTypeToDigitTimeType::getTimeTypeToDigitTimeType(entry.first) == DigitTimeType::vertical) {
            vertical.push_back(entry.second);
        } else {
            // Each non-vertical style goes here whatever its digit type, which means landscapeMid
            // and landscapeSmall come back empty.
            landscapeLarge.push_back(entry.second);
        }
    }
    AC_LOGI("getAll15xClockTypeSet, size: v: %{public}lu, ll: %{public}lu,  LM: %{public}lu, ls: %{public}lu",
            static_cast<unsigned long>(vertical.size()), static_cast<unsigned long>(landscapeLarge.size()),
            static_cast<unsigned long>(landscapeMid.size()), static_cast<unsigned long>(landscapeSmall.size()));
}

// Filters one group at a time and tries to select right after each, so an earlier group can win
// before a later one is examined. With status 0 from the selection, a vertical cell with overlap
// 0.9 beats a landscapeLarge cell with overlap 0.1, because the second group is never filtered.
AestheticTimeResult AestheticTimeSceneThin::dealAestheticTimeFor15xStyle(AllClockPositionInfo table,
                                                                         AestheticCompositionData *data) {
    AC_LOGI("AestheticTimeSceneThin::dealAestheticTimeFor15xStyle start");
    AestheticTimeResult result;
    thin_rules::StyleGroups groups;
    table.getAll15xClockTypeSet(groups.vertical, groups.landscapeLarge, groups.landscapeMid, groups.landscapeSmall);
    // Without any 15x style the default status -1 goes back, and the plain cascade moves on to its
    // depth-of-field step.
    if (groups.vertical.empty() && groups.landscapeLarge.empty() && groups.landscapeMid.empty() &&
        groups.landscapeSmall.empty()) {
        AC_LOGI("AestheticTimeSceneThin::dealAestheticTimeFor15xStyle array empty");
        return result;
    }
    struct Named {
        const char *name;
        const std::vector<EachClockAllPositionInfo> *group;
    };
    const Named order[] = {
        {"vertical", &groups.vertical},
        {"landscapeLarge", &groups.landscapeLarge},
        {"landscapeMid", &groups.landscapeMid},
        {"landscapeSmall", &groups.landscapeSmall},
    };
    // Both lists live across the loop and are not cleared between groups, so a later selection
    // also sees the cells gathered earlier.
    std::vector<EachClockEachPositionInfo> overlapIou;
    std::vector<EachClockEachPositionInfo> onlyOverlap;
    for (const Named &named : order) {
        dealAestheticTimeFilter15xFromAllPos(*named.group, overlapIou, onlyOverlap);
        AC_LOGI(
            "AestheticTimeSceneThin::dealAestheticTimeFor15xStyle filter %{public}s result overlapIou(%{public}d) "
            "onlyOverlap(%{public}d)",
            named.name, static_cast<int>(overlapIou.size()), static_cast<int>(onlyOverlap.size()));
        result = dealAestheticTimeFor15xSelectStyle(overlapIou, onlyOverlap, data);
        // Only status 0 ends the loop. After any other status the next group adds its cells and
        // selection runs again over the longer lists.
        if (result.status == 0) {
            break;
        }
    }
    return result;
}

// Appends to the two output lists and leaves their existing content alone, as the group loop
// needs. Despite its name, onlyOverlap receives the cells that meet the body limit but not the
// overlap limit.
void AestheticTimeSceneThin::dealAestheticTimeFilter15xFromAllPos(std::vector<EachClockAllPositionInfo> group,
                                                                  std::vector<EachClockEachPositionInfo> &overlapIou,
                                                                  std::vector<EachClockEachPositionInfo> &onlyOverlap) {
    for (const EachClockAllPositionInfo &clock : group) {
        for (const EachClockEachPositionInfo &cell : clock.allPositionInfo) {
            // A bodyIou of 0.75 drops the cell whatever its overlap. With bodyIou 0.5, an overlap
            // of 0.3 sends it to overlapIou and an overlap of 0.8 to onlyOverlap.
            if (cell.bodyIou > kBodyIouLimit) {
                continue;
            }
            (cell.overlap < kOverlapLimit ? overlapIou : onlyOverlap).push_back(cell);
        }
    }
}

// The lists are ranked, not merged: onlyOverlap is consulted only when overlapIou is empty. A side
// cell in overlapIou therefore beats a centre cell in onlyOverlap. data is read without a null
// check, which dealAestheticTime has done beforehand.
AestheticTimeResult AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle(
    std::vector<EachClockEachPositionInfo> &overlapIou, std::vector<EachClockEachPositionInfo> &onlyOverlap,
    AestheticCompositionData *data) {
    AC_LOGI("AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle start");
    // A pointer avoids copying the chosen list and keeps the reference from selectCell pointing
    // into the caller's vector.
    const std::vector<EachClockEachPositionInfo> *cells = nullptr;
    if (!overlapIou.empty()) {
        AC_LOGI("AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle select overlay");
        cells = &overlapIou;
    } else if (!onlyOverlap.empty()) {
        AC_LOGI("AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle select iou");
        cells = &onlyOverlap;
    } else {
        AC_LOGI("AestheticTimeSceneThin::dealAestheticTimeFor15xSelectStyle select fail");
        return AestheticTimeResult();
    }
    return thin_rules::resultFor(selectCell(*cells), data->metadata.hashValue);
}
