/*
 * Frames the union of the salient regions when it fits the square screen, else the largest region
 * if it dominates, else the default centred crop. The first two roads go through the
 * single-salient square rule, while the last writes cropRect directly.
 */
#include "aesthetic/composition_objects/aesthetic_rule_multi_salient_square.h"

#include <cstdint>

#include "aesthetic/composition_objects/aesthetic_rule_single_salient_square.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/composition_objects/salient_union.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticRuleMultiSalientSquare::dealAestheticRule(AestheticCompositionData *data, Rect, SalientStatus status) {
    AC_LOGI("AestheticRuleMultiSalientSquare dealAestheticRule num %{public}d", status.salientNum);
    const salient_union::RegionUnion regions = salient_union::unionOf(data, status);
    AestheticRuleSingleSalientSquare single;
    if (regions.fits) {
        AC_LOGI("AestheticRuleMultiSalientSquare dealAestheticRule all regions");
        single.dealCompleteRule(data, regions.rect, regions.scale);
        return;
    }
    size_t largest = 0;
    // The areas are int32, so their sum and the doubled largest area are kept in 64 bits. Areas
    // 50, 30 and 20 total 100, and 2 * 50 is not below 100, so the largest is framed; with 45, 30
    // and 25 the 90 falls short and the crop is centred.
    int64_t total = 0;
    for (const int32_t area : status.areas) {
        total += area;
    }
    // No region dominates: the centred crop.
    if (!salient_union::largestRegion(status, largest) || 2 * static_cast<int64_t>(status.areas[largest]) < total) {
        AC_LOGI("AestheticRuleMultiSalientSquare dealAestheticRule default centre");
        data->compositionResult.cropRect = salient_clip::defaultCentre(data);
        return;
    }
    AC_LOGI("AestheticRuleMultiSalientSquare dealAestheticRule largest region %{public}zu", largest);
    single.dealAestheticRule(data, status.rects[largest], status.balances[largest]);
}
