// Crop of a photo judged by its salient subjects, square screens.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_SQUARE_H
#define AESTHETIC_COMPOSITION_OBJECTS_AESTHETIC_SCENE_COMPOSITION_SQUARE_H

#include "aesthetic/interface/records/composition_data.h"

class AestheticSceneCompositionSquare {
public:
    // Writes the chosen crop to compositionResult.cropRect.
    void dealAesthetic(AestheticCompositionData *data);
};

#endif
