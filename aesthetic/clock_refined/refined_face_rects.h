// The face rectangles the refined human clocks keep clear of.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_FACE_RECTS_H
#define AESTHETIC_CLOCK_REFINED_REFINED_FACE_RECTS_H

#include <vector>

#include "aesthetic/interface/records/composition_data.h"

namespace refined_faces {

// Bounding boxes of each face's landmarks (both sides positive); the faces' own rectangles when no
// landmarks give one; empty without faces.
std::vector<Rect> faceRectsOf(const AestheticCompositionData &data);

}  // namespace refined_faces

#endif
