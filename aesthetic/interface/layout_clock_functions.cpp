// The per-layout clock functions of the multi-layout and linked-layout clocks, and the clock-style check
// of the multi-layout answer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/layout_clock.h"

namespace {

constexpr int32_t kDefaultClockStyle = 12;

// Runs `body`; an exception sets result.status to -1, and one not derived from std::exception is logged.
template <class Body>
void guardClock(AestheticTimeResult &result, Body &&body) {
    try {
        body();
    } catch (const std::exception &) {
        result.status = -1;
    } catch (...) {
        result.status = -1;
        AC_LOGE(" Aesthetic Composition error unknown exception");
    }
}

bool isReplacedStyle(int32_t style) { return style == 10 || style == 11 || style == 16; }

// The square and wide clocks: one refined strategy per subject, after a composition that succeeded.
template <class Human, class Animal, class Scene>
void dealRefinedClock(AestheticCompositionData *data, AestheticTimeResult &result) {
    if (data->compositionResult.status != 0) {
        return;
    }
    guardClock(result, [&]() {
        switch (data->metadata.imageType) {
            case IMAGE_TYPE_HUMAN:
            case IMAGE_TYPE_HUMAN_AND_ANIMAL:
                Human().dealAestheticTime(data, result);
                break;
            case IMAGE_TYPE_ANIMAL:
                Animal().dealAestheticTime(data, result);
                break;
            default:
                Scene().dealAestheticTime(data, result);
                break;
        }
    });
}

}  // namespace

AestheticTimeResult defaultClockResult() {
    AestheticTimeResult result;
    result.status = 0;
    result.timeType = kDefaultClockStyle;
    result.coordinate = Point{0, 0, 0.0};
    return result;
}

void doAestheticTimeForThinRect(AestheticCompositionData *data, AestheticTimeResult &result) {
    AC_LOGI("doAestheticTimeForThinRect start imageType: %d", data->metadata.imageType);
    if (data->compositionResult.status != 0) {
        return;
    }
    guardClock(result, [&]() {
        switch (clockSubjectOf(data->metadata)) {
            case ClockSubject::Human:
                result = AestheticTimeHumanThin().dealAestheticTime(data);
                break;
            case ClockSubject::Animal:
                result = AestheticTimeAnimalThin().dealAestheticTime(data);
                break;
            case ClockSubject::None:
                result = AestheticTimeSceneReFined().dealAestheticTimeWithNoSalient(data->timeInfo,
                                                                                    data->metadata.hashValue);
                break;
            case ClockSubject::Scene:
                result = AestheticTimeSceneThin().dealAestheticTime(data);
                break;
        }
    });
    AC_LOGI("doAestheticTimeForThinRect end timeResult: %d", result.status);
}

void doAestheticTimeForSquareRect(AestheticCompositionData *data, AestheticTimeResult &result) {
    AC_LOGI("doAestheticTimeForSquareRect start");
    dealRefinedClock<AestheticTimeHumanReFinedSquare, AestheticTimeAnimalReFinedSquare,
                     AestheticTimeSceneReFinedSquare>(data, result);
}

void doAestheticTimeForWideRect(AestheticCompositionData *data, AestheticTimeResult &result) {
    AC_LOGI("doAestheticTimeForWideRect start");
    dealRefinedClock<AestheticTimeHumanReFinedWide, AestheticTimeAnimalReFinedWide, AestheticTimeSceneReFinedWide>(
        data, result);
}

void dealAestheticClockForAll(AestheticCompositionData *data, AestheticTimeResult &result) {
    AC_LOGI("dealAestheticClockForAll, dealThinLinkageTime: %{public}d", data->dealThinLinkageTime);
    const float aspectRatio = screenAspectRatio(data->deviceInfo);
    AC_LOGI("dealAestheticClockForAll aspectRatio %{public}f", static_cast<double>(aspectRatio));
    switch (layoutForAspectRatio(aspectRatio)) {
        case CompositionLayout::Thin:
            doAestheticTimeForThinRect(data, result);
            return;
        case CompositionLayout::Wide:
            doAestheticTimeForWideRect(data, result);
            data->wideTimeResult = result;
            AC_LOGI("dealAestheticTimeForAll wideTimeResult: %{public}d", data->wideTimeResult.timeType);
            return;
        case CompositionLayout::SmallSquare:
        case CompositionLayout::Square:
            break;
    }
    // The first square layout's clock is kept; every later square layout starts from it.
    if (data->hasSquareTimeResult) {
        data->isSquareTimeResultReused = true;
        data->timeResult = data->squareTimeResult;
    } else {
        data->isSquareTimeResultReused = false;
    }
    doAestheticTimeForSquareRect(data, result);
    if (result.status == -1 && !data->isSquareTimeResultReused) {
        result = defaultClockResult();
    }
    if (!data->hasSquareTimeResult) {
        data->squareTimeResult = result;
        data->hasSquareTimeResult = true;
        data->flagDevice = true;
        AC_LOGI(
            "flagDevice aestheticData->deviceInfo.x %{public}d, aestheticData->deviceInfo.y  %{public}d, "
            "aspectRatio %{public}f",
            data->deviceInfo.x, data->deviceInfo.y, static_cast<double>(aspectRatio));
    } else {
        data->otherSquareTimeResult = result;
    }
}

void clockTypeCheck(AestheticCompositionData *data) {
    const size_t devices = std::min(data->deviceInfos.size(), data->timeResultList.size());
    for (size_t i = 0; i < devices; ++i) {
        AestheticTimeResult &result = data->timeResultList[i];
        if (!isReplacedStyle(result.timeType)) {
            continue;
        }
        AC_LOGI("{%{public}s():%{public}d} device[%{public}d,%{public}d] repace clock(%{public}d) to default",
                "clockTypeCheck", 873, data->deviceInfos[i].x, data->deviceInfos[i].y, result.timeType);
        result = defaultClockResult();
    }
}
