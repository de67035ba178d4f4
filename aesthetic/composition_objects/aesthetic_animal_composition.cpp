/*
 * Chooses the crop for animal photos on thin screens by handing animal_records::dealByCount two
 * callbacks, one for a single animal and one for several. The screen-aspect check comes first and
 * ends the method if it takes the crop, so no rule runs then. The other methods forward pairing,
 * fallback and classification to animal_records.
 */
#include "aesthetic/composition_objects/aesthetic_animal_composition.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal.h"
#include "aesthetic/composition_objects/animal_records.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticAnimalComposition::dealAesthetic(AestheticCompositionData *data) {
    if (animal_records::tookCentreForScreenAspect(data, "AestheticAnimalComposition")) {
        return;
    }
    animal_records::dealByCount(
        *this, data, "AestheticAnimalComposition", false,
        [data](const AnimalMetadata &animal) { AestheticRuleSingleAnimal().dealAestheticRule(animal, data); },
        [data](const std::vector<AnimalMetadata> &, const std::vector<Rect> &) {
            // This rule works from data alone; the paired records and head boxes given to the
            // callback are not passed on.
            AestheticRuleMultiAnimal().dealAesthetic(data);
        });
}

void AestheticAnimalComposition::processAniMalJsMetadata(std::vector<Rect> bodies, std::vector<Rect> heads,
                                                         std::vector<AnimalMetadata> &out) {
    animal_records::pair(std::move(bodies), std::move(heads), out);
}

void AestheticAnimalComposition::fixAnimalData(std::vector<AnimalMetadata> &animals, AestheticCompositionData *data) {
    // Runs before the loop so that the records it leaves in the list are the ones classified.
    animal_records::segmentationFallback(animals, data);
    for (AnimalMetadata &animal : animals) {
        getAnimalType(animal, data->pixelMapInfo);
    }
}

void AestheticAnimalComposition::getAnimalType(AnimalMetadata &animal, Point image) {
    animal_records::classifyThin(animal, image);
}
