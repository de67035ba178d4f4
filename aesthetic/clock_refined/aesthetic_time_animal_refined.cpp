// The refined animal base: overlap and head candidates combined, a fixed preference of styles with the
// hash between equals, and the bottom-left style-12 cover when no head candidate exists.
#include "aesthetic/clock_refined/aesthetic_time_animal_refined.h"

#include <array>
#include <cstdint>
#include <initializer_list>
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

using Self = AestheticTimeAnimalReFined;

constexpr const char *kOwner = "AestheticTimeAnimalReFined";
constexpr float kOverlapLimit = 0.35f;
constexpr float kUnsetRatio = 5.0f;
constexpr int32_t kBottomRow = 2;

const std::array<refined_columns::MemberBuilder<Self>, 8> kBuilders = {
    &Self::dealAestheticTimeForTimeType10, &Self::dealAestheticTimeForTimeType11, &Self::dealAestheticTimeForTimeType12,
    &Self::dealAestheticTimeForTimeType13, &Self::dealAestheticTimeForTimeType14, &Self::dealAestheticTimeForTimeType15,
    &Self::dealAestheticTimeForTimeType16, &Self::dealAestheticTimeForTimeType17,
};

// Of a pair of styles: the hash's pick when both are present, else the one present; 0 for neither.
int32_t pickOfPair(const CandidateMap &map, int32_t first, int32_t second, int32_t hashValue) {
    const bool hasFirst = refined_maps::holds(map, first);
    const bool hasSecond = refined_maps::holds(map, second);
    if (hasFirst && hasSecond) {
        return AestheticTimeUtils::mapHashToRange(clock_number::widenHash(hashValue), 2) == 0 ? first : second;
    }
    if (hasFirst || hasSecond) {
        return hasFirst ? first : second;
    }
    return 0;
}

// The candidate of `style` the head line points at, as the request's time result.
void placeAtIouIndex(Self &self, AestheticCompositionData *data, CandidateMap &map, int32_t style) {
    const auto found = map.find(style);
    if (found == map.end()) {
        return;
    }
    std::vector<ClockResult> &list = found->second;
    const int32_t index = AestheticTimeUtils::getIouClockResultIndex(list, data);
    if (index >= 0 && static_cast<size_t>(index) < list.size()) {
        refined_columns::builderOf(self, kBuilders, data->metadata.hashValue)(style, data->timeResult,
                                                                              list[static_cast<size_t>(index)]);
    }
}

}  // namespace

void AestheticTimeAnimalReFined::dealAestheticTime(AestheticCompositionData *data) {
    AC_LOGI("AestheticTimeAnimalReFined::dealAestheticTime start");
    if (!refined_checks::hasClockToPlace(data)) {
        AC_LOGI("AestheticTimeAnimalReFined::dealAestheticTime abort");
        return;
    }
    CandidateMap overlapMap;
    CandidateMap iouMap;
    CandidateMap combineMap;
    if (data->metadata.segInfo.status == 0) {
        AestheticTimeUtils::getOverlapMap(data, refined_maps::styles10To17(), overlapMap, kOverlapLimit);
    }
    const Rect &crop = data->compositionResult.cropRect;
    const std::vector<Rect> heads = refined_animals::headsOrSubjectTop(*data, crop.x, crop.width);
    AestheticTimeUtils::getIouMap(data, refined_maps::styles10To17(), heads, iouMap);
    refined_maps::combineByStyle(overlapMap, iouMap, combineMap);
    AC_LOGI("AestheticTimeAnimalReFined, overlap: %d\xef\xbc\x8c iou: %d, combine: %d",
            static_cast<int32_t>(overlapMap.size()), static_cast<int32_t>(iouMap.size()),
            static_cast<int32_t>(combineMap.size()));
    if (!combineMap.empty()) {
        dealAestheticTimeForCombine(data, combineMap);
    } else if (!iouMap.empty()) {
        dealAestheticTimeForIou(data, iouMap);
    } else {
        dealAestheticTimeForHeadWithCover(data);
        AC_LOGI("AestheticTimeAnimalReFined");
    }
}

void AestheticTimeAnimalReFined::dealAestheticTimeForCombine(AestheticCompositionData *data, CandidateMap &map) {
    const int32_t hashValue = data->metadata.hashValue;
    int32_t style = 0;
    if (refined_maps::holds(map, TIME_TYPE_11) || refined_maps::holds(map, TIME_TYPE_14)) {
        style = refined_maps::holds(map, TIME_TYPE_11) ? TIME_TYPE_11 : TIME_TYPE_14;
    } else if (refined_maps::holds(map, TIME_TYPE_12) || refined_maps::holds(map, TIME_TYPE_13)) {
        style = pickOfPair(map, TIME_TYPE_12, TIME_TYPE_13, hashValue);
    } else {
        for (const int32_t later : {TIME_TYPE_10, TIME_TYPE_15, TIME_TYPE_16, TIME_TYPE_17}) {
            if (refined_maps::holds(map, later)) {
                style = later;
                break;
            }
        }
    }
    if (style == 0) {
        return;
    }
    refined_columns::builderOf(*this, kBuilders, hashValue)(style, data->timeResult, map[style].front());
}

void AestheticTimeAnimalReFined::dealAestheticTimeForIou(AestheticCompositionData *data, CandidateMap &map) {
    if (refined_maps::holds(map, TIME_TYPE_11) || refined_maps::holds(map, TIME_TYPE_14)) {
        dealAestheticTimeForIouWithHorizontalClock(data, map);
        return;
    }
    if (refined_maps::holds(map, TIME_TYPE_12) || refined_maps::holds(map, TIME_TYPE_13)) {
        dealAestheticTimeForIouWithSmallClock(data, map);
        return;
    }
    placeAtIouIndex(*this, data, map, TIME_TYPE_10);
}

void AestheticTimeAnimalReFined::dealAestheticTimeForIouWithHorizontalClock(AestheticCompositionData *data,
                                                                            CandidateMap map) {
    placeAtIouIndex(*this, data, map, pickOfPair(map, TIME_TYPE_11, TIME_TYPE_14, data->metadata.hashValue));
}

void AestheticTimeAnimalReFined::dealAestheticTimeForIouWithSmallClock(AestheticCompositionData *data,
                                                                       CandidateMap map) {
    placeAtIouIndex(*this, data, map, pickOfPair(map, TIME_TYPE_12, TIME_TYPE_13, data->metadata.hashValue));
}

void AestheticTimeAnimalReFined::dealAestheticTimeForHeadWithCover(AestheticCompositionData *data) {
    int32_t rows = 0;
    if (!refined_cover::rowsAtMaskScale(*data, kOwner, rows)) {
        return;
    }
    for (const Clock &clock : data->timeInfo.clocks) {
        if (clock.clockType.clockType != TIME_TYPE_12) {
            continue;
        }
        const int32_t y = clock_number::clampToInt(static_cast<int64_t>(rows) - clock.clockType.sizeInfo.y -
                                                   refined_cover::componentRows(data->timeInfo, clock));
        ClockResult candidate;
        candidate.ratio = kUnsetRatio;
        candidate.ratioFlag = kUnsetRatio;
        candidate.coordinate = Point{0, y, 0.0};
        candidate.xPostion = 0;
        candidate.yPostion = kBottomRow;
        dealAestheticTimeForTimeType12(data->timeResult, candidate, data->metadata.hashValue);
    }
}
