/*
 * Turns face landmarks into rectangles, and separately scans scored candidates for the least
 * overlap. The landmark boxes are tried first, and the detector's rectangles replace them only
 * when the whole list of boxes is empty.
 */
#include "aesthetic/clock_refined/refined_face_rects.h"

#include <algorithm>
#include <cstdint>

#include "aesthetic/clock_core/clock_number.h"

namespace refined_faces {

std::vector<Rect> landmarkBoxesOf(const AestheticCompositionData &data) {
    std::vector<Rect> rects;
    for (const Face &face : data.metadata.humanMetadata.faces) {
        if (face.points.empty()) {
            continue;
        }
        int32_t minX = face.points.front().x;
        int32_t minY = face.points.front().y;
        int32_t maxX = minX;
        int32_t maxY = minY;
        for (const Point &point : face.points) {
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
        // Widened first, since the difference of two 32-bit coordinates can overflow. A single
        // landmark, or landmarks in one line along an axis, gives a side of 0 and no box.
        const int64_t width = static_cast<int64_t>(maxX) - minX;
        const int64_t height = static_cast<int64_t>(maxY) - minY;
        if (width > 0 && height > 0) {
            rects.push_back(Rect{minX, minY, clock_number::clampToInt(width), clock_number::clampToInt(height)});
        }
    }
    return rects;
}

std::vector<Rect> faceRectsOf(const AestheticCompositionData &data) {
    std::vector<Rect> rects = landmarkBoxesOf(data);
    const std::vector<Face> &faces = data.metadata.humanMetadata.faces;
    // One usable landmark box is enough to skip this, and faces without a box are then left out.
    if (rects.empty()) {
        for (const Face &face : faces) {
            rects.push_back(face.rect);
        }
    }
    return rects;
}

void keepSmallestBelowOne(const std::vector<ClockResult> &results, std::vector<ClockResult> &clear,
                          ClockResult &minimum, int32_t &minStyle, int32_t style) {
    // The bound starts anew on each call and does not look at the ratio already in `minimum`. The
    // strict comparison keeps the earlier of two equal ratios.
    float bound = 1.0f;
    for (const ClockResult &candidate : results) {
        if (candidate.ratio < bound) {
            minimum = candidate;
            minStyle = style;
            bound = candidate.ratio;
        }
        if (candidate.ratio <= 0.0f) {
            clear.push_back(candidate);
        }
    }
}

}  // namespace refined_faces
