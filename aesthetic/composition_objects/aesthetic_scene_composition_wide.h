// Crop of a photo judged by its salient subjects, wide screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_WIDE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_WIDE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticSceneCompositionWide {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
