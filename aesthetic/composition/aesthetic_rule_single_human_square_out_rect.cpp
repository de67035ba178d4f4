// The second placement family of the square rule: the zoom and the anchors come in a CalInputInfo.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_single_human_square.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition/single_human_thirds.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

using single_human_thirds::kEyeLineShare;
using single_human_thirds::kTopShare;
using single_human_thirds::locationName;
using single_human_thirds::thirdShareOf;

// Each int32 value fits a double exactly, so going through double rounds nothing within the int32
// range.
int32_t toInt32(int64_t value) { return toInt32Checked(static_cast<double>(value)); }

// The zoom a CalInputInfo asks for, never below the cover scale (nor infinite for a zoom rectangle of no
// height).
float zoomOf(float heightShare, int32_t screenSide, int32_t zoomSide, float scaleFirst, bool &raised) {
    // The zoom that makes zoomSide fill heightShare of the screen side: a side of 1000 asked to
    // fill 0.75 of 2000 pixels gives 1.5. A zoomSide of 0 yields infinity or NaN here, which the
    // next test replaces with the cover scale.
    float scale = heightShare * static_cast<float>(screenSide) / static_cast<float>(zoomSide);
    raised = false;
    if (zoomSide < 1 || !std::isfinite(scale)) {
        scale = scaleFirst;
    }
    // Below the cover scale the scaled photo would not fill the screen, so a zoom of 1.5 against a
    // cover scale of 2 becomes 2. The fallback above lands exactly on scaleFirst and therefore
    // leaves raised false.
    if (scale < scaleFirst) {
        raised = true;
        scale = scaleFirst;
    }
    return scale;
}

}  // namespace

// Needs data->location to be set already, because the horizontal share is looked up from it.
void AestheticRuleSingleHumanSquare::dealAestheticBigsquareAll(HumanMetadata &human, AestheticCompositionData *data,
                                                               float scaleFirst, Rect, Rect &crop) {
    AC_LOGI("%{public}s dealAestheticBigsquareAll", name());
    AC_LOGI("%{public}s dealAestheticBigsquareAll BonesType::ALL %{public}s", name(), locationName(data->location));
    // The body is zoomed to three quarters of the screen height and its top sets the crop's y, but
    // the crop's x follows the head, so an outstretched arm that widens the body does not move the
    // person off the chosen third.
    const CalInputInfo info{human.bodyRect, 0.75f,          human.bodyRect.y,
                            kTopShare,      human.headRect, thirdShareOf(data->location)};
    const float scale = calOutRectBigsquare(human, data, scaleFirst, info, crop);
    dealAestheticBigsquareEx(human, data, scale, crop);
}

// Two candidate zooms are worked out, the width filling 3/4 of the screen and the height filling
// 5/6 of it, each at least the cover scale. On a 2000 by 2000 screen with cover scale 1, a body of
// 1000 by 1250 gives 1.5 and about 1.33.
void AestheticRuleSingleHumanSquare::dealAestheticBigsquareHalf(HumanMetadata &human, AestheticCompositionData *data,
                                                                float scaleFirst, Rect ref, Rect &crop) {
    const Rect &body = human.bodyRect;
    const float dx = static_cast<float>(data->deviceInfo.x);
    const float dy = static_cast<float>(data->deviceInfo.y);
    // A side of no length sets no zoom.
    const float byWidth =
        body.width >= 1 ? std::fmax(scaleFirst, 3.0f * dx / (4.0f * static_cast<float>(body.width))) : scaleFirst;
    const float byHeight =
        body.height >= 1 ? std::fmax(scaleFirst, 5.0f * dy / (6.0f * static_cast<float>(body.height))) : scaleFirst;
    AC_LOGI(
        "%{public}s dealAestheticBigsquareHalf BonesType::HALF scaleFirst %{public}f, scaleSecond1 %{public}f, "
        "scaleSecond2 %{public}f,",
        name(), scaleFirst, byWidth, byHeight);
    // The smaller zoom wins, so the body keeps within both shares unless the cover scale already
    // exceeds them.
    const float scaleSecond = std::fmin(byWidth, byHeight);
    AC_LOGI("%{public}s dealAestheticBigsquareHalf BonesType::HALF scaleSecond %{public}f", name(), scaleSecond);
    const Rect &head = human.headRect;
    CalInputInfo info;
    if (data->location == LEFT || data->location == RIGHT) {
        // The second value is multiplied by the screen height and divided by the height of ref, so
        // scaleSecond comes out unchanged as the zoom when ref is as tall as the screen.
        info = CalInputInfo{ref, scaleSecond, head.y, kTopShare, head, thirdShareOf(data->location)};
    } else if (body.x == 0 && body.width == data->pixelMapInfo.x) {
        AC_LOGI("%{public}s dealAestheticBigsquareHalf BonesType::HALF MID full", name());
        info = CalInputInfo{ref, scaleSecond, head.y, kTopShare, body, 0.5f};
    } else {
        AC_LOGI("%{public}s dealAestheticBigsquareHalf BonesType::HALF MID not full", name());
        // Here the body itself is the zoom rectangle, so the zoom comes from its height alone, 5/6
        // of the screen, and scaleSecond plays no part.
        info = CalInputInfo{body, 0.8333333f, head.y, kTopShare, body, 0.5f};
    }
    const float scale = calOutRectBigsquare(human, data, scaleFirst, info, crop);
    dealAestheticBigsquareEx(human, data, scale, crop);
}

void AestheticRuleSingleHumanSquare::dealAestheticBigsquareFace(HumanMetadata &human, AestheticCompositionData *data,
                                                                float scaleFirst, Rect ref, Rect &crop) {
    const Rect &face = human.face.rect;
    const Rect &head = human.headRect;
    const float dx = static_cast<float>(data->deviceInfo.x);
    // The product is taken in 64 bits so that large coordinates cannot overflow. A face whose x or
    // y is 0 counts as having no position, and the head then supplies both the height and the
    // horizontal anchor.
    const bool hasFacePosition = static_cast<int64_t>(face.x) * face.y >= 1;
    float scale = dx / scaleFirst;
    if (hasFacePosition && face.width >= 1) {
        // The face is to take a third of the screen width: 400 pixels on a 2400 pixel screen give
        // a zoom of 2. The body's width takes its place when the face has no position or no width.
        scale = dx / (3.0f * static_cast<float>(face.width));
    } else if (human.bodyRect.width != 0) {
        scale = dx / (3.0f * static_cast<float>(human.bodyRect.width));
    }
    const float scaleSecond = std::fmax(scale, scaleFirst);
    AC_LOGI(
        "%{public}s dealAestheticBigsquare dealAestheticBigsquareFace scaleFirst %{public}f, scaleSecond %{public}f",
        name(), scaleFirst, scaleSecond);
    // This is a height in unscaled photo pixels: the eye line, or the middle of the head when the
    // face has no position.
    const int32_t moveH =
        hasFacePosition ? eyeLineOf(human.face) : toInt32(static_cast<int64_t>(head.y) + head.height / 2);
    const Rect &anchor = static_cast<int64_t>(face.x) * face.y > 0 ? face : head;
    const CalInputInfo info{ref, scaleSecond, moveH, kEyeLineShare, anchor, thirdShareOf(data->location)};
    calOutRectBigsquare(human, data, scaleFirst, info, crop);
}

void AestheticRuleSingleHumanSquare::dealAestheticBigsquareEx(const HumanMetadata &human,
                                                              AestheticCompositionData *data, float sc, Rect &crop) {
    dealPlacementEx("dealAestheticBigsquareEx", human, data, sc, crop);
}

// The crop is built in pixels of the photo scaled by scaleSecond, y first and then x, and
// restoreResultSize gets it together with that scale at the end. Callers need the returned scale
// because it can be higher than the zoom their info asked for.
float AestheticRuleSingleHumanSquare::calOutRectBigsquare(const HumanMetadata &human, AestheticCompositionData *data,
                                                          float scaleFirst, const CalInputInfo &info, Rect &crop) {
    bool raised = false;
    const float scaleSecond = zoomOf(info.heightShare, data->deviceInfo.y, info.zoomRect.height, scaleFirst, raised);
    if (raised) {
        AC_LOGI("%{public}s calOutRectBigsquare scaleSecond to scaleFirst", name());
    }
    AC_LOGI("%{public}s calOutRectBigsquare scaleSecond %{public}f", name(), scaleSecond);
    calOutRectBigsquareY(data, scaleSecond, info, crop);
    crop.width = data->deviceInfo.x;
    crop.height = data->deviceInfo.y;
    if (human.bonesType == BONES_TYPE_ALL) {
        // On true the salient rule has already dealt with the crop, so restoreResultSize must not
        // run on the unfinished one.
        if (calOutRectBigsquareForAll(human, data, scaleFirst, scaleSecond, info, crop)) {
            return scaleSecond;
        }
    } else {
        const int64_t dx = data->deviceInfo.x;
        const int64_t ws = scaledWidthOf(data, scaleSecond);
        const int64_t cx = truncToInt32(
            scaleSecond * static_cast<float>(static_cast<int64_t>(info.anchorRect.x) + info.anchorRect.width / 2));
        // Puts the anchor's centre at xShare of the screen width. With a 1200 pixel screen, a
        // scaled photo of 1800 and a share of 0.5, a centre at 900 gives 300; a centre at 500
        // would give -100 and is held at 0; a centre at 1500 would end at 2100 and is pulled back
        // to 600.
        const float left = static_cast<float>(cx) - static_cast<float>(dx) * info.xShare;
        if (left >= 0.0f &&
            static_cast<float>(cx) + static_cast<float>(dx) * (1.0f - info.xShare) <= static_cast<float>(ws)) {
            AC_LOGI("%{public}s calOutRectBigsquare 2 1", name());
            crop.x = truncToInt32(left);
        } else if (left < 0.0f) {
            AC_LOGI("%{public}s calOutRectBigsquare 2 2", name());
            crop.x = toInt32(std::max<int64_t>(cx - truncToInt32(info.xShare * static_cast<float>(dx)), 0));
        } else {
            AC_LOGI("%{public}s calOutRectBigsquare 2 3", name());
            crop.x = toInt32(ws - dx);
        }
    }
    restoreResultSize(crop, scaleSecond, data);
    return scaleSecond;
}

// Unlike the half-body path, this one also keeps the body's sides in view, moving the window off
// the anchor when it would cut one of them. crop.x must hold a value on entry, since one case
// below keeps it.
bool AestheticRuleSingleHumanSquare::calOutRectBigsquareForAll(const HumanMetadata &human,
                                                               AestheticCompositionData *data, float scaleFirst,
                                                               float scaleSecond, const CalInputInfo &info,
                                                               Rect &crop) {
    const Rect &body = human.bodyRect;
    const int64_t dx = data->deviceInfo.x;
    const int64_t ws = scaledWidthOf(data, scaleSecond);
    // Past this test lastX cannot be negative, which the final clamp relies on.
    if (ws < dx) {
        AC_LOGI("%{public}s calOutRectBigsquare Center unknown", name());
        AestheticRuleSingleSalient().dealPartialRule(data, info.anchorRect, scaleFirst);
        return true;
    }
    const int64_t bodyLeft = truncToInt32(static_cast<float>(body.x) * scaleSecond);
    const int64_t bodyRight = truncToInt32(static_cast<float>(static_cast<int64_t>(body.x) + body.width) * scaleSecond);
    const int64_t cx = truncToInt32(
        scaleSecond * static_cast<float>(static_cast<int64_t>(info.anchorRect.x) + info.anchorRect.width / 2));
    const int64_t left = truncToInt32(static_cast<float>(cx) - static_cast<float>(dx) * info.xShare);
    const int64_t right = left + dx;
    const int64_t lastX = ws - dx;
    // The window is exactly dx wide, so both sides can be cut only when the body is wider than the
    // screen.
    const bool cutLeft = bodyLeft < left;
    const bool cutRight = bodyRight > right;
    int64_t x = crop.x;
    if (!cutLeft && !cutRight && left >= 0 && right <= ws) {
        x = left;
    } else if (bodyRight - bodyLeft <= dx && cutLeft != cutRight) {
        // Slides the window just far enough to show the cut side. On a 1200 pixel screen a window
        // from 300 to 1500 cuts a body from 200 to 1000 on the left, so x becomes 200.
        if (cutRight) {
            AC_LOGI("%{public}s calOutRectBigsquare Center fix right image", name());
            x = bodyRight - dx;
        } else {
            x = bodyLeft;
        }
    } else if (bodyRight - bodyLeft > dx) {
        // The body cannot fit, so the side named by location is kept whole. For any other location
        // x stays at the crop.x that came in.
        if (data->location == RIGHT) {
            x = bodyRight - dx;
        } else if (data->location == LEFT) {
            x = bodyLeft;
        }
    } else if (left < 0) {
        // From here on the body is uncut and only the window leaves the photo, on the left here
        // and on the right in the last case.
        AC_LOGI("%{public}s calOutRectBigsquare Center fix left 0", name());
        x = 0;
    } else {
        AC_LOGI("%{public}s calOutRectBigsquare Center fix right image", name());
        x = lastX;
    }
    // Aligning to the body can itself leave the photo: with a window from -500 to 700 and a body
    // ending at 1000, x would be 1000 - 1200 = -200 and is brought to 0.
    crop.x = toInt32(std::min(std::max<int64_t>(x, 0), lastX));
    return false;
}

void AestheticRuleSingleHumanSquare::calOutRectBigsquareY(AestheticCompositionData *data, float sc,
                                                          const CalInputInfo &info, Rect &crop) {
    placeTopByInfo("calOutRectBigsquareY", data, sc, info, crop);
}
