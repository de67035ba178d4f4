// Crop of a photo with one person on a small-square screen: the square rule's zoom, body type, vertical
// placement and location, with a LEFT or RIGHT person's crop flush with the body's side.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_SINGLE_HUMAN_SMALL_SQUARE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_SINGLE_HUMAN_SMALL_SQUARE_H

#include "aesthetic/composition/aesthetic_rule_single_human_square.h"
#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleSingleHumanSmallSquare : private AestheticRuleSingleHumanSquare {
public:
    AestheticRuleSingleHumanSmallSquare();

    // Writes compositionResult.cropRect, location, BodyType (and isWideSubject for a wide half body).
    void dealAestheticRule(HumanMetadata human, AestheticCompositionData *data);
};

#endif
