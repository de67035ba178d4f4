// Least behaviour until AestheticHumanCompositionThin is built: enough for the module to answer, logged for dispatch
// tests.
#include "aesthetic/composition/aesthetic_human_composition_thin.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticHumanCompositionThin::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("placeholder AestheticHumanCompositionThin::dealAesthetic");
    const AestheticExtraData extra{data->deviceInfo, data->pixelMapInfo, data->deviceType, 0.775};
    data->compositionResult.cropRect = AestheticRuleUtils::getCompositionResultWithDefaultCentre(extra);
}
