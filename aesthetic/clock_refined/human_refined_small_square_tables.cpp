// The category and filter tables of the small-square depth-of-field styles, and the split they drive.
#include <vector>

#include "aesthetic/clock_refined/aesthetic_time_human_refined_small_square.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using Self = AestheticTimeHumanReFinedSmallSquare;
using Filter = void (Self::*)(std::vector<ClockResult>, CandidateMap &);

// Each filter takes its candidates by value: the source map stays as it was.
Self::ClockFilter filterOf(Filter filter) {
    return
        [filter](std::vector<ClockResult> &candidates, CandidateMap &target) { (Self().*filter)(candidates, target); };
}

}  // namespace

// Built in this order by static initialisation; only read afterwards.
const std::unordered_map<int32_t, Self::LandscapeCategory> Self::CLOCK_CATEGORY_MAPPING = {
    {TIME_TYPE_10, LARGE}, {TIME_TYPE_11, MID},   {TIME_TYPE_12, SMALL}, {TIME_TYPE_13, SMALL}, {TIME_TYPE_14, LARGE},
    {TIME_TYPE_15, LARGE}, {TIME_TYPE_16, LARGE}, {TIME_TYPE_17, LARGE}, {30, LARGE},           {31, MID},
    {34, LARGE},           {35, LARGE},
};

// No targets at load: each split associates its own maps.
const std::unordered_map<int32_t, CandidateMap *> Self::CATEGORY_MAP_PTRS = {
    {LARGE, nullptr},
    {MID, nullptr},
    {SMALL, nullptr},
};

const std::unordered_map<int32_t, Self::ClockFilter> Self::CLOCK_FILTER_FUNCS = {
    {TIME_TYPE_10, filterOf(&Self::filterDofClockType10)}, {TIME_TYPE_11, filterOf(&Self::filterDofClockType11)},
    {TIME_TYPE_12, filterOf(&Self::filterDofClockType12)}, {TIME_TYPE_13, filterOf(&Self::filterDofClockType13)},
    {TIME_TYPE_14, filterOf(&Self::filterDofClockType14)}, {TIME_TYPE_15, filterOf(&Self::filterDofClockType15)},
    {TIME_TYPE_16, filterOf(&Self::filterDofClockType16)}, {TIME_TYPE_17, filterOf(&Self::filterDofClockType17)},
    {30, filterOf(&Self::filterDofClockType30)},           {31, filterOf(&Self::filterDofClockType31)},
    {34, filterOf(&Self::filterDofClockType34)},           {35, filterOf(&Self::filterDofClockType35)},
};

void AestheticTimeHumanReFinedSmallSquare::getSpecifyTypeSet(CandidateMap &source, CandidateMap &landscapeLarge,
                                                             CandidateMap &landscapeMid, CandidateMap &landscapeSmall) {
    landscapeLarge.clear();
    landscapeMid.clear();
    landscapeSmall.clear();
    // This call's own association: the loaded table is only read, so no request sees another's maps.
    std::unordered_map<int32_t, CandidateMap *> targets = CATEGORY_MAP_PTRS;
    targets[LARGE] = &landscapeLarge;
    targets[MID] = &landscapeMid;
    targets[SMALL] = &landscapeSmall;
    for (const int32_t style : refined_maps::sortedStyles(source)) {
        const auto category = CLOCK_CATEGORY_MAPPING.find(style);
        const auto filter = CLOCK_FILTER_FUNCS.find(style);
        const auto target = category == CLOCK_CATEGORY_MAPPING.end() ? targets.end() : targets.find(category->second);
        if (filter == CLOCK_FILTER_FUNCS.end() || target == targets.end() || target->second == nullptr) {
            AC_LOGI(
                "AestheticTimeHumanReFinedSmallSquare getSpecifyTypeSet, missing mapping for clock type: %{public}d",
                style);
            continue;
        }
        filter->second(source.at(style), *target->second);
    }
    AC_LOGI(
        "AestheticTimeHumanReFinedSmallSquare getSpecifyTypeSet, landscapeLarge.size:%{public}zu,landscapeMid.size:"
        "%{public}zu, landscapeSmall.size:%{public}zu",
        landscapeLarge.size(), landscapeMid.size(), landscapeSmall.size());
}
