// Crop of a photo judged by its salient subjects, thin screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticSceneComposition {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
