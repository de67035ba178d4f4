// The head rectangles the wide, square and small-square hybrid rules compare, and their animal-head fix.
#ifndef AESTHETIC_COMPOSITION_OBJECTS_HYBRID_HEAD_RECTS_H
#define AESTHETIC_COMPOSITION_OBJECTS_HYBRID_HEAD_RECTS_H

#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/geometry.h"

namespace hybrid_heads {

// Unions of the human heads (H), faces (F) and animal heads (A) and the largest human and animal heads.
// `growingOnly` lets only a rectangle larger than every earlier one of its list into a union. When A has
// width, `heads` = A with H and `withFaces` = A with F; otherwise both keep what the caller passed.
void headRects(const AestheticCompositionData *data, bool growingOnly, Rect &heads, Rect &withFaces,
               Rect &largestAnimal, Rect &largestHuman);
// More than two animal heads after the overlap filter: the crop is moved off them.
void fixAnimalHeads(AestheticCompositionData *data);

}  // namespace hybrid_heads

#endif
