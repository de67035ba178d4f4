// Least behaviour until AestheticRuleSingleSalient is built: enough for the module to answer, logged for dispatch
// tests.
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/interface/aesthetic_log.h"

// Both the small and the wide subject end up here alike: the third argument is unnamed and has no
// influence, so the crop depends on the subject, the two sizes and the device type.
void AestheticRuleSingleSalient::dealAestheticRule(AestheticCompositionData *data, Rect subject, int32_t) {
    AC_LOGI("placeholder AestheticRuleSingleSalient::dealAestheticRule");
    const AestheticExtraData extra{data->deviceInfo, data->pixelMapInfo, data->deviceType, 0.775};
    data->compositionResult.cropRect = AestheticRuleUtils::getCropRectWithRectCentre(extra, subject);
}

// Same crop as dealAestheticRule; the scale argument is unnamed and ignored, so callers get one
// result whatever scale they pass.
void AestheticRuleSingleSalient::dealCompleteRule(AestheticCompositionData *data, Rect subject, float) {
    AC_LOGI("placeholder AestheticRuleSingleSalient::dealCompleteRule");
    const AestheticExtraData extra{data->deviceInfo, data->pixelMapInfo, data->deviceType, 0.775};
    data->compositionResult.cropRect = AestheticRuleUtils::getCropRectWithRectCentre(extra, subject);
}

// A subject at the image border gets no separate treatment here: equal inputs give the same
// cropRect as dealCompleteRule, and the log line is what tells the two apart.
void AestheticRuleSingleSalient::dealPartialRule(AestheticCompositionData *data, Rect subject, float) {
    AC_LOGI("placeholder AestheticRuleSingleSalient::dealPartialRule");
    const AestheticExtraData extra{data->deviceInfo, data->pixelMapInfo, data->deviceType, 0.775};
    data->compositionResult.cropRect = AestheticRuleUtils::getCropRectWithRectCentre(extra, subject);
}
