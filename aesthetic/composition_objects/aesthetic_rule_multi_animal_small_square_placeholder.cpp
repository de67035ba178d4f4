// Least behaviour until AestheticRuleMultiAnimalSmallSquare is built: enough for the module to answer, logged for
// dispatch tests.
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_small_square.h"
#include "aesthetic/interface/aesthetic_log.h"

// The animal list is ignored: the crop comes from the device and photo records in `data` plus the
// constant 0.775, so two photos that differ just in their animals get the same cropRect.
void AestheticRuleMultiAnimalSmallSquare::dealAesthetic(AestheticCompositionData *data, std::vector<AnimalMetadata>) {
    AC_LOGI("placeholder AestheticRuleMultiAnimalSmallSquare::dealAesthetic");
    const AestheticExtraData extra{data->deviceInfo, data->pixelMapInfo, data->deviceType, 0.775};
    data->compositionResult.cropRect = AestheticRuleUtils::getCompositionResultWithDefaultCentre(extra);
}

// The result comes back through `crop`, which the shared helper receives by reference; `heads` is
// a copy, so the caller's list stays as it was.
void AestheticRuleMultiAnimalSmallSquare::fixAnimalHeadCrop(std::vector<Rect> heads, Rect &crop, Point image) {
    AC_LOGI("placeholder AestheticRuleMultiAnimalSmallSquare::fixAnimalHeadCrop");
    AestheticRuleUtils::fixAnimalHeadCrop(heads, crop, image);
}

// Forwards `extra` unchanged, so the caller's own value in it counts here, not the 0.775 that
// dealAesthetic uses.
Rect AestheticRuleMultiAnimalSmallSquare::getCropRectWithRectCentre(AestheticExtraData extra, Rect subject) {
    AC_LOGI("placeholder AestheticRuleMultiAnimalSmallSquare::getCropRectWithRectCentre");
    return AestheticRuleUtils::getCropRectWithRectCentre(extra, subject);
}
