// One weighted person of a photo with several people, built by the multi-person rules from the request's
// heads, faces, key-point records and bodies. A value type: copies carry their own point vectors.
#ifndef AESTHETIC_COMPOSITION_HUMAN_INFO_H
#define AESTHETIC_COMPOSITION_HUMAN_INFO_H

#include <cstdint>

#include "aesthetic/interface/records/geometry.h"
#include "aesthetic/interface/records/subjects.h"

struct HumanInfo {
    Rect headRect;
    Rect bodyRect;
    Face face;
    Bones bones;
    bool hasHead = false;
    bool hasFace = false;
    bool hasBones = false;
    bool hasBody = false;
    float weight = 0.0f;

    // weight = 10 x area(headRect) / largestHeadArea (0 when that area is below 1), plus 1 with a face and
    // 1 with a skeleton: a bare head of a fifth of the largest head weighs 2, with a face a tenth does.
    void calWeight(int64_t largestHeadArea, const Point &pixelMapInfo);
    // Box of the face landmarks (every point, whatever its score), else the key-point head box when it
    // is wider than 0, else the central half of the head.
    Rect getFacePointRect() const;
};

// The central half of a head rectangle (integer halves and quarters).
Rect centralHalfOf(const Rect &head);

#endif
