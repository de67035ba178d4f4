/*
 * Crops around one subject after forcing its rectangle into the image. dealAestheticRule clamps
 * the subject, passes it through getSegRect, asks chooseRoad for a rule and hands over to
 * dealOnRoad, which is given this object to call back. The rules forward to salient_clip with the
 * wide top share where a top share is needed. No state is kept between calls.
 */
#include "aesthetic/composition_objects/aesthetic_rule_single_salient_square.h"

#include <algorithm>
#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/composition_objects/scene_seg_rect.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticRuleSingleSalientSquare::dealAestheticRule(AestheticCompositionData *data, Rect subject,
                                                         BalanceStatus balance) {
    AC_LOGI("AestheticRuleSingleSalientSquare dealAestheticRule");
    // Clamping comes first so that getSegRect and the choice of rule start from a rectangle inside
    // the image.
    fixSegRect(data, subject);
    getSegRect(data, subject);
    float s = 1.0f;
    const salient_clip::SalientRoad road = salient_clip::chooseRoad(data, subject, balance, false, s);
    salient_clip::dealOnRoad(*this, road, data, subject, s, balance, "AestheticRuleSingleSalientSquare");
}

void AestheticRuleSingleSalientSquare::dealPartialRule(AestheticCompositionData *data, Rect subject, float scale) {
    AC_LOGI("AestheticRuleSingleSalientSquare dealPartialRule");
    salient_clip::partialRule(data, subject, scale);
}

void AestheticRuleSingleSalientSquare::dealCompleteRule(AestheticCompositionData *data, Rect subject, float scale) {
    AC_LOGI("AestheticRuleSingleSalientSquare dealCompleteRule");
    salient_clip::completeRule(data, subject, scale, salient_clip::kWideTopShare, false);
}

void AestheticRuleSingleSalientSquare::dealBalanceRule(AestheticCompositionData *data, Rect subject, float scale,
                                                       BalanceStatus balance) {
    AC_LOGI("AestheticRuleSingleSalientSquare dealBalanceRule");
    salient_clip::balanceRule(data, subject, scale, balance, salient_clip::kWideTopShare);
}

void AestheticRuleSingleSalientSquare::updateSegRect(AestheticCompositionData *data, Rect &rect, float widthFactor,
                                                     float heightFactor) {
    // Growth is worked out per side and truncated, then applied twice to the size, which keeps the
    // centre in place. Width 101 with factor 1.5 gives 25 per side, so x moves left by 25 and the
    // width becomes 151. A factor below 1 gives negative growth and shrinks the rectangle.
    const int32_t growX = truncToInt32(static_cast<float>(rect.width) * (widthFactor - 1.0f) * 0.5f);
    const int32_t growY = truncToInt32(static_cast<float>(rect.height) * (heightFactor - 1.0f) * 0.5f);
    rect.x = toInt32Checked(static_cast<double>(rect.x) - growX);
    rect.y = toInt32Checked(static_cast<double>(rect.y) - growY);
    rect.width = toInt32Checked(static_cast<double>(rect.width) + 2.0 * growX);
    rect.height = toInt32Checked(static_cast<double>(rect.height) + 2.0 * growY);
    fixSegRect(data, rect);
}

void AestheticRuleSingleSalientSquare::fixSegRect(AestheticCompositionData *data, Rect &rect) {
    const int64_t width = data->pixelMapInfo.x;
    const int64_t height = data->pixelMapInfo.y;
    // Edges are clamped instead of sizes, in 64 bits so that x + width cannot overflow. In an
    // image 1000 wide, x = -50 with width 200 becomes x = 0 with width 150, and x = 1200 becomes
    // 1000 with width 0. The inner max calls keep each upper bound at or above its lower one,
    // which std::clamp requires.
    const int64_t left = std::clamp<int64_t>(rect.x, 0, std::max<int64_t>(width, 0));
    const int64_t top = std::clamp<int64_t>(rect.y, 0, std::max<int64_t>(height, 0));
    const int64_t right = std::clamp<int64_t>(static_cast<int64_t>(rect.x) + rect.width, left, std::max(width, left));
    const int64_t bottom = std::clamp<int64_t>(static_cast<int64_t>(rect.y) + rect.height, top, std::max(height, top));
    rect = Rect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
                static_cast<int32_t>(bottom - top)};
}
