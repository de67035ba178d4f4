// The wide-screen human clock: overlap, head and combined candidate maps ordered by the picture balance,
// chosen by the subject's column, with the face fallback when nothing was scored.
#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"

#include <array>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/clock_refined/refined_columns.h"
#include "aesthetic/clock_refined/refined_request_checks.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using Self = AestheticTimeHumanReFinedWide;

// The value of data->location that stands for the middle column. It is tested twice, once to pick
// the candidate map and once to pick the middle or side rules, and both tests must agree.
constexpr int32_t kCentreLocation = 1;
// Limit handed to the overlap scoring; the head scoring takes no such limit.
constexpr float kOverlapLimit = 0.0f;

// One rule set for both the grouping and the choosing calls, so they cannot drift apart. The
// fields are filled by position, so their order has to follow ColumnRules.
const refined_columns::ColumnRules kRules = {
    "AestheticTimeHumanReFinedWide",
    TIME_TYPE_18,
    true,
    refined_columns::HashIndex::Weighted,
    Point{3, 4, 0.0},
    "AestheticTimeHumanReFinedWide::dealAestheticTimeMid def 11",
};

// Listed in style order: entry 0 is style 10 and entry 8 is style 18, so a style's position is its
// number minus 10. Keep the count in the type in step with the list, since a shorter list would
// leave null member pointers at the end.
const std::array<refined_columns::MemberBuilder<Self>, 9> kBuilders = {
    &Self::dealAestheticTimeForTimeType10, &Self::dealAestheticTimeForTimeType11, &Self::dealAestheticTimeForTimeType12,
    &Self::dealAestheticTimeForTimeType13, &Self::dealAestheticTimeForTimeType14, &Self::dealAestheticTimeForTimeType15,
    &Self::dealAestheticTimeForTimeType16, &Self::dealAestheticTimeForTimeType17, &Self::dealAestheticTimeForTimeType18,
};

// Walks the styles in sorted order, so that logs of two runs can be compared. The at() lookup
// finds its key because the styles come from this same map.
void logCandidates(const char *name, const CandidateMap &map) {
    for (const int32_t style : refined_maps::sortedStyles(map)) {
        AC_LOGI("AestheticTimeHumanReFinedWide, %{public}s clock = %{public}d", name, style);
        for (const ClockResult &candidate : map.at(style)) {
            AC_LOGI(
                "AestheticTimeHumanReFinedWide, %{public}s (x,y) = (%{public}d,%{public}d) ratio = %{public}f "
                "flipRatio = %{public}f",
                name, candidate.coordinate.x, candidate.coordinate.y, candidate.ratio, candidate.ratioFlag);
        }
    }
}

}  // namespace

// Scores the clocks first, then settles the subject's column, then picks one map. Off centre the
// order of preference is combined, head, overlap; in the centre it is head, overlap. With all maps
// empty the faces decide.
void AestheticTimeHumanReFinedWide::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) {
    if (!refined_checks::hasClockToPlace(data)) {
        AC_LOGI("AestheticTimeHumanReFinedWide, hasTimeInfo cropRect clocks error");
        return;
    }
    // Computed once and used for both the scoring and the later location update.
    BalanceInfo balance = refined_checks::compositionBalance(*data);
    AC_LOGI("AestheticTimeHumanReFinedWide, hasTimeInfo calCompositionBalance clocks");
    CandidateMap overlapMap;
    CandidateMap iouMap;
    CandidateMap combineMap;
    calClockResult(data, balance, overlapMap, iouMap, combineMap);
    // Runs after the scoring and before the first read of data->location. A column changed here
    // therefore steers the choice of map and of rules, but not the scores already made.
    AestheticTimeUtils::updateLocationByBalance(data, &balance);
    AC_LOGI("AestheticTimeHumanReFinedWide, overlap: %{public}d, iou: %{public}d, combine: %{public}d",
            static_cast<int32_t>(overlapMap.size()), static_cast<int32_t>(iouMap.size()),
            static_cast<int32_t>(combineMap.size()));

    // Set by the first two branches; the other two return by themselves, so it is not null when it
    // is dereferenced at the end.
    CandidateMap *chosen = nullptr;
    if (!combineMap.empty() && data->location != kCentreLocation) {
        AC_LOGI("AestheticTimeHumanReFinedWide, combine");
        chosen = &combineMap;
    } else if (!combineMap.empty() || !iouMap.empty()) {
        // A centred subject lands here even when a combined map exists, and then the head map is
        // used instead. Off centre this branch means that the combined map is empty.
        AC_LOGI("AestheticTimeHumanReFinedWide, iou");
        chosen = &iouMap;
    } else if (!overlapMap.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedWide, overlap");
        dealAestheticTimeForCI(data, overlapMap, result);
        return;
    } else {
        AC_LOGI("AestheticTimeHumanReFinedWide, face");
        // Reached with all three maps empty, for example when the segmentation status is not 0 and
        // the head scoring yielded nothing.
        dealAestheticTimeForFace(data, result);
        return;
    }
    dealAestheticTimeForCI(data, *chosen, result);
}

// Takes the balance by value and passes the scoring a pointer to that copy, so whatever the
// scoring does to it, the caller's balance reaches the location update unchanged.
void AestheticTimeHumanReFinedWide::calClockResult(AestheticCompositionData *data, BalanceInfo balance,
                                                   CandidateMap &overlapMap, CandidateMap &iouMap,
                                                   CandidateMap &combineMap) {
    // With another status the overlap map stays as the caller passed it, which is empty when
    // called from dealAestheticTime.
    if (data->metadata.segInfo.status == 0) {
        AestheticTimeUtils::getOverlapMapWithBalance(data, refined_maps::styles10To18(), overlapMap, &balance,
                                                     kOverlapLimit);
    }
    std::vector<Rect> heads;
    data->metadata.getHeadRectList(heads, true);
    // Not tied to the segmentation status, so heads alone can still place a clock.
    AestheticTimeUtils::getIouMapWithBalance(data, refined_maps::styles10To18(), heads, iouMap, &balance);
    // Needs both maps filled, so it has to follow the two scoring steps.
    refined_maps::combineByStyle(overlapMap, iouMap, combineMap);
    printSummaryInfo(data, heads, overlapMap, iouMap);
}

void AestheticTimeHumanReFinedWide::printSummaryInfo(const AestheticCompositionData *data,
                                                     const std::vector<Rect> &heads, const CandidateMap &overlapMap,
                                                     const CandidateMap &iouMap) {
    for (const Rect &head : heads) {
        AC_LOGI("AestheticTimeHumanReFinedWide, head %{public}d %{public}d %{public}d %{public}d", head.x, head.y,
                head.width, head.height);
    }
    const Rect &crop = data->compositionResult.cropRect;
    AC_LOGI("AestheticTimeHumanReFinedWide, cropRect %{public}d %{public}d %{public}d %{public}d", crop.x, crop.y,
            crop.width, crop.height);
    logCandidates("overlap", overlapMap);
    logCandidates("iou", iouMap);
}

void AestheticTimeHumanReFinedWide::dealAestheticTimeForCI(AestheticCompositionData *data, CandidateMap &map,
                                                           AestheticTimeResult &result) {
    // The combined map is chosen off centre only, so it goes to the side rules; the head and
    // overlap maps can take either way.
    if (data->location == kCentreLocation) {
        dealAestheticTimeMid(data, map, result);
    } else {
        dealAestheticTimeLR(data, map, result);
    }
}

void AestheticTimeHumanReFinedWide::setAestheticTimeMidType(CandidateMap &map, std::vector<int32_t> &midTypes,
                                                            std::vector<int32_t> &otherTypes) {
    refined_columns::groupForMiddle(kRules, map, midTypes, otherTypes);
}

void AestheticTimeHumanReFinedWide::setAestheticTimeLRType(CandidateMap &map, std::vector<int32_t> &sideTypes,
                                                           std::vector<int32_t> &pairTypes,
                                                           std::vector<int32_t> &midTypes) {
    refined_columns::groupForSides(kRules, map, sideTypes, pairTypes, midTypes);
}

void AestheticTimeHumanReFinedWide::dealAestheticTimeMid(AestheticCompositionData *data, CandidateMap &map,
                                                         AestheticTimeResult &result) {
    // The same hash goes into the choice and into the builder that fills the result, so style and
    // font both follow from this one value.
    const int32_t hashValue = data->metadata.hashValue;
    refined_columns::middleChoice(kRules, hashValue, map, refined_columns::builderOf(*this, kBuilders, hashValue),
                                  result);
}

void AestheticTimeHumanReFinedWide::dealAestheticTimeLR(AestheticCompositionData *data, CandidateMap &map,
                                                        AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedWide::dealAestheticTimeLR");
    const int32_t hashValue = data->metadata.hashValue;
    refined_columns::sideChoice(kRules, hashValue, map, refined_columns::builderOf(*this, kBuilders, hashValue),
                                result);
}
