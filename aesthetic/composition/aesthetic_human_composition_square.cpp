/*
 * Chooses the crop for people on square screens: it builds and repairs person records, then
 * branches on how many there are. One person goes straight to the single rule, while a group is
 * first checked for an image shape close to the screen's. Group crops, centred or composed, then
 * pass through the face fix. The other methods forward to records_, set up for the square family,
 * and the small-square front-end uses them as well.
 */
#include "aesthetic/composition/aesthetic_human_composition_square.h"

#include <utility>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_multi_human_square.h"
#include "aesthetic/composition/aesthetic_rule_single_human_square.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/human_front_end_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticHumanCompositionSquare::dealAesthetic(AestheticCompositionData *data) {
    std::vector<HumanMetadata> humans;
    // Works on a copy of the lists, so the request keeps its own for the steps that follow.
    processHumanJsMetadata(data->metadata.humanMetadata, humans);
    AC_LOGI("AestheticHumanCompositionSquare humanMetadatas size: %{public}lu",
            static_cast<unsigned long>(humans.size()));
    // Must follow the record building, as it edits that vector in place. The request goes along
    // too, since typing people for this screen reads it.
    fixHumanMetaData(humans, data->metadata.segInfo, data->pixelMapInfo, data);
    if (humans.empty()) {
        AC_LOGE("AestheticHumanCompositionSquare dealAestheticComposition no human");
        writeDefaultCentreCrop(data);
        return;
    }
    // Placed ahead of the aspect-ratio test, so a single person is composed even when image and
    // screen have nearly the same shape. This path also leaves without the face fix.
    if (humans.size() == 1) {
        logHumanMetadataInfo("AestheticHumanCompositionSquare singleHuman", humans.front());
        AestheticRuleSingleHumanSquare().dealAestheticRule(humans.front(), data);
        return;
    }
    // At least two records are left at this point, so front() is valid; the log shows just the
    // first of them.
    logHumanMetadataInfo("AestheticHumanCompositionSquare multiHuman", humans.front());
    if (AestheticRuleUtils::isSimilarAspectRatio(data->deviceInfo, data->pixelMapInfo)) {
        AC_LOGE("AestheticHumanCompositionSquare isSimilarAspectRatio");
        writeDefaultCentreCrop(data);
    } else {
        AestheticRuleMultiHumanSquare::dealAesthetic(humans, data);
    }
    // Shared by both branches above and placed last, so that the crop is already in the request
    // when it runs.
    applyHumanFaceFix(data);
}

void AestheticHumanCompositionSquare::processHumanJsMetadata(HumanJsMetadata metadata,
                                                             std::vector<HumanMetadata> &out) {
    // Moves the by-value parameter, which belongs to this call, so the caller's lists are copied
    // once and not twice.
    records_.processHumanJsMetadata(std::move(metadata), out);
}

void AestheticHumanCompositionSquare::getHumanMetaDataByFace(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                                             Face face) {
    records_.getHumanMetaDataByFace(lists, out, face);
}

void AestheticHumanCompositionSquare::getHumanMetaDataByHead(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                                             Rect head) {
    records_.getHumanMetaDataByHead(lists, out, head);
}

void AestheticHumanCompositionSquare::getHumanMetaDataByHumanRect(HumanJsMetadata &lists,
                                                                  std::vector<HumanMetadata> &out, Rect body) {
    records_.getHumanMetaDataByHumanRect(lists, out, body);
}

void AestheticHumanCompositionSquare::fixHumanMetaData(std::vector<HumanMetadata> &humans, const SegEffectResult &seg,
                                                       Point image, const AestheticCompositionData *data) {
    // Both seg and data are forwarded. In dealAesthetic they come from the same request, and
    // another caller should keep them matched.
    records_.fixHumanMetaData(humans, seg, image, data);
}

void AestheticHumanCompositionSquare::getBonesType(HumanMetadata &human, Point image) {
    records_.getBonesType(human, image);
}

void AestheticHumanCompositionSquare::fixHumanFaceDataByBones(HumanMetadata &human) {
    records_.fixHumanFaceDataByBones(human);
}

int32_t AestheticHumanCompositionSquare::calFaceOrientation(Point a, Point b, Point c, Rect &out) {
    return records_.calFaceOrientation(a, b, c, out);
}

int32_t AestheticHumanCompositionSquare::getFaceOrientation(FacePose pose) { return records_.getFaceOrientation(pose); }

void AestheticHumanCompositionSquare::getBonesTypeEx(HumanMetadata &human, const AestheticCompositionData *data) {
    records_.getBonesTypeEx(human, data);
}

// The result depends on delta alone: the two unnamed areas are accepted but not forwarded.
void AestheticHumanCompositionSquare::fixBonesTypeEx(float delta, float, float, HumanMetadata &human) {
    records_.fixBonesTypeEx(delta, human);
}
