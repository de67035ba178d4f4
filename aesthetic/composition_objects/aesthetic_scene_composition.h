// Crop of a photo judged by its salient subjects, thin screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_H

#include <vector>

#include "aesthetic/composition_objects/salient_regions.h"
#include "aesthetic/interface/records/composition_data.h"

class AestheticSceneComposition : public SalientRegionAnalysis {
public:
    // Writes the chosen crop to compositionResult.cropRect; an empty mask leaves it as it was.
    void dealAesthetic(AestheticCompositionData *data);
    // Lock screen: region rectangles of the full image moved into the reduced one and clipped to it.
    static void shiftIntoReducedImage(std::vector<Rect> &rects, const Point &full, const Point &reduced);
};

#endif
