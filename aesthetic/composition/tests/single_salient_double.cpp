/*
 * Defines AestheticRuleSingleSalient's crop methods for tests, so a test can see which one ran and
 * with what arguments. They go through record, which appends to one shared list and hands the
 * subject back as the crop; linking the real definitions as well would clash.
 */
#include "single_salient_double.h"

#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"

namespace salient_double {
namespace {

// Built on first use and then kept, so calls pile up across tests until reset runs.
std::vector<Call> &log() {
    static std::vector<Call> calls;
    return calls;
}

void record(const char *member, AestheticCompositionData *data, const Rect &subject, float scale) {
    log().push_back(Call{member, subject, scale});
    data->compositionResult.cropRect = subject;
}

}  // namespace

void reset() { log().clear(); }

const std::vector<Call> &calls() { return log(); }

}  // namespace salient_double

void AestheticRuleSingleSalient::dealAestheticRule(AestheticCompositionData *data, Rect subject, BalanceStatus) {
    // This rule has no scale, so 0 is logged; the BalanceStatus is not recorded.
    salient_double::record("dealAestheticRule", data, subject, 0.0f);
}

void AestheticRuleSingleSalient::dealCompleteRule(AestheticCompositionData *data, Rect subject, float scale) {
    salient_double::record("dealCompleteRule", data, subject, scale);
}

void AestheticRuleSingleSalient::dealPartialRule(AestheticCompositionData *data, Rect subject, float scale) {
    salient_double::record("dealPartialRule", data, subject, scale);
}
