/*
 * Weighs one person against the largest head and finds the box that stands for the face, falling
 * back from landmarks to key points to the head.
 */
#include "aesthetic/composition/human_info.h"

#include "aesthetic/composition/multi_human_geometry.h"

namespace {

constexpr float kHeadWeightScale = 10.0f;

}  // namespace

void HumanInfo::calWeight(int64_t largestHeadArea, const Point &) {
    weight = 0.0f;
    // Also keeps the division below away from a zero area.
    if (largestHeadArea >= 1) {
        weight = kHeadWeightScale * static_cast<float>(rectArea(headRect)) / static_cast<float>(largestHeadArea);
    }
    if (hasFace) {
        weight += 1.0f;
    }
    if (hasBones) {
        weight += 1.0f;
    }
}

Rect HumanInfo::getFacePointRect() const {
    if (hasFace) {
        if (face.points.empty()) {
            // A face without landmarks ends here with an empty box; key points and head are not
            // tried.
            return Rect{};
        }
        const Point &first = face.points.front();
        // Seeded with a real point, since an empty box would pull in the origin.
        RectUnion box(first.x, first.y, first.x, first.y);
        for (const Point &point : face.points) {
            box.includePoint(point);
        }
        return box.toRect();
    }
    if (hasBones) {
        const Rect head = bones.calHeadBonesRect();
        if (head.width > 0) {
            return head;
        }
    }
    return centralHalfOf(headRect);
}

Rect centralHalfOf(const Rect &head) {
    return rectFrom64(static_cast<int64_t>(head.x) + head.width / 4, static_cast<int64_t>(head.y) + head.height / 4,
                      head.width / 2, head.height / 2);
}
