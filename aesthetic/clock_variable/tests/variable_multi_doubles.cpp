/*
 * Gives the variable clock entries and the per-device clock function bodies that place nothing.
 * Each one appends a snapshot of the composition data to the shared script and then hands back the
 * scripted result for that entry. The snapshot is taken before the answer runs, so it shows the
 * input even if the answer fails.
 */
#include "aesthetic/clock_variable/tests/variable_multi_doubles.h"

#include "aesthetic/clock_variable/aesthetic_variable_clock.h"
#include "aesthetic/interface/layout_clock.h"

namespace multi_doubles {

Script &script() {
    static Script state;
    return state;
}

// Drops the recorded calls together with the scripted answers, including lambdas that captured a
// finished test's locals by reference.
void reset() { script() = Script{}; }

namespace {

Call callOf(const char *entry, const AestheticCompositionData &data) {
    Call call;
    call.entry = entry;
    call.device = data.deviceInfo;
    call.crop = data.cropRect;
    call.thinLinkage = data.dealThinLinkageTime;
    call.wideTimeType = data.wideTimeResult.timeType;
    call.hasSquareResult = data.hasSquareTimeResult;
    for (const VariableClock &clock : data.variableTimeInfo.allVariableClockLayout) {
        call.clockTypes.push_back(clock.type);
    }
    return call;
}

// Calling an empty std::function throws, so an entry the test left unscripted answers a default
// result, which the linked-device tests use as a failed placement.
AestheticTimeResult answer(const Answer &scripted, const AestheticCompositionData &data) {
    return scripted ? scripted(data) : AestheticTimeResult{};
}

}  // namespace

}  // namespace multi_doubles

AestheticTimeResult AestheticVariableClock::dealAestheticVariableClock(AestheticCompositionData *data) {
    multi_doubles::script().calls.push_back(multi_doubles::callOf("general", *data));
    return multi_doubles::answer(multi_doubles::script().general, *data);
}

AestheticTimeResult AestheticVariableClock::dealAestheticVarClockBySubject(AestheticCompositionData *data,
                                                                           const VarClockRecommendExtendParam &param) {
    multi_doubles::Call call = multi_doubles::callOf("bySubject", *data);
    call.customRatio = param.useCustomRatio;
    call.subjectRatio = param.subjectRatio;
    multi_doubles::script().calls.push_back(call);
    return multi_doubles::answer(multi_doubles::script().bySubject, *data);
}

void dealAestheticClockForAll(AestheticCompositionData *data, AestheticTimeResult &result) {
    multi_doubles::script().calls.push_back(multi_doubles::callOf("clockForAll", *data));
    result = multi_doubles::answer(multi_doubles::script().clockForAll, *data);
}
