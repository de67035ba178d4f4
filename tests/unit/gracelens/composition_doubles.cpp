/*
 * Stands in for the composition classes and clock strategies by defining their members here, so
 * that production code calling them lands in a test-controlled recorder. Each member first stores
 * a snapshot of the request, then runs what the test scripted for its "Class::member" name, and
 * otherwise falls back to a plain default. The snapshots and scripts share one process-wide state,
 * so a test has to reset it, then script, then run the code, then read the calls. Because the
 * members carry their real names, the real definitions cannot be linked into the same binary.
 */
#include "tests/unit/gracelens/composition_doubles.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "aesthetic/clock_refined/aesthetic_time_animal_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_animal_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_square.h"
#include "aesthetic/clock_refined/aesthetic_time_human_refined_wide.h"
#include "aesthetic/clock_refined/aesthetic_time_scene_refined.h"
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
#include "aesthetic/clock_variable/aesthetic_variable_clock_multi.h"
#include "aesthetic/composition/aesthetic_human_composition_small_square.h"
#include "aesthetic/composition/aesthetic_human_composition_square.h"
#include "aesthetic/composition/aesthetic_human_composition_thin.h"
#include "aesthetic/composition/aesthetic_human_composition_wide.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_small_square.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_square.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_wide.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_small_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_wide.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_square.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_wide.h"

namespace doubles {
namespace {

struct State {
    std::vector<Call> calls;
    std::map<std::string, Behaviour> behaviours;
    // Each name maps to its result list and the index of the next one to hand out.
    std::map<std::string, std::pair<std::vector<AestheticTimeResult>, size_t>> results;
};

// The function-local static is built on first use, so no call can reach it before it exists,
// whatever the order of static initialisation.
State &state() {
    static State s;
    return s;
}

// Has to run before any scripted behaviour: the copy then shows what the caller passed in, not
// what the double made of it, and the call stays on record even when the behaviour throws.
void record(const std::string &name, const AestheticCompositionData *data) {
    Call call;
    call.name = name;
    call.deviceInfo = data->deviceInfo;
    call.pixelMapInfo = data->pixelMapInfo;
    call.cropRect = data->compositionResult.cropRect;
    call.location = data->location;
    call.isSegComposition = data->isSegComposition;
    call.isSquareTimeResultReused = data->isSquareTimeResultReused;
    call.timeResult = data->timeResult;
    // Only the number of rectangles is kept; a test that needs their values must read them in a
    // scripted behaviour.
    call.humanRects = data->metadata.humanMetadata.humanRects.size();
    call.hashValue = data->metadata.hashValue;
    state().calls.push_back(call);
}

// Scripted behaviour, then scripted results; true when either ran.
bool scripted(const std::string &name, AestheticCompositionData *data, AestheticTimeResult *result) {
    // A behaviour wins over a result list of the same name, and that list then does not advance.
    auto behaviour = state().behaviours.find(name);
    if (behaviour != state().behaviours.end()) {
        behaviour->second(data, result);
        return true;
    }
    auto results = state().results.find(name);
    // Composition classes pass a null result, so a result list scripted for one of them is ignored
    // and the default runs. An empty list counts as not scripted, which also keeps size() - 1
    // below from wrapping round.
    if (results != state().results.end() && result != nullptr && !results->second.first.empty()) {
        // The index is clamped to the last entry. With two results, next runs 0, 1, 2, 3 and picks
        // entries 0, 1, 1, 1.
        auto &[list, next] = results->second;
        *result = list[std::min(next, list.size() - 1)];
        ++next;
        return true;
    }
    return false;
}

void composition(const std::string &name, AestheticCompositionData *data) {
    record(name, data);
    if (!scripted(name, data, nullptr)) {
        // Without a script the request still gets a crop worked out from its own screen and image
        // sizes, so the steps after composition have something to work on.
        data->compositionResult.cropRect = AestheticRuleUtils::getCompositionResultWithDefaultCentre(
            AestheticExtraData{data->deviceInfo, data->pixelMapInfo, data->deviceType, 0.775});
    }
}

// For strategies that return their result. The default is filled in before the script runs, so a
// behaviour that leaves the result alone still yields status 0 and type 12.
AestheticTimeResult returned(const std::string &name, AestheticCompositionData *data) {
    record(name, data);
    AestheticTimeResult result = clockResult(0, 12);
    scripted(name, data, &result);
    return result;
}

// For strategies that write through a reference. Unlike returned(), the default is set only when
// nothing was scripted, so a behaviour that leaves the result alone keeps the caller's old value.
void written(const std::string &name, AestheticCompositionData *data, AestheticTimeResult &result) {
    record(name, data);
    if (!scripted(name, data, &result)) {
        result = clockResult(0, 12);
    }
}

// Appends one default result for each entry of deviceInfos, so three devices give three results.
// The null result means that only script() can change this, not scriptResults().
void perDevice(const std::string &name, AestheticCompositionData *data) {
    record(name, data);
    if (!scripted(name, data, nullptr)) {
        for (size_t i = 0; i < data->deviceInfos.size(); ++i) {
            data->timeResultList.push_back(clockResult(0, 12));
        }
    }
}

}  // namespace

// Drops calls, behaviours and result lists together, so scripts must be set again afterwards.
// References obtained from calls() or last() must not be used past this point.
void reset() { state() = State{}; }

void script(const std::string &name, Behaviour behaviour) { state().behaviours[name] = std::move(behaviour); }

// Scripting a name again replaces its list and starts from the first result.
void scriptResults(const std::string &name, std::vector<AestheticTimeResult> results) {
    state().results[name] = {std::move(results), 0};
}

// Refers to the live list, which grows with later calls, and not to a copy.
const std::vector<Call> &calls() { return state().calls; }

std::vector<std::string> callNames() {
    std::vector<std::string> names;
    for (const Call &call : state().calls) {
        names.push_back(call.name);
    }
    return names;
}

// Names are compared whole, so a misspelt one gives 0 just like a member that was not called.
size_t count(const std::string &name) {
    size_t n = 0;
    for (const Call &call : state().calls) {
        n += call.name == name ? 1 : 0;
    }
    return n;
}

const Call &last(const std::string &name) {
    for (auto it = state().calls.rbegin(); it != state().calls.rend(); ++it) {
        if (it->name == name) {
            return *it;
        }
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so an empty call is
    // returned for the caller to go on with.
    ADD_FAILURE() << "no call of " << name;
    static const Call none;
    return none;
}

AestheticTimeResult clockResult(int32_t status, int32_t timeType, Point coordinate) {
    AestheticTimeResult result;
    result.status = status;
    result.timeType = timeType;
    result.coordinate = coordinate;
    return result;
}

}  // namespace doubles

// The stringised class name joins the literal after it, giving names such as
// "AestheticSceneComposition::dealAesthetic"; tests must script and count by exactly that text.
#define COMPOSITION_DOUBLE(Class) \
    void Class::dealAesthetic(AestheticCompositionData *data) { doubles::composition(#Class "::dealAesthetic", data); }

COMPOSITION_DOUBLE(AestheticHumanCompositionSmallSquare)
COMPOSITION_DOUBLE(AestheticHumanCompositionThin)
COMPOSITION_DOUBLE(AestheticHumanCompositionWide)
COMPOSITION_DOUBLE(AestheticHumanCompositionSquare)
COMPOSITION_DOUBLE(AestheticAnimalCompositionSmallSquare)
COMPOSITION_DOUBLE(AestheticAnimalComposition)
COMPOSITION_DOUBLE(AestheticAnimalCompositionWide)
COMPOSITION_DOUBLE(AestheticAnimalCompositionSquare)
COMPOSITION_DOUBLE(AestheticRuleHybridHumanAnimalSmallSquare)
COMPOSITION_DOUBLE(AestheticRuleHybridHumanAnimal)
COMPOSITION_DOUBLE(AestheticRuleHybridHumanAnimalWide)
COMPOSITION_DOUBLE(AestheticRuleHybridHumanAnimalSquare)
COMPOSITION_DOUBLE(AestheticSceneComposition)
COMPOSITION_DOUBLE(AestheticSceneCompositionWide)
COMPOSITION_DOUBLE(AestheticSceneCompositionSquare)

#define RETURNING_DOUBLE(Class, member)                                 \
    AestheticTimeResult Class::member(AestheticCompositionData *data) { \
        return doubles::returned(#Class "::" #member, data);            \
    }

RETURNING_DOUBLE(AestheticTimeHumanThin, dealAestheticTime)
RETURNING_DOUBLE(AestheticTimeAnimalThin, dealAestheticTime)
RETURNING_DOUBLE(AestheticTimeSceneThin, dealAestheticTime)
RETURNING_DOUBLE(AestheticTimeHumanThin, dealAestheticMeshPoster)
RETURNING_DOUBLE(AestheticTimeAnimalThin, dealAestheticMeshPoster)
RETURNING_DOUBLE(AestheticTimeSceneThin, dealAestheticMeshPoster)
RETURNING_DOUBLE(AestheticTimeHumanWide, dealAestheticMeshPoster)
RETURNING_DOUBLE(AestheticTimeAnimalWide, dealAestheticMeshPoster)
RETURNING_DOUBLE(AestheticTimeSceneWide, dealAestheticMeshPoster)
RETURNING_DOUBLE(AestheticTimeHumanSquare, dealAestheticMeshPoster)
RETURNING_DOUBLE(AestheticTimeAnimalSquare, dealAestheticMeshPoster)
RETURNING_DOUBLE(AestheticTimeSceneSquare, dealAestheticMeshPoster)

AestheticTimeResult AestheticVariableClock::dealAestheticVariableClock(AestheticCompositionData *data) {
    doubles::record("AestheticVariableClock::dealAestheticVariableClock", data);
    AestheticTimeResult result;  // status -1: no variable clock unless a test scripts one
    doubles::scripted("AestheticVariableClock::dealAestheticVariableClock", data, &result);
    return result;
}

#define WRITING_DOUBLE(Class)                                                                    \
    void Class::dealAestheticTime(AestheticCompositionData *data, AestheticTimeResult &result) { \
        doubles::written(#Class "::dealAestheticTime", data, result);                            \
    }

WRITING_DOUBLE(AestheticTimeHumanReFinedWide)
WRITING_DOUBLE(AestheticTimeAnimalReFinedWide)
WRITING_DOUBLE(AestheticTimeSceneReFinedWide)
WRITING_DOUBLE(AestheticTimeHumanReFinedSquare)
WRITING_DOUBLE(AestheticTimeAnimalReFinedSquare)
WRITING_DOUBLE(AestheticTimeSceneReFinedSquare)
WRITING_DOUBLE(AestheticTimeSceneReFinedSmallSquare)

AestheticTimeResult AestheticTimeSceneReFined::dealAestheticTimeWithNoSalient(AestheticTimeInfo, int32_t hash) {
    // This member gets no request record, so the call is built by hand: only the name and the hash
    // are filled in and the other fields keep their defaults.
    doubles::Call call;
    call.name = "AestheticTimeSceneReFined::dealAestheticTimeWithNoSalient";
    call.hashValue = hash;
    doubles::state().calls.push_back(call);
    AestheticTimeResult result = doubles::clockResult(0, 15);
    // The data pointer is null here, so a behaviour scripted for this name must not dereference
    // it.
    doubles::scripted(call.name, nullptr, &result);
    return result;
}

void AestheticVariableClockMulti::dealAestheticVariableMultiAll(AestheticCompositionData *data) {
    doubles::perDevice("AestheticVariableClockMulti::dealAestheticVariableMultiAll", data);
}

void AestheticVariableClockMulti::dealAestheticForceChose(AestheticCompositionData *data) {
    doubles::perDevice("AestheticVariableClockMulti::dealAestheticForceChose", data);
}
