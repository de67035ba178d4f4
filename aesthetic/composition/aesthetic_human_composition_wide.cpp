/*
 * Chooses the crop for people on wide screens. Detection lists become person records, which are
 * repaired and counted: nobody means the centred crop, one person the single rule, and a group
 * either the centred crop or the multi rule, followed by the face fix. The other methods pass
 * their arguments to records_, which is created for the wide family, so the behaviour behind them
 * is shared with the other front-ends through that one type.
 */
#include "aesthetic/composition/aesthetic_human_composition_wide.h"

#include <utility>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_multi_human_wide.h"
#include "aesthetic/composition/aesthetic_rule_single_human_wide.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/human_front_end_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticHumanCompositionWide::dealAesthetic(AestheticCompositionData *data) {
    std::vector<HumanMetadata> humans;
    // Given a copy, so the lists in the request stay available to the group rule.
    processHumanJsMetadata(data->metadata.humanMetadata, humans);
    AC_LOGI("AestheticHumanCompositionWide humanMetadatas size: %lu", static_cast<unsigned long>(humans.size()));
    fixHumanMetaData(humans, data, data->pixelMapInfo);
    // Checked after the repair rather than before, so the branch depends on the records that are
    // really used; front() below needs at least one.
    if (humans.empty()) {
        AC_LOGE("AestheticHumanCompositionWide dealAestheticComposition no human");
        writeDefaultCentreCrop(data);
        return;
    }
    // One person returns here, before both the aspect-ratio test and the face fix, which therefore
    // concern groups alone.
    if (humans.size() == 1) {
        logHumanMetadataInfo("singleHuman", humans.front());
        AestheticRuleSingleHumanWide().dealAestheticRule(humans.front(), data);
        return;
    }
    // When image and screen have nearly the same shape, the group rule is skipped and the plain
    // centred crop is written.
    if (AestheticRuleUtils::isSimilarAspectRatio(data->deviceInfo, data->pixelMapInfo)) {
        AC_LOGE("AestheticHumanCompositionWide isSimilarAspectRatio");
        writeDefaultCentreCrop(data);
    } else {
        AestheticRuleMultiHumanWide::dealAesthetic(humans, data);
    }
    // Follows either branch, after the crop has been written; moving it up would run it before
    // there is a crop for this request.
    applyHumanFaceFix(data);
}

void AestheticHumanCompositionWide::processHumanJsMetadata(HumanJsMetadata metadata, std::vector<HumanMetadata> &out) {
    // Moving is fine because the parameter is a private copy, and it spares a second copy of the
    // lists.
    records_.processHumanJsMetadata(std::move(metadata), out);
}

void AestheticHumanCompositionWide::getHumanMetaDataByFace(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                                           Face face) {
    records_.getHumanMetaDataByFace(lists, out, face);
}

void AestheticHumanCompositionWide::getHumanMetaDataByHead(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                                           Rect head) {
    records_.getHumanMetaDataByHead(lists, out, head);
}

void AestheticHumanCompositionWide::getHumanMetaDataByHumanRect(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                                                Rect body) {
    records_.getHumanMetaDataByHumanRect(lists, out, body);
}

void AestheticHumanCompositionWide::fixHumanMetaData(std::vector<HumanMetadata> &humans,
                                                     const AestheticCompositionData *data, Point image) {
    // The segmentation is taken from data, so the two can't come from different requests. The
    // image size is still a separate argument, and callers must pass the one that belongs to data.
    records_.fixHumanMetaData(humans, data->metadata.segInfo, image, data);
}

void AestheticHumanCompositionWide::getBonesType(HumanMetadata &human, Point image) {
    records_.getBonesType(human, image);
}

void AestheticHumanCompositionWide::fixHumanFaceDataByBones(HumanMetadata &human) {
    records_.fixHumanFaceDataByBones(human);
}

int32_t AestheticHumanCompositionWide::calFaceOrientation(Point a, Point b, Point c, Rect &out) {
    return records_.calFaceOrientation(a, b, c, out);
}

int32_t AestheticHumanCompositionWide::getFaceOrientation(FacePose pose) { return records_.getFaceOrientation(pose); }

void AestheticHumanCompositionWide::getBonesTypeEx(HumanMetadata &human, const AestheticCompositionData *data) {
    records_.getBonesTypeEx(human, data);
}

// Takes delta without the two areas that the square version also accepts.
void AestheticHumanCompositionWide::fixBonesTypeEx(float delta, HumanMetadata &human) {
    records_.fixBonesTypeEx(delta, human);
}
