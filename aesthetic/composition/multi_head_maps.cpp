/*
 * Turns the person lists into one list of head maps, then measures that list. Heads go in first,
 * faces next and key-point records last, because each later step tries to attach to a map already
 * in the list and adds a new one only when that fails. The front entry of a person list is taken
 * as its largest, so the lists must be sorted by area beforehand. The finished maps feed the three
 * unions and the window search, and the window search reorders them by x.
 */
#include "aesthetic/composition/multi_head_maps.h"

#include <hilog/log.h>

#include <algorithm>

#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/interface/aesthetic_log.h"

const HeadMapThresholds kDefaultHeadMapThresholds{true, false, true, 0.6f};
const HeadMapThresholds kSquareHeadMapThresholds{false, true, false, 0.8f};
const HeadMapThresholds kWideHeadMapThresholds{false, true, true, 0.8f};

namespace {

constexpr float kWideHeadRatio = 2.5f;
constexpr size_t kHeadsForSmallHeadRule = 3;
constexpr size_t kKeyPointBoxPoints = 17;
constexpr size_t kMapsWithBoneFaces = 2;

// The quarter is an integer division, so for a largest area of 4003 it is 1000. An area of exactly
// 1000 is then dropped with `atQuarterToo` and kept without it.
bool belowQuarter(int64_t area, int64_t largest, bool atQuarterToo) {
    const int64_t quarter = largest / 4;
    return atQuarterToo ? area <= quarter : area < quarter;
}

// The first map whose head the rectangle overlaps by more than `share` of its own area.
HeadMap *firstMatch(std::vector<HeadMap> &maps, const Rect &part, float share) {
    // List order decides, not the best overlap, and a map that already has a face or bones is not
    // skipped. A later match therefore replaces what an earlier one attached.
    for (HeadMap &map : maps) {
        if (overlapShare(map.headRect, part, part) > share) {
            return &map;
        }
    }
    return nullptr;
}

}  // namespace

void addHeadMapsFromHeads(const HumanJsMetadata &lists, const HeadMapThresholds &thresholds,
                          std::vector<HeadMap> &maps) {
    if (lists.headRects.empty()) {
        return;
    }
    const int64_t largest = rectArea(lists.headRects.front());
    // The count is that of the incoming list, so heads about to be dropped as too wide still count
    // towards the three.
    const bool smallHeadsDrop = !thresholds.smallHeadsNeedThree || lists.headRects.size() >= kHeadsForSmallHeadRule;
    for (const Rect &head : lists.headRects) {
        // The negated comparison also drops a head of height 0, whose ratio is infinite or not a
        // number. A head of 250 x 100 gives exactly 2.5 and is dropped.
        if (thresholds.dropsWideHeads &&
            !(static_cast<float>(head.width) / static_cast<float>(head.height) < kWideHeadRatio)) {
            continue;
        }
        if (smallHeadsDrop && belowQuarter(rectArea(head), largest, thresholds.dropsAtQuarter)) {
            continue;
        }
        HeadMap map;
        map.headRect = head;
        maps.push_back(map);
    }
}

void addFacesToHeadMaps(const HumanJsMetadata &lists, const HeadMapThresholds &thresholds, std::vector<HeadMap> &maps) {
    if (lists.faces.empty()) {
        return;
    }
    const int64_t largest = rectArea(lists.faces.front().rect);
    for (const Face &face : lists.faces) {
        const int64_t area = rectArea(face.rect);
        HeadMap *match = area > 0 ? firstMatch(maps, face.rect, thresholds.matchShare) : nullptr;
        if (match != nullptr) {
            match->face = face;
            match->hasFace = true;
            continue;
        }
        if (belowQuarter(area, largest, thresholds.dropsAtQuarter)) {
            continue;
        }
        // The face rectangle stands in for the missing head, so later faces and key-point records
        // can attach to this map too.
        HeadMap map;
        map.hasFace = true;
        map.headRect = face.rect;
        map.face = face;
        maps.push_back(map);
    }
}

void addBonesToHeadMaps(const HumanJsMetadata &lists, float matchShare, std::vector<HeadMap> &maps) {
    if (lists.bones.empty()) {
        return;
    }
    const int64_t largestRect = rectArea(lists.bones.front().rect);
    // This is the head box of the record with the largest rectangle, which need not be the largest
    // head box in the list.
    const int64_t largestHeadBox = rectArea(lists.bones.front().calHeadBonesRect());
    for (const Bones &bones : lists.bones) {
        const Rect headBox = bones.calHeadBonesRect();
        HeadMap *match = rectArea(headBox) > 0 ? firstMatch(maps, headBox, matchShare) : nullptr;
        if (match != nullptr) {
            match->bones = bones;
            match->hasBones = true;
            continue;
        }
        // Both tests are strict, so a record with an empty head box never becomes a map: its area
        // of 0 cannot exceed a half that is at least 0.
        if (largestRect / 2 < rectArea(bones.rect) && largestHeadBox / 2 < rectArea(headBox)) {
            HeadMap map;
            map.hasBones = true;
            map.headRect = headBox;
            map.bones = bones;
            maps.push_back(map);
        }
    }
}

Rect bestFittingWindow(std::vector<HeadMap> &maps, float scale, int32_t screenSide, bool byHeight) {
    // The grouping below compares a rectangle only with the last group, which works only when
    // neighbours in x are neighbours in the list.
    std::stable_sort(maps.begin(), maps.end(),
                     [](const HeadMap &a, const HeadMap &b) { return a.headRect.x < b.headRect.x; });
    std::vector<Rect> groups;
    for (const HeadMap &map : maps) {
        const Rect part = headMapWindowRect(map);
        if (groups.empty()) {
            groups.push_back(part);
        } else if (spansMeet(part, groups.back())) {
            Rect &last = groups.back();
            // An empty group is replaced rather than merged, so its corner does not stretch the
            // union. The union starts from the group's own corners because the default maximum of
            // 0 would widen a group lying at negative x.
            if (isValidRect(last)) {
                RectUnion both(last.x, last.y, rectRight(last), rectBottom(last));
                both.include(part);
                last = both.toRect();
            } else {
                last = part;
            }
        } else {
            groups.push_back(part);
        }
    }
    Rect best;
    size_t bestCount = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        RectUnion window;
        for (size_t j = i; j < groups.size(); ++j) {
            window.include(groups[j]);
            const Rect box = window.toRect();
            const int32_t side = byHeight ? box.height : box.width;
            // With scale 2 and a screen side of 1080, a side of 540 scales to 1080 and is refused,
            // while 539 fits. The loop goes on after a refusal because a run that starts with an
            // empty rectangle can still gain a usable box.
            if (box.width < 1 || side < 1 || screenSide <= scaledFloor(scale, side)) {
                continue;
            }
            const size_t count = j - i + 1;
            // By width, at scale 1 and a screen side of 500, groups at 0-100, 200-300 and 600-900
            // give the box 0-300: it holds two groups, and any run joining the third to another is
            // too wide.
            if (count > bestCount || (count == bestCount && box.width > best.width)) {
                best = box;
                bestCount = count;
            }
        }
    }
    return best;
}

void unionsOfHeadMaps(const std::vector<HeadMap> &maps, const char *className, int level, Rect &allHead, Rect &allFace,
                      Rect &allFacePoint) {
    const LogLevel logLevel = static_cast<LogLevel>(level);
    OH_LOG_Print(LOG_APP, logLevel, AC_LOG_DOMAIN, AC_LOG_TAG, "%{public}s getAllRect:  start", className);
    RectUnion heads;
    RectUnion faces;
    RectUnion facePoints;
    for (const HeadMap &map : maps) {
        heads.include(map.headRect);
        if (map.hasFace) {
            faces.include(map.face.rect);
            for (const Point &point : map.face.points) {
                facePoints.includePoint(point);
            }
        } else if (map.hasBones && maps.size() <= kMapsWithBoneFaces) {
            // Reached only for a map without a face. The head box needs five key points and the
            // landmark box seventeen, so a short record can yield the first and a zero rectangle
            // for the second.
            faces.include(map.bones.calHeadBonesRect());
            facePoints.include(keyPointBox(map.bones, 0, 2, kKeyPointBoxPoints));
        } else {
            OH_LOG_Print(LOG_APP, logLevel, AC_LOG_DOMAIN, AC_LOG_TAG,
                         "%{public}s getAllRect:  head has no face & no bones", className);
        }
    }
    allHead = heads.toRect();
    allFace = faces.toRect();
    allFacePoint = facePoints.toRect();
}
