/*
 * Crops a photo of people and animals for a wide screen. The largest animal head and the largest
 * human head are measured, their areas choose the front-end that writes the crop, and the
 * animal-head fix then works on that crop, so it must follow the front-end. The head union is
 * measured too, but the crop is not centred on it here.
 */
#include "aesthetic/composition_objects/aesthetic_rule_hybrid_human_animal_wide.h"

#include <vector>

#include "aesthetic/composition/aesthetic_human_composition_wide.h"
#include "aesthetic/composition_objects/aesthetic_animal_composition_wide.h"
#include "aesthetic/composition_objects/hybrid_head_rects.h"
#include "aesthetic/composition_objects/multi_animal_steps.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticRuleHybridHumanAnimalWide::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleHybridHumanAnimal::dealAesthetic");
    Rect heads{};
    Rect withFaces{};
    Rect largestAnimal{};
    Rect largestHuman{};
    getHeadRect(data, heads, withFaces, largestAnimal, largestHuman);
    AestheticHumanCompositionWide human;
    std::vector<HumanMetadata> people;
    human.processHumanJsMetadata(data->metadata.humanMetadata, people);
    AC_LOGI("AestheticHumanCompositionWide humanMetadatas size: %lu", static_cast<unsigned long>(people.size()));
    human.fixHumanMetaData(people, data, data->pixelMapInfo);
    // Integer third, strict comparison: against an animal area of 3000, a human area of 999 sends
    // the photo to the animal front-end and 1000 to the human one.
    if (multi_animal::areaOf(largestHuman) < multi_animal::areaOf(largestAnimal) / 3) {
        AestheticAnimalCompositionWide().dealAesthetic(data);
    } else {
        human.dealAesthetic(data);
    }
    fixHybridHeadCrop(data);
}

void AestheticRuleHybridHumanAnimalWide::getHeadRect(AestheticCompositionData *data, Rect &heads, Rect &withFaces,
                                                     Rect &largestAnimal, Rect &largestHuman) {
    hybrid_heads::headRects(data, false, heads, withFaces, largestAnimal, largestHuman);
}

void AestheticRuleHybridHumanAnimalWide::fixHybridHeadCrop(AestheticCompositionData *data) {
    hybrid_heads::fixAnimalHeads(data);
}
