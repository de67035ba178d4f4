// Scripted stand-ins for the refined plain clocks and the linkage clock.
#include "aesthetic/clock_strategies/tests/mesh_poster_doubles.h"

#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined_wide.h"
#include "aesthetic/clock_variable/linkage_time_calculation.h"

namespace poster_doubles {

// The state is created on first use and lives until the program ends. Callers get a reference, so
// what a test writes is what the doubles read.
Script &script() {
    static Script state;
    return state;
}

// Assigning a new Script drops the recorded calls as well. Status 0 makes the refined answer count
// as a found clock, and style 12 differs from the 11 that an empty result carries.
void reset() {
    script() = Script();
    script().refinedAnswer.status = 0;
    script().refinedAnswer.timeType = 12;
}

namespace {

void refined(const char *name, AestheticCompositionData *data, AestheticTimeResult &result) {
    RefinedCall call;
    call.name = name;
    // The result is an in-out argument, so it has to be copied before the last line overwrites it.
    call.given = result;
    for (const Clock &clock : data->timeInfo.clocks) {
        call.clockStyles.push_back(clock.clockType.clockType);
    }
    script().refinedCalls.push_back(call);
    result = script().refinedAnswer;
}

}  // namespace

}  // namespace poster_doubles

// #Class turns the class name into the string that tests compare with RefinedCall::name.
#define REFINED_DOUBLE(Class)                                                                    \
    void Class::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) { \
        poster_doubles::refined(#Class, data, result);                                           \
    }

REFINED_DOUBLE(AestheticTimeHumanReFinedWide)
REFINED_DOUBLE(AestheticTimeHumanReFinedSquare)
REFINED_DOUBLE(AestheticTimeAnimalReFinedWide)
REFINED_DOUBLE(AestheticTimeAnimalReFinedSquare)
REFINED_DOUBLE(AestheticTimeSceneReFinedWide)
REFINED_DOUBLE(AestheticTimeSceneReFinedSquare)

std::pair<Point, int32_t> LinkageTimeCalculation::dealLinkageTime(AestheticCompositionData *) {
    // This double keeps no call count, unlike the one in linkage_time_double.cpp.
    const poster_doubles::Script &state = poster_doubles::script();
    return {state.linkageCell, state.linkageStyle};
}
