// The wide-screen animal clock: like the wide-screen human clock with the animal heads (or the top third
// of the segmented subject), the overlap limit 0.35 and no face fallback.
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_wide.h"

#include <array>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_refined/refined_animal_heads.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/clock_refined/refined_columns.h"
#include "aesthetic/clock_refined/refined_request_checks.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using Self = AestheticTimeAnimalReFinedWide;

// Scores clock cells against the segmented subject and against the heads, merges the two maps by
// style, and hands one map to the column rules. The picture balance is worked out first because
// both scorings take it. The subject's location then decides the route: location 1 goes to the
// middle rules and any other value to the side rules. Both routes end in shared column code, which
// receives kRules and a builder made from this object's per-style methods.
constexpr int32_t kCentreLocation = 1;
// Applies to the overlap scoring only; the head scoring below is called without a limit.
constexpr float kOverlapLimit = 0.35f;

// Style 18 is scored but never chosen for animals.
const refined_columns::ColumnRules kRules = {
    "AestheticTimeAnimalReFinedWide",
    TIME_TYPE_17,
    false,
    refined_columns::HashIndex::Weighted,
    Point{3, 4, 0.0},
    "AestheticTimeAnimalReFinedWide::dealAestheticTimeMid def11",
};

// Entries run in ascending style order, so style 10 is at index 0 and style 17 at index 7. All
// have the same signature, so a swapped pair would still compile, and a dropped entry would leave
// a null pointer at the end of the array.
const std::array<refined_columns::MemberBuilder<Self>, 9> kBuilders = {
    &Self::dealAestheticTimeForTimeType10, &Self::dealAestheticTimeForTimeType11, &Self::dealAestheticTimeForTimeType12,
    &Self::dealAestheticTimeForTimeType13, &Self::dealAestheticTimeForTimeType14, &Self::dealAestheticTimeForTimeType15,
    &Self::dealAestheticTimeForTimeType16, &Self::dealAestheticTimeForTimeType17, &Self::dealAestheticTimeForTimeType18,
};

}  // namespace

void AestheticTimeAnimalReFinedWide::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) {
    // Set before the check, so a request with no clock to place returns with style 10 and its
    // other fields as the caller left them.
    result.timeType = TIME_TYPE_10;
    if (!refined_checks::hasClockToPlace(data)) {
        AC_LOGI("AestheticTimeAnimalReFinedWide, hasTimeInfo cropRect clocks error");
        return;
    }
    BalanceInfo balance = refined_checks::compositionBalance(*data);
    // Has to come before the two scorings, which both read this balance through its address.
    AestheticTimeUtilsEX::fixLocationBalance(&balance, data);
    CandidateMap overlapMap;
    CandidateMap iouMap;
    CandidateMap combineMap;
    // With any other status the overlap map stays empty, while the head map is still built.
    if (data->metadata.segInfo.status == 0) {
        AestheticTimeUtils::getOverlapMapWithBalance(data, refined_maps::styles10To18(), overlapMap, &balance,
                                                     kOverlapLimit);
    }
    const Rect &seg = data->metadata.segInfo.segRect;
    const std::vector<Rect> heads = refined_animals::headsOrSubjectTop(*data, seg.x, seg.width);
    AestheticTimeUtils::getIouMapWithBalance(data, refined_maps::styles10To18(), heads, iouMap, &balance);
    refined_maps::combineByStyle(overlapMap, iouMap, combineMap);
    AC_LOGI("AestheticTimeAnimalReFinedWide, overlap: %{public}d, iou: %{public}d, combine: %{public}d",
            static_cast<int32_t>(overlapMap.size()), static_cast<int32_t>(iouMap.size()),
            static_cast<int32_t>(combineMap.size()));
    // The combined map serves only subjects away from the centre. With location 1 and all three
    // maps filled, this test fails and the head map goes to the middle rules instead.
    if (!combineMap.empty() && data->location != kCentreLocation) {
        dealAestheticTimeLR(data, combineMap, result);
    } else if (!iouMap.empty()) {
        dealAestheticTimeForCI(data, iouMap, result);
    } else if (!overlapMap.empty()) {
        dealAestheticTimeForCI(data, overlapMap, result);
    } else {
        // Only the style changes, from 10 to 11; this branch writes no status or coordinate.
        result.timeType = TIME_TYPE_11;
    }
}

void AestheticTimeAnimalReFinedWide::dealAestheticTimeForCI(AestheticCompositionData *data, CandidateMap &map,
                                                            AestheticTimeResult &result) {
    if (data->location == kCentreLocation) {
        dealAestheticTimeMid(data, map, result);
    } else {
        dealAestheticTimeLR(data, map, result);
    }
}

void AestheticTimeAnimalReFinedWide::setAestheticTimeMidType(CandidateMap &map, std::vector<int32_t> &midTypes,
                                                             std::vector<int32_t> &otherTypes) {
    // Groups under the same kRules that middleChoice receives, so a change to the rules reaches
    // both.
    refined_columns::groupForMiddle(kRules, map, midTypes, otherTypes);
}

void AestheticTimeAnimalReFinedWide::setAestheticTimeLRType(CandidateMap &map, std::vector<int32_t> &sideTypes,
                                                            std::vector<int32_t> &pairTypes,
                                                            std::vector<int32_t> &midTypes) {
    refined_columns::groupForSides(kRules, map, sideTypes, pairTypes, midTypes);
}

void AestheticTimeAnimalReFinedWide::dealAestheticTimeMid(AestheticCompositionData *data, CandidateMap &map,
                                                          AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeAnimalReFinedWide::dealAestheticTimeMid");
    const int32_t hashValue = data->metadata.hashValue;
    // The hash is passed to the choice and also bound into the builder, so both must come from the
    // same value.
    refined_columns::middleChoice(kRules, hashValue, map, refined_columns::builderOf(*this, kBuilders, hashValue),
                                  result);
}

void AestheticTimeAnimalReFinedWide::dealAestheticTimeLR(AestheticCompositionData *data, CandidateMap &map,
                                                         AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeAnimalReFinedWide::dealAestheticTimeLR");
    const int32_t hashValue = data->metadata.hashValue;
    // Reached for every location other than 1, either directly with the combined map or through
    // dealAestheticTimeForCI.
    refined_columns::sideChoice(kRules, hashValue, map, refined_columns::builderOf(*this, kBuilders, hashValue),
                                result);
}
