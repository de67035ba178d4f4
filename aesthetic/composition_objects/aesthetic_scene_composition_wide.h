// Crop of a photo judged by its salient subjects, wide screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_WIDE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_WIDE_H

#include "aesthetic/composition_objects/salient_regions.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticSceneCompositionWide : public SalientRegionAnalysis {
public:
    // Writes the chosen crop to compositionResult.cropRect and the subject's location.
    void dealAesthetic(AestheticCompositionData *data);
    // location: LEFT or RIGHT when the subject's centre is a tenth of the crop width or more off the
    // crop's centre, else MID.
    void calSalientPositon(Rect segRect, Rect crop, AestheticCompositionData *data);
};

#endif
