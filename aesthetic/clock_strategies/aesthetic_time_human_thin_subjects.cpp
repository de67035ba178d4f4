// Where the people's heads and eyes lie in the crop, for the human clock strategy of thin screens.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/subjects.h"

namespace {

// Turns detected faces, skeletons and head boxes into answers about the upper part of a crop.
// getEyes gathers the eye points, isTopEye and the eye status test them against the crop, and
// isTopHead does the same for face and head boxes without using eyes. Nothing is stored between
// calls, and the status relies on isTopEye applying the same isInside test as it does.
constexpr size_t kFaceLandmarks = 5;
constexpr size_t kSkeletonPoints = 17;
constexpr float kTopHeadBand = 0.25f;
constexpr float kTopEyeMark = 0.41666666f;  // 5 / 12 of the crop height

// All four edges count as inside. The sums are made in 64 bits so that a large offset plus a size
// cannot overflow.
bool isInside(const Point &eye, const Rect &crop) {
    const int64_t right = static_cast<int64_t>(crop.x) + crop.width;
    const int64_t bottom = static_cast<int64_t>(crop.y) + crop.height;
    return eye.x >= crop.x && eye.x <= right && eye.y >= crop.y && eye.y <= bottom;
}

// Tests the box's left edge and its top edge only. The distance is absolute, so a box may start
// above the crop: with crop y 100 and height 1000 the limit is 250, and tops from -149 to 349 pass
// while 350 does not.
bool isTopHeadRect(const Rect &rect, const Rect &crop) {
    const int64_t right = static_cast<int64_t>(crop.x) + crop.width;
    const int64_t distance = std::llabs(static_cast<int64_t>(crop.y) - rect.y);
    return rect.x >= crop.x && rect.x <= right &&
           static_cast<float>(crop.height) * kTopHeadBand > static_cast<float>(distance);
}

}  // namespace

// Adds exactly two points for each face and then for each skeleton, so face i owns entries 2i and
// 2i+1. Faces need exactly five landmarks, skeletons at least seventeen points; otherwise default
// points fill the pair.
std::vector<Point> HumanJsMetadata::getEyes() const {
    std::vector<Point> eyes;
    for (const Face &face : faces) {
        if (face.points.size() == kFaceLandmarks) {
            eyes.push_back(face.points[0]);
            eyes.push_back(face.points[1]);
        } else {
            eyes.push_back(Point{});
            eyes.push_back(Point{});
        }
    }
    for (const Bones &skeleton : bones) {
        if (skeleton.points.size() >= kSkeletonPoints) {
            eyes.push_back(skeleton.points[1]);
            eyes.push_back(skeleton.points[2]);
        } else {
            eyes.push_back(Point{});
            eyes.push_back(Point{});
        }
    }
    return eyes;
}

// The fraction is cut to a whole number before the crop offset is added: y 100 and height 1000
// give 100 + 416 = 516. An eye at 515 is a top eye, one at 516 is not.
bool HumanJsMetadata::isTopEye(const Rect &crop) const {
    const int64_t mark = static_cast<int64_t>(crop.y) + truncToInt32(static_cast<float>(crop.height) * kTopEyeMark);
    for (const Point &eye : getEyes()) {
        if (!isInside(eye, crop)) {
            continue;
        }
        AC_LOGI("isTopEye mark: %{public}d, eye: %{public}d", static_cast<int>(mark), eye.y);
        if (eye.y < mark) {
            return true;
        }
    }
    return false;
}

bool HumanJsMetadata::isTopHead(const Rect &crop) const {
    for (const Face &face : faces) {
        if (isTopHeadRect(face.rect, crop)) {
            return true;
        }
    }
    for (const Rect &head : headRects) {
        if (isTopHeadRect(head, crop)) {
            return true;
        }
    }
    return false;
}

// One inside eye above the mark is enough for TOP_EYES, however many lie lower. LOWER_EYES
// therefore means that eyes are inside the crop and none is above the mark.
EyesPositionStatus Metadata::getHumanEyesPositionStatus(const Rect &crop) const {
    bool anyInside = false;
    for (const Point &eye : humanMetadata.getEyes()) {
        anyInside = anyInside || isInside(eye, crop);
    }
    if (!anyInside) {
        return NO_EYES;
    }
    return humanMetadata.isTopEye(crop) ? TOP_EYES : LOWER_EYES;
}
