// Least behaviour until AestheticRuleMultiAnimalSquare is built: enough for the module to answer, logged for
// dispatch tests.
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_square.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticRuleMultiAnimalSquare::dealAesthetic(AestheticCompositionData *data, std::vector<AnimalMetadata>) {
    AC_LOGI("placeholder AestheticRuleMultiAnimalSquare::dealAesthetic");
    const AestheticExtraData extra{data->deviceInfo, data->pixelMapInfo, data->deviceType, 0.775};
    data->compositionResult.cropRect = AestheticRuleUtils::getCompositionResultWithDefaultCentre(extra);
}
