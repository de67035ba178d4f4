/*
 * Turns separate lists of faces, heads, bodies and skeletons into person records by matching
 * rectangles, then gives the records a shot type. Matching is greedy: a subject takes the first
 * partner that meets it, and the partner is erased, so faces come before heads and heads before
 * bodies. The repair pass runs on the finished records and settles the body rectangle first,
 * because the skeleton and area rules measure against it. The square and wide families then refine
 * the result by the size on screen or by an area ratio. No state is kept between calls except the
 * family, which selects log names and a few branches.
 */
#include "aesthetic/composition/person_records.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

// The comparison is strict, so a point scoring exactly 0.5 counts as absent.
constexpr float kPresentScore = 0.5f;
constexpr double kRadiansToDegrees = 57.29577951308232;
// Yaw and skeleton angle have limits of their own, since one comes from the face pose and the
// other is computed from eyes and nose. Both limits are strict: a yaw of exactly 15 is still
// frontal.
constexpr double kYawTurned = 15.0;
constexpr double kBonesAngleTurned = 10.0;
// Largest ratio of body area to skeleton area at which the body rectangle is still believed.
constexpr float kBodyOverSkeleton = 1.4f;

// Skeleton key points read here.
constexpr size_t kNose = 0;
constexpr size_t kLeftEye = 1;
constexpr size_t kRightEye = 2;
constexpr size_t kLeftHip = 11;
constexpr size_t kRightHip = 12;
constexpr size_t kLeftAnkle = 15;
constexpr size_t kRightAnkle = 16;

// One side is widened before the multiplication, so the product of two large int32 sides does not
// overflow.
int64_t areaOf(const Rect &rect) { return static_cast<int64_t>(rect.width) * rect.height; }

// Strict comparisons: rectangles that share just an edge do not overlap. With x 0, width 10
// against x 10, the test 10 < 10 fails. The sums are 64-bit so that x plus width cannot wrap.
bool openOverlap(const Rect &a, const Rect &b) {
    return a.x < static_cast<int64_t>(b.x) + b.width && b.x < static_cast<int64_t>(a.x) + a.width &&
           a.y < static_cast<int64_t>(b.y) + b.height && b.y < static_cast<int64_t>(a.y) + a.height;
}

// `outer` has a size and holds `inner` entirely.
bool contains(const Rect &outer, const Rect &inner) {
    return outer.width >= 1 && outer.height >= 1 && outer.x <= inner.x && outer.y <= inner.y &&
           static_cast<int64_t>(outer.x) + outer.width >= static_cast<int64_t>(inner.x) + inner.width &&
           static_cast<int64_t>(outer.y) + outer.height >= static_cast<int64_t>(inner.y) + inner.height;
}

// Containment adds the empty subject on the candidate's border. A zero-width face at x 0 and a
// body from 0 to 100 fail the open test, as 0 < 0 is false, yet the body contains the face.
bool meets(const Rect &candidate, const Rect &subject) {
    return openOverlap(candidate, subject) || contains(candidate, subject);
}

// Also accepts an empty candidate lying on the subject's border, which meets() refuses because an
// empty rectangle cannot be the outer one.
bool meetsEitherWay(const Rect &candidate, const Rect &subject) {
    return meets(candidate, subject) || contains(subject, candidate);
}

// The index check comes first, so a short skeleton reads as having absent points instead of being
// read past its end.
bool present(const std::vector<Point> &points, size_t index) {
    return index < points.size() && points[index].score > kPresentScore;
}

// Returns the position of the first match or -1, hence the signed result. The list order decides,
// not the amount of overlap: on lists sorted by x the leftmost match wins.
template <typename Item, typename Test>
int64_t findFirst(const std::vector<Item> &items, Test test) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (test(items[i])) {
            return static_cast<int64_t>(i);
        }
    }
    return -1;
}

// The stable sort keeps subjects with equal x in their input order, so the greedy matching gives
// the same pairs for the same input.
template <typename Item>
void sortByX(std::vector<Item> &items, int32_t (*x)(const Item &)) {
    std::stable_sort(items.begin(), items.end(), [x](const Item &a, const Item &b) { return x(a) < x(b); });
}

int32_t rectX(const Rect &rect) { return rect.x; }
int32_t faceX(const Face &face) { return face.rect.x; }
int32_t bonesX(const Bones &bones) { return bones.rect.x; }

int flag(bool value) { return value ? 1 : 0; }

}  // namespace

const char *PersonRecords::familyName() const {
    switch (family_) {
        case PersonRecordsFamily::Square:
            return "AestheticHumanCompositionSquare";
        case PersonRecordsFamily::Wide:
            return "AestheticHumanCompositionWide";
        case PersonRecordsFamily::Default:
            break;
    }
    return "AestheticHumanComposition";
}

// The square family logs under the default name here, unlike in familyName().
const char *PersonRecords::sharedName() const {
    return family_ == PersonRecordsFamily::Wide ? "AestheticHumanCompositionWide" : "AestheticHumanComposition";
}

// Callers log before they erase, so the number still counts the item about to be removed.
void PersonRecords::logErase(const char *member, size_t listSize) const {
    if (family_ == PersonRecordsFamily::Default) {
        return;
    }
    AC_LOGI("%{public}s %{public}s eraseIndex %{public}d", familyName(), member, static_cast<int>(listSize));
}

void PersonRecords::logBodyErase(size_t listSize) const {
    if (family_ == PersonRecordsFamily::Default) {
        return;
    }
    AC_LOGI("%{public}s getHumanMetaDataByHumanRect eraseIndex %{public}lu", familyName(),
            static_cast<unsigned long>(listSize));
}

// The metadata is taken by value because matching consumes it; the caller's lists stay whole.
// Records are appended to `out`, which is not cleared first.
void PersonRecords::processHumanJsMetadata(HumanJsMetadata metadata, std::vector<HumanMetadata> &out) const {
    if (family_ != PersonRecordsFamily::Default) {
        AC_LOGI(
            "%{public}s processHumanJsMetadata faces.size %{public}lu, headRects.size %{public}lu, humanRects.size "
            "%{public}lu, boneses.size %{public}lu",
            familyName(), static_cast<unsigned long>(metadata.faces.size()),
            static_cast<unsigned long>(metadata.headRects.size()),
            static_cast<unsigned long>(metadata.humanRects.size()), static_cast<unsigned long>(metadata.bones.size()));
    }
    // Sorting must come before matching, since findFirst() depends on the order, and it also hands
    // the head filter its boxes from left to right.
    sortByX(metadata.headRects, rectX);
    sortByX(metadata.humanRects, rectX);
    sortByX(metadata.faces, faceX);
    sortByX(metadata.bones, bonesX);
    // Duplicates have to go before the faces are matched: a face takes one head, and a second box
    // of the same head would be left over and become another person.
    metadata.headRects = AestheticRuleUtils::filterHeadBoxes(metadata.headRects);
    AC_LOGI("%{public}s processHumanJsMetadata", sharedName());

    for (const Face &face : metadata.faces) {
        getHumanMetaDataByFace(metadata, out, face);
    }
    // What remains here are the heads no face took. The loop runs over a copy, so changes to the
    // lists passed along cannot invalidate it.
    const std::vector<Rect> heads = metadata.headRects;
    for (const Rect &head : heads) {
        getHumanMetaDataByHead(metadata, out, head);
    }
    // Copied after the head pass, so bodies taken by a face or a head are already gone. A skeleton
    // that meets none of the three subjects yields no record.
    const std::vector<Rect> bodies = metadata.humanRects;
    for (const Rect &body : bodies) {
        getHumanMetaDataByHumanRect(metadata, out, body);
    }
}

// Body, head and skeleton are each compared with the face alone, not with one another. With faces
// at x 10 and x 60 over one body from 0 to 100, the left face takes the body and the right one
// gets none. Such a gap can be filled later by fixHumanMetaData() from the skeleton.
void PersonRecords::getHumanMetaDataByFace(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                           const Face &face) const {
    AC_LOGI("%{public}s getHumanMetaDataByFace", sharedName());
    HumanMetadata human;
    human.hasFace = true;
    human.face = face;
    human.faceOrientation = getFaceOrientation(face.pose);

    const int64_t body = findFirst(lists.humanRects, [&face](const Rect &r) { return meets(r, face.rect); });
    if (body >= 0) {
        logErase("getHumanMetaDataByFace", lists.humanRects.size());
        human.hasBody = true;
        human.bodyRect = lists.humanRects[body];
        // The rectangle is copied into the record first, because erasing shifts the later elements
        // down onto its place.
        lists.humanRects.erase(lists.humanRects.begin() + body);
    }
    const int64_t head = findFirst(lists.headRects, [&face](const Rect &r) { return meets(r, face.rect); });
    if (head >= 0) {
        logErase("getHumanMetaDataByFace", lists.headRects.size());
        human.hasHead = true;
        human.headRect = lists.headRects[head];
        lists.headRects.erase(lists.headRects.begin() + head);
    }
    const int64_t bones = findFirst(lists.bones, [&face](const Bones &b) { return meets(b.rect, face.rect); });
    if (bones >= 0) {
        logErase("getHumanMetaDataByFace", lists.bones.size());
        human.hasBones = true;
        human.bones = lists.bones[bones];
        lists.bones.erase(lists.bones.begin() + bones);
    }
    out.push_back(std::move(human));
}

// The record starts without a face. fixHumanFaceDataByBones() may add one later if the skeleton
// shows eyes and nose.
void PersonRecords::getHumanMetaDataByHead(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                           const Rect &head) const {
    HumanMetadata human;
    human.hasHead = true;
    human.headRect = head;
    const int64_t body = findFirst(lists.humanRects, [&head](const Rect &r) { return meets(r, head); });
    if (body >= 0) {
        logErase("getHumanMetaDataByHead", lists.humanRects.size());
        human.hasBody = true;
        human.bodyRect = lists.humanRects[body];
        lists.humanRects.erase(lists.humanRects.begin() + body);
    }
    const int64_t bones = findFirst(lists.bones, [&head](const Bones &b) { return meets(b.rect, head); });
    if (bones >= 0) {
        logErase("getHumanMetaDataByHead", lists.bones.size());
        human.hasBones = true;
        human.bones = lists.bones[bones];
        lists.bones.erase(lists.bones.begin() + bones);
    }
    out.push_back(std::move(human));
}

// Uses the two-way test, so the skeleton may enclose the body or lie within it. Only the skeleton
// is erased; the body itself stays in the list, which is why the caller walks a copy.
void PersonRecords::getHumanMetaDataByHumanRect(HumanJsMetadata &lists, std::vector<HumanMetadata> &out,
                                                const Rect &body) const {
    HumanMetadata human;
    human.hasBody = true;
    human.bodyRect = body;
    const int64_t bones = findFirst(lists.bones, [&body](const Bones &b) { return meetsEitherWay(b.rect, body); });
    if (bones >= 0) {
        logBodyErase(lists.bones.size());
        human.hasBones = true;
        human.bones = lists.bones[bones];
        lists.bones.erase(lists.bones.begin() + bones);
    }
    out.push_back(std::move(human));
}

// The steps build on each other: segmentation, skeleton rectangle, skeleton type, then the
// extension. `data` is handed on to getBonesTypeEx() alone, so the default family does not read
// it.
void PersonRecords::fixHumanMetaData(std::vector<HumanMetadata> &humans, const SegEffectResult &seg, const Point &image,
                                     const AestheticCompositionData *data) const {
    const bool extended = family_ != PersonRecordsFamily::Default;
    if (family_ == PersonRecordsFamily::Wide) {
        AC_LOGI("AestheticHumanCompositionWide fixHumanMetaData humans.size() %{public}lu",
                static_cast<unsigned long>(humans.size()));
    }
    if (humans.size() == 1) {
        HumanMetadata &only = humans.front();
        if (extended) {
            AC_LOGI(
                "%{public}s fixHumanMetaData just one humans[0].hasFace %{public}d, humans[0].hasHead %{public}d, "
                "humans[0].hasBones %{public}d, humans[0].hasBody %{public}d segInfo.status %{public}d",
                familyName(), flag(only.hasFace), flag(only.hasHead), flag(only.hasBones), flag(only.hasBody),
                seg.status);
        }
        // The segmentation gives one rectangle, which cannot be divided among several people, so
        // it serves a lone person. It comes before the skeleton fallback below and therefore wins
        // over it. A detected body is kept.
        if (!only.hasBody && seg.status == 0) {
            only.bodyRect = seg.segRect;
            only.hasBody = true;
        }
    }
    if (family_ == PersonRecordsFamily::Wide) {
        AC_LOGI("AestheticHumanCompositionWide fixHumanMetaData all");
    }
    for (size_t i = 0; i < humans.size(); ++i) {
        HumanMetadata &human = humans[i];
        if (extended) {
            AC_LOGI(
                "%{public}s fixHumanMetaData humans at %{public}d, humans[i].hasFace %{public}d, humans[i].hasHead "
                "%{public}d, humans[i].hasBones %{public}d, humans[i].hasBody %{public}d",
                familyName(), static_cast<int>(i), flag(human.hasFace), flag(human.hasHead), flag(human.hasBones),
                flag(human.hasBody));
        }
        // Must precede getBonesType(), whose square branch reads the body area, and
        // getBonesTypeEx(), which divides by it.
        if (!human.hasBody && human.hasBones) {
            if (family_ == PersonRecordsFamily::Wide) {
                AC_LOGI("AestheticHumanCompositionWide fixHumanMetaData bonesRect to bodyRect");
            }
            human.bodyRect = human.bones.rect;
            human.hasBody = true;
        }
        if (human.hasBones) {
            if (family_ == PersonRecordsFamily::Wide) {
                AC_LOGI("AestheticHumanCompositionWide fixHumanMetaData hasBones");
            }
            if (human.bones.points.size() == kSkeletonPointCount) {
                getBonesType(human, image);
            } else {
                AC_LOGE("%{public}s bones.points.size() != 17", sharedName());
                // Resetting to NONE lets the square and wide families estimate the type from areas
                // in the next step.
                human.bonesType = BONES_TYPE_NONE;
            }
        }
        // Runs for people without a skeleton too; for them the area ratio can stand in for the key
        // points.
        if (extended) {
            getBonesTypeEx(human, data);
            AC_LOGI("%{public}s fixHumanMetaData humans[%{public}d].bonesType %{public}d", familyName(),
                    static_cast<int>(i), human.bonesType);
        }
    }
}

// Takes the strongest evidence first and stops at the first that decides: ankles, hips, room below
// the head, then the face. One visible ankle or hip is enough. With none of these and neither face
// nor head, the type is left as it was.
void PersonRecords::getBonesType(HumanMetadata &human, const Point &image) const {
    const std::vector<Point> &points = human.bones.points;
    AC_LOGI("%{public}s getBonesType: start, bones: size: %lu", sharedName(),
            static_cast<unsigned long>(points.size()));
    if (human.hasBody) {
        // A skeleton without an area says nothing about the body's size.
        const int64_t skeletonArea = areaOf(human.bones.rect);
        // A body much larger than the skeleton is replaced by the skeleton rectangle. A body of
        // 100 x 300 over a skeleton of 100 x 200 gives 30000 / 20000 = 1.5, above 1.4, so it
        // shrinks. A body just copied from the skeleton gives 1 and stays.
        if (skeletonArea >= 1 &&
            static_cast<float>(areaOf(human.bodyRect)) / static_cast<float>(skeletonArea) > kBodyOverSkeleton) {
            human.bodyRect = human.bones.rect;
        }
    }
    if (present(points, kLeftAnkle) || present(points, kRightAnkle)) {
        human.bonesType = BONES_TYPE_ALL;
        return;
    }
    if (present(points, kLeftHip) || present(points, kRightHip)) {
        // The start value never reaches the subtraction below: a present hip has a valid index, so
        // at least one y replaces it. The lower hip counts, as y grows downward, and its score is
        // not asked again.
        int64_t hipY = INT64_MIN;
        for (const size_t hip : {kLeftHip, kRightHip}) {
            if (hip < points.size()) {
                hipY = std::max<int64_t>(hipY, points[hip].y);
            }
        }
        // Legs are taken as cut when less than half a skeleton height, or just that much, remains
        // under the hips. For a skeleton 400 high in a photo 1000 high, hips at 850 leave 150,
        // within 200, so HALF; hips at 700 leave 300, so ALL.
        const bool hipsNearBottom =
            static_cast<double>(human.bones.rect.height) * 0.5 >= static_cast<double>(image.y - hipY);
        human.bonesType = hipsNearBottom ? BONES_TYPE_HALF : BONES_TYPE_ALL;
        return;
    }
    if (!human.hasFace && !human.hasHead) {
        return;
    }
    const Rect &top = human.hasHead ? human.headRect : human.face.rect;
    const int64_t below = std::llabs(static_cast<int64_t>(image.y) - (static_cast<int64_t>(top.y) + top.height));
    // More than two head heights of photo below the head suggest a visible upper body. A head at y
    // 100, 200 high, in a photo 1000 high leaves 700, above 400: HALF. At y 500 it leaves 300 and
    // the face decides.
    if (2 * static_cast<int64_t>(top.height) < below) {
        human.bonesType = BONES_TYPE_HALF;
        return;
    }
    const bool square = family_ == PersonRecordsFamily::Square;
    if (human.hasFace) {
        if (!square) {
            AC_LOGI("%{public}s bones: BonesType::FACE", sharedName());
        }
        human.bonesType = BONES_TYPE_FACE;
        return;
    }
    // In the square family a head without a face or a body area counts as a close-up, and no face
    // is built from the skeleton.
    if (square && areaOf(human.bodyRect) < 1) {
        human.bonesType = BONES_TYPE_FACE;
        return;
    }
    if (!square) {
        AC_LOGI("%{public}s bones: BonesType::HALF, has head not have face", sharedName());
    }
    // The type is fixed before the face is built, so gaining a face here does not turn HALF into
    // FACE.
    human.bonesType = BONES_TYPE_HALF;
    fixHumanFaceDataByBones(human);
}

// All three points are needed, or the record stays untouched. The face counts as present even when
// its box comes out empty, so code that needs the box must check its size. The points are appended
// as left eye, right eye, nose.
void PersonRecords::fixHumanFaceDataByBones(HumanMetadata &human) const {
    const std::vector<Point> &points = human.bones.points;
    if (!present(points, kNose) || !present(points, kLeftEye) || !present(points, kRightEye)) {
        return;
    }
    human.hasFace = true;
    human.faceOrientation = calFaceOrientation(points[kLeftEye], points[kRightEye], points[kNose], human.face.rect);
    logRect("construct Face Rect with Bones", human.face.rect);
    human.face.points.push_back(points[kLeftEye]);
    human.face.points.push_back(points[kRightEye]);
    human.face.points.push_back(points[kNose]);
}

// The angle runs from the middle of the eyes to the nose, measured from straight down and negated,
// so a nose to the right is negative. Eyes at (100, 100) and (140, 100) with the nose at (130,
// 120) give an offset of 10 across and 20 down, about -26.6 degrees: turned negative. A nose at x
// 122 gives about -5.7 and stays frontal.
int32_t PersonRecords::calFaceOrientation(const Point &a, const Point &b, const Point &c, Rect &out) const {
    const double midX = static_cast<double>(static_cast<int64_t>(a.x) + b.x) * 0.5;
    const double midY = static_cast<double>(static_cast<int64_t>(a.y) + b.y) * 0.5;
    const double angle =
        std::atan2(static_cast<double>(c.x) - midX, static_cast<double>(c.y) - midY) * -kRadiansToDegrees;
    AC_LOGI("calFaceOrientation: angleDegrees: %f", angle);
    const int32_t minX = std::min({a.x, b.x, c.x});
    const int32_t minY = std::min({a.y, b.y, c.y});
    const int32_t maxX = std::max({a.x, b.x, c.x});
    const int32_t maxY = std::max({a.y, b.y, c.y});
    AC_LOGI("RectPoint: %d, %d, %d, %d", minX, minY, maxX, maxY);
    const int64_t width = static_cast<int64_t>(maxX) - minX;
    const int64_t height = static_cast<int64_t>(maxY) - minY;
    // Points in one row or column have no area, and far-apart coordinates may span more than an
    // int32 holds. Both give an empty box, while the orientation is still returned.
    if (width > 0 && height > 0 && width <= INT32_MAX && height <= INT32_MAX) {
        out = Rect{minX, minY, static_cast<int32_t>(width), static_cast<int32_t>(height)};
    } else {
        out = Rect{};
    }
    if (angle > kBonesAngleTurned) {
        return FACE_TURNED_POSITIVE;
    }
    if (angle < -kBonesAngleTurned) {
        return FACE_TURNED_NEGATIVE;
    }
    return FACE_FRONTAL;
}

int32_t PersonRecords::getFaceOrientation(const FacePose &pose) const {
    if (pose.yaw > kYawTurned) {
        return FACE_TURNED_POSITIVE;
    }
    if (pose.yaw < -kYawTurned) {
        return FACE_TURNED_NEGATIVE;
    }
    return FACE_FRONTAL;
}

void PersonRecords::getBonesTypeEx(HumanMetadata &human, const AestheticCompositionData *data) const {
    const char *name = familyName();
    AC_LOGI("%{public}s getBonesTypeEx human.bonesType %{public}d", name, human.bonesType);
    // A face or head at least as high as the screen makes any skeleton result a close-up. At scale
    // 2 a face 1200 high becomes 2400, which reaches a screen height of 2340, so the type changes
    // to FACE. This branch reads `data`, which must be valid.
    if (human.bonesType == BONES_TYPE_ALL || human.bonesType == BONES_TYPE_HALF) {
        const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
        const float screenHeight = static_cast<float>(data->deviceInfo.y);
        if (human.hasFace && scale * static_cast<float>(human.face.rect.height) >= screenHeight) {
            AC_LOGI("%{public}s getBonesTypeEx: hasFace fix to Face", name);
            human.bonesType = BONES_TYPE_FACE;
        } else if (human.hasHead && scale * static_cast<float>(human.headRect.height) >= screenHeight) {
            AC_LOGI("%{public}s getBonesTypeEx: hasHead fix to Face", name);
            human.bonesType = BONES_TYPE_FACE;
        }
        return;
    }
    // FACE is already the closest type and needs no correction; from here on the person has no
    // type.
    if (human.bonesType != BONES_TYPE_NONE) {
        return;
    }
    AC_LOGI("%{public}s getBonesTypeEx BonesType::NONE", name);
    // Without a body there is no ratio to form, so head and face must both be there to call it a
    // close-up.
    if (!human.hasBody) {
        human.bonesType = human.hasHead && human.hasFace ? BONES_TYPE_FACE : BONES_TYPE_NONE;
        return;
    }
    if (!human.hasHead && !human.hasFace) {
        return;
    }
    // The head is preferred over the face as the measure against the body.
    const Rect &part = human.hasHead ? human.headRect : human.face.rect;
    const float partArea = static_cast<float>(areaOf(part));
    const float bodyArea = static_cast<float>(areaOf(human.bodyRect));
    const float delta = partArea / bodyArea;
    AC_LOGI("%{public}s %{public}s getBonesTypeEx: delta %{public}f, delta1 %{public}f, delta2 %{public}f", name,
            human.hasHead ? "hasHead" : "hasFace", delta, partArea, bodyArea);
    fixBonesTypeEx(delta, human);
}

// A small head means much body is visible. A head of 60 x 80 on a body of 200 x 400 gives 4800 /
// 80000 = 0.06: ALL. A head of 100 x 120 on 200 x 200 gives 0.3: HALF. A body without area yields
// infinity or NaN, both comparisons fail, and the result is FACE.
void PersonRecords::fixBonesTypeEx(float delta, HumanMetadata &human) const {
    if (delta < 0.2f) {
        human.bonesType = BONES_TYPE_ALL;
    } else if (delta < 0.35f) {
        human.bonesType = BONES_TYPE_HALF;
    } else {
        human.bonesType = BONES_TYPE_FACE;
    }
}
