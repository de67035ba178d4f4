// The variable clock request as every placement expects it: known styles only, steps set, sorted by style.
#include <algorithm>
#include <vector>

#include "aesthetic/clock_variable/aesthetic_variable_time_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Rewrites the request's clock list in place by moving the usable entries to a new list and
// swapping that in. It has to run before the spacing steps, which read the step set here.
constexpr float kHeightStepDivisor = 10.0f;
constexpr int32_t kSpaceStep = 4;
constexpr int32_t kVariableTimeDesignType = 2;  // the request holds variable clocks

}  // namespace

void AestheticVariableTimeUtils::checkUpdateVariableTimeInfo(AestheticCompositionData *data) {
    if (data == nullptr) {
        return;
    }
    std::vector<VariableClock> &clocks = data->variableTimeInfo.allVariableClockLayout;
    std::vector<VariableClock> kept;
    kept.reserve(clocks.size());
    for (VariableClock &clock : clocks) {
        if (!tryParseVariableClockType(clock.clockType).has_value()) {
            AC_LOGE("variable clock will be deleted %{public}d", clock.clockType);
            continue;
        }
        clock.type = clock.clockType;
        // A tenth of the first hour digit's height, so 250 gives 25.
        clock.heightRule.step = truncToInt32(static_cast<float>(clock.hourConf0.size.height) / kHeightStepDivisor);
        clock.spaceRule.step = kSpaceStep;
        kept.push_back(std::move(clock));
    }
    // Stable, so clocks of one style keep their request order; this matters because selection
    // takes the first clock of a style.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const VariableClock &a, const VariableClock &b) { return a.clockType < b.clockType; });
    // Replaces the old list, whose kept entries were moved from.
    clocks = std::move(kept);
    data->variableTimeInfo.timeDesignType = kVariableTimeDesignType;
}
