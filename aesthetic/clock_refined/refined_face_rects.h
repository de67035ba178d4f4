// The face rectangles the refined human clocks keep clear of.
#ifndef AESTHETIC_CLOCK_REFINED_REFINED_FACE_RECTS_H
#define AESTHETIC_CLOCK_REFINED_REFINED_FACE_RECTS_H

#include <cstdint>
#include <vector>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/interface/records/composition_data.h"

namespace refined_faces {

// Bounding boxes of each face's landmarks, kept where both sides are positive.
std::vector<Rect> landmarkBoxesOf(const AestheticCompositionData &data);

// Bounding boxes of each face's landmarks (both sides positive); the faces' own rectangles when no
// landmarks give one; empty without faces.
std::vector<Rect> faceRectsOf(const AestheticCompositionData &data);

// Walks `results` in order: a ratio below the running bound (from 1.0) becomes the minimum, of `style`;
// a ratio of 0 or less is also copied to `clear`.
void keepSmallestBelowOne(const std::vector<ClockResult> &results, std::vector<ClockResult> &clear,
                          ClockResult &minimum, int32_t &minStyle, int32_t style);

}  // namespace refined_faces

#endif
