// Crop of a photo judged by its salient subjects, square and small square screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_SQUARE_H

#include <cstdint>

#include "aesthetic/composition_objects/salient_regions.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticSceneCompositionSquare : public SalientRegionAnalysis {
public:
    // Writes the chosen crop to compositionResult.cropRect and the subject's location.
    void dealAesthetic(AestheticCompositionData *data);
    // The segmentation rectangle's horizontal centre.
    int32_t calSceneSegCenter(Rect segRect);
    // location by the centre rule of the wide front-end.
    void calScenePositon(Rect segRect, Rect crop, AestheticCompositionData *data);
    // A large subject placed MID turns LEFT or RIGHT when the mask is lopsided in the crop.
    void fixMidToLR(Rect &subject, AestheticCompositionData *data, float scale, Rect &crop);
    void getMaskCount(int32_t &countLeft, int32_t &countRight, AestheticCompositionData *data, Rect crop);
};

#endif
