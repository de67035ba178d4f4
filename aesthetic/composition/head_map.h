// One head of a photo with several people and what belongs to it: the face and the key-point record
// attached to it. Shared by the multi-person rules of every screen shape.
#ifndef AESTHETIC_COMPOSITION_HEAD_MAP_H
#define AESTHETIC_COMPOSITION_HEAD_MAP_H

#include <cstdint>

#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

struct HeadMap {
    bool hasBones = false;
    bool hasFace = false;
    Rect headRect;  // a detected head, or the face or key-point head box that had no head
    Face face;      // all zero unless hasFace
    Bones bones;    // all zero unless hasBones
};

// The size key of the two-person rule: the face's area, else the area of the key-point head box, else 0.
int64_t headMapSizeKey(const HeadMap &map);
// The rectangle a head map stands for in the sliding window: face, else key-point head box, else head.
Rect headMapWindowRect(const HeadMap &map);

#endif
