// One dog or cat as the animal rules see it: its body and head rectangles and how much of it shows.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_ANIMAL_METADATA_H
#define AESTHETIC_COMPOSITION_OBJECTS_ANIMAL_METADATA_H

#include <cstdint>

#include "aesthetic/interface/records/geometry.h"

enum AnimalType : int32_t {
    ALL = 0,   // the whole animal inside the image
    HALF = 1,  // body cut by the image border
    HEAD = 2,  // only the head counts
    NONE = 3,  // nothing usable
};

struct AnimalMetadata {
    Rect bodyRect;  // zero when hasBody is false
    Rect headRect;  // zero when hasHead is false
    bool hasHead = false;
    bool hasBody = false;
    int32_t type = NONE;
};

#endif
