/*
 * Chooses the crop for people on small-square screens, borrowing the record building and repair of
 * the square front-end and then applying rules of its own. One person goes to the single rule, two
 * to ten to the multi rule, and none or more than ten get the centred crop.
 */
#include "aesthetic/composition/aesthetic_human_composition_small_square.h"

#include <vector>

#include "aesthetic/composition/aesthetic_human_composition_square.h"
#include "aesthetic/composition/aesthetic_rule_multi_human_small_square.h"
#include "aesthetic/composition/aesthetic_rule_single_human_small_square.h"
#include "aesthetic/composition/human_front_end_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// The limit is inclusive: 10 people still reach the multi-person rule, 11 get the centred crop.
constexpr size_t kMostPeople = 10;

}  // namespace

void AestheticHumanCompositionSmallSquare::dealAesthetic(AestheticCompositionData *data) {
    // Used for its record methods only; calling its dealAesthetic would apply the square rules
    // instead.
    AestheticHumanCompositionSquare records;
    std::vector<HumanMetadata> humans;
    records.processHumanJsMetadata(data->metadata.humanMetadata, humans);
    AC_LOGI("AestheticHumanCompositionSmallSquare humanMetadatas size: %lu", static_cast<unsigned long>(humans.size()));
    records.fixHumanMetaData(humans, data->metadata.segInfo, data->pixelMapInfo, data);
    if (humans.size() == 1) {
        logHumanMetadataInfo("AestheticHumanCompositionSmallSquare singleHuman", humans.front());
        AestheticRuleSingleHumanSmallSquare().dealAestheticRule(humans.front(), data);
        return;
    }
    if (humans.empty() || humans.size() > kMostPeople) {
        AC_LOGE("AestheticHumanCompositionSmallSquare dealAestheticComposition no human or too much human");
        writeDefaultCentreCrop(data);
    } else {
        AestheticRuleMultiHumanSmallSquare::dealAesthetic(humans, data);
    }
    // Runs once a crop has been written, for two people or more, including a crowd over the limit.
    // A single person has already returned above.
    if (!humans.empty()) {
        applyHumanFaceFix(data);
    }
}
