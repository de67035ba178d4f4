// The head and body rectangles of a photo's subjects, as the clock scoring and the refined and variable
// clocks ask for them. Reads the metadata only.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/subjects.h"

namespace {

// Key points 0-4 of a skeleton: nose, eyes and ears.
constexpr size_t kSkeletonHeadPoints = 5;

// Bounding box of points: the minimum starts at the largest int and the maximum at 0, so a box of
// points left of or above the origin keeps 0 as its far corner.
struct PointBox {
    int64_t minX = std::numeric_limits<int32_t>::max();
    int64_t minY = std::numeric_limits<int32_t>::max();
    int64_t maxX = 0;
    int64_t maxY = 0;

    void include(const Point &point) {
        minX = std::min<int64_t>(minX, point.x);
        minY = std::min<int64_t>(minY, point.y);
        maxX = std::max<int64_t>(maxX, point.x);
        maxY = std::max<int64_t>(maxY, point.y);
    }
    bool hasArea() const { return maxX > minX && maxY > minY; }
};

int32_t saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

Rect rectBetween(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return Rect{saturate(left), saturate(top), saturate(right - left), saturate(bottom - top)};
}

// Each side halfway between the face rectangle's side and the key-point box's; a face without a usable
// box is blended with the zero box at the origin.
Rect headOfFace(const Face &face) {
    PointBox keys;
    for (const Point &point : face.points) {
        keys.include(point);
    }
    int64_t keyLeft = 0;
    int64_t keyTop = 0;
    int64_t keyRight = 0;
    int64_t keyBottom = 0;
    if (keys.hasArea()) {
        keyLeft = keys.minX;
        keyTop = keys.minY;
        keyRight = keys.maxX;
        keyBottom = keys.maxY;
    }
    const int64_t faceLeft = face.rect.x;
    const int64_t faceTop = face.rect.y;
    const int64_t faceRight = faceLeft + face.rect.width;
    const int64_t faceBottom = faceTop + face.rect.height;
    return rectBetween(faceLeft + std::llabs(keyLeft - faceLeft) / 2, faceTop + std::llabs(keyTop - faceTop) / 2,
                       keyRight + std::llabs(faceRight - keyRight) / 2,
                       keyBottom + std::llabs(faceBottom - keyBottom) / 2);
}

// Box of the confident head key points; the zero rectangle when it has no area, so that every skeleton
// gives one entry.
Rect headOfSkeleton(const Bones &bones) {
    PointBox box;
    const size_t count = std::min(bones.points.size(), kSkeletonHeadPoints);
    for (size_t i = 0; i < count; ++i) {
        if (bones.points[i].score > 0.0) {
            box.include(bones.points[i]);
        }
    }
    return box.hasArea() ? rectBetween(box.minX, box.minY, box.maxX, box.maxY) : Rect{};
}

}  // namespace

void Metadata::getHeadRectList(std::vector<Rect> &heads, bool log) const {
    heads.insert(heads.end(), animalMetadata.catHeadRects.begin(), animalMetadata.catHeadRects.end());
    heads.insert(heads.end(), animalMetadata.dogHeadRects.begin(), animalMetadata.dogHeadRects.end());
    for (const Face &face : humanMetadata.faces) {
        heads.push_back(headOfFace(face));
    }
    heads.insert(heads.end(), humanMetadata.headRects.begin(), humanMetadata.headRects.end());
    for (const Bones &bones : humanMetadata.bones) {
        heads.push_back(headOfSkeleton(bones));
    }
    if (log) {
        AC_LOGI("Metadata: heads: %{public}lu", static_cast<unsigned long>(heads.size()));
    }
}

void Metadata::getBodyRectList(std::vector<Rect> &out, bool useSegRect) const {
    out.clear();
    out.insert(out.end(), animalMetadata.catRects.begin(), animalMetadata.catRects.end());
    out.insert(out.end(), animalMetadata.dogRects.begin(), animalMetadata.dogRects.end());
    out.insert(out.end(), humanMetadata.humanRects.begin(), humanMetadata.humanRects.end());
    for (const Bones &bones : humanMetadata.bones) {
        out.push_back(bones.rect);
    }
    // Without any detected body the segmented subject stands in for one.
    if (useSegRect && out.empty() && segInfo.status == 0) {
        out.push_back(segInfo.segRect);
    }
}

namespace {

// `inner` lies completely inside `outer`.
bool contains(const Rect &outer, const Rect &inner) {
    const int64_t outerRight = static_cast<int64_t>(outer.x) + outer.width;
    const int64_t outerBottom = static_cast<int64_t>(outer.y) + outer.height;
    return inner.x >= outer.x && inner.y >= outer.y && static_cast<int64_t>(inner.x) + inner.width <= outerRight &&
           static_cast<int64_t>(inner.y) + inner.height <= outerBottom;
}

// A head rectangle that already holds a listed face adds nothing; one without area is always kept.
bool representedInList(const Rect &head, const std::vector<Rect> &list) {
    if (head.width < 1 || head.height < 1) {
        return false;
    }
    return std::any_of(list.begin(), list.end(), [&](const Rect &listed) { return contains(head, listed); });
}

void logRects(const char *title, const char *entry, const std::vector<Rect> &rects) {
    AC_LOGI(title, static_cast<long>(rects.size()));
    for (const Rect &rect : rects) {
        AC_LOGI(entry, rect.x, rect.y, rect.width, rect.height);
    }
}

}  // namespace

void Metadata::getFaceRectList(std::vector<Rect> &list) const {
    list.insert(list.end(), animalMetadata.catHeadRects.begin(), animalMetadata.catHeadRects.end());
    list.insert(list.end(), animalMetadata.dogHeadRects.begin(), animalMetadata.dogHeadRects.end());
    for (const Face &face : humanMetadata.faces) {
        list.push_back(headOfFace(face));
    }
    for (const Rect &head : humanMetadata.headRects) {
        if (!representedInList(head, list)) {
            list.push_back(head);
        }
    }
    for (const Bones &bones : humanMetadata.bones) {
        list.push_back(headOfSkeleton(bones));
    }
    AC_LOGI("Metadata: faces: %{public}lu", static_cast<unsigned long>(list.size()));
}

void Metadata::printHeadBodyRect() const {
    AC_LOGI("Metadata : imageType: %{public}d", imageType);
    std::vector<Rect> rects;
    getHeadRectList(rects, false);
    logRects("head rects %{public}ld", "head [%{public}d %{public}d %{public}d %{public}d]", rects);
    rects.clear();
    getFaceRectList(rects);
    logRects("face rects %{public}ld", "face [%{public}d %{public}d %{public}d %{public}d]", rects);
    rects.clear();
    getBodyRectList(rects, false);
    logRects("body rects %{public}ld", "body [%{public}d %{public}d %{public}d %{public}d]", rects);
}
