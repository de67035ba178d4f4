/*
 * Chooses which shot rule crops a photo of one person. dealAestheticRule stops on unusable sizes,
 * sends a small person to the zoomed centred crop and splits the rest by hasBones; without bones
 * the body is tried first, then the face, then the head. The chosen rule gets data to write to, so
 * nothing is returned.
 */
#include "aesthetic/composition/aesthetic_rule_single_human.h"

#include <cmath>
#include <cstdint>

#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient.h"
#include "aesthetic/interface/aesthetic_log.h"

void AestheticRuleSingleHuman::dealAestheticRule(HumanMetadata human, AestheticCompositionData *data) {
    if (!hasUsableSizes(data)) {
        return;
    }
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    // Tested before the skeleton, so a small person gets the centred crop even when bones were
    // found.
    if (isSmallOnScreen(human, data, scale)) {
        AC_LOGI("AestheticRuleSingleHuman dealAestheticRule deviceRatio > ruleMin");
        writeZoomedCentredCrop(human, data);
        return;
    }
    if (human.hasBones) {
        dealAestheticRuleWithBones(human, data);
    } else {
        dealAestheticRuleWithoutBones(human, data);
    }
}

void AestheticRuleSingleHuman::dealAestheticRuleWithoutBones(HumanMetadata human, AestheticCompositionData *data) {
    AC_LOGI("AestheticRuleSingleHuman dealAestheticRuleWithoutBones");
    const float scale = AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo);
    // A part that covers no screen pixel counts as absent: the next part is tried.
    if (human.hasBody && coversScreenPixel(human.bodyRect, scale)) {
        const int64_t bottom = static_cast<int64_t>(human.bodyRect.y) + human.bodyRect.height;
        AC_LOGI("humanMetadata.humanRect.getBottom()(%d) < data->pixelMapInfo.y (%d)", static_cast<int>(bottom),
                data->pixelMapInfo.y);
        const float photoHeight = static_cast<float>(data->pixelMapInfo.y);
        // A bottom within 5% of the photo's lower edge, on either side of it, counts as cut off.
        // In a photo 4000 high, 3900 gives 0.025 and the partial rule, 3700 gives 0.075 and the
        // complete rule.
        if (std::fabs(static_cast<float>(bottom) - photoHeight) / photoHeight > 0.05f) {
            dealCompleteRule(human, data);
        } else {
            dealPartialRule(human, data);
        }
    } else if (human.hasFace && sideCoversScreenPixel(human.face.rect.width, scale)) {
        dealCloseUpRule(human, data);
    } else if (human.hasHead) {
        AestheticRuleSingleSalient().dealCompleteRule(data, human.headRect, scale);
    }
}
