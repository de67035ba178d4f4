/*
 * Crops animal photos for small square screens through animal_records::dealByCount, lending it an
 * AestheticAnimalCompositionSquare as front-end but supplying its own rules for one and for
 * several animals. With several, the same rule object makes a second pass over the crop for the
 * heads.
 */
#include "aesthetic/composition_objects/aesthetic_animal_composition_small_square.h"

#include <vector>

#include "aesthetic/composition_objects/aesthetic_animal_composition_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_animal_small_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_animal_small_square.h"
#include "aesthetic/composition_objects/animal_records.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/interface/aesthetic_log.h"

// The square front-end's pairing and classification; no aspect check.
void AestheticAnimalCompositionSmallSquare::dealAesthetic(AestheticCompositionData *data) {
    AestheticAnimalCompositionSquare square;
    animal_records::dealByCount(
        square, data, "AestheticAnimalCompositionSmallSquare", false,
        [data](const AnimalMetadata &animal) {
            AestheticRuleSingleAnimalSmallSquare().dealAestheticRule(animal, data);
        },
        [data](const std::vector<AnimalMetadata> &animals, const std::vector<Rect> &heads) {
            AestheticRuleMultiAnimalSmallSquare rule;
            rule.dealAesthetic(data, animals);
            // Has to follow dealAesthetic: it takes cropRect as that call left it, plus the head
            // boxes the first pass was not given.
            rule.fixAnimalHeadCrop(heads, data->compositionResult.cropRect, data->pixelMapInfo);
        });
}
