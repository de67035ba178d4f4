// The head and body rectangles a clock must keep clear of, gathered from the request's subjects.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "aesthetic/clock_core/aesthetic_time_utils.h"
#include "aesthetic/clock_core/clock_number.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"

using clock_number::clampToInt;

namespace {

// Key points 0-4 of a skeleton: nose, eyes and ears.
constexpr size_t kSkeletonHeadPoints = 5;

// Rectangle held by its edges in 64 bits, so that position plus size cannot overflow: x 2147483000
// with width 1000 ends at 2147484000, beyond a 32-bit integer. Comparisons are made on these
// edges, and toRect goes back to position and size.
struct Box {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = 0;
    int64_t bottom = 0;

    // A single point has no area, nor do points lying on one horizontal or vertical line.
    bool hasArea() const { return right > left && bottom > top; }
    // Can only widen the box, so the box must start from a real point; a default one would draw
    // the origin in.
    void include(const Point &point) {
        left = std::min<int64_t>(left, point.x);
        top = std::min<int64_t>(top, point.y);
        right = std::max<int64_t>(right, point.x);
        bottom = std::max<int64_t>(bottom, point.y);
    }
    static Box of(const Point &point) { return Box{point.x, point.y, point.x, point.y}; }
    static Box of(const Rect &rect) {
        return Box{rect.x, rect.y, static_cast<int64_t>(rect.x) + rect.width,
                   static_cast<int64_t>(rect.y) + rect.height};
    }
    // The size is taken from the 64-bit edges before clamping, not from edges already cut to
    // range.
    Rect toRect() const {
        return Rect{clampToInt(left), clampToInt(top), clampToInt(right - left), clampToInt(bottom - top)};
    }
};

bool hasPositiveSize(const Rect &rect) { return rect.width > 0 && rect.height > 0; }

// Shared edges count as inside, so a rectangle contains its equal.
bool contains(const Rect &outer, const Rect &inner) {
    const Box o = Box::of(outer);
    const Box i = Box::of(inner);
    return i.left >= o.left && i.top >= o.top && i.right <= o.right && i.bottom <= o.bottom;
}

// Needs a common area: x ranges 0 to 10 and 10 to 20 touch but do not intersect. A rectangle
// without area never intersects anything.
bool intersects(const Rect &a, const Rect &b) {
    const Box p = Box::of(a);
    const Box q = Box::of(b);
    return std::max(p.left, q.left) < std::min(p.right, q.right) &&
           std::max(p.top, q.top) < std::min(p.bottom, q.bottom);
}

// Between the face rectangle and the box of its key points: each side halfway from the face's side to
// the box's side.
Rect headFromFace(const Face &face) {
    Box keys;
    if (!face.points.empty()) {
        keys = Box::of(face.points.front());
        for (const Point &point : face.points) {
            keys.include(point);
        }
        if (!keys.hasArea()) {
            keys = Box{};
        }
    }
    // For a face from 0 to 100 across with key points from 20 to 80, left becomes 0 + 20 / 2 = 10
    // and right 80 + 20 / 2 = 90. These are midpoints as long as the key points lie within the
    // face; odd distances are rounded down.
    const Box f = Box::of(face.rect);
    Box head;
    head.left = f.left + std::llabs(keys.left - f.left) / 2;
    head.top = f.top + std::llabs(keys.top - f.top) / 2;
    head.right = keys.right + std::llabs(f.right - keys.right) / 2;
    head.bottom = keys.bottom + std::llabs(f.bottom - keys.bottom) / 2;
    return head.toRect();
}

// Box of the confident head key points of a skeleton; zero when it has no area.
Rect headFromSkeleton(const Bones &bones) {
    // The first point with a positive score seeds the box and later ones widen it. Points (50,
    // 60), (40, 50) and (60, 50) give a head at (40, 50) of size 20 x 10. Skeletons with fewer
    // than five points are read to their end.
    Box box;
    bool found = false;
    const size_t count = std::min(bones.points.size(), kSkeletonHeadPoints);
    for (size_t i = 0; i < count; ++i) {
        const Point &point = bones.points[i];
        if (point.score <= 0.0) {
            continue;
        }
        if (found) {
            box.include(point);
        } else {
            box = Box::of(point);
            found = true;
        }
    }
    return box.hasArea() ? box.toRect() : Rect{};
}

// Asks whether rect surrounds a gathered one; overlapsOrLiesInside looks in the other direction.
bool containsAny(const Rect &rect, const std::vector<Rect> &gathered) {
    return std::any_of(gathered.begin(), gathered.end(), [&](const Rect &g) { return contains(rect, g); });
}

// The containment test matters for a rectangle without area, which intersects never reports: the
// zero result of headFromSkeleton counts as covered when a gathered head includes the origin.
bool overlapsOrLiesInside(const Rect &rect, const std::vector<Rect> &gathered) {
    return std::any_of(gathered.begin(), gathered.end(),
                       [&](const Rect &g) { return intersects(rect, g) || (hasPositiveSize(g) && contains(g, rect)); });
}

}  // namespace

// Appends to heads without clearing it, so entries already there take part in the duplicate tests.
// The order matters: animal heads and faces go in untested, then person heads and skeletons are
// compared with what was gathered before them.
void AestheticTimeUtils::getHeadsForCalTime(const AestheticCompositionData *data, std::vector<Rect> &heads) {
    if (data == nullptr) {
        AC_LOGE("getHeadsForCalTime: data is null");
        return;
    }
    const AnimalJsMetadata &animals = data->metadata.animalMetadata;
    const HumanJsMetadata &people = data->metadata.humanMetadata;
    heads.insert(heads.end(), animals.catHeadRects.begin(), animals.catHeadRects.end());
    heads.insert(heads.end(), animals.dogHeadRects.begin(), animals.dogHeadRects.end());
    for (const Face &face : people.faces) {
        heads.push_back(headFromFace(face));
    }
    // A person head box around a head already found would count that head twice.
    for (const Rect &head : people.headRects) {
        // Mere overlap does not drop a person head; it has to enclose a gathered one completely.
        if (!(hasPositiveSize(head) && containsAny(head, heads))) {
            heads.push_back(head);
        }
    }
    for (const Bones &bones : people.bones) {
        const Rect head = headFromSkeleton(bones);
        // Stricter than for person heads: any shared area with a gathered head is enough to leave
        // the skeleton's head out.
        if (!overlapsOrLiesInside(head, heads)) {
            heads.push_back(head);
        }
    }
    AC_LOGI("getHeadsForCalTime: heads: %{public}lu", static_cast<unsigned long>(heads.size()));
}

// Appends the boxes as they come, without the duplicate tests used for heads, so a person present
// both in humanRects and as a skeleton contributes two entries.
void AestheticTimeUtils::getBodyRectsForCalTime(const AestheticCompositionData *data, std::vector<Rect> &bodies) {
    if (data == nullptr) {
        AC_LOGE("getBodyRectsForCalTime: data is null");
        return;
    }
    const AnimalJsMetadata &animals = data->metadata.animalMetadata;
    const HumanJsMetadata &people = data->metadata.humanMetadata;
    bodies.insert(bodies.end(), animals.catRects.begin(), animals.catRects.end());
    bodies.insert(bodies.end(), animals.dogRects.begin(), animals.dogRects.end());
    bodies.insert(bodies.end(), people.humanRects.begin(), people.humanRects.end());
    for (const Bones &bones : people.bones) {
        bodies.push_back(bones.rect);
    }
    AC_LOGI("getBodyRectsForCalTime: bodyRects: %{public}lu", static_cast<unsigned long>(bodies.size()));
}
