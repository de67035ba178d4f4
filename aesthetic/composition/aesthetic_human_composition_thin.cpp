#include "aesthetic/composition/aesthetic_human_composition_thin.h"

#include <vector>

#include "aesthetic/composition/aesthetic_human_composition.h"
#include "aesthetic/composition/aesthetic_rule_single_human.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/human_front_end_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

// The default front-end's flow, with the request's own share of the screen below the clock.
void AestheticHumanCompositionThin::dealAesthetic(AestheticCompositionData *data) {
    AestheticHumanComposition records;
    std::vector<HumanMetadata> humans;
    records.processHumanJsMetadata(data->metadata.humanMetadata, humans);
    AC_LOGI("AestheticHumanCompositionThin humanMetadatas size: %lu", static_cast<unsigned long>(humans.size()));
    records.fixHumanMetaData(humans, data->metadata.segInfo, data->pixelMapInfo);
    if (humans.empty()) {
        AC_LOGE("AestheticHumanCompositionThin dealAestheticComposition no human");
        writeDefaultCentreCrop(data, data->heightRatio);
        return;
    }
    if (humans.size() == 1) {
        logHumanMetadataInfo("AestheticHumanCompositionThin singleHuman", humans.front());
        if (AestheticRuleUtils::isSimilarAspectRatio(data->deviceInfo, data->pixelMapInfo)) {
            AC_LOGE("AestheticHumanCompositionThin isSimilarAspectRatio");
            writeDefaultCentreCrop(data, data->heightRatio);
            return;
        }
        AestheticRuleSingleHuman().dealAestheticRule(humans.front(), data);
        return;
    }
    // Several people: the centred crop until the multi-person rules take this branch.
    writeDefaultCentreCrop(data, data->heightRatio);
}
