// The clock step of the composition request, per layout, into data->timeResult.
#include <chrono>
#include <cstdint>

#include "aesthetic/clock_core/clock_walk_bound.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_small_square.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_animal_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_human_wide.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_square.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_thin.h"
#include "aesthetic/clock_strategies/aesthetic_time_scene_wide.h"
#include "aesthetic/clock_variable/aesthetic_variable_clock.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/interface_utils.h"
#include "aesthetic/interface/layout_clock.h"

namespace {

constexpr int32_t kPosterDesign = 1;

bool isPosterDesign(const AestheticCompositionData *data) { return data->timeInfo.timeDesignType == kPosterDesign; }

// A request without "timeInfo" asks for no clock: its time result stays unset and is not packed.
bool asksForClock(const AestheticCompositionData *data, const char *step) {
    if (!data->hasTimeInfo) {
        AC_LOGI("%{public}s no timeInfo, no clock chosen", step);
        return false;
    }
    return true;
}

// A grid too large to walk leaves the clock at its default.
bool gridWalkable(const AestheticCompositionData *data, const char *step) {
    return clock_walk::walkWithinBound(data->timeInfo, data->backupAllClockLayout, step);
}

void smallSquareClock(CompositionKind kind, AestheticCompositionData *data) {
    if (kind == CompositionKind::Unknown) {
        AC_LOGE("doAestheticForSmallSquareRect imageType=UNKNOWN, quit doAestheticTime!");
        return;
    }
    if (!asksForClock(data, "doAestheticForSmallSquareRect")) {
        return;
    }
    if (InterfaceUtils::meshPosterParamsSafetyCheck(data) != 0) {
        data->timeResult.status = -1;
        AC_LOGE("doAestheticTimeForSmallSquareRec error safety check fail");
        return;
    }
    if (!gridWalkable(data, "doAestheticForSmallSquareRect")) {
        return;
    }
    AestheticTimeSceneReFinedSmallSquare().dealAestheticTime(data, data->timeResult);
    const AestheticTimeResult &result = data->timeResult;
    AC_LOGE(
        " getAestheticForSmallSquareRect %{public}s location %{public}d, timeType %{public}d xPostion %{public}d, "
        "yPostion %{public}d, coordinate.x %{public}d, coordinate.y %{public}d",
        compositionKindWord(kind), data->location, result.timeType, result.xPosition, result.yPosition,
        result.coordinate.x, result.coordinate.y);
}

void wideClock(CompositionKind kind, AestheticCompositionData *data) {
    if (kind == CompositionKind::Unknown) {
        AC_LOGE("doAestheticWideRect imageType=UNKNOWN, quit doAestheticTime!");
        return;
    }
    if (!asksForClock(data, "doAestheticWideRect")) {
        return;
    }
    if (InterfaceUtils::meshPosterParamsSafetyCheck(data) != 0) {
        data->timeResult.status = -1;
        AC_LOGE("doAestheticTimeForWideRec error safety check fail");
        return;
    }
    if (!gridWalkable(data, "doAestheticWideRect")) {
        return;
    }
    const bool poster = isPosterDesign(data);
    switch (clockSubjectOf(data->metadata)) {
        case ClockSubject::Human:
            if (poster) {
                data->timeResult = AestheticTimeHumanWide().dealAestheticMeshPoster(data);
            } else {
                AestheticTimeHumanReFinedWide().dealAestheticTime(data, data->timeResult);
            }
            break;
        case ClockSubject::Animal:
            if (poster) {
                data->timeResult = AestheticTimeAnimalWide().dealAestheticMeshPoster(data);
            } else {
                AestheticTimeAnimalReFinedWide().dealAestheticTime(data, data->timeResult);
            }
            break;
        case ClockSubject::Scene:
            if (poster) {
                data->timeResult = AestheticTimeSceneWide().dealAestheticMeshPoster(data);
            } else {
                AestheticTimeSceneReFinedWide().dealAestheticTime(data, data->timeResult);
            }
            break;
        case ClockSubject::None:
            AC_LOGE(" Aesthetic doAestheticTimeForWideRec error unknown ImageType");
            break;
    }
    const AestheticTimeResult &result = data->timeResult;
    AC_LOGE(
        " doAestheticForWideRect %{public}s aestheticData->location %{public}d, timeResult.timeType %{public}d "
        "timeResult.xPosition %{public}d, timeResult.yPosition  %{public}d",
        compositionKindWord(kind), data->location, result.timeType, result.xPosition, result.yPosition);
    AC_LOGE(
        " doAestheticForWideRect %{public}s aestheticData->timeResult.coordinate.x %{public}d, "
        "aestheticData->timeResult.coordinate.y %{public}d",
        compositionKindWord(kind), result.coordinate.x, result.coordinate.y);
}

void squareClock(CompositionKind kind, AestheticCompositionData *data) {
    if (kind == CompositionKind::Unknown) {
        AC_LOGE("doAestheticForSquareRect imageType=UNKNOWN, quit doAestheticTime!");
        return;
    }
    if (!asksForClock(data, "doAestheticForSquareRect")) {
        return;
    }
    if (InterfaceUtils::meshPosterParamsSafetyCheck(data) != 0) {
        data->timeResult.status = -1;
        AC_LOGE("doAestheticTimeForSquareRec error safety check fail");
        return;
    }
    if (!gridWalkable(data, "doAestheticForSquareRect")) {
        return;
    }
    const bool poster = isPosterDesign(data);
    switch (clockSubjectOf(data->metadata)) {
        case ClockSubject::Human:
            if (poster) {
                data->timeResult = AestheticTimeHumanSquare().dealAestheticMeshPoster(data);
            } else {
                AestheticTimeHumanReFinedSquare().dealAestheticTime(data, data->timeResult);
            }
            break;
        case ClockSubject::Animal:
            if (poster) {
                data->timeResult = AestheticTimeAnimalSquare().dealAestheticMeshPoster(data);
            } else {
                AestheticTimeAnimalReFinedSquare().dealAestheticTime(data, data->timeResult);
            }
            break;
        case ClockSubject::Scene:
            if (poster) {
                data->timeResult = AestheticTimeSceneSquare().dealAestheticMeshPoster(data);
            } else {
                AestheticTimeSceneReFinedSquare().dealAestheticTime(data, data->timeResult);
            }
            break;
        case ClockSubject::None:
            AC_LOGE(" Aesthetic doAestheticTimeForSquareRec error unknown ImageType");
            break;
    }
    const AestheticTimeResult &result = data->timeResult;
    AC_LOGE(
        "doAestheticForSquareRect %{public}s location %{public}d, timeType %{public}d xPosition %{public}d, "
        "yPosition %{public}d, coordinate.x %{public}d, coordinate.y %{public}d",
        compositionKindWord(kind), data->location, result.timeType, result.xPosition, result.yPosition,
        result.coordinate.x, result.coordinate.y);
}

// The variable clock, when one is asked for: true when it was taken.
bool tookVariableClock(AestheticCompositionData *data) {
    if (!data->hasVariableTimeInfo) {
        return false;
    }
    AC_LOGI("found variable time info");
    const auto start = std::chrono::steady_clock::now();
    AestheticTimeResult variable = AestheticVariableClock().dealAestheticVariableClock(data);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const long long milliseconds =
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 1000000);
    AC_LOGI("dealAestheticVariableClock cost %{public}lld ms", milliseconds);
    if (variable.status != 0) {
        return false;
    }
    data->timeResult = variable;
    return true;
}

void thinClock(AestheticCompositionData *data) {
    if (!asksForClock(data, "doAestheticForThinRect")) {
        return;
    }
    if (InterfaceUtils::meshPosterParamsSafetyCheck(data) != 0) {
        data->timeResult.status = -1;
        AC_LOGE("doAestheticTimeForThinRec error safety check fail");
        return;
    }
    if (tookVariableClock(data)) {
        return;
    }
    if (!gridWalkable(data, "doAestheticForThinRect")) {
        return;
    }
    const bool poster = isPosterDesign(data);
    switch (clockSubjectOf(data->metadata)) {
        case ClockSubject::Human: {
            AestheticTimeHumanThin strategy;
            data->timeResult = poster ? strategy.dealAestheticMeshPoster(data) : strategy.dealAestheticTime(data);
            break;
        }
        case ClockSubject::Animal: {
            AestheticTimeAnimalThin strategy;
            data->timeResult = poster ? strategy.dealAestheticMeshPoster(data) : strategy.dealAestheticTime(data);
            break;
        }
        case ClockSubject::Scene: {
            AestheticTimeSceneThin strategy;
            data->timeResult = poster ? strategy.dealAestheticMeshPoster(data) : strategy.dealAestheticTime(data);
            break;
        }
        case ClockSubject::None:
            AC_LOGE(" Aesthetic doAestheticTimeForThinRec error unknown ImageType");
            break;
    }
}

}  // namespace

void doCompositionClockStep(CompositionLayout layout, CompositionKind kind, AestheticCompositionData *data) {
    switch (layout) {
        case CompositionLayout::SmallSquare:
            smallSquareClock(kind, data);
            break;
        case CompositionLayout::Wide:
            wideClock(kind, data);
            break;
        case CompositionLayout::Square:
            squareClock(kind, data);
            break;
        case CompositionLayout::Thin:
            // The thin layout's caller skips the "UNKNOWN" kind without a line of its own.
            if (kind != CompositionKind::Unknown) {
                thinClock(data);
            }
            break;
    }
}
