/*
 * Chooses a crop by the number of salient subjects, then records where the subject sits in it. The
 * rule writes cropRect first, calScenePositon derives data->location from that crop, and
 * fixMidToLR may then correct the location using the mask. This order matters, since each step
 * reads what the one before it left in data.
 */
#include "aesthetic/composition_objects/aesthetic_scene_composition_square.h"

#include <cstdint>

#include "aesthetic/clock_core/clock_records.h"
#include "aesthetic/composition/aesthetic_rule_utils.h"
#include "aesthetic/composition/checked_convert.h"
#include "aesthetic/composition_objects/aesthetic_rule_multi_salient_square.h"
#include "aesthetic/composition_objects/aesthetic_rule_single_salient_square.h"
#include "aesthetic/composition_objects/mask_side_count.h"
#include "aesthetic/composition_objects/salient_clip.h"
#include "aesthetic/composition_objects/scene_location.h"
#include "aesthetic/interface/aesthetic_log.h"

namespace {

constexpr const char *kName = "AestheticSceneCompositionSquare";

}  // namespace

void AestheticSceneCompositionSquare::dealAesthetic(AestheticCompositionData *data) {
    AC_LOGI("AestheticSceneCompositionSquare dealAesthetic");
    if (salient_clip::tookDefaultCentre(data, "AestheticSceneCompositionSquare")) {
        return;
    }
    const SegEffectResult &seg = data->metadata.segInfo;
    const SalientStatus status = calSalientDetails(seg, data->pixelMapInfo);
    AC_LOGI("AestheticSceneCompositionSquare salient: num %d", status.salientNum);
    if (status.salientNum >= 2) {
        AestheticRuleMultiSalientSquare().dealAestheticRule(data, seg.segRect, status);
    } else if (status.salientNum == 1) {
        AestheticRuleSingleSalientSquare().dealAestheticRule(data, seg.segRect, status.balance);
    } else {
        // Without a subject no rule has written a crop, so both cropRect and location stay as they
        // were.
        return;
    }
    // Local copies, because fixMidToLR takes its rectangles by non-const reference; changes made
    // through them do not reach cropRect or the segmentation data.
    Rect crop = data->compositionResult.cropRect;
    Rect subject = seg.segRect;
    calScenePositon(subject, crop, data);
    fixMidToLR(subject, data, AestheticRuleUtils::getScreenScale(data->deviceInfo, data->pixelMapInfo), crop);
}

int32_t AestheticSceneCompositionSquare::calSceneSegCenter(Rect segRect) {
    // The half width is an integer division, so x = 10 with width 5 gives 12. The sum is made in
    // double and cannot overflow before the checked conversion.
    return toInt32Checked(static_cast<double>(segRect.x) + segRect.width / 2);
}

void AestheticSceneCompositionSquare::calScenePositon(Rect segRect, Rect crop, AestheticCompositionData *data) {
    data->location = scene_location::locationOf(calSceneSegCenter(segRect), crop);
    AC_LOGI("AestheticSceneCompositionSquare calScenePositon location %{public}d", data->location);
}

void AestheticSceneCompositionSquare::fixMidToLR(Rect &subject, AestheticCompositionData *data, float scale,
                                                 Rect &crop) {
    mask_side_count::fixMidToLR(kName, data, subject, scale, crop);
}

void AestheticSceneCompositionSquare::getMaskCount(int32_t &countLeft, int32_t &countRight,
                                                   AestheticCompositionData *data, Rect crop) {
    // Both counts come back through the reference arguments; the image size goes along with the
    // mask because crop is in image pixels.
    mask_side_count::count(kName, data->metadata.segInfo.smallMask, data->pixelMapInfo, crop, countLeft, countRight);
}
