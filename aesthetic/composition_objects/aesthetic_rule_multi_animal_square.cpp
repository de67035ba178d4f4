/*
 * Chooses the crop of a photo with several animals on a square screen, leaving the geometry to the
 * shared multi_animal functions. dealAesthetic first builds AnimalInfo entries from the request;
 * when there are some, it takes the screen scale and stores the sliding-window crop, and otherwise
 * it may fall back to the scene composition. The remaining methods are thin forwards that give the
 * shared steps this class's signatures. No state is kept between calls: kStyle carries the fixed
 * settings and the results travel in AestheticCompositionData.
 */
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_square.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition.h"
#include "aesthetic/composition_objects/multi_animal_groups.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// The settings that set this rule apart from the wide one in the shared code: the class name and
// the wide flag, here false.
constexpr multi_animal::GroupStyle kStyle{"AestheticRuleMultiAnimalSquare", false};

}  // namespace

// The choice of road rests on the infos gathered from `data`, not on `animals`, which is merely
// handed to the sliding window. So a filled `animals` with no infos still takes the fallback.
void AestheticRuleMultiAnimalSquare::dealAesthetic(AestheticCompositionData *data,
                                                   std::vector<AnimalMetadata> animals) {
    AC_LOGI("AestheticRuleMultiAnimalSquare::dealAesthetic");
    std::vector<AnimalInfo> infos;
    dealAnimalInfos(data, infos);
    if (!infos.empty()) {
        // The same scale is passed down through the whole cascade, so it is worked out once here,
        // before any group is measured.
        const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
        AC_LOGI("AestheticRuleMultiAnimalSquare::dealAesthetic to AestheticRuleUtils::getScreenScale scale %f", s);
        data->compositionResult.cropRect = cropWithDefaultBySlidingWindow(data, infos, s, animals);
        return;
    }
    // With no infos and a status other than 0, nothing is written and cropRect keeps the value it
    // had on entry.
    if (data->metadata.segInfo.status == 0) {
        AC_LOGI("AestheticRuleMultiAnimalSquare::dealAesthetic to AestheticSceneComposition.dealAesthetic");
        AestheticSceneComposition().dealAesthetic(data);
    }
}

void AestheticRuleMultiAnimalSquare::dealAnimalInfos(AestheticCompositionData *data, std::vector<AnimalInfo> &animals) {
    multi_animal::animalInfos(data, animals, "AestheticRuleMultiAnimalSquare");
}

// `groups` receives the outcome. Both lists go on by non-const reference, so a caller should not
// count on `animals` keeping its order or content.
void AestheticRuleMultiAnimalSquare::getCombineHeads(std::vector<AnimalInfo> &animals,
                                                     std::vector<AnimalInfo> &groups) {
    multi_animal::groupHeads(kStyle, animals, groups);
}

Rect AestheticRuleMultiAnimalSquare::cropWithDefaultBySlidingWindow(AestheticCompositionData *data,
                                                                    std::vector<AnimalInfo> &animals, float scale,
                                                                    std::vector<AnimalMetadata> records) {
    return multi_animal::cropBySlidingWindow(kStyle, data, animals, scale, records);
}

// `anchor` and `anchorIndex` describe the same choice in two forms and are forwarded unchecked;
// the caller must keep them in step with `groups` and `count`.
Rect AestheticRuleMultiAnimalSquare::calPetsCrop(AestheticCompositionData *data, std::vector<AnimalMetadata> records,
                                                 Rect &crop, float scale, std::vector<AnimalInfo> groups, int count,
                                                 Rect anchor, int anchorIndex) {
    return multi_animal::petsCrop(kStyle, data, records, crop, scale, groups, count, anchor, anchorIndex);
}

// Unlike its neighbours, this step takes just the wide flag of kStyle rather than the whole style.
Rect AestheticRuleMultiAnimalSquare::cropWithDefaultBycombineHeads(AestheticCompositionData *data,
                                                                   std::vector<AnimalInfo> groups, float scale,
                                                                   Rect anchor) {
    return multi_animal::cropByCombinedHeads(data, groups, scale, anchor, kStyle.wide);
}

// The third parameter is unnamed and has no effect on the result: the placement depends on screen,
// photo, subject and scale.
Rect AestheticRuleMultiAnimalSquare::cropMultiDefaultComplete(Point screen, Point image, Rect, Rect subject,
                                                              float scale) {
    return multi_animal::fullWidthPlacement(screen, image, subject, scale);
}

void AestheticRuleMultiAnimalSquare::calAnimalPositon(Rect crop, std::vector<AnimalInfo> groups,
                                                      AestheticCompositionData *data) {
    multi_animal::locate(kStyle, crop, groups, data);
}

// The request is not used, so the result depends on `crop` and `groups` alone and nothing is
// recorded in `data`.
int AestheticRuleMultiAnimalSquare::calAnimalHeadCenter(Rect crop, std::vector<AnimalInfo> groups,
                                                        AestheticCompositionData *) {
    return multi_animal::headCentre(crop, groups);
}

Rect AestheticRuleMultiAnimalSquare::calHeadRect(std::vector<AnimalMetadata> records, AestheticCompositionData *data) {
    return multi_animal::headUnion(records, data);
}

Rect AestheticRuleMultiAnimalSquare::calBodyRect(std::vector<AnimalMetadata> records, AestheticCompositionData *data) {
    return multi_animal::bodyUnionFound(records, data);
}

void AestheticRuleMultiAnimalSquare::dealAestheticRule(std::vector<AnimalMetadata> records,
                                                       AestheticCompositionData *data) {
    // Both rects are finished before dealByRecords starts, so it can rely on what calBodyRect
    // recorded in `data`. C++ leaves the order of the two calls open, however, so neither of them
    // may depend on a value the other writes.
    multi_animal::dealByRecords(records, data, calHeadRect(records, data), calBodyRect(records, data));
}

void AestheticRuleMultiAnimalSquare::dealAestheticWithoutHead(Rect rect, std::vector<AnimalMetadata> records,
                                                              AestheticCompositionData *data) {
    multi_animal::dealWithoutHead(rect, records, data);
}

void AestheticRuleMultiAnimalSquare::dealAestheticWithHead(Rect rect, AestheticCompositionData *data) {
    multi_animal::dealWithHead(rect, data);
}
