/*
 * Frames all salient regions on a wide screen when their union fits, with a separate rule for a
 * small union, and otherwise frames the largest region. The framing itself is done by the
 * single-salient wide rule.
 */
#include "aesthetic/composition_objects/aesthetic_rule_multi_salient_wide.h"

#include "aesthetic/composition_objects/aesthetic_rule_single_salient_wide.h"
#include "aesthetic/composition_objects/salient_union.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticRuleMultiSalientWide::dealAestheticRule(AestheticCompositionData *data, Rect, SalientStatus status) {
    AC_LOGI("AestheticRuleMultiSalientWide dealAestheticRule num %{public}d", status.salientNum);
    const salient_union::RegionUnion regions = salient_union::unionOf(data, status);
    AestheticRuleSingleSalientWide single;
    if (regions.fits) {
        AC_LOGI("AestheticRuleMultiSalientWide dealAestheticRule all regions");
        // `small` is consulted just for a union that fits, and both rules get the scale that came
        // with the union, so rect and scale belong together.
        if (regions.small) {
            single.dealSmallCompleteRule(data, regions.rect, regions.scale);
        } else {
            single.dealCompleteRule(data, regions.rect, regions.scale);
        }
        return;
    }
    size_t largest = 0;
    // `largest` still holds its initial 0 when this fails, and index 0 need not exist in
    // `status.rects`; hence the return, with the crop left unwritten.
    if (!salient_union::largestRegion(status, largest)) {
        AC_LOGI("AestheticRuleMultiSalientWide dealAestheticRule no usable region");
        return;
    }
    AC_LOGI("AestheticRuleMultiSalientWide dealAestheticRule largest region %{public}zu", largest);
    single.dealAestheticRule(data, status.rects[largest], status.balances[largest]);
}
