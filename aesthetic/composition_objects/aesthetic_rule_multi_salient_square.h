// Crop of a photo with several salient regions, square screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_SALIENT_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_RULE_MULTI_SALIENT_SQUARE_H

#include "aesthetic/composition_objects/salient_status.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

class AestheticRuleMultiSalientSquare {
public:
    // Keeps every region when their union fits the screen at the cover scale, else frames the largest.
    void dealAestheticRule(AestheticCompositionData *data, Rect segRect, SalientStatus status);
};

#endif
