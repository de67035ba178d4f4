/*
 * Turns the people detected in a photo into a crop and a left, centre or right location.
 * dealAesthetic drives it: people are filtered around a main person and merged into groups, the
 * range of groups widens from the heaviest while its face points fit the screen, and the unions of
 * that range choose what the crop is built on. The position step measures against the crop, so it
 * comes last. Results and the isInsideGroup flag travel through AestheticCompositionData.
 */
#include "aesthetic/composition/multi_human_group_rules.h"

#include <algorithm>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_square.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition_wide.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr float kFacePointFit = 1.05f;
constexpr size_t kMostGroupsAndHeads = 10;
constexpr float kCentredShare = 0.1f;
constexpr float kLikeHeadsRatio = 0.35f;
constexpr int64_t kSmallSubjectParts = 3;

// The segmented subject is smaller than a third of the photo both ways.
bool segmentedSubjectIsSmall(const AestheticCompositionData *data) {
    const Rect &seg = data->metadata.segInfo.segRect;
    // In a 3000 by 3000 photo a 999 by 999 subject is small and a 1000 by 1000 one is not. A width
    // of 0 does not count as small.
    return kSmallSubjectParts * seg.width < data->pixelMapInfo.x &&
           kSmallSubjectParts * seg.height < data->pixelMapInfo.y && seg.width != 0;
}

}  // namespace

MultiHumanGroupRules::MultiHumanGroupRules(MultiHumanScreen screen)
    : screen_(screen),
      name_(screen == MultiHumanScreen::Wide ? "AestheticRuleMultiHumanWide" : "AestheticRuleMultiHumanSquare"),
      selectionLogs_(screen == MultiHumanScreen::Wide ? kWideSelectionLogs : kSquareSelectionLogs) {}

int32_t MultiHumanGroupRules::screenSide(const AestheticCompositionData *data) const {
    return wide() ? data->deviceInfo.y : data->deviceInfo.x;
}

int32_t MultiHumanGroupRules::sideOf(const Rect &rect) const { return wide() ? rect.height : rect.width; }

void MultiHumanGroupRules::dealAesthetic(size_t personCount, AestheticCompositionData *data) const {
    AC_LOGI("%{public}s dealAesthetic, size: %{public}lu", name_, static_cast<unsigned long>(personCount));
    // calHumanPosition tests this flag at the end, so a value left by an earlier run on the same
    // data would force the location to centre.
    data->isInsideGroup = false;
    sortHumanDetectionsByArea(data->metadata.humanMetadata);
    std::vector<HeadMap> headMaps;
    getHeadMaps(data, headMaps);
    std::vector<HumanInfo> people;
    getHumanInfo(data, people);
    std::stable_sort(people.begin(), people.end(),
                     [](const HumanInfo &a, const HumanInfo &b) { return a.weight > b.weight; });
    getHeadMapsWithBones(data, headMaps);
    if (wide()) {
        AC_LOGE("%{public}s getHeadMaps:  headSize: %lu", name_, static_cast<unsigned long>(headMaps.size()));
    }
    const bool smallSubject = wide() && segmentedSubjectIsSmall(data);
    // With status 0 the scene composition takes over entirely. With another status a small subject
    // is no reason to stop: people, if there are any, still go through the group rules.
    if (people.empty() || smallSubject) {
        if (data->metadata.segInfo.status == 0) {
            if (wide()) {
                AestheticSceneCompositionWide().dealAesthetic(data);
            } else {
                AestheticSceneCompositionSquare().dealAesthetic(data);
            }
            return;
        }
        if (people.empty()) {
            return;
        }
    }
    // people is not empty from here on, so kept holds at least the main person and groups at least
    // one group for heaviestIndex to choose.
    std::vector<HumanInfo> kept;
    HumanInfo mainPerson;
    filterHumanInfos(people, data, kept, mainPerson);
    std::vector<MultiHumanMergeInfo> groups;
    getMultiHumanMergeInfos(kept, groups);
    const int maxIndex = static_cast<int>(heaviestIndex(groups));
    int curLeft = maxIndex;
    int curRight = maxIndex;
    selectMultiHumanMergeInfos(data, groups, maxIndex, curLeft, curRight);
    if (!wide()) {
        AC_LOGI("AestheticRuleMultiHuman  maxIndex %d, curLeft: %d curRight: %d", maxIndex, curLeft, curRight);
    }
    cropMultiHuman(data, groups, mainPerson, curLeft, curRight, headMaps);
    // Runs after cropMultiHuman because it measures against cropRect. groups is passed by value,
    // so regrouping there leaves this list alone.
    calHumanPosition(data->compositionResult.cropRect, groups, data);
}

// The leading :: reaches the shared free function; without it the name would find this member,
// whose parameters do not match. people comes back sorted by head x.
void MultiHumanGroupRules::filterHumanInfos(std::vector<HumanInfo> &people, const AestheticCompositionData *data,
                                            std::vector<HumanInfo> &kept, HumanInfo &mainPerson) const {
    ::filterHumanInfos(selectionLogs_, people, data, kept, mainPerson);
}

bool MultiHumanGroupRules::filterHumanInfosWithRules(const std::vector<HumanInfo> &people,
                                                     const AestheticCompositionData *data, const HumanInfo &mainPerson,
                                                     const HumanInfo &candidate, Rect &mainBody) const {
    return ::filterHumanInfosWithRules(selectionLogs_, people, data, mainPerson, candidate, mainBody);
}

void MultiHumanGroupRules::getMultiHumanMergeInfos(std::vector<HumanInfo> &people,
                                                   std::vector<MultiHumanMergeInfo> &groups) const {
    ::getMultiHumanMergeInfos(selectionLogs_, people, groups);
}

// Widens curLeft..curRight one group at a time, nearest first, until a group makes the face points
// too wide. It relies on groups running left to right, as getMultiHumanMergeInfos leaves them, and
// measures width against deviceInfo.x on both screen kinds. A maxIndex out of range leaves both
// ends as they were.
void MultiHumanGroupRules::selectMultiHumanMergeInfos(const AestheticCompositionData *data,
                                                      const std::vector<MultiHumanMergeInfo> &groups, int maxIndex,
                                                      int &curLeft, int &curRight) const {
    AC_LOGI("%{public}s  selectMultiHumanMergeInfos start", name_);
    const int count = static_cast<int>(groups.size());
    if (maxIndex < 0 || maxIndex >= count) {
        return;
    }
    const MultiHumanMergeInfo &heaviest = groups[static_cast<size_t>(maxIndex)];
    RectUnion box;
    if (isValidRect(heaviest.facePointRect)) {
        box = RectUnion(heaviest.facePointRect.x, heaviest.facePointRect.y,
                        std::max<int64_t>(rectRight(heaviest.facePointRect), 0),
                        std::max<int64_t>(rectBottom(heaviest.facePointRect), 0));
    }
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const float screenW = static_cast<float>(data->deviceInfo.x);
    int left = maxIndex;
    int right = maxIndex;
    while (true) {
        bool leftStep = false;
        bool rightStep = false;
        if (left < 0) {
            if (right >= count) {
                break;
            }
            rightStep = true;
        } else if (left == right) {
            // First pass: the heaviest group is tested alone and, if it fits, both cursors move
            // off it.
            leftStep = true;
            rightStep = true;
        } else if (right >= count) {
            leftStep = true;
        } else {
            const Rect &leftFace = groups[static_cast<size_t>(left)].faceRect;
            const Rect &rightFace = groups[static_cast<size_t>(right)].faceRect;
            // Gaps are taken from the heaviest group's faces, not from the range chosen so far.
            // With those faces at 400 to 600, a left neighbour ending at 350 and a right one
            // starting at 640 give 50 and 40, so the right goes first; a tie goes left.
            const int64_t leftGap = heaviest.faceRect.x - rectRight(leftFace);
            const int64_t rightGap = rightFace.x - rectRight(heaviest.faceRect);
            rightStep = leftGap > rightGap;
            leftStep = !rightStep;
        }
        const MultiHumanMergeInfo &candidate = groups[static_cast<size_t>(leftStep ? left : right)];
        // A group without valid face points does not widen the box, but it still joins the range
        // if the box fits.
        if (isValidRect(candidate.facePointRect)) {
            box.include(candidate.facePointRect);
        }
        const int32_t scaledWidth = floorToInt32(scale * static_cast<float>(box.width()));
        AC_LOGI("%{public}s  selectMultiHumanMergeInfos: ratio: %f", name_,
                static_cast<double>(screenW / static_cast<float>(scaledWidth)));
        // The rejected group is already in box, so the loop has to end here; a group on the other
        // side is not tried. On a screen 1000 wide, a scaled width of 952 passes (999.6) and 953
        // does not (1000.65).
        if (static_cast<float>(scaledWidth) * kFacePointFit > screenW) {
            break;
        }
        if (leftStep) {
            curLeft = left--;
        }
        if (rightStep) {
            curRight = right++;
        }
    }
    AC_LOGI("%{public}s  maxIndex %d, leftIndex: %d rightIndex: %d", name_, maxIndex, left, right);
}

// Picks a target that fits the screen side, then decides whether the groups or the head maps guide
// the crop. curLeft and curRight are read, not changed.
void MultiHumanGroupRules::cropMultiHuman(AestheticCompositionData *data,
                                          const std::vector<MultiHumanMergeInfo> &groups, const HumanInfo &mainPerson,
                                          int &curLeft, int &curRight, std::vector<HeadMap> &headMaps) const {
    GroupUnions unions;
    if (!groups.empty()) {
        const int last = static_cast<int>(groups.size()) - 1;
        const int left = std::max(curLeft, 0);
        const int right = std::min(curRight, last);
        if (left <= right) {
            unions = unionsOfGroups(groups, static_cast<size_t>(left), static_cast<size_t>(right));
        }
    }
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const int32_t side = screenSide(data);
    Rect target;
    // Tried from most generous to tightest. On a side of 1080, scaled heads of 1200 fail and faces
    // of 1000 pass, so the faces become the target; if even the face points are too large, the
    // main person's head is used.
    if (side >= scaledFloor(scale, sideOf(unions.heads))) {
        AC_LOGI("%{public}s  allHeadRect <= data->deviceInfo.x", name_);
        target = unions.heads;
    } else if (side >= scaledFloor(scale, sideOf(unions.faces))) {
        target = unions.faces;
    } else if (static_cast<float>(scaledFloor(scale, sideOf(unions.facePoints))) * kFacePointFit <=
               static_cast<float>(side)) {
        AC_LOGI("%{public}s  allFacePointRect <= data->deviceInfo.x", name_);
        target = unions.facePoints;
    } else {
        AC_LOGI("%{public}s  choose maxHeadInfo", name_);
        target = mainPerson.headRect;
    }
    const int64_t bodySide = scaledFloor(scale, sideOf(unions.bodies));
    const int64_t bodyHeight = scaledFloor(scale, unions.bodies.height);
    const bool crowded = groups.size() + headMaps.size() > kMostGroupsAndHeads;
    // The groups' bodies are given up when they overflow the side, when they take at most a third
    // of the screen height (400 of 1200 does, 401 does not), or when groups and head maps together
    // number more than ten.
    if (side < bodySide || 3 * bodyHeight <= data->deviceInfo.y || crowded) {
        cropMultiCompleteByHeadMaps(data, headMaps);
        return;
    }
    data->compositionResult.cropRect = cropMultiComplete(data, unions.bodies, target, scale);
}

// Sets location to 0, 1 or 2 for heads left of, near or right of the crop's centre and returns the
// offset as a share of the crop width. For a crop at x 100 and 1000 wide the centre is 600: heads
// at 520 give 0.08 and location 1, at 480 give 0.12 and 0, at 700 exactly 0.1 and 2.
float MultiHumanGroupRules::calHumanPosition(const Rect &crop, std::vector<MultiHumanMergeInfo> groups,
                                             AestheticCompositionData *data) const {
    if (!wide()) {
        updateMultiHeadInfos(data, groups);
    }
    const int64_t headCentre = calHumanHeadCenter(crop, groups);
    if (data->isInsideGroup) {
        data->location = 1;
        return 0.0f;
    }
    const int64_t cropCentre = crop.x + crop.width / 2;
    // Also covers a crop of width 0: no head lies inside it, calHumanHeadCenter returns the crop's
    // centre, and the division by crop.width below is not reached.
    if (headCentre == cropCentre) {
        data->location = 1;
        return 0.0f;
    }
    const bool left = headCentre < cropCentre;
    const float ratio =
        static_cast<float>(left ? cropCentre - headCentre : headCentre - cropCentre) / static_cast<float>(crop.width);
    data->location = ratio < kCentredShare ? 1 : (left ? 0 : 2);
    return ratio;
}

// Takes the middle of the span over heads whose centre lies strictly between the crop's left and
// right edges; height plays no part. Heads at 100 to 300 and 500 to 600 give 350. With no such
// head the crop's own centre is returned, which calHumanPosition reads as centred.
int32_t MultiHumanGroupRules::calHumanHeadCenter(const Rect &crop,
                                                 const std::vector<MultiHumanMergeInfo> &groups) const {
    const int32_t cropCentre = toInt32Checked(static_cast<double>(crop.x + static_cast<int64_t>(crop.width / 2)));
    std::vector<const Rect *> inside;
    for (size_t i = 0; i < groups.size(); ++i) {
        const Rect &head = groups[i].headRect;
        if (wide()) {
            AC_LOGI(
                "%{public}s calHumanHeadCenter: cropRect %{public}d, headMaps[i].headRect.x %{public}d, "
                "headMaps[i].headRect.y %{public}d, headMaps[i].headRect.width %{public}d, "
                "headMaps[i].headRect.height %{public}d,",
                name_, static_cast<int>(i), head.x, head.y, head.width, head.height);
        }
        const float centre = static_cast<float>(head.x) + static_cast<float>(head.width) * 0.5f;
        if (centre > static_cast<float>(crop.x) && centre < static_cast<float>(rectRight(crop))) {
            inside.push_back(&head);
        }
    }
    if (inside.empty()) {
        return cropCentre;
    }
    int64_t spanLeft = inside.front()->x;
    int64_t spanRight = rectRight(*inside.front());
    for (const Rect *head : inside) {
        if (isValidRect(*head)) {
            spanLeft = std::min<int64_t>(spanLeft, head->x);
            spanRight = std::max(spanRight, rectRight(*head));
        }
    }
    return truncToInt32(static_cast<float>(spanLeft) + static_cast<float>(spanRight - spanLeft) * 0.5f);
}

void MultiHumanGroupRules::updateMultiHeadInfos(const AestheticCompositionData *data,
                                                std::vector<MultiHumanMergeInfo> &groups) const {
    AC_LOGI("%{public}s updateMultiHeadInfos, multiHeadInfos.size %lu", name_,
            static_cast<unsigned long>(groups.size()));
    std::vector<HeadMap> headMaps;
    getHeadMaps(data, headMaps);
    if (headMaps.empty() || groups.size() >= 2) {
        return;
    }
    std::stable_sort(headMaps.begin(), headMaps.end(),
                     [](const HeadMap &a, const HeadMap &b) { return rectArea(a.headRect) < rectArea(b.headRect); });
    const float smallest = static_cast<float>(rectArea(headMaps.front().headRect));
    const float largest = static_cast<float>(rectArea(headMaps.back().headRect));
    // Negated so that two zero areas, whose ratio is NaN, also leave the groups alone. Areas of
    // 3000 and 10000 give 0.3 and stop here; 4000 gives 0.4 and goes on.
    if (!(smallest / largest > kLikeHeadsRatio)) {
        return;
    }
    RectUnion heads(data->pixelMapInfo.x, data->pixelMapInfo.y, 0, 0);
    for (const Rect &head : data->metadata.humanMetadata.headRects) {
        heads.include(head);
    }
    // Just headRect is filled in, which is enough because calHumanHeadCenter reads nothing else
    // from a group.
    MultiHumanMergeInfo all;
    all.headRect = heads.toRect();
    groups.clear();
    groups.push_back(all);
    AC_LOGI("%{public}s updateMultiHeadInfos multiHeadInfos.size new %lu", name_,
            static_cast<unsigned long>(groups.size()));
}
