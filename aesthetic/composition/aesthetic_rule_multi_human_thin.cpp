/*
 * Crops a group photo for the thin screen by choosing a run of neighbouring person groups and
 * fitting a window around them. People are filtered and merged into groups, the selection sorts
 * those groups from left to right and returns the two ends of the run, and the crop is then built
 * from the unions of its heads, faces, key points and bodies. A last step narrows or shifts the
 * window where it would reach the heads of groups next to the run. The ends are positions in the
 * sorted list, so the groups must not be reordered between selection and crop.
 */
#include "aesthetic/composition/aesthetic_rule_multi_human_thin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "aesthetic/composition/aesthetic_rule_multi_human.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition/multi_group_placement.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/composition/multi_human_people.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

// Asks for one percent of spare width around the key points: on a 1080 screen a scaled width of
// 1069 gives 1079.69 and fits, while 1070 gives 1080.7 and does not.
constexpr float kFacePointFit = 1.01f;
constexpr const char *kPlacementLog = "AestheticRuleMultiHuman cropMultiComplete";

}  // namespace

void AestheticRuleMultiHumanThin::dealAesthetic(std::vector<HumanInfo> humanInfos, AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleMultiHumanThin dealAesthetic, humanInfos size: %{public}lu",
            static_cast<unsigned long>(humanInfos.size()));
    std::vector<HumanInfo> kept;
    HumanInfo mainPerson;
    filterHumanInfos(humanInfos, data, kept, mainPerson);
    std::vector<MultiHumanMergeInfo> groups;
    getMultiHumanMergeInfos(kept, groups);
    // Must come before the heaviest group is looked up, as the steps below need at least one group
    // to index.
    if (groups.empty()) {
        AC_LOGE("AestheticRuleMultiHumanThin dealAesthetic no person, crop left to the caller");
        return;
    }
    // A position in the list before the selection sorts it. The selection finds the heaviest group
    // again after sorting and uses this value just for its log.
    const int maxIndex = static_cast<int>(heaviestIndex(groups));
    int curLeft = maxIndex;
    int curRight = maxIndex;
    selectMultiHumanMergeInfos(data, groups, maxIndex, curLeft, curRight);
    AC_LOGI("AestheticRuleMultiHuman  maxIndex %d, curLeft: %d curRight: %d", maxIndex, curLeft, curRight);
    // Equal ends mean that one group was chosen. The flag is not cleared in the other case, so a
    // value set earlier stays.
    if (curLeft == curRight) {
        data->isSingle = true;
    }
    cropMultiHuman(data, groups, mainPerson, curLeft, curRight);
}

// Hands over to the free function of the same name with the thin rule's log texts. The leading ::
// is needed: without it the name would resolve to this member.
void AestheticRuleMultiHumanThin::filterHumanInfos(std::vector<HumanInfo> &humanInfos,
                                                   const AestheticCompositionData *data, std::vector<HumanInfo> &kept,
                                                   HumanInfo &mainPerson) {
    ::filterHumanInfos(kThinSelectionLogs, humanInfos, data, kept, mainPerson);
}

bool AestheticRuleMultiHumanThin::filterHumanInfosWithRules(const std::vector<HumanInfo> &humanInfos,
                                                            const AestheticCompositionData *data,
                                                            const HumanInfo &mainPerson, const HumanInfo &candidate,
                                                            Rect &mainBody) {
    return ::filterHumanInfosWithRules(kThinSelectionLogs, humanInfos, data, mainPerson, candidate, mainBody);
}

void AestheticRuleMultiHumanThin::getMultiHumanMergeInfos(std::vector<HumanInfo> &kept,
                                                          std::vector<MultiHumanMergeInfo> &groups) {
    // Keeps groups from an earlier use of the list out of the result.
    groups.clear();
    ::getMultiHumanMergeInfos(kThinSelectionLogs, kept, groups);
}

// Builds the run greedily: groups are tried from heaviest to lightest, and one is accepted if the
// key points gathered so far still fit with it and it is not too far from the heaviest. The run
// then spans from the leftmost to the rightmost accepted group.
void AestheticRuleMultiHumanThin::selectMultiHumanMergeInfos(const AestheticCompositionData *data,
                                                             std::vector<MultiHumanMergeInfo> &groups, int maxIndex,
                                                             int &curLeft, int &curRight) {
    AC_LOGI("AestheticRuleMultiHuman  selectMultiHumanMergeInfos start");
    if (groups.empty()) {
        return;
    }
    // Reorders the caller's list by the left edge of the key points; the returned ends and the
    // neighbour lookups in fixCropRectForMultiHuman depend on this order.
    std::stable_sort(groups.begin(), groups.end(), [](const MultiHumanMergeInfo &a, const MultiHumanMergeInfo &b) {
        return a.facePointRect.x < b.facePointRect.x;
    });
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const float screenW = static_cast<float>(data->deviceInfo.x);
    // Positions are sorted by weight instead of the groups, so the left-to-right order survives.
    // Equal weights are tried from left to right.
    std::vector<size_t> byWeight(groups.size());
    for (size_t i = 0; i < byWeight.size(); ++i) {
        byWeight[i] = i;
    }
    std::stable_sort(byWeight.begin(), byWeight.end(),
                     [&](size_t a, size_t b) { return groups[a].weight > groups[b].weight; });
    const size_t heaviest = byWeight.front();
    const Rect &heaviestFace = groups[heaviest].faceRect;
    RectUnion accepted;
    std::vector<int> indices;
    for (size_t rank = 0; rank < byWeight.size(); ++rank) {
        const size_t index = byWeight[rank];
        const MultiHumanMergeInfo &group = groups[index];
        // Works on a copy, so a rejected group leaves the accepted width as it was.
        RectUnion candidate = accepted;
        // A group without valid key points adds no width, but it can still be accepted.
        if (isValidRect(group.facePointRect)) {
            candidate.include(group.facePointRect);
        }
        const int64_t width = candidate.width();
        // Screen width over the zoomed width of the union: 1080 over 1000 gives 1.08, and a wider
        // union gives a smaller ratio. A zoomed width of 0 gives infinity, which passes the width
        // test.
        const float ratio = screenW / static_cast<float>(floorToInt32(scale * static_cast<float>(width)));
        // Measured between outer edges: left edges for a group on the left, right edges otherwise.
        // A heaviest face from 1000 to 1200 and another ending at 1600 are 400 apart; the heaviest
        // itself gets 0.
        const int64_t distance = heaviest > index ? static_cast<int64_t>(heaviestFace.x) - group.faceRect.x
                                                  : rectRight(group.faceRect) - rectRight(heaviestFace);
        // Distance counts once doubleHuman groups have been accepted; until then width alone
        // decides.
        const bool tooFar = indices.size() >= static_cast<size_t>(doubleHuman) &&
                            scale * static_cast<float>(distance) > maxCenterRatio * screenW;
        const bool tooWide = ratio < faceRatio;
        AC_LOGI("AestheticRuleMultiHuman,i:%{public}d, w:%{public}f, face:%{public}d, center:%{public}d,r:%{public}f",
                static_cast<int>(rank), static_cast<double>(group.weight), static_cast<int>(tooWide),
                static_cast<int>(tooFar), static_cast<double>(ratio));
        // Goes on instead of stopping, so a lighter but narrower or closer group can still join.
        if (tooFar || tooWide) {
            continue;
        }
        accepted = candidate;
        indices.push_back(static_cast<int>(index));
    }
    // If even the heaviest group was too wide, it is chosen anyway, so the ends are valid
    // positions.
    if (indices.empty()) {
        indices.push_back(static_cast<int>(heaviest));
    }
    // Only the extremes are returned, so a group lying between them belongs to the run even if it
    // was passed over: accepting 3 and 1 gives the run 1 to 3, including 2.
    std::sort(indices.begin(), indices.end());
    curLeft = indices.front();
    curRight = indices.back();
    AC_LOGI("AestheticRuleMultiHuman max: %{public}d,l: %{public}d r: %{public}d", maxIndex, curLeft, curRight);
}

// Picks the area to centre on from the widest union that fits the screen, then chooses between a
// crop centred on it and one that keeps the bodies whole.
void AestheticRuleMultiHumanThin::cropMultiHuman(AestheticCompositionData *data,
                                                 const std::vector<MultiHumanMergeInfo> &groups,
                                                 const HumanInfo &mainPerson, int &curLeft, int &curRight) {
    AC_LOGI("AestheticRuleMultiHuman  curLeft: %d curRight: %d", curLeft, curRight);
    if (groups.empty()) {
        return;
    }
    // The limits are written back to the caller's variables, so it sees the run that was really
    // used.
    curLeft = std::max(curLeft, 0);
    curRight = std::min(curRight, static_cast<int>(groups.size()) - 1);
    if (curRight < curLeft) {
        curLeft = curRight;
    }
    const GroupUnions unions = unionsOfGroups(groups, static_cast<size_t>(curLeft), static_cast<size_t>(curRight));
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const int32_t screenW = data->deviceInfo.x;
    const int32_t screenH = data->deviceInfo.y;
    Rect target;
    // Tried from the largest area to the smallest. At scale 0.5 on a 1080 screen, heads 2400 wide
    // become 1200 and fail, while faces 2000 wide become 1000 and are taken. If nothing fits, the
    // main person's head alone is the target.
    if (screenW >= scaledFloor(scale, unions.heads.width)) {
        AC_LOGI("AestheticRuleMultiHuman  allHeadRect <= data->deviceInfo.x");
        target = unions.heads;
    } else if (screenW >= scaledFloor(scale, unions.faces.width)) {
        target = unions.faces;
    } else if (static_cast<float>(scaledFloor(scale, unions.facePoints.width)) * kFacePointFit <=
               static_cast<float>(screenW)) {
        AC_LOGI("AestheticRuleMultiHuman  allFacePointRect <= data->deviceInfo.x");
        target = unions.facePoints;
    } else {
        AC_LOGE("AestheticRuleMultiHuman must crop --> choose maxHeadInfo");
        target = mainPerson.headRect;
    }
    Rect crop;
    // The bodies are not kept whole if they are wider than the screen or take up a third of its
    // height or less, for example 800 of 2400. The product is made in 64 bits so that it cannot
    // overflow.
    if (screenW < scaledFloor(scale, unions.bodies.width) ||
        screenH >= 3 * static_cast<int64_t>(scaledFloor(scale, unions.bodies.height))) {
        const AestheticExtraData extra{data->deviceInfo, data->pixelMapInfo, data->deviceType, data->heightRatio};
        crop = AestheticRuleUtils::getCropRectWithRectCentreWithScale(extra, target, 5.0f / 6.0f, 7.0f / 24.0f,
                                                                      1.0f / 6.0f);
    } else {
        crop = cropMultiComplete(data, data->deviceInfo, data->pixelMapInfo, unions.bodies, target, scale);
    }
    // Has to be stored first, because the following step reads and changes the crop in the result
    // record.
    data->compositionResult.cropRect = crop;
    fixCropRectForMultiHuman(data, groups, curLeft, curRight);
}

// Places the group by the thin shares, with the screen and image sizes passed in rather than those
// in data.
Rect AestheticRuleMultiHumanThin::cropMultiComplete(const AestheticCompositionData *data, Point screen, Point image,
                                                    Rect group, Rect anchor, float scale) {
    const GroupPlacementInput in{screen, image, group, anchor, scale};
    if (!groupHasScreenSize(in)) {
        AC_LOGE("AestheticRuleMultiHumanThin cropMultiComplete group below one screen pixel, centred on the anchor");
        // The bundle comes with the request's sizes; they are replaced so that the fallback uses
        // the same screen and image as the normal path.
        AestheticExtraData extra = multiHumanCentringBundle(data);
        extra.deviceInfo = screen;
        extra.pixelMapInfo = image;
        return AestheticRuleUtils::getCropRectWithRectCentre(extra, anchor);
    }
    return placeGroupCrop(kThinGroupShares, in, kPlacementLog);
}

// The group serves as its own anchor. If it is too small on screen, y becomes 0 and the given
// scale is returned unchanged.
float AestheticRuleMultiHumanThin::cropMultiCompleteY(const AestheticCompositionData *, Point screen, Point image,
                                                      Rect group, Rect &crop, float scale) {
    const GroupPlacementInput in{screen, image, group, group, scale};
    if (!groupHasScreenSize(in)) {
        crop.y = 0;
        return scale;
    }
    return placeGroupVertically(kThinGroupShares, in, crop, nullptr);
}

// Keeps the crop between the heads next to the run, and keeps its proportions when it has to
// become narrower.
void AestheticRuleMultiHumanThin::fixCropRectForMultiHuman(AestheticCompositionData *data,
                                                           const std::vector<MultiHumanMergeInfo> &groups, int curLeft,
                                                           int curRight) {
    AC_LOGI("AestheticRuleMultiHuman fixCropRectForMultiHuman start");
    const int count = static_cast<int>(groups.size());
    // An invalid run leaves the crop as it is and protects the neighbour lookups below.
    if (curLeft < 0 || curRight >= count || curLeft > curRight) {
        return;
    }
    const int64_t imageW = data->pixelMapInfo.x;
    const Rect &leftHead = groups[static_cast<size_t>(curLeft)].headRect;
    const Rect &rightHead = groups[static_cast<size_t>(curRight)].headRect;
    // The limit is the right edge of the neighbour's head, unless that reaches into the first
    // chosen head. With the chosen head starting at 450, a neighbour ending at 400 gives 400 and
    // one ending at 500 gives 450. The right side mirrors this.
    const int64_t targetLeft =
        curLeft < 1 ? 0 : std::min<int64_t>(leftHead.x, rectRight(groups[static_cast<size_t>(curLeft - 1)].headRect));
    const int64_t targetRight =
        curRight == count - 1
            ? imageW
            : std::max<int64_t>(rectRight(rightHead), groups[static_cast<size_t>(curRight + 1)].headRect.x);
    Rect &crop = data->compositionResult.cropRect;
    logRect("AestheticRuleMultiHuman final cropRect", crop);
    AC_LOGI("AestheticRuleMultiHuman crop? targetLeft %{public}d, targetRight %{public}d", static_cast<int>(targetLeft),
            static_cast<int>(targetRight));
    if (crop.x >= targetLeft && rectRight(crop) <= targetRight) {
        return;
    }
    AC_LOGE("AestheticRuleMultiHuman crop head & begin fix it");
    int64_t x = crop.x;
    int64_t width = crop.width;
    // Moving the left edge keeps the width, so the window slides right first and is trimmed below
    // only if it then passes the right limit.
    if (x < targetLeft && targetLeft >= 1) {
        x = targetLeft;
    }
    // With limits 400 and 1000, a crop at 300 that is 800 wide moves to 400 and has 600 left, so
    // its width becomes 600.
    if (targetRight - x < width) {
        width = std::min(targetRight, imageW) - x;
    }
    if (width < 1 || crop.width < 1) {
        // Nothing is left between the neighbours: a narrower crop would be empty.
        AC_LOGE("AestheticRuleMultiHuman fixCropRectForMultiHuman no room between the neighbours, crop kept");
        return;
    }
    // Scales the height by the same factor: width 800 to 600 turns height 1600 into 1200. The test
    // above has ruled out a division by zero.
    const int64_t height =
        truncToInt32(static_cast<float>(width) / static_cast<float>(crop.width) * static_cast<float>(crop.height));
    // Half of the lost height is added to y, which keeps the vertical centre: losing 400 moves the
    // top down by 200.
    const int64_t y = crop.y + std::llabs(static_cast<long long>(crop.height - height)) / 2;
    crop = rectFrom64(x, y, width, height);
}

// Decides on which side of centre the nearer neighbour lies: a stands for left and b for right.
// When a side wins, just its flag is set and the other keeps the caller's value, so both should be
// initialised before the call.
void AestheticRuleMultiHumanThin::calMultiHumanMergeInfosFlag(const std::vector<MultiHumanMergeInfo> &groups, int left,
                                                              int right, bool &a, bool &b, int &centre) {
    const int count = static_cast<int>(groups.size());
    const bool rightValid = right >= 0 && right < count;
    if (left < 0) {
        if (rightValid) {
            b = true;
        } else {
            a = false;
            b = false;
        }
        return;
    }
    if (!rightValid) {
        a = true;
        return;
    }
    if (left >= count || centre < 0 || centre >= count) {
        a = false;
        b = false;
        return;
    }
    const Rect &leftFace = groups[static_cast<size_t>(left)].faceRect;
    const Rect &centreFace = groups[static_cast<size_t>(centre)].faceRect;
    const Rect &rightFace = groups[static_cast<size_t>(right)].faceRect;
    // Gaps run from face edge to face edge and turn negative when faces overlap.
    const int64_t leftGap = centreFace.x - rectRight(leftFace);
    const int64_t rightGap = rightFace.x - rectRight(centreFace);
    // The smaller gap wins, and a tie goes to the left: gaps of 50 on the left and 20 on the right
    // set b, while 20 and 20 set a.
    if (leftGap > rightGap) {
        b = true;
    } else {
        a = true;
    }
}
