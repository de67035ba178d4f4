// The square-screen human clock: builds the overlap, head and combined candidate maps and chooses among
// them by the kept style, the subject location and the body type.
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"

#include <array>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/clock_refined/refined_columns.h"
#include "aesthetic/clock_refined/refined_request_checks.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using Self = AestheticTimeHumanReFinedSquare;

// Applies to the overlap map alone; the head map is built without a limit argument.
constexpr float kOverlapLimit = 0.35f;
// Location 1 sends a request to the middle choice instead of the side choice, keeps the combined
// map from being taken first, and makes 11 rather than 10 the default style of the face fallback.
constexpr int32_t kCentreLocation = 1;

// The grouping helpers and the final choices for both the middle and the sides take this one rule
// set, so an edit here reaches all four calls.
const refined_columns::ColumnRules kRules = {
    "AestheticTimeHumanReFinedSquare", TIME_TYPE_17,     false,
    refined_columns::HashIndex::Plain, Point{2, 5, 0.0}, "AestheticTimeHumanReFinedSquare::dealAestheticTimeMid def11",
};

// Ordered by style, from 10 in slot 0 to 17 in slot 7. No style numbers are passed along with the
// table, so position is all that ties a builder to its style; keep the order and the count when
// editing.
const std::array<refined_columns::MemberBuilder<Self>, 8> kBuilders = {
    &Self::dealAestheticTimeForTimeType10, &Self::dealAestheticTimeForTimeType11, &Self::dealAestheticTimeForTimeType12,
    &Self::dealAestheticTimeForTimeType13, &Self::dealAestheticTimeForTimeType14, &Self::dealAestheticTimeForTimeType15,
    &Self::dealAestheticTimeForTimeType16, &Self::dealAestheticTimeForTimeType17,
};

}  // namespace

// Builds up to three candidate maps, picks one by a fixed order of preference and hands it to
// dealAestheticTimeForCI, which either keeps the earlier style or chooses by location. If all
// three maps are empty and no earlier result is being reused, the clock is placed against the
// faces instead. The order of the branches is the policy: each one relies on the earlier ones
// having failed.
void AestheticTimeHumanReFinedSquare::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare, dealAestheticTime");
    if (!refined_checks::hasClockToPlace(data)) {
        AC_LOGI("AestheticTimeHumanReFinedSquare, hasTimeInfo cropRect clocks error");
        return;
    }
    // One balance is computed up front and passed by address to both map builders, so overlap and
    // head candidates are judged against the same composition.
    BalanceInfo balance = refined_checks::compositionBalance(*data);

    CandidateMap overlapMap;
    CandidateMap iouMap;
    CandidateMap combineMap;
    // Overlap candidates need a segmentation with status 0. With another status the map stays
    // empty and the branches below move on to the head map or the face fallback.
    if (data->metadata.segInfo.status == 0) {
        AestheticTimeUtils::getOverlapMapWithBalance(data, refined_maps::styles10To17(), overlapMap, &balance,
                                                     kOverlapLimit);
    }
    std::vector<Rect> heads;
    AestheticTimeUtils::getHeadsForCalTime(data, heads);
    AestheticTimeUtils::getIouMapWithBalance(data, refined_maps::styles10To17(), heads, iouMap, &balance);
    // Must follow both builders, since it reads the two finished maps.
    refined_maps::combineByStyle(overlapMap, iouMap, combineMap);
    AC_LOGI("AestheticTimeHumanReFinedSquare, overlap: %{public}d, iou: %{public}d, combine: %{public}d",
            static_cast<int32_t>(overlapMap.size()), static_cast<int32_t>(iouMap.size()),
            static_cast<int32_t>(combineMap.size()));
    logInfo(overlapMap, iouMap, combineMap);

    // A reused result skips the combined map and the body type: its style is looked up among the
    // head candidates, or among the overlap candidates when there are none of those.
    if (data->isSquareTimeResultReused) {
        AC_LOGI("AestheticTimeHumanReFinedSquare, timeInfoFlag %s", iouMap.empty() ? "overlap" : "iou");
        dealAestheticTimeForCI(data, iouMap.empty() ? overlapMap : iouMap, result);
    } else if (!combineMap.empty() && data->location != kCentreLocation) {
        AC_LOGI("AestheticTimeHumanReFinedSquare, combine 1");
        dealAestheticTimeForCI(data, combineMap, result);
    } else if (!iouMap.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSquare, iou 1");
        dealAestheticTimeForCI(data, iouMap, result);
    } else if (!overlapMap.empty()) {
        // A filled combined map can only get here with a centred subject, because the branch for
        // other locations has already taken it. For example, location 1 with no head candidates,
        // some overlap candidates and a filled combined map uses the overlap map for body type 2
        // but the combined map for body type 1.
        if (data->BodyType == 2 || data->BodyType == 3 || combineMap.empty()) {
            AC_LOGI("AestheticTimeHumanReFinedSquare, overlap");
            dealAestheticTimeForCI(data, overlapMap, result);
        } else {
            AC_LOGI("AestheticTimeHumanReFinedSquare, combine 2");
            dealAestheticTimeForCI(data, combineMap, result);
        }
    } else if (combineMap.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSquare, face");
        // Reached with all three maps empty, so there is no candidate to pass on and the fallback
        // scores the request's clocks itself.
        dealAestheticTimeForFace(data, result, data->location == kCentreLocation ? TIME_TYPE_11 : TIME_TYPE_10);
    } else {
        AC_LOGI("AestheticTimeHumanReFinedSquare, combine 2");
        dealAestheticTimeForCI(data, combineMap, result);
    }
}

// Tries to keep the earlier style first and falls back to a fresh choice by location. The failed
// attempt writes nothing to the result, so the fresh choice starts from the values the caller
// passed in.
void AestheticTimeHumanReFinedSquare::dealAestheticTimeForCI(AestheticCompositionData *data, CandidateMap &map,
                                                             AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeForCI");
    if (data->isSquareTimeResultReused && dealAestheticTimeByFlag(data, map, result)) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeForCI dealAestheticTimeByFlag");
        return;
    }
    if (data->location == kCentreLocation) {
        dealAestheticTimeMid(data, map, result);
    } else {
        dealAestheticTimeLR(data, map, result);
    }
}

// Styles 10 and 11 may stand in for each other, while 12 to 17 must be present themselves. A kept
// 10 can therefore come back as 11, but a kept 14 with no 14 in the map returns false, as does a
// style outside 10 to 17.
bool AestheticTimeHumanReFinedSquare::dealAestheticTimeByFlag(AestheticCompositionData *data, CandidateMap &map,
                                                              AestheticTimeResult &result) {
    // The kept style is the one the result already holds.
    const int32_t wanted = result.timeType;
    AC_LOGI("AestheticTimeHumanReFinedSquare, dealAestheticTimeByFlag indexFirst %{public}d", wanted);
    if (wanted == TIME_TYPE_10) {
        return fixFirstFlag10(data, map, result);
    }
    if (wanted == TIME_TYPE_11) {
        return fixFirstFlag11(data, map, result);
    }
    if (wanted >= TIME_TYPE_12 && wanted <= TIME_TYPE_17 && refined_maps::holds(map, wanted)) {
        getTimeResultByPostion(wanted, map, data, result);
        return true;
    }
    AC_LOGI("AestheticTimeHumanReFinedSquare, dealAestheticTimeByFlag false");
    return false;
}

// Prefers 10 and accepts 11 as the substitute. True means that one of the two styles is in the
// map; the position is compared later, in getTimeResultByPostion.
bool AestheticTimeHumanReFinedSquare::fixFirstFlag10(AestheticCompositionData *data, CandidateMap &map,
                                                     AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag10 data->location %{public}d", data->location);
    if (refined_maps::holds(map, TIME_TYPE_10)) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag10 10 2");
        getTimeResultByPostion(TIME_TYPE_10, map, data, result);
        return true;
    }
    if (refined_maps::holds(map, TIME_TYPE_11)) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag10 11 2");
        getTimeResultByPostion(TIME_TYPE_11, map, data, result);
        return true;
    }
    AC_LOGI("AestheticTimeHumanReFinedSquare, fixFirstFlag10 false");
    return false;
}

// Mirror of fixFirstFlag10 with the preference reversed: 11 first, then 10.
bool AestheticTimeHumanReFinedSquare::fixFirstFlag11(AestheticCompositionData *data, CandidateMap &map,
                                                     AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag11");
    if (refined_maps::holds(map, TIME_TYPE_11)) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag11 2");
        getTimeResultByPostion(TIME_TYPE_11, map, data, result);
        return true;
    }
    if (refined_maps::holds(map, TIME_TYPE_10)) {
        getTimeResultByPostion(TIME_TYPE_10, map, data, result);
        return true;
    }
    AC_LOGI("AestheticTimeHumanReFinedSquare, fixFirstFlag11 false");
    return false;
}

// Rebuilds the result from candidates of the given style that sit at the grid position the result
// already holds. If the style is absent or no candidate matches, the result stays as it was. If
// several match, the last one wins, because the loop does not stop at the first.
void AestheticTimeHumanReFinedSquare::getTimeResultByPostion(int32_t style, CandidateMap &map,
                                                             AestheticCompositionData *data,
                                                             AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare, getTimeResultByPostion clockType %{public}d", style);
    const auto found = map.find(style);
    if (found == map.end()) {
        return;
    }
    const refined_columns::StyleBuilder build = refined_columns::builderOf(*this, kBuilders, data->metadata.hashValue);
    for (ClockResult &candidate : found->second) {
        // Both grid coordinates must agree. With a result at 0, 2 and candidates at 0, 0 and 0, 2,
        // only the second is built.
        if (candidate.xPostion != result.xPosition || candidate.yPostion != result.yPosition) {
            continue;
        }
        // The builders choose a font from the hash, which would replace the one already in use, so
        // it is saved before the call and put back after it.
        const int32_t keptFont = result.fontType;
        build(style, result, candidate);
        result.fontType = keptFont;
    }
}

// Passes the class's own rules to the shared grouping, the same rules that dealAestheticTimeMid
// hands to middleChoice.
void AestheticTimeHumanReFinedSquare::setAestheticTimeMidType(CandidateMap &map, std::vector<int32_t> &midList,
                                                              std::vector<int32_t> &otherList) {
    refined_columns::groupForMiddle(kRules, map, midList, otherList);
}

// Side counterpart of setAestheticTimeMidType, with a separate list for each of the three groups.
void AestheticTimeHumanReFinedSquare::setAestheticTimeLRType(CandidateMap &map, std::vector<int32_t> &sideList,
                                                             std::vector<int32_t> &pairList,
                                                             std::vector<int32_t> &midList) {
    refined_columns::groupForSides(kRules, map, sideList, pairList, midList);
}

// The hash is used twice: directly by the choice, and bound into the builder. Both must come from
// the same request for the outcome to be repeatable.
void AestheticTimeHumanReFinedSquare::dealAestheticTimeMid(AestheticCompositionData *data, CandidateMap &map,
                                                           AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeMid");
    const int32_t hashValue = data->metadata.hashValue;
    refined_columns::middleChoice(kRules, hashValue, map, refined_columns::builderOf(*this, kBuilders, hashValue),
                                  result);
}

// Used for locations other than the centre. It differs from dealAestheticTimeMid only in calling
// sideChoice.
void AestheticTimeHumanReFinedSquare::dealAestheticTimeLR(AestheticCompositionData *data, CandidateMap &map,
                                                          AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeLR");
    const int32_t hashValue = data->metadata.hashValue;
    refined_columns::sideChoice(kRules, hashValue, map, refined_columns::builderOf(*this, kBuilders, hashValue),
                                result);
}

void AestheticTimeHumanReFinedSquare::logInfo(const CandidateMap &overlapMap, const CandidateMap &iouMap,
                                              const CandidateMap &combineMap) {
    // The entries hold references, so no map is copied for logging; they are valid only during
    // this call.
    const struct {
        const char *name;
        const CandidateMap &map;
    } maps[] = {{"overlap", overlapMap}, {"iou", iouMap}, {"combine", combineMap}};
    for (const auto &entry : maps) {
        // The styles are taken from the same map that is read below, so the at lookup finds its
        // key.
        for (const int32_t style : refined_maps::sortedStyles(entry.map)) {
            AC_LOGI(
                "AestheticTimeHumanReFinedSquare, dealAestheticTime clocks in %{public}s clocksType %{public}d, "
                "clocksSize %{public}lu",
                entry.name, style, static_cast<unsigned long>(entry.map.at(style).size()));
        }
    }
}
