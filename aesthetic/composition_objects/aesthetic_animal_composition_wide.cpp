/*
 * Chooses the crop for animal photos on wide screens, with dealByCount selecting the rule for one
 * or for several animals and the screen-aspect check following it with the last word.
 * Classification takes two steps here: a first type from the animal and the image size, then a
 * correction for tall heads that also needs the screen.
 */
#include "aesthetic/composition_objects/aesthetic_animal_composition_wide.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_wide.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal_wide.h"
#include "aesthetic/composition_objects/animal_records.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// One tag for dealByCount, the aspect check and the classification, so their uses can't drift
// apart.
constexpr const char *kName = "AestheticAnimalCompositionWide";

}  // namespace

void AestheticAnimalCompositionWide::dealAesthetic(AestheticCompositionData *data) {
    animal_records::dealByCount(
        *this, data, kName, true,
        [data](const AnimalMetadata &animal) { AestheticRuleSingleAnimalWide().dealAestheticRule(animal, data); },
        [data](const std::vector<AnimalMetadata> &animals, const std::vector<Rect> &) {
            AestheticRuleMultiAnimalWide().dealAesthetic(data, animals);
        });
    // Whatever the rule chose.
    animal_records::tookCentreForScreenAspect(data, kName);
}

void AestheticAnimalCompositionWide::processAniMalJsMetadata(std::vector<Rect> bodies, std::vector<Rect> heads,
                                                             std::vector<AnimalMetadata> &out) {
    animal_records::pair(std::move(bodies), std::move(heads), out);
}

void AestheticAnimalCompositionWide::fixAnimalData(std::vector<AnimalMetadata> &animals,
                                                   AestheticCompositionData *data) {
    animal_records::segmentationFallback(animals, data);
    for (AnimalMetadata &animal : animals) {
        getAnimalType(animal, data->pixelMapInfo);
        // Must follow getAnimalType: it acts on records already typed ALL or HALF, and run earlier
        // its HEAD result could be overwritten by the first step.
        getAnimalTypeEx(animal, data);
    }
}

void AestheticAnimalCompositionWide::getAnimalType(AnimalMetadata &animal, Point image) {
    // Shares classifyWithMargin with the square front-end, which passes false for the last flag.
    animal_records::classifyWithMargin(animal, image, kName, true);
}

void AestheticAnimalCompositionWide::getAnimalTypeEx(AnimalMetadata &animal, AestheticCompositionData *data) {
    animal_records::promoteTallHead(animal, data);
}
