/*
 * Turns a screen size, a photo size and a subject rectangle into a crop in photo pixels, without
 * keeping any state between calls. The zooming crop methods first find the scale at which the
 * photo covers the screen, raise it by a factor taken from the subject, place a screen-sized
 * window in the scaled photo and divide that window by the final scale. When the zoomed subject is
 * at least as wide as the screen, they fall back to the unzoomed crop centred on the subject,
 * which itself falls back to the plain centred crop for photos taller than the screen's shape.
 * Sizes are checked at the start of each crop method, because the scale helpers divide by them
 * unchecked.
 */
#include "aesthetic/composition/aesthetic_rule_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/composition_data.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

constexpr float kHalf = 0.5f;

// Screen and image must both be at least 1 x 1: smaller sizes make every ratio inf or NaN.
bool hasUsableSizes(const AestheticExtraData &extra, const char *caller) {
    const Point &screen = extra.deviceInfo;
    const Point &image = extra.pixelMapInfo;
    if (screen.x >= 1 && screen.y >= 1 && image.x >= 1 && image.y >= 1) {
        return true;
    }
    AC_LOGE("%{public}s rejects size: screen %{public}d x %{public}d, image %{public}d x %{public}d", caller, screen.x,
            screen.y, image.x, image.y);
    return false;
}

// Each field is floored by itself, so the scaled right edge can fall short of the scaled sum: at
// scale 1.5, x 1 and width 1 become 1 and 1, ending at 2 instead of 3.
Rect scaledRect(float scale, const Rect &rect) {
    return Rect{floorToInt32(scale * static_cast<float>(rect.x)), floorToInt32(scale * static_cast<float>(rect.y)),
                floorToInt32(scale * static_cast<float>(rect.width)),
                floorToInt32(scale * static_cast<float>(rect.height))};
}

// Sizes round up while rectangles round down, so a subject inside the photo stays inside the
// scaled photo.
Point ceiledSize(float scale, const Point &size) {
    return Point{ceilToInt32(scale * static_cast<float>(size.x)), ceilToInt32(scale * static_cast<float>(size.y)), 0.0};
}

// Horizontal start of a crop `screenW` wide around the subject at scale f (the scaled crop, step 8).
int32_t scaledCropX(float f, const Rect &subject, int32_t screenW, int32_t imgW) {
    // Callers have already returned when the scaled subject is as wide as the screen, so half, the
    // margin wanted on each side, is not negative here.
    const int64_t fw = floorToInt32(f * static_cast<float>(subject.width));
    const int64_t half = (static_cast<int64_t>(screenW) - fw) / 2;
    const int64_t fx = floorToInt32(f * static_cast<float>(subject.x));
    // Too little room on the left for the full margin: the crop starts at the photo's edge and the
    // subject sits left of centre.
    if (half > fx) {
        return 0;
    }
    const int64_t iw = ceilToInt32(f * static_cast<float>(imgW));
    // With screen width 1000, scaled photo width 2000 and scaled subject width 400, half is 300. A
    // subject at 1200 leaves 400 on its right and the crop starts at 900; at 1500 only 100
    // remains, so the crop is set flush right at 1000.
    const int64_t cropX = (iw - (fw + fx) < half) ? iw - screenW : fx - half;
    return toInt32Checked(static_cast<double>(cropX));
}

// Vertical start of the crop: the subject's top lands at yRatio of the screen height (step 10).
int32_t scaledCropY(float f, const Rect &subject, float yRatio, int32_t screenH, int32_t imgH) {
    const int64_t fy = floorToInt32(f * static_cast<float>(subject.y));
    const int64_t top = truncToInt32(yRatio * static_cast<float>(screenH));
    // The subject is already higher than the wanted line, and a start above the photo is not
    // possible.
    if (fy < top) {
        return 0;
    }
    const int64_t ih = ceilToInt32(f * static_cast<float>(imgH));
    // For a screen height of 2000 and yRatio 0.25, top is 500. In a scaled photo 3000 high, a
    // subject at 800 gives a start of 300; at 1800 only 1200 + 500 = 1700 rows would be filled, so
    // the crop is set flush with the bottom at 1000.
    const int64_t cropY = ((ih - fy) + top < screenH) ? ih - screenH : fy - top;
    return toInt32Checked(static_cast<double>(cropY));
}

// Back to image pixels by the reciprocal of the scale (step 11).
Rect unscaledCrop(float f, int32_t cropX, int32_t cropY, const Point &screen) {
    // The crop's size comes from the screen, not from the subject: a 1000 x 2000 screen at scale 2
    // yields a 500 x 1000 crop, and a start of 300 becomes 150.
    const float inv = 1.0f / f;
    return Rect{floorToInt32(static_cast<float>(cropX) * inv), floorToInt32(static_cast<float>(cropY) * inv),
                floorToInt32(static_cast<float>(screen.x) * inv), floorToInt32(static_cast<float>(screen.y) * inv)};
}

// Width over height, the inverse of the height-over-width ratio that the crop methods compute for
// themselves; the fold-state tests expect this form.
float screenAspect(const Point &screen) { return static_cast<float>(screen.x) / static_cast<float>(screen.y); }

}  // namespace

float AestheticRuleUtils::getScreenScale(const Point &screen, const Point &image) {
    float scale = static_cast<float>(screen.x) / static_cast<float>(image.x);
    const float scaledHeight = scale * static_cast<float>(image.y);
    // Fitting the width may leave the height short. A 2000 x 1000 photo on a 1000 x 2000 screen
    // starts at 0.5 and is 500 high, so the scale is multiplied by 2000 / 500 and becomes 2.
    if (scaledHeight < static_cast<float>(screen.y)) {
        scale = scale * (static_cast<float>(screen.y) / scaledHeight);
    }
    return scale > 0.0f ? scale : 1.0f;
}

Rect AestheticRuleUtils::getCompositionResultWithDefaultCentre(const AestheticExtraData &extra) {
    if (!hasUsableSizes(extra, "getCompositionResultWithDefaultCentre")) {
        return Rect{};
    }
    const float imgW = static_cast<float>(extra.pixelMapInfo.x);
    const float imgH = static_cast<float>(extra.pixelMapInfo.y);
    const float ratio = static_cast<float>(extra.deviceInfo.y) / static_cast<float>(extra.deviceInfo.x);
    // The photo is taller than the screen's shape: keep its full width and cut equal bands above
    // and below. A 1000 x 3000 photo for a 1000 x 2000 screen gives height 2000 at y 500.
    if (imgH / imgW > ratio) {
        const int32_t height = floorToInt32(ratio * imgW);
        return Rect{0, floorToInt32(static_cast<float>(extra.pixelMapInfo.y - height) * kHalf), extra.pixelMapInfo.x,
                    height};
    }
    // Otherwise the full height is kept and the sides are cut: a 3000 x 2000 photo for the same
    // screen gives width 1000 at x 1000.
    const int32_t width = floorToInt32(imgH / ratio);
    return Rect{floorToInt32(static_cast<float>(extra.pixelMapInfo.x - width) * kHalf), 0, width, extra.pixelMapInfo.y};
}

Rect AestheticRuleUtils::getCropRectWithRectCentre(const AestheticExtraData &extra, const Rect &subject) {
    if (!hasUsableSizes(extra, "getCropRectWithRectCentre")) {
        return Rect{};
    }
    const float imgW = static_cast<float>(extra.pixelMapInfo.x);
    const float imgH = static_cast<float>(extra.pixelMapInfo.y);
    const float ratio = static_cast<float>(extra.deviceInfo.y) / static_cast<float>(extra.deviceInfo.x);
    // Here the crop takes the full photo width, so there is no horizontal freedom left and the
    // subject has no influence.
    if (imgH / imgW > ratio) {
        return getCompositionResultWithDefaultCentre(extra);
    }
    const int32_t width = floorToInt32(imgH / ratio);
    const float centre = static_cast<float>(subject.width) * kHalf + static_cast<float>(subject.x);
    const float half = static_cast<float>(width) * kHalf;
    int32_t x = 0;
    // The centred window is held inside the photo. With a 3000 wide photo and a 1000 wide crop, a
    // subject centred at 200 gives x 0, one at 1500 gives 1000, and one at 2800 would end at 3300
    // and is set back to 2000.
    if (centre < half) {
        x = 0;
    } else if (centre + half <= imgW) {
        x = floorToInt32(centre - half);
    } else {
        x = extra.pixelMapInfo.x - width;
    }
    return Rect{x, 0, width, extra.pixelMapInfo.y};
}

// Zooms so that the subject takes up widthScale of the screen width, as far as it can stay
// centred, and puts its top at one of the two height ratios. The crop is placed in scaled pixels
// and only the result is converted back.
Rect AestheticRuleUtils::getCropRectWithRectCentreWithScale(const AestheticExtraData &extra, const Rect &subject,
                                                            float widthScale, float topClockRatio,
                                                            float topNoClockRatio) {
    AC_LOGI("AestheticRuleUtils::getCropRectWithRectCentreWithScale start");
    AC_LOGI("AestheticRuleUtils widthScale, topClockRatio, topNoClockRatio: %{public}f,%{public}f,%{public}f",
            widthScale, topClockRatio, topNoClockRatio);
    if (!hasUsableSizes(extra, "getCropRectWithRectCentreWithScale")) {
        return Rect{};
    }
    const Point &screen = extra.deviceInfo;
    const Point &image = extra.pixelMapInfo;
    const float scale = getScreenScale(screen, image);

    const int64_t fw0 = floorToInt32(scale * static_cast<float>(subject.width));
    const int64_t fx0 = floorToInt32(scale * static_cast<float>(subject.x));
    const int64_t iw0 = ceilToInt32(scale * static_cast<float>(image.x));
    const int64_t rightSpace = iw0 - (fw0 + fx0);
    // Widest window centred on the subject that still lies in the scaled photo: the subject plus
    // twice its smaller side gap.
    const int64_t span = fw0 + 2 * std::min(rightSpace, fx0);
    const float screenW = static_cast<float>(screen.x);
    // The smaller of two zooms, neither below 1: the one that gives the subject its wanted width
    // and the one at which the centred window fills the screen. With screen width 1000, widthScale
    // 0.5, subject width 200 and span 800, they are 2.5 and 1.25, so 1.25 is used. For a
    // zero-width subject and a positive widthScale the first is infinite and the span decides.
    const float m = std::fmin(std::fmax(screenW * widthScale / static_cast<float>(fw0), 1.0f),
                              std::fmax(screenW / static_cast<float>(span), 1.0f));
    float finalScale = scale * m;
    // A large enlargement is replaced by a fixed 10 percent over the cover scale, not cut to the
    // limit: scale 1.6 with m 1.5 would give 2.4 and becomes 1.76. The result can still exceed 2
    // when the cover scale is high.
    if ((m > 1.3f && scale > 1.5f) || scale * m > 2.0f) {
        finalScale = scale * 1.1f;
    }
    AC_LOGI("AestheticRuleUtils::getCropRectWithRectCentreWithScale finalScale: %f", finalScale);

    const int64_t fw = floorToInt32(finalScale * static_cast<float>(subject.width));
    // No side margin is left at this zoom, so the crop is taken at the cover scale instead;
    // scaledCropX relies on this exit.
    if (static_cast<int64_t>(screen.x) - fw <= 0) {
        return getCropRectWithRectCentre(extra, subject);
    }
    const int32_t cropX = scaledCropX(finalScale, subject, screen.x, image.x);
    const int32_t fy = floorToInt32(finalScale * static_cast<float>(subject.y));
    // A subject above the topClockRatio line cannot be brought down to it, as the crop would have
    // to start above the photo. With screen height 2000, ratios 0.5 and 0.25 and fy 600, the line
    // is at 1000, so 0.25 is chosen and the crop can start at 100.
    const float yRatio =
        (static_cast<float>(fy) < static_cast<float>(screen.y) * topClockRatio) ? topNoClockRatio : topClockRatio;
    AC_LOGI("AestheticRuleUtils::getCropRectWithRectCentreWithScale yRatio: %f", yRatio);
    const int32_t cropY = scaledCropY(finalScale, subject, yRatio, screen.y, image.y);
    return unscaledCrop(finalScale, cropX, cropY, screen);
}

// Finds the zoom at which the head group's top can sit 0.2333 down the screen with the photo still
// filling the rest. Both sizes must already be at least 1 x 1.
float AestheticRuleUtils::calFinalScale(const AestheticExtraData &extra, const Rect &subject) {
    const Point &screen = extra.deviceInfo;
    const float scale = getScreenScale(screen, extra.pixelMapInfo);
    const Point scaledImage = ceiledSize(scale, extra.pixelMapInfo);
    logPoint("AestheticRuleUtils calFinalScale, scalePixelMapInfoFirst", scaledImage);
    const Rect scaledHeads = scaledRect(scale, subject);
    logRect("AestheticRuleUtils calFinalScale, screenAllHeadRect", scaledHeads);

    const float screenH = static_cast<float>(screen.y);
    const float sy = static_cast<float>(scaledHeads.y);
    const float below = static_cast<float>(static_cast<int64_t>(scaledImage.y) - scaledHeads.y);
    // The photo from the heads' top downwards has to fill the lower 0.7667 of the screen; where it
    // already does, the factor stays 1.
    const float scaleHeight = std::fmax(screenH * 0.76666665f / below, 1.0f);
    float scaleHeightSecond = 1.0f;
    // The space above the heads has to fill the remaining 0.2333: on a 3000 high screen, heads at
    // 500 need 700 / 500 = 1.4. Heads within the top tenth are left out, which avoids an extreme
    // zoom and a division by zero at sy 0.
    if (!(screenH * 0.1f >= sy)) {
        scaleHeightSecond = std::fmax(screenH * 0.23333335f / sy, 1.0f);
    }
    const float k = std::fmax(scaleHeight, scaleHeightSecond);
    // Reaching 4 drops the extra zoom altogether instead of capping it: scale 2 with k 2.5 returns
    // 2.
    const float finalScale = (scale * k < 4.0f && k < 4.0f && scale < 4.0f) ? scale * k : scale;
    AC_LOGI(
        "AestheticRuleUtils calFinalScale, scaleFirst: %{public}f, scaleHeight: %{public}f, scaleHeightSecond: "
        "%{public}f, finalScale: %f",
        scale, scaleHeight, scaleHeightSecond, finalScale);
    return finalScale;
}

// Like the method above, but the zoom comes from the vertical fit in calFinalScale, not from a
// wanted subject width.
Rect AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof(const AestheticExtraData &extra,
                                                                  const Rect &subject) {
    AC_LOGI("AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof start");
    if (!hasUsableSizes(extra, "getCropRectWithRectCentreWithScaleForDof")) {
        return Rect{};
    }
    const Point &screen = extra.deviceInfo;
    const Point &image = extra.pixelMapInfo;
    const float finalScale = calFinalScale(extra, subject);
    logRect("AestheticRuleUtils, finalScaleRect", scaledRect(finalScale, subject));
    logPoint("AestheticRuleUtils, scalePixelMapInfo", ceiledSize(finalScale, image));
    logPoint("AestheticRuleUtils, deviceInfo", screen);

    const int64_t fw = floorToInt32(finalScale * static_cast<float>(subject.width));
    const int64_t freeWidth = static_cast<int64_t>(screen.x) - fw;
    if (freeWidth <= 0) {
        // freeWidth is at most 0 here, so a lower bound alone keeps the cast to int in range.
        AC_LOGI("AestheticRuleUtils getCropRectWithRectCentreWithScaleForDof, target: %d",
                static_cast<int>(std::max<int64_t>(freeWidth, INT32_MIN)));
        return getCropRectWithRectCentre(extra, subject);
    }
    const float aspect = screenAspect(screen);
    float yRatio = 0.23333333f;
    // In the two fold states the share above the subject follows the request: heightRatio 0.75
    // puts the subject's top at 0.25 of the screen height.
    if (isWendExternal(extra.deviceType, aspect) || isLapFState(extra.deviceType, aspect)) {
        yRatio = static_cast<float>(1.0 - extra.heightRatio);
    }
    AC_LOGI("AestheticRuleUtils::getCropRectWithRectCentreWithScaleForDof yRatio: %f", yRatio);
    const int32_t cropX = scaledCropX(finalScale, subject, screen.x, image.x);
    const int32_t cropY = scaledCropY(finalScale, subject, yRatio, screen.y, image.y);
    return unscaledCrop(finalScale, cropX, cropY, screen);
}

bool AestheticRuleUtils::isWendExternal(const int32_t &state, const float &value) { return state == 7 && value < 0.7f; }

// Both state tests are strict and take width over height: a 1000 x 2000 screen gives 0.5, which
// passes for state 7 but not for state 8.
bool AestheticRuleUtils::isLapFState(const int32_t &state, const float &value) { return state == 8 && value < 0.5f; }

bool AestheticRuleUtils::isSimilarAspectRatio(const Point &screen, const Point &image) {
    const float difference = std::fabs(static_cast<float>(screen.y) / static_cast<float>(screen.x) -
                                       static_cast<float>(image.y) / static_cast<float>(image.x));
    if (difference > 0.02f) {
        AC_LOGE("isSimilarAspectRatio Error abs(deviceRatio - cropRatio): %{public}f", difference);
        return false;
    }
    return true;
}

// The upper bound comes before the lower one, the reverse of std::clamp; swapped arguments would
// compile silently.
float AestheticRuleUtils::clamp(float value, float upper, float lower) {
    if (value < lower) {
        return lower;
    }
    if (value > upper) {
        return upper;
    }
    return value;
}

float AestheticRuleUtils::calEuclideanDis(const Point &a, const Point &b) {
    // The differences are taken in 64 bits, since two int32 coordinates can be further apart than
    // int32 holds.
    const double dx = static_cast<double>(static_cast<int64_t>(a.x) - b.x);
    const double dy = static_cast<double>(static_cast<int64_t>(a.y) - b.y);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Returns the total scale, cover scale included, not just the extra zoom. data is read only for
// bodies at least as high as they are wide, and must not be null there.
float AestheticRuleUtils::calScaleByAspectRatio(const AestheticCompositionData *data, const Rect &body,
                                                const Rect &head, float scale, const Point &screen,
                                                const Point &image) {
    const float sbw = static_cast<float>(floorToInt32(scale * static_cast<float>(body.width)));
    const float sbh = static_cast<float>(floorToInt32(scale * static_cast<float>(body.height)));
    // Integer division, so the test below separates wide bodies from the others: 300 / 400 gives 0
    // and 700 / 400 gives 1. A zero width counts as wide.
    const int32_t quotient = body.width == 0 ? 0 : static_cast<int32_t>(static_cast<int64_t>(body.height) / body.width);
    const float screenW = static_cast<float>(screen.x);
    const float screenH = static_cast<float>(screen.y);
    float k = 1.0f;
    if (quotient < 1) {
        const float scaleHeight = std::fmax(screenH * 0.33333334f / sbh, 1.0f);
        const float scaleWidth = std::fmax(screenW * 0.8333333f / sbw, 1.0f);
        AC_LOGI("calScaleByAspectRatio aspectRatio < 0.5f, scaleHeight: %{public}f, scaleWidth: %{public}f",
                scaleHeight, scaleWidth);
        // The larger factor satisfies both goals, a third of the screen height and five sixths of
        // its width. On a 1200 x 2400 screen, a scaled body of 800 x 400 needs 1.25 for the width
        // and 2 for the height, so k is 2.
        k = std::fmax(scaleHeight, scaleWidth);
    } else {
        logRect("AestheticRuleUtils::calScaleByAspectRatio, screenBodyRect", scaledRect(scale, body));
        logRect("AestheticRuleUtils::calScaleByAspectRatio, screenHeadRect", scaledRect(scale, head));
        const Point scaledImage = ceiledSize(scale, image);
        logPoint("AestheticRuleUtils::calScaleByAspectRatio, scalePixelMapInfoFirst", scaledImage);
        const int32_t sby = floorToInt32(scale * static_cast<float>(body.y));
        const float aspect = screenAspect(data->deviceInfo);
        float bottomShare = 0.76666665f;
        if (isWendExternal(data->deviceType, aspect) || isLapFState(data->deviceType, aspect)) {
            bottomShare = static_cast<float>(data->heightRatio);
        }
        const float below = static_cast<float>(static_cast<int64_t>(scaledImage.y) - sby);
        const float scaleHeight = std::fmax(bottomShare * screenH / below, 1.0f);
        AC_LOGI("AestheticRuleUtils::calScaleByAspectRatio, scaleHeight: %{public}f", scaleHeight);
        float scaleHeightSecond = 1.0f;
        if (!(screenH * 0.1f >= static_cast<float>(sby))) {
            // Same vertical fit as in calFinalScale, with the body's top as the line: for
            // bottomShare 0.75, screen height 2000 and sby 400, the factor is 500 / 400 = 1.25.
            scaleHeightSecond = std::fmax((1.0f - bottomShare) * screenH / static_cast<float>(sby), 1.0f);
        }
        k = std::fmax(scaleHeight, scaleHeightSecond);
        AC_LOGI("AestheticRuleUtils::calScaleByAspectRatio, scaleHeightSecond: %{public}f, scaleSecond: %{public}f",
                scaleHeightSecond, k);
        const Rect scaledHead = scaledRect(scale * k, head);
        logRect("AestheticRuleUtils::calScaleByAspectRatio, scaleHeadRect", scaledHead);
        // The head is measured after the zoom, and if it takes more than 0.8 of the screen width
        // the whole zoom is withdrawn: a head 600 wide at k 1.5 becomes 900 on a 1000 wide screen,
        // so k returns to 1.
        if (screenW * 0.8f < static_cast<float>(scaledHead.width)) {
            k = 1.0f;
        }
        AC_LOGI("AestheticRuleUtils::calScaleByAspectRatio, scaleSecond: %{public}f", k);
    }
    const float result = k * scale;
    AC_LOGI("AestheticRuleUtils::calScaleByAspectRatio, scaleFirst: %{public}f, scale: %{public}f", scale, result);
    return result;
}
