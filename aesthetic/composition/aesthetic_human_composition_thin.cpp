/*
 * Chooses the crop for people on thin screens, using the default front-end for the person records
 * and its single-person rule for one person. With several people the records serve just for the
 * count: the group path goes back to the detection lists in the request and weighs people with the
 * square rule's method. The centred crops written here take the height ratio from the request.
 */
#include "aesthetic/composition/aesthetic_human_composition_thin.h"

#include <algorithm>
#include <vector>

#include "aesthetic/composition/aesthetic_human_composition.h"
#include "aesthetic/composition/aesthetic_rule_multi_human_square.h"
#include "aesthetic/composition/aesthetic_rule_multi_human_thin.h"
#include "aesthetic/composition/aesthetic_rule_single_human.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/human_front_end_steps.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// The weighted people of the square rule, heaviest first, for the thin rule; without one, the scene rule
// when the segmentation succeeded, else the centred crop.
void composeSeveralPeople(AestheticCompositionData *data) {
    // Reorders the lists inside the request, and has to come before getHumanInfo, which reads that
    // request.
    sortHumanDetectionsByArea(data->metadata.humanMetadata);
    std::vector<HumanInfo> people;
    AestheticRuleMultiHumanSquare::getHumanInfo(data, people);
    // A stable sort, so people of equal weight keep the order getHumanInfo gave them and the
    // result stays repeatable.
    std::stable_sort(people.begin(), people.end(),
                     [](const HumanInfo &a, const HumanInfo &b) { return a.weight > b.weight; });
    if (!people.empty()) {
        AestheticRuleMultiHumanThin::dealAesthetic(people, data);
        return;
    }
    // Reached when weighing yields nobody, even though there were at least two records. A status
    // of 0 means the segmentation succeeded.
    if (data->metadata.segInfo.status == 0) {
        AestheticSceneComposition().dealAesthetic(data);
        return;
    }
    writeDefaultCentreCrop(data, data->heightRatio);
}

}  // namespace

// The default front-end's flow, with the request's own share of the screen below the clock.
void AestheticHumanCompositionThin::dealAesthetic(AestheticCompositionData *data) {
    // Supplies the record methods only; its dealAesthetic would bring in the default group rule.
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
        // Tested for one person only; a group goes on to its own rule whatever the image shape.
        if (AestheticRuleUtils::isSimilarAspectRatio(data->deviceInfo, data->pixelMapInfo)) {
            AC_LOGE("AestheticHumanCompositionThin isSimilarAspectRatio");
            writeDefaultCentreCrop(data, data->heightRatio);
            return;
        }
        AestheticRuleSingleHuman().dealAestheticRule(humans.front(), data);
        return;
    }
    // The humans vector is not handed over, so repairs made to those records don't reach the group
    // path.
    composeSeveralPeople(data);
}
