// The crops of the square and wide multi-person rules: group placements, the head-map crops and the
// defaults when the people do not fit together.
#include <hilog/log.h>

#include <algorithm>
#include <string>

#include "aesthetic/composition/aesthetic_rule_multi_human.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition/multi_group_placement.h"
#include "aesthetic/composition/multi_head_maps.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/composition/multi_human_group_rules.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// The screen side must exceed the scaled landmark box by more than a tenth. A side of 1080 accepts
// a scaled box of 981 but not one of 982.
constexpr float kKeyPointFit = 1.1f;
constexpr size_t kTwoPeople = 2;

Rect toRect(const RectPoint &box) {
    RectUnion corners(box.x1, box.y1, box.x2, box.y2);
    return corners.toRect();
}

// The minimum starts above the maximum, so the first rectangle included sets the real corners. If
// none is included, `toRect` gives a zero rectangle, which callers read as nobody found.
RectPoint emptyCorners() { return RectPoint{kUnionStart, kUnionStart, 0, 0}; }

}  // namespace

// Places the group on the screen by the shares of the wide or the other rule. The anchor is what
// gets centred when the group is too small to place.
Rect MultiHumanGroupRules::cropMultiComplete(const AestheticCompositionData *data, const Rect &group,
                                             const Rect &anchor, float scale) const {
    const GroupPlacementInput in{data->deviceInfo, data->pixelMapInfo, group, anchor, scale};
    if (!groupHasScreenSize(in)) {
        AC_LOGE("%{public}s cropMultiComplete group below one screen pixel, centred on the anchor", name_);
        return AestheticRuleUtils::getCropRectWithRectCentre(multiHumanCentringBundle(data), anchor);
    }
    // The text is held in a local string because the placement call receives only a pointer into
    // it.
    const std::string result = std::string(name_) + " cropMultiComplete ori finalCropRect";
    if (wide()) {
        return placeGroupCropWide(kWideGroupShares, in, name_, result.c_str());
    }
    return placeGroupCrop(kGroupShares, in, result.c_str());
}

// Works as `cropMultiComplete` does, but with the inside-group shares for both rules. It serves
// people whose spans lie inside the default crop or contain it.
Rect MultiHumanGroupRules::cropMultiCompleteEx(const AestheticCompositionData *data, const Rect &group,
                                               const Rect &anchor, float scale) const {
    const GroupPlacementInput in{data->deviceInfo, data->pixelMapInfo, group, anchor, scale};
    if (!groupHasScreenSize(in)) {
        AC_LOGE("%{public}s cropMultiCompleteEx group below one screen pixel, centred on the anchor", name_);
        return AestheticRuleUtils::getCropRectWithRectCentre(multiHumanCentringBundle(data), anchor);
    }
    const std::string result = std::string(name_) + " cropMultiCompleteEx";
    if (wide()) {
        return placeGroupCropWide(kInsideGroupShares, in, name_, result.c_str());
    }
    return placeGroupCrop(kInsideGroupShares, in, result.c_str());
}

// Adjusts an existing crop instead of building one, and returns a scale. For a group too small to
// place, the crop moves to the top of the image, its other fields stay as given and the scale
// comes back unchanged.
float MultiHumanGroupRules::cropMultiCompleteY(const AestheticCompositionData *data, const Rect &group, Rect &crop,
                                               const Rect &anchor, float scale) const {
    const GroupPlacementInput in{data->deviceInfo, data->pixelMapInfo, group, anchor, scale};
    if (!groupHasScreenSize(in)) {
        crop.y = 0;
        return scale;
    }
    return placeGroupVertically(wide() ? kWideGroupShares : kGroupShares, in, crop, wide() ? name_ : nullptr);
}

float MultiHumanGroupRules::cropMultiCompleteExY(const AestheticCompositionData *data, const Rect &group, Rect &crop,
                                                 float scale) const {
    // There is no separate anchor here, so the group fills both places.
    const GroupPlacementInput in{data->deviceInfo, data->pixelMapInfo, group, group, scale};
    if (!groupHasScreenSize(in)) {
        crop.y = 0;
        return scale;
    }
    return placeGroupVertically(kInsideGroupShares, in, crop, nullptr);
}

// Tries the most complete content first: whole heads, then faces, then face landmarks, and last
// the default crop. At scale 0.5 and a screen side of 1080, a head union with a side of 2000
// scales to 1000 and is used, while 2200 scales to 1100 and passes the choice on to the faces.
Rect MultiHumanGroupRules::cropMultiCompleteByHeadMaps(AestheticCompositionData *data,
                                                       std::vector<HeadMap> &headMaps) const {
    Rect allHead;
    Rect allFace;
    Rect allFacePoint;
    getAllRect(headMaps, allHead, allFace, allFacePoint);
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    AC_LOGI("%{public}s dealAesthetic scale: %{public}f", name_, static_cast<double>(scale));
    const int32_t side = screenSide(data);
    const HumanJsMetadata &lists = data->metadata.humanMetadata;
    // This compares the request's lists, not the head maps, which may have dropped or added
    // entries. With unequal counts the face and landmark unions could leave somebody out, so both
    // branches require it.
    const bool facePerHead = lists.headRects.size() == lists.faces.size();
    Rect crop;
    int branch = 0;
    // The test for at least 1 keeps an empty union out, since its scaled side of 0 would fit any
    // screen.
    if (sideOf(allHead) >= 1 && side >= scaledFloor(scale, sideOf(allHead))) {
        branch = 1;
        crop = cropWithAllHeadRect(data, allHead, scale);
    } else if (sideOf(allFace) >= 1 && side >= scaledFloor(scale, sideOf(allFace)) && facePerHead) {
        branch = 2;
        crop = cropWithAllFaceRect(data, allFace, scale);
    } else if (sideOf(allFacePoint) >= 1 &&
               static_cast<float>(side) / static_cast<float>(scaledFloor(scale, sideOf(allFacePoint))) > kKeyPointFit &&
               facePerHead) {
        branch = 3;
        crop = AestheticRuleUtils::getCropRectWithRectCentre(multiHumanCentringBundle(data), allFacePoint);
    } else {
        branch = 4;
        // This path may reorder `headMaps`, so the caller must not rely on their order afterwards.
        crop = cropWithDefaultByHeadMaps(data, headMaps, scale);
    }
    // The crop is stored in the shared data as well as returned.
    data->compositionResult.cropRect = crop;
    AC_LOGI(
        "%{public}s dealAesthetic: cropRect %d data->compositionResult.cropRect.x %{public}d, "
        "data->compositionResult.cropRect.y %{public}d, data->compositionResult.cropRect.width %{public}d, "
        "data->compositionResult.cropRect.height %{public}d,",
        name_, branch, crop.x, crop.y, crop.width, crop.height);
    return crop;
}

void MultiHumanGroupRules::getAllRect(std::vector<HeadMap> headMaps, Rect &allHeadRect, Rect &allFaceRect,
                                      Rect &allFacePointRect) const {
    unionsOfHeadMaps(headMaps, name_, wide() ? LOG_ERROR : LOG_INFO, allHeadRect, allFaceRect, allFacePointRect);
}

Rect MultiHumanGroupRules::cropWithAllHeadRect(const AestheticCompositionData *data, const Rect &area,
                                               float scale) const {
    AC_LOGI("%{public}s cropWithAllHeadRect start", name_);
    RectUnion group;
    group.include(area);
    // The loop keeps the whole returned temporary alive because it binds directly to its member.
    // Fetching the list through a function that returns a reference would not.
    for (const Bones &bones : findAssociationData(data, area).bones) {
        group.include(bones.rect);
    }
    const Rect united = group.toRect();
    const Point &image = data->pixelMapInfo;
    // One axis is enough. For an image 3000 wide and a scale of 0.5, a union 2200 wide scales to
    // 1100 and passes, since 3300 exceeds 3000, while 1900 scales to 950 and fails with 2850.
    // Multiplying by 3 in 64 bits avoids both overflow and the rounding of a division.
    const bool fillsWidth =
        united.width <= image.x && 3 * static_cast<int64_t>(scaledFloor(scale, united.width)) > image.x;
    const bool fillsHeight =
        united.height <= image.y && 3 * static_cast<int64_t>(scaledFloor(scale, united.height)) > image.y;
    if (fillsWidth || fillsHeight) {
        return cropMultiComplete(data, united, area, scale);
    }
    // The bodies add too little or do not fit the image, so the heads alone are centred.
    return AestheticRuleUtils::getCropRectWithRectCentre(multiHumanCentringBundle(data), area);
}

Rect MultiHumanGroupRules::cropWithAllFaceRect(const AestheticCompositionData *data, const Rect &area,
                                               float scale) const {
    AC_LOGI("%{public}s cropWithAllFaceRect:  start", name_);
    RectUnion group;
    group.include(area);
    for (const Bones &bones : findAssociationData(data, area).bones) {
        group.include(bones.rect);
    }
    const Rect united = group.toRect();
    const int64_t scaledWidth = scaledFloor(scale, united.width);
    // Only the width counts here, against the screen. On a screen 1080 wide the scaled union must
    // be 361 to 1080 wide: at 360 the product equals 1080 and the strict test fails.
    if (data->deviceInfo.x >= scaledWidth && 3 * scaledWidth > data->deviceInfo.x) {
        return cropMultiComplete(data, united, area, scale);
    }
    return AestheticRuleUtils::getCropRectWithRectCentre(multiHumanCentringBundle(data), area);
}

// Starts from the default centred crop and looks for a skeleton group worth framing around it:
// first the people associated with that crop, then those inside or spanning it. Failing both, two
// head maps are reduced to the larger person, and any other number goes to the sliding window.
Rect MultiHumanGroupRules::cropWithDefaultByHeadMaps(AestheticCompositionData *data, std::vector<HeadMap> &headMaps,
                                                     float scale) const {
    const AestheticExtraData bundle = multiHumanCentringBundle(data);
    const Rect centre = AestheticRuleUtils::getCompositionResultWithDefaultCentre(bundle);
    RectPoint meeting = emptyCorners();
    getCovertRect(meeting, findAssociationData(data, centre));
    RectPoint inside = emptyCorners();
    getCovertRect(inside, findInsideData(data, centre));
    const Rect meetingRect = toRect(meeting);
    const Rect insideRect = toRect(inside);
    Rect answer = centre;
    // `answer` serves only as the anchor of the inside group below. Without associated skeletons,
    // the window's crop replaces the default centre in that role.
    if (meetingRect.width <= 0) {
        answer = cropWithDefaultBySlidingWindow(data, headMaps, scale);
    }
    const int64_t side = screenSide(data);
    const int64_t meetingSide = scaledFloor(scale, sideOf(meetingRect));
    // The group must fit and fill more than a third of the screen side. For a side of 1200 that
    // means 401 to 1200, and an empty group, with a scaled side of 0, fails.
    if (side >= meetingSide && 3 * meetingSide > side) {
        return cropMultiComplete(data, meetingRect, meetingRect, scale);
    }
    const int64_t insideSide = scaledFloor(scale, sideOf(insideRect));
    if (side >= insideSide && 3 * insideSide > side) {
        // The flag is recorded in the shared data on this path only, before the crop is placed.
        data->isInsideGroup = true;
        return cropMultiCompleteEx(data, insideRect, answer, scale);
    }
    if (headMaps.size() == kTwoPeople) {
        // After the sort the front map has the largest size key, and maps with equal keys keep
        // their order. `first` refers into the vector, so the vector must not change while it is
        // in use.
        std::stable_sort(headMaps.begin(), headMaps.end(),
                         [](const HeadMap &a, const HeadMap &b) { return headMapSizeKey(a) > headMapSizeKey(b); });
        const HeadMap &first = headMaps.front();
        const Rect anchor = first.hasFace ? first.face.rect : first.headRect;
        // The skeleton is framed only if its rectangle has a width. Otherwise the face or head
        // alone is centred.
        if (first.bones.rect.width >= 1) {
            return cropMultiComplete(data, first.bones.rect, anchor, scale);
        }
        return AestheticRuleUtils::getCropRectWithRectCentre(bundle, anchor);
    }
    return cropWithDefaultBySlidingWindow(data, headMaps, scale);
}

Rect MultiHumanGroupRules::cropWithDefaultBySlidingWindow(const AestheticCompositionData *data,
                                                          std::vector<HeadMap> &headMaps, float scale) const {
    if (!wide()) {
        return AestheticRuleMultiHuman::cropWithDefaultBySlidingWindow(data, headMaps, scale);
    }
    const AestheticExtraData bundle = multiHumanCentringBundle(data);
    // The wide rule is limited by height, so runs of groups are tested against the screen height.
    // The call sorts `headMaps` by x.
    const Rect window = bestFittingWindow(headMaps, scale, data->deviceInfo.y, true);
    if (isValidRect(window)) {
        return getCombineRectCenter(bundle, window);
    }
    // No run of groups fits, so the crop is centred on the middle of all the faces, even though
    // some may fall outside it.
    Rect faces;
    getCombineFaceRect(headMaps, faces);
    if (isValidRect(faces)) {
        return getCombineRectCenter(bundle, faces);
    }
    return AestheticRuleUtils::getCompositionResultWithDefaultCentre(bundle);
}

HumanJsMetadata MultiHumanGroupRules::findAssociationData(const AestheticCompositionData *data,
                                                          const Rect &area) const {
    return AestheticRuleMultiHuman::findAssociationData(data, area);
}

// A record wider than the area passes as well as one within it, but a partial overlap does not:
// for an area spanning 100-500, 150-300 and 50-600 pass and 50-300 fails. Matches are copied in
// list order, so a sorted list stays sorted.
HumanJsMetadata MultiHumanGroupRules::findInsideData(const AestheticCompositionData *data, const Rect &area) const {
    const HumanJsMetadata &lists = data->metadata.humanMetadata;
    HumanJsMetadata found;
    for (const Rect &body : lists.humanRects) {
        if (spanInsideOrContains(body, area)) {
            found.humanRects.push_back(body);
        }
    }
    for (const Rect &head : lists.headRects) {
        if (spanInsideOrContains(head, area)) {
            found.headRects.push_back(head);
        }
    }
    for (const Face &face : lists.faces) {
        if (spanInsideOrContains(face.rect, area)) {
            found.faces.push_back(face);
        }
    }
    for (const Bones &bones : lists.bones) {
        if (spanInsideOrContains(bones.rect, area)) {
            found.bones.push_back(bones);
        }
    }
    return found;
}

// Grows the given corners by the skeleton rectangles only and ignores heads, faces and bodies. The
// caller must seed the box, and with no skeletons it stays as it was.
void MultiHumanGroupRules::getCovertRect(RectPoint &box, const HumanJsMetadata &metadata) const {
    for (const Bones &bones : metadata.bones) {
        box.x1 = std::min(box.x1, bones.rect.x);
        box.y1 = std::min(box.y1, bones.rect.y);
        // The right edge is summed in 64 bits and saturated on the way back, so a large x plus
        // width cannot wrap round.
        box.x2 = toInt32Checked(static_cast<double>(std::max<int64_t>(box.x2, rectRight(bones.rect))));
        box.y2 = toInt32Checked(static_cast<double>(std::max<int64_t>(box.y2, rectBottom(bones.rect))));
    }
}

// Converts the screen size to image pixels, centres that window on the rectangle and shifts it
// back inside the image. At scale 0.5, a screen 1000 wide gives a crop 2000 wide. A rectangle
// centred at x 2600 in an image 3000 wide asks for x 1600 and gets 1000.
Rect MultiHumanGroupRules::getCombineRectCenter(const AestheticExtraData &extra, const Rect &rect) const {
    const Point &screen = extra.deviceInfo;
    const Point &image = extra.pixelMapInfo;
    if (screen.x < 1 || screen.y < 1 || image.x < 1 || image.y < 1) {
        return Rect{};
    }
    const float back = 1.0f / AestheticRuleUtils::getScreenScale(screen, image);
    // Capping at the image size also keeps the upper bounds of the clamps below from going under
    // 0, which `std::clamp` does not allow.
    const int64_t width = std::min<int64_t>(floorToInt32(back * static_cast<float>(screen.x)), image.x);
    const int64_t height = std::min<int64_t>(floorToInt32(back * static_cast<float>(screen.y)), image.y);
    const float centreX = static_cast<float>(rect.x) + static_cast<float>(rect.width) * 0.5f;
    const float centreY = static_cast<float>(rect.y) + static_cast<float>(rect.height) * 0.5f;
    const int64_t x = std::clamp<int64_t>(floorToInt32(centreX - static_cast<float>(width) * 0.5f), 0, image.x - width);
    const int64_t y =
        std::clamp<int64_t>(floorToInt32(centreY - static_cast<float>(height) * 0.5f), 0, image.y - height);
    return rectFrom64(x, y, width, height);
}

// Maps without a face are left out. With no faces at all the result is the zero rectangle, which
// sends the sliding window on to the default centre.
void MultiHumanGroupRules::getCombineFaceRect(const std::vector<HeadMap> &headMaps, Rect &faces) const {
    RectUnion united;
    for (const HeadMap &map : headMaps) {
        if (map.hasFace) {
            united.include(map.face.rect);
        }
    }
    faces = united.toRect();
}
