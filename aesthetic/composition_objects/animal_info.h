// One animal, or a group of touching animals, as the multi-animal rules see it.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_ANIMAL_INFO_H
#define AESTHETIC_COMPOSITION_OBJECTS_ANIMAL_INFO_H

#include "aesthetic/interface/records/geometry.h"

struct AnimalInfo {
    bool hasBody = false;  // a body rectangle has been attached to this head
    Rect headRect;
    Rect bodyRect;  // zero while hasBody is false
};

#endif
