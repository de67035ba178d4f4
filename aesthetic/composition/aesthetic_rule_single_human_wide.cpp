/*
 * Places the crop for one person on a wide screen by choosing a zoom and a horizontal anchor, then
 * positioning a screen-sized window on the scaled photo. Control goes from the size check and
 * cover scale to a choice by bonesType, and the close-up, half-body and full-body placements each
 * pack their choices into a CalInputInfo. The window's y is set before its x, because the x step
 * also finishes the crop and hands it to restoreResultSize. data->location has to be set before a
 * placement runs, since it decides which third the person goes to.
 */
#include "aesthetic/composition/aesthetic_rule_single_human_wide.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition/single_human_thirds.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using single_human_thirds::kEyeLineShare;
using single_human_thirds::kLeftThirdShare;
using single_human_thirds::kTopShare;
using single_human_thirds::locationName;
using single_human_thirds::thirdShareOf;

constexpr PlacementStyle kWideStyle{"AestheticRuleSingleHumanWide", PlacementShape::Wide, false};
// A share of the photo's width: on a 4000 pixel photo the centre must be more than 400 pixels off
// before position alone decides the location.
constexpr float kOffCentreShare = 0.1f;

int32_t toInt32(int64_t value) { return toInt32Checked(static_cast<double>(value)); }

int32_t middleOf(const Rect &rect) { return toInt32(static_cast<int64_t>(rect.y) + rect.height / 2); }

}  // namespace

AestheticRuleSingleHumanWide::AestheticRuleSingleHumanWide() : SingleHumanPlacement(kWideStyle) {}

// human is taken by value, so whatever the placement steps change in it stays out of the caller's
// record.
void AestheticRuleSingleHumanWide::dealAestheticRule(HumanMetadata human, AestheticCompositionData *data) {
    // Has to come first: later steps divide by the photo's width, and the cover scale is computed
    // from both sizes.
    if (!hasUsableSizes(data)) {
        return;
    }
    const float scaleFirst = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    AC_LOGI("AestheticRuleSingleHumanWide::dealAestheticRule LANDSCAPE scaleFirst %{public}f", scaleFirst);
    dealAestheticLandscape(human, data, scaleFirst);
}

void AestheticRuleSingleHumanWide::dealAestheticLandscape(HumanMetadata human, AestheticCompositionData *data,
                                                          float scaleFirst) {
    // A half or full body must also pass its size test. One that is too small falls through to the
    // last branch, together with every other bonesType, and is placed without bones.
    if (human.bonesType == BONES_TYPE_FACE) {
        AC_LOGI("%{public}s dealAestheticLandscape BonesType::FACE", name());
        // A close-up typed by its head alone is placed by the head.
        calPostionLandscape(human, human.hasFace ? human.face.rect : human.headRect, data);
        // The screen serves both as the zoom rectangle and as the starting crop. The local crop is
        // dropped after the call, so the result leaves through data.
        const Rect screen{0, 0, data->deviceInfo.x, data->deviceInfo.y};
        Rect crop = screen;
        dealAestheticLandscapeFace(human, data, scaleFirst, screen, crop);
        data->BodyType = BONES_TYPE_FACE;
        AC_LOGI("%{public}s dealAestheticLandscape FACE location %d", name(), data->location);
    } else if (human.bonesType == BONES_TYPE_HALF && isLargeHalfBody(human, data)) {
        AC_LOGI("%{public}s dealAestheticLandscape BonesType::HALF", name());
        getAestheticForHalf(human, data, scaleFirst);
        AC_LOGI("%{public}s dealAestheticLandscape HALF location %d", name(), data->location);
    } else if (human.bonesType == BONES_TYPE_ALL && isLargeFullBody(human, data)) {
        AC_LOGI("%{public}s dealAestheticLandscape BonesType::ALL", name());
        getAestheticForAll(human, data, scaleFirst);
        AC_LOGI("%{public}s dealAestheticLandscape BonesType::ALL location %{public}d", name(), data->location);
    } else {
        dealAestheticRuleWithoutBones(human, data);
        data->BodyType = BONES_TYPE_NONE;
        AC_LOGI("%{public}s dealAestheticLandscape NONE location %d", name(), data->location);
    }
}

void AestheticRuleSingleHumanWide::calPostionLandscape(HumanMetadata &human, Rect ref, AestheticCompositionData *data) {
    // The sum is made in 64 bits so that x plus half the width cannot overflow.
    const int64_t refCentre = static_cast<int64_t>(ref.x) + ref.width / 2;
    const int64_t photoCentre = data->pixelMapInfo.x / 2;
    // Positive when the rectangle lies left of the photo's centre. In a 4000 pixel photo a
    // rectangle at x 1000 and 400 wide has its centre at 1200, so the share is (2000 - 1200) /
    // 4000 = 0.2 and the location is LEFT. A centre at 1900 gives 0.025, which leaves the choice
    // to the face's turn. The photo's width must not be 0.
    const float share = static_cast<float>(photoCentre - refCentre) / static_cast<float>(data->pixelMapInfo.x);
    AC_LOGI("%{public}s calPostionLandscape %{public}f", name(), share);
    if (share > kOffCentreShare) {
        data->location = LEFT;
    } else if (share < -kOffCentreShare) {
        data->location = RIGHT;
    } else if (human.faceOrientation == FACE_TURNED_NEGATIVE) {
        data->location = LEFT;
    } else if (human.faceOrientation == FACE_TURNED_POSITIVE) {
        data->location = RIGHT;
    } else {
        data->location = MID;
    }
}

// The scale argument is ignored.
void AestheticRuleSingleHumanWide::dealAestheticAllToHalf(HumanMetadata &human, AestheticCompositionData *data, float) {
    dealWideAllToHalf(human, data);
}

void AestheticRuleSingleHumanWide::dealAestheticLandscapeFace(HumanMetadata &human, AestheticCompositionData *data,
                                                              float scaleFirst, Rect ref, Rect &crop) {
    const Rect &face = human.face.rect;
    const Rect &head = human.headRect;
    // The middle of the head stands in for the eye line when there is no face.
    const int32_t top = human.hasFace ? eyeLineOf(human.face) : middleOf(head);
    // A person seen by the face alone is placed by the face.
    const Rect &sideAnchor = human.hasHead ? head : face;
    CalInputInfo info;
    if (data->location == LEFT || data->location == RIGHT) {
        AC_LOGI("%{public}s dealAestheticLandscape BonesType::FACE %{public}s", name(), locationName(data->location));
        info = CalInputInfo{ref, scaleFirst, top, kEyeLineShare, sideAnchor, thirdShareOf(data->location)};
    } else {
        AC_LOGI("%{public}s dealAestheticLandscapeFace BonesType::FACE MID", name());
        // A centred person is anchored on the face rather than the head, at half the screen width;
        // the head is used only when there is no face.
        info = CalInputInfo{ref, scaleFirst, top, kEyeLineShare, human.hasFace ? face : head, 0.5f};
    }
    // Only the check on the face's bottom edge uses this rectangle. It is a copy because the
    // callee takes a non-const reference, and it is chosen by height, so a face of no height gives
    // way to the head.
    Rect faceRef = face.height > 0 ? face : head;
    calOutRectLandscapeFace(data, scaleFirst, info, crop, faceRef);
}

void AestheticRuleSingleHumanWide::dealAestheticLandscapeAll(HumanMetadata &human, AestheticCompositionData *data,
                                                             float scaleFirst, Rect ref, Rect &crop) {
    AC_LOGI("%{public}s dealAestheticLandscapeAll BonesType::ALL %{public}s", name(), locationName(data->location));
    // The body's top sets y while the head sets x. With a ref at least as wide as the screen is
    // high, the requested zoom cannot exceed scaleFirst, so the photo stays at cover scale.
    const CalInputInfo info{ref, scaleFirst, human.bodyRect.y, kTopShare, human.headRect, thirdShareOf(data->location)};
    const float scale = calOutRectLandscape(data, scaleFirst, info, crop);
    dealAestheticLandscapeEx(human, data, scale, crop);
}

void AestheticRuleSingleHumanWide::dealAestheticLandscapeHalf(HumanMetadata &human, AestheticCompositionData *data,
                                                              float scaleFirst, Rect ref, Rect &crop) {
    const Rect &body = human.bodyRect;
    const Rect &head = human.headRect;
    CalInputInfo info;
    if (data->location == LEFT || data->location == RIGHT) {
        AC_LOGI("%{public}s dealAestheticLandscape BonesType::HALF %{public}s", name(), locationName(data->location));
        // Zooms by the body's own width, which is to measure kLeftThirdShare of the screen's
        // height, unless the cover scale is larger.
        info = CalInputInfo{body, kLeftThirdShare, head.y, kTopShare, body, thirdShareOf(data->location)};
    } else if (body.x == 0 && body.width == data->pixelMapInfo.x) {
        AC_LOGI("%{public}s dealAestheticLandscape BonesType::HALF MID full", name());
        // A body spanning the whole photo leaves no margin to zoom into, so the zoom comes from
        // ref and scaleFirst instead of the body.
        info = CalInputInfo{ref, scaleFirst, head.y, kTopShare, body, 0.5f};
    } else {
        AC_LOGI("%{public}s dealAestheticLandscape BonesType::HALF MID not full", name());
        info = CalInputInfo{body, kLeftThirdShare, head.y, kTopShare, body, 0.5f};
    }
    // The returned scale, not scaleFirst, goes to the next step, because the crop was placed at
    // it.
    const float scale = calOutRectLandscape(data, scaleFirst, info, crop);
    dealAestheticLandscapeEx(human, data, scale, crop);
}

void AestheticRuleSingleHumanWide::dealAestheticLandscapeEx(const HumanMetadata &human, AestheticCompositionData *data,
                                                            float sc, Rect &crop) {
    dealPlacementEx("dealAestheticLandscapeEx", human, data, sc, crop);
}

float AestheticRuleSingleHumanWide::landscapeZoom(AestheticCompositionData *data, float scaleFirst,
                                                  const CalInputInfo &info) {
    // Screen height is set against the zoom rectangle's width. With a 2400 by 1200 screen as that
    // rectangle and a scaleFirst of 1.5 this gives 1.5 * 1200 / 2400 = 0.75, which is then raised
    // back to 1.5.
    float scale = info.heightShare * static_cast<float>(data->deviceInfo.y) / static_cast<float>(info.zoomRect.width);
    // A zoom rectangle without width sets no zoom.
    if (info.zoomRect.width < 1 || !std::isfinite(scale)) {
        scale = scaleFirst;
    }
    if (scale < scaleFirst) {
        AC_LOGI("%{public}s calOutRect scaleSecond to scaleFirst", name());
        scale = scaleFirst;
    }
    return scale;
}

// y has to be in the crop before placeLandscapeX runs, since that call ends by restoring the crop.
float AestheticRuleSingleHumanWide::calOutRectLandscape(AestheticCompositionData *data, float scaleFirst,
                                                        const CalInputInfo &info, Rect &crop) {
    const float scaleSecond = landscapeZoom(data, scaleFirst, info);
    placeTopByInfo("calOutRect", data, scaleSecond, info, crop);
    placeLandscapeX(data, scaleFirst, scaleSecond, info, crop);
    return scaleSecond;
}

// Differs from calOutRectLandscape only in the y step, which also looks at where the face ends.
float AestheticRuleSingleHumanWide::calOutRectLandscapeFace(AestheticCompositionData *data, float scaleFirst,
                                                            const CalInputInfo &info, Rect &crop, Rect &face) {
    const float scaleSecond = landscapeZoom(data, scaleFirst, info);
    calOutRectLandscapeFaceStartY(data, scaleSecond, info, crop, face);
    placeLandscapeX(data, scaleFirst, scaleSecond, info, crop);
    return scaleSecond;
}

void AestheticRuleSingleHumanWide::calOutRectLandscapeFaceStartY(AestheticCompositionData *data, float sc,
                                                                 const CalInputInfo &info, Rect &crop, Rect &face) {
    placeTopByInfo("calOutRect", data, sc, info, crop);
    const int64_t dy = data->deviceInfo.y;
    // Scaled to the same pixels as crop.y, so that the two can be compared.
    const int64_t faceBottom = truncToInt32(static_cast<float>(static_cast<int64_t>(face.y) + face.height) * sc);
    if (crop.y + dy < faceBottom) {
        // Moves the window down by half of the topShare distance, whatever the amount by which the
        // face sticks out. With a 1200 pixel screen, a topShare of 0.25 and crop.y at 100, a face
        // ending at 1350 passes the window's end at 1300, so y becomes 100 + 150 = 250.
        int64_t y = crop.y + truncToInt32(info.topShare * static_cast<float>(dy) * 0.5f);
        const int64_t hs = scaledHeightOf(data, sc);
        if (y + dy > hs) {
            // Keeps the moved window inside the photo, one pixel short of its last position. For a
            // scaled height of 1400, 250 + 1200 is too far and y becomes 199. The maximum with 0
            // covers a photo hardly taller than the screen.
            y = std::max<int64_t>(hs - dy - 1, 0);
        }
        crop.y = toInt32(y);
        AC_LOGI("%{public}s calOutRect fix hedTop fix 2 %{public}d", name(), crop.y);
    }
}

bool AestheticRuleSingleHumanWide::placeLandscapeX(AestheticCompositionData *data, float scaleFirst, float scaleSecond,
                                                   const CalInputInfo &info, Rect &crop) {
    const int64_t dx = data->deviceInfo.x;
    const int64_t ws = scaledWidthOf(data, scaleSecond);
    const Rect &anchor = info.anchorRect;
    const int64_t cx =
        truncToInt32(scaleSecond * static_cast<float>(static_cast<int64_t>(anchor.x) + anchor.width / 2));
    // left and right are the window's edges once the anchor's centre sits at xShare of the screen
    // width. They stay in float, so a left edge of -0.5 still counts as outside the photo.
    const float left = static_cast<float>(cx) - static_cast<float>(dx) * info.xShare;
    const float right = static_cast<float>(cx) + static_cast<float>(dx) * (1.0f - info.xShare);
    if (left >= 0.0f && right <= static_cast<float>(ws)) {
        crop.x = truncToInt32(left);
    } else if (left < 0.0f) {
        AC_LOGI("%{public}s calOutRect Center fix left 0", name());
        // If the window overruns both edges, this branch wins and the crop starts at the left
        // edge.
        crop.x = toInt32(std::max<int64_t>(cx - truncToInt32(info.xShare * static_cast<float>(dx)), 0));
    } else if (right > static_cast<float>(ws)) {
        // Also when the truncated cover scale leaves the photo a pixel narrower than the screen: the crop
        // then starts that pixel left of the photo, and the final clamp brings it back.
        AC_LOGI("%{public}s calOutRect Center fix right image", name());
        crop.x = toInt32(ws - dx);
    } else {
        AC_LOGI("%{public}s calOutRect Center unknown", name());
        // Finite edges always end in one of the branches above, so this one takes edges that are
        // NaN, for which every comparison is false.
        AestheticRuleSingleSalient().dealPartialRule(data, anchor, scaleFirst);
        return false;
    }
    AC_LOGI("%{public}s calOutRect moveH %{public}d", name(), info.top);
    crop.width = data->deviceInfo.x;
    crop.height = data->deviceInfo.y;
    // Comes last because it needs the complete crop, with position and size both in scaled pixels,
    // and the scale they were measured at.
    restoreResultSize(crop, scaleSecond, data);
    AC_LOGI("%{public}s calOutRect rectResult.y %{public}d", name(), crop.y);
    return true;
}
