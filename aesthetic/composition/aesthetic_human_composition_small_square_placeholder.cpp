// Least behaviour until AestheticHumanCompositionSmallSquare is built: enough for the module to answer, logged for
// dispatch tests.
#include "aesthetic/composition/aesthetic_human_composition_small_square.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticHumanCompositionSmallSquare::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("placeholder AestheticHumanCompositionSmallSquare::dealAesthetic");
    const AestheticExtraData extra{data->deviceInfo, data->pixelMapInfo, data->deviceType, 0.775};
    data->compositionResult.cropRect = AestheticRuleUtils::getCompositionResultWithDefaultCentre(extra);
}
