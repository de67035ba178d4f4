/*
 * Places a screen-sized crop around one subject and writes it to compositionResult.cropRect in
 * image pixels. tookDefaultCentre settles photos that need no subject; for the others chooseRoad
 * picks a rule and sets the cover scale. The rule functions scale the subject, choose an anchor on
 * it and the share of the crop where that anchor should lie, and leave the clipping to
 * AestheticRuleUtils. The scale from chooseRoad must be the one handed to the rule, since subject
 * and image are only comparable at the same scale.
 */
#include "aesthetic/composition_objects/salient_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace salient_clip {
namespace {

constexpr float kThinTopShare = 0.23333333f;
constexpr double kDefaultWeight = 0.775;

int32_t centreOf(int32_t start, int32_t length) {
    return truncToInt32(static_cast<float>(start) + static_cast<float>(length) * 0.5f);
}

// The last division by the scale can reach a pixel past the image: move the crop back in.
void keepInside(Rect &crop, const Point &image) {
    // A crop larger than the image on an axis is left alone there, since no position would hold
    // it. Otherwise it is clamped: in an image 1000 wide, a crop 300 wide at x 701 moves to 700.
    if (crop.width <= image.x) {
        crop.x = std::max(0, std::min(crop.x, image.x - crop.width));
    }
    if (crop.height <= image.y) {
        crop.y = std::max(0, std::min(crop.y, image.y - crop.height));
    }
}

}  // namespace

float thinTopShare(const AestheticCompositionData *data) {
    const float ratio = static_cast<float>(data->deviceInfo.x) / static_cast<float>(data->deviceInfo.y);
    if (AestheticRuleUtils::isWendExternal(data->deviceType, ratio) ||
        AestheticRuleUtils::isLapFState(data->deviceType, ratio)) {
        return static_cast<float>(1.0 - data->heightRatio);
    }
    return kThinTopShare;
}

Rect scaledRect(float scale, const Rect &rect) {
    return Rect{floorToInt32(scale * static_cast<float>(rect.x)), floorToInt32(scale * static_cast<float>(rect.y)),
                floorToInt32(scale * static_cast<float>(rect.width)),
                floorToInt32(scale * static_cast<float>(rect.height))};
}

Point scaledImage(float scale, const Point &image) {
    // Rounded up while subjects are rounded down, so a subject inside the image stays inside after
    // scaling: at scale 0.5 a width of 1001 becomes 501, not 500.
    return Point{ceilToInt32(static_cast<float>(image.x) * scale), ceilToInt32(static_cast<float>(image.y) * scale),
                 0.0};
}

bool usable(const Rect &rect) { return rect.width >= 1 && rect.height >= 1; }

bool touchesBorder(const Rect &rect, const Point &image) {
    return rect.x == 0 || rect.y == 0 || static_cast<int64_t>(rect.x) + rect.width == image.x ||
           static_cast<int64_t>(rect.y) + rect.height == image.y;
}

Rect defaultCentre(const AestheticCompositionData *data) {
    const AestheticExtraData extra{data->deviceInfo, data->pixelMapInfo, data->deviceType, kDefaultWeight};
    return AestheticRuleUtils::getCompositionResultWithDefaultCentre(extra);
}

bool tookDefaultCentre(AestheticCompositionData *data, const char *name) {
    if (AestheticRuleUtils::isSimilarAspectRatio(data->deviceInfo, data->pixelMapInfo)) {
        AC_LOGE("%{public}s isSimilarAspectRatio", name);
        data->compositionResult.cropRect = defaultCentre(data);
        return true;
    }
    if (data->metadata.segInfo.status != 0) {
        data->compositionResult.cropRect = defaultCentre(data);
        return true;
    }
    return false;
}

SalientRoad chooseRoad(const AestheticCompositionData *data, const Rect &subject, const BalanceStatus &balance,
                       bool smallRoad, float &scale) {
    // This exit leaves `scale` as the caller set it; the other roads fill it in.
    if (!usable(subject)) {
        return SalientRoad::None;
    }
    scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    const Rect scaled = scaledRect(scale, subject);
    // Tested before size and balance, so a subject cut by the border goes to Partial even when it
    // is also too wide or very small.
    if (touchesBorder(subject, data->pixelMapInfo)) {
        return SalientRoad::Partial;
    }
    if (scaled.width > data->deviceInfo.x && !balance.isBalance) {
        return SalientRoad::Balance;
    }
    // Multiplying by 3 in 64 bits avoids both overflow and the rounding of a division: on a screen
    // 1000 wide, a scaled width of 333 passes (999) and 334 does not (1002).
    if (smallRoad && 3 * static_cast<int64_t>(scaled.width) <= data->deviceInfo.x &&
        3 * static_cast<int64_t>(scaled.height) <= data->deviceInfo.y) {
        return SalientRoad::SmallComplete;
    }
    return SalientRoad::Complete;
}

void clipAndWrite(AestheticCompositionData *data, const ClipPara &para, const Rect &scaledSubject) {
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    // `scaledSubject` must already be scaled by para.scale, as the image is here. The crop goes in
    // with the screen's size and comes back in image pixels, so keepInside compares it with the
    // unscaled image.
    AestheticRuleUtils::clipPixelMapWithAnchor(para, scaledSubject, scaledImage(para.scale, data->pixelMapInfo), crop);
    keepInside(crop, data->pixelMapInfo);
    data->compositionResult.cropRect = crop;
}

void completeRule(AestheticCompositionData *data, const Rect &rect, float scale, float topShare,
                  bool centreVertically) {
    const Rect subject = scaledRect(scale, rect);
    ClipPara para;
    para.anchorX = centreOf(subject.x, subject.width);
    para.xRatio = 0.5f;
    para.xFlag = true;
    // `topShare` has no effect when centring vertically. Otherwise the subject's top is the
    // anchor: kWideTopShare on a crop 2400 high aims it 400 below the crop's top.
    para.anchorY = centreVertically ? centreOf(subject.y, subject.height) : subject.y;
    para.yRatio = centreVertically ? 0.5f : topShare;
    para.yFlag = true;
    para.scale = scale;
    clipAndWrite(data, para, subject);
}

void partialRule(AestheticCompositionData *data, const Rect &rect, float scale) {
    const Rect subject = scaledRect(scale, rect);
    ClipPara para;
    para.anchorX = centreOf(subject.x, subject.width);
    para.xRatio = 0.5f;
    para.anchorY = centreOf(subject.y, subject.height);
    para.yRatio = 0.5f;
    para.scale = scale;
    clipAndWrite(data, para, subject);
}

void balanceRule(AestheticCompositionData *data, const Rect &rect, float scale, const BalanceStatus &balance,
                 float topShare) {
    const Rect subject = scaledRect(scale, rect);
    ClipPara para;
    para.anchorX = centreOf(subject.x, subject.width);
    // xFlag is not set here: on the balance road the scaled subject is wider than the screen, so
    // it cannot be kept whole.
    para.xRatio = 0.5f;
    para.isLeftClipBalance = balance.rightRatio > balance.leftRatio;
    para.anchorY = subject.y;
    para.yRatio = topShare;
    para.yFlag = true;
    para.scale = scale;
    Rect crop{0, 0, data->deviceInfo.x, data->deviceInfo.y};
    AestheticRuleUtils::clipPixelMapWithXBalance(data, para, subject, scaledImage(scale, data->pixelMapInfo), crop);
    keepInside(crop, data->pixelMapInfo);
    data->compositionResult.cropRect = crop;
}

}  // namespace salient_clip
