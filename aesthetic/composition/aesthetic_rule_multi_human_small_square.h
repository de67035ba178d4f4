// Crop of a photo with two to ten people on a small square screen: the square rule's people and groups,
// then the small-square crop centred on the chosen groups' heads and their skeletons.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_MULTI_HUMAN_SMALL_SQUARE_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_MULTI_HUMAN_SMALL_SQUARE_H

#include <vector>

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleMultiHumanSmallSquare {
public:
    // Writes compositionResult.cropRect and location; without a person the square scene rule decides
    // when the segmentation succeeded, else the crop stays. Only the number of records is read.
    static void dealAesthetic(std::vector<HumanMetadata> humans, AestheticCompositionData *data);
};

#endif
