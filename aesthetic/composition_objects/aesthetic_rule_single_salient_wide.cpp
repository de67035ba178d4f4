#include "aesthetic/composition_objects/aesthetic_rule_single_salient_wide.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/composition_objects/scene_seg_rect.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticRuleSingleSalientWide::dealAestheticRule(AestheticCompositionData *data, Rect subject,
                                                       BalanceStatus balance) {
    AC_LOGI("AestheticRuleSingleSalientWide dealAestheticRule");
    getSegRect(data, subject);
    if (!salient_clip::usable(subject)) {
        AC_LOGI("AestheticRuleSingleSalientWide dealAestheticRule empty subject");
        return;
    }
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const Rect scaled = salient_clip::scaledRect(s, subject);
    if (salient_clip::touchesBorder(subject, data->pixelMapInfo)) {
        dealPartialRule(data, subject, s);
    } else if (scaled.width > data->deviceInfo.x && !balance.isBalance) {
        dealBalanceRule(data, subject, s, balance);
    } else if (3 * static_cast<int64_t>(scaled.width) <= data->deviceInfo.x &&
               3 * static_cast<int64_t>(scaled.height) <= data->deviceInfo.y) {
        dealSmallCompleteRule(data, subject, s);
    } else {
        dealCompleteRule(data, subject, s);
    }
}

void AestheticRuleSingleSalientWide::dealPartialRule(AestheticCompositionData *data, Rect subject, float scale) {
    AC_LOGI("AestheticRuleSingleSalientWide dealPartialRule");
    salient_clip::partialRule(data, subject, scale);
}

void AestheticRuleSingleSalientWide::dealSmallCompleteRule(AestheticCompositionData *data, Rect subject, float scale) {
    AC_LOGI("AestheticRuleSingleSalientWide dealSmallCompleteRule");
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
