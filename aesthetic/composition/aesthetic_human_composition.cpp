/*
 * Turns the detection lists of a request into person records, repairs them, and lets the number of
 * people choose between the centred crop, the single-person rule and the multi-person rule. The
 * crop ends up in the request itself, which is passed along as the shared state. The remaining
 * methods forward to records_, which carries the default family's behaviour, so a change of record
 * logic belongs there and not here.
 */
#include "aesthetic/composition/aesthetic_human_composition.h"

#include <utility>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_multi_human.h"
#include "aesthetic/composition/aesthetic_rule_single_human.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/human_front_end_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticHumanComposition::dealAesthetic(AestheticCompositionData *data) {
    std::vector<HumanMetadata> humans;
    // The lists are passed by value, so building the records leaves those in the request intact.
    // The multi-person rule reads them again later.
    processHumanJsMetadata(data->metadata.humanMetadata, humans);
    AC_LOGI("AestheticHumanComposition humanMetadatas size: %lu", static_cast<unsigned long>(humans.size()));
    fixHumanMetaData(humans, data->metadata.segInfo, data->pixelMapInfo);
    // Tested after the repair step, on the records it leaves behind; the calls to front() below
    // rely on this return.
    if (humans.empty()) {
        AC_LOGE("AestheticHumanComposition dealAestheticComposition no human");
        writeDefaultCentreCrop(data);
        return;
    }
    if (humans.size() == 1) {
        logHumanMetadataInfo("singleHuman", humans.front());
    }
    // This shortcut comes before the split by count, so one person gets the centred crop too when
    // the shapes are close. The square and wide front-ends apply it to groups only.
    if (AestheticRuleUtils::isSimilarAspectRatio(data->deviceInfo, data->pixelMapInfo)) {
        AC_LOGE("AestheticHumanComposition isSimilarAspectRatio");
        writeDefaultCentreCrop(data);
        return;
    }
    if (humans.size() == 1) {
        AestheticRuleSingleHuman().dealAestheticRule(humans.front(), data);
        return;
    }
    AestheticRuleMultiHuman::dealAesthetic(humans, data);
}

void AestheticHumanComposition::processHumanJsMetadata(HumanJsMetadata metadata, std::vector<HumanMetadata> &out) {
    // The parameter is already this call's own copy, so it can be moved on without a second one.
    records_.processHumanJsMetadata(std::move(metadata), out);
}

void AestheticHumanComposition::getHumanMetaDataByFace(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                                       Face face) {
    records_.getHumanMetaDataByFace(lists, out, face);
}

void AestheticHumanComposition::getHumanMetaDataByHead(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                                       Rect head) {
    records_.getHumanMetaDataByHead(lists, out, head);
}

void AestheticHumanComposition::getHumanMetaDataByHumanRect(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                                            Rect body) {
    records_.getHumanMetaDataByHumanRect(lists, out, body);
}

void AestheticHumanComposition::fixHumanMetaData(std::vector<HumanMetadata> &humans, const SegEffectResult &seg,
                                                 Point image) {
    // The last argument is where the square and wide front-ends hand over the request; this family
    // has none to give and passes null.
    records_.fixHumanMetaData(humans, seg, image, nullptr);
}

void AestheticHumanComposition::getBonesType(HumanMetadata &human, Point image) { records_.getBonesType(human, image); }

void AestheticHumanComposition::fixHumanFaceDataByBones(HumanMetadata &human) {
    records_.fixHumanFaceDataByBones(human);
}

int32_t AestheticHumanComposition::calFaceOrientation(Point a, Point b, Point c, Rect &out) {
    return records_.calFaceOrientation(a, b, c, out);
}

int32_t AestheticHumanComposition::getFaceOrientation(FacePose pose) { return records_.getFaceOrientation(pose); }
