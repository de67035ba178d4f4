/*
 * Crops around one subject, with an extra rule for small subjects that the thin and square classes
 * lack. dealAestheticRule asks chooseRoad for a rule, handles the small case itself and leaves the
 * remaining roads to dealOnRoad, which calls back into this object. The rules are thin forwards to
 * salient_clip and keep no state.
 */
#include "aesthetic/composition_objects/aesthetic_rule_single_salient_wide.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/composition_objects/scene_seg_rect.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticRuleSingleSalientWide::dealAestheticRule(AestheticCompositionData *data, Rect subject,
                                                       BalanceStatus balance) {
    AC_LOGI("AestheticRuleSingleSalientWide dealAestheticRule");
    getSegRect(data, subject);
    float s = 1.0f;
    // The true flag is what sets this call apart from the thin and square classes, which pass
    // false and have no branch for SmallComplete.
    const salient_clip::SalientRoad road = salient_clip::chooseRoad(data, subject, balance, true, s);
    // Must be caught before dealOnRoad, the helper shared with classes that have no
    // dealSmallCompleteRule.
    if (road == salient_clip::SalientRoad::SmallComplete) {
        dealSmallCompleteRule(data, subject, s);
        return;
    }
    salient_clip::dealOnRoad(*this, road, data, subject, s, balance, "AestheticRuleSingleSalientWide");
}

void AestheticRuleSingleSalientWide::dealPartialRule(AestheticCompositionData *data, Rect subject, float scale) {
    AC_LOGI("AestheticRuleSingleSalientWide dealPartialRule");
    salient_clip::partialRule(data, subject, scale);
}

void AestheticRuleSingleSalientWide::dealSmallCompleteRule(AestheticCompositionData *data, Rect subject, float scale) {
    AC_LOGI("AestheticRuleSingleSalientWide dealSmallCompleteRule");
    // Differs from dealCompleteRule in the last flag alone, which asks for vertical centring.
    salient_clip::completeRule(data, subject, scale, salient_clip::kWideTopShare, true);
}

void AestheticRuleSingleSalientWide::dealCompleteRule(AestheticCompositionData *data, Rect subject, float scale) {
    AC_LOGI("AestheticRuleSingleSalientWide dealCompleteRule");
    salient_clip::completeRule(data, subject, scale, salient_clip::kWideTopShare, false);
}

void AestheticRuleSingleSalientWide::dealBalanceRule(AestheticCompositionData *data, Rect subject, float scale,
                                                     BalanceStatus balance) {
    AC_LOGI("AestheticRuleSingleSalientWide dealBalanceRule");
    salient_clip::balanceRule(data, subject, scale, balance, salient_clip::kWideTopShare);
}
