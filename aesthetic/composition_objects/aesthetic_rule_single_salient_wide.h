// Crop around one salient rectangle, wide screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_SALIENT_WIDE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_SALIENT_WIDE_H

#include "aesthetic/composition_objects/salient_status.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleSingleSalientWide {
public:
    // Partial at a border, balance when wider than the screen and lopsided, small-complete when the
    // subject covers at most a third of the screen each way, else complete; all at the cover scale.
    void dealAestheticRule(AestheticCompositionData *data, Rect subject, BalanceStatus balance);
    void dealPartialRule(AestheticCompositionData *data, Rect subject, float scale);
    // The complete rule with the subject centred vertically.
    void dealSmallCompleteRule(AestheticCompositionData *data, Rect subject, float scale);
    void dealCompleteRule(AestheticCompositionData *data, Rect subject, float scale);
    void dealBalanceRule(AestheticCompositionData *data, Rect subject, float scale, BalanceStatus balance);
};

#endif
