/*
 * Small steps that read the shared request record and work on the one crop stored in its result.
 */
#include "aesthetic/composition/human_front_end_steps.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/interface/aesthetic_log.h"

void writeDefaultCentreCrop(AestheticCompositionData *data, double heightRatio) {
    // Overwrites a crop stored earlier, so it has to come before the steps that adjust the crop.
    data->compositionResult.cropRect = AestheticRuleUtils::getCompositionResultWithDefaultCentre(
        AestheticExtraData{data->deviceInfo, data->pixelMapInfo, data->deviceType, heightRatio});
}

void applyHumanFaceFix(AestheticCompositionData *data) {
    // Starts from the stored crop, so a step that writes one must have run before.
    AestheticRuleUtils::fixHumanFaceCrop(data->metadata.humanMetadata.faces, data->compositionResult.cropRect,
                                         data->pixelMapInfo);
}

void logHumanMetadataInfo(const char *name, const HumanMetadata &human) {
    AC_LOGI("HumanMetadataInfo: name: %s, hasFace: %d, hasHead: %d, hasBones: %d, hasBody: %d, bonesType: %d", name,
            static_cast<int>(human.hasFace), static_cast<int>(human.hasHead), static_cast<int>(human.hasBones),
            static_cast<int>(human.hasBody), human.bonesType);
}
