// Crop around one salient rectangle.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_SALIENT_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_SALIENT_H

#include <cstdint>

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleSingleSalient {
public:
    // Chooses between the complete, partial and balance rules; writes compositionResult.cropRect.
    void dealAestheticRule(AestheticCompositionData *data, Rect subject, int32_t balanceStatus);
    // Keeps the subject wholly inside the crop at the given cover scale.
    void dealCompleteRule(AestheticCompositionData *data, Rect subject, float scale);
    // For a subject that can only partly fit.
    void dealPartialRule(AestheticCompositionData *data, Rect subject, float scale);
};

#endif
