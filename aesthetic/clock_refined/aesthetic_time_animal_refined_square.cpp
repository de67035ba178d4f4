// The square-screen animal clock: the candidate maps, the decision ladder and the style-12 cover.
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"

#include <array>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_refined/refined_animal_heads.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/clock_refined/refined_columns.h"
#include "aesthetic/clock_refined/refined_cover.h"
#include "aesthetic/clock_refined/refined_request_checks.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using Self = AestheticTimeAnimalReFinedSquare;

constexpr const char *kOwner = "AestheticTimeAnimalReFinedSquare";
constexpr int32_t kCentreLocation = 1;
constexpr int32_t kRightLocation = 2;
constexpr float kOverlapLimit = 0.35f;
constexpr float kUnsetRatio = 5.0f;

const refined_columns::ColumnRules kRules = {
    kOwner,
    TIME_TYPE_17,
    false,
    refined_columns::HashIndex::Plain,
    Point{2, 5, 0.0},
    "AestheticTimeAnimalReFinedSquare::dealAestheticTimeMid def11",
};

const std::array<refined_columns::MemberBuilder<Self>, 8> kBuilders = {
    &Self::dealAestheticTimeForTimeType10, &Self::dealAestheticTimeForTimeType11, &Self::dealAestheticTimeForTimeType12,
    &Self::dealAestheticTimeForTimeType13, &Self::dealAestheticTimeForTimeType14, &Self::dealAestheticTimeForTimeType15,
    &Self::dealAestheticTimeForTimeType16, &Self::dealAestheticTimeForTimeType17,
};

}  // namespace

void AestheticTimeAnimalReFinedSquare::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeAnimalReFinedSquare, dealAestheticTime");
    if (!refined_checks::hasClockToPlace(data)) {
        AC_LOGI("AestheticTimeAnimalReFinedSquare, hasTimeInfo cropRect clocks error");
        return;
    }
    BalanceInfo balance = refined_checks::compositionBalance(*data);
    CandidateMap overlapMap;
    CandidateMap iouMap;
    CandidateMap combineMap;
    if (data->metadata.segInfo.status == 0) {
        AestheticTimeUtils::getOverlapMapWithBalance(data, refined_maps::styles10To17(), overlapMap, &balance,
                                                     kOverlapLimit);
    }
    std::vector<Rect> heads;
    getHeadRects(data, heads);
    if (heads.empty()) {
        const Rect &crop = data->compositionResult.cropRect;
        heads = refined_animals::headsOrSubjectTop(*data, crop.x, crop.width);
    }
    AestheticTimeUtils::getIouMapWithBalance(data, refined_maps::styles10To17(), heads, iouMap, &balance);
    refined_maps::combineByStyle(overlapMap, iouMap, combineMap);
    AC_LOGI(
        "AestheticTimeAnimalReFinedSquare, overlap: %d, iou: %d, combine: %d timeInfoFlag: %d data->location: %d "
        "data->BodyType: %d",
        static_cast<int32_t>(overlapMap.size()), static_cast<int32_t>(iouMap.size()),
        static_cast<int32_t>(combineMap.size()), data->isSquareTimeResultReused ? 1 : 0, data->location,
        data->BodyType);

    if (data->isSquareTimeResultReused) {
        dealAestheticTimeForCI(data, iouMap, result);
    } else if (!combineMap.empty() && data->location != kCentreLocation) {
        dealAestheticTimeForCI(data, combineMap, result);
    } else if (!overlapMap.empty() && (data->BodyType == 2 || data->BodyType == 3)) {
        dealAestheticTimeForCI(data, overlapMap, result);
    } else if (!iouMap.empty()) {
        dealAestheticTimeForCI(data, iouMap, result);
    } else if (!overlapMap.empty()) {
        dealAestheticTimeForCI(data, overlapMap, result);
    } else {
        dealAestheticTimeForHeadWithCover(data, result);
    }
}

void AestheticTimeAnimalReFinedSquare::getHeadRects(AestheticCompositionData *data, std::vector<Rect> &heads) {
    const std::vector<Rect> animals = refined_animals::headRectsOf(*data);
    heads.insert(heads.end(), animals.begin(), animals.end());
}

void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForCI(AestheticCompositionData *data, CandidateMap &map,
                                                              AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeAnimalReFinedSquare::dealAestheticTimeForCI");
    if (data->isSquareTimeResultReused && dealAestheticTimeByFlag(data, map, result)) {
        AC_LOGI("AestheticTimeAnimalReFinedSquare::dealAestheticTimeForCI dealAestheticTimeByFlag");
        return;
    }
    if (data->location == kCentreLocation) {
        dealAestheticTimeMid(data, map, result);
    } else {
        dealAestheticTimeLR(data, map, result);
    }
}

bool AestheticTimeAnimalReFinedSquare::dealAestheticTimeByFlag(AestheticCompositionData *data, CandidateMap &map,
                                                               AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeAnimalReFinedSquare, dealAestheticTimeByFlag");
    const int32_t kept = data->timeResult.timeType;
    if (kept == TIME_TYPE_10) {
        return fixFirstFlag10(data, map, result);
    }
    if (kept == TIME_TYPE_11) {
        return fixFirstFlag11(data, map, result);
    }
    if (kept >= TIME_TYPE_12 && kept <= TIME_TYPE_17 && refined_maps::holds(map, kept)) {
        getTimeResultByPostion(kept, map, data, result);
        return true;
    }
    return false;
}

bool AestheticTimeAnimalReFinedSquare::fixFirstFlag10(AestheticCompositionData *data, CandidateMap &map,
                                                      AestheticTimeResult &result) {
    for (const int32_t style : {TIME_TYPE_10, TIME_TYPE_11}) {
        if (refined_maps::holds(map, style)) {
            getTimeResultByPostion(style, map, data, result);
            return true;
        }
    }
    return false;
}

bool AestheticTimeAnimalReFinedSquare::fixFirstFlag11(AestheticCompositionData *data, CandidateMap &map,
                                                      AestheticTimeResult &result) {
    for (const int32_t style : {TIME_TYPE_11, TIME_TYPE_10}) {
        if (refined_maps::holds(map, style)) {
            getTimeResultByPostion(style, map, data, result);
            return true;
        }
    }
    return false;
}

void AestheticTimeAnimalReFinedSquare::getTimeResultByPostion(int32_t type, CandidateMap &map,
                                                              AestheticCompositionData *data,
                                                              AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeAnimalReFinedSquare, getTimeResultByPostion clockType %{public}d", type);
    const auto found = map.find(type);
    if (found == map.end()) {
        return;
    }
    // The kept clock is read before any rebuild: `result` may be the request's own time result.
    const AestheticTimeResult kept = data->timeResult;
    const refined_columns::StyleBuilder build = refined_columns::builderOf(*this, kBuilders, data->metadata.hashValue);
    for (ClockResult &candidate : found->second) {
        if (candidate.xPostion == kept.xPosition && candidate.yPostion == kept.yPosition) {
            build(type, result, candidate);
            result.fontType = kept.fontType;
        }
    }
}

void AestheticTimeAnimalReFinedSquare::dealAestheticTimeForHeadWithCover(AestheticCompositionData *data,
                                                                         AestheticTimeResult &result) {
    int32_t columns = 0;
    int32_t rows = 0;
    if (!refined_cover::columnsAtMaskScale(*data, kOwner, columns) ||
        !refined_cover::rowsAtMaskScale(*data, kOwner, rows)) {
        return;
    }
    for (const Clock &clock : data->timeInfo.clocks) {
        if (clock.clockType.clockType != TIME_TYPE_12) {
            continue;
        }
        const Point span = clock.clockType.sizeInfo;
        const int32_t lastColumn = clock_number::clampToInt(static_cast<int64_t>(columns) - span.x);
        int32_t x = lastColumn;
        if (data->location == kRightLocation) {
            AC_LOGI("AestheticTimeAnimalReFinedSquare, cover RIGHT");
            x = 0;
        } else {
            AC_LOGI("AestheticTimeAnimalReFinedSquare, cover OTHERS");
        }
        const int32_t y = clock_number::clampToInt(static_cast<int64_t>(rows) - span.y -
                                                   refined_cover::componentRows(data->timeInfo, clock));
        ClockResult candidate;
        candidate.ratio = kUnsetRatio;
        candidate.ratioFlag = kUnsetRatio;
        candidate.coordinate = Point{x, y, 0.0};
        candidate.xPostion = AestheticTimeUtils::setPostionX(x, lastColumn / 2);
        const int64_t below = static_cast<int64_t>(y) + 1;
        candidate.yPostion = AestheticTimeUtils::setPostionY(y, clock_number::clampToInt(below / 3),
                                                             clock_number::clampToInt(below % 3));
        dealAestheticTimeForTimeType12(result, candidate, data->metadata.hashValue);
    }
}

void AestheticTimeAnimalReFinedSquare::setAestheticTimeMidType(CandidateMap &map, std::vector<int32_t> &midTypes,
                                                               std::vector<int32_t> &otherTypes) {
    refined_columns::groupForMiddle(kRules, map, midTypes, otherTypes);
}

void AestheticTimeAnimalReFinedSquare::setAestheticTimeLRType(CandidateMap &map, std::vector<int32_t> &sideTypes,
                                                              std::vector<int32_t> &pairTypes,
                                                              std::vector<int32_t> &midTypes) {
    refined_columns::groupForSides(kRules, map, sideTypes, pairTypes, midTypes);
}

void AestheticTimeAnimalReFinedSquare::dealAestheticTimeMid(AestheticCompositionData *data, CandidateMap &map,
                                                            AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeAnimalReFinedSquare::dealAestheticTimeMid");
    const int32_t hashValue = data->metadata.hashValue;
    refined_columns::middleChoice(kRules, hashValue, map, refined_columns::builderOf(*this, kBuilders, hashValue),
                                  result);
}

void AestheticTimeAnimalReFinedSquare::dealAestheticTimeLR(AestheticCompositionData *data, CandidateMap &map,
                                                           AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeAnimalReFinedSquare::dealAestheticTimeLR");
    const int32_t hashValue = data->metadata.hashValue;
    refined_columns::sideChoice(kRules, hashValue, map, refined_columns::builderOf(*this, kBuilders, hashValue),
                                result);
}
