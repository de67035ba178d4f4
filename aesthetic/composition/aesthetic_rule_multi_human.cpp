/*
 * Finds a crop for several people by trying ever smaller targets until one fits the screen width.
 * Heads, faces and skeletons are first merged into head maps, whose unions give the area of the
 * heads, then of the faces, then of the face key points. The first that fits is either placed
 * together with the skeletons meeting it or simply centred; if none fits, a default path tries the
 * skeletons in the centred crop, a two-person choice and a sliding window. Sizes are compared in
 * screen pixels, after multiplying image sizes by one scale.
 */
#include "aesthetic/composition/aesthetic_rule_multi_human.h"

#include <algorithm>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/multi_group_placement.h"
#include "aesthetic/composition/multi_head_maps.h"
#include "aesthetic/composition/multi_human_geometry.h"
#include "aesthetic/composition_objects/aesthetic_scene_composition.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

// Shared by the centring calls of this rule, so that its various fallbacks place their target by
// the same height ratio.
constexpr double kCentringHeightRatio = 0.775;
// The screen must be more than 1.1 times as wide as the scaled key points: on a 1080 screen a
// width of 981 passes and 982 does not.
constexpr float kKeyPointFit = 1.1f;
constexpr size_t kTwoPeople = 2;
constexpr const char *kPlacementLog = "AestheticRuleMultiHuman cropMultiComplete";

// Union of the area and the rectangles of the skeletons that meet it; zero when not positive.
Rect areaWithItsSkeletons(const AestheticCompositionData *data, const Rect &area) {
    // The area goes in first, so without any skeleton the union is the area itself. Skeletons are
    // added whole, and the group may reach far outside the area.
    RectUnion group;
    group.include(area);
    for (const Bones &bones : AestheticRuleMultiHuman::findAssociationData(data, area).bones) {
        group.include(bones.rect);
    }
    return group.toRect();
}

// Appends copies in source order, so a list sorted by area stays sorted after filtering. The
// rectangle is fetched through rectOf because plain rectangles, faces and skeletons keep it in
// different places.
template <typename Item, typename RectOf>
void appendMeeting(const std::vector<Item> &from, std::vector<Item> &to, const Rect &area, RectOf rectOf) {
    for (const Item &item : from) {
        if (spansMeet(rectOf(item), area)) {
            to.push_back(item);
        }
    }
}

}  // namespace

AestheticExtraData multiHumanCentringBundle(const AestheticCompositionData *data) {
    return AestheticExtraData{data->deviceInfo, data->pixelMapInfo, data->deviceType, kCentringHeightRatio};
}

void AestheticRuleMultiHuman::dealAesthetic(const std::vector<HumanMetadata> &humans, AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleMultiHuman dealAesthetic, size: %lu", static_cast<unsigned long>(humans.size()));
    // Sorts the lists inside the request and must come before the head maps are built from them.
    sortHumanDetectionsByArea(data->metadata.humanMetadata);
    std::vector<HeadMap> headMaps;
    getHeadMaps(data, headMaps);
    AC_LOGE("AestheticRuleMultiHuman getHeadMaps:  headSize: %lu", static_cast<unsigned long>(headMaps.size()));
    if (headMaps.empty()) {
        // Without head maps the scene rule takes over if the segmentation succeeded; otherwise
        // cropRect keeps the value it came with.
        if (data->metadata.segInfo.status == 0) {
            AestheticSceneComposition().dealAesthetic(data);
        }
        return;
    }
    Rect allHead;
    Rect allFace;
    Rect allFacePoint;
    getAllRect(headMaps, allHead, allFace, allFacePoint);
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const int32_t screenW = data->deviceInfo.x;
    Rect crop;
    // The targets are tried from widest demand to narrowest. At scale 0.5 on a 1080 screen, a head
    // union of 2400 needs 1200 and fails, while a face union of 2000 needs 1000 and is taken. The
    // width test of at least 1 keeps an empty union, which would fit any screen, from winning.
    if (allHead.width >= 1 && screenW >= scaledFloor(scale, allHead.width)) {
        crop = cropWithAllHeadRect(data, allHead, scale);
    } else if (allFace.width >= 1 && screenW >= scaledFloor(scale, allFace.width)) {
        // Reached when the heads are missing or too wide, so hair and head edges may be cut while
        // the faces still fit.
        crop = cropWithAllFaceRect(data, allFace, scale);
    } else if (allFacePoint.width >= 1 &&
               static_cast<float>(screenW) / static_cast<float>(scaledFloor(scale, allFacePoint.width)) >
                   kKeyPointFit) {
        // The division above is done in floats, so a scaled width of 0 gives infinity and passes
        // instead of failing as an integer division would. Key points are centred directly, with
        // no skeleton group.
        crop = AestheticRuleUtils::getCropRectWithRectCentre(multiHumanCentringBundle(data), allFacePoint);
    } else {
        crop = cropWithDefaultByHeadMaps(data, headMaps, scale);
    }
    data->compositionResult.cropRect = crop;
}

void AestheticRuleMultiHuman::getHeadMaps(const AestheticCompositionData *data, std::vector<HeadMap> &headMaps) {
    // The three steps extend one list and their order matters: faces are added to maps made from
    // heads, and skeletons to what both have left.
    addHeadMapsFromHeads(data->metadata.humanMetadata, kDefaultHeadMapThresholds, headMaps);
    getHeadMapsWithFace(data, headMaps);
    getHeadMapsWithBones(data, headMaps);
}

void AestheticRuleMultiHuman::getHeadMapsWithFace(const AestheticCompositionData *data,
                                                  std::vector<HeadMap> &headMaps) {
    AC_LOGE("AestheticRuleMultiHuman getHeadMapsWithFace:  start");
    addFacesToHeadMaps(data->metadata.humanMetadata, kDefaultHeadMapThresholds, headMaps);
}

void AestheticRuleMultiHuman::getHeadMapsWithBones(const AestheticCompositionData *data,
                                                   std::vector<HeadMap> &headMaps) {
    AC_LOGE("AestheticRuleMultiHuman getHeadMapsWithBones:  start");
    addBonesToHeadMaps(data->metadata.humanMetadata, kDefaultHeadMapThresholds.matchShare, headMaps);
}

void AestheticRuleMultiHuman::getAllRect(std::vector<HeadMap> headMaps, Rect &allHeadRect, Rect &allFaceRect,
                                         Rect &allFacePointRect) {
    // The list arrives by value, so the caller's head maps and their order are untouched for the
    // default path.
    unionsOfHeadMaps(headMaps, "AestheticRuleMultiHuman", LOG_ERROR, allHeadRect, allFaceRect, allFacePointRect);
}

Rect AestheticRuleMultiHuman::cropWithAllHeadRect(const AestheticCompositionData *data, const Rect &allHeadRect,
                                                  float scale) {
    AC_LOGI("AestheticRuleMultiHuman cropWithAllHeadRect start");
    const Rect group = areaWithItsSkeletons(data, allHeadRect);
    const int32_t screenW = data->deviceInfo.x;
    // The group must fit the width and fill more than a third of the screen height: on a 2400
    // screen a scaled height of 801 passes and 800 does not. The product is taken in 64 bits so
    // that it can't overflow.
    if (screenW >= scaledFloor(scale, group.width) &&
        3 * static_cast<int64_t>(scaledFloor(scale, group.height)) > data->deviceInfo.y) {
        return cropMultiComplete(data->deviceInfo, data->pixelMapInfo, group, allHeadRect, scale);
    }
    // When the skeletons make the group too wide or leave it too low, they are dropped and the
    // heads alone are centred.
    return AestheticRuleUtils::getCropRectWithRectCentre(multiHumanCentringBundle(data), allHeadRect);
}

Rect AestheticRuleMultiHuman::cropWithAllFaceRect(const AestheticCompositionData *data, const Rect &allFaceRect,
                                                  float scale) {
    AC_LOGE("AestheticRuleMultiHuman cropWithAllFaceRect:  start");
    const Rect group = areaWithItsSkeletons(data, allFaceRect);
    const int32_t screenW = data->deviceInfo.x;
    const int64_t groupW = scaledFloor(scale, group.width);
    // Unlike the head version, the lower limit here is on the width: on a 1080 screen the group
    // must take 361 to 1080 pixels.
    if (screenW >= groupW && 3 * groupW > screenW) {
        return cropMultiComplete(data->deviceInfo, data->pixelMapInfo, group, allFaceRect, scale);
    }
    return AestheticRuleUtils::getCropRectWithRectCentre(multiHumanCentringBundle(data), allFaceRect);
}

Rect AestheticRuleMultiHuman::cropWithDefaultByHeadMaps(const AestheticCompositionData *data,
                                                        std::vector<HeadMap> &headMaps, float scale) {
    AC_LOGE(
        "AestheticRuleMultiHuman cropWithDefaultByHeadMaps start: head && face && facePoint can not show in screen");
    const AestheticExtraData bundle = multiHumanCentringBundle(data);
    // Here the centred crop serves as a search area: the skeletons meeting it form the group,
    // whether or not their heads were among the targets tried before.
    const Rect centre = AestheticRuleUtils::getCompositionResultWithDefaultCentre(bundle);
    RectUnion skeletons;
    for (const Bones &bones : findAssociationData(data, centre).bones) {
        skeletons.include(bones.rect);
    }
    const Rect group = skeletons.toRect();
    // The returned crop is dropped on purpose; what counts is the order the call leaves in
    // headMaps, so it can't be removed as unused.
    if (!isValidRect(group)) {
        // Evaluated for its order: the two-person rule below breaks ties in x order.
        cropWithDefaultBySlidingWindow(data, headMaps, scale);
    }
    const int32_t screenW = data->deviceInfo.x;
    const int64_t groupW = scaledFloor(scale, group.width);
    // An empty group has a scaled width of 0, which fails the second test, so that case carries on
    // to the rules below.
    if (screenW >= groupW && 3 * groupW > screenW) {
        return cropMultiComplete(data->deviceInfo, data->pixelMapInfo, group, group, scale);
    }
    if (headMaps.size() == kTwoPeople) {
        // Puts the person with the larger size key first. The sort is stable, so equal keys keep
        // the order that the list already had.
        std::stable_sort(headMaps.begin(), headMaps.end(),
                         [](const HeadMap &a, const HeadMap &b) { return headMapSizeKey(a) > headMapSizeKey(b); });
        const HeadMap &first = headMaps.front();
        // A face is preferred as the anchor, with the head rectangle as the substitute. The
        // skeleton then decides whether the whole figure is placed or just the anchor centred.
        const Rect anchor = first.hasFace ? first.face.rect : first.headRect;
        if (first.bones.rect.width >= 1) {
            return cropMultiComplete(data->deviceInfo, data->pixelMapInfo, first.bones.rect, anchor, scale);
        }
        return AestheticRuleUtils::getCropRectWithRectCentre(bundle, anchor);
    }
    return cropWithDefaultBySlidingWindow(data, headMaps, scale);
}

Rect AestheticRuleMultiHuman::cropWithDefaultBySlidingWindow(const AestheticCompositionData *data,
                                                             std::vector<HeadMap> &headMaps, float scale) {
    const AestheticExtraData bundle = multiHumanCentringBundle(data);
    // Takes headMaps by reference and may leave it in another order, which the two-person choice
    // above makes use of.
    const Rect window = bestFittingWindow(headMaps, scale, data->deviceInfo.x, false);
    // A width below 1 means that no window was found to fit, and the plain centred crop is the
    // last resort.
    if (window.width < 1) {
        return AestheticRuleUtils::getCompositionResultWithDefaultCentre(bundle);
    }
    return AestheticRuleUtils::getCropRectWithRectCentreWithScale(bundle, window, 5.0f / 6.0f, 7.0f / 24.0f,
                                                                  1.0f / 6.0f);
}

// Filters each list separately against the area and returns copies, so the request isn't changed.
// The lists aren't linked: a head may come back without its body, and an area that meets nothing
// gives four empty lists.
HumanJsMetadata AestheticRuleMultiHuman::findAssociationData(const AestheticCompositionData *data, const Rect &area) {
    const HumanJsMetadata &lists = data->metadata.humanMetadata;
    HumanJsMetadata found;
    const auto itself = [](const Rect &rect) { return rect; };
    appendMeeting(lists.humanRects, found.humanRects, area, itself);
    appendMeeting(lists.headRects, found.headRects, area, itself);
    appendMeeting(lists.faces, found.faces, area, [](const Face &face) { return face.rect; });
    appendMeeting(lists.bones, found.bones, area, [](const Bones &bones) { return bones.rect; });
    return found;
}

Rect AestheticRuleMultiHuman::cropMultiComplete(Point screen, Point image, Rect group, Rect anchor, float scale) {
    const GroupPlacementInput in{screen, image, group, anchor, scale};
    // Placement needs a group that is still at least a pixel in size once scaled; a tiny one is
    // centred on its anchor instead.
    if (!groupHasScreenSize(in)) {
        AC_LOGE("AestheticRuleMultiHuman cropMultiComplete group below one screen pixel, centred on the anchor");
        // This signature carries no device type, so 0 is filled in, unlike the bundle made from a
        // request.
        return AestheticRuleUtils::getCropRectWithRectCentre(AestheticExtraData{screen, image, 0, kCentringHeightRatio},
                                                             anchor);
    }
    return placeGroupCrop(kMultiHumanGroupShares, in, kPlacementLog);
}

float AestheticRuleMultiHuman::cropMultiCompleteY(Point screen, Point image, Rect group, Rect &crop, float scale) {
    // The group doubles as its own anchor, as this variant has no separate one to respect.
    const GroupPlacementInput in{screen, image, group, group, scale};
    if (!groupHasScreenSize(in)) {
        // With no usable group, the crop starts at the top and the scale is returned unchanged;
        // the other fields of crop are left alone.
        crop.y = 0;
        return scale;
    }
    return placeGroupVertically(kMultiHumanGroupShares, in, crop, nullptr);
}
