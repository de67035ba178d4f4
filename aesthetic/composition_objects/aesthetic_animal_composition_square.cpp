/*
 * Chooses the crop for animal photos on square screens: animal_records::dealByCount picks between
 * a rule for one animal and a rule for several, each writing its crop into data. The screen-aspect
 * check comes after the rules, so it has the last word on cropRect. Pairing, fallback and
 * classification are thin forwards to animal_records.
 */
#include "aesthetic/composition_objects/aesthetic_animal_composition_square.h"

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal_square.h"
#include "aesthetic/composition_objects/animal_records.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticAnimalCompositionSquare::dealAesthetic(AestheticCompositionData *data) {
    animal_records::dealByCount(
        *this, data, "AestheticAnimalCompositionSquare", false,
        [data](const AnimalMetadata &animal) { AestheticRuleSingleAnimalSquare().dealAestheticRule(animal, data); },
        [data](const std::vector<AnimalMetadata> &animals, const std::vector<Rect> &) {
            AestheticRuleMultiAnimalSquare().dealAesthetic(data, animals);
        });
    // Whatever the rule chose.
    animal_records::tookCentreForScreenAspect(data, "AestheticAnimalCompositionSquare");
}

void AestheticAnimalCompositionSquare::processAniMalJsMetadata(std::vector<Rect> bodies, std::vector<Rect> heads,
                                                               std::vector<AnimalMetadata> &out) {
    // Both lists arrive by value, so they can be moved on and the caller's own vectors stay as
    // they were.
    animal_records::pair(std::move(bodies), std::move(heads), out);
}

void AestheticAnimalCompositionSquare::fixAnimalData(std::vector<AnimalMetadata> &animals,
                                                     AestheticCompositionData *data) {
    // The fallback goes first: a record it put in the list after the loop would be left without a
    // type.
    animal_records::segmentationFallback(animals, data);
    for (AnimalMetadata &animal : animals) {
        getAnimalType(animal, data->pixelMapInfo);
    }
}

void AestheticAnimalCompositionSquare::getAnimalType(AnimalMetadata &animal, Point image) {
    animal_records::classifyWithMargin(animal, image, "AestheticAnimalCompositionSquare", false);
}
