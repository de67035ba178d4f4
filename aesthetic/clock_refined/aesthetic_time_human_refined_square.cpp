// The square-screen human clock: builds the overlap, head and combined candidate maps and chooses among
// them by the kept style, the subject location and the body type.
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/aesthetic_time_utils_ex.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/clock_refined/refined_candidate_maps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kOverlapLimit = 0.35f;
constexpr int32_t kCentreLocation = 1;

const std::vector<int32_t> &plainStyles() {
    static const std::vector<int32_t> styles = {TIME_TYPE_10, TIME_TYPE_11, TIME_TYPE_12, TIME_TYPE_13,
                                                TIME_TYPE_14, TIME_TYPE_15, TIME_TYPE_16, TIME_TYPE_17};
    return styles;
}

bool isCentredStyle(int32_t style) {
    return style == TIME_TYPE_11 || style == TIME_TYPE_14 || style == TIME_TYPE_15 || style == TIME_TYPE_16;
}

bool firstInMiddleColumn(const CandidateMap &map, int32_t style) {
    const auto found = map.find(style);
    return found != map.end() && !found->second.empty() && found->second.front().xPostion == 1;
}

bool holds(const CandidateMap &map, int32_t style) {
    const auto found = map.find(style);
    return found != map.end() && !found->second.empty();
}

int32_t pickByHash(const std::vector<int32_t> &styles, int32_t hashValue) {
    return styles[AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue),
                                                     static_cast<int32_t>(styles.size()))];
}

bool hasUsableCrop(const AestheticCompositionData *data) {
    const Rect &crop = data->compositionResult.cropRect;
    return static_cast<int64_t>(crop.width) * crop.height >= 1;
}

}  // namespace

void AestheticTimeHumanReFinedSquare::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare, dealAestheticTime");
    if (data == nullptr || !data->hasTimeInfo || !hasUsableCrop(data) || data->timeInfo.clocks.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSquare, hasTimeInfo cropRect clocks error");
        return;
    }
    BalanceCompositionParams params;
    params.mask = data->metadata.segInfo.smallMask.data();
    params.cropRect = data->compositionResult.cropRect;
    params.pixelMapInfo = data->pixelMapInfo;
    params.subjectOnly = false;
    BalanceInfo balance;
    AestheticTimeUtilsEX::calCompositionBalance(params, &balance);

    CandidateMap overlapMap;
    CandidateMap iouMap;
    CandidateMap combineMap;
    if (data->metadata.segInfo.status == 0) {
        AestheticTimeUtils::getOverlapMapWithBalance(data, plainStyles(), overlapMap, &balance, kOverlapLimit);
    }
    std::vector<Rect> heads;
    AestheticTimeUtils::getHeadsForCalTime(data, heads);
    AestheticTimeUtils::getIouMapWithBalance(data, plainStyles(), heads, iouMap, &balance);
    refined_maps::combineByStyle(overlapMap, iouMap, combineMap);
    AC_LOGI("AestheticTimeHumanReFinedSquare, overlap: %{public}d, iou: %{public}d, combine: %{public}d",
            static_cast<int32_t>(overlapMap.size()), static_cast<int32_t>(iouMap.size()),
            static_cast<int32_t>(combineMap.size()));
    logInfo(overlapMap, iouMap, combineMap);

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
        if (data->BodyType == 2 || data->BodyType == 3 || combineMap.empty()) {
            AC_LOGI("AestheticTimeHumanReFinedSquare, overlap");
            dealAestheticTimeForCI(data, overlapMap, result);
        } else {
            AC_LOGI("AestheticTimeHumanReFinedSquare, combine 2");
            dealAestheticTimeForCI(data, combineMap, result);
        }
    } else if (combineMap.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSquare, face");
        dealAestheticTimeForFace(data, result, data->location == kCentreLocation ? TIME_TYPE_11 : TIME_TYPE_10);
    } else {
        AC_LOGI("AestheticTimeHumanReFinedSquare, combine 2");
        dealAestheticTimeForCI(data, combineMap, result);
    }
}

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
    if (wanted >= TIME_TYPE_12 && wanted <= TIME_TYPE_17 && holds(map, wanted)) {
        getTimeResultByPostion(wanted, map, data, result);
        return true;
    }
    AC_LOGI("AestheticTimeHumanReFinedSquare, dealAestheticTimeByFlag false");
    return false;
}

bool AestheticTimeHumanReFinedSquare::fixFirstFlag10(AestheticCompositionData *data, CandidateMap &map,
                                                     AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag10 data->location %{public}d", data->location);
    if (holds(map, TIME_TYPE_10)) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag10 10 2");
        getTimeResultByPostion(TIME_TYPE_10, map, data, result);
        return true;
    }
    if (holds(map, TIME_TYPE_11)) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag10 11 2");
        getTimeResultByPostion(TIME_TYPE_11, map, data, result);
        return true;
    }
    AC_LOGI("AestheticTimeHumanReFinedSquare, fixFirstFlag10 false");
    return false;
}

bool AestheticTimeHumanReFinedSquare::fixFirstFlag11(AestheticCompositionData *data, CandidateMap &map,
                                                     AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag11");
    if (holds(map, TIME_TYPE_11)) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::fixFirstFlag11 2");
        getTimeResultByPostion(TIME_TYPE_11, map, data, result);
        return true;
    }
    if (holds(map, TIME_TYPE_10)) {
        getTimeResultByPostion(TIME_TYPE_10, map, data, result);
        return true;
    }
    AC_LOGI("AestheticTimeHumanReFinedSquare, fixFirstFlag11 false");
    return false;
}

void AestheticTimeHumanReFinedSquare::getTimeResultByPostion(int32_t style, CandidateMap &map,
                                                             AestheticCompositionData *data,
                                                             AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare, getTimeResultByPostion clockType %{public}d", style);
    const auto found = map.find(style);
    if (found == map.end()) {
        return;
    }
    const int32_t hashValue = data->metadata.hashValue;
    for (ClockResult &candidate : found->second) {
        if (candidate.xPostion != result.xPosition || candidate.yPostion != result.yPosition) {
            continue;
        }
        const int32_t keptFont = result.fontType;
        switch (style) {
            case TIME_TYPE_10:
                dealAestheticTimeForTimeType10(result, candidate, hashValue);
                break;
            case TIME_TYPE_11:
                dealAestheticTimeForTimeType11(result, candidate, hashValue);
                break;
            case TIME_TYPE_12:
                dealAestheticTimeForTimeType12(result, candidate, hashValue);
                break;
            case TIME_TYPE_13:
                dealAestheticTimeForTimeType13(result, candidate, hashValue);
                break;
            case TIME_TYPE_14:
                dealAestheticTimeForTimeType14(result, candidate, hashValue);
                break;
            case TIME_TYPE_15:
                dealAestheticTimeForTimeType15(result, candidate, hashValue);
                break;
            case TIME_TYPE_16:
                dealAestheticTimeForTimeType16(result, candidate, hashValue);
                break;
            default:
                dealAestheticTimeForTimeType17(result, candidate, hashValue);
                break;
        }
        result.fontType = keptFont;
    }
}

void AestheticTimeHumanReFinedSquare::setAestheticTimeMidType(CandidateMap &map, std::vector<int32_t> &midList,
                                                              std::vector<int32_t> &otherList) {
    for (const int32_t style : plainStyles()) {
        if (!holds(map, style)) {
            continue;
        }
        if (isCentredStyle(style)) {
            if (firstInMiddleColumn(map, style)) {
                midList.push_back(style);
            }
        } else {
            otherList.push_back(style);
        }
    }
}

void AestheticTimeHumanReFinedSquare::setAestheticTimeLRType(CandidateMap &map, std::vector<int32_t> &sideList,
                                                             std::vector<int32_t> &pairList,
                                                             std::vector<int32_t> &midList) {
    for (const int32_t style : plainStyles()) {
        if (!holds(map, style)) {
            continue;
        }
        if (isCentredStyle(style)) {
            if (firstInMiddleColumn(map, style)) {
                midList.push_back(style);
            }
        } else if (style == TIME_TYPE_12 || style == TIME_TYPE_13) {
            pairList.push_back(style);
        } else {
            sideList.push_back(style);
        }
    }
}

void AestheticTimeHumanReFinedSquare::dealAestheticTimeMid(AestheticCompositionData *data, CandidateMap &map,
                                                           AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeMid");
    std::vector<int32_t> midList;
    std::vector<int32_t> otherList;
    setAestheticTimeMidType(map, midList, otherList);
    const int32_t hashValue = data->metadata.hashValue;
    if (!midList.empty()) {
        const int32_t style = pickByHash(midList, hashValue);
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeMid %{public}d", style);
        ClockResult &first = map[style].front();
        if (style == TIME_TYPE_15) {
            dealAestheticTimeForTimeType15(result, first, hashValue);
        } else if (style == TIME_TYPE_14) {
            dealAestheticTimeForTimeType14(result, first, hashValue);
        } else if (style == TIME_TYPE_11) {
            dealAestheticTimeForTimeType11(result, first, hashValue);
        } else {
            dealAestheticTimeForTimeType16(result, first, hashValue);
        }
        return;
    }
    if (otherList.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeMid def11");
        ClockResult fallback;
        fallback.coordinate = Point{2, 5, 0.0};
        fallback.xPostion = 1;
        fallback.yPostion = 2;
        dealAestheticTimeForTimeType11(result, fallback, hashValue);
        return;
    }
    const int32_t style = pickByHash(otherList, hashValue);
    AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeMid %{public}d", style);
    ClockResult &first = map[style].front();
    if (style == TIME_TYPE_13) {
        dealAestheticTimeForTimeType13(result, first, hashValue);
    } else if (style == TIME_TYPE_12) {
        dealAestheticTimeForTimeType12(result, first, hashValue);
    } else if (style == TIME_TYPE_10) {
        dealAestheticTimeForTimeType10(result, first, hashValue);
    } else {
        dealAestheticTimeForTimeType17(result, first, hashValue);
    }
}

void AestheticTimeHumanReFinedSquare::dealAestheticTimeLR(AestheticCompositionData *data, CandidateMap &map,
                                                          AestheticTimeResult &result) {
    AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeLR");
    std::vector<int32_t> sideList;
    std::vector<int32_t> pairList;
    std::vector<int32_t> midList;
    setAestheticTimeLRType(map, sideList, pairList, midList);
    const int32_t hashValue = data->metadata.hashValue;
    if (!sideList.empty()) {
        const int32_t style = pickByHash(sideList, hashValue);
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeLR %{public}d", style);
        ClockResult &first = map[style].front();
        if (style == TIME_TYPE_17) {
            dealAestheticTimeForTimeType17(result, first, hashValue);
        } else {
            dealAestheticTimeForTimeType10(result, first, hashValue);
        }
        return;
    }
    if (!pairList.empty()) {
        const int32_t style = pickByHash(pairList, hashValue);
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeLR %{public}d", style);
        ClockResult &first = map[style].front();
        if (style == TIME_TYPE_13) {
            dealAestheticTimeForTimeType13(result, first, hashValue);
        } else {
            dealAestheticTimeForTimeType12(result, first, hashValue);
        }
        return;
    }
    if (midList.empty()) {
        AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeLR def12");
        ClockResult fallback;
        fallback.coordinate = Point{0, 4, 0.0};
        fallback.xPostion = 0;
        fallback.yPostion = 2;
        dealAestheticTimeForTimeType12(result, fallback, hashValue);
        return;
    }
    const int32_t style = pickByHash(midList, hashValue);
    AC_LOGI("AestheticTimeHumanReFinedSquare::dealAestheticTimeLR %{public}d", style);
    ClockResult &first = map[style].front();
    if (style == TIME_TYPE_11) {
        dealAestheticTimeForTimeType11(result, first, hashValue);
    } else if (style == TIME_TYPE_14) {
        dealAestheticTimeForTimeType14(result, first, hashValue);
    } else if (style == TIME_TYPE_15) {
        dealAestheticTimeForTimeType15(result, first, hashValue);
    } else {
        dealAestheticTimeForTimeType16(result, first, hashValue);
    }
}

void AestheticTimeHumanReFinedSquare::logInfo(const CandidateMap &overlapMap, const CandidateMap &iouMap,
                                              const CandidateMap &combineMap) {
    const struct {
        const char *name;
        const CandidateMap &map;
    } maps[] = {{"overlap", overlapMap}, {"iou", iouMap}, {"combine", combineMap}};
    for (const auto &entry : maps) {
        for (const int32_t style : refined_maps::sortedStyles(entry.map)) {
            AC_LOGI(
                "AestheticTimeHumanReFinedSquare, dealAestheticTime clocks in %{public}s clocksType %{public}d, "
                "clocksSize %{public}lu",
                entry.name, style, static_cast<unsigned long>(entry.map.at(style).size()));
        }
    }
}
