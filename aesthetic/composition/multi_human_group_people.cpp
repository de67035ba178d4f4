// The head maps and weighted people of the square and wide multi-person rules.
#include <algorithm>

#include "aesthetic/composition/multi_head_maps.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/composition/multi_human_group_rules.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// A face joins a person at a smaller overlap than key points or a body do. All three comparisons
// are inclusive.
constexpr float kFaceJoinsPerson = 0.4f;
constexpr float kPartJoinsPerson = 0.6f;
constexpr size_t kKeyPointBoxPoints = 17;

// Index from which the best match starts: the last person, as the rules do.
int lastIndex(const std::vector<HumanInfo> &people) { return static_cast<int>(people.size()) - 1; }

// Rejects the -1 that `lastIndex` gives for an empty list.
bool inRange(int index, const std::vector<HumanInfo> &people) {
    return index >= 0 && index < static_cast<int>(people.size());
}

}  // namespace

// Appends to `headMaps` without clearing it. Heads must come before faces, because a face looks
// for a head map to join before it forms its own.
void MultiHumanGroupRules::getHeadMaps(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps) const {
    const HeadMapThresholds &thresholds = wide() ? kWideHeadMapThresholds : kSquareHeadMapThresholds;
    AC_LOGI("%{public}s getHeadMaps:  start", name_);
    addHeadMapsFromHeads(data->metadata.humanMetadata, thresholds, headMaps);
    if (!wide()) {
        AC_LOGI("%{public}s getHeadMaps headMaps first size: %lu", name_, static_cast<unsigned long>(headMaps.size()));
    }
    addFacesToHeadMaps(data->metadata.humanMetadata, thresholds, headMaps);
    if (!wide()) {
        AC_LOGI("%{public}s getHeadMaps headMaps second size: %lu", name_, static_cast<unsigned long>(headMaps.size()));
    }
}

// Belongs after `getHeadMaps`: run on an empty list, it would find no heads or faces to attach the
// key points to.
void MultiHumanGroupRules::getHeadMapsWithBones(const AestheticCompositionData *data,
                                                std::vector<HeadMap> &headMaps) const {
    AC_LOGI("%{public}s getHeadMapsWithBones:  start", name_);
    const HeadMapThresholds &thresholds = wide() ? kWideHeadMapThresholds : kSquareHeadMapThresholds;
    addBonesToHeadMaps(data->metadata.humanMetadata, thresholds.matchShare, headMaps);
}

// Builds one person per head, then attaches faces, skeletons and bodies in that order, and fills
// the gaps before weighing. Unlike the head maps, no head is dropped for its size or shape.
void MultiHumanGroupRules::getHumanInfo(const AestheticCompositionData *data, std::vector<HumanInfo> &people) const {
    people.clear();
    int64_t largestHead = 0;
    for (const Rect &head : data->metadata.humanMetadata.headRects) {
        HumanInfo person;
        person.headRect = head;
        person.hasHead = true;
        people.push_back(person);
        // The largest head comes from the head list alone. People added later from unmatched faces
        // do not raise it, and it stays 0 when there are no heads.
        largestHead = std::max(largestHead, rectArea(head));
    }
    AC_LOGI("getHumanInfo head:  size：%lu", static_cast<unsigned long>(people.size()));
    getHumanInfoWithFaces(data, people);
    AC_LOGI("getHumanInfo face:  size：%lu", static_cast<unsigned long>(people.size()));
    // Skeletons go before body rectangles because a matched skeleton also supplies the body, which
    // leaves the listed bodies to the people still without one.
    getHumanInfoWithBones(data, people);
    getHumanInfoWithBodyRect(data, people);
    for (HumanInfo &person : people) {
        if (!person.hasBody) {
            person.bodyRect = person.headRect;
        }
        if (!person.hasFace && person.hasBones && person.bones.points.size() >= kKeyPointBoxPoints) {
            // The rectangle is estimated from key points 0 to 2, but `hasFace` stays false, so the
            // flag still tells a detected face from an estimated one.
            person.face.rect = keyPointBox(person.bones, 0, 2, kKeyPointBoxPoints);
        }
        // Weights come last, once the body and face rectangles have been filled in.
        person.calWeight(largestHead, data->pixelMapInfo);
    }
}

void MultiHumanGroupRules::getHumanInfoWithFaces(const AestheticCompositionData *data,
                                                 std::vector<HumanInfo> &people) const {
    for (const Face &face : data->metadata.humanMetadata.faces) {
        int best = lastIndex(people);
        float bestRatio = 0.0f;
        for (size_t i = 0; i < people.size(); ++i) {
            // A person holds one face at most, so a second face over the same head must find
            // another person or become one.
            if (people[i].hasFace) {
                continue;
            }
            const float ratio = overlapShare(face.rect, people[i].headRect, face.rect);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = static_cast<int>(i);
            }
        }
        // The best share wins, not the first: with shares of 0.45 and 0.5 the face joins the
        // second person. The starting index is never used by itself, because its ratio of 0 is
        // below the limit.
        if (bestRatio >= kFaceJoinsPerson && inRange(best, people)) {
            people[static_cast<size_t>(best)].face = face;
            people[static_cast<size_t>(best)].hasFace = true;
            continue;
        }
        HumanInfo person;
        person.headRect = face.rect;
        person.face = face;
        person.hasFace = true;
        people.push_back(person);
    }
}

// Looks for the person without a face whose head covers the largest share of the face's own area;
// the union of the two plays no part. The caller seeds both outputs, which change only on a
// strictly higher ratio, so ties keep the earlier person and an empty face changes nothing.
void MultiHumanGroupRules::selectMaxIouByFace(const Face &face, const std::vector<HumanInfo> &people, int &bestIndex,
                                              float &bestRatio) const {
    if (rectArea(face.rect) <= 0) {
        return;
    }
    for (size_t i = 0; i < people.size(); ++i) {
        if (people[i].hasFace) {
            continue;
        }
        const float ratio = overlapShare(face.rect, people[i].headRect, face.rect);
        if (ratio > bestRatio) {
            bestRatio = ratio;
            bestIndex = static_cast<int>(i);
        }
    }
}

// Works like the face search, but with the box of the first five key points as the measured part.
// Too few points give an empty box and a ratio of 0, so the seeded values stay.
void MultiHumanGroupRules::selectMaxIouByBones(const Bones &bones, const std::vector<HumanInfo> &people, int &bestIndex,
                                               float &bestRatio) const {
    const Rect headBox = bones.calHeadBonesRect();
    for (size_t i = 0; i < people.size(); ++i) {
        if (people[i].hasBones) {
            continue;
        }
        const float ratio = overlapShare(headBox, people[i].headRect, headBox);
        if (ratio > bestRatio) {
            bestRatio = ratio;
            bestIndex = static_cast<int>(i);
        }
    }
}

void MultiHumanGroupRules::getHumanInfoWithBones(const AestheticCompositionData *data,
                                                 std::vector<HumanInfo> &people) const {
    const std::vector<Bones> &records = data->metadata.humanMetadata.bones;
    AC_LOGI("%{public}s getHumanInfoWithBone size %lu", name_, static_cast<unsigned long>(records.size()));
    for (const Bones &bones : records) {
        int best = lastIndex(people);
        float bestRatio = 0.0f;
        selectMaxIouByBones(bones, people, best, bestRatio);
        AC_LOGI("%{public}s  maxRatio %f, ", name_, static_cast<double>(bestRatio));
        // An unmatched skeleton is dropped, whereas an unmatched face becomes a new person.
        if (bestRatio >= kPartJoinsPerson && inRange(best, people)) {
            HumanInfo &person = people[static_cast<size_t>(best)];
            person.bones = bones;
            person.hasBones = true;
            person.hasBody = true;
            person.bodyRect = bones.rect;
        }
    }
}

void MultiHumanGroupRules::getHumanInfoWithBodyRect(const AestheticCompositionData *data,
                                                    std::vector<HumanInfo> &people) const {
    const std::vector<Rect> &bodies = data->metadata.humanMetadata.humanRects;
    AC_LOGI("%{public}s bodySize: %lu", name_, static_cast<unsigned long>(bodies.size()));
    for (const Rect &body : bodies) {
        int best = lastIndex(people);
        float bestRatio = 0.0f;
        for (size_t i = 0; i < people.size(); ++i) {
            if (people[i].hasBody) {
                continue;
            }
            // The share is taken of the head, because a body is usually far larger. A head of 100
            // x 100 inside a body of 300 x 800 scores 1, but would score only about 0.04 as a
            // share of the body.
            const float ratio = overlapShare(people[i].headRect, body, people[i].headRect);
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = static_cast<int>(i);
            }
        }
        AC_LOGI("%{public}s  maxRatio %f, ", name_, static_cast<double>(bestRatio));
        // A body that holds no free head well enough is left out, and that person later gets the
        // head rectangle as the body.
        if (bestRatio >= kPartJoinsPerson && inRange(best, people)) {
            people[static_cast<size_t>(best)].bodyRect = body;
            people[static_cast<size_t>(best)].hasBody = true;
        }
    }
}
