/*
 * Chooses the crop of a photo with several animals on a wide screen through the same shared
 * multi_animal functions as the square rule, but with the wide flag set. dealAesthetic collects
 * the AnimalInfo entries, then either stores the sliding-window crop at the screen scale or,
 * without entries, falls back to the wide scene composition. The other methods mostly forward
 * their arguments, adding kStyle where the shared step needs it. Results are written to
 * AestheticCompositionData, and the class itself keeps nothing between calls.
 */
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_wide.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_wide.h"
#include "aesthetic/composition_objects/multi_animal_groups.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// The true flag selects the wide behaviour in the shared steps; the name identifies this class to
// them.
constexpr multi_animal::GroupStyle kStyle{"AestheticRuleMultiAnimalWide", true};

}  // namespace

// There are three outcomes: a sliding-window crop when infos were found, the wide scene
// composition when there are none and the status is 0, and otherwise no write at all, which leaves
// cropRect as it came in.
void AestheticRuleMultiAnimalWide::dealAesthetic(AestheticCompositionData *data, std::vector<AnimalMetadata> animals) {
    AC_LOGI("AestheticRuleMultiAnimalWide::dealAesthetic");
    std::vector<AnimalInfo> infos;
    dealAnimalInfos(data, infos);
    if (!infos.empty()) {
        const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
        AC_LOGI("AestheticAnimalCompositionWide dealAesthetic first scale %{public}f", s);
        // `infos` goes by reference and `animals` by value, so the sliding window may rework the
        // former while the caller's records stay untouched.
        data->compositionResult.cropRect = cropWithDefaultBySlidingWindow(data, infos, s, animals);
        return;
    }
    if (data->metadata.segInfo.status == 0) {
        AC_LOGI("AestheticRuleMultiAnimalWide::dealAesthetic to AestheticSceneCompositionWide.dealAesthetic");
        AestheticSceneCompositionWide().dealAesthetic(data);
    }
}

// Passes a null name where the square rule passes its class name; the entries are collected by the
// same function.
void AestheticRuleMultiAnimalWide::dealAnimalInfos(AestheticCompositionData *data, std::vector<AnimalInfo> &animals) {
    multi_animal::animalInfos(data, animals, nullptr);
}

void AestheticRuleMultiAnimalWide::getCombineHeads(std::vector<AnimalInfo> &animals, std::vector<AnimalInfo> &groups) {
    multi_animal::groupHeads(kStyle, animals, groups);
}

Rect AestheticRuleMultiAnimalWide::cropWithDefaultBySlidingWindow(AestheticCompositionData *data,
                                                                  std::vector<AnimalInfo> &animals, float scale,
                                                                  std::vector<AnimalMetadata> records) {
    return multi_animal::cropBySlidingWindow(kStyle, data, animals, scale, records);
}

Rect AestheticRuleMultiAnimalWide::calPetsCrop(AestheticCompositionData *data, std::vector<AnimalMetadata> records,
                                               Rect &crop, float scale, std::vector<AnimalInfo> groups, int count,
                                               Rect anchor, int anchorIndex) {
    return multi_animal::petsCrop(kStyle, data, records, crop, scale, groups, count, anchor, anchorIndex);
}

Rect AestheticRuleMultiAnimalWide::cropWithDefaultBycombineHeads(AestheticCompositionData *data,
                                                                 std::vector<AnimalInfo> groups, float scale,
                                                                 Rect anchor) {
    // The flag is read from kStyle instead of being written out as true, so this step cannot drift
    // away from the other wide steps.
    return multi_animal::cropByCombinedHeads(data, groups, scale, anchor, kStyle.wide);
}

// The unnamed rect is ignored, as in the square rule.
Rect AestheticRuleMultiAnimalWide::cropMultiDefaultComplete(Point screen, Point image, Rect, Rect subject,
                                                            float scale) {
    return multi_animal::fullWidthPlacement(screen, image, subject, scale);
}

void AestheticRuleMultiAnimalWide::calAnimalPositon(Rect crop, std::vector<AnimalInfo> groups,
                                                    AestheticCompositionData *data) {
    multi_animal::locate(kStyle, crop, groups, data);
}

// Does not touch the request; recording a location in `data` is left to calAnimalPositon.
int AestheticRuleMultiAnimalWide::calAnimalHeadCenter(Rect crop, std::vector<AnimalInfo> groups,
                                                      AestheticCompositionData *) {
    return multi_animal::headCentre(crop, groups);
}

Rect AestheticRuleMultiAnimalWide::calHeadRect(std::vector<AnimalMetadata> records, AestheticCompositionData *data) {
    return multi_animal::headUnion(records, data);
}

Rect AestheticRuleMultiAnimalWide::calBodyRect(std::vector<AnimalMetadata> records, AestheticCompositionData *data) {
    return multi_animal::bodyUnionFound(records, data);
}

// The head and body unions are passed as arguments, so both exist before dealByRecords runs. Their
// own order is open in C++, which is harmless as long as neither reads what the other writes.
void AestheticRuleMultiAnimalWide::dealAestheticRule(std::vector<AnimalMetadata> records,
                                                     AestheticCompositionData *data) {
    multi_animal::dealByRecords(records, data, calHeadRect(records, data), calBodyRect(records, data));
}

void AestheticRuleMultiAnimalWide::dealAestheticWithoutHead(Rect rect, std::vector<AnimalMetadata> records,
                                                            AestheticCompositionData *data) {
    multi_animal::dealWithoutHead(rect, records, data);
}

void AestheticRuleMultiAnimalWide::dealAestheticWithHead(Rect rect, AestheticCompositionData *data) {
    multi_animal::dealWithHead(rect, data);
}

// Gives the head rect of the chosen group, or `fallback` when there is none to give: no groups, an
// index out of range, or a head without area. With two groups, index 2 and index -1 both return
// the fallback, and so does index 1 if its head is 40 by 0.
Rect AestheticRuleMultiAnimalWide::getProperCenterRect(Rect fallback, std::vector<AnimalInfo> &groups, int index) {
    // The order of the tests matters. A negative index has to be caught before the cast to size_t
    // turns it into a huge number, and the upper bound must hold before `groups` is indexed for
    // the area.
    if (groups.empty() || index < 0 || static_cast<size_t>(index) >= groups.size() ||
        multi_animal::areaOf(groups[static_cast<size_t>(index)].headRect) == 0) {
        return fallback;
    }
    return groups[static_cast<size_t>(index)].headRect;
}
