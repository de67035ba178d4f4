// Snaps a segmentation rectangle that stops within 1 % of an image border to that border.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_SCENE_SEG_RECT_H
#define AESTHETIC_COMPOSITION_OBJECTS_SCENE_SEG_RECT_H

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

// Updates `rect` and returns it.
Rect getSegRect(AestheticCompositionData *data, Rect &rect);

#endif
