// Crop around one salient rectangle, thin screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_SALIENT_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_SALIENT_H

#include "aesthetic/composition_objects/salient_status.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleSingleSalient {
public:
    // The scene front-end's rule: the subject is enlarged to fill the space under the clock zone.
    void dealAestheticRuleForDof(AestheticCompositionData *data, Rect segRect, BalanceStatus balance);
    // Picks the rule by the subject's size at the cover scale `screenScale`; `scale` is the enlarged one.
    void handleDeviceRatioCheckForDof(AestheticCompositionData *data, Rect rect, float screenScale, float scale,
                                      BalanceStatus balance);
    void dealCompleteRuleForDof(AestheticCompositionData *data, Rect rect, float scale);

    // Chooses between the complete, partial and balance rules at the cover scale; writes
    // compositionResult.cropRect.
    void dealAestheticRule(AestheticCompositionData *data, Rect subject, BalanceStatus balance);
    // Keeps the subject wholly inside the crop at the given scale.
    void dealCompleteRule(AestheticCompositionData *data, Rect subject, float scale);
    // For a subject cut by the image border: centred on it.
    void dealPartialRule(AestheticCompositionData *data, Rect subject, float scale);
    // For a subject wider than the screen: keeps its heavier half.
    void dealBalanceRule(AestheticCompositionData *data, Rect subject, float scale, BalanceStatus balance);
};

#endif
