// Crop of a photo with one person on the default (thin) screen: full-body, half-body or close-up by the
// person's skeleton, body, face and head.
#ifndef AESTHETIC_COMPOSITION_AESTHETIC_RULE_SINGLE_HUMAN_H
#define AESTHETIC_COMPOSITION_AESTHETIC_RULE_SINGLE_HUMAN_H

#include "aesthetic/composition/crop_params.h"
#include "aesthetic/composition/single_human_shot_rules.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticRuleSingleHuman : public SingleHumanShotRules {
public:
    AestheticRuleSingleHuman() : SingleHumanShotRules("AestheticRuleSingleHuman", true) {}

    // A person small on the screen gets the zoomed centred crop; otherwise the rule of the skeleton, or
    // of body, face and head. Writes compositionResult.cropRect (a person with no usable part leaves it).
    void dealAestheticRule(HumanMetadata human, AestheticCompositionData *data);
    // Body (full or cut by the photo's bottom), else face, else head.
    void dealAestheticRuleWithoutBones(HumanMetadata human, AestheticCompositionData *data);
};

#endif
