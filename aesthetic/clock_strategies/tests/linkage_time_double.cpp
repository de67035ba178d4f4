// Scripted stand-in for the linkage clock: answers what the test set and records the call.
#include "aesthetic/clock_strategies/tests/linkage_time_double.h"

#include "aesthetic/clock_variable/linkage_time_calculation.h"

namespace linkage_double {

Script &script() {
    static Script state;
    return state;
}

}  // namespace linkage_double

std::pair<Point, int32_t> LinkageTimeCalculation::dealLinkageTime(AestheticCompositionData *) {
    linkage_double::Script &state = linkage_double::script();
    ++state.calls;
    return {state.cell, state.style};
}
