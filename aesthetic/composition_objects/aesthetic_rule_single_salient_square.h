// Crop around one salient rectangle, square screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_SALIENT_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_SINGLE_SALIENT_SQUARE_H

#include "aesthetic/composition_objects/salient_status.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleSingleSalientSquare {
public:
    // The subject clamped into the image; then partial at a border, balance when wider than the screen
    // and lopsided, else complete; all at the cover scale.
    void dealAestheticRule(AestheticCompositionData *data, Rect subject, BalanceStatus balance);
    void dealPartialRule(AestheticCompositionData *data, Rect subject, float scale);
    void dealCompleteRule(AestheticCompositionData *data, Rect subject, float scale);
    void dealBalanceRule(AestheticCompositionData *data, Rect subject, float scale, BalanceStatus balance);
    // Grows the rectangle about its centre by the two factors, then clamps it into the image.
    void updateSegRect(AestheticCompositionData *data, Rect &rect, float widthFactor, float heightFactor);
    // Clamps the rectangle into the image.
    void fixSegRect(AestheticCompositionData *data, Rect &rect);
};

#endif
