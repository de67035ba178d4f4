/*
 * Builds groups of people as unions of rectangles: a group starts from one person, grows as others
 * join, and unionsOfGroups then merges a range of groups into one box per kind of rectangle.
 */
#include "aesthetic/composition/multi_human_merge_info.h"

#include <algorithm>

#include "aesthetic/composition/multi_human_geometry.h"

namespace {

// An invalid group would drag its meaningless edges into the union, so the part replaces it.
// Otherwise spans of 100 to 150 and 130 to 210 become 100 to 210.
Rect grown(const Rect &group, const Rect &part) {
    if (!isValidRect(group)) {
        return part;
    }
    RectUnion both(group.x, group.y, rectRight(group), rectBottom(group));
    both.include(part);
    return both.toRect();
}

}  // namespace

Rect faceEstimateOf(const HumanInfo &person) {
    if (person.hasFace) {
        return person.face.rect;
    }
    if (person.hasBones) {
        const Rect head = person.bones.calHeadBonesRect();
        // Key points can give a box of width 0, which falls through to the head.
        if (head.width > 0) {
            return head;
        }
    }
    return centralHalfOf(person.headRect);
}

MultiHumanMergeInfo::MultiHumanMergeInfo(const HumanInfo &person)
    : headRect(person.headRect),
      bodyRect(person.bodyRect),
      faceRect(faceEstimateOf(person)),
      facePointRect(person.getFacePointRect()),
      weight(person.weight),
      members{person} {}

void MultiHumanMergeInfo::combineWithHumanInfo(const HumanInfo &person) {
    headRect = grown(headRect, person.headRect);
    bodyRect = grown(bodyRect, person.bodyRect);
    faceRect = grown(faceRect, faceEstimateOf(person));
    facePointRect = grown(facePointRect, person.getFacePointRect());
    // The largest weight, not the sum, so many light people do not outrank one heavy person.
    weight = std::max(weight, person.weight);
    members.push_back(person);
}

GroupUnions unionsOfGroups(const std::vector<MultiHumanMergeInfo> &groups, size_t left, size_t right) {
    RectUnion heads;
    RectUnion faces;
    RectUnion facePoints;
    RectUnion bodies;
    const auto includeValid = [](RectUnion &box, const Rect &rect) {
        if (isValidRect(rect)) {
            box.include(rect);
        }
    };
    // A right beyond the list is cut off at its end, and with left above right nothing is
    // included.
    for (size_t i = left; i <= right && i < groups.size(); ++i) {
        includeValid(heads, groups[i].headRect);
        includeValid(faces, groups[i].faceRect);
        includeValid(facePoints, groups[i].facePointRect);
        includeValid(bodies, groups[i].bodyRect);
    }
    return GroupUnions{heads.toRect(), faces.toRect(), facePoints.toRect(), bodies.toRect()};
}
