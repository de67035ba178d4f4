/*
 * Frames several salient regions together when their union fits, and otherwise gives the photo to
 * the largest one. Both roads end in the single-salient rule, which works on the request.
 */
#include "aesthetic/composition_objects/aesthetic_rule_multi_salient.h"

#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/composition_objects/salient_union.h"
#include "aesthetic/interface/aesthetic_log.h"

// The segmentation rect is ignored; the regions come from `status`. When the union does not fit
// and no region is usable, the method returns without writing a crop.
void AestheticRuleMultiSalient::dealAestheticRule(AestheticCompositionData *data, Rect, SalientStatus status) {
    AC_LOGI("AestheticRuleMultiSalient dealAestheticRule num %{public}d", status.salientNum);
    const salient_union::RegionUnion regions = salient_union::unionOf(data, status);
    AestheticRuleSingleSalient single;
    if (regions.fits) {
        AC_LOGI("AestheticRuleMultiSalient dealAestheticRule all regions");
        single.dealCompleteRule(data, regions.rect, regions.scale);
        return;
    }
    size_t largest = 0;
    if (!salient_union::largestRegion(status, largest)) {
        AC_LOGI("AestheticRuleMultiSalient dealAestheticRule no usable region");
        return;
    }
    AC_LOGI("AestheticRuleMultiSalient dealAestheticRule largest region %{public}zu", largest);
    // One index reads both lists, so rects and balances must run in parallel.
    single.dealAestheticRuleForDof(data, status.rects[largest], status.balances[largest]);
}
