/*
 * Works out a scale and an anchor for cropping around one subject rectangle and leaves the
 * cropping itself to the salient_clip helpers. There are two ways in. dealAestheticRuleForDof
 * derives a cover scale and an enlarged scale, and handleDeviceRatioCheckForDof then picks a rule
 * and one of the two scales. dealAestheticRule lets chooseRoad pick and dealOnRoad carry out the
 * choice. Both ways share the partial and balance rules, and the class holds no state, so
 * everything travels through data and the arguments.
 */
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/composition_objects/scene_seg_rect.h"
#include "aesthetic/interface/aesthetic_log.h"
#include "aesthetic/interface/records/record_log.h"

namespace {

constexpr float kThinFillShare = 0.76666665f;
constexpr float kScaleCap = 4.0f;
constexpr float kSmallSubjectFactor = 3.0f;

}  // namespace

void AestheticRuleSingleSalient::dealAestheticRuleForDof(AestheticCompositionData *data, Rect segRect,
                                                         BalanceStatus balance) {
    AC_LOGI("AestheticRuleSingleSalient dealAestheticRuleForDof");
    const float ratio = static_cast<float>(data->deviceInfo.x) / static_cast<float>(data->deviceInfo.y);
    float fillShare = kThinFillShare;
    // On these screens the share of the height to fill comes from data->heightRatio instead of the
    // constant.
    if (AestheticRuleUtils::isWendExternal(data->deviceType, ratio) ||
        AestheticRuleUtils::isLapFState(data->deviceType, ratio)) {
        fillShare = static_cast<float>(data->heightRatio);
    }
    const float s = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    logPoint("dealAestheticRuleForDof, scalePixelMapInfoFirst", salient_clip::scaledImage(s, data->pixelMapInfo));
    const Rect scaled = salient_clip::scaledRect(s, segRect);
    logRect("dealAestheticRuleForDof, screenSegRect", scaled);

    const float screenH = static_cast<float>(data->deviceInfo.y);
    const float top = static_cast<float>(scaled.y);
    float second = 1.0f;
    // Raises the scale until the subject's top reaches the end of the unfilled zone. On a 2400
    // high screen with share 0.7667 that zone is 560, so a top at 400 gives 1.4. A top at 800
    // gives 0.7, lifted to 1. Tops within the first tenth are skipped, which also keeps zero out
    // of the divisor.
    if (0.1f * screenH < top) {
        second = std::fmax((1.0f - fillShare) * screenH / top, 1.0f);
    }
    // The factor that makes the subject as tall as the filled share: 1840 / 1000 = 1.84 on the
    // same screen. A scaled height of 0 gives infinity, which the cap below turns away.
    const float first = std::fmax(fillShare * screenH / static_cast<float>(scaled.height), 1.0f);
    const float k = std::fmax(first, second);
    // Enlargement is all or nothing: at a limit the scale falls back to s and is not clamped. With
    // s = 1.2, k = 1.84 gives 2.208, but k = 4.6 gives 1.2.
    const float finalScale = (s * k < kScaleCap && k < kScaleCap && s < kScaleCap) ? s * k : s;
    AC_LOGI(
        "AestheticRuleSingleSalient dealAestheticRuleForDof, scaleFirst: %{public}f, scaleHeight: %{public}f, "
        "scaleHeightSecond: %{public}f, scale: %{public}f",
        s, first, second, finalScale);
    handleDeviceRatioCheckForDof(data, segRect, s, finalScale, balance);
}

void AestheticRuleSingleSalient::handleDeviceRatioCheckForDof(AestheticCompositionData *data, Rect rect,
                                                              float screenScale, float scale, BalanceStatus balance) {
    const Rect scaled = salient_clip::scaledRect(screenScale, rect);
    const int32_t w = scaled.width;
    const int32_t h = scaled.height;
    // The subject's longer side is compared with the matching screen side. On a 1080 x 2400 screen
    // a 300 x 200 subject gives 1080 / 300 = 3.6 and is small, while 400 x 200 gives 2.7 and is
    // not.
    const int32_t side = h <= w ? data->deviceInfo.x : data->deviceInfo.y;
    const int32_t longest = std::max(w, h);
    // A subject that scales to nothing counts as small.
    const float q =
        longest > 0 ? static_cast<float>(side) / static_cast<float>(longest) : std::numeric_limits<float>::infinity();
    // Tested before the border, so a small subject at the image edge still gets the complete rule,
    // without enlargement.
    if (q > kSmallSubjectFactor) {
        AC_LOGI("AestheticRuleScene maxlength < device * 1 / 3");
        dealCompleteRuleForDof(data, rect, screenScale);
    } else if (salient_clip::touchesBorder(rect, data->pixelMapInfo)) {
        // The border test takes the unscaled rectangle because pixelMapInfo is in image pixels.
        dealPartialRule(data, rect, screenScale);
    } else if (w > data->deviceInfo.x) {
        AC_LOGI("balance.isBalance: %{public}d", static_cast<int>(balance.isBalance));
        if (balance.isBalance) {
            dealCompleteRuleForDof(data, rect, screenScale);
        } else {
            dealBalanceRule(data, rect, screenScale, balance);
        }
    } else {
        // The one branch that uses the enlarged scale; the others stay at screenScale.
        dealCompleteRuleForDof(data, rect, scale);
    }
}

void AestheticRuleSingleSalient::dealCompleteRuleForDof(AestheticCompositionData *data, Rect rect, float scale) {
    AC_LOGI("AestheticRuleSingleSalient::dealCompleteRuleForDof");
    const Rect subject = salient_clip::scaledRect(scale, rect);
    ClipPara para;
    // The anchor is the middle of the subject's top edge, in scaled pixels, so it must be computed
    // from the scaled rectangle and not from rect.
    para.anchorX = truncToInt32(static_cast<float>(subject.x) + static_cast<float>(subject.width) * 0.5f);
    para.xRatio = 0.5f;
    para.anchorY = subject.y;
    para.yRatio = salient_clip::thinTopShare(data);
    para.scale = scale;
    salient_clip::clipAndWrite(data, para, subject);
}

void AestheticRuleSingleSalient::dealAestheticRule(AestheticCompositionData *data, Rect subject,
                                                   BalanceStatus balance) {
    AC_LOGI("AestheticRuleSingleSalient dealAestheticRule");
    getSegRect(data, subject);
    float s = 1.0f;
    const salient_clip::SalientRoad road = salient_clip::chooseRoad(data, subject, balance, false, s);
    // Passing *this lets the shared helper call back into this class's own rules.
    salient_clip::dealOnRoad(*this, road, data, subject, s, balance, "AestheticRuleSingleSalient");
}

void AestheticRuleSingleSalient::dealCompleteRule(AestheticCompositionData *data, Rect subject, float scale) {
    AC_LOGI("AestheticRuleSingleSalient dealCompleteRule");
    salient_clip::completeRule(data, subject, scale, salient_clip::thinTopShare(data), false);
}

void AestheticRuleSingleSalient::dealPartialRule(AestheticCompositionData *data, Rect subject, float scale) {
    AC_LOGI("AestheticRuleSingleSalient dealPartialRule");
    salient_clip::partialRule(data, subject, scale);
}

void AestheticRuleSingleSalient::dealBalanceRule(AestheticCompositionData *data, Rect subject, float scale,
                                                 BalanceStatus balance) {
    AC_LOGI("AestheticRuleSingleSalient dealBalanceRule");
    salient_clip::balanceRule(data, subject, scale, balance, salient_clip::thinTopShare(data));
}
